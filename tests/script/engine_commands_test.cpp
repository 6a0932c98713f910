// The engine's 22 commands, run through the game's runner: each case is a script, the keys
// and lines typed, the random results handed out, and what must come of it: the printed text,
// the final result state and the position the engine stopped at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/debug_output.h"
#include "framework/random.h"
#include "game/game.h"
#include "platform/messages.h"
#include "script/script_engine.h"
#include "support/script_fixture.h"

namespace {

// Runs short scripts through the game's runner and compares what they print and the state they
// leave with the values in a table row. A row passes through a single parameterized test, which
// writes the script, queues its keys and rolls, runs it and then checks the text, the state and
// the cleanup. The tables group the commands by kind, and each is bound to that test under its own
// prefix, so a new case needs only a new row. Fields are filled by position and the trailing ones
// may be left out. The plain tests at the end cover what a row can't hold: a script built in a
// loop, elapsed time and a text that changes from run to run.
struct EngineCase {
  const char* name;
  std::string lines;  // the script after its SCRIPT: line
  std::string keys;   // typed, in ScriptKeys notation
  // An empty list leaves the random source unscripted and skips the checks on its log.
  std::vector<int> rolls;
  // Typed input that the command echoes is part of this text, with its "> " prompt if there is
  // one. No line break is expected after the last line.
  std::string printed;
  // A failed command leaves 1 and a later one that succeeds puts it back to 0, so a script that
  // goes on after its error ends with 0 here although an error was printed.
  int state = 0;     // the embedded engine's final result state
  // Position 0 is a real expectation, the first line, so the value for unchecked has to be
  // negative.
  int lastPos = -1;  // the current position at the end; -1: not checked
  bool debug = false;
};

// googletest finds this function through the namespace it shares with EngineCase. Without it a
// failure would show the row as raw bytes instead of its name.
void PrintTo(const EngineCase& c, std::ostream* out) { *out << c.name; }

class EngineCommandTest : public ScriptTest, public ::testing::WithParamInterface<EngineCase> {};

// The script, keys, rolls and debug switch must be in place before the run, which uses them up as
// it goes. The checks are EXPECT and not ASSERT, so a failing row can show its wrong text and its
// wrong state together.
TEST_P(EngineCommandTest, RunsAsItsCaseSays) {
  const EngineCase& c = GetParam();
  WriteScript(90, c.lines);
  ScriptKeys(c.keys);
  if (!c.rolls.empty()) SetRandomScript(c.rolls);
  // This flips the switch and doesn't set it, so it relies on debug output being off when a test
  // starts.
  if (c.debug) ToggleDebugOutput();

  // The return value says that the script was run, not that its commands succeeded: "10 BREAK 4"
  // returns 1 here and leaves state 4 for the check below. Rows that end in an error expect 1 as
  // well.
  EXPECT_EQ(game->RunScriptByID(90, kScriptTypeNone), 1);
  EXPECT_EQ(Printed(), c.printed);
  EXPECT_EQ(game->engine.resultState, c.state);
  // The run also has to hand its state on to the context. A runner that forgot to do so would pass
  // the check above and fail here.
  EXPECT_EQ(game->context.lastState, c.state);
  // Zero counts as checked: a BREAK on the first line must leave the position at 0, on the BREAK
  // itself.
  if (c.lastPos >= 0) {
    EXPECT_EQ(game->engine.currentPos, c.lastPos);
  }
  if (!c.rolls.empty()) {
    // With {30} a single log entry is expected, so a command that rolls twice or not at all fails
    // even if its text is right.
    EXPECT_EQ(GetRandomLog().size(), c.rolls.size());
    EXPECT_EQ(GetRandomScriptErrors(), "");
  }
  // The nesting depth must be back at 0 on error paths and safety stops too, or a later run would
  // start as if it were inside another script.
  EXPECT_EQ(game->context.depth, 0);
  EXPECT_EQ(game->engine.script, nullptr);  // detached after the run
}

// googletest accepts letters, digits and underscores here. A name with a space or dash, or one
// used twice in the same table, stops the test program at its start.
std::string CaseName(const ::testing::TestParamInfo<EngineCase>& info) { return info.param.name; }

// Flow: NOOP, BREAK, GOTO, Message, DBG, Def, PING, the end of the lines.
const EngineCase kFlowCases[] = {
    {"MessagesPrintTheirTextAsItIs", "10 NOOP\n20 Message \"Hello there\"\n30 M 100%d%s\n40 Def a b\n", "", {},
     "Hello there\n100%d%s"},
    {"MessageWithoutTextIsAnUnderrun", "10 Message\n20 DBG\n", "", {},
     "SCRIPT ERROR (Message): Argument underrun\nSCRIPT ERROR: Line 0\n"
     "SCRIPT ERROR (Message): Argument underrun\nSCRIPT ERROR: Line 1",
     1},
    {"DbgPrintsOnlyWithDebugOutput", "10 DBG hidden\n", "", {}, ""},
    {"DbgWithDebugOutput", "10 DBG \"50% off\"\n", "", {}, "50% off", 0, -1, true},
    {"BreakEndsTheScript", "10 BREAK\n20 Message never\n", "", {}, "", 0, 0},
    {"BreakWithAStateWordLeavesIt", "10 BREAK INC\n20 Message never\n", "", {}, "", 3},
    {"BreakWithAStateNumber", "10 BREAK 4\n", "", {}, "", 4},
    {"GotoJumpsToTheFirstLineWithTheTag", "10 GOTO 30\n20 Message skipped\n30 Message reached\n", "", {}, "reached"},
    {"GotoZeroEndsTheScript", "10 GOTO 0\n20 Message never\n", "", {}, "", 0, 0},
    {"GotoAMissingTagReportsAndGoesOn", "10 GOTO 77\n20 CheckState ERROR 40\n30 Message missed\n40 Message \"went on\"\n",
     "", {}, "SCRIPT ERROR (GOTO): Invalid tag 77\nSCRIPT ERROR: Line 0\nwent on"},
    // A tag past the line IDs names none, where its low bits would name line 4464.
    {"GotoATagPastTheLineIDs", "10 GOTO 70000\n20 GOTO N70000\n4464 Message wrapped\n", "", {},
     "SCRIPT ERROR (GOTO): Invalid tag 70000\nSCRIPT ERROR: Line 0\nSCRIPT ERROR (GOTO): Invalid tag N70000\n"
     "SCRIPT ERROR: Line 1\nwrapped"},
    {"GotoWithoutTagIsAnUnderrun", "10 GOTO\n", "", {}, "SCRIPT ERROR (GOTO): Argument underrun\nSCRIPT ERROR: Line 0",
     1},
    // Line 20 twice: N takes the copy below the jump, P the one above it, no prefix the first.
    {"GotoNextTakesTheNearestCopyBelow", "10 GOTO 30\n20 Message top\n21 BREAK\n30 GOTO N20\n20 Message below\n", "",
     {}, "below"},
    {"GotoPreviousTakesTheNearestCopyAbove",
     "10 GOTO 30\n20 Message above\n21 BREAK\n20 Message near\n22 BREAK\n30 GOTO P20\n", "", {}, "near"},
    {"GotoWithoutPrefixTakesTheFirstCopy", "10 GOTO 30\n20 Message top\n21 BREAK\n30 GOTO 20\n20 Message below\n", "",
     {}, "top"},
    {"TheScriptEndsAfterItsLastLine", "10 Message one\n20 Message two\n", "", {}, "one\ntwo", 0, 1},
    {"PingSaysTheScriptRuns", "10 PING\n", "", {}, "Script running"},
    {"WaitTurnsRunsDownAtOnceOutsideTheTurnScript", "10 WaitTurns 3\n20 Message after\n", "", {}, "after"},
    {"WaitTurnsWithoutCountIsAnUnderrun", "10 WaitTurns\n",
     "", {}, "SCRIPT ERROR (WaitTurns): Argument underrun\nSCRIPT ERROR: Line 0", 1},
    {"WaitTimeWithABadTypeWaitsBlocking", "10 WaitTime 5 -FAST\n", "", {},
     "SCRIPT ERROR (WaitTime): Ignoring invalid type: -FAST"},
    {"WaitTimeWithoutTimeIsAnUnderrun", "10 WaitTime\n", "", {},
     "SCRIPT ERROR (WaitTime): Argument underrun\nSCRIPT ERROR: Line 0", 1},
    {"SetSafetyLimitsTheStepsFromThere", "10 SetSafety 3\n20 NOOP\n30 NOOP\n40 NOOP\n50 Message never\n", "", {},
     "SCRIPT ERROR (Safety Mechanism): Reached safety value of 3", 0, 3},
};
// Prefix and row name together make the full name, such as
// Flow/EngineCommandTest.RunsAsItsCaseSays/GotoZeroEndsTheScript, so prefixes must differ between
// tables. In the last row SetSafety stands at position 0 and the three steps counted from there
// are the NOOPs at positions 1, 2 and 3, which is why the stop is expected at 3 and "never" isn't
// printed.
INSTANTIATE_TEST_SUITE_P(Flow, EngineCommandTest, ::testing::ValuesIn(kFlowCases), CaseName);

// Keywords: AddKeyWords, DoKeyWord, InitKWList and the match rules.
const EngineCase kKeyWordCases[] = {
    {"AnExactKeyWordComesBeforeAStar",
     "10 AddKeyWords YES 30 Y* 40\n20 DoKeyWord yes\n30 Message exact\n31 BREAK\n40 Message star\n", "", {}, "exact"},
    {"AStarMatchesTheRestOfTheInput",
     "10 AddKeyWords YES 30 Y* 40\n20 DoKeyWord yellow\n30 Message exact\n31 BREAK\n40 Message star\n", "", {},
     "star"},
    {"ALoneStarMatchesAnything", "10 AddKeyWords * 30\n20 DoKeyWord \"any thing\"\n30 Message matched\n", "", {},
     "matched"},
    {"AWordAddedAgainOnlyGetsTheNewTag",
     "10 AddKeyWords hello 30\n11 AddKeyWords HELLO 40\n20 DoKeyWord Hello\n30 Message old\n31 BREAK\n"
     "40 Message new\n",
     "", {}, "new"},
    {"DoKeyWordWithoutMatchEndsTheScript", "10 AddKeyWords a 30\n20 DoKeyWord xyz\n30 Message never\n", "", {},
     "SCRIPT ERROR (DoKeyWord): Invalid tag for \"xyz\"\nSCRIPT ERROR: Line 1", 1, 1},
    {"DoKeyWordToAMissingLineEndsTheScript", "10 AddKeyWords a 99\n20 DoKeyWord A\n30 Message never\n", "", {},
     "SCRIPT ERROR (DoKeyWord): Invalid tag 99\nSCRIPT ERROR: Line 1", 1, 1},
    {"DoKeyWordWithoutWordIsAnUnderrun", "10 DoKeyWord\n20 Message \"goes on\"\n", "", {},
     "SCRIPT ERROR (DoKeyWord): Argument underrun\nSCRIPT ERROR: Line 0\ngoes on"},
    {"AddKeyWordsWithoutArgumentsIsAnUnderrun", "10 AddKeyWords\n", "", {},
     "SCRIPT ERROR (AddKeyWords): Argument underrun\nSCRIPT ERROR: Line 0", 1},
    {"ALastWordWithoutTagIsRefusedAfterThePairs",
     "10 AddKeyWords a 30 b\n20 DoKeyWord a\n30 Message \"a works\"\n", "", {},
     "SCRIPT ERROR (AddKeyWords): Argument underrun\nSCRIPT ERROR: Line 0\na works"},
    {"AFullListKeepsThePairsAddedBefore",
     "10 InitKWList 1\n20 AddKeyWords a 40 b 50\n30 DoKeyWord a\n40 Message \"a works\"\n", "", {},
     "ERROR (AddKeyWord): List full, could not add keyword\n"
     "SCRIPT ERROR (AddKeyWords): Could not add keyword \"b\"\nSCRIPT ERROR: Line 1\na works"},
    {"InitKWListRefusesSizesBelowOne", "10 InitKWList 0\n20 InitKWList 65536\n30 InitKWList\n", "", {},
     "SCRIPT ERROR (InitKWList): Keyword list size 0 out of range\nSCRIPT ERROR: Line 0\n"
     "SCRIPT ERROR (InitKWList): Keyword list size 65536 out of range\nSCRIPT ERROR: Line 1\n"
     "SCRIPT ERROR (InitKWList): Argument underrun\nSCRIPT ERROR: Line 2",
     1},
};
INSTANTIATE_TEST_SUITE_P(KeyWords, EngineCommandTest, ::testing::ValuesIn(kKeyWordCases), CaseName);

// Player input: DoConvInput, DoKeyInput, DoStringInput, Verify, Pause.
const std::string kConversation =
    "10 AddKeyWords NAME 100 JOB 200 LOST 99\n"
    "20 DoConvInput \"I do not know.\"\n"
    "30 Message \"empty line\"\n"
    "31 BREAK\n"
    "100 Message \"I am Maren.\"\n"
    "101 GOTO 20\n"
    "200 Message \"I keep books.\"\n"
    "201 GOTO 20\n";
const std::string kKeyChoice =
    "10 AddKeyWords 1 100 UP 200\n"
    "20 DoKeyInput -SHOW\n"
    "30 Message none\n"
    "31 BREAK\n"
    "100 Message one\n"
    "101 BREAK\n"
    "200 Message up\n";
const std::string kStringChoice =
    "10 AddKeyWords ring 100\n"
    "20 DoStringInput -PROMPT -IMESSAGE \"No such thing.\" -ITAG 200\n"
    "30 Message \"next line\"\n"
    "31 BREAK\n"
    "100 Message \"the ring\"\n"
    "101 BREAK\n"
    "200 Message \"the invalid tag\"\n";
// The %s is a mark that VerifyWith replaces, not a printf format. It follows the tag directly, so
// an option must bring its own leading space.
const std::string kVerify = "10 Verify 30%s\n20 Message no\n21 BREAK\n30 Message yes\n";

// Works on a copy, so the shared template keeps its mark for the next call. " -NOT" turns the
// first line into "10 Verify 30 -NOT", and "" leaves "10 Verify 30".
std::string VerifyWith(const std::string& options) {
  std::string text = kVerify;
  // The 2 is the length of the mark. If the template lost it, find would return npos and replace
  // would throw std::out_of_range while the table is being built, before main.
  return text.replace(text.find("%s"), 2, options);
}

// These objects are built before main in the order they stand in the file. The script strings and
// the Verify template must therefore stay above this table, which copies them while it is built.
const EngineCase kInputCases[] = {
    {"AConversationAnswersItsKeyWordsUntilExit", kConversation,
     "name{RETURN}_hidden{RETURN}weather{RETURN}!exit{RETURN}Job{RETURN}lost{RETURN}!EXIT{RETURN}", {},
     "> name\nI am Maren.\n> _hidden\n> weather\nI do not know.\n> !exit\nI do not know.\n> Job\nI keep books.\n"
     "> lost\nSCRIPT ERROR (ConvInput): Invalid tag 99\n> !EXIT"},
    {"AnEmptyLineLeavesTheConversation", kConversation, "{RETURN}", {}, ">\nempty line"},
    {"DoKeyInputShowsTheKeyAndJumps", kKeyChoice, "1", {}, "1one"},
    {"DoKeyInputNamesTheArrows", kKeyChoice, "{UP}", {}, "UPup"},
    {"DoKeyInputGoesOnForAKeyWithoutKeyWord", kKeyChoice, "x", {}, "none"},
    {"DoKeyInputRefusesOtherOptions", "10 DoKeyInput -SHOW -FAST\n20 Message \"no key read\"\n", "", {},
     "SCRIPT ERROR (DoKeyInput): Invalid option: -FAST\nSCRIPT ERROR: Line 0\nno key read"},
    {"DoStringInputJumpsToTheMatchingKeyWord", kStringChoice, "RING{RETURN}", {}, "> RING\nthe ring"},
    {"DoStringInputAnswersAnUnknownLine", kStringChoice, "sword{RETURN}", {}, "> sword\nNo such thing.\nthe invalid tag"},
    {"DoStringInputGoesOnAfterAnEmptyLine", kStringChoice, "{RETURN}", {}, ">\nnext line"},
    {"DoStringInputWithoutNewLineAndWithoutTag",
     "10 DoStringInput -IMESSAGE \"No. \" -NNL\n20 Message \"next line\"\n", "sword{RETURN}", {},
     "sword\nNo. next line"},
    {"DoStringInputToAMissingInvalidTag", "10 DoStringInput -ITAG 77\n", "sword{RETURN}", {},
     "sword\nSCRIPT ERROR (DoStringInput): Invalid tag 77 for \"invalid\" (unknown) string\nSCRIPT ERROR: Line 0", 1},
    {"DoStringInputOptionsWithoutValues", "10 DoStringInput -ITAG\n20 DoStringInput -IMESSAGE\n30 DoStringInput -X\n",
     "", {},
     "SCRIPT ERROR (DoStringInput -ITAG): Argument underrun\nSCRIPT ERROR: Line 0\n"
     "SCRIPT ERROR (DoStringInput -IMESSAGE): Argument underrun\nSCRIPT ERROR: Line 1\n"
     "SCRIPT ERROR (DoStringInput): Invalid option: -X\nSCRIPT ERROR: Line 2",
     1},
    {"VerifyYesJumps", VerifyWith(""), "y", {}, "YES\nyes"},
    {"VerifyAnyOtherKeyIsNo", VerifyWith(""), "x", {}, "NO\nno"},
    {"VerifyNotInvertsTheAnswer", VerifyWith(" -NOT"), "y", {}, "YES\nno"},
    {"VerifyStrictWaitsForYesOrNo", VerifyWith(" -ND"), "xqn", {}, "NO\nno"},
    {"VerifyRefusesOtherOptions", VerifyWith(" -FAST"), "", {},
     "SCRIPT ERROR (Verify): Invalid option: -FAST\nSCRIPT ERROR: Line 0\nno"},
    {"VerifyToAMissingTag", "10 Verify N77\n20 Message \"went on\"\n", "y", {},
     "YES\nSCRIPT ERROR (Verify): Invalid tag N77\nSCRIPT ERROR: Line 0\nwent on"},
    {"VerifyWithoutTagIsAnUnderrun", "10 Verify\n", "", {}, "SCRIPT ERROR (Verify): Argument underrun\nSCRIPT ERROR: Line 0",
     1},
    {"PauseWaitsForAKey", "10 Pause\n20 Message after\n", "a", {}, "after"},
    {"PauseDoneDoesNotWait", "10 Pause -APINC -DONE\n20 Message after\n", "", {}, "after"},
    {"PauseRefusesOtherOptions", "10 Pause -FAST\n", "", {}, "SCRIPT ERROR (Pause): Invalid option: -FAST\nSCRIPT ERROR: Line 0",
     1},
};
// In the conversation row "name" jumps to 100, and the GOTO 20 there leads back to the prompt.
// "_hidden" gets no answer, "weather" gets the line for unknown words, and "lost" reports its
// missing tag but the talk goes on. "Job" matches JOB, yet "!exit" is treated as unknown and just
// "!EXIT" ends it. With -NOT, Verify still prints YES for y and inverts the jump alone.
INSTANTIATE_TEST_SUITE_P(Input, EngineCommandTest, ::testing::ValuesIn(kInputCases), CaseName);

// Chance and state: Random, CRandom, CheckState.
const std::string kRandom = "10 Random 30 40\n20 Message miss\n21 BREAK\n40 Message hit\n";
// The weights add up to the running sums 30 and 100. A roll of 30 still falls to the first pair
// and jumps to 40, while 31 falls to the second, whose dash means going on with the next line.
const std::string kCRandom = "10 CRandom 30 40 70 -\n20 Message next\n21 BREAK\n40 Message forty\n";

// Rolls are chosen at the borders: a chance of 30 hits on 30 and misses on 31. In the large
// CRandom row the running sums are 30000 and 40000, so 35000 passes the first and picks tag 50.
// Rows refused before the roll leave the list empty, since a roll handed out but not used would
// fail the log check.
const EngineCase kChanceCases[] = {
    {"RandomJumpsForARollNotAboveTheChance", kRandom, "", {30}, "hit"},
    {"RandomGoesOnForAHigherRoll", kRandom, "", {31}, "miss"},
    {"RandomShowsItsRollInDebugOutput", kRandom, "", {30}, "DBG: Modified random number = 30\n"
     "DBG (Random): Rolled 30 (chance 30)\nhit", 0, -1, true},
    {"RandomToAMissingTag", "10 Random 50 77\n", "", {1}, "SCRIPT ERROR (Random): Invalid tag 77\nSCRIPT ERROR: Line 0", 1},
    {"RandomWithOneArgumentIsAnUnderrun", "10 Random 50\n", "", {},
     "SCRIPT ERROR (Random): Argument underrun\nSCRIPT ERROR: Line 0", 1},
    {"CRandomPicksTheFirstPairReachingTheRoll", kCRandom, "", {30}, "forty"},
    {"CRandomDashMeansNoJump", kCRandom, "", {31}, "next"},
    // 40000 in all: a 16-bit sum would have wrapped and always picked the first pair.
    {"CRandomSumsWeightsAbove32767", "10 CRandom 30000 40 10000 50\n40 Message first\n41 BREAK\n50 Message second\n", "",
     {35000}, "second"},
    {"CRandomNeedsTwoPairs", "10 CRandom 30 40 70\n", "", {},
     "SCRIPT ERROR (CRandom): Argument underrun\nSCRIPT ERROR: Line 0", 1},
    {"CRandomNeedsWholePairs", "10 CRandom 30 40 70 - 5\n", "", {},
     "SCRIPT ERROR (CRandom): Missing argument\nSCRIPT ERROR: Line 0", 1},
    {"CRandomToAMissingTag", "10 CRandom 50 77 50 -\n", "", {1},
     "SCRIPT ERROR (CRandom): Invalid tag 77\nSCRIPT ERROR: Line 0", 1},
    // A weight refused past the first pairs stops the command before its roll.
    {"CRandomRefusesAWeightPastItsFieldBeforeItsRoll", "10 CRandom 0 40 0 - 99999 50\n", "", {},
     "SCRIPT ERROR (CRandom): 99999 refused: outside -32768 to 32767\nSCRIPT ERROR: Line 0", 1},
    {"CRandomWithoutWeightsFindsNoTag", "10 CRandom 0 40 0 -\n", "", {},
     "SCRIPT ERROR (CRandom): Could not find tag\nSCRIPT ERROR: Line 0", 1},
    {"CheckStateJumpsOnThePreviousState", "10 GOTO 77\n20 CheckState ERROR 40\n30 Message missed\n40 Message caught\n",
     "", {}, "SCRIPT ERROR (GOTO): Invalid tag 77\nSCRIPT ERROR: Line 0\ncaught"},
    {"CheckStateWithNotJumpsOnAnyOtherState", "10 GOTO 77\n20 CheckState !NORM 40\n30 Message missed\n40 Message caught\n",
     "", {}, "SCRIPT ERROR (GOTO): Invalid tag 77\nSCRIPT ERROR: Line 0\ncaught"},
    {"CheckStateTakesNumbers", "10 NOOP\n20 CheckState !0 40\n30 Message \"went on\"\n31 BREAK\n40 Message jumped\n",
     "", {}, "went on"},
    {"CheckStateToAMissingTag", "10 CheckState NORM 77\n", "", {},
     "SCRIPT ERROR (CheckState): Invalid tag 77\nSCRIPT ERROR: Line 0", 1},
    {"CheckStateWithOneArgumentIsAnUnderrun", "10 CheckState NORM\n", "", {},
     "SCRIPT ERROR (CheckState): Argument underrun\nSCRIPT ERROR: Line 0", 1},
};
// Where a CheckState row needs an error to look at, a GOTO to the missing tag 77 makes one just
// before it. After a NOOP the state is 0, so "!0" doesn't hold and the script goes on.
INSTANTIATE_TEST_SUITE_P(Chance, EngineCommandTest, ::testing::ValuesIn(kChanceCases), CaseName);

class EngineRunTest : public ScriptTest {};

// The script has no SetSafety, so this shows the limit it gets by itself: 150, as many steps as it
// has lines. A lower limit would stop a long script before its end even if it never looped.
TEST_F(EngineRunTest, ALongScriptMayRunEachOfItsLinesOnce) {
  std::string lines;
  // IDs 1 to 149, so that the GOTO below is the 150th line.
  for (int id = 1; id < 150; ++id) lines += std::to_string(id) + " NOOP\n";
  // The jump back makes the script endless, and the safety stop alone ends it.
  lines += "150 GOTO 1\n";
  WriteScript(91, lines);
  EXPECT_EQ(game->RunScriptByID(91, kScriptTypeNone), 1);  // a safety stop is no failure
  EXPECT_EQ(Printed(), "SCRIPT ERROR (Safety Mechanism): Reached safety value of 150");
  // The 149 NOOPs and the GOTO; the line jumped to doesn't run a second time.
  EXPECT_EQ(game->engine.steps, 150);
  EXPECT_EQ(game->engine.resultState, 0);
}

// The exact comparison needs a clock that moves by the waits alone, as time spent running the
// script would add to the difference.
TEST_F(EngineRunTest, WaitTimePausesOnTheClockAndNeverBackwards) {
  WriteScript(92, "10 WaitTime 250 -ASYNC\n20 WaitTime 5 -SYNC\n30 WaitTime -5\n40 WaitTime 0\n");
  const std::uint64_t before = plat::NowMs();
  EXPECT_EQ(game->RunScriptByID(92, kScriptTypeNone), 1);
  // 250 and 5 make 255, so the asynchronous wait has also passed in full when the run returns. A
  // -5 taken literally would give 250.
  EXPECT_EQ(plat::NowMs() - before, 255u);  // -5 does not wait
  // Negative and zero times are accepted without a report.
  EXPECT_EQ(Printed(), "");
}

// The digits differ from run to run, so the fixed parts of the line are compared and nothing else.
TEST_F(EngineRunTest, TimePrintsTheLocalTime) {
  WriteScript(93, "10 Time\n");
  EXPECT_EQ(game->RunScriptByID(93, kScriptTypeNone), 1);
  EXPECT_TRUE(AllText().starts_with("Time: H:")) << AllText();
  EXPECT_NE(AllText().find(" MS:"), std::string::npos);
}

}  // namespace
