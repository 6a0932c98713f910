// World-state commands: saving, light and darkness, wind, turns, the win, tests of the
// world and the script's situation. The handlers of light and wind, of game values and of
// Util are in commands_world_<topic>.cpp.
#include <cstdint>
#include <iterator>

#include "framework/shell.h"
#include "game/game.h"
#include "script/commands_world.h"
#include "script/script_command_groups.h"
#include "script/script_option_rules.h"

namespace {

// The map in play stays: only the save and the group buffer of leaving it. The save has
// printed the cause; the command's line has no reason of its own.
int AutoSave(CGame& game, CScriptEngine& engine, const ScriptArgView&) {
  return game.SaveForLeaving() ? 1 : engine.CommandError("%s", "SCRIPT ERROR (AutoSave)");
}

// World turns one after another, a pause between them; no player turn and no prompt.
int Pass(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const int turns = args.Has(0) ? args.S32(0) : 1;
  for (int i = 0; i < turns; ++i) {
    if (i > 0) {
      if (!game.turn.running) break;
      ASleep(250);
      if (AIsQuitting()) break;
    }
    if (!game.EndPlayerTurnNoStart()) return 0;
  }
  return 1;
}

// The win check at the end of the turn does the rest.
int Win(CGame& game, CScriptEngine&, const ScriptArgView&) {
  game.DeclareWin();
  return 1;
}

constexpr ScriptWordEntry kScriptTypeWords[] = {
    {"CONV", kScriptTypeConv}, {"TRIGGER", kScriptTypeTrigger}, {"START", kScriptTypeStart},
    {"EXIT", kScriptTypeExit}, {"USE", kScriptTypeUse},         {"LOOK", kScriptTypeLook},
    {"RENC", kScriptTypeRenc}, {"POWER", kScriptTypePower},     {"NONE", kScriptTypeNone}};
constexpr ScriptWordTable kScriptTypes = WordTable(kScriptTypeWords, "Unknown type: %s");

int CheckScriptType(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  return game.context.scriptType == args.OneOf(0) ? args.Jump(args.Tag(1)) : 1;
}

// A map reached by a map change or a border link matches none of them.
constexpr ScriptWordEntry kLoadTypeWords[] = {
    {"NONE", kArrivalOrdinary}, {"LOADGAME", kArrivalLoad}, {"STARTGAME", kArrivalNewGame}};
constexpr ScriptWordTable kLoadTypes = WordTable(kLoadTypeWords, "Unknown type: %s");

int CheckMapLoadType(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  return game.world.arrivalCode == args.OneOf(0) ? args.Jump(args.Tag(1)) : 1;
}

int TurnWin(CGame& game, const ScriptArgView&, const ScriptOptionWalk&) {
  game.CheckWin();
  return kOptionGoOn;
}
int TurnDeath(CGame& game, const ScriptArgView&, const ScriptOptionWalk&) {
  game.CheckPCDead();
  return kOptionGoOn;
}
constexpr ScriptOptionRule<CGame> kTurnChecks[] = {{"-WIN", 0, TurnWin}, {"-DEATH", 0, TurnDeath}};

int TurnResults(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  return WalkScriptOptions<kTurnChecks>(game, args, 0) == kOptionFailed ? 0 : 1;
}

constexpr ScriptWordEntry kDarkWords[] = {{"DARK", 0}, {"LIGHT", 1}};
constexpr ScriptWordTable kDarkTypes = WordTable(kDarkWords, "Invalid type \"%s\"");

constexpr ScriptCommandEntry kEntries[] = {
    {kCmdAutoSave, kScriptNeedsMap, Args(), AutoSave},
    {kCmdSetLightSource, kScriptNeedsMap, Args(kArgS16), SetLightSource},
    {kCmdSetDarkness, kScriptNeedsMap, Args(OneOf(&kDarkTypes)), SetDarkness},
    {kCmdCheckDarkness, kScriptNeedsMap, Args(kArgTag).More(), CheckDarkness},  // tag, -NOT
    {kCmdCheckVis, kScriptNeedsMap, Args(kArgTag).More(), CheckVis},       // tag, tests
    {kCmdSetWind, kScriptNeedsMap, Args(kArgWord), SetWind},  // the word read only with the wind on
    {kCmdSetWindCount, kScriptNeedsMap, Args(Cut(kArgU8)), SetWindCount},  // the count's low byte, as it always was
    {kCmdPass, kScriptNeedsMapPC, Args(InRange(kArgS32, 1, 31, "Argument out of range (%d)")).Optional(1), Pass},
    {kCmdWin, kScriptNeedsGame, Args(), Win},
    {kCmdCheck, kScriptNeedsMapPC, Args(kArgWord, kArgWord, kArgS32, kArgTagText).More(), Check},  // [tile]
    {kCmdCheckScriptType, kScriptNeedsGame, Args(OneOf(&kScriptTypes), kArgTag), CheckScriptType},
    {kCmdCheckMapLoadType, kScriptNeedsGame, Args(OneOf(&kLoadTypes), kArgTag), CheckMapLoadType},
    {kCmdSet, kScriptNeedsMapPC, Args(kArgWord, kArgWord).More(), Set},  // type value [options]
    {kCmdTurnResults, kScriptNeedsMapPC, Args().More(), TurnResults},
    {kCmdUtil, kScriptNeedsMap, Args(kArgWord).More(), Util},
};

}  // namespace

const ScriptCommandGroup kWorldCommands = {"world", kEntries, std::size(kEntries)};
