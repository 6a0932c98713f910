// Numbers in script arguments, read as scripts have always had them read: leading blanks, an
// optional sign, the digits up to the first other character, 0 for a text that is no number.
// The value wraps to the width of the field it sets instead of overflowing.
#pragma once
#include <cstdint>

#include "framework/number_reader.h"

// A null text reads as 0.
FileNumber ReadScriptNumber(const char* text);

inline std::int32_t ScriptInt(const char* text) { return ReadScriptNumber(text).S32(); }
inline std::int16_t ScriptShort(const char* text) { return ReadScriptNumber(text).S16(); }
inline std::uint16_t ScriptWord(const char* text) { return ReadScriptNumber(text).U16(); }
inline std::uint8_t ScriptByte(const char* text) { return ReadScriptNumber(text).U8(); }
