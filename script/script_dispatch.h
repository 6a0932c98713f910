// The one road of a script line to its handler: the line is checked against its row (what the
// command needs in play, its argument count and kinds), then the handler runs on the typed
// view. Scripts, single lines (the plug-in call-back and the script console) and the engine's
// own commands all come this way.
#pragma once
#include <cstdint>

#include "data/script_line.h"
#include "script/script_arg_view.h"
#include "script/script_command_table.h"

class CGame;
class CScriptEngine;

// Checks the line against its row and prints the first fault: the underrun, a need missing
// in play, a number out of range, a word not in its table, a slot without its object. 1, or
// 0 after the line, ERROR and the line report. game is nullptr for the engine's own commands.
int CheckScriptCommand(CGame* game, ScriptArgView& args);

// Whether the row's checks of this line can find nothing: it checks only the widths of its
// numbers, and none of the line's can miss its field.
inline bool NumbersPlainlyFit(const ScriptArgView& args, const CScriptLine& line, const ScriptArgList& list) {
  if (list.beyondNumbers) return false;
  if (!args.MayHoldWideNumbers()) return true;
  const int present = line.argCount < list.count ? line.argCount : list.count;
  for (int i = 0; i < present; ++i)
    if (IsScriptNumberKind(list.fixed[i].kind) && ScriptNumberMayNotFit(line.args[i], list.fixed[i].kind)) return false;
  if (IsScriptNumberKind(list.tail.kind))
    for (int i = list.count; i < line.argCount; ++i)
      if (ScriptNumberMayNotFit(line.args[i], list.tail.kind)) return false;
  return true;
}

// The handler's result, or 0 after the check's line. A game command that took an error exit
// gives 0 even where its handler went on to return 1. Inline: most lines have nothing to check
// beyond their count and small numbers, and a script runs millions of them. needsMet: the
// caller, which knows its game, has found there what the row needs in play (the engine's own
// rows need nothing).
inline int RunScriptCommandRow(CGame* game, CScriptEngine& engine, CScriptLine& line, const ScriptCommandEntry& row,
                               bool needsMet = true) {
  ScriptArgView args(engine, line, row);
  if (!needsMet || line.argCount < row.args.Required() || (row.args.checked && !NumbersPlainlyFit(args, line, row.args)))
    if (!CheckScriptCommand(game, args)) return 0;
  if (row.handler.engine) return row.handler.engine(engine, args);
  if (!game) return 0;
  const int result = row.handler.game(*game, engine, args);
  return args.Failed() ? 0 : result;
}

// The object an ID names in the current map's list of that kind; ID 0 is the script's current
// creature, or the item in the script-object slot. nullptr when there is none; a creature ID
// past the list's end prints the list's range line.
void* GetScriptSlotObject(CGame& game, ScriptObjectKind kind, std::uint16_t id);
