// The state of one running script: where it stands in its script, its step count against the
// safety limit, the wait-turns counter, a conversation's keyword list and the result states.
// The game object embeds one; nested runs and the per-turn script get their own.
#pragma once
#include <cstdint>
#include <memory>

class CVPIList;

// A conversation keyword. The word is the entry's own copy, so it outlives the script line
// that added it.
class ScriptKeyWord {
 public:
  ScriptKeyWord() = default;
  ~ScriptKeyWord();  // frees the word
  ScriptKeyWord(const ScriptKeyWord&) = delete;
  ScriptKeyWord& operator=(const ScriptKeyWord&) = delete;

  // Copies word (the old copy is freed) and sets the tag. 0 when the copy cannot be made.
  int Set(const char* word, std::uint16_t tag);

  char* word = nullptr;  // owned AllocString copy; nullptr: empty slot
  std::uint16_t tag = 0;  // line ID
};

// Default prompt before each conversation input and reply to an input that matches nothing.
inline constexpr const char* kScriptDefaultPrompt = "> ";
inline constexpr const char* kScriptDefaultNoMatch = "Huh?";
inline constexpr std::int16_t kScriptDefaultSafety = 100;

class CScriptEngine {
 public:
  CScriptEngine();
  ~CScriptEngine();  // frees the keyword list, the prompt and the reply; not the script
  CScriptEngine(const CScriptEngine&) = delete;
  CScriptEngine& operator=(const CScriptEngine&) = delete;

  // Drops the keyword list and puts every field back to its default, the script detached.
  void Reset();
  // Sets the script and the line count (its capacity) and raises the safety limit to the line
  // count when it is lower. nullptr only detaches; the other fields stay.
  void Attach(CVPIList* attached);

  CVPIList* script = nullptr;  // borrowed: the runner that loaded it frees it
  std::int32_t lineCount = 0;
  std::int32_t nextPos = 0;     // 0-based
  std::int32_t currentPos = 0;  // the line being run; printed in error reports
  std::uint8_t done = 0;
  std::int16_t steps = 0;
  std::int16_t safetyLimit = kScriptDefaultSafety;
  std::int16_t waitTurns = 0;
  std::int32_t keyWordCapacity = 0;  // 0: no list
  // keyWordCapacity slots filled from the first; entries go only with the whole list.
  std::unique_ptr<ScriptKeyWord[]> keyWords;
  char* prompt = nullptr;   // owned AllocString copy
  char* noMatch = nullptr;  // owned AllocString copy
  std::uint8_t resultState = 0;  // ScriptState of the line just run
  std::uint8_t prevState = 0;    // ScriptState of the line before
  std::uint16_t pendingTag = 0;  // a jump asked for while no script was attached

 private:
  void FreeTexts();
};
