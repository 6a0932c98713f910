// Trigger and call commands: the current map's triggers, and calls of other script code
// (whole scripts, single lines, template lines, plug-in commands). Calls nest only as deep
// as the runners allow: a line that runs itself stops at their bound with their lines.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>

#include "data/pc.h"
#include "data/script_line.h"
#include "data/trigger.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/qmap.h"
#include "game/script_context_scope.h"
#include "rules/enc_table.h"
#include "script/plugin_manager.h"
#include "script/script_command_groups.h"
#include "script/script_option_rules.h"

namespace {

// The trigger commands' first step: 0 after the line when the map has no trigger list.
CGTriggerList* Triggers(CGame& game, const ScriptArgView& args) {
  CGTriggerList* triggers = game.world.triggers.get();
  if (!triggers) args.Fail("Trigger list undefined");
  return triggers;
}

CGTrigger* TriggerOf(CGTriggerList* triggers, std::uint16_t id) {
  return triggers->Get(static_cast<std::int16_t>(id));
}

// A trigger that does not exist counts as done.
int CheckTriggerDone(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CGTriggerList* triggers = Triggers(game, args);
  if (!triggers) return 0;
  const CGTrigger* trigger = TriggerOf(triggers, args.U16(0));
  if (trigger && !(trigger->flags & kTriggerDone)) return 1;
  return args.Jump(args.Tag(1));
}

// Only that one cell loses its trigger; a cell without one, or off the map, keeps everything.
int RemoveTrigger(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  if (!Triggers(game, args)) return 0;
  int x = game.world.partyX, y = game.world.partyY;
  if (!args.IsOption(0, "PC")) {
    if (!args.Has(1)) return args.Underrun();
    x = args.S16(0);
    y = args.S16(1);
  }
  CQMap* qmap = game.world.qmap.get();
  if (!qmap || !qmap->GetTrigger(x, y) || !qmap->SetTriggerRect(0, x, y, -1, -1)) return 1;
  if (game.world.encounters) game.world.encounters->DecCount();
  return 1;
}

constexpr ScriptWordEntry kTriggerStateWords[] = {{"DONE", kTriggerDone}};
constexpr ScriptWordTable kTriggerStates = WordTable(kTriggerStateWords, "Unknown type: %s");

// The type word is looked up behind the list's check, which comes first for every trigger command.
int SetTrigger(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CGTriggerList* triggers = Triggers(game, args);
  if (!triggers) return 0;
  std::int32_t flag = 0;
  if (!args.Lookup(1, kTriggerStates, &flag)) return 0;
  CGTrigger* trigger = TriggerOf(triggers, args.U16(0));
  if (!trigger) return args.Fail("Invalid trigger");
  trigger->flags = static_cast<std::uint8_t>(args.U8(2) ? trigger->flags | flag : trigger->flags & ~flag);
  return 1;
}

// As after a move: a map change's arrival fires what a script's own arrival fires.
int CheckTriggers(CGame& game, CScriptEngine&, const ScriptArgView&) {
  if (game.world.arrivalCode == kArrivalMapChange) game.SetArrival(kArrivalTriggers);
  game.CheckTriggersAt(game.turn.currentPC->creature);
  return 1;
}

// id x1 y1 [x2 y2]: one cell, or the rectangle.
int PlaceTriggers(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  if (!Triggers(game, args)) return 0;
  if (args.Count() == 4) return args.Underrun();
  const std::uint16_t id = args.U16(0);
  const int x1 = args.S16(1), y1 = args.S16(2);
  const int x2 = args.Has(3) ? args.S16(3) : x1, y2 = args.Has(4) ? args.S16(4) : y1;
  CQMap* qmap = game.world.qmap.get();
  if (!qmap || !qmap->SetTriggerRect(id, x1, y1, x2, y2))
    return args.Fail("Setting ID %d onto qualities map failed (%d %d %d %d)", id, x1, y1, x2, y2);
  return 1;
}

int Trigger(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  if (!Triggers(game, args)) return 0;
  const std::uint16_t id = args.U16(0);
  const int fired = game.CheckPosTriggers(game.turn.currentPC->creature, id);
  if (fired == 2) return args.Fail("Invalid trigger %d", id);
  if (fired == 0) return args.Fail("Trigger %d failed to run normally", id);
  return 1;
}

// --- Script ---------------------------------------------------------------------------------

struct ScriptCall {
  CGame& game;
  ScriptPathForm form = ScriptPathForm::kScriptName;
  std::uint8_t sflag = 0;  // the called script's, 0 unless -SFLAG gives one
};

// A value beginning with "C" keeps the caller's; any other is the number.
constexpr std::int32_t kCallersFlag = 1;
constexpr ScriptWordEntry kCallersFlagWords[] = {{"C", kCallersFlag}};
constexpr ScriptWordTable kCallersFlagWord = WordTable(kCallersFlagWords, nullptr).ByInitial();

int CallSFlag(ScriptCall& c, const ScriptArgView& args, const ScriptOptionWalk& option) {
  std::int32_t word = 0;
  kCallersFlagWord.ValueOf(args.Text(option.At()), &word);
  c.sflag = word == kCallersFlag ? c.game.context.sflag : args.U8(option.At());
  return kOptionGoOn;
}
int CallFileName(ScriptCall& c, const ScriptArgView&, const ScriptOptionWalk&) {
  c.form = ScriptPathForm::kFileName;
  return kOptionGoOn;
}

constexpr ScriptOptionRule<ScriptCall> kScriptCallOptions[] = {{"-SFLAG", 1, CallSFlag}, {"-FN", 0, CallFileName}};

// The called script runs with the caller's type; the caller gets its flag and redraw back.
int Script(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  ScriptCall call{game};
  if (WalkScriptOptions<kScriptCallOptions>(call, args, 1) == kOptionFailed) return 0;
  int ran = 0;
  {
    CScriptContextScope scope(game);
    scope.SetFlag(call.sflag);
    ran = game.RunScriptFP(call.form, args.Text(0), game.context.scriptType, 0);
  }
  return ran ? 1 : args.Fail("Failed to run script %s", args.Text(0));
}

// --- RunCommands ------------------------------------------------------------------------------

int RunCommands(CGame& game, CScriptEngine& engine, const ScriptArgView& args) {
  for (int i = 0; i < args.Count(); ++i) {
    if (args.Text(i)[0] == '-') return args.Fail("Invalid option: %s", args.Text(i));
    CScriptLine* line = engine.GetLine(args.U16(i));
    if (!line) return args.Fail("Invalid tag %d", args.U16(i));
    if (!game.RunScriptCommand(&engine, line, 0)) return args.Fail("Called command failed");
  }
  return 1;
}

// --- RunTemplateCommands ----------------------------------------------------------------------

struct TemplateRun {
  CGame& game;
  CScriptEngine& engine;
  const CScriptLine* source;  // where $ARGk come from: this line, or the slot's
  const CScriptLine* model = nullptr;  // the template
  std::unique_ptr<CScriptLine> built = nullptr;  // the line run: the template's command with copied texts
  std::int64_t groupSize = 1;
  std::int64_t groupCount = 0;
  std::int64_t groupStart = 0;  // the index of the group's first argument in the source
  int argsAt = -1;  // the argument after -ARGS n, where -PROMPT counts the groups
};

// Two of its lines read "SCRIPT ERRR", as they always have: scenario authors search for them.
int TemplateUndefined(TemplateRun& t) {
  return t.engine.CommandError("SCRIPT ERRR (RunTemplateCommands): Command undefined");
}
int TemplateArgOutOfRange(TemplateRun& t, std::int64_t k) {
  return t.engine.CommandError("SCRIPT ERRR (RunTemplateCommands): Arg %lld out of range", static_cast<long long>(k));
}

// $ARGk: argument groupStart + k - 1 of the source; k 1 when no number follows.
const char* TemplateArg(TemplateRun& t, const char* text, std::int64_t* k) {
  std::size_t used = 0;
  const FileNumber number = ParseFileNumber(text + 4, &used);
  *k = used ? number.Saturated() : 1;
  const std::int64_t index = *k >= 1 && *k <= INT32_MAX ? t.groupStart + *k - 1 : -1;
  return index >= 0 && index < t.source->GetArgCount() ? t.source->GetArg(static_cast<int>(index)) : nullptr;
}

// The template filled and run once: kOptionEnd when its run moved the script.
int RunTemplate(TemplateRun& t, const ScriptArgView& args) {
  if (!t.model || !t.built) return TemplateUndefined(t);
  for (int j = 0; j < t.model->GetArgCount(); ++j) {
    const char* text = t.model->GetArg(j);
    char count[24];
    if (text && std::strncmp(text, "$ARG", 4) == 0) {
      std::int64_t k = 0;
      text = TemplateArg(t, text, &k);
      if (!text) return TemplateArgOutOfRange(t, k);
    } else if (text && std::strcmp(text, "$COUNT") == 0) {
      std::snprintf(count, sizeof count, "%lld", static_cast<long long>(t.groupCount));
      text = count;
    }
    if (!t.built->SetArgCopy(j, text)) return args.Fail("Could not init command");
  }
  const std::int32_t next = t.engine.nextPos;
  if (!t.game.RunScriptCommand(&t.engine, t.built.get(), 0)) return args.Fail("Called command failed");
  return t.engine.nextPos != next ? kOptionEnd : kOptionGoOn;
}

int TemplateSet(TemplateRun& t, const ScriptArgView& args, const ScriptOptionWalk& option) {
  t.model = t.engine.GetLine(args.U16(option.At()));
  if (!t.model) return args.Fail("Invalid tag %d", args.U16(option.At()));
  t.built.reset(new (std::nothrow) CScriptLine);
  if (!t.built || !t.built->InitArgs(t.model->GetArgCount())) return args.Fail("Could not init command");
  t.built->SetCommandID(t.model->GetCommandID());
  return kOptionGoOn;
}

int TemplateCommand(TemplateRun& t, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const int set = TemplateSet(t, args, option);
  return set == kOptionGoOn ? RunTemplate(t, args) : set;
}

// -ARGS n needs a group behind it.
int TemplateGroupSize(TemplateRun& t, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const int at = option.At();
  const std::int32_t n = args.S32(at);
  if (n < 1) return option.Fail("Invalid number of args %d", n);
  if (!args.Has(at + 1)) return option.Underrun();
  t.groupSize = n;
  t.argsAt = at + 1;
  return kOptionGoOn;
}

// The player picks a group by its number: it becomes the one the next template run takes.
int TemplatePrompt(TemplateRun& t, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (t.argsAt < 0) return option.Fail("Preceding -ARGS command not set");
  PrintPrompt("%s", args.Text(option.At()));
  const std::int64_t c = ReadScriptNumber(InputLine(0)).Saturated();
  if (c < 1 || c > t.groupCount) return kOptionEnd;
  const std::int64_t wanted = (c - 1) * t.groupSize + 1;  // c and the size fit in 32 bits
  std::int64_t counted = 0;
  for (int i = t.argsAt; i < args.Count() && args.Text(i)[0] != '-'; ++i) {
    if (++counted != wanted) continue;
    t.groupStart = i;
    t.groupCount = c;
    return kOptionGoOn;
  }
  return kOptionEnd;
}

int TemplateSlotSource(TemplateRun& t, const ScriptArgView&, const ScriptOptionWalk& option) {
  const CScriptLine* line = t.game.context.object.Get<CScriptLine>();
  if (!line) return option.Fail("Script target object not set");
  t.source = line;
  t.groupStart = t.game.context.number;
  return kOptionGoOn;
}

// A group: this argument and the next size - 1, none of them an option.
int TemplateGroup(TemplateRun& t, const ScriptArgView& args, int at, int* next) {
  if (args.Text(at)[0] == '-') return args.Fail("Invalid option: %s", args.Text(at));
  if (at + t.groupSize > args.Count()) return args.Underrun();
  const int end = at + static_cast<int>(t.groupSize);
  for (int i = at; i < end; ++i)
    if (args.Text(i)[0] == '-') return args.Underrun();
  *next = end;
  ++t.groupCount;
  t.groupStart = at;
  return RunTemplate(t, args);
}

constexpr ScriptOptionRule<TemplateRun> kTemplateOptions[] = {
    {"-SETCOMMAND", Values(kArgTag), TemplateSet},
    {"-COMMAND", Values(kArgTag), TemplateCommand},
    {"-ARGS", Values(kArgS32), TemplateGroupSize},
    {"-PROMPT", 1, TemplatePrompt},  {"-GETARGCOMMAND", 0, TemplateSlotSource},
};

int RunTemplateCommands(CGame& game, CScriptEngine& engine, const ScriptArgView& args) {
  TemplateRun run{game, engine, &args.Line()};
  return WalkScriptOptions<kTemplateOptions>(run, args, 0, TemplateGroup) != kOptionFailed;
}

// --- PICMD ------------------------------------------------------------------------------------

// The answer is the plug-in's text, printed as it is.
int PICMD(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CPlugInManager* manager = game.services.pluginManager.get();
  if (!manager) return args.Fail("Plugin manager not created");
  if (const char* answer = manager->Command(args.Text(0))) PrintText(answer);
  return 1;
}

constexpr ScriptCommandEntry kEntries[] = {
    {kCmdCheckTriggerDone, kScriptNeedsMap, Args(kArgU16, kArgTag), CheckTriggerDone},
    {kCmdRemoveTrigger, kScriptNeedsMap, Args(kArgWord).More(), RemoveTrigger},  // x y, or PC
    {kCmdSetTrigger, kScriptNeedsMap, Args(kArgU16, kArgWord, kArgU8), SetTrigger},  // the word read by the handler
    {kCmdCheckTriggers, kScriptNeedsMapPC, Args(), CheckTriggers},
    {kCmdPlaceTriggers, kScriptNeedsMap, Args(kArgU16, kArgS16, kArgS16, kArgS16, kArgS16).Optional(2), PlaceTriggers},
    {kCmdTrigger, kScriptNeedsMapPC, Args(kArgU16), Trigger},
    {kCmdScript, kScriptNeedsGame, Args(kArgText).More(), Script},  // number or file name, options
    // Its lines say "Command", as they always have; its underrun names the command itself.
    {kCmdRunCommands, kScriptNeedsGame, Args(kArgTag).MoreOf(kArgTag).NamedAs("Command").UnderrunAs("RunCommands"), RunCommands},
    {kCmdRunTemplateCommands, kScriptNeedsGame, Args(kArgWord).More(), RunTemplateCommands},
    {kCmdPicmd, kScriptNeedsGame, Args(kArgText), PICMD},
};

}  // namespace

const ScriptCommandGroup kTriggerCallCommands = {"trigger call", kEntries, std::size(kEntries)};
