// The shared steps of the game-command handlers.
#include "script/script_command_helpers.h"

#include <cstring>

#include "script/script_engine.h"
#include "data/script_line.h"

int ScriptUnderrun(CScriptEngine& engine, const char* command) {
  return engine.CommandError("SCRIPT ERROR (%s): Argument underrun", command);
}

int ScriptNeedArgs(CScriptEngine& engine, const CScriptLine& line, int n, const char* command) {
  return line.GetArgCount() >= n ? 1 : ScriptUnderrun(engine, command);
}

bool IsScriptOption(const char* argument, const char* option) {
  // strcmp on a null pointer is undefined, so both are tested first; two nulls do not match.
  return argument && option && std::strcmp(argument, option) == 0;
}

int ScriptJump(CScriptEngine& engine, std::uint16_t tag, const char* command) {
  if (engine.GotoTag(tag)) return 1;
  // The 16-bit tag is promoted to int in the variable arguments, which is what %d reads.
  return engine.CommandError("SCRIPT ERROR (%s): Invalid tag %d", command, tag);
}

int ScriptJumpText(CScriptEngine& engine, const char* tag, const char* command) {
  if (engine.GotoTagStr(tag)) return 1;
  // GotoTagStr gets a null tag as it is, but %s needs a string, so the line shows an empty one.
  return engine.CommandError("SCRIPT ERROR (%s): Invalid tag %s", command, tag ? tag : "");
}
