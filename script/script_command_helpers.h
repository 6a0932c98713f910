// What every game-command handler shares: the argument check, the error exit, exact options
// and the jumps with their "Invalid tag" lines. The error exit itself is
// CScriptEngine::CommandError; numbers are read by script/script_number.h.
#pragma once
#include <cstdint>

class CScriptEngine;
class CScriptLine;

// "SCRIPT ERROR (<command>): Argument underrun" and the error exit; 0.
int ScriptUnderrun(CScriptEngine& engine, const char* command);
// 1 when the line has at least n arguments, else the underrun exit (0).
int ScriptNeedArgs(CScriptEngine& engine, const CScriptLine& line, int n, const char* command);
// Options are compared exactly, with case; a null argument is no option.
bool IsScriptOption(const char* argument, const char* option);
// Jumps of a command whose condition holds: 1, or "SCRIPT ERROR (<command>): Invalid tag
// %d" (or %s for a tag text with its N and P prefixes) and the error exit.
int ScriptJump(CScriptEngine& engine, std::uint16_t tag, const char* command);
int ScriptJumpText(CScriptEngine& engine, const char* tag, const char* command);
