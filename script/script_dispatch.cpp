// The game object's dispatch of game-command lines: two id ranges, as scripts and plug-ins
// have always seen them, over the one table of handlers.
#include "framework/console.h"
#include "game/game.h"
#include "script/script_command_table.h"
#include "script/script_engine.h"
#include "data/script_line.h"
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

int RunHandler(CGame& game, CScriptEngine& engine, CScriptLine& line) {
  if (ScriptCommandHandler handler = GetScriptCommandHandler(line.GetCommandID())) return handler(game, engine, line);
  return InvalidCommand(engine, line.GetCommandID());
}

}  // namespace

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
