// CScriptEngine: the state of one running script (which script, where it stands, its step
// limit and the keyword list of a conversation). Its stepping routines come with the engine.
#pragma once
#include <cstdint>

class CVPIList;

struct ScriptKeyWord {
  char* word = nullptr;  // the engine's own copy (new[])
  std::uint16_t tag = 0;  // line ID
};

class CScriptEngine {
 public:
  CScriptEngine();
  ~CScriptEngine();  // the keyword list and the texts
  CScriptEngine(const CScriptEngine&) = delete;
  CScriptEngine& operator=(const CScriptEngine&) = delete;

  CVPIList* script = nullptr;  // attached, not owned
  std::int32_t lineCount = 0;
  std::int32_t nextPos = 0;
  std::int32_t currentPos = 0;
  std::uint8_t done = 0;
  std::int16_t steps = 0;
  std::int16_t safetyLimit = 100;
  std::int16_t waitTurns = 0;
  std::int32_t keywordCapacity = 0;
  ScriptKeyWord** keywords = nullptr;  // keywordCapacity slots, filled from the first; owned
  char* prompt = nullptr;              // owned
  char* noMatchReply = nullptr;        // owned
  std::uint8_t state = 0;              // ScriptState of the line just run
  std::uint8_t previousState = 0;
  std::uint16_t pendingTag = 0;
};
