// The one number reader of the data, configuration and save files. A number is an optional
// sign and decimal digits; it wraps to the width of the field it fills, as the C reads of
// the files did: the digits are taken modulo 2^64, which every field width divides. Counts
// and capacities use the exact value and refuse what lies outside their range.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>

struct FileNumber {
  std::uint64_t bits = 0;   // the value modulo 2^64
  std::int64_t value = 0;   // the exact value; meaningful only when !huge
  bool huge = false;        // outside the 64-bit signed range
  bool negative = false;    // a minus sign stood before the digits (and they were not all 0)
  bool wide = false;        // the digits alone stand for 2^64 or more

  std::uint8_t U8() const { return static_cast<std::uint8_t>(bits); }
  std::int8_t S8() const { return static_cast<std::int8_t>(U8()); }
  std::uint16_t U16() const { return static_cast<std::uint16_t>(bits); }
  std::int16_t S16() const { return static_cast<std::int16_t>(U16()); }
  std::uint32_t U32() const { return static_cast<std::uint32_t>(bits); }
  std::int32_t S32() const { return static_cast<std::int32_t>(U32()); }
  // The exact value when it lies in lo .. hi.
  bool InRange(std::int64_t lo, std::int64_t hi) const { return !huge && value >= lo && value <= hi; }
  // The exact value cut to the 64-bit or the int range (saturating), for arithmetic and range
  // checks that must not wrap.
  std::int64_t Saturated() const;
  int Clamped() const;
  // The number as the C reads of an unsigned field take it ("%hu", strtoul): the bits, and
  // all ones once the digits pass the 64-bit range.
  std::uint64_t UnsignedSaturated() const { return wide ? UINT64_MAX : bits; }
};

// The exact value as an error line names it: its digits, or where it lies past the 64-bit range.
void FormatFileNumber(const FileNumber& n, char* out, std::size_t size);

// A number at the start of text: no blanks are skipped. *used gets the characters read, 0
// (and a zero number) when no digit stands there; a lone sign is no number.
FileNumber ParseFileNumber(const char* text, std::size_t* used);
// The same over a whole word: false when the word is not a number from its first to its
// last character.
bool ParseWholeNumber(const char* word, FileNumber* out);
// The number at the start of text after blanks, as atoi reads a word: a zero number when
// none stands there (or text is nullptr). used, when given, gets the characters read with the
// blanks, 0 when no number stands there (as strtol's end).
FileNumber LeadingNumber(const char* text, std::size_t* used = nullptr);

// A single-precision number at the start of text, as the C reads of the files take one
// (strtof: an optional sign, digits with a point and an exponent, and its other forms). *used
// gets the characters read, 0 (and 0.0f) when no number stands there. used may be nullptr.
float ParseFileFloat(const char* text, std::size_t* used);

// The next number of an open file, as the C reads "%d" and "%hu" take it: blanks and line
// breaks first, then a sign and digits. false when no digit follows; on a file that can seek
// (every file the engine reads) nothing is consumed then.
bool ReadFileNumber(std::FILE* file, FileNumber* out);

// The exact value fits a field of type T (no wrap).
template <typename T>
bool FitsField(const FileNumber& n) {
  return n.InRange(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}
