// Result states of script lines and the words scripts write for them.
#pragma once

enum ScriptState : int {
  kScriptNorm = 0,
  kScriptError = 1,
  kScriptAbort = 2,  // the player cancelled an input
  kScriptInc = 3,    // the command completed without effect
  kScriptTrm = 4,
};

// "NORM", "ERROR", "ABORT", "INC", "TRM" (exact case), else the text's decimal value (0 for
// a text that is no number).
int ScriptStateFromText(const char* text);
