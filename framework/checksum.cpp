#include "framework/checksum.h"

#include <array>

#include "framework/file_handle.h"
#include "platform/files.h"

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

}  // namespace

std::uint32_t Crc32(const void* bytes, std::size_t size, std::uint32_t crc) {
  const auto* p = static_cast<const std::uint8_t*>(bytes);
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = kTable[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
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
  if (std::ferror(f.get())) return 0;
  if (size) *size = total;
  if (crc) *crc = sum;
  return 1;
}
