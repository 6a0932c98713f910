#include "platform/window.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "platform/headless.h"
#include "platform/system.h"
#include "support/headless_test.h"

namespace {

std::vector<std::uint32_t> g_messages;

plat::LResult NoteProc(plat::WindowHandle w, std::uint32_t m, plat::WParam wp, plat::LParam lp) {
  g_messages.push_back(m);
  return plat::DefWindowProc(w, m, wp, lp);
}

class WindowTest : public HeadlessTest {};

TEST_F(WindowTest, SurfaceHasTheClientSizeAndTheClassBackground) {
  ASSERT_EQ(plat::RegisterWindowClass("White", plat::DefWindowProc, 1), 1);
  ASSERT_EQ(plat::RegisterWindowClass("Black", plat::DefWindowProc, 0), 1);
  plat::WindowHandle white = plat::CreateWindow("White", "w", 0, 3, 2);
  plat::WindowHandle black = plat::CreateWindow("Black", "b", 0, 1, 1);
  ASSERT_NE(white, nullptr);
  ASSERT_NE(black, nullptr);
  int w = 0, h = 0;
  const std::uint32_t* s = plat::GetSurface(white, &w, &h);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(std::vector<std::uint32_t>(s, s + 6), std::vector<std::uint32_t>(6, 0x00FFFFFFu));
  EXPECT_EQ(plat::GetSurface(black, nullptr, nullptr)[0], 0u);
  EXPECT_EQ(plat::GetClientSize(white, &w, &h), 1);
  EXPECT_EQ(w * 10 + h, 32);
  EXPECT_EQ(plat::GetInputWindow(), white);
}

TEST_F(WindowTest, FullScreenTakesTheScreenSize) {
  plat::SetHeadlessScreenSize(320, 200);
  plat::RegisterWindowClass("Full", plat::DefWindowProc, 0);
  plat::WindowHandle window = plat::CreateWindow("Full", "f", 1, 10, 10);
  int w = 0, h = 0;
  ASSERT_EQ(plat::GetClientSize(window, &w, &h), 1);
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 200);
}

TEST_F(WindowTest, CreationAndRegistrationFailures) {
  plat::SetLastError(0);
  EXPECT_EQ(plat::CreateWindow("Nothing", "x", 0, 10, 10), nullptr);
  EXPECT_EQ(plat::GetLastError(), ENOENT);
  plat::RegisterWindowClass("Small", plat::DefWindowProc, 0);
  EXPECT_EQ(plat::CreateWindow("Small", "x", 0, 0, 10), nullptr);
  EXPECT_EQ(plat::CreateWindow("Small", "x", 0, 10, -1), nullptr);
  EXPECT_EQ(plat::RegisterWindowClass("Small", plat::DefWindowProc, 1), 0);
  EXPECT_EQ(plat::GetLastError(), EEXIST);
  EXPECT_EQ(plat::RegisterWindowClass("", plat::DefWindowProc, 1), 0);
  EXPECT_EQ(plat::ClassExists("Small"), 1);
  EXPECT_EQ(plat::ClassExists("small"), 0);
  EXPECT_EQ(plat::GetInputWindow(), nullptr);
}

TEST_F(WindowTest, DestroySendsDestroyOnceAndMovesTheInput) {
  g_messages.clear();
  plat::WindowHandle first = MakeWindow(8, 8, NoteProc);
  plat::WindowHandle second = MakeWindow(8, 8, NoteProc);
  plat::InvalidateWindow(first);
  plat::DestroyWindow(first);
  plat::DestroyWindow(first);
  EXPECT_EQ(g_messages, std::vector<std::uint32_t>{plat::kMsgDestroy});
  EXPECT_EQ(plat::IsWindow(first), 0);
  EXPECT_EQ(plat::GetClientSize(first, nullptr, nullptr), 0);
  EXPECT_EQ(plat::GetInputWindow(), second);
  plat::Message msg;
  plat::GetMessage(&msg);  // the new window's first paint, none for the destroyed one
  EXPECT_EQ(msg.message, plat::kMsgPaint);
  EXPECT_EQ(msg.window, second);
}

}  // namespace
