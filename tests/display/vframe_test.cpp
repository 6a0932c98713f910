// VFrame and the frame-set routines: deep copies, colour replacement, images by number, the
// ring add that never overwrites, and the removes (ASan watches every free).
#include "display/vframe.h"

#include <gtest/gtest.h>

#include <memory>

#include "display/vframe_set.h"
#include "framework/cell_array.h"
#include "support/console_fixture.h"

namespace {

struct SetFree {
  void operator()(CVFrameSet* set) const { FreeVFrameSet(set); }
};
using Frame = std::unique_ptr<VFrame, VFrameFree>;

// A frame of a COLOR, a 2 x 1 IMAGE, a PIXELS list, a CEND and a second COLOR, with room for
// one more entity.
Frame MakeFrame() {
  Frame frame(new VFrame);
  EXPECT_EQ(frame->Init(6), 1);
  frame->AddEntity(kVFColor, new CVFColor{1, 2, 3});
  auto* image = new CBArray;
  image->Create(2, 1, 4);
  image->Fill(7);
  frame->AddEntity(kVFImage, image);
  auto* pixels = new CVFPixels;
  static_cast<std::int16_t*>(pixels->Init(2, 2))[1] = 5;
  frame->AddEntity(kVFPixels, pixels);
  frame->AddEntity(kVFCEnd, VFNoRecord());
  frame->AddEntity(kVFColor, new CVFColor{9, 9, 9});
  return frame;
}

class VFrameTest : public ConsoleTest {};

TEST_F(VFrameTest, ACopyIsDeep) {
  Frame source = MakeFrame();
  Frame copy(new VFrame);
  ASSERT_EQ(InitByCopyVFrame(source.get(), copy.get()), 1);
  ASSERT_EQ(copy->capacity, 6);
  ASSERT_EQ(copy->EntityCount(), 5);
  for (int pos = 1; pos <= 5; ++pos) EXPECT_EQ(copy->GetType(pos), source->GetType(pos)) << pos;
  EXPECT_NE(copy->GetItem(1), source->GetItem(1));
  EXPECT_NE(GetFrameImage(copy.get(), 1), GetFrameImage(source.get(), 1));
  EXPECT_NE(copy->Record<CVFPixels>(3)->data, source->Record<CVFPixels>(3)->data);
  EXPECT_EQ(copy->GetItem(4), VFNoRecord());
  // The copy outlives its source.
  source.reset();
  std::uint8_t cell[4] = {};
  ASSERT_TRUE(GetFrameImage(copy.get(), 1)->GetCell(cell, 1, 0));
  EXPECT_EQ(cell[0], 7);
  EXPECT_EQ(copy->Record<CVFPixels>(3)->Values()[1], 5);
  EXPECT_EQ(copy->Record<CVFColor>(5)->r, 9);
  EXPECT_EQ(AllText(), "");
}

TEST_F(VFrameTest, CopyErrors) {
  Frame source = MakeFrame();
  Frame empty(new VFrame);
  Frame target(new VFrame);
  EXPECT_EQ(InitByCopyVFrame(empty.get(), target.get()), 1);  // nothing to copy
  EXPECT_EQ(target->capacity, 0);
  Frame full = MakeFrame();
  EXPECT_EQ(InitByCopyVFrame(source.get(), full.get()), 0);
  EXPECT_EQ(AllText(), "ERROR (InitByCopyVFrame): Frame already initialized\n");
  // An entity whose record cannot be copied: an image without cells.
  source->AddEntity(kVFImage, new CBArray);
  EXPECT_EQ(InitByCopyVFrame(source.get(), target.get()), 0);
  EXPECT_NE(AllText().find("ERROR (InitByCopyVFrame): Copy failed for entity 6\n"), std::string::npos);
  EXPECT_EQ(target->EntityCount(), 5);  // its owner frees what was copied
  EXPECT_EQ(InitByCopyVFrame(nullptr, target.get()), 0);
}

TEST_F(VFrameTest, ReplaceColourAndImagesByNumber) {
  Frame frame = MakeFrame();
  const CVFColor old{1, 2, 3}, fresh{4, 5, 6};
  ASSERT_EQ(ReplaceVFColor(frame.get(), &old, &fresh), 1);
  EXPECT_EQ(frame->Record<CVFColor>(1)->b, 6);
  EXPECT_EQ(frame->Record<CVFColor>(5)->b, 9);  // another colour stays
  EXPECT_EQ(ReplaceVFColor(frame.get(), nullptr, &fresh), 0);
  EXPECT_EQ(AllText(), "ERROR (ReplaceVFColor): Missing param(s)\n");
  frame->AddEntity(kVFColor, VFNoRecord());
  EXPECT_EQ(ReplaceVFColor(frame.get(), &old, &fresh), 0);
  EXPECT_NE(AllText().find("ERROR (ReplaceVFColor): Missing frame 6\n"), std::string::npos);

  EXPECT_NE(GetFrameImage(frame.get(), 1), nullptr);
  EXPECT_EQ(GetFrameImage(frame.get(), 2), nullptr);
  EXPECT_EQ(GetFrameImage(frame.get(), 0), nullptr);
  EXPECT_EQ(GetFrameImage(nullptr, 1), nullptr);
}

TEST_F(VFrameTest, TheSetRingNeverOverwritesAndRemovesFree) {
  std::unique_ptr<CVFrameSet, SetFree> set(new CVFrameSet);
  ASSERT_EQ(set->Init(3, 0), 1);
  Frame a = MakeFrame(), b = MakeFrame(), c = MakeFrame(), d = MakeFrame();
  ASSERT_EQ(set->AddFree(5, a.get()), 1);
  ASSERT_EQ(set->AddFree(6, b.get()), 1);
  ASSERT_EQ(set->AddFree(7, c.get()), 1);
  a.release(), b.release(), c.release();
  EXPECT_EQ(set->AddFree(8, d.get()), 0);
  EXPECT_EQ(set->GetByID(5)->EntityCount(), 5);

  EXPECT_EQ(RemoveVFrame(set.get(), 6), 1);
  EXPECT_EQ(set->GetByID(6), nullptr);
  EXPECT_EQ(RemoveVFrame(set.get(), 6), 0);
  EXPECT_EQ(RemoveVFrame(set.get(), 0), 0);
  EXPECT_EQ(RemoveVFrame(nullptr, 5), 0);
  // The emptied slot takes the next frame.
  ASSERT_EQ(set->AddFree(8, d.get()), 1);
  int slot = -1;
  EXPECT_EQ(set->FindSlot(8, &slot), 1);
  EXPECT_EQ(slot, 1);
  // Taken out, a frame is the caller's.
  Frame taken(set->TakeAt(slot));
  EXPECT_EQ(taken.get(), d.release());
  EXPECT_EQ(set->GetAt(slot), nullptr);
  EXPECT_EQ(set->GetByID(8), nullptr);
  FreeVFrameSet(nullptr);
  FreeVFrame(nullptr);
}

}  // namespace
