// The state words of BREAK and CheckState.
#include "script/script_state.h"

#include <cstdlib>
#include <cstring>

namespace {

struct StateWord {
  const char* word;
  int state;
};

constexpr StateWord kStateWords[] = {
    {"NORM", kScriptNorm}, {"ERROR", kScriptError}, {"ABORT", kScriptAbort},
    {"INC", kScriptInc},   {"TRM", kScriptTrm},
};

}  // namespace

int ScriptStateFromText(const char* text) {
  if (!text) return 0;
  for (const StateWord& entry : kStateWords)
    if (std::strcmp(entry.word, text) == 0) return entry.state;
  return static_cast<int>(std::strtol(text, nullptr, 10));
}
