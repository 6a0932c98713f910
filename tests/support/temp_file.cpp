/*
 * Backs the tests' files with std::tmpfile streams, which vanish on closing.
 */
#include "support/temp_file.h"

FilePtr RawFile(const std::string& text) {
  std::FILE* file = std::tmpfile();
  std::fputs(text.c_str(), file);
  std::rewind(file);
  return FilePtr(file);
}

std::string Contents(std::FILE* file) {
  std::rewind(file);
  return RestOfFile(file);
}

std::string RestOfFile(std::FILE* file) {
  std::string text;
  // An int, so that a 0xFF byte stays distinct from EOF.
  int c;
  while ((c = std::fgetc(file)) != EOF) text += static_cast<char>(c);
  return text;
}
