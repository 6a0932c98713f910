#include "display/image_display.h"

#include "display/scaled_image.h"
#include "framework/cell_array.h"
#include "framework/pixel.h"
#include "framework/shell.h"
#include "platform/window.h"
#include "support/console_fixture.h"

namespace {

class ImageDisplayTest : public ConsoleTest {
 protected:
  std::uint32_t SurfaceAt(int x, int y) {
    int w = 0, h = 0;
    std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
    return surface[y * w + x] & 0xFFFFFFu;
  }
  // 2 x 2 picture; its bottom row (row 0) is red, green, its top row blue, white.
  void MakePicture() {
    ASSERT_EQ(picture.Create(2, 2, 4), 1);
    std::uint8_t p[4];
    picture.SetCell(MakePixel(p, 255, 0, 0), 0, 0);
    picture.SetCell(MakePixel(p, 0, 255, 0), 1, 0);
    picture.SetCell(MakePixel(p, 0, 0, 255), 0, 1);
    picture.SetCell(MakePixel(p, 255, 255, 255), 1, 1);
  }
  CBArray picture;
};

TEST_F(ImageDisplayTest, ScaledPositionPlacesThePicture) {
  MakePicture();
  CImageDisplay shown;
  ASSERT_EQ(shown.Init(300, 300, 2), 1);
  ASSERT_EQ(shown.SetPosScaled(10, 4), 1);
  ASSERT_EQ(shown.SetImage(&picture), 1);
  ASSERT_EQ(shown.Draw(), 1);
  // Window pixel (20, 8) is the top-left of the 4 x 4 result; the top row is the image's last.
  EXPECT_EQ(SurfaceAt(20, 8), 0x0000FFu);
  EXPECT_EQ(SurfaceAt(23, 9), 0xFFFFFFu);
  EXPECT_EQ(SurfaceAt(21, 11), 0xFF0000u);
  EXPECT_EQ(SurfaceAt(22, 10), 0x00FF00u);
  EXPECT_EQ(SurfaceAt(19, 8), 0u);
  EXPECT_EQ(SurfaceAt(24, 12), 0u);
  EXPECT_EQ(SurfaceAt(300, 300), 0u);
}

TEST_F(ImageDisplayTest, ImagesWithoutPixelsAreNotShown) {
  CBArray empty, ids;
  ASSERT_EQ(ids.Create(2, 2, 2), 1);
  ids.Fill(0x7F);
  CImageDisplay shown;
  shown.Init(0, 0, 1);
  EXPECT_EQ(shown.Draw(), 0);
  EXPECT_EQ(shown.SetImage(&empty), 0);
  EXPECT_EQ(shown.Draw(), 0);
  EXPECT_EQ(shown.SetImage(nullptr), 0);
  EXPECT_EQ(CBADisplayScaled(&empty, 0, 0, 1), 0);
  EXPECT_EQ(CBADisplayScaled(nullptr, 0, 0, 1), 0);
  // Cells that are not 4-byte pixels would make the blit read past the array.
  EXPECT_EQ(shown.SetImage(&ids), 1);
  EXPECT_EQ(shown.Draw(), 0);
  EXPECT_EQ(CBADisplayScaled(&ids, 0, 0, 1), 0);
  EXPECT_EQ(SurfaceAt(0, 0), 0u);
}

TEST_F(ImageDisplayTest, AnyImageBlitsScaled) {
  MakePicture();
  ASSERT_EQ(CBADisplayScaled(&picture, 100, 50, 3), 1);
  EXPECT_EQ(SurfaceAt(100, 50), 0x0000FFu);
  EXPECT_EQ(SurfaceAt(105, 55), 0x00FF00u);
  EXPECT_EQ(SurfaceAt(106, 56), 0u);
}

}  // namespace
