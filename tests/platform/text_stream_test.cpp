#include "platform/text_stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/headless_fixture.h"

namespace {

using TextStreamTest = HeadlessTest;

std::string ReadAll(const char* path) {
  std::FILE* file = plat::OpenTextStream(path);
  if (file == nullptr) return "(no stream)";
  std::string out;
  for (int c; (c = std::fgetc(file)) != EOF;) out += static_cast<char>(c);
  std::fclose(file);
  return out;
}

// Only a CR right before an LF goes, at any place in a file of any length.
TEST_F(TextStreamTest, CrLfBecomesLfAndEveryOtherCrStays) {
  const std::string chunk(4095, 'x');  // a page's length, where a block-wise reader would cut
  struct Case {
    const char* name;
    std::string file, text;
  };
  const Case cases[] = {
      {"line ends", "a\r\nb\r\n", "a\nb\n"},
      {"lone CR, CR CR LF", "a\rb\r\r\nc", "a\rb\r\nc"},
      {"CR at the end", "a\r", "a\r"},
      {"CR LF across the chunk end", chunk + "\r\nz", chunk + "\nz"},
      {"CR then a letter across the chunk end", chunk + "\rz", chunk + "\rz"},
      {"CR ending the first chunk of two", chunk + "\r", chunk + "\r"},
      {"CR ending a chunk, CR LF starting the next", chunk + "\r\r\nz", chunk + "\r\nz"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteTextFile("in.txt", c.file);
    EXPECT_EQ(ReadAll("in.txt"), c.text);
  }
}

}  // namespace
