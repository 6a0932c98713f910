// The game's script runners: nesting, failing commands, runs by name and path, single lines,
// the redraw between lines and a run that answers a close request.
#include <gtest/gtest.h>

#include <string>

#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "platform/headless.h"
#include "platform/messages.h"
#include "script/script_arg_view.h"
#include "script/script_engine.h"
#include "data/script_file.h"
#include "data/script_line.h"
#include "script/script_state.h"
#include "support/script_fixture.h"

namespace {

constexpr std::uint16_t kScriptCommand = 179;  // Script: the command that runs another script
constexpr std::uint16_t kSoundCommand = 24;

// Stands in for the Script command until it is built: runs script 91 again, by its number.
int RunScriptAgain(CGame& game, CScriptEngine& engine, const ScriptArgView&) {
  // Passing the current type on keeps it the same at each level, and the final 0 makes a missing
  // script an error instead of a quiet success.
  if (game.RunScriptFP(ScriptPathForm::kScriptName, "91", game.context.scriptType, 0)) return 1;
  return engine.CommandError("SCRIPT ERROR (Script): Failed to run script %s", "91");
}

// Fails at once without looking at its arguments, so a test can meet a second kind of command
// failure with the same script text.
int SoundUnderrun(CGame&, CScriptEngine& engine, const ScriptArgView&) {
  return engine.CommandError("SCRIPT ERROR (Sound): Argument underrun");
}

// Carries the type out of the handler to the test. It is not reset between runs, so successive
// checks expect different types; a run that skipped the handler would leave the previous one here.
std::uint8_t seenType = 0xff;
int NoteScriptType(CGame& game, CScriptEngine&, const ScriptArgView&) {
  seenType = game.context.scriptType;
  return 1;
}

// Succeeds itself, so any error printed after it comes from the redraw and not from the command.
int NeedRedraw(CGame& game, CScriptEngine&, const ScriptArgView&) {
  game.displays.redrawNeeded = 1;
  return 1;
}

// Still asks for the redraw, so that only the cleared autoRedraw can explain why none is tried.
int NoAutoRedraw(CGame& game, CScriptEngine&, const ScriptArgView&) {
  game.context.autoRedraw = 0;
  game.displays.redrawNeeded = 1;
  return 1;
}

// A line that runs itself as a single line, as RunCommands naming its own line would.
int RunItself(CGame& game, CScriptEngine& engine, const ScriptArgView& args) {
  // Hands on the same engine and the very line being run, so the recursion ends only when
  // RunScriptCommand refuses to go deeper.
  if (game.RunScriptCommand(&engine, &args.Line(), 0)) return 1;
  return engine.CommandError("SCRIPT ERROR (Command): Called command failed");
}

class ScriptRunnersTest : public ScriptTest {
 protected:
  // A row of the test's own in the place of a command's: any arguments, its handler.
  void StandIn(std::uint16_t id, GameCommandHandler handler) {
    // The row stays in this game's table until Reset or another Install for the same id; More()
    // lets scripts give the command arguments or none.
    ASSERT_EQ(game->scriptCommands.Install({id, kScriptNeedsGame, Args().More(), handler}), 1);
  }
};

// The first run and seven nested ones are live when the eighth nested run is asked for. That
// request is refused, and the failure then passes back through eight handlers.
TEST_F(ScriptRunnersTest, TheEighthNestedRunIsRefusedAndEveryRunAroundItFails) {
  StandIn(kScriptCommand, RunScriptAgain);
  WriteScript(91, "10 Script\n20 Message \"never here\"\n");
  EXPECT_EQ(game->RunScriptByID(91, kScriptTypeConv), 0);
  std::string expected = "ERROR (RunScript): Too many script engine instances nested (8)";
  // One block for each live run, innermost first: RunScriptFP reports the run it could not make,
  // the handler adds its error, and the engine names the line, counted from 0.
  for (int level = 0; level < 8; ++level)
    expected += "\nERROR (RunScriptFP): Could not run script\nSCRIPT ERROR (Script): Failed to run script 91"
                "\nSCRIPT ERROR: Line 0";
  // The outermost run was started by number, not by RunScriptFP, so it closes the text with a
  // single line of its own.
  expected += "\nERROR (RunScript): Could not run script";
  EXPECT_EQ(Printed(), expected);
  // The depth must come back to 0 on the failing path too, or later runs would start with part of
  // the nesting limit used up.
  EXPECT_EQ(game->context.depth, 0);
  EXPECT_EQ(game->context.autoRedraw, 1);
}

TEST_F(ScriptRunnersTest, AFailedGameCommandEndsTheRunAndKeepsTheLastState) {
  // A good run that ends in INC gives lastState a value that the failing runs below must leave
  // alone.
  WriteScript(90, "10 BREAK INC\n");
  ASSERT_EQ(game->RunScriptByID(90, kScriptTypeNone), 1);
  ASSERT_EQ(game->context.lastState, kScriptInc);

  struct Case {
    GameCommandHandler handler;  // nullptr: the command itself
    const char* printed;
  };
  const Case cases[] = {
      {nullptr,
       "before\nSCRIPT ERROR (Sound): Invalid option: -BOGUS\nSCRIPT ERROR: Line 1\nERROR (RunScript): Could not run "
       "script"},
      {SoundUnderrun,
       "before\nSCRIPT ERROR (Sound): Argument underrun\nSCRIPT ERROR: Line 1\nERROR (RunScript): Could not run script"},
  };
  WriteScript(91, "10 Message before\n20 Sound 1 -BOGUS\n30 Message after\n");
  for (const Case& c : cases) {
    // Puts the table's own rows back, so a case without a handler runs the real Sound command.
    game->scriptCommands.Reset();
    if (c.handler) StandIn(kSoundCommand, c.handler);
    display->Clear();
    EXPECT_EQ(game->RunScriptByID(91, kScriptTypeNone), 0);
    EXPECT_EQ(Printed(), c.printed);
    EXPECT_EQ(game->context.lastState, kScriptInc);
    EXPECT_EQ(game->engine.resultState, 0);  // the embedded engine was reset
    EXPECT_EQ(game->context.depth, 0);
  }
}

TEST_F(ScriptRunnersTest, IdsWithoutACommandFail) {
  WriteScript(90, "10 Test\n20 Message never\n");
  EXPECT_EQ(game->RunScriptByID(90, kScriptTypeNone), 0);
  EXPECT_EQ(Printed(), "SCRIPT ERROR: Invalid command (186)\nSCRIPT ERROR: Line 0\nERROR (RunScript): Could not run script");

  // The console and the plug-ins can name a word that is no command: id 0. The ids each
  // range leaves to the other fail in the second.
  struct Case {
    std::uint16_t id;
    bool second;
  };
  for (const Case c : {Case{0, false}, Case{99, false}, Case{187, false}, Case{109, true}, Case{110, true},
                       Case{186, true}, Case{23, true}}) {
    SCOPED_TRACE(c.id);
    display->Clear();
    CScriptLine line;
    line.SetCommandID(c.id);
    // A new engine for each id, so the error state checked below cannot be left over from the case
    // before.
    CScriptEngine engine;
    EXPECT_EQ(c.second ? game->ExecScriptCommand2(engine, &line) : game->ExecScriptCommand(engine, &line), 0);
    EXPECT_EQ(Printed(), "SCRIPT ERROR: Invalid command (" + std::to_string(c.id) + ")\nSCRIPT ERROR: Line 0");
    EXPECT_EQ(engine.resultState, kScriptError);
  }
  CScriptEngine engine;
  // No line at all counts as success, unlike a line whose id is 0.
  EXPECT_EQ(game->ExecScriptCommand(engine, nullptr), 1);
}

TEST_F(ScriptRunnersTest, RunsByNumberSetTheTypeForTheRunOnly) {
  StandIn(kSoundCommand, NoteScriptType);
  WriteScript(12, "10 Sound\n");
  EXPECT_EQ(game->RunScriptByID(12, kScriptTypeLook), 1);
  EXPECT_EQ(seenType, kScriptTypeLook);
  EXPECT_EQ(game->context.scriptType, kScriptTypeNone);

  // By path the caller's type comes back; by name it is not touched.
  game->context.scriptType = kScriptTypeConv;
  EXPECT_EQ(game->RunScriptFP(ScriptPathForm::kScriptName, "12", kScriptTypeUse, 0), 1);
  EXPECT_EQ(seenType, kScriptTypeUse);
  EXPECT_EQ(game->context.scriptType, kScriptTypeConv);
  // kFileName takes the whole file name, while kScriptName takes only the number and builds
  // script12.dat from it.
  EXPECT_EQ(game->RunScriptFP(ScriptPathForm::kFileName, "script12.dat", kScriptTypeTrigger, 0), 1);
  EXPECT_EQ(seenType, kScriptTypeTrigger);
  // A run by name takes no type, so the handler sees the Conv that was set on the context above.
  EXPECT_EQ(game->RunScriptByName("script12.dat", 0), 1);
  EXPECT_EQ(seenType, kScriptTypeConv);
  EXPECT_EQ(Printed(), "");

  CScript* script = game->LoadScript(12);
  ASSERT_NE(script, nullptr);
  // With 0 as the last argument the script stays the caller's and can be run again. The type ends
  // as None here, not as the Conv set before.
  EXPECT_EQ(game->RunLoadedScript(script, kScriptTypePower, 0), 1);
  EXPECT_EQ(seenType, kScriptTypePower);
  EXPECT_EQ(game->context.scriptType, kScriptTypeNone);
  EXPECT_EQ(game->RunLoadedScript(script, kScriptTypePower, 1), 1);  // frees it
}

TEST_F(ScriptRunnersTest, MissingAndRefusedScripts) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing; the
    // game comes in as the argument.
    int (*run)(CGame&);
    int result;
    const char* printed;
  };
  // Allowing a missing script turns only a plain absence into a quiet 1. A path that leaves the
  // data set fails and is reported even with that argument at 1.
  const Case cases[] = {
      {"by number", [](CGame& g) { return g.RunScriptByID(77, kScriptTypeNone); }, 0,
       "ERROR (RunScript): Could not load script 77"},
      {"win script, missing allowed", [](CGame& g) { return g.RunScriptByName("script-win.dat", 1); }, 1, ""},
      {"rest script, missing reported", [](CGame& g) { return g.RunScriptByName("script-rest.dat", 0); }, 0,
       "ERROR (RunScript): Could not load script DATA1\\script-rest.dat"},
      {"by name out of the data set", [](CGame& g) { return g.RunScriptByName("../script12.dat", 1); }, 0,
       "ERROR (RunScript): Could not load script ../script12.dat"},
      {"by path, missing allowed", [](CGame& g) { return g.RunScriptFP(ScriptPathForm::kScriptName, "77", 0, 1); }, 1,
       ""},
      {"by path, missing", [](CGame& g) { return g.RunScriptFP(ScriptPathForm::kScriptName, "77", 0, 0); }, 0,
       "ERROR (RunScriptFP): Could not load script DATA1\\script77.dat"},
      {"by path out of the data set",
       [](CGame& g) { return g.RunScriptFP(ScriptPathForm::kFileName, "/etc/passwd", 0, 1); }, 0,
       "ERROR (RunScriptFP): Could not load script /etc/passwd"},
      {"by number text out of the data set",
       [](CGame& g) { return g.RunScriptFP(ScriptPathForm::kScriptName, "/../../12", 0, 1); }, 0,
       "ERROR (RunScriptFP): Could not load script /../../12"},
  };
  // This file lies outside DATA1, so ../script12.dat names a script that exists: the refusal must
  // come from its path, and a run would print "escaped".
  WriteTextFile("script12.dat", "SCRIPT: 1\n10 Message escaped\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    display->Clear();
    EXPECT_EQ(c.run(*game), c.result);
    EXPECT_EQ(Printed(), c.printed);
  }
  EXPECT_EQ(game->RunScript(nullptr), 0);
}

TEST_F(ScriptRunnersTest, SingleLinesRunOnTheEngineTheyAreGiven) {
  // With no script attached a jump only notes its tag.
  CScriptLine jump;
  // The argument slot has to be made by InitArgs before SetArgCopy can fill it.
  jump.SetCommandID(3);
  ASSERT_EQ(jump.InitArgs(1), 1);
  ASSERT_EQ(jump.SetArgCopy(0, "12"), 1);
  EXPECT_EQ(game->RunScriptCommand(&game->engine, &jump, 1), 1);
  EXPECT_EQ(game->engine.pendingTag, 12);

  CScriptLine unknown;  // a word that is no command
  EXPECT_EQ(game->RunScriptCommand(&game->engine, &unknown, 1), 0);
  EXPECT_EQ(Printed(), "SCRIPT ERROR: Invalid command (0)\nSCRIPT ERROR: Line 0");
  EXPECT_EQ(game->RunScriptCommand(nullptr, &jump, 1), 0);
  EXPECT_EQ(game->RunScriptCommand(&game->engine, nullptr, 1), 0);
}

TEST_F(ScriptRunnersTest, SingleLinesNestOnlySoDeep) {
  StandIn(kSoundCommand, RunItself);
  CScriptLine line;
  line.SetCommandID(kSoundCommand);
  // Thirty-two calls get as far as the handler and the next one is refused, so "Called command
  // failed" appears 32 times.
  EXPECT_EQ(game->RunScriptCommand(&game->engine, &line, 0), 0);
  const std::string text = Printed();
  // The refusal comes first because the innermost call prints before the handlers around it report
  // their failures.
  EXPECT_TRUE(text.starts_with("SCRIPT ERROR (RunScriptCommand): Too many nested commands (32)\n")) << text;
  std::size_t failures = 0;
  // Moving on by one character after a hit keeps the same match from being counted twice.
  for (std::size_t at = 0; (at = text.find("Called command failed", at)) != std::string::npos; ++at) ++failures;
  EXPECT_EQ(failures, 32u);
  EXPECT_EQ(game->context.commandDepth, 0);
}

TEST_F(ScriptRunnersTest, TheMapIsRedrawnAfterACommandThatAsksForIt) {
  // No map display: the redraw fails, says so, and the run goes on.
  StandIn(kSoundCommand, NeedRedraw);
  WriteScript(90, "10 Sound\n20 Message after\n");
  EXPECT_EQ(game->RunScriptByID(90, kScriptTypeNone), 1);
  // The failure is reported once although two lines run, so the request does not carry over to the
  // second line.
  EXPECT_EQ(Printed(), "ERROR: Could not redraw\nSCRIPT ERROR (Redraw): failed\nafter");

  // With auto-redraw off for the run nothing is drawn; the flag is 1 again afterwards.
  display->Clear();
  StandIn(kSoundCommand, NoAutoRedraw);
  EXPECT_EQ(game->RunScriptByID(90, kScriptTypeNone), 1);
  EXPECT_EQ(Printed(), "after");
  EXPECT_EQ(game->context.autoRedraw, 1);
}

TEST_F(ScriptRunnersTest, ALoopThatResetsItsLimitStillEndsOnAClose) {
  // Each pass sets the limit to 100 again, so the limit never ends this loop and only the close
  // request can.
  WriteScript(90, "10 SetSafety 100\n20 GOTO 10\n");
  plat::PostKeyNow('A');  // typed while the loop runs: dropped
  // Posted before the run starts, so the running script itself has to take the message from the
  // queue. The run then ends with 1 and no error text.
  plat::PostMessage(window, plat::kMsgClose, 0, 0);
  EXPECT_EQ(game->RunScriptByID(90, kScriptTypeNone), 1);
  EXPECT_EQ(AIsQuitting(), 1);
  EXPECT_EQ(Printed(), "");
}

}  // namespace
