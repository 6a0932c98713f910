/*
 * Builds the text in one pass, taking values in order: "%d of %d%%" with 3 and 50 gives "3 of
 * 50%".
 */
#include "framework/int_format.h"

std::string FormatInts(const char* format, std::initializer_list<int> values) {
  std::string out;
  if (!format) return out;
  const int* next = values.begin();
  for (const char* at = format; *at; ++at) {
    if (at[0] == '%' && at[1] == '%') {
      out += '%';
      ++at;
    } else if (at[0] == '%' && at[1] == 'd') {
      out += std::to_string(next != values.end() ? *next++ : 0);
      ++at;
    } else {
      out += *at;
    }
  }
  return out;
}
