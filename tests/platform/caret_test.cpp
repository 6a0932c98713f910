/*
 * Checks the single caret the program shares, which belongs to the window that created it and
 * shows only while its hide count is zero. Creation sets the count to one, a hide adds one, and a
 * show takes one off but never goes below zero.
 */
#include "platform/caret.h"

#include <gtest/gtest.h>

#include "platform/window.h"
#include "support/headless_fixture.h"

namespace {

class CaretTest : public HeadlessTest {};

TEST_F(CaretTest, HideCountNeedsAShowForEachHide) {
  plat::WindowHandle window = MakeWindow();
  ASSERT_EQ(plat::CreateCaret(window, 8, 16), 1);
  EXPECT_FALSE(plat::GetCaretState().Visible());  // created hidden
  EXPECT_EQ(plat::ShowCaret(window), 1);
  EXPECT_TRUE(plat::GetCaretState().Visible());
  EXPECT_EQ(plat::ShowCaret(window), 1);  // no credit for later hides
  EXPECT_EQ(plat::HideCaret(window), 1);
  EXPECT_FALSE(plat::GetCaretState().Visible());
  EXPECT_EQ(plat::HideCaret(nullptr), 1);  // no window: the caret's own
  // Two hides took the count from 0 to 2, so this show leaves 1 and the caret is still hidden.
  EXPECT_EQ(plat::ShowCaret(window), 1);
  EXPECT_EQ(plat::GetCaretState().hideCount, 1);
  EXPECT_EQ(plat::ShowCaret(window), 1);
  EXPECT_TRUE(plat::GetCaretState().Visible());

  EXPECT_EQ(plat::SetCaretPos(24, 32), 1);
  plat::CaretState caret = plat::GetCaretState();
  EXPECT_EQ(caret.window, window);
  EXPECT_EQ(caret.x, 24);
  EXPECT_EQ(caret.y, 32);
  EXPECT_EQ(caret.width, 8);
  EXPECT_EQ(caret.height, 16);
}

TEST_F(CaretTest, OneCaretPerProgram) {
  plat::WindowHandle first = MakeWindow();
  plat::WindowHandle second = MakeWindow();
  plat::CreateCaret(first, 8, 16);
  plat::ShowCaret(first);
  ASSERT_EQ(plat::CreateCaret(second, 4, 4), 1);  // replaces the first, hidden again
  EXPECT_EQ(plat::GetCaretState().window, second);
  EXPECT_FALSE(plat::GetCaretState().Visible());
  // The first window still exists but no longer owns the caret, so its calls fail.
  EXPECT_EQ(plat::ShowCaret(first), 0);
  EXPECT_EQ(plat::HideCaret(first), 0);

  // The caret goes with its window.
  plat::DestroyWindow(second);
  EXPECT_EQ(plat::GetCaretState().window, nullptr);
  EXPECT_EQ(plat::DestroyCaret(), 0);
  EXPECT_EQ(plat::SetCaretPos(1, 1), 0);
  // The handle of a destroyed window cannot get a new caret.
  EXPECT_EQ(plat::CreateCaret(second, 4, 4), 0);

  plat::CreateCaret(first, 8, 16);
  EXPECT_EQ(plat::DestroyCaret(), 1);
  EXPECT_EQ(plat::ShowCaret(nullptr), 0);
}

}  // namespace
