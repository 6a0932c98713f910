/*
 * Runs a key loop on a text input object until a finishing key, leaving the text in the caller's
 * buffer and the key in endKey. Every way out of the loop passes through CGetStringEnd, which
 * pairs with the CGetStringInit before it.
 */
#include "commands/get_cc_string.h"

#include <cstring>

#include "framework/console.h"
#include "framework/text_input.h"
#include "platform/keys.h"

namespace {

constexpr int kCharBackspace = 8;
constexpr int kCharReturn = 13;
constexpr int kCharEscape = 27;

}  // namespace

int GetCCString(char* buffer, int* endKey, CTextInput* input, int max, int prefill) {
  if (!buffer || !endKey || !input) {
    PrintMessage("ERROR (GetCCString): Missing parameter(s)");
    return 0;
  }
  if (max < 0) max = 0;
  // strnlen stops at max, so a longer prefilled text is cut at buffer[max], the last of its max +
  // 1 bytes.
  if (prefill)
    buffer[strnlen(buffer, max)] = '\0';
  else
    buffer[0] = '\0';
  int length = 0;
  input->CGetStringInit(buffer, &length, prefill);
  for (;;) {
    int key = 0;
    int isChar = 0;
    if (input->CGetStringGetKey(&key, &isChar) != 1) {
      *endKey = 0;
      break;
    }
    if (!isChar) {
      if (key == plat::kVkUp || key == plat::kVkDown) {
        *endKey = key;
        break;
      }
      continue;  // other navigation keys make no character here
    }
    if (key == kCharEscape) {
      *endKey = key;
      break;
    }
    // A full field still takes Backspace and Return, so it can be shortened or finished.
    if (length >= max && key != kCharBackspace && key != kCharReturn) continue;
    if (input->CGetStringProcessKey(buffer, &length, key, 1) == 2) {
      *endKey = key;
      break;
    }
  }
  input->CGetStringEnd(buffer, length);
  return 1;
}
