/*
 * Checks the image comparison that golden tests rely on, and the conversion of engine arrays to
 * test images. A mismatch must fail with a message naming the images it wrote, and a match must
 * write none. Pixels are 0x00RRGGBB with the top row first.
 */
#include "support/golden_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/cell_array.h"
#include "support/headless_fixture.h"

namespace {

TestImage Filled(int width, int height, std::uint32_t pixel) {
  return TestImage{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, pixel)};
}

class GoldenImageTest : public HeadlessTest {
 protected:
  // The "pic" in the name is the one the tests pass to ImagesMatch; the two have to agree.
  std::string Written(const std::string& kind) const {
    return GoldenOutputDir() + "/GoldenImageTest." +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-pic-" + kind + ".png";
  }
  // The mismatches here are intended, so their images are removed. Removing a file that was never
  // written is no error.
  void TearDown() override {
    for (const char* kind : {"expected", "actual", "difference"}) std::filesystem::remove(Written(kind));
    HeadlessTest::TearDown();
  }
};

TEST_F(GoldenImageTest, MismatchLeavesThreeImagesAndNamesThem) {
  const TestImage expected = Filled(4, 3, 0x00808080u);
  TestImage actual = expected;
  // The index is y * width + x, here 1 * 4 + 2 = 6.
  actual.pixels[1 * 4 + 2] = 0x00112233u;  // (2, 1)
  actual.pixels[0] = 0x00FFFFFFu;          // inside the ignored area
  // The ignored area covers just (0, 0), so one of the two changed pixels counts.
  const ::testing::AssertionResult result = ImagesMatch(expected, actual, "pic", {{0, 0, 1, 1}});
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("1 pixels differ from the golden image, the first at (2, 1)"), std::string::npos) << message;
  for (const char* kind : {"expected", "actual", "difference"})
    EXPECT_NE(message.find(Written(kind)), std::string::npos) << kind << ": " << message;

  EXPECT_EQ(LoadPngImage(Written("expected")).pixels, expected.pixels);
  EXPECT_EQ(LoadPngImage(Written("actual")).pixels, actual.pixels);
  const TestImage difference = LoadPngImage(Written("difference"));
  ASSERT_EQ(difference.pixels.size(), 12u);
  EXPECT_EQ(difference.pixels[1 * 4 + 2], 0x00FF0000u);  // the differing pixel in red
  EXPECT_EQ(difference.pixels[0], 0x00000080u);          // the ignored area in blue
  // Pixel 5 is (1, 1), outside the ignored area; its 0x80 channels are dimmed to a quarter, 0x20.
  EXPECT_EQ(difference.pixels[5], 0x00202020u);          // the rest dimmed
}

TEST_F(GoldenImageTest, SizesThatDifferFailWithoutADifferenceImage) {
  // Both images have 12 equal pixels, so nothing but the comparison of width and height can tell
  // them apart.
  const ::testing::AssertionResult result = ImagesMatch(Filled(4, 3, 0), Filled(3, 4, 0), "pic");
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("the image is 3 x 4, the golden image 4 x 3"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(Written("actual")));
  EXPECT_FALSE(std::filesystem::exists(Written("difference")));
}

TEST_F(GoldenImageTest, EqualImagesWriteNothing) {
  EXPECT_TRUE(ImagesMatch(Filled(2, 2, 7), Filled(2, 2, 7), "pic"));
  EXPECT_FALSE(std::filesystem::exists(Written("expected")));
}

TEST_F(GoldenImageTest, EngineImagesAreReadBottomUp) {
  CBArray array;
  ASSERT_EQ(array.Create(2, 2, 4), 1);
  const std::uint8_t black[4] = {0, 0, 0, 0};
  // Setting every cell first gives the later check of pixels[0] a known value.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) array.SetCell(black, x, y);
  const std::uint8_t bottomLeft[4] = {0x30, 0x20, 0x10, 0};  // blue, green, red, 0
  array.SetCell(bottomLeft, 0, 0);
  const TestImage image = ImageOfArray(array);
  ASSERT_EQ(image.pixels.size(), 4u);
  // The rows are flipped: array cell (0, 0) lands at (2 - 1 - 0) * 2 + 0 = 2. Its bytes 30 20 10
  // 00 become 0x00102030.
  EXPECT_EQ(image.pixels[2], 0x00102030u);  // row 0 of the array is the bottom row
  EXPECT_EQ(image.pixels[0], 0u);
}

}  // namespace
