// The enhanced form's line entry: which keys end it, arrows told apart from the characters
// that share their codes, the length bound, the prefill, and quitting.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "commands/get_cc_string.h"
#include "support/console_fixture.h"

namespace {

class GetCCStringTest : public ConsoleTest {};

TEST_F(GetCCStringTest, KeysThatEndTheEntryAndWhatItKeeps) {
  struct Case {
    const char* prefill;  // nullptr: no prefill
    int max;
    const char* keys;
    const char* text;
    int endKey;
  };
  const Case cases[] = {
      {nullptr, 5, "ab{RETURN}", "ab", 13},
      {nullptr, 5, "ab{UP}", "ab", 38},
      {nullptr, 5, "a{DOWN}", "a", 40},
      {nullptr, 5, "&({RETURN}", "&(", 13},  // typed, they share the arrows' codes
      {nullptr, 5, "abcdefg{BACK}h{RETURN}", "abcdh", 13},  // full: only the ending keys and Backspace
      {nullptr, 5, "abc{BACK}d{ESCAPE}", "abd", 27},
      {nullptr, 5, "{HOME}{LEFT}{F5}x{RETURN}", "x", 13},  // other keys make no character
      {"12", 5, "3{RETURN}", "123", 13},
      {"12", 5, "{BACK}{BACK}{BACK}9{DOWN}", "9", 40},
      {"1234567", 5, "{RETURN}", "12345", 13},  // a prefill is cut to the length
  };
  for (const Case& c : cases) {
    char buffer[16] = "zz";
    if (c.prefill) std::strcpy(buffer, c.prefill);
    int endKey = -1;
    ScriptKeys(c.keys);
    EXPECT_EQ(GetCCString(buffer, &endKey, input, c.max, c.prefill != nullptr), 1) << c.keys;
    EXPECT_STREQ(buffer, c.text) << c.keys;
    EXPECT_EQ(endKey, c.endKey) << c.keys;
  }
}

TEST_F(GetCCStringTest, MissingArgumentsAndQuitting) {
  char buffer[8] = "";
  int endKey = -1;
  EXPECT_EQ(GetCCString(nullptr, &endKey, input, 5, 0), 0);
  EXPECT_EQ(GetCCString(buffer, nullptr, input, 5, 0), 0);
  EXPECT_EQ(GetCCString(buffer, &endKey, nullptr, 5, 0), 0);
  EXPECT_EQ(AllText(),
            "ERROR (GetCCString): Missing parameter(s)\n"
            "ERROR (GetCCString): Missing parameter(s)\n"
            "ERROR (GetCCString): Missing parameter(s)\n");
  ScriptKeys("ab");  // then the script runs out and the program quits
  EXPECT_EQ(GetCCString(buffer, &endKey, input, 5, 0), 1);
  EXPECT_STREQ(buffer, "ab");
  EXPECT_EQ(endKey, 0);
}

}  // namespace
