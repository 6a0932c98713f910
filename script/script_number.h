// Numbers in script arguments, read as scripts have always had them read: leading blanks, an
// optional sign, the digits up to the first other character, 0 for a text that is no number.
// The readers of a command's arguments refuse one that does not fit its field.
#pragma once
#include <cstdint>

#include "framework/number_reader.h"

// Any text, by the one number reader of the files.
FileNumber ReadAnyScriptNumber(const char* text);

// A null text reads as 0. Inline for the common number, a few digits with perhaps a minus:
// scripts read millions of them.
inline FileNumber ReadScriptNumber(const char* text) {
  if (!text) return FileNumber{};
  const bool negative = *text == '-';
  const char* digits = negative ? text + 1 : text;
  std::int64_t value = 0;
  int n = 0;
  for (; n < 9 && digits[n] >= '0' && digits[n] <= '9'; ++n) value = value * 10 + (digits[n] - '0');
  if (n == 0 || (digits[n] >= '0' && digits[n] <= '9')) return ReadAnyScriptNumber(text);
  FileNumber number;
  number.value = negative ? -value : value;
  number.bits = static_cast<std::uint64_t>(number.value);
  number.negative = negative && value != 0;
  return number;
}

inline std::int32_t ScriptInt(const char* text) { return ReadScriptNumber(text).S32(); }
inline std::int16_t ScriptShort(const char* text) { return ReadScriptNumber(text).S16(); }
inline std::uint16_t ScriptWord(const char* text) { return ReadScriptNumber(text).U16(); }
inline std::uint8_t ScriptByte(const char* text) { return ReadScriptNumber(text).U8(); }
