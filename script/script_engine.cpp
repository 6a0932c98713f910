#include "script/script_engine.h"

#include <cstdint>

#include "framework/text_utils.h"
#include "framework/vpi_list.h"

ScriptKeyWord::~ScriptKeyWord() { delete[] word; }

int ScriptKeyWord::Set(const char* text, std::uint16_t newTag) {
  char* copy = AllocString(text);
  if (!copy && text) return 0;
  delete[] word;
  word = copy;
  tag = newTag;
  return 1;
}

CScriptEngine::CScriptEngine() {
  prompt = AllocString(kScriptDefaultPrompt);
  noMatch = AllocString(kScriptDefaultNoMatch);
}

CScriptEngine::~CScriptEngine() { FreeTexts(); }

void CScriptEngine::FreeTexts() {
  delete[] prompt;
  delete[] noMatch;
  prompt = nullptr;
  noMatch = nullptr;
}

void CScriptEngine::Reset() {
  keyWords.reset();
  keyWordCapacity = 0;
  FreeTexts();
  prompt = AllocString(kScriptDefaultPrompt);
  noMatch = AllocString(kScriptDefaultNoMatch);
  script = nullptr;
  lineCount = 0;
  nextPos = 0;
  currentPos = 0;
  done = 0;
  steps = 0;
  safetyLimit = kScriptDefaultSafety;
  waitTurns = 0;
  resultState = 0;
  prevState = 0;
  pendingTag = 0;
}

void CScriptEngine::Attach(CVPIList* attached) {
  script = attached;
  if (!attached) return;
  lineCount = attached->GetCount();
  // The loader keeps scripts within the 16-bit limit; a larger list still gets a limit that
  // stays positive rather than one that wraps and stops the script at once.
  const std::int32_t wanted = lineCount > INT16_MAX ? INT16_MAX : lineCount;
  if (safetyLimit < wanted) safetyLimit = static_cast<std::int16_t>(wanted);
}
