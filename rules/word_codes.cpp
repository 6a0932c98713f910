/*
 * Takes a table word as a whole number first and asks the caller's parser only when that fails.
 */
#include "rules/word_codes.h"

#include "framework/number_reader.h"

std::uint64_t CodeWordBits(const std::string& word, int (*parse)(const char*)) {
  FileNumber n;
  if (ParseWholeNumber(word.c_str(), &n)) return n.bits;
  // The int is widened with its sign, so a parser result of -1 fills a 16-bit field with 65535.
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(parse(word.c_str())));
}
