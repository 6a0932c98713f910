// The view a handler reads its line through, beyond the declared arguments: ranges, words of a
// table at any place, and the option walk with lists, labels, a last argument kept back, "!"
// words and the lines it names after the option.
#include "script/script_arg_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/script_file.h"
#include "data/script_line.h"
#include "framework/text_display.h"
#include "script/script_state.h"
#include "support/script_fixture.h"

namespace {

// Reads script lines as number ranges, table words and option walks, and checks both the values
// and the error lines printed. SetLine rebuilds one shared line, a ScriptArgView is laid over it,
// and the test then asks the view or the walk it hands out. The walk rows share a single
// parameterized test that writes each step into a string and compares it with the row. The
// commands' own handlers play no part: kRow supplies an id, whose word stands in the messages, and
// a handler that must merely exist.
int Unused(CGame&, CScriptEngine&, const ScriptArgView&) { return 1; }

// Lines say "Script", the word of id 179.
const ScriptCommandEntry kRow{179, kScriptNeedsGame, Args(), Unused};

// These numbers turn up in the expected walks: kPos is 11 and kMult 13, while kBehavior is 91 and
// kTag 92. The loop in the walk test does extra work for the three options from 90 on.
enum : std::int32_t { kDir = 10, kPos, kDefArgs, kMult, kRotate = 90, kBehavior, kTag };
// -DIR takes values up to the next option, -POS exactly two and the others one. Where a word has
// an "as" text, messages use that instead, so a short -DEFARGS is reported as -DEF.
constexpr ScriptWordEntry kWalkWords[] = {
    {.word = "-DIR", .value = kDir, .list = 1},
    {"-POS", kPos, 2},
    {.word = "-DEFARGS", .value = kDefArgs, .follows = 1, .as = "-DEF"},
    {"-MULT", kMult, 1},
    {"-ROTATE", kRotate, 1},
    {"-BEHAVIOR", kBehavior, 1},
    {"-TAG", kTag, 1},
};
constexpr ScriptWordTable kWalk = WordTable(kWalkWords, "Invalid option: %s");
constexpr ScriptWordEntry kTestWords[] = {{"NONE", 1}, {.word = "VTYPE", .value = 2, .follows = 1, .as = "-VTYPE"}, {"HASHP", 3}};
constexpr ScriptWordTable kTests = WordTable(kTestWords, "Invalid option: %s").Negatable();
constexpr ScriptWordEntry kDirWords[] = {{"N", 0}, {"E", 1}, {"S", 2}, {"W", 3}};
// The initial is compared with case: NORTH finds N and gives 0, while "n" and "south" find
// nothing.
constexpr ScriptWordTable kDirs = WordTable(kDirWords, "Invalid direction %s").ByInitial();
constexpr ScriptWordEntry kBehaviorWords[] = {{"STATIC", 2}, {"WANDER", 5}};
constexpr ScriptWordTable kBehaviors = WordTable(kBehaviorWords, "Invalid value: %s");
constexpr ScriptWordEntry kColourWords[] = {{"RED", 4}};
constexpr ScriptWordTable kColours = WordTable(kColourWords, nullptr, true);

class ScriptArgViewTest : public ScriptTest {
 protected:
  // Starts each line afresh. Clearing the display and resetting the engine makes the printed text
  // and the failed state belong to this line alone, so the loops can call it again and again.
  void SetLine(const std::vector<const char*>& texts) {
    line.Clear();
    line.SetCommandID(kRow.id);
    ASSERT_EQ(line.InitArgs(static_cast<int>(texts.size())), 1);
    for (std::size_t i = 0; i < texts.size(); ++i) line.SetArgCopy(static_cast<int>(i), texts[i]);
    display->Clear();
    game->engine.Reset();
  }
  CScriptLine line;
};

TEST_F(ScriptArgViewTest, RangesReadAsTheirWidthsRead) {
  struct Case {
    const char* text;
    ScriptArgKind width;
    std::int32_t low;
    std::int32_t high;
  };
  // 70000 cut to 16 bits is 70000 - 65536 = 4464, and the 2 behind it is raised to that. A leading
  // minus is a sign, so "-2--1" splits at its second dash. The dash must touch the first number:
  // "4 - 6" is just 4, but " 4- 6" reads both, as blanks may stand before a number.
  const Case cases[] = {
      {"3-7", ScriptArgKind::kU16, 3, 7},      {"5-3", ScriptArgKind::kU16, 5, 5},  // the last raised to the first
      {"5", ScriptArgKind::kU16, 5, 5},        {"5-", ScriptArgKind::kU16, 5, 5},
      {"4 - 6", ScriptArgKind::kU16, 4, 4},    {" 4- 6", ScriptArgKind::kU16, 4, 6},
      {"abc", ScriptArgKind::kU16, 0, 0},      {"-1", ScriptArgKind::kU16, 65535, 65535},
      {"70000-2", ScriptArgKind::kU16, 4464, 4464}, {"-2--1", ScriptArgKind::kS16, -2, -1},
      {"-5-3", ScriptArgKind::kS32, -5, 3},    {"12abc", ScriptArgKind::kS32, 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetLine({c.text});
    const ScriptArgView args(game->engine, line, kRow);
    const ScriptRange range = args.Range(0, c.width);
    EXPECT_EQ(range.low, c.low);
    EXPECT_EQ(range.high, c.high);
  }
  SetLine({});
  const ScriptRange missing = ScriptArgView(game->engine, line, kRow).Range(0);
  EXPECT_EQ(missing.low, 0);
  EXPECT_EQ(missing.high, 0);
}

TEST_F(ScriptArgViewTest, AWordOfATableAtAnyPlace) {
  SetLine({"!WANDER", "PINK", "7", "RED", "NORTH", "n"});
  const ScriptArgView args(game->engine, line, kRow);
  // No table here holds -1, so the first comparison shows that Lookup wrote the value.
  std::int32_t value = -1;
  EXPECT_EQ(args.Lookup(3, kColours, &value), 1);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(args.Lookup(2, kColours, &value), 1) << "a number where the table takes numbers";
  EXPECT_EQ(value, 7);
  EXPECT_EQ(args.Lookup(4, kDirs, &value), 1);
  EXPECT_EQ(value, 0);
  // Negated goes by the text of the argument and needs no table. It comes before the failing
  // lookups, which print lines and leave the engine in its error state.
  EXPECT_TRUE(args.Negated(0));
  EXPECT_FALSE(args.Negated(1));
  EXPECT_EQ(Printed(), "");
  EXPECT_FALSE(args.Failed());

  // "!" counts only where the table is negatable; the first letter only where it is by initial.
  EXPECT_EQ(args.Lookup(0, kBehaviors, &value), 0);
  EXPECT_EQ(args.Lookup(5, kDirs, &value, "-DIRPOS"), 0);
  EXPECT_EQ(Printed(),
            "SCRIPT ERROR (Script): Invalid value: !WANDER\nSCRIPT ERROR: Line 0\n"
            "SCRIPT ERROR (Script -DIRPOS): Invalid direction n\nSCRIPT ERROR: Line 0");
  EXPECT_TRUE(args.Failed());
  EXPECT_EQ(game->engine.resultState, kScriptError);
}

// One line and its outcome: seen holds the steps taken before the walk stopped, printed the error
// that stopped it, or "" when it ran to the end.
struct WalkCase {
  const char* name;
  const ScriptWordTable* table;
  std::vector<const char*> line;
  const char* seen;  // each step: option=value, "!" when negated, its values in braces
  const char* printed;
  const char* label = nullptr;
  bool beforeTheLast = false;  // the last argument is the tag, not an option
};

// GoogleTest finds this function by argument-dependent lookup and shows the name in place of the
// struct's bytes.
void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

#define AT_LINE_0 "\nSCRIPT ERROR: Line 0"

// An option that lacks its values is refused inside Next, so it leaves no step: seen is empty for
// -DEFARGS. A refusal further on keeps the earlier steps, as -MULT=13{2} before -BOGUS. An empty
// list gets no braces, hence the bare -DIR=10.
const WalkCase kWalkCases[] = {
    {"AListRunsToTheNextOption", &kWalk, {"-DIR", "N", "E", "-POS", "1", "2"}, "-DIR=10{N,E} -POS=11{1,2}", ""},
    {"FixedValuesMayBeginWithAMinus", &kWalk, {"-DIR", "-POS", "-1", "2"}, "-DIR=10 -POS=11{-1,2}", ""},
    {"AnOptionNamedApartFromItsWord", &kWalk, {"-DEFARGS"}, "", "SCRIPT ERROR (Script -DEF): Argument underrun" AT_LINE_0},
    {"ALabelNamesTheInvalidOption", &kWalk, {"-MULT", "2", "-BOGUS"}, "-MULT=13{2}",
     "SCRIPT ERROR (Script PCSP): Invalid option: -BOGUS" AT_LINE_0, "PCSP"},
    {"ALabelAndTheOption", &kWalk, {"-MULT"}, "", "SCRIPT ERROR (Script PCSP -MULT): Argument underrun" AT_LINE_0,
     "PCSP"},
    {"TheOptionsOwnFault", &kWalk, {"-ROTATE", "4"}, "-ROTATE=90{4}",
     "SCRIPT ERROR (Script -ROTATE): Value out of range (4)" AT_LINE_0},
    {"AWordBehindAnOption", &kWalk, {"-BEHAVIOR", "WANDER", "-BEHAVIOR", "PINK"},
     "-BEHAVIOR=91{WANDER}:5 -BEHAVIOR=91{PINK}", "SCRIPT ERROR (Script -BEHAVIOR): Invalid value: PINK" AT_LINE_0},
    {"AJumpFromAnOption", &kWalk, {"-TAG", "77"}, "-TAG=92{77}", "SCRIPT ERROR (Script -TAG): Invalid tag 77" AT_LINE_0},
    {"TestWordsBeforeTheTag", &kTests, {"!NONE", "HASHP", "30"}, "NONE=1! HASHP=3", "", nullptr, true},
    {"AValueMayNotBeTheTag", &kTests, {"!VTYPE", "30"}, "", "SCRIPT ERROR (Script -VTYPE): Argument underrun" AT_LINE_0,
     nullptr, true},
    {"WordsByTheirFirstLetter", &kDirs, {"NORTH", "W", "south"}, "NORTH=0 W=3",
     "SCRIPT ERROR (Script): Invalid direction south" AT_LINE_0},
};

class ScriptOptionWalkTest : public ScriptArgViewTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(ScriptOptionWalkTest, WalksAndNamesItsLines) {
  const WalkCase& c = GetParam();
  SetLine(c.line);
  WriteScript(5, "10 NOOP\n");  // a script to jump in: without one a jump only records its tag
  CScript* script = game->LoadScript(5);
  ASSERT_NE(script, nullptr);
  game->engine.Attach(script);
  const ScriptArgView args(game->engine, line, kRow);
  // Until takes the first place not to be walked. For !NONE HASHP 30 with the tag kept back that
  // is 2, so 30 is never taken for an option.
  ScriptOptionWalk walk = args.Options(0, c.table).Label(c.label).Until(c.beforeTheLast ? args.Count() - 1 : args.Count());
  std::string seen;
  int went = 1;
  while (went && walk.Next()) {
    if (!seen.empty()) seen += ' ';
    // Option() gives the text as the line has it, NORTH and not N. For a negated word the pointer
    // moves one character on to skip the "!", which is written behind the value instead.
    seen += walk.Option() + (walk.Negated() ? 1 : 0);
    seen += '=';
    seen += std::to_string(walk.Value());
    if (walk.Negated()) seen += '!';
    for (int v = 0; v < walk.Values(); ++v) {
      seen += v ? ',' : '{';
      seen += args.Text(walk.At() + v);
    }
    if (walk.Values()) seen += '}';
    std::int32_t value = 0;
    if (walk.Value() == kRotate && args.U8(walk.At()) > 3)
      went = walk.Fail("Value out of range (%d)", args.U8(walk.At()));
    // The assignment in the condition keeps the result in went, so an unknown word adds no
    // ":value" and also ends the loop: WANDER adds ":5", PINK nothing.
    if (walk.Value() == kBehavior && (went = walk.Lookup(walk.At(), kBehaviors, &value))) {
      seen += ':';
      seen += std::to_string(value);
    }
    // The attached script holds tag 10 alone, so the jump to 77 is refused.
    if (walk.Value() == kTag) went = walk.JumpText(args.Text(walk.At()));
  }
  EXPECT_EQ(seen, c.seen);
  EXPECT_EQ(Printed(), c.printed);
  EXPECT_EQ(args.Failed(), c.printed[0] != 0);
  // The engine must let go of the script before it is deleted, or it would be left pointing at
  // freed memory.
  game->engine.Attach(nullptr);
  DeleteScript(script);
}

// GoogleTest accepts only letters, digits and underscores here and wants each name once, so new
// rows in kWalkCases must keep to that.
std::string CaseName(const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Walks, ScriptOptionWalkTest, ::testing::ValuesIn(kWalkCases), CaseName);

}  // namespace
