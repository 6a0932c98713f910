// The script engine's construction and teardown.
#include "script/script_engine.h"

#include "framework/text_utils.h"

CScriptEngine::CScriptEngine() : prompt(AllocString("> ")), noMatchReply(AllocString("Huh?")) {}

CScriptEngine::~CScriptEngine() {
  for (int i = 0; i < keywordCapacity && keywords; ++i) {
    if (keywords[i]) delete[] keywords[i]->word;
    delete keywords[i];
  }
  delete[] keywords;
  delete[] prompt;
  delete[] noMatchReply;
}
