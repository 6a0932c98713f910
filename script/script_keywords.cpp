// CScriptEngine's conversation keywords and the conversation input loop.
#include <cstring>
#include <new>

#include "framework/console.h"
#include "framework/shell.h"
#include "script/script_engine.h"

namespace {

constexpr int kDefaultKeyWordSlots = 64;

char FoldCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The loop stops at the first end of either word, so the last compare is true only if both ended:
// "JOB" and "JOBS" differ. A "*" is an ordinary character here.
bool SameWord(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (FoldCase(*a) != FoldCase(*b)) return false;
  return *a == *b;
}

// A "*" in the keyword matches the whole rest of the input, however long, also nothing.
bool KeyWordMatches(const char* keyword, const char* input) {
  for (;; ++keyword, ++input) {
    // Tested before the end of the input, so that "JO*" also matches "JO".
    if (*keyword == '*') return true;
    if (!*keyword || !*input) return *keyword == *input;
    if (FoldCase(*keyword) != FoldCase(*input)) return false;
  }
}

}  // namespace

int CScriptEngine::InitKWList(int capacity) {
  if (capacity <= 0) capacity = kDefaultKeyWordSlots;
  keyWords.reset();
  // Zeroed before allocating, so a failed allocation leaves an empty list that the loops over the
  // slots never enter.
  keyWordCapacity = 0;
  keyWords.reset(new (std::nothrow) ScriptKeyWord[capacity]);
  if (!keyWords) return 0;
  keyWordCapacity = capacity;
  return 1;
}

int CScriptEngine::AddKeyWord(const char* word, std::uint16_t tag) {
  if (!word) return 0;
  if (!keyWords && !InitKWList(kDefaultKeyWordSlots)) {
    PrintMessage("ERROR (AddKeyWord): Init failed");
    return 0;
  }
  for (int i = 0; i < keyWordCapacity; ++i) {
    ScriptKeyWord& entry = keyWords[i];
    // A word already listed, in whatever case, takes the new tag and uses no second slot.
    if (entry.word && SameWord(entry.word, word)) {
      entry.tag = tag;
      return 1;
    }
    if (!entry.word) {
      if (entry.Set(word, tag)) return 1;
      PrintMessage("ERROR (AddKeyWord): Could not create new keyword object");
      return 0;
    }
  }
  PrintMessage("ERROR (AddKeyWord): List full, could not add keyword");
  return 0;
}

std::uint16_t CScriptEngine::FindKeyWord(const char* input) const {
  if (!input) return 0;
  for (int i = 0; i < keyWordCapacity; ++i) {
    const ScriptKeyWord& entry = keyWords[i];
    if (!entry.word) break;  // slots fill from the first
    // The first match in slot order wins, so a "*" added early hides the keywords after it. An
    // entry with tag 0 looks like no match to ConvInput.
    if (KeyWordMatches(entry.word, input)) return entry.tag;
  }
  return 0;
}

int CScriptEngine::ConvInput() {
  // The time the player takes does not count against the safety limit.
  steps = 0;
  for (;;) {
    PrintPrompt("%s", prompt ? prompt : "");
    const char* input = InputLineMode(0, 0);
    // Quitting or an empty line ends the input without a jump, still with 1.
    if (AIsQuitting() || !input[0]) return 1;
    if (std::strcmp(input, "!EXIT") == 0) {
      End();
      return 1;
    }
    // Asks again before any lookup, so a keyword that begins with "_" cannot be reached by typing,
    // nor does "*" catch such input.
    if (input[0] == '_') continue;
    const std::uint16_t tag = FindKeyWord(input);
    if (tag) {
      // A jump that fails keeps the player in the conversation, after the error line.
      if (GotoTag(tag)) return 1;
      PrintMessage("SCRIPT ERROR (ConvInput): Invalid tag %d", tag);
      continue;
    }
    PrintText(noMatch ? noMatch : "");
  }
}
