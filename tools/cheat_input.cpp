#include "tools/cheat_input.h"

#include "framework/console.h"

int CheatAskNumber(const char* prompt, std::int32_t* value) {
  PrintPrompt("%s", prompt);
  return InputInt(value);
}

int CheatValueFits(std::int32_t value, std::int32_t lo, std::int32_t hi) {
  if (value >= lo && value <= hi) return 1;
  PrintMessage("Invalid value %d", value);
  return 0;
}

int CheatAskKey(const char* prompt) {
  PrintPrompt("%s", prompt);
  const int key = InputKeyEcho();
  PrintNewLine();
  return key;
}
