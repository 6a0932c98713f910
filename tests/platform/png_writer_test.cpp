/*
 * Saves a window's surface as a PNG, reads the file back with libpng and compares every pixel,
 * then checks that failed saves return 0 and leave no file behind.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

#include <filesystem>

#include "platform/caret.h"
#include "platform/drawing.h"
#include "platform/faults.h"
#include "platform/system.h"
#include "platform/window.h"
#include "support/headless_fixture.h"

namespace {

class PngWriterTest : public HeadlessTest {};

TEST_F(PngWriterTest, WrittenPixelsReadBackUnchanged) {
  plat::WindowHandle window = MakeWindow(5, 3);
  int w = 0, h = 0;
  std::uint32_t* surface = plat::GetSurface(window, &w, &h);
  // Gives each pixel its own colour with three differing channels, from 0x102030 up to 0xF1E2D0
  // for the fifteenth, so swapped channels or rows would show.
  for (int i = 0; i < w * h; ++i) surface[i] = static_cast<std::uint32_t>(0x00102030 * (i + 1)) & 0x00FFFFFFu;
  // The caret is the backend's overlay and never part of the picture.
  plat::CreateCaret(window, 2, 2);
  plat::ShowCaret(window);
  ASSERT_EQ(plat::SaveSurfacePng(window, "shot.png"), 1);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_file(&image, "shot.png"), 0) << image.message;
  EXPECT_EQ(image.width, 5u);
  EXPECT_EQ(image.height, 3u);
  // Must be set before PNG_IMAGE_SIZE, which works out the buffer from the format: three bytes a
  // pixel, 45 in all.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0) << image.message;
  for (int i = 0; i < w * h; ++i) {
    // Packs the red, green and blue bytes back into the surface's 0x00RRGGBB layout.
    std::uint32_t got = (std::uint32_t{rgb[3 * i]} << 16) | (std::uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
    EXPECT_EQ(got, surface[i]) << "pixel " << i;
  }
}

TEST_F(PngWriterTest, FailuresSetTheErrorAndLeaveNoFile) {
  plat::WindowHandle window = MakeWindow(2, 2);
  // Cleared first, so a nonzero code afterwards can only come from the failed save.
  plat::SetLastError(0);
  EXPECT_EQ(plat::SaveSurfacePng(window, "no/such/dir/shot.png"), 0);
  EXPECT_NE(plat::GetLastError(), 0);
  EXPECT_EQ(plat::SaveSurfacePng(nullptr, "shot.png"), 0);
  EXPECT_EQ(plat::SaveSurfacePng(window, ""), 0);
  // A shot the disk refused is removed again, through the file layer's delete.
  plat::ArmFault(plat::FaultSite::kFileWrite, 1);
  EXPECT_EQ(plat::SaveSurfacePng(window, "shot.png"), 0);
  EXPECT_FALSE(std::filesystem::exists("shot.png"));
  EXPECT_EQ(plat::FaultPasses(plat::FaultSite::kFileDelete), 1);
}

}  // namespace
