// The table from game-command id to handler. Each command group exports its entries (one
// file per group, script/commands_*.cpp); script_command_table.cpp lists the groups and
// builds the table from them on first use.
#pragma once
#include <cstddef>
#include <cstdint>

class CGame;
class CScriptEngine;
class CScriptLine;

// 1 done (the script goes on), 0 failed: the handler has printed its line, set ERROR and
// reported the position, and the run ends.
using ScriptCommandHandler = int (*)(CGame& game, CScriptEngine& engine, CScriptLine& line);

struct ScriptCommandEntry {
  std::uint16_t id;
  ScriptCommandHandler handler;
};

struct ScriptCommandGroup {
  const char* name;
  const ScriptCommandEntry* entries;
  std::size_t count;
};

// Ids 0 .. 187: the words' ids; 99, 186 (Test) and 187 have no command.
constexpr std::uint16_t kScriptCommandIdLimit = 188;

// nullptr for an id without a command.
ScriptCommandHandler GetScriptCommandHandler(std::uint16_t id);

// The handler of a command whose module this build does not have yet: the marker line with
// the command word, ERROR and the position; 0, so the run ends as after a failed command.
int ScriptCommandNotBuilt(CGame& game, CScriptEngine& engine, CScriptLine& line);

// The groups as the table is built from them.
const ScriptCommandGroup* const* GetScriptCommandGroups(std::size_t* count);

// Tests: puts a handler in place of an id's (nullptr takes it out); the old one comes back.
// ResetScriptCommandTable builds the table from the groups again.
ScriptCommandHandler SetScriptCommandHandler(std::uint16_t id, ScriptCommandHandler handler);
void ResetScriptCommandTable();
