/*
 * Moves text values between keyword lines and owned heap strings.
 */
#include "data/text_value.h"

#include <cstring>
#include <string>

#include "data/obj_def.h"
#include "framework/line_cursor.h"

int ReadOwnedTextValue(CLineCursor& values, char** field) {
  std::string text;
  if (!values.Quoted(&text)) text = values.Rest();
  // The test follows both ways of reading, so a quoted "<NULL>" also counts as none.
  const bool none = text.empty() || text == "<NULL>";
  return ReplaceOwnedText(field, none ? nullptr : text.c_str());
}

void WriteQuotedTextLine(std::FILE* file, const char* keyword, const char* text) {
  if (file && text && *text) std::fprintf(file, "%s \"%s\"\n", keyword, text);
}
