#include "data/line_values.h"

#include <cstdlib>
#include <cstring>

namespace {

const char* SkipBlanks(const char* text) {
  while (*text == ' ' || *text == '\t') ++text;
  return text;
}

}  // namespace

int ScanLineValues(const char* text, long* values, int max, const char** end) {
  int n = 0;
  const char* at = text ? text : "";
  while (n < max) {
    char* after = nullptr;
    const long value = std::strtol(at, &after, 10);
    if (after == at) break;
    // strtol also skips line breaks; the text is one line, so there are none to skip.
    values[n++] = value;
    at = after;
  }
  if (end) *end = at;
  return n;
}

bool ScanQuotedText(const char** text, std::string* out) {
  const char* at = SkipBlanks(*text);
  if (*at != '"') return false;
  const char* close = std::strchr(at + 1, '"');
  if (!close) return false;
  out->assign(at + 1, close);
  *text = close + 1;
  return true;
}

std::string ScanLineWord(const char* text) {
  const char* at = SkipBlanks(text ? text : "");
  std::size_t n = 0;
  while (at[n] && at[n] != ' ' && at[n] != '\t' && at[n] != '\n' && at[n] != '\r') ++n;
  return std::string(at, n);
}

std::string ReadLineText(std::FILE* file) {
  std::string text;
  if (!file) return text;
  int c;
  while ((c = std::getc(file)) != EOF && c != '\n') text += static_cast<char>(c);
  if (c == '\n') std::ungetc(c, file);
  return text;
}
