// The engine's own commands, ids 1 to 22: flow control, waits, keywords and input. Each runs
// on the engine whose script holds the line, without a game; a failure prints its line, sets
// ERROR and reports the position, and the script goes on.
#pragma once
#include <cstdint>

#include "data/command_words.h"
#include "script/script_command_table.h"

constexpr std::uint16_t kFirstEngineCommand = kCmdNoop;
constexpr std::uint16_t kLastEngineCommand = kCmdPing;

// Their rows, in id order: the row of id n is kEngineCommandRows[n - 1].
extern const ScriptCommandEntry kEngineCommandRows[kLastEngineCommand];
extern const ScriptCommandGroup kEngineCommands;
