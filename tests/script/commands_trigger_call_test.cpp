// The trigger and call commands: the harness map's triggers tested, set, placed, removed and
// fired; scripts, lines and templates run from a script, with their flags given back and their
// nesting stopped at the runners' bounds; plug-in commands with and without a plug-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/text_display.h"
#include "game/game.h"
#include "rules/enc_table.h"
#include "script/plugin_api.h"
#include "script/plugin_manager.h"
#include "support/plugin_fixture.h"
#include "support/script_command_fixture.h"

namespace {

// Runs the commands that test, set, place and fire triggers and those that call scripts, single
// lines, templates and plug-ins. The table covers what needs no plug-in; PICMDTest loads the demo
// plug-in and runs scripts and API calls by hand. Nesting ties the calls together: a called line
// may call again, the game refuses at 32 nested commands, and context.commandDepth must be back at
// 0 when the outermost one ends, even after a failure. Whole scripts have a bound of their own, 8.
#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"
#define JUMP_OR_NOT "20 Message no\n30 Message yes\n"

// Written at set-up, so each row decides what script 91 does. In the flag row it prints its SFLAG
// and then sets it to 99: called with C it shows the caller's 7, without the option 0, and with 44
// that number. The 99 reaches neither the next call nor the caller, which still has 7 at the end.
void ScriptNinetyOne(const char* lines) {
  WriteTextFile("DATA1/script91.dat", std::string("SCRIPT: 9\n") + lines);
}

// Starts the count at one so that a removal can be seen: it falls to 0 when a cell's trigger goes
// and stays at 1 when there was none to remove.
void OneEncounter(ScriptCommandTest& t) { t.Game().world.encounters->active = 1; }

int Encounters(ScriptCommandTest& t) { return t.Game().world.encounters->active; }

const ScriptCase kCases[] = {
    // Triggers: one that does not exist counts as done.
    {.name = "CheckTriggerDoneOfADoneTrigger", .script = "10 CheckTriggerDone 2 30\n" JUMP_OR_NOT, .out = {.printed = "yes"}},
    {.name = "CheckTriggerDoneOfNoTrigger", .script = "10 CheckTriggerDone 9 30\n" JUMP_OR_NOT, .out = {.printed = "yes"}},
    {.name = "CheckTriggerDoneOfAnActiveOne", .script = "10 CheckTriggerDone 1 30\n" JUMP_OR_NOT, .out = {.printed = "no yes"}},
    {.name = "SetTriggerDoneAndBack", .script = "10 SetTrigger 1 DONE 1\n20 CheckTriggerDone 1 40\n30 BREAK\n40 SetTrigger 2 DONE 0\n"
                                                "50 CheckTriggerDone 2 70\n60 Message active\n70 BREAK\n",
     .out = {.printed = "active"}},
    {.name = "SetTriggerUnknownType", .script = "10 SetTrigger 1 ONCE 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetTrigger): Unknown type: ONCE", 0), .ran = 0}},
    {.name = "SetTriggerOfNoTrigger", .script = "10 SetTrigger 9 DONE 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetTrigger): Invalid trigger", 0), .ran = 0}},
    // A map without triggers says so first, whatever the type word.
    {.name = "SetTriggerWithoutTriggerList", .script = "10 SetTrigger 1 ONCE 1\n",
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().world.triggers.reset(); }},
     .out = {.printed = FAILED("SCRIPT ERROR (SetTrigger): Trigger list undefined", 0), .ran = 0}},
    // RemoveTrigger: that one cell only, and one encounter less.
    {.name = "RemoveTriggerOfOneCell", .script = "10 RemoveTrigger 6 5\n", .in = {.setUp = OneEncounter},
     .out = {.cells = {{{6, 5}, 0}, {{6, 6}, 1}}, .check = [](ScriptCommandTest& t) { EXPECT_EQ(Encounters(t), 0); }}},
    {.name = "RemoveTriggerWhereThereIsNone", .script = "10 RemoveTrigger PC\n20 RemoveTrigger -1 99\n30 RemoveTrigger 600 6\n",
     .in = {.setUp = OneEncounter},
     .out = {.printed = "", .cells = {{{6, 5}, 1}}, .check = [](ScriptCommandTest& t) { EXPECT_EQ(Encounters(t), 1); }}},
    {.name = "RemoveTriggerUnderrun", .script = "10 RemoveTrigger 6\n",
     .out = {.printed = FAILED("SCRIPT ERROR (RemoveTrigger): Argument underrun", 0), .ran = 0}},
    {.name = "PlaceTriggersOnACellAndARectangle", .script = "10 PlaceTriggers 2 3 3\n20 PlaceTriggers 3 1 1 2 2\n",
     .out = {.cells = {{{3, 3}, 2}, {{1, 1}, 3}, {{2, 2}, 3}, {{3, 2}, 0}}}},
    {.name = "PlaceTriggersFourArguments", .script = "10 PlaceTriggers 2 1 1 2\n",
     .out = {.printed = FAILED("SCRIPT ERROR (PlaceTriggers): Argument underrun", 0), .ran = 0}},
    {.name = "PlaceTriggersOffTheMap", .script = "10 PlaceTriggers 2 30 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (PlaceTriggers): Setting ID 2 onto qualities map failed (30 1 30 1)", 0),
             .ran = 0}},
    {.name = "TriggerFiresOne", .script = "10 Trigger 1\n20 Message after\n", .out = {.printed = "step after"}},
    {.name = "TriggerOfNoTrigger", .script = "10 Trigger 9\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Trigger): Invalid trigger 9", 0), .ran = 0}},
    {.name = "CheckTriggersAtTheParty", .script = "10 CheckTriggers\n", .in = {.party = std::make_pair(6, 6)},
     .out = {.printed = "step"}},

    // Script: by number or file name, SFLAG given or kept, both back afterwards.
    {.name = "ScriptWithTheCallersFlag", .script = "10 Script 91 -SFLAG C\n20 Script 91\n30 Script 91 -SFLAG 44\n",
     .in = {.sflag = 7, .setUp = [](ScriptCommandTest&) { ScriptNinetyOne("10 CMessage -SFLAG \" \"\n20 SetSFlag 99\n"); }},
     .out = {.printed = "7 0 44", .sflag = 7}},
    {.name = "ScriptWithAFlagPastAByte", .script = "10 Script 91 -SFLAG 300\n",
     .in = {.sflag = 7, .setUp = [](ScriptCommandTest&) { ScriptNinetyOne("10 Message called\n"); }},
     .out = {.printed = FAILED("SCRIPT ERROR (Script): 300 refused: outside 0 to 255", 0), .ran = 0, .sflag = 7}},
    {.name = "ScriptByFileName", .script = "10 Script script91.dat -FN\n",
     .in = {.setUp = [](ScriptCommandTest&) { ScriptNinetyOne("10 Message called\n20 SetRedraw 0\n"); }},
     .out = {.printed = "called"}},
    {.name = "ScriptMissing", .script = "10 Script 77\n",
     .out = {.printed = "ERROR (RunScriptFP): Could not load script DATA1\\script77.dat\n" FAILED(
                 "SCRIPT ERROR (Script): Failed to run script 77", 0),
             .ran = 0}},
    {.name = "ScriptOutsideTheDataSet", .script = "10 Script ../x.dat -FN\n",
     .out = {.printed = "ERROR (RunScriptFP): Could not load script ../x.dat\n" FAILED(
                 "SCRIPT ERROR (Script): Failed to run script ../x.dat", 0),
             .ran = 0}},
    {.name = "ScriptInvalidOption", .script = "10 Script 91 -NOW\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Script): Invalid option: -NOW", 0), .ran = 0}},
    // Script on itself: the eighth nested run is refused, and every run around it fails.
    {.name = "ScriptOnItself", .script = "10 Script 90\n",
     .out = {.ran = 0, .check = [](ScriptCommandTest& t) {
               // The row's own script is number 90, so each call starts it again one level deeper.
               // One message is looked for among the rest, since the runs around the refused one
               // add errors of their own.
               EXPECT_TRUE(t.Shows("ERROR (RunScript): Too many script engine instances nested (8)"));
             }}},

    // RunCommands: lines of the running script, in order.
    {.name = "RunCommandsInOrder", .script = "5 RunCommands 20 10\n6 Message after\n7 BREAK\n10 Message ten\n20 CMessage twenty\n",
     .out = {.printed = "twentyten after"}},
    {.name = "RunCommandsJumpMovesTheScript", .script = "5 RunCommands 10\n6 Message skipped\n7 BREAK\n10 GOTO 30\n30 Message jumped\n",
     .out = {.printed = "jumped"}},
    {.name = "RunCommandsInvalidOption", .script = "10 RunCommands -ALL\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Command): Invalid option: -ALL", 0), .ran = 0}},
    {.name = "RunCommandsNoSuchLine", .script = "10 RunCommands 77\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Command): Invalid tag 77", 0), .ran = 0}},
    // Every tag is a line ID before the first line runs; 2147483648 once ran as tag 0.
    {.name = "RunCommandsTagPastTheLineIDs", .script = "5 RunCommands 20 2147483648\n20 Message twenty\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Command): 2147483648 refused: outside 0 to 65535", 0), .ran = 0}},
    {.name = "RunCommandsOnItself", .script = "10 RunCommands 10\n",
     .out = {.ran = 0, .check = [](ScriptCommandTest& t) {
               // RunCommands runs lines of the script already loaded, so the bound met is the 32
               // for single commands, not the 8 for whole scripts.
               EXPECT_TRUE(t.Shows("SCRIPT ERROR (RunScriptCommand): Too many nested commands (32)"));
               // Each level has to give its count back on the failing path too; a count left high
               // would bring later commands to the bound too soon.
               EXPECT_EQ(t.Game().context.commandDepth, 0);
             }}},

    // RunTemplateCommands.
    // The line built for each group is checked anew: a byte that fits once is no leave for the next.
    {.name = "TemplateNumbersCheckedForEachGroup", .script = "10 RunTemplateCommands -SETCOMMAND 50 7 300\n50 SetSFlag $ARG1\n",
     .out = {.printed = "SCRIPT ERROR (SetSFlag): 300 refused: outside 0 to 255\nSCRIPT ERROR: Line 0\n" FAILED(
                 "SCRIPT ERROR (RunTemplateCommands): Called command failed", 0),
             .ran = 0,
             .sflag = 7}},
    {.name = "TemplateOncePerArgument", .script = "10 RunTemplateCommands -SETCOMMAND 50 a b c\n20 BREAK\n50 Message $ARG1\n",
     .out = {.printed = "a\nb\nc"}},
    {.name = "TemplatePromptRunsTheChosenGroup",
     .script = "10 RunTemplateCommands -SETCOMMAND 50 -ARGS 1 Sword Shield -PROMPT \"Which? \" -COMMAND 60\n20 BREAK\n"
               "50 CMessage $COUNT \") \" $ARG1 -NL\n60 Message $ARG1\n",
     .in = {.keys = "2{RETURN}"}, .out = {.printed = "1) Sword\n2) Shield\nWhich? 2\nShield"}},
    {.name = "TemplatePromptOutsideTheGroups",
     .script = "10 RunTemplateCommands -SETCOMMAND 50 -ARGS 1 Sword Shield -PROMPT \"Which? \" -COMMAND 60\n20 Message next\n"
               "30 BREAK\n50 CMessage $COUNT \") \" $ARG1 -NL\n60 Message $ARG1\n",
     .in = {.keys = "3{RETURN}"}, .out = {.printed = "1) Sword\n2) Shield\nWhich? 3\nnext"}},
    {.name = "TemplateGroupsOfTwo", .script = "10 RunTemplateCommands -SETCOMMAND 50 -ARGS 2 a b c d\n20 BREAK\n50 CMessage $ARG2 $ARG1 -NL\n",
     .out = {.printed = "ba\ndc"}},
    {.name = "TemplateGotoStopsAfterItsFirstRun", .script = "10 RunTemplateCommands -SETCOMMAND 50 a b\n20 BREAK\n50 GOTO 70\n70 Message jumped\n",
     .out = {.printed = "jumped"}},
    {.name = "TemplateArgOutOfRange", .script = "10 RunTemplateCommands -SETCOMMAND 50 a\n50 Message $ARG2\n",
     .out = {.printed = FAILED("SCRIPT ERRR (RunTemplateCommands): Arg 2 out of range", 0), .ran = 0}},
    {.name = "TemplateArgZero", .script = "10 RunTemplateCommands -SETCOMMAND 50 a\n50 Message $ARG0\n",
     .out = {.printed = FAILED("SCRIPT ERRR (RunTemplateCommands): Arg 0 out of range", 0), .ran = 0}},
    {.name = "TemplateArgHuge", .script = "10 RunTemplateCommands -SETCOMMAND 50 a\n50 Message $ARG99999999999999999999\n",
     .out = {.printed = FAILED("SCRIPT ERRR (RunTemplateCommands): Arg 9223372036854775807 out of range", 0), .ran = 0}},
    {.name = "TemplateUndefined", .script = "10 RunTemplateCommands a\n",
     .out = {.printed = FAILED("SCRIPT ERRR (RunTemplateCommands): Command undefined", 0), .ran = 0}},
    {.name = "TemplateRunningItself", .script = "10 RunTemplateCommands -COMMAND 10\n",
     .out = {.ran = 0, .check = [](ScriptCommandTest& t) {
               // The same bound and message as for RunCommands: the line a template builds is run
               // as a single command and counts as one.
               EXPECT_TRUE(t.Shows("SCRIPT ERROR (RunScriptCommand): Too many nested commands (32)"));
             }}},
    {.name = "TemplateArgsZero", .script = "10 RunTemplateCommands -ARGS 0 a\n",
     .out = {.printed = FAILED("SCRIPT ERROR (RunTemplateCommands -ARGS): Invalid number of args 0", 0), .ran = 0}},
    {.name = "TemplateArgsWithoutAGroup", .script = "10 RunTemplateCommands -ARGS 2\n",
     .out = {.printed = FAILED("SCRIPT ERROR (RunTemplateCommands -ARGS): Argument underrun", 0), .ran = 0}},
    {.name = "TemplateGroupCutShort", .script = "10 RunTemplateCommands -SETCOMMAND 50 -ARGS 2 a b c\n50 NOOP\n",
     .out = {.printed = FAILED("SCRIPT ERROR (RunTemplateCommands): Argument underrun", 0), .ran = 0}},
    {.name = "TemplatePromptWithoutArgs", .script = "10 RunTemplateCommands -PROMPT Which\n",
     .out = {.printed = FAILED("SCRIPT ERROR (RunTemplateCommands -PROMPT): Preceding -ARGS command not set", 0), .ran = 0}},
    // The source of -GETARGCOMMAND is only a line of a script.
    {.name = "TemplateArgCommandOfAnotherObject", .script = "10 RunTemplateCommands -GETARGCOMMAND\n",
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().context.object.Set(&t.Walker()); }},
     .out = {.printed = FAILED("SCRIPT ERROR (RunTemplateCommands -GETARGCOMMAND): Script target object not set", 0),
             .ran = 0, .slot = ScriptObjectKind::kPC}},
    {.name = "TemplateInvalidOption", .script = "10 RunTemplateCommands -SETCOMMAND 50 -X\n50 NOOP\n",
     .out = {.printed = FAILED("SCRIPT ERROR (RunTemplateCommands): Invalid option: -X", 0), .ran = 0}},

    {.name = "PICMDWithoutPlugIns", .script = "10 PICMD ping\n",
     .out = {.printed = FAILED("SCRIPT ERROR (PICMD): Plugin manager not created", 0), .ran = 0}},
};

SCRIPT_COMMAND_CASES(TriggerCallCommandsTest, kCases);

// PICMD with the fixture plug-in: its answer printed as it is; one that sends PICMD back stops
// at the single lines' bound.
class PICMDTest : public PlugInTest {
 protected:
  // The base SetUp has to come first, since the steps below use game. The plug-in file is copied
  // before it is loaded, and the manager is initialised before it loads anything.
  void SetUp() override {
    PlugInTest::SetUp();
    CopyFixturePlugIn("demo", "DATA1/plugins/demo.so");
    game->services.pluginManager = std::make_unique<CPlugInManager>();
    // A failed ASSERT in SetUp also keeps the test body from running, so no test sends PICMD to a
    // manager that did not start or has no plug-in.
    ASSERT_EQ(game->services.pluginManager->Init(256), 1);
    ASSERT_EQ(LoadPlugIn(*game->services.pluginManager, "DATA1/plugins/demo.so"), 1);
    // Lends the game to the API, whose calls, such as APIScriptCommand, take no game argument; the
    // fixture's smart pointer stays the owner.
    SetAPIGame(game.get());
  }
};

TEST_F(PICMDTest, TheAnswerIsPrintedAsItIs) {
  WriteScript(90, "10 PICMD ping\n20 PICMD \"query Message 100%d\"\n30 PICMD unknown\n40 Message after\n");
  EXPECT_EQ(game->RunScriptByID(90, kScriptTypeNone), 1);
  EXPECT_EQ(Printed(), "pong\n100%d\n<none>\nafter");
}

TEST_F(PICMDTest, APlugInThatSendsPICMDBackStopsAtTheBound) {
  WriteScript(90, "10 PICMD loop\n20 Message after\n");
  EXPECT_EQ(game->RunScriptByID(90, kScriptTypeNone), 1);
  const std::string text = Printed();
  // The innermost call is refused before the calls around it have printed, so the error comes
  // first, then a 0, then the 1s of the calls that return around it. The text between this start
  // and the end below is not compared.
  EXPECT_TRUE(text.starts_with("SCRIPT ERROR (RunScriptCommand): Too many nested commands (32)\n0\n1\n")) << text;
  EXPECT_TRUE(text.ends_with("1\nafter")) << text;
  EXPECT_EQ(game->context.commandDepth, 0);
}

// A game command whose line comes where there is no map and no character (the console or a
// plug-in before play): refused, and the line fails.
TEST_F(PICMDTest, AGameCommandWithoutAGameInPlay) {
  // The same two arguments go to each word, whether they suit it or not. The refusal is the one
  // error expected, so it has to come before the arguments are looked at.
  for (const char* word : {"SetFlag", "StartCircleIterator", "CheckTriggers", "FX"}) {
    // Without this, the text of the words before would still stand in the exact comparison below.
    display->Clear();
    // The 2 passed below has to match the length of this array, as the API receives a bare pointer
    // and cannot tell it.
    const char* args[] = {"1", "1"};
    EXPECT_EQ(APIScriptCommand(word, 2, args), 0) << word;
    EXPECT_EQ(Printed(), std::string("SCRIPT ERROR (") + word + "): No game in play\nSCRIPT ERROR: Line 0");
  }
}

}  // namespace
