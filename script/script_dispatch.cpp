// The game object's dispatch of game-command lines (two id ranges, as scripts and plug-ins
// have always seen them, over the game's rows) and the check of a line against its row.
#include "script/script_dispatch.h"

#include "data/script_line.h"
#include "framework/console.h"
#include "game/game.h"
#include "script/script_amount.h"
#include "script/script_arg_view.h"
#include "script/script_engine.h"
#include "script/script_state.h"

namespace {

// The first range answers 23 to 110; 100 to 108 belong to the second, which answers 100 to
// 187 except 109 and 110.
bool InFirstRange(std::uint16_t id) { return id >= 23 && id <= 110 && !(id >= 100 && id <= 108); }
bool InSecondRange(std::uint16_t id) { return id >= 100 && id <= 187 && id != 109 && id != 110; }

int InvalidCommand(CScriptEngine& engine, std::uint16_t id) {
  PrintMessage("SCRIPT ERROR: Invalid command (%d)", id);
  engine.resultState = kScriptError;
  engine.ReportLine();
  return 0;
}

bool NeedsMet(const CGame& game, std::uint8_t needs) {
  constexpr std::uint8_t kMap = kScriptNeedsMap & ~kScriptNeedsGame;
  constexpr std::uint8_t kPC = kScriptNeedsPC & ~kScriptNeedsGame;
  return (!(needs & kMap) || game.MapInPlay()) && (!(needs & kPC) || game.PCInPlay());
}

int RunHandler(CGame& game, CScriptEngine& engine, CScriptLine& line) {
  const ScriptCommandEntry* row = game.scriptCommands.Get(line.GetCommandID());
  if (!row || !row->handler.game) return InvalidCommand(engine, line.GetCommandID());
  return RunScriptCommandRow(&game, engine, line, *row, NeedsMet(game, row->needs));
}

// A line run where what its command needs is missing (a console or plug-in line before the
// first map, say) is refused rather than let at what is not there.
int CheckNeeds(const CGame* game, const ScriptArgView& args) {
  if (!game || !NeedsMet(*game, args.Row().needs)) return args.Fail("No game in play");
  return 1;
}

int CheckNumber(ScriptArgView& args, const ScriptArg& arg, int i) {
  if (arg.cut) {
    const std::int32_t value = ScriptNumberAtWidth(args.Arg(i), arg.kind);
    if (arg.ranged && (value < arg.min || value > arg.max))
      return args.Fail(arg.reason ? arg.reason : "Value out of range (%d)", value);
    return 1;
  }
  const FileNumber number = ReadScriptNumber(args.Arg(i));
  const ScriptNumberRange width = ScriptWidthRange(arg.kind);
  const bool fits = number.InRange(width.low, width.high);
  // The row's reason names the number as typed; one past 32 bits gets the line of its width.
  if (arg.ranged && FitsField<std::int32_t>(number) && (!fits || number.value < arg.min || number.value > arg.max))
    return args.Fail(arg.reason ? arg.reason : "Value out of range (%d)", static_cast<std::int32_t>(number.value));
  if (!fits) return args.RefuseNumber(number, arg.kind);
  args.SetNumber(i, static_cast<std::int32_t>(number.value));
  return 1;
}

int CheckArg(CGame* game, ScriptArgView& args, int i) {
  const ScriptArg& arg = args.Row().args.fixed[i];
  if (IsScriptNumberKind(arg.kind)) return CheckNumber(args, arg, i);
  if (arg.kind == ScriptArgKind::kRange) {
    args.Range(i);  // refuses a bound that is no instance ID
    return !args.Failed();
  }
  if (arg.kind == ScriptArgKind::kOneOf) {
    std::int32_t value = 0;
    if (!args.Lookup(i, *arg.words, &value)) return 0;
    args.SetOneOf(i, value);
  }
  if (arg.kind == ScriptArgKind::kSlot) {
    const std::uint16_t id = args.U16(i);
    if (args.Failed()) return 0;
    void* object = game ? GetScriptSlotObject(*game, arg.slot, id) : nullptr;
    if (!object && arg.reason) return args.Fail(arg.reason, id);
    args.SetSlot(i, object);
  }
  if (arg.kind == ScriptArgKind::kAmount) {
    ScriptAmount amount;
    if (!ParseScriptAmount(args.Arg(i), arg.forms, &amount) && arg.reason) return args.Fail(arg.reason, args.Text(i));
    args.SetAmount(i, amount);
  }
  return 1;
}

}  // namespace

int CheckScriptCommand(CGame* game, ScriptArgView& args) {
  const ScriptCommandEntry& row = args.Row();
  const ScriptArgList& list = row.args;
  if (args.Count() < list.Required()) return args.Underrun();
  if (row.needs && !CheckNeeds(game, args)) return 0;
  if (list.checked) {
    const int present = args.Count() < list.count ? args.Count() : list.count;
    for (int i = 0; i < present; ++i)
      if (!CheckArg(game, args, i)) return 0;
    if (IsScriptNumberKind(list.tail.kind))
      for (int i = list.count; i < args.Count(); ++i) {
        const FileNumber number = ReadScriptNumber(args.Arg(i));
        const ScriptNumberRange width = ScriptWidthRange(list.tail.kind);
        if (!number.InRange(width.low, width.high)) return args.RefuseNumber(number, list.tail.kind);
      }
  }
  return 1;
}

void* GetScriptSlotObject(CGame& game, ScriptObjectKind kind, std::uint16_t id) {
  const CGameMapState& world = game.world;
  switch (kind) {
    case ScriptObjectKind::kCreature:
      // An ID past the list's end gets the list's own line, as every creature command does.
      if (id == 0) return game.context.creature;
      return world.creatures ? world.creatures->Get(id) : nullptr;
    case ScriptObjectKind::kItem:
      if (id == 0) return game.context.object.Get<CGItem>();
      return world.items ? world.items->At(id) : nullptr;
    case ScriptObjectKind::kVehicle:
      return world.vehicles && id ? world.vehicles->At(id) : nullptr;
    case ScriptObjectKind::kLocation:
      return world.locations && id ? world.locations->At(id) : nullptr;
    default:
      return nullptr;
  }
}

int CGame::ExecScriptCommand(CScriptEngine& engine, CScriptLine* line) {
  if (!line) return 1;
  // A command may change creatures, their groups or the map: what the AI kept goes stale.
  ++turn.creatureCensus;
  if (!InFirstRange(line->GetCommandID())) return ExecScriptCommand2(engine, line);
  return RunHandler(*this, engine, *line);
}

int CGame::ExecScriptCommand2(CScriptEngine& engine, CScriptLine* line) {
  if (!line) return 1;
  if (!InSecondRange(line->GetCommandID())) return InvalidCommand(engine, line->GetCommandID());
  return RunHandler(*this, engine, *line);
}
