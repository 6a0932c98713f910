// Numbers in script arguments: atoi's reading, cut to the field's width.
#include "script/script_number.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptNumberTest, ReadsAsAtoiAndWrapsToTheWidth) {
  struct Case {
    const char* text;
    std::int32_t i32;
    std::int16_t i16;
    std::uint16_t u16;
    std::uint8_t u8;
  };
  const Case cases[] = {
      {"12abc", 12, 12, 12, 12},
      {"abc", 0, 0, 0, 0},
      {"  \t-7", -7, -7, 65529, 249},
      {"+40", 40, 40, 40, 40},
      {"65536", 65536, 0, 0, 0},
      {"40000", 40000, -25536, 40000, 64},
      {"4294967297", 1, 1, 1, 1},  // past 32 bits: no undefined overflow, the low bits
      {"99999999999999999999999", -159383553, -1, 65535, 255},  // modulo 2^64, then cut
      {"- 5", 0, 0, 0, 0},
      {"", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ScriptInt(c.text), c.i32);
    EXPECT_EQ(ScriptShort(c.text), c.i16);
    EXPECT_EQ(ScriptWord(c.text), c.u16);
    EXPECT_EQ(ScriptByte(c.text), c.u8);
  }
  EXPECT_EQ(ScriptInt(nullptr), 0);
}

}  // namespace
