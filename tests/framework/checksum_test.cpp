/*
 * Checks CRC-32 results against known values, continued over split input, and read from a file,
 * which must also report its size.
 */
#include "framework/checksum.h"

#include <gtest/gtest.h>

#include <string>

#include "support/console_fixture.h"

namespace {

class ChecksumTest : public ConsoleTest {};

TEST_F(ChecksumTest, MatchesTheKnownValuesWholeAndInPieces) {
  EXPECT_EQ(Crc32("", 0), 0u);
  EXPECT_EQ(Crc32("a", 1), 0xE8B7BE43u);
  EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
  std::string bytes;
  // 37 is odd, so the 100 values stay distinct when cut to a byte.
  for (int i = 0; i < 100; ++i) bytes += static_cast<char>(i * 37 + 11);
  const std::uint32_t whole = Crc32(bytes.data(), bytes.size());
  // Every split, so that each run of eight and every tail length is met.
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut)
    EXPECT_EQ(Crc32(bytes.data() + cut, bytes.size() - cut, Crc32(bytes.data(), cut)), whole) << cut;
  WriteTextFile("f.bin", bytes);
  std::uint64_t size = 0;
  std::uint32_t crc = 0;
  ASSERT_EQ(FileCrc32("f.bin", &size, &crc), 1);
  EXPECT_EQ(size, bytes.size());
  EXPECT_EQ(crc, whole);
}

}  // namespace
