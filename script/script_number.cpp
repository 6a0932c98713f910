// The number reader of script arguments, over the one number reader of the files.
#include "script/script_number.h"

FileNumber ReadAnyScriptNumber(const char* text) {
  if (!text) return FileNumber{};
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  return ParseFileNumber(text, nullptr);
}
