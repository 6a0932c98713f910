// CScriptArgs: a cursor over a script line's arguments for commands that read options with
// values one after the other. The index is the caller's and points at the last argument used.
#pragma once
#include <cstdint>

class CScriptLine;

class CScriptArgs {
 public:
  int Init(const char* command, std::int32_t count, const CScriptLine* line, std::int32_t* index);
  // The next argument; past the last one "SCRIPT ERROR (<command> <option>): Argument
  // underrun" and 0. Without an option name or out place: 0, nothing printed.
  int NextText(const char* option, const char** text);
  int NextInt(const char* option, std::int32_t* value);
  // 1 when n more arguments follow the index, else the underrun line and 0; n < 1 or no
  // option name: 0 without a line.
  int Check(const char* option, int n);
  // Only after Check has confirmed the argument.
  std::int32_t NextIntUnchecked();

  const char* command = nullptr;  // not owned
  std::int32_t count = 0;
  const CScriptLine* line = nullptr;  // not owned
  std::int32_t* index = nullptr;      // the caller's
};
