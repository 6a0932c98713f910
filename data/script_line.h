// One command line of a loaded script: its command id (the command word turned into a number
// once, at load time) and its argument texts, each an owned AllocString copy (delete[]).
#pragma once
#include <cstdint>

class CScriptLine {
 public:
  CScriptLine() = default;
  ~CScriptLine();
  CScriptLine(const CScriptLine&) = delete;
  CScriptLine& operator=(const CScriptLine&) = delete;

  // n empty argument slots, the earlier arguments freed (n = 0: no array). 1/0.
  int InitArgs(int n);
  int GetArgCount() const { return argCount; }
  const char* GetArg(int i) const;  // nullptr outside the slots or for an empty slot
  // Takes over text (an AllocString copy); the slot's old text is freed.
  int SetArg(int i, char* text);
  int SetArgCopy(int i, const char* text);  // nullptr empties the slot
  char* DetachArg(int i);                   // the caller frees it
  void Clear();                             // no arguments, id 0

  std::uint16_t GetCommandID() const { return commandId; }
  void SetCommandID(std::uint16_t id) { commandId = id; }

  std::int16_t argCount = 0;
  char** args = nullptr;
  std::uint16_t commandId = 0;
  // Kept by the script commands, who read the line many times: whether an argument holds a
  // number that may not fit a byte; -1 not looked at since the arguments last changed.
  mutable std::int8_t wideNumbers = -1;

 private:
  void FreeArgs();
};
