// CScriptLine: argument slots of one script line.
#include "data/script_line.h"

#include <cstdlib>

#include "framework/text_utils.h"

CScriptLine::~CScriptLine() { FreeArgs(); }

void CScriptLine::FreeArgs() {
  for (int i = 0; i < argCount; ++i) delete[] args[i];
  std::free(args);
  args = nullptr;
  argCount = 0;
  wideNumbers = -1;
}

int CScriptLine::InitArgs(int n) {
  // The upper bound is that of the 16-bit argCount: 32767 slots pass, 32768 is refused.
  if (n < 0 || n > INT16_MAX) return 0;
  char** slots = nullptr;
  if (n > 0) {
    // Zeroed slots let FreeArgs run over a line that was only partly filled.
    slots = static_cast<char**>(std::calloc(n, sizeof(char*)));
    if (!slots) return 0;
  }
  // The old arguments go only once the new array exists, so a failed allocation leaves the line
  // unchanged.
  FreeArgs();
  args = slots;
  argCount = static_cast<std::int16_t>(n);
  return 1;
}

const char* CScriptLine::GetArg(int i) const {
  return i >= 0 && i < argCount ? args[i] : nullptr;
}

int CScriptLine::SetArg(int i, char* text) {
  if (i < 0 || i >= argCount) return 0;
  // Setting the pointer a slot already holds must not free the text that stays in use.
  if (args[i] != text) delete[] args[i];
  args[i] = text;
  wideNumbers = -1;
  return 1;
}

int CScriptLine::SetArgCopy(int i, const char* text) {
  if (i < 0 || i >= argCount) return 0;
  char* copy = nullptr;
  if (text && !(copy = AllocString(text))) return 0;
  return SetArg(i, copy);
}

char* CScriptLine::DetachArg(int i) {
  if (i < 0 || i >= argCount) return nullptr;
  char* text = args[i];
  args[i] = nullptr;
  wideNumbers = -1;
  return text;
}

void CScriptLine::Clear() {
  FreeArgs();
  commandId = 0;
}
