#include "tools/cheat_input.h"

#include "framework/console.h"
#include "platform/keys.h"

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
  const int key = InputKey();
  // The key's own character: a letter as its capital, F1 as nothing (its code is a 'p').
  const bool letterOrDigit = (key >= plat::kVkA && key <= plat::kVkZ) || (key >= plat::kVk0 && key <= plat::kVk0 + 9);
  const int shown = letterOrDigit ? key : plat::KeyCharacter(key, false, false);
  if (shown >= 32 && shown <= 126) PrintChar(static_cast<char>(shown));
  PrintNewLine();
  return key;
}
