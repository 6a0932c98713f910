/*
 * Turns pictures from engine bytes, cell arrays, window surfaces and PNG files into one form,
 * top-down rows of 0x00RRGGBB words, and compares two of them pixel by pixel. Converters and
 * loaders report failure by returning an image without pixels, and the comparison counts an
 * expected image without pixels as a mismatch, so a golden file that cannot be read fails the
 * test. File names come from the running test and the label, which lets a later match find and
 * remove what an earlier mismatch wrote.
 */
#include "support/golden_image.h"

#include <png.h>

#include <filesystem>
#include <sstream>

#include "framework/cell_array.h"
#include "platform/window.h"
#include "support/headless_fixture.h"

namespace {

// Neither mark can be mistaken for a dimmed pixel, whose channels are at most 0x3F.
constexpr std::uint32_t kDiffering = 0x00FF0000u;
constexpr std::uint32_t kIgnored = 0x00000080u;

// Areas are half-open: x 2 with width 3 covers columns 2, 3 and 4, and a width or height of 0
// covers nothing.
bool Ignored(const std::vector<PixelRect>& ignored, int x, int y) {
  for (const PixelRect& r : ignored)
    if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
  return false;
}

// A quarter of each channel: the picture stays recognisable under the red marks.
std::uint32_t Dimmed(std::uint32_t pixel) { return (pixel >> 2) & 0x003F3F3Fu; }

// Parameterised tests have slashes in their names, which would otherwise be taken for directories:
// "Table/Suite" and "Runs/Case" give "Table_Suite.Runs_Case". Outside a running test the stem
// starts with "golden". Two comparisons in one test need different labels, or they share their
// files.
std::string FileStem(const std::string& label) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string stem = test ? std::string(test->test_suite_name()) + "." + test->name() : "golden";
  if (!label.empty()) stem += "-" + label;
  for (char& c : stem)
    if (c == '/' || c == ' ') c = '_';
  return stem;
}

// The path written, or a note that it could not be.
std::string Write(const TestImage& image, const std::string& path) {
  // An unreadable golden image arrives here without pixels, and the message then says so in place
  // of a path.
  if (image.pixels.empty()) return "(no image)";
  return plat::SavePixelsPng(image.pixels.data(), image.width, image.height, path.c_str()) ? path
                                                                                              : "(not written: " + path + ")";
}

}  // namespace

TestImage ImageOfBottomUpBytes(const std::uint8_t* bytes, int width, int height) {
  TestImage image;
  if (!bytes || width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // The rows are turned over: with height 3, output row 0 reads stored row 2. The cast comes
    // first so that the offset is computed in size_t, not int.
    const std::uint8_t* row = bytes + static_cast<std::size_t>(height - 1 - y) * width * 4;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* cell = row + x * 4;
      // Bytes 0x10, 0x20, 0x30 become 0x00302010. The fourth byte is dropped, so it never makes
      // two images differ.
      image.pixels[static_cast<std::size_t>(y) * width + x] =
          (std::uint32_t{cell[2]} << 16) | (std::uint32_t{cell[1]} << 8) | cell[0];
    }
  }
  return image;
}

TestImage ImageOfArray(const CBArray& array) {
  int width = 0, height = 0, cellSize = 0;
  std::uint8_t* bytes = nullptr;
  if (!array.GetSize(&width, &height, &cellSize) || cellSize != 4 || !array.GetDataOut(&bytes)) return {};
  return ImageOfBottomUpBytes(bytes, width, height);
}

// The area must lie inside the surface, whose height is not known here. With surfaceWidth 640, an
// area at (10, 2) starts at index 2 * 640 + 10 = 1290.
TestImage ImageOfSurface(const std::uint32_t* surface, int surfaceWidth, int x, int y, int width, int height) {
  TestImage image;
  if (!surface || width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  image.pixels.reserve(static_cast<std::size_t>(width) * height);
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col)
      image.pixels.push_back(surface[static_cast<std::size_t>(y + row) * surfaceWidth + x + col]);
  return image;
}

TestImage LoadGoldenImage(const std::string& fixture) {
  CBArray array;
  if (!array.Load(FixturePath(fixture).c_str())) return {};
  return ImageOfArray(array);
}

TestImage LoadPngImage(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // Setting the format between the two read calls makes libpng convert whatever the file holds to
  // 8-bit RGB. It must precede PNG_IMAGE_SIZE, which works from the format.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  TestImage read{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  read.pixels.reserve(rgb.size() / 3);
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
    read.pixels.push_back((std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2]);
  return read;
}

bool SavePngImage(const TestImage& image, const std::string& path) {
  return !image.pixels.empty() && plat::SavePixelsPng(image.pixels.data(), image.width, image.height, path.c_str());
}

std::string GoldenOutputDir() { return KELVO_TEST_OUTPUT_DIR; }

::testing::AssertionResult ImagesMatch(const TestImage& expected, const TestImage& actual, const std::string& label,
                                       const std::vector<PixelRect>& ignored) {
  // Two images without pixels have equal sizes but still do not match.
  const bool sameSize = expected.width == actual.width && expected.height == actual.height &&
                        !expected.pixels.empty();
  int differing = 0, firstX = -1, firstY = -1;
  TestImage difference;
  if (sameSize) {
    difference = expected;
    for (int y = 0; y < expected.height; ++y)
      for (int x = 0; x < expected.width; ++x) {
        // The difference image starts as a copy of the expected one, so d holds the expected pixel
        // until one of the branches overwrites it.
        std::uint32_t& d = difference.pixels[static_cast<std::size_t>(y) * expected.width + x];
        if (Ignored(ignored, x, y)) {
          d = kIgnored;
        } else if (d != actual.pixels[static_cast<std::size_t>(y) * expected.width + x]) {
          // The scan goes row by row, so the first difference reported is the leftmost one in the
          // topmost differing row.
          if (differing++ == 0) firstX = x, firstY = y;
          d = kDiffering;
        } else {
          d = Dimmed(d);
        }
      }
  }
  const std::string stem = GoldenOutputDir() + "/" + FileStem(label);
  std::error_code ec;
  if (sameSize && differing == 0) {
    // The images of an earlier failure would only mislead.
    for (const char* kind : {"-expected.png", "-actual.png", "-difference.png"}) std::filesystem::remove(stem + kind, ec);
    return ::testing::AssertionSuccess();
  }

  // An error here is not reported by itself: the writes below then fail and their notes appear in
  // the message.
  std::filesystem::create_directories(GoldenOutputDir(), ec);
  std::ostringstream failure;
  if (sameSize) {
    failure << label << ": " << differing << " pixels differ from the golden image, the first at (" << firstX << ", "
            << firstY << ")";
  } else {
    failure << label << ": the image is " << actual.width << " x " << actual.height << ", the golden image "
            << expected.width << " x " << expected.height;
  }
  failure << "; expected " << Write(expected, stem + "-expected.png") << ", actual "
          << Write(actual, stem + "-actual.png");
  if (sameSize) failure << ", difference " << Write(difference, stem + "-difference.png");
  return ::testing::AssertionFailure() << failure.str();
}
