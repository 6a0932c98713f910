/*
 * Computes CRC-32 from tables built at compile time. Crc32 carries a running value over a block of
 * memory, and FileCrc32 chains it over a file read in 16384-byte blocks. The value is inverted on
 * entry and again on return, so chained calls give the same result as one call over all the bytes.
 */
#include "framework/checksum.h"

#include <array>

#include "framework/file_handle.h"
#include "platform/files.h"

namespace {

// Eight tables, so that eight bytes go in one step ("slicing by eight"): a byte at a time
// costs several times the reading of the bytes.
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
  Tables tables{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    tables[0][n] = c;
  }
  // Entry n of table t is the effect of byte n followed by t zero bytes.
  for (std::uint32_t n = 0; n < 256; ++n)
    for (std::size_t t = 1; t < 8; ++t) tables[t][n] = (tables[t - 1][n] >> 8) ^ tables[0][tables[t - 1][n] & 0xFF];
  return tables;
}

constexpr Tables kTables = MakeTables();

}  // namespace

std::uint32_t Crc32(const void* bytes, std::size_t size, std::uint32_t crc) {
  const auto* p = static_cast<const std::uint8_t*>(bytes);
  crc = ~crc;
  for (; size >= 8; size -= 8, p += 8) {
    const std::uint32_t low = crc ^ (std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                                     std::uint32_t{p[3]} << 24);
    // The first of the eight bytes has seven after it and so uses table 7; the last uses table 0.
    crc = kTables[7][low & 0xFF] ^ kTables[6][(low >> 8) & 0xFF] ^ kTables[5][(low >> 16) & 0xFF] ^
          kTables[4][low >> 24] ^ kTables[3][p[4]] ^ kTables[2][p[5]] ^ kTables[1][p[6]] ^ kTables[0][p[7]];
  }
  for (; size > 0; --size, ++p) crc = kTables[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

int FileCrc32(const char* path, std::uint64_t* size, std::uint32_t* crc) {
  FileHandle f(plat::OpenRegularFile(path, "rb"));
  if (!f) return 0;
  std::uint64_t total = 0;
  std::uint32_t sum = 0;
  char block[16384];
  for (;;) {
    const std::size_t got = std::fread(block, 1, sizeof block, f.get());
    sum = Crc32(block, got, sum);
    total += got;
    if (got < sizeof block) break;
  }
  // A short read ends the loop at the end of the file and on an error alike. On an error the
  // outputs stay unwritten.
  if (std::ferror(f.get())) return 0;
  if (size) *size = total;
  if (crc) *crc = sum;
  return 1;
}
