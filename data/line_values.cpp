// The line readers of the table loaders that still take their values this way, over the
// shared cursor and number reader: numbers saturate at the long range, as strtol's did.
#include "data/line_values.h"

#include "framework/line_cursor.h"
#include "platform/text_stream.h"

int ScanLineValues(const char* text, long* values, int max, const char** end) {
  const char* at = text ? text : "";
  CLineCursor line(at);
  int n = 0;
  FileNumber number;
  while (n < max && line.Number(&number)) values[n++] = static_cast<long>(number.Saturated());
  if (end) *end = at + (line.Position() - line.Text());
  return n;
}

bool ScanQuotedText(const char** text, std::string* out) {
  CLineCursor line(*text);
  if (!line.Quoted(out)) return false;
  *text += line.Position() - line.Text();
  return true;
}

std::string ScanLineWord(const char* text) {
  CLineCursor line(text ? text : "");
  return line.Word();
}

std::string ReadLineText(std::FILE* file) {
  std::string text;
  if (!file) return text;
  int c;
  while ((c = plat::ReadChar(file)) != EOF && c != '\n') text += static_cast<char>(c);
  if (c == '\n') std::ungetc(c, file);
  return text;
}
