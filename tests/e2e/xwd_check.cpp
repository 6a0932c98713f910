// xwd_check FILE.xwd: exit 0 when the window dump shows more than one colour, 1 when it
// is blank (one colour), 2 when the file is not a window dump we can read.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The header is written most significant byte first whatever the machine.
std::uint32_t Word(const std::vector<unsigned char>& data, size_t offset) {
  // Reads four bytes, so offset + 3 must lie inside data; main checks the header's length before
  // it calls this. Bytes 00 00 00 07 give 7.
  return (std::uint32_t{data[offset]} << 24) | (std::uint32_t{data[offset + 1]} << 16) |
         (std::uint32_t{data[offset + 2]} << 8) | data[offset + 3];
}

// An enumerator is the index of a 32-bit header word, so its byte offset is four times its value.
// kFieldCount is set by hand to 25 words, 100 bytes, because the words after kColorCount have no
// names here.
enum Field {
  kHeaderSize, kVersion, kFormat, kDepth, kWidth, kHeight, kXOffset, kByteOrder, kBitmapUnit,
  kBitOrder, kBitmapPad, kBitsPerPixel, kBytesPerLine, kVisualClass, kRedMask, kGreenMask,
  kBlueMask, kBitsPerRgb, kColormapEntries, kColorCount, kFieldCount = 25
};
constexpr size_t kColorEntrySize = 12;
constexpr std::uint32_t kZPixmap = 2;

int Fail(const char* why) {
  std::fprintf(stderr, "xwd_check: %s\n", why);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: xwd_check FILE.xwd");
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() < kFieldCount * 4) return Fail("file too short for a header");
  auto field = [&](int f) { return Word(data, static_cast<size_t>(f) * 4); };
  if (field(kVersion) != 7 || field(kFormat) != kZPixmap) return Fail("not a version 7 ZPixmap dump");
  std::uint64_t width = field(kWidth), height = field(kHeight);
  std::uint64_t bpp = field(kBitsPerPixel), bytesPerLine = field(kBytesPerLine);
  if (width == 0 || height == 0) return Fail("empty image");
  if (bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return Fail("unsupported pixel size");
  // Ten pixels of 24 bits need 30 bytes; a longer row is accepted and its tail is skipped as
  // padding.
  if (bytesPerLine < width * bpp / 8) return Fail("rows shorter than the width");
  // The colour table lies between the header and the pixels: a header of 104 bytes and 256 entries
  // put the first row at 104 + 3072 = 3176.
  std::uint64_t imageStart = std::uint64_t{field(kHeaderSize)} + std::uint64_t{field(kColorCount)} * kColorEntrySize;
  if (imageStart + bytesPerLine * height > data.size()) return Fail("image data cut short");
  // Bits outside the three masks carry no colour. Masks ff0000, ff00 and ff join to ffffff, so a
  // differing spare byte in a 32-bit pixel does not count as a second colour.
  std::uint32_t mask = field(kRedMask) | field(kGreenMask) | field(kBlueMask);
  if (mask == 0) mask = 0xFFFFFFFFu;  // colour-mapped visuals: the pixel value itself
  bool msbFirst = field(kByteOrder) != 0;
  const size_t bytesPerPixel = bpp / 8;

  std::uint32_t first = 0;
  bool haveFirst = false;
  for (std::uint64_t y = 0; y < height; ++y) {
    const unsigned char* row = &data[imageStart + y * bytesPerLine];
    for (std::uint64_t x = 0; x < width; ++x) {
      const unsigned char* p = row + x * bytesPerPixel;
      std::uint32_t value = 0;
      for (size_t i = 0; i < bytesPerPixel; ++i) {
        // With the least significant byte first the bytes are taken from the last to the first: 11
        // 22 33 becomes 0x332211.
        size_t byte = msbFirst ? i : bytesPerPixel - 1 - i;
        value = (value << 8) | p[byte];
      }
      value &= mask;
      if (!haveFirst) {
        first = value;
        haveFirst = true;
      } else if (value != first) {
        std::printf("xwd_check: %llux%llu, more than one colour\n", static_cast<unsigned long long>(width),
                    static_cast<unsigned long long>(height));
        return 0;
      }
    }
  }
  std::printf("xwd_check: blank, every pixel is 0x%06x\n", first);
  return 1;
}
