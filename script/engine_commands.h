// The engine's own commands, ids 1 to 22: flow control, waits, keywords and input. Each runs
// on the engine whose script holds the line; a failure prints its line, sets ERROR and
// reports the position, and the script goes on.
#pragma once
#include <cstdint>

class CScriptEngine;
class CScriptLine;

constexpr std::uint16_t kFirstEngineCommand = 1;
constexpr std::uint16_t kLastEngineCommand = 22;
constexpr std::uint16_t kScriptCommandDef = 20;

using EngineCommandHandler = void (*)(CScriptEngine& engine, const CScriptLine& line);

// Indexed by command id; entry 0 is empty.
extern const EngineCommandHandler kEngineCommands[kLastEngineCommand + 1];
