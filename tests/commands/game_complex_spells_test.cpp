// Wren, a mage who knows the demo's Mend Wounds (3 SP) and Spark (2 SP), casting complex
// spells: the affordable list, the choice, the script cache, and how the script's end state
// decides the SP, the prompt and the turn.
#include <string>
#include <vector>

#include "data/class_def.h"
#include "data/cspell.h"
#include "data/word_list.h"
#include "rules/combat_fixture.h"
#include "script/script_arg_view.h"

namespace {

constexpr std::int16_t kMage = 2;
constexpr int kSpark = 2;

int g_seenSflag = -1;

// Script lines standing in for commands: one that ends the player's turn itself, one that
// notes the SFLAG value it ran with, one that fails.
int TakeTheTurn(CGame& game, CScriptEngine&, const ScriptArgView&) {
  game.context.deferredTurn = 1;
  return 1;
}
int NoteSflag(CGame& game, CScriptEngine&, const ScriptArgView&) {
  g_seenSflag = game.context.sflag;
  return 1;
}
int Fail(CGame&, CScriptEngine& engine, const ScriptArgView&) {
  engine.resultState = 1;
  return 0;
}
constexpr std::uint16_t kTakeTheTurn = 87;  // Heal
constexpr std::uint16_t kNoteSflag = 110;   // GiveSP
constexpr std::uint16_t kFail = 88;         // HealVehicle

class ComplexSpellsTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    ASSERT_NE(Start(), nullptr) << AllText();
    ASSERT_NE(game->scenario.cspells.get(), nullptr) << "the demo defines complex spells";
    Wren()->classId = kMage;
    Wren()->classDef = game->scenario.classes->Get(kMage);
    ASSERT_NE(Wren()->classDef, nullptr);
    ASSERT_EQ(Wren()->classDef->casterType, 1) << "a mage casts what it has learnt";
    auto* known = new CWArray;
    ASSERT_EQ(known->Reserve(2), 1);
    known->Add(1);
    known->Add(2);
    Wren()->spells = known;  // Wren owns it
    Wren()->sp = 5;
    Wren()->maxSp = 5;
    game->scriptCommands.SetHandler(kTakeTheTurn, TakeTheTurn);
    game->scriptCommands.SetHandler(kNoteSflag, NoteSflag);
    game->scriptCommands.SetHandler(kFail, Fail);
  }
  struct Ending {
    int result;
    unsigned turns;
    std::size_t prompts;
    std::string said;
  };
  Ending Cast(const std::string& keys) {
    Fresh({});
    ScriptKeys(keys);
    CGame* g = game;
    const unsigned before = g->turn.creaturePass;
    const int result = g->Cast();
    Ending e{result, g->turn.creaturePass - before, 0, Said()};
    for (std::size_t at = e.said.find("CMD:"); at != std::string::npos; at = e.said.find("CMD:", at + 1)) ++e.prompts;
    return e;
  }
  // Spark's script from now on: the file of a reference of its own, so the cache takes it.
  void SparkCasts(int reference, const std::string& lines, int count) {
    CGCSpell* spark = game->scenario.cspells->Find(kSpark);
    spark->refId = static_cast<std::uint16_t>(reference);
    WriteTextFile("DATA1/script-spell-" + std::to_string(reference) + ".dat",
                  "SCRIPT: " + std::to_string(count) + "\n" + lines + "END\n");
  }
};

TEST_F(ComplexSpellsTest, OnlyAffordableSpellsAreOfferedAndPicked) {
  Wren()->sp = 2;
  SparkCasts(60, "10 BREAK\n", 1);
  Ending e = Cast("1{RETURN}");
  EXPECT_EQ(e.said.rfind("CAST:\n1: Spark (2 SP)\nWHICH? 1\nCMD:", 0), 0u) << e.said;
  EXPECT_EQ(Wren()->sp, 0);
  EXPECT_EQ(e.turns, 1u);

  Wren()->sp = 5;
  for (const std::string answer : {"", "3", "0", "x"}) {
    e = Cast(answer + "{RETURN}");
    EXPECT_EQ(e.said, "CAST:\n1: Mend Wounds (3 SP)\n2: Spark (2 SP)\nWHICH?" + (answer.empty() ? "" : " " + answer) +
                          "\nNONE!\nCMD:")
        << answer;
    EXPECT_EQ(e.turns, 0u);
    EXPECT_EQ(Wren()->sp, 5);
  }
  // Nothing affordable: the list is empty and any number names nothing.
  Wren()->sp = 1;
  e = Cast("1{RETURN}");
  EXPECT_EQ(e.said, "CAST:\nWHICH? 1\nNONE!\nCMD:");
}

TEST_F(ComplexSpellsTest, TheDemosSpellsSpeakTheirWords) {
  // Spark asks its spot: Return takes the caster's own cell.
  Ending e = Cast("2{RETURN}{RETURN}");
  EXPECT_TRUE(ShowsLine("Blue sparks crackle from your fingertips.")) << e.said;
  EXPECT_EQ(Wren()->sp, 3);
  EXPECT_EQ(e.turns, 1u);
  // Mend Wounds asks first; a caster who declines spends nothing.
  e = Cast("1{RETURN}N");
  EXPECT_TRUE(ShowsLine("Speak the words of mending? (Y/N)")) << e.said;
  EXPECT_EQ(Wren()->sp, 3);
  EXPECT_EQ(e.turns, 0u);
}

TEST_F(ComplexSpellsTest, CasterWithoutSpellsIsTold) {
  for (const bool classless : {true, false}) {
    if (classless) {
      Wren()->classDef = nullptr;
    } else {
      Wren()->classDef = game->scenario.classes->Get(kMage);
      Wren()->spells->count = 0;
    }
    const Ending e = Cast("");
    EXPECT_EQ(e.result, 1);
    EXPECT_EQ(e.said, "CAST:\nYou do not know any spells!\nCMD:") << classless;
    EXPECT_EQ(e.turns, 0u);
  }
}

TEST_F(ComplexSpellsTest, CastingOneSpellTwiceReadsItsScriptOnceAndSeesItsValue) {
  SparkCasts(61, "10 GiveSP 1\n", 1);
  g_seenSflag = -1;
  Ending e = Cast("2{RETURN}");
  EXPECT_EQ(g_seenSflag, 6) << "Spark's BVALUE";
  EXPECT_EQ(game->context.sflag, 0);
  std::remove("DATA1/script-spell-61.dat");
  e = Cast("2{RETURN}");
  EXPECT_EQ(e.result, 1);
  EXPECT_EQ(e.turns, 1u) << e.said;
  EXPECT_EQ(Wren()->sp, 1);
  EXPECT_EQ(game->scenario.cspells->value, 61);

  // Another reference, and its file is missing: reported, nothing spent, the cache kept.
  SparkCasts(62, "10 BREAK\n", 1);
  std::remove("DATA1/script-spell-62.dat");
  Wren()->sp = 5;
  e = Cast("2{RETURN}");
  EXPECT_EQ(e.result, 1);
  EXPECT_NE(e.said.find("ERROR (CastCSpell): Could not load script DATA1/script-spell-62.dat\n"
                        "Error (CastCSpell): Could not complete spell\nCMD:"),
            std::string::npos)
      << e.said;
  EXPECT_EQ(Wren()->sp, 5);
  EXPECT_EQ(e.turns, 0u);
  EXPECT_EQ(game->scenario.cspells->value, 61);
}

TEST_F(ComplexSpellsTest, TheScriptsEndStateDecidesSpPromptAndTurn) {
  struct Case {
    const char* what;
    std::string line;
    bool zoomMode;
    int sp;  // left of 5
    unsigned turns;
    std::size_t prompts;
    const char* error;  // the error line, or nullptr
  };
  const Case cases[] = {
      {"error", "10 BREAK ERROR\n", false, 5, 0, 1, "Error (CastCSpell): Could not complete spell\nCMD:"},
      {"abort", "10 BREAK ABORT\n", false, 5, 0, 1, nullptr},
      {"failed run", "10 HealVehicle 1\n", false, 5, 0, 1, "Error (CastCSpell): Could not complete spell\nCMD:"},
      {"inc", "10 BREAK INC\n", false, 3, 1, 1, nullptr},
      {"norm", "10 BREAK\n", false, 3, 1, 1, nullptr},
      {"deferred turn", "10 Heal 1\n", false, 3, 0, 0, nullptr},
      {"zoom mode", "10 BREAK\n", true, 3, 0, 1, nullptr},
  };
  int reference = 70;
  for (const Case& c : cases) {
    Wren()->sp = 5;
    game->turn.zoomAttackMode = c.zoomMode;
    SparkCasts(reference++, c.line, 1);
    const Ending e = Cast("2{RETURN}");
    EXPECT_EQ(e.result, 1) << c.what;
    EXPECT_EQ(Wren()->sp, c.sp) << c.what;
    EXPECT_EQ(e.turns, c.turns) << c.what;
    EXPECT_EQ(e.prompts, c.prompts) << c.what << ": " << e.said;
    if (c.error) {
      EXPECT_NE(e.said.find(c.error), std::string::npos) << c.what << ": " << e.said;
    }
    EXPECT_EQ(game->context.deferredTurn, 0) << c.what;
  }
  game->turn.zoomAttackMode = 0;
}

}  // namespace
