/*
 * Checks windows on the headless backend: what class registration and window creation accept, the
 * size and first pixels of a surface, what destroying a window leaves behind, and when deferred
 * paints run. Paint order is observed through a string that the Painter objects of a test share:
 * PaintPixel appends its owner's name and then draws. Painters and log live on the test's stack
 * and are handed over as raw pointers, so a test has to run or cancel each paint before they go
 * out of scope.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "support/headless_fixture.h"

namespace {

// A window procedure gets no pointer of the test's own, so NoteProc records here. The list
// outlives a test, which therefore clears it before use.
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
  // The first window made keeps the input; making black did not take it.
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
  // Zeroed so that the ENOENT below can only come from this failed creation.
  plat::SetLastError(0);
  EXPECT_EQ(plat::CreateWindow("Nothing", "x", 0, 10, 10), nullptr);
  EXPECT_EQ(plat::GetLastError(), ENOENT);
  plat::RegisterWindowClass("Small", plat::DefWindowProc, 0);
  EXPECT_EQ(plat::CreateWindow("Small", "x", 0, 0, 10), nullptr);
  EXPECT_EQ(plat::CreateWindow("Small", "x", 0, 10, -1), nullptr);
  // A name is registered once: the second try fails with EEXIST, even with another background.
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
  // Leaves a paint pending for the window about to go; the GetMessage below must pass it over and
  // deliver the second window's.
  plat::InvalidateWindow(first);
  plat::DestroyWindow(first);
  plat::DestroyWindow(first);
  // One entry in all: the second DestroyWindow on the same handle sends nothing.
  EXPECT_EQ(g_messages, std::vector<std::uint32_t>{plat::kMsgDestroy});
  EXPECT_EQ(plat::IsWindow(first), 0);
  EXPECT_EQ(plat::GetClientSize(first, nullptr, nullptr), 0);
  EXPECT_EQ(plat::GetInputWindow(), second);
  plat::Message msg;
  plat::GetMessage(&msg);  // the new window's first paint, none for the destroyed one
  EXPECT_EQ(msg.message, plat::kMsgPaint);
  EXPECT_EQ(msg.window, second);
}

// Deferred paints: each owner's paint fills the top-left pixel with its colour and notes its
// name, so a test sees which paints ran, in what order, and whether before the call that
// set them off.
struct Painter {
  const char* name;
  std::uint32_t colour;
  plat::WindowHandle window;
  std::string* log;
};

// The name is logged before the drawing, so a paint set off by that drawing would show up after it
// in the log.
void PaintPixel(void* owner) {
  auto* p = static_cast<Painter*>(owner);
  *p->log += p->name;
  plat::DcHandle dc = plat::GetDC(p->window);
  plat::FillRect(dc, 0, 0, 1, 1, {static_cast<std::uint8_t>(p->colour >> 16), static_cast<std::uint8_t>(p->colour >> 8),
                                  static_cast<std::uint8_t>(p->colour)});
  plat::ReleaseDC(p->window, dc);
}

TEST_F(WindowTest, DeferredPaintsRunBeforeTheWindowIsDrawnIntoReadOrDestroyed) {
  struct Trigger {
    const char* name;
    std::function<void(plat::WindowHandle)> call;
    bool drawsOverThePixel;  // the call itself then leaves 0x000001 at the top-left pixel
  };
  const std::uint32_t mark[] = {0x000001u};
  const Trigger triggers[] = {
      {"FillRect",
       [](plat::WindowHandle w) {
         plat::DcHandle dc = plat::GetDC(w);
         plat::FillRect(dc, 0, 0, 1, 1, {0, 0, 1});
         plat::ReleaseDC(w, dc);
       },
       true},
      {"TextOut",
       [](plat::WindowHandle w) {
         plat::DcHandle dc = plat::GetDC(w);
         plat::SelectFont(dc, plat::GetStockFont(plat::kSystemFixedFont));
         plat::SetBkColor(dc, {0, 0, 1});
         // A space has no ink, so the pixel is left with just the background colour.
         plat::TextOut(dc, 0, 0, " ", 1);
         plat::ReleaseDC(w, dc);
       },
       true},
      {"StretchBits",
       [&mark](plat::WindowHandle w) {
         plat::DcHandle dc = plat::GetDC(w);
         plat::StretchBits(dc, 0, 0, 1, 1, 0, 0, 1, 1, mark, 1, 1);
         plat::ReleaseDC(w, dc);
       },
       true},
      {"GetSurface", [](plat::WindowHandle w) { plat::GetSurface(w, nullptr, nullptr); }, false},
      {"SaveSurfacePng", [](plat::WindowHandle w) { plat::SaveSurfacePng(w, "shot.png"); }, false},
      {"DestroyWindow", [](plat::WindowHandle w) { plat::DestroyWindow(w); }, false},
  };
  for (const Trigger& t : triggers) {
    SCOPED_TRACE(t.name);
    plat::WindowHandle window = MakeWindow(4, 4);
    std::string log;
    Painter a{"A", 0x0000AAu, window, &log}, b{"B", 0x0000BBu, window, &log}, c{"C", 0x0000CCu, window, &log};
    // A paint is known by its owner: the same &a again adds nothing, and &c is enough to cancel
    // c's.
    plat::DeferPaint(window, PaintPixel, &a);
    plat::DeferPaint(window, PaintPixel, &a);  // again: still one paint
    EXPECT_EQ(log, "");
    plat::DeferPaint(window, PaintPixel, &b);  // what a put off lands first
    EXPECT_EQ(log, "A");
    // Makes b run and leaves c pending; c is then cancelled, so putting a off again has nothing to
    // run and the log stays AB.
    plat::DeferPaint(window, PaintPixel, &c);
    plat::CancelDeferredPaint(window, &c);
    plat::DeferPaint(window, PaintPixel, &a);
    EXPECT_EQ(log, "AB") << "a cancelled paint does not run";
    // The pending a runs first and colours the pixel 0x0000AA; a call that draws then covers it
    // with 0x000001. A paint run too late would leave 0x0000AA on top.
    t.call(window);
    EXPECT_EQ(log, "ABA");
    // A destroyed window keeps its last frame for a test to read.
    EXPECT_EQ(plat::GetSurface(window, nullptr, nullptr)[0], t.drawsOverThePixel ? 0x000001u : 0x0000AAu);
    plat::GetSurface(window, nullptr, nullptr);
    EXPECT_EQ(log, "ABA") << "each paint runs once";
  }
}

// Paints put off for watched regions wait for drawing that touches their own region.
TEST_F(WindowTest, DeferredPaintsOfRegionsWaitForDrawingOverThem) {
  plat::WindowHandle window = MakeWindow(4, 4);
  std::string log;
  Painter a{"A", 0x0000AAu, window, &log}, b{"B", 0x0000BBu, window, &log}, c{"C", 0x0000CCu, window, &log};
  // The numbers are left, top, width and height: a has columns 0 and 1, b has 2 and 3, c has 1 and
  // 2.
  plat::WatchRegion(window, &a, 0, 0, 2, 4);
  plat::WatchRegion(window, &b, 2, 0, 2, 4);
  plat::WatchRegion(window, &c, 1, 0, 2, 4);  // over both
  plat::DeferPaint(window, PaintPixel, &a);
  plat::DeferPaint(window, PaintPixel, &b);
  EXPECT_EQ(log, "") << "apart, neither waits for the other";
  plat::DcHandle dc = plat::GetDC(window);
  // Pixel (3, 3) is in b's region alone. B itself draws at (0, 0), inside a's region, and still
  // does not set off A.
  plat::FillRect(dc, 3, 3, 1, 1, {});
  EXPECT_EQ(log, "B");
  plat::DeferPaint(window, PaintPixel, &b);
  // c overlaps both, so a, pending since the start, and b, put off again, run in the order they
  // were put off.
  plat::DeferPaint(window, PaintPixel, &c);
  EXPECT_EQ(log, "BAB") << "a region over both";
  // Column 0 is outside c's region and a has nothing pending, so nothing runs.
  plat::FillRect(dc, 0, 0, 1, 1, {});
  EXPECT_EQ(log, "BAB");
  plat::GetSurface(window, nullptr, nullptr);
  EXPECT_EQ(log, "BABC");
  plat::ReleaseDC(window, dc);
}

// A paint that draws does not set off the paints behind it before it is done.
TEST_F(WindowTest, DeferredPaintDrawsWithoutStartingTheNext) {
  plat::WindowHandle window = MakeWindow(4, 4);
  std::string log;
  Painter a{"A", 0x0000AAu, window, &log}, b{"B", 0x0000BBu, window, &log};
  struct Twice {
    Painter* first;
    std::string* log;
  } twice{&a, &log};
  auto paintTwice = [](void* owner) {
    auto* t = static_cast<Twice*>(owner);
    PaintPixel(t->first);
    *t->log += "|";
    PaintPixel(t->first);
  };
  plat::DeferPaint(window, paintTwice, &twice);
  // With no regions watched, putting b off runs the pending double paint. Its first drawing must
  // not let B in: A|AB, not AB|A.
  plat::DeferPaint(window, PaintPixel, &b);
  plat::GetSurface(window, nullptr, nullptr);
  EXPECT_EQ(log, "A|AB");
}

}  // namespace
