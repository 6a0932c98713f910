// The state of one running script: where it stands in its script, its step count against the
// safety limit, the wait-turns counter, a conversation's keyword list and the result states.
// The game object embeds one; nested runs and the per-turn script get their own.
#pragma once
#include <cstdint>
#include <memory>

#include "data/script_file.h"

class CScriptLine;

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
  void Attach(CScript* attached);

  // Stepping (script_engine.cpp).
  void SetSafety(std::int16_t limit);  // steps back to 0 as well
  void ResetSteps() { steps = 0; }
  // The line at the next position, which becomes the current one; nullptr (and done) past
  // the last line or at an empty slot.
  CScriptLine* NextLine();
  // The first line with that ID; nullptr for ID 0 or without a script.
  CScriptLine* GetLine(std::uint16_t lineId) const;
  // Runs one line under the safety limit and the wait counter; a line the engine does not
  // run itself comes back for the game.
  CScriptLine* Step();
  // Runs an engine command and gives nullptr, or gives a game command's line back.
  CScriptLine* Execute(CScriptLine* line);
  void End() { done = 1; }
  int IsDone() const { return done; }
  int IsWaiting() const { return waitTurns != 0; }
  void ReportLine() const;  // "SCRIPT ERROR: Line %d" with the current position
  // A failed command: prints its formatted line, sets ERROR and reports the position; 0.
  int CommandError(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Jumps: 1 done (tag 0 ends the script; without a script the tag is only noted as the
  // pending tag), 0 when no line carries the tag.
  int GotoTag(std::uint16_t lineId);
  // The same for a tag text: "N" searches from the current position down, "P" up, no
  // prefix from the top, so that duplicate IDs pick the copy nearest the jump.
  int GotoTagStr(const char* text);

  // Keywords (script_keywords.cpp).
  int InitKWList(int capacity);  // 0 or less: 64 slots
  int AddKeyWord(const char* word, std::uint16_t tag);
  std::uint16_t FindKeyWord(const char* input) const;  // 0: no match
  int ConvInput();

  // Def lines: argument i of the first line with that ID when it is a Def line.
  const char* GetDefArg(std::uint16_t lineId, int i) const;
  // Replaces that argument with a copy of text, or takes text over (copy 0); on 0 the text
  // stays with the caller.
  int SetDefArg(std::uint16_t lineId, int i, char* text, int copy);
  // Argument i, or for "$<ID>" the first argument of that Def line.
  const char* ResolveArg(const CScriptLine* line, int i) const;

  CScript* script = nullptr;  // borrowed: the runner that loaded it frees it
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
