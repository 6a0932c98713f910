#include "display/standard_fx.h"

#include <gtest/gtest.h>

#include "display/small_view_fixture.h"

namespace {

using namespace small_view;

// The standard effects over the shape tile (a grey square on black) at view cell (2, 2), as the
// window shows them: inside the square at (3, 3) and (4, 2), outside it at (1, 6) (an odd column
// of an odd row of the bottom-up frame, outside the disc of an 8 x 8 frame) and in the corner
// (0, 0).
class StandardFXTest : public SmallViewTest {
 protected:
  void SetUp() override {
    SmallViewTest::SetUp();
    const std::uint16_t shape = kShape;
    map.cells->SetCell(&shape, 2, 2);
    ASSERT_TRUE(display.CreateSTMap() && display.CreateSFMap() && display.Display());
  }
};

TEST_F(StandardFXTest, TypesAndPostModes) {
  struct Case {
    int type, post;
    std::uint32_t a, e, b, d;  // at (3, 3), (4, 2), (1, 6), (0, 0)
  };
  const Case cases[] = {
      {1, 0, kBlack, kBlack, kWhite, kWhite},    // the tile's silhouette on white
      {2, 0, kBlack, kBlack, kBlack, kBlack},    // a white disc, the tile's shape black
      {3, 0, kGrey50, kGrey50, kRed, kRed},      // the colour, the tile over it
      {4, 0, kRed, kGrey50, kRed, kRed},         // the diagonals
      {5, 0, kGrey50, kGrey50, kRed, kBlack},    // dots on the odd columns of the odd rows
      {6, 0, kRed, kGreen, kRed, kRed},          // the frame over the tile
      {7, 0, kGrey50, kGrey50, kRed, kRed},      // the tile over the frame
      {8, 0, kGrey50, kGrey50, kRed, kBlack},    // the frame's dots over the tile
      {9, 0, kGrey50, kGrey50, kBlack, kBlack},  // nothing
      {3, 1, kRed, kRed, kRed, kRed},
      {3, 2, kBlack, kBlack, kWhite, kWhite},
      {3, 3, kBlack, kBlack, kRed, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " post " << c.post);
    ASSERT_TRUE(display.Display());
    CStandardFX fx;
    ASSERT_EQ(fx.Init(&display), 1);
    fx.SetType(c.type);
    fx.SetColor(255, 0, 0);
    fx.SetPostMode(c.post);
    fx.SetFrameId(kLayerFrame);
    ASSERT_EQ(fx.Apply(2, 2), 1);
    EXPECT_EQ(OnScreen(2, 2, 3, 3), c.a);
    EXPECT_EQ(OnScreen(2, 2, 4, 2), c.e);
    EXPECT_EQ(OnScreen(2, 2, 1, 6), c.b);
    EXPECT_EQ(OnScreen(2, 2, 0, 0), c.d);
    EXPECT_EQ(OnScreen(1, 2, 0, 0), kGrey50) << "the cell beside is left alone";
  }
}

TEST_F(StandardFXTest, HoldsTheAnimationAndNeedsItsFrame) {
  {
    CStandardFX fx;
    ASSERT_EQ(fx.Init(&display), 1);
    EXPECT_EQ(display.GetAnimate(), 0);
    fx.SetType(6);
    fx.SetFrameId(99);  // missing
    EXPECT_EQ(fx.Apply(2, 2), 0);
    fx.SetFrameId(kLayerFrame);
    EXPECT_EQ(fx.Apply(5, 5), 0);  // outside the view
    EXPECT_EQ(fx.RestoreAnimate(), 1);
    EXPECT_EQ(display.GetAnimate(), 1);
    display.SetAnimate(0);
    EXPECT_EQ(fx.RestoreAnimate(), 1);  // once only
    EXPECT_EQ(display.GetAnimate(), 0);
    display.SetAnimate(1);
  }
  {
    CStandardFX fx;
    ASSERT_EQ(fx.Init(&display), 1);
    EXPECT_EQ(fx.Free(), 1);
    EXPECT_EQ(fx.Apply(2, 2), 0);
  }  // gone without RestoreAnimate: the flag comes back all the same
  EXPECT_EQ(display.GetAnimate(), 1);
  CStandardFX none;
  EXPECT_EQ(none.Init(nullptr), 0);
  EXPECT_EQ(none.Apply(2, 2), 0);
}

}  // namespace
