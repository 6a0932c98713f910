// The state words of BREAK and CheckState.
#include "script/script_state.h"

#include <cstring>

#include "framework/number_reader.h"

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
  // As strtol reads: saturated at the 64-bit range, then cut to int.
  return static_cast<int>(LeadingNumber(text).Saturated());
}
