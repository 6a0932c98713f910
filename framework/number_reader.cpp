// The number reader: sign, digits, the value kept both modulo 2^64 and exactly.
#include "framework/number_reader.h"
#include "platform/text_stream.h"

#include <climits>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <string>

// A huge number leaves value at 0, so the flag is tested first and the sign alone picks the end of
// the range.
std::int64_t FileNumber::Saturated() const {
  if (huge) return negative ? INT64_MIN : INT64_MAX;
  return value;
}

// Works on the saturated value, so a number past 64 bits is cut like one just past int: 3000000000
// gives INT_MAX.
int FileNumber::Clamped() const {
  const std::int64_t v = Saturated();
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

void FormatFileNumber(const FileNumber& n, char* out, std::size_t size) {
  if (n.huge)
    std::snprintf(out, size, "%s", n.negative ? "(below -2^63)" : "(past 2^63)");
  else
    std::snprintf(out, size, "%lld", static_cast<long long>(n.value));
}

// Keeps two running totals: bits takes every digit and wraps, magnitude stays exact and stops
// growing once the next digit would not fit. The sign is applied at the end, so the limit tests
// deal with plain digits.
FileNumber ParseFileNumber(const char* text, std::size_t* used) {
  FileNumber n;
  std::size_t p = 0;
  bool negative = false;
  if (text[p] == '-' || text[p] == '+') negative = text[p++] == '-';
  if (text[p] < '0' || text[p] > '9') {
    if (used) *used = 0;
    return FileNumber{};
  }
  // The magnitude stops once it would pass 2^64 - 1 (the number is wide), the bits wrap. No
  // sum of 19 digits passes it, so those need no test: scripts read millions of numbers.
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
  // UINT64_MAX is 18446744073709551615, so these are 1844674407370955161 and 5.
  constexpr std::uint64_t kTenthOfMax = UINT64_MAX / 10;
  constexpr std::uint64_t kLastDigitOfMax = UINT64_MAX % 10;
  constexpr std::size_t kSafeDigits = 19;
  std::uint64_t magnitude = 0;
  const std::size_t first = p;
  for (; p - first < kSafeDigits && text[p] >= '0' && text[p] <= '9'; ++p)
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[p] - '0');
  // Up to here both totals are equal; from the 20th digit on they can part.
  n.bits = magnitude;
  for (; text[p] >= '0' && text[p] <= '9'; ++p) {
    const auto digit = static_cast<std::uint64_t>(text[p] - '0');
    n.bits = n.bits * 10 + digit;
    // Tested before multiplying, since the product itself could wrap: 18446744073709551615 still
    // fits, while a last digit of 6 sets wide. Once set, wide stays set and magnitude is left
    // alone.
    if (!n.wide && (magnitude < kTenthOfMax || (magnitude == kTenthOfMax && digit <= kLastDigitOfMax)))
      magnitude = magnitude * 10 + digit;
    else
      n.wide = true;
  }
  // Negation modulo 2^64 gives the two's complement bits: "-1" becomes all ones, so U8() reads 255
  // and S8() reads -1.
  if (negative) n.bits = 0 - n.bits;
  n.negative = negative && magnitude != 0;
  // The negative side reaches one further: -9223372036854775808 has an exact value, the same
  // digits without the minus are huge.
  if (n.wide || magnitude > kLimit || (!negative && magnitude == kLimit)) {
    n.huge = true;
  } else {
    // Negated while still unsigned, because 2^63 has no positive signed counterpart to negate.
    n.value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  }
  if (used) *used = p;
  return n;
}

float ParseFileFloat(const char* text, std::size_t* used) {
  char* stop = nullptr;
  const float value = std::strtof(text, &stop);
  if (used) *used = static_cast<std::size_t>(stop - text);
  return value;
}

FileNumber LeadingNumber(const char* text, std::size_t* used) {
  if (used) *used = 0;
  if (!text) return FileNumber{};
  const char* start = text;
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  std::size_t digits = 0;
  const FileNumber n = ParseFileNumber(text, &digits);
  // The skipped blanks count only when a number follows: "  42x" gives 4, "  x" gives 0.
  if (used && digits > 0) *used = static_cast<std::size_t>(text - start) + digits;
  return n;
}

bool ParseWholeNumber(const char* word, FileNumber* out) {
  std::size_t used = 0;
  FileNumber n = ParseFileNumber(word, &used);
  // The first test refuses an empty word and a lone sign, the second trailing characters as in
  // "12a". *out keeps its old value on either.
  if (used == 0 || word[used] != 0) return false;
  *out = n;
  return true;
}

bool ReadFileNumber(std::FILE* file, FileNumber* out) {
  if (!file || !out) return false;
  // Negative on a stream that cannot tell its position; the rewind below is then skipped.
  const long start = std::ftell(file);
  int c;
  while ((c = plat::ReadChar(file)) == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
  }
  std::string text;
  if (c == '-' || c == '+') {
    text += static_cast<char>(c);
    c = plat::ReadChar(file);
  }
  while (c >= '0' && c <= '9') {
    text += static_cast<char>(c);
    c = plat::ReadChar(file);
  }
  // The character that ended the number goes back, so the next read starts with it.
  if (c != EOF) std::ungetc(c, file);
  std::size_t used = 0;
  const FileNumber n = ParseFileNumber(text.c_str(), &used);
  if (used == 0) {
    // The line breaks passed over stay unread, so the next line is not lost to its reader.
    if (start >= 0) std::fseek(file, start, SEEK_SET);
    return false;
  }
  *out = n;
  return true;
}
