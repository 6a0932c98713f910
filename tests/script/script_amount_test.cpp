// The reader of script amounts: each form under the forms a command takes, each refusal, the
// percentage in single precision, the dice through DiceRoll, and every number past its range.
#include "script/script_amount.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "framework/random.h"
#include "framework/text_display.h"
#include "support/console_fixture.h"

namespace {

using Kind = ScriptAmountKind;

// The subsets the commands take.
constexpr unsigned kHurt = kAmountDeath | kAmountPercent | kAmountNumber | kAmountDice;  // Damage
constexpr unsigned kHeal = kAmountMax | kAmountPercent | kAmountNumber | kAmountDice;    // Heal, GiveSP
constexpr unsigned kTrap = kAmountDeath | kAmountDice;
constexpr unsigned kDice = kAmountDice;  // DamageSelectedTarget

struct Case {
  const char* text;
  unsigned forms;
  Kind kind;
  std::int32_t number, sides, add;
  std::int32_t maximum;
  std::vector<int> draws;
  std::int32_t points;
  const char* line = nullptr;  // what DiceRoll prints
};

const Case kCases[] = {
    // The words, exactly and with case, only where the command takes them.
    {"DEATH", kHurt, Kind::kDeath, 0, 0, 0, 10, {}, 0},
    {"DEATH", kHeal, Kind::kNone, 0, 0, 0, 10, {}, 0},
    {"death", kHurt, Kind::kNone, 0, 0, 0, 10, {}, 0},
    {"MAX", kHeal, Kind::kMax, 0, 0, 0, 10, {}, 0},
    {"MAX", kHurt, Kind::kNone, 0, 0, 0, 10, {}, 0},
    // Percentages of the maximum: single precision, truncated, at least 1.
    {"100%", kHeal, Kind::kPercent, 100, 0, 0, 3, {}, 3},
    {"50%", kHurt, Kind::kPercent, 50, 0, 0, 7, {}, 3},
    {"50%", kHurt, Kind::kPercent, 50, 0, 0, 9, {}, 4},
    {"1%", kHurt, Kind::kPercent, 1, 0, 0, 50, {}, 1},
    {"0%", kHeal, Kind::kPercent, 0, 0, 0, 100, {}, 1},
    {"-5%", kHeal, Kind::kPercent, -5, 0, 0, 100, {}, 1},
    {"50%", kHeal, Kind::kPercent, 50, 0, 0, 0, {}, 1},
    {"5 %", kHeal, Kind::kNumber, 5, 0, 0, 100, {}, 5},  // the sign must follow the number
    // Plain numbers: blanks and a sign before, anything behind left unread.
    {"5", kHurt, Kind::kNumber, 5, 0, 0, 10, {}, 5},
    {"-5", kHeal, Kind::kNumber, -5, 0, 0, 10, {}, -5},
    {"40000", kHurt, Kind::kNumber, 40000, 0, 0, 10, {}, 40000},
    {" \t+7", kHurt, Kind::kNumber, 7, 0, 0, 10, {}, 7},
    {"5x", kHurt, Kind::kNumber, 5, 0, 0, 10, {}, 5},
    {"2D6", kHurt, Kind::kNumber, 2, 0, 0, 10, {}, 2},  // dice take a small d
    {"x5", kHurt, Kind::kNone, 0, 0, 0, 10, {}, 0},
    {"", kHurt, Kind::kNone, 0, 0, 0, 10, {}, 0},
    {"-", kHurt, Kind::kNone, 0, 0, 0, 10, {}, 0},
    // Dice: count, d, sides, then an optional "+" and addend; rolled in order, add first.
    {"2d6+1", kHurt, Kind::kDice, 2, 6, 1, 10, {3, 4}, 8},
    {"2d6", kDice, Kind::kDice, 2, 6, 0, 10, {6, 6}, 12},
    {"2d6+", kDice, Kind::kDice, 2, 6, 0, 10, {1, 1}, 2},
    {"2d6-1", kDice, Kind::kDice, 2, 6, 0, 10, {1, 2}, 3},
    {"2d6+-1", kDice, Kind::kDice, 2, 6, -1, 10, {1, 2}, 2},
    {"0d6+4", kTrap, Kind::kDice, 0, 6, 4, 10, {}, 4},
    {"d6", kHurt, Kind::kNone, 0, 0, 0, 10, {}, 0},
    {"3d", kHurt, Kind::kNone, 3, 0, 0, 10, {}, 0},
    {"3d+2", kDice, Kind::kDice, 3, 2, 0, 10, {1, 2, 2}, 5},  // the sides may carry a sign
    {"51d6", kHurt, Kind::kDice, 51, 6, 0, 10, {}, 0, "ERROR (DiceRoll): Amount 51 > max of 50"},
    {"1d0", kHurt, Kind::kDice, 1, 0, 0, 10, {}, 0, "ERROR (DiceRoll): Type 0 > min of 1 when amount < 1"},
    // A command that takes only dice reads no number or percentage; its refusals keep the
    // number for the commands that report it.
    {"5", kTrap, Kind::kNone, 5, 0, 0, 10, {}, 0},
    {"5%", kTrap, Kind::kNone, 5, 0, 0, 10, {}, 0},
    {"6", kDice, Kind::kNone, 6, 0, 0, 10, {}, 0},
    {"1d8", kTrap, Kind::kDice, 1, 8, 0, 10, {8}, 8},
    {"5%", kAmountNumber, Kind::kNumber, 5, 0, 0, 10, {}, 5},
    // Every number saturates at the int range instead of wrapping.
    {"99999999999", kHurt, Kind::kNumber, INT_MAX, 0, 0, 10, {}, INT_MAX},
    {"-99999999999", kHurt, Kind::kNumber, INT_MIN, 0, 0, 10, {}, INT_MIN},
    {"4294967298", kHurt, Kind::kNumber, INT_MAX, 0, 0, 10, {}, INT_MAX},
    {"99999999999%", kHurt, Kind::kPercent, INT_MAX, 0, 0, 32767, {}, INT_MAX},
    {"4294967298d6", kHurt, Kind::kDice, INT_MAX, 6, 0, 10, {}, 0, "ERROR (DiceRoll): Amount 2147483647 > max of 50"},
    {"2d99999999999", kHurt, Kind::kDice, 2, INT_MAX, 0, 10, {5, 7}, 12},
    {"1d6+99999999999", kHurt, Kind::kDice, 1, 6, INT_MAX, 10, {6}, INT_MAX},
    {"1d6+-99999999999", kHurt, Kind::kDice, 1, 6, INT_MIN, 10, {1}, INT_MIN + 1},
};

class ScriptAmountTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    ResetRandom();
  }
  void TearDown() override {
    EXPECT_EQ(GetRandomScriptErrors(), "");
    ResetRandom();
    ConsoleTest::TearDown();
  }
};

TEST_F(ScriptAmountTest, ReadsTheFormsACommandTakesAndResolvesThem) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" forms " + std::to_string(c.forms));
    ScriptAmount amount;
    amount.number = 99;  // every field is the reader's
    EXPECT_EQ(ParseScriptAmount(c.text, c.forms, &amount), c.kind == Kind::kNone ? 0 : 1);
    EXPECT_EQ(amount.kind, c.kind);
    EXPECT_EQ(amount.number, c.number);
    EXPECT_EQ(amount.sides, c.sides);
    EXPECT_EQ(amount.add, c.add);

    ResetRandom();
    display->Clear();
    SetRandomScript(c.draws);
    EXPECT_EQ(ResolveScriptAmount(amount, c.maximum), c.points);
    ASSERT_EQ(GetRandomLog().size(), c.draws.size());
    for (const RandomDraw& draw : GetRandomLog()) {
      EXPECT_EQ(draw.min, 1);
      EXPECT_EQ(draw.max, c.sides);
    }
    if (c.line) {
      EXPECT_TRUE(ShowsLine(c.line)) << AllText();
    } else {
      EXPECT_EQ(AllText(), "");
    }
  }
}

TEST_F(ScriptAmountTest, NoTextOrNoOutIsRefused) {
  ScriptAmount amount;
  amount.kind = Kind::kNumber;
  EXPECT_EQ(ParseScriptAmount(nullptr, kHurt, &amount), 0);
  EXPECT_EQ(amount.kind, Kind::kNone);
  EXPECT_EQ(ParseScriptAmount("5", kHurt, nullptr), 0);
  EXPECT_EQ(ResolveScriptAmount(kScriptAmountRefused, 10), 0);
}

}  // namespace
