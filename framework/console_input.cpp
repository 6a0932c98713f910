// The console layer's key, line and number inputs, all into the shared input buffer.
#include <cstring>

#include "framework/console.h"
#include "framework/number_reader.h"
#include "framework/shared_buffers.h"
#include "framework/text_input.h"

namespace {

constexpr int kInputModeOriginal = 1;
constexpr int kInputModeInsert = 3;
// The terminating zero needs the last byte, so a line holds at most 511 characters.
constexpr int kMaxLine = kInputBufferSize - 1;

int ClampLineMax(int max) { return (max < 1 || max > kMaxLine) ? kMaxLine : max; }

char* EditInto(int max, bool insert) {
  char* buffer = GetInputBuffer();
  buffer[0] = '\0';
  if (CTextInput* input = GetTextInput()) {
    CLineEditOptions options;
    options.insertMode = insert ? 1 : 0;
    input->EditLine(buffer, ClampLineMax(max), &options);
  }
  return buffer;
}

// The prefill goes into the input buffer (cut to it); the entry edits it in place, or (offer)
// replaces it when a character comes first.
int EditPrefilled(char** result, const char* prefill, bool fullEditor, bool insert, bool offer = false) {
  if (!result) return 0;
  char* buffer = GetInputBuffer();
  // The prefill may lie in the input buffer itself (the line typed last), so it is moved.
  const char* text = prefill ? prefill : "";
  const std::size_t length = strnlen(text, kMaxLine);
  std::memmove(buffer, text, length);
  buffer[length] = '\0';
  *result = buffer;
  CTextInput* input = GetTextInput();
  if (!input) {
    buffer[0] = '\0';
    return 0;
  }
  if (fullEditor) {
    CLineEditOptions options;
    options.showPrefill = 1;
    options.insertMode = insert ? 1 : 0;
    options.offerPrefill = offer ? 1 : 0;
    input->EditLine(buffer, kMaxLine, &options);
  } else {
    input->GetLine(buffer, kMaxLine, 1);
  }
  return buffer[0] != '\0' ? 1 : 0;
}

// A line's leading decimal integer as atoi reads it, saturated to 32 bits instead of
// overflowing. 0 for an empty line (the caller's value stays).
int ReadNumber(long long* out) {
  const char* line = InputLine(0);
  if (line[0] == '\0') return 0;
  *out = LeadingNumber(line).Clamped();
  return 1;
}

}  // namespace

int InputKey() {
  CTextInput* input = GetTextInput();
  return input ? input->WaitKey() : 0;
}

int InputKeyEcho() {
  int key = InputKey();
  if (key >= 32 && key <= 126) PrintChar(static_cast<char>(key));
  return key;
}

char* InputLine(int max) {
  char* buffer = GetInputBuffer();
  buffer[0] = '\0';
  if (CTextInput* input = GetTextInput()) input->GetLine(buffer, ClampLineMax(max), 0);
  return buffer;
}

char* InputLineEdit(int max) { return EditInto(max, GetInputMode(0) == kInputModeInsert); }

char* InputLineMode(int max, int mode) {
  int inForce = GetInputMode(mode);
  if (inForce == kInputModeOriginal) return InputLine(max);
  return EditInto(max, inForce == kInputModeInsert);
}

int EditString(char** result, const char* prefill) { return EditPrefilled(result, prefill, false, false); }

int EditStringEx(char** result, const char* prefill) {
  return EditPrefilled(result, prefill, true, GetInputMode(0) == kInputModeInsert);
}

int EditStringOffered(char** result, const char* offered) {
  return EditPrefilled(result, offered, true, GetInputMode(0) == kInputModeInsert, true);
}

int EditStringMode(char** result, const char* prefill, int mode) {
  int inForce = GetInputMode(mode);
  return EditPrefilled(result, prefill, inForce != kInputModeOriginal, inForce == kInputModeInsert);
}

int InputInt(std::int32_t* value) {
  long long n = 0;
  if (!value || !ReadNumber(&n)) return 0;
  *value = static_cast<std::int32_t>(n);
  return 1;
}

int InputShort(std::int16_t* value) {
  long long n = 0;
  if (!value || !ReadNumber(&n)) return 0;
  *value = static_cast<std::int16_t>(static_cast<std::uint16_t>(n & 0xFFFF));
  return 1;
}

int InputWord(std::uint16_t* value) {
  long long n = 0;
  if (!value || !ReadNumber(&n)) return 0;
  *value = (n >= 0 && n <= 65535) ? static_cast<std::uint16_t>(n) : 0;
  return 1;
}

int InputByte(std::uint8_t* value) {
  long long n = 0;
  if (!value || !ReadNumber(&n)) return 0;
  *value = (n >= 0 && n <= 255) ? static_cast<std::uint8_t>(n) : 0;
  return 1;
}
