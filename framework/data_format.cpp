/*
 * Checks a data text's conversions against the offered ones, then fills it by hand in a second
 * pass that relies on that check.
 */
#include "framework/data_format.h"

#include <cstddef>

bool DataFormatFits(const char* format, const char* conversions) {
  if (!format) return false;
  std::size_t next = 0;
  const std::size_t offered = conversions ? std::char_traits<char>::length(conversions) : 0;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    // A lone "%" at the end fails here too, before the loop could step past the terminating zero.
    // "%d" against "sd" fails, as the text comes first.
    if ((*p != 'd' && *p != 's') || next >= offered || conversions[next] != *p) return false;
    ++next;
  }
  return true;
}

std::string FormatDataText(const char* format, const char* conversions, const DataFormatValue* values) {
  if (!format) return std::string();
  if (!DataFormatFits(format, conversions) || (!values && conversions && *conversions)) return format;
  std::string out;
  std::size_t next = 0;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') {
      out.push_back(*p);
      continue;
    }
    ++p;
    if (*p == '%') {
      out.push_back('%');
    } else if (*p == 'd') {
      out += std::to_string(values[next++].number);
    } else {
      const char* text = values[next++].text;
      if (text) out += text;
    }
  }
  return out;
}
