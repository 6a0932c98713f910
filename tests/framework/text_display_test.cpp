/*
 * Checks the text display at two levels: the ring of text rows with its cursor, and the pixels
 * that reach the window. The first tests print, scroll, resize and edit, then compare rows and
 * cursor with values worked out by hand. The painting tests run the same calls on displays that
 * draw at once and on displays that put drawing off, and expect the same surface whenever it is
 * looked at. Looking matters there, because reading the surface is what makes put-off drawing
 * land. A display needs its window, text size, ring and font set up, in that order here, before it
 * is used.
 */
#include "framework/text_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "framework/font_spec.h"
#include "framework/text_display_registry.h"
#include "platform/backend.h"
#include "platform/caret.h"
#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/headless_fixture.h"

namespace {

// For a string of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole string
// is erased and an empty row compares equal to "".
std::string Trim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// The pause callback receives nothing but the display, so its call count and its answer live in
// globals. SetUp resets them, which keeps one test's pauses out of the next.
int g_pauseCalls = 0;
int g_pauseResult = 1;
int CountingPause(CTextDisplay*) {
  ++g_pauseCalls;
  return g_pauseResult;
}

// Gives a test a 640 by 480 window and displays that live until TearDown. The displays are held
// through unique_ptr, so a pointer from Make stays valid when the vector grows for another
// display.
class TextDisplayTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    window_ = MakeWindow(640, 480);
    ASSERT_NE(window_, nullptr);
    g_pauseCalls = 0;
    g_pauseResult = 1;
  }
  // Displays hold platform fonts: they go before the backend shuts down.
  void TearDown() override {
    displays_.clear();
    HeadlessTest::TearDown();
  }

  // The text size comes before the ring because a ring row is as wide as the display. ringRows may
  // equal rows, which leaves nothing to scroll back to.
  CTextDisplay* Make(int columns, int rows, int ringRows) {
    displays_.push_back(std::make_unique<CTextDisplay>());
    CTextDisplay* d = displays_.back().get();
    d->SetWindow(window_, 0, 0);
    d->SetTextSize(columns, rows);
    EXPECT_EQ(d->InitBuffer(ringRows), 1);
    EXPECT_EQ(d->ApplyDefaultFont(1, nullptr), 1);
    return d;
  }

  // Top row first, with one entry for each row of the view; a blank row gives "". Trailing blanks
  // are lost here, so tests that care about them read GetRowText instead.
  std::vector<std::string> Visible(CTextDisplay* d) {
    std::vector<std::string> out;
    for (int i = 0; i < d->GetRows(); ++i) out.push_back(Trim(d->GetVisibleRowText(i)));
    return out;
  }

  // Both ends are included. The newline after the last row leaves the cursor at the start of a
  // fresh row, so PrintRows(d, 0, 4) on a new display ends on ring row 5.
  void PrintRows(CTextDisplay* d, int from, int to) {
    // Appended rather than "L" + to_string: g++ 12 warns falsely (-Wrestrict) on that form.
    for (int i = from; i <= to; ++i) {
      std::string row = "L";
      row += std::to_string(i);
      d->Print(row.c_str(), 1);
    }
  }

  plat::WindowHandle window_ = nullptr;
  std::vector<std::unique_ptr<CTextDisplay>> displays_;
};

enum class Call { kPrint, kNoWrap, kLines, kClipped, kAtHalf };

// One row of the layout table: the call to make on an empty display of the given width, and the
// text and cursor it must leave.
struct WriteCase {
  const char* name;
  int columns;
  Call call;
  const char* text;
  int newline;
  // Just the rows listed are compared, so a case ends its list with "" when the row below has to
  // be empty.
  std::vector<std::string> rows;  // first visible rows, trailing blanks removed
  int ringRow, col;               // cursor afterwards
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter, so a
// failure shows the case's name instead of a dump of the struct's bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class TextDisplayWriteTest : public TextDisplayTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(TextDisplayWriteTest, LaysOutText) {
  const WriteCase& c = GetParam();
  CTextDisplay* d = Make(c.columns, 5, 20);
  switch (c.call) {
    case Call::kPrint: EXPECT_EQ(d->Print(c.text, c.newline), 1); break;
    case Call::kNoWrap: EXPECT_EQ(d->PrintNoWrap(c.text, c.newline), 1); break;
    case Call::kLines: EXPECT_EQ(d->PrintLines(c.text), 1); break;
    case Call::kClipped: EXPECT_EQ(d->PrintClipped(c.text, c.newline), 1); break;
    case Call::kAtHalf: EXPECT_EQ(d->PrintAtFraction(0.5f, c.text, c.newline), 1); break;
  }
  std::vector<std::string> shown = Visible(d);
  shown.resize(c.rows.size());
  EXPECT_EQ(shown, c.rows);
  // Starting at -1 makes a GetCursor that writes nothing fail, as no case expects a negative
  // position.
  std::int16_t ringRow = -1, col = -1;
  d->GetCursor(&ringRow, &col);
  EXPECT_EQ(ringRow, c.ringRow);
  EXPECT_EQ(col, c.col);
}

// The cases keep the c_str() pointers of the two strings below, so these must outlive them, and
// k30 has to be defined first because both are built from it.
const std::string k30 = std::string(30, 'y');
const std::string kBlankAt6 = "abcdef " + k30;  // the blank is the 24th character back from the edge
const std::string kBlankAt5 = "abcde " + k30;   // one further: out of reach

// Filling the last column already ends the line. Ten characters in ten columns put the cursor at
// row 1, column 0, and a newline after them moves on to row 2, leaving row 1 empty. Clipped text
// is the exception: the cursor stays on row 0 at column 10, one past the last. At fraction 0.5,
// "abcd" has 10 - 4 = 6 spare columns, so it starts at column 3 and the cursor ends at 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextDisplayWriteTest,
    ::testing::Values(
        WriteCase{"ExactFitThenNewlineGivesEmptyLine", 10, Call::kPrint, "abcdefghij", 1, {"abcdefghij", "", ""}, 2, 0},
        WriteCase{"ExactFitWithoutNewlineEndsTheLine", 10, Call::kPrint, "abcdefghij", 0, {"abcdefghij", ""}, 1, 0},
        WriteCase{"ShortWordMovesWhole", 10, Call::kPrint, "hello world", 0, {"hello", "world"}, 1, 5},
        WriteCase{"BlankAtLookBackLimitIsFound", 30, Call::kPrint, kBlankAt6.c_str(), 0,
                  {"abcdef", k30.substr(0, 30)}, 2, 0},
        WriteCase{"LongWordBeyondLookBackIsBroken", 30, Call::kPrint, kBlankAt5.c_str(), 0,
                  {"abcde " + k30.substr(0, 24), k30.substr(0, 6)}, 1, 6},
        WriteCase{"NoWrapBreaksAtTheEdge", 10, Call::kNoWrap, "hello world", 0, {"hello worl", "d"}, 1, 1},
        WriteCase{"LinesKeepsEmptyPiece", 10, Call::kLines, "A\n\nB", 0, {"A", "", "B"}, 2, 1},
        WriteCase{"ClippedStopsAtTheEdge", 10, Call::kClipped, "0123456789abc", 0, {"0123456789", ""}, 0, 10},
        WriteCase{"FractionHalfCentres", 10, Call::kAtHalf, "abcd", 0, {"   abcd"}, 0, 7}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST_F(TextDisplayTest, WrappedLineKeepsItsBlankAtTheEnd) {
  CTextDisplay* d = Make(10, 5, 20);
  d->Print("hello world");
  EXPECT_EQ(d->GetRowText(0), "hello     ");
  // The blank is part of the first line's write: the next line starts with the word.
  EXPECT_EQ(d->GetRowText(1).substr(0, 5), "world");
}

// Each newline enters the next ring row. After seven lines the cursor is on row 7 mod 5 = 2, which
// held L2 and is blanked on entry, so L3 to L6 are what is left.
TEST_F(TextDisplayTest, RingReuseBlanksRowsAndScrollbackStopsAtOldest) {
  CTextDisplay* d = Make(10, 3, 5);
  ASSERT_EQ(d->SetCaretEnabled(1), 1);
  ASSERT_EQ(d->CreateCaret(), 1);
  PrintRows(d, 0, 6);  // seven lines through a five-row ring
  EXPECT_EQ(d->GetRingRow(), 2);
  EXPECT_EQ(d->GetLinesUsed(), 5);
  EXPECT_EQ(d->GetRowText(2), std::string(10, ' ')) << "L2's row is blanked when entered again";
  EXPECT_EQ(Visible(d), (std::vector<std::string>{"L5", "L6", ""}));

  // With five lines used and three in view, the view can go back 5 - 3 = 2 lines, so -100 is cut
  // to -2. The call still reports success, and the caret is hidden while its row is out of place.
  EXPECT_EQ(d->Scroll(-100), 1);
  EXPECT_EQ(d->GetScrollOffset(), -2);
  EXPECT_EQ(Visible(d), (std::vector<std::string>{"L3", "L4", "L5"}));
  EXPECT_FALSE(plat::GetCaretState().Visible());
  d->Scroll(-1);
  EXPECT_EQ(d->GetScrollOffset(), -2);

  // Output returns to the live rows first.
  d->Print("x");
  EXPECT_EQ(d->GetScrollOffset(), 0);
  EXPECT_EQ(Visible(d), (std::vector<std::string>{"L5", "L6", "x"}));
  EXPECT_TRUE(plat::GetCaretState().Visible());
}

// The ring has just three rows. After L0 to L2 the cursor is back on row 0, and the next newline
// enters row 1, where L1 survives because no-clear is on.
TEST_F(TextDisplayTest, NoClearKeepsTheReusedRow) {
  CTextDisplay* d = Make(10, 3, 3);
  PrintRows(d, 0, 2);  // row 0 is entered again, blank
  d->Print("abc");
  d->SetNoClear(1);
  d->NewLine();
  EXPECT_EQ(Trim(d->GetRowText(1)), "L1");
}

TEST_F(TextDisplayTest, ScrollWithinUnwrappedRing) {
  CTextDisplay* d = Make(10, 3, 10);
  PrintRows(d, 0, 4);  // cursor on the sixth row
  EXPECT_EQ(d->ScrollToTop(), 1);
  EXPECT_EQ(Visible(d), (std::vector<std::string>{"L0", "L1", "L2"}));
  d->Scroll(1);
  EXPECT_EQ(Visible(d), (std::vector<std::string>{"L1", "L2", "L3"}));
  // The view stands two lines above the live rows at this point, so paging forward is stopped at
  // offset 0 instead of passing the cursor's row.
  d->ScrollPages(1);
  EXPECT_EQ(d->GetScrollOffset(), 0);
  EXPECT_EQ(Visible(d), (std::vector<std::string>{"L3", "L4", ""}));
}

// Moving the cursor back lowers the count of lines used to 2 but does not forget the rows already
// written. The furthest row used is 5 and the view ends at row 2, so it can move 3 rows forward.
TEST_F(TextDisplayTest, SetRingRowBackLetsTheViewScrollForwardToHighWater) {
  CTextDisplay* d = Make(10, 3, 10);
  PrintRows(d, 0, 4);
  EXPECT_EQ(d->SetRingRow(1), 1);
  EXPECT_EQ(d->GetCursorRow(), 1);
  EXPECT_EQ(d->GetLinesUsed(), 2);
  EXPECT_EQ(Visible(d), (std::vector<std::string>{"L0", "L1", "L2"}));
  EXPECT_EQ(d->Scroll(-1), 1);
  EXPECT_EQ(d->GetScrollOffset(), 0) << "nothing above the first screen";
  d->Scroll(10);
  EXPECT_EQ(d->GetScrollOffset(), 3);
  EXPECT_EQ(Visible(d), (std::vector<std::string>{"L3", "L4", ""}));
  // The ring has rows 0 to 9, so 12 is refused.
  EXPECT_EQ(d->SetRingRow(12), 0);
}

// A page is the row count less one, here 24 - 1 = 23 lines, and lines are counted by newlines: 22
// lines and a print without newline do not pause, the next newline does. The count then starts
// again at 0.
TEST_F(TextDisplayTest, PagePauseEveryPageAndSuspension) {
  CTextDisplay* d = Make(20, 24, 100);
  d->SetPauseCallback(CountingPause, 0);
  d->SetPauseLinesFromRows();
  EXPECT_EQ(d->GetLinesPerPage(), 23);
  // Any other value than 0 is not tested here; 5 reads back as 1, which leaves 2 free for the
  // suspended state.
  d->SetAutoPause(5);
  EXPECT_EQ(d->GetAutoPause(), 1);
  EXPECT_EQ(d->IsPageFresh(), 1);

  PrintRows(d, 1, 22);
  EXPECT_EQ(g_pauseCalls, 0);
  d->Print("no newline");
  EXPECT_EQ(g_pauseCalls, 0);
  d->NewLine();
  EXPECT_EQ(g_pauseCalls, 1);
  EXPECT_EQ(d->GetPauseCount(), 0);

  // An answer of 2 from the callback suspends pausing. The 50 lines printed next would fill two
  // pages, yet the callback is not called again until ResetPauseCount puts the state back to 1.
  g_pauseResult = 2;
  PrintRows(d, 1, 23);
  EXPECT_EQ(g_pauseCalls, 2);
  EXPECT_EQ(d->GetAutoPause(), 2);
  PrintRows(d, 1, 50);
  EXPECT_EQ(g_pauseCalls, 2) << "suspended until the next key wait";
  EXPECT_EQ(d->IsPageFresh(), 0);

  d->ResetPauseCount();
  EXPECT_EQ(d->GetAutoPause(), 1);
  d->CountPauseLine();
  EXPECT_EQ(d->GetPauseCount(), 1);
  EXPECT_EQ(d->IsPageFresh(), 0);

  // A single row would give a page of 1 - 1 = 0 lines; the page is kept at one line at least.
  d->Resize(0, 1);
  d->SetPauseLinesFromRows();
  EXPECT_EQ(d->GetLinesPerPage(), 1);
}

// The second newline completes the two-line page. With no callback, the display prints one error
// row and restarts the count, and pausing stays on. The message has 50 characters, so a width of
// 60 keeps it on one row, and the whole ring is searched as it may have left the view.
TEST_F(TextDisplayTest, PagePauseWithoutCallbackPrintsOnceAndRestarts) {
  CTextDisplay* d = Make(60, 10, 50);
  d->SetPauseCallback(nullptr, 2);
  d->SetAutoPause(1);
  PrintRows(d, 1, 2);
  int errors = 0;
  for (int i = 0; i < d->GetRingRows(); ++i)
    if (Trim(d->GetRowText(i)) == "ERROR (CheckAutoPause): TextDisplayPause undefined") ++errors;
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(d->GetPauseCount(), 0);
  EXPECT_EQ(d->GetAutoPause(), 1);
}

// A mark is stored in the one cell where the cursor stands and swaps the colours from there on.
// "ab" puts the first mark at column 2 and "cd" the second at column 4, so column 3 lies in the
// reversed run but holds no mark itself.
TEST_F(TextDisplayTest, ReverseVideoMarksSwapAndRestoreColours) {
  CTextDisplay* d = Make(20, 5, 10);
  EXPECT_EQ(d->MarkAttribute(1), 0) << "no attribute buffer yet";
  ASSERT_EQ(d->InitAttributes(), 1);
  d->Print("ab");
  EXPECT_EQ(d->MarkAttribute(1), 1);
  EXPECT_EQ(d->GetTextColor().r, 0);
  EXPECT_EQ(d->GetBackColor().g, 255);
  d->Print("cd");
  d->MarkAttribute(1);
  const plat::Color text = d->GetTextColor(), back = d->GetBackColor();
  EXPECT_EQ((std::vector<int>{text.r, text.g, text.b, back.r, back.g, back.b}),
            (std::vector<int>{255, 255, 255, 0, 0, 0}));
  EXPECT_EQ(d->GetAttribute(0, 2), 1);
  EXPECT_EQ(d->GetAttribute(0, 4), 1);
  EXPECT_EQ(d->GetAttribute(0, 3), 0);
  d->Clear();
  EXPECT_EQ(d->GetAttribute(0, 2), 0);
}

// Valid columns are 0 to 9. A refused call leaves the cursor where it was, at column 3 after
// "abc".
TEST_F(TextDisplayTest, SetColumnRefusesOutsideTheRow) {
  CTextDisplay* d = Make(10, 5, 10);
  d->Print("abc");
  EXPECT_EQ(d->SetColumn(10), 0);
  EXPECT_EQ(d->SetColumn(-1), 0);
  EXPECT_EQ(d->GetCursorCol(), 3);
  EXPECT_EQ(d->SetColumn(9), 1);
  EXPECT_EQ(d->GetCursorCol(), 9);
}

// The preset reported back tells which font was used: 0 for the face asked for, 1 for the first
// preset that stands in for it. The face is held in writable arrays because the spec's field takes
// a non-const pointer, and the arrays must last as long as the spec is used.
TEST_F(TextDisplayTest, FontPresetChain) {
  CTextDisplay* d = Make(10, 5, 10);
  int preset = -1;
  EXPECT_EQ(d->ApplyUserFont(nullptr, 1, &preset), 0);

  char proportional[] = "DejaVu Sans";
  CFontSpec spec;
  spec.face = proportional;
  spec.height = 15;
  EXPECT_EQ(d->ApplyUserFont(&spec, 1, &preset), 1);
  EXPECT_EQ(preset, 1) << "a face that is not fixed pitch falls to the first preset";

  // With this flag the same proportional face is accepted, so the result goes from 1 to 0.
  spec.flags = kFontAnyPitch;
  EXPECT_EQ(d->ApplyUserFont(&spec, 1, &preset), 1);
  EXPECT_EQ(preset, 0);

  char mono[] = "DejaVu Sans Mono";
  spec.face = mono;
  spec.flags = 0;
  EXPECT_EQ(d->ApplyUserFont(&spec, 2, &preset), 1);
  EXPECT_EQ(preset, 0);
  int w = 0, h = 0;
  d->GetCellSize(&w, &h);
  EXPECT_GT(w, 0);
  EXPECT_GE(h, 30) << "height 15 at scale 2";

  EXPECT_EQ(d->ApplyDefaultFont(0, &preset), 1);
  EXPECT_EQ(preset, 1);
  EXPECT_EQ(d->ApplyFontPreset(4, 1), 1);
}

// A width change cuts or pads each row in its place and does not wrap the text again. At 6 columns
// "0123456789" becomes "012345", and going back to 12 adds blanks, not the lost digits. Marks move
// with their cells, so the one at row 2, column 2 is found after both changes.
TEST_F(TextDisplayTest, ResizeKeepsRowsAcrossWidthChange) {
  CTextDisplay* d = Make(10, 3, 5);
  d->InitAttributes();
  d->Print("0123456789", 0);  // fills row 0, cursor on row 1
  d->Print("row1", 1);
  d->Print("ab");
  d->MarkAttribute(1);
  d->MarkAttribute(1);

  // Narrower: fits the old ring's bytes, but the rows must still be re-laid.
  ASSERT_EQ(d->Resize(6, 0), 1);
  EXPECT_EQ(d->GetRowText(0), "012345");
  EXPECT_EQ(d->GetRowText(1), "row1  ");
  EXPECT_EQ(d->GetRowText(2), "ab    ");
  EXPECT_EQ(d->GetAttribute(2, 2), 1);

  // Eight visible rows need at least eight ring rows, so the ring grows from 5 to 8.
  ASSERT_EQ(d->Resize(12, 8), 1);
  EXPECT_EQ(d->GetRingRows(), 8);
  EXPECT_EQ(d->GetRowText(0), "012345      ");
  EXPECT_EQ(d->GetRowText(1), "row1        ");
  EXPECT_EQ(d->GetAttribute(2, 2), 1);
  // The cursor also survives both changes: it still stands after "ab".
  d->Print("cd");
  EXPECT_EQ(Trim(d->GetRowText(2)), "abcd");

  // 400 columns by 100 rows is 40000 bytes. A refused size leaves the old width and ring in use,
  // for Resize as well as for InitBuffer.
  EXPECT_EQ(d->Resize(400, 100), 0) << "ring above 32767 bytes";
  EXPECT_EQ(d->GetColumns(), 12);
  CTextDisplay* big = Make(400, 10, 10);
  EXPECT_EQ(big->InitBuffer(100), 0);
  EXPECT_EQ(big->GetRingRows(), 10);
}

// Before the resize the ring's rows are L4, L5, blank, L3, with the cursor on row 6 mod 4 = 2.
// Copying them by index would put L3 last; they have to be laid out from the oldest line on, which
// puts the cursor on row 3.
TEST_F(TextDisplayTest, MoreRowsThanTheRingKeepTheLinesInOrder) {
  CTextDisplay* d = Make(10, 2, 4);
  PrintRows(d, 0, 5);  // the ring has wrapped: L3 is its oldest line
  ASSERT_EQ(d->Resize(0, 6), 1);
  EXPECT_EQ(d->GetRingRows(), 6);
  EXPECT_EQ(Visible(d), (std::vector<std::string>{"L3", "L4", "L5", "", "", ""}));
  EXPECT_EQ(d->GetCursorRow(), 3);
  // L6 to L8 fill rows 3 to 5, and the newline after L8 enters row 0 of the six-row ring again,
  // which drops L3.
  PrintRows(d, 6, 8);
  EXPECT_EQ(Visible(d), (std::vector<std::string>{"L4", "L5", "L6", "L7", "L8", ""}));
  d->ScrollToTop();
  EXPECT_EQ(Visible(d).front(), "L4") << "the oldest line kept";
}

// Ten lines leave the cursor on ring row 10. While the view is shorter than the text, the cursor
// sits on its bottom row: 2 of 3, then 7 of 8. With 15 rows all eleven used rows fit, so the
// cursor stands on row 10 and the rest stays blank.
TEST_F(TextDisplayTest, ResizeRowsMovesCursorIntoView) {
  CTextDisplay* d = Make(10, 5, 20);
  PrintRows(d, 0, 9);
  EXPECT_EQ(d->GetCursorRow(), 4);
  d->Resize(0, 3);
  EXPECT_EQ(d->GetCursorRow(), 2);
  EXPECT_EQ(Visible(d), (std::vector<std::string>{"L8", "L9", ""}));
  d->Resize(0, 8);
  EXPECT_EQ(d->GetCursorRow(), 7);
  d->Resize(0, 3);
  d->Resize(0, 15);
  EXPECT_EQ(d->GetCursorRow(), 10) << "the last line used, now in view";
  d->Print("x");
  EXPECT_EQ(Trim(d->GetVisibleRowText(10)), "x");
}

// Positions run on from the end of one row to the start of the next. The twelve characters leave
// the cursor at row 1, column 2, and three back from there is 10 + 2 - 3 = 9, the last column of
// row 0.
TEST_F(TextDisplayTest, LineEditingAcrossRowBoundary) {
  CTextDisplay* d = Make(10, 5, 10);
  d->PrintNoWrap("0123456789ab");
  std::int16_t row = 0, col = 0;

  d->MoveBack(3, 1);
  d->GetCursor(&row, &col);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(col, 9);
  EXPECT_EQ(d->GetCursorRow(), 0);
  EXPECT_EQ(Trim(d->GetRowText(1)), "ab") << "keepText leaves what it passes";

  // StoreAhead and BlankAhead work from the cursor without moving it. X lands at row 0, column 9
  // and YZW on row 1; blanking three cells then starts at X again and leaves just the W.
  d->StoreAhead("XYZW", 4);
  EXPECT_EQ(d->GetRowText(0), "012345678X");
  EXPECT_EQ(Trim(d->GetRowText(1)), "YZW");
  EXPECT_EQ(d->RedrawAhead(4), 1);
  d->BlankAhead(3);
  EXPECT_EQ(d->GetRowText(0), "012345678 ");
  EXPECT_EQ(Trim(d->GetRowText(1)), "  W");

  d->SetRingRowColumn(1, 3);
  // From row 1, column 3, five back is 10 + 3 - 5 = 8, on row 0. With keepText 0 the five cells
  // passed are blanked, two on row 0 and three on row 1.
  d->MoveBack(5, 0);
  d->GetCursor(&row, &col);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(col, 8);
  EXPECT_EQ(d->GetRowText(0), "01234567  ");
  EXPECT_EQ(d->GetRowText(1), std::string(10, ' '));

  d->EraseBack(3);
  d->GetCursor(&row, &col);
  EXPECT_EQ(col, 5);
  EXPECT_EQ(d->GetRowText(0), "01234     ");
  d->SetColumnMargin(2);
  d->SetColumn(5);
  // Ten cells back from column 5 would pass the start of the row. The erase stops at the margin,
  // so columns 2 to 4 are blanked and "01" stays.
  d->EraseBack(10);
  EXPECT_EQ(d->GetCursorCol(), 2) << "not before the margin";
  EXPECT_EQ(d->GetRowText(0), "01        ");
}

// The view shows ring rows 3 to 5 with the cursor at its bottom. Going back one cell reaches ring
// row 4, and the view follows to rows 2 to 4 so that the cursor keeps its place on screen.
TEST_F(TextDisplayTest, MoveBackOnAFullScreenKeepsTheCursorRow) {
  CTextDisplay* d = Make(10, 3, 10);
  PrintRows(d, 0, 4);
  ASSERT_EQ(d->GetCursorRow(), 2);
  d->MoveBack(1, 1);
  EXPECT_EQ(d->GetRingRow(), 4);
  EXPECT_EQ(d->GetCursorRow(), 2) << "the view moves up instead";
  EXPECT_EQ(d->GetCursorCol(), 9);
  EXPECT_EQ(Visible(d), (std::vector<std::string>{"L2", "L3", "L4"}));
}

// A size of 0 means all the space from the origin to the window's edge, and a negative size is
// refused. Only whole cells count, so the division rounds down; with the origin at y 100 there are
// 480 - 100 = 380 pixels of height left.
TEST_F(TextDisplayTest, AutoTextSizeFitsTheClientArea) {
  CTextDisplay* d = Make(200, 100, 100);
  int w = 0, h = 0;
  d->GetCellSize(&w, &h);
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  EXPECT_EQ(d->AutoTextSize(-1, 0), 0);
  EXPECT_EQ(d->AutoTextSize(0, 0), 1);
  EXPECT_EQ(d->GetColumns(), 640 / w);
  EXPECT_EQ(d->GetRows(), 480 / h);
  d->SetOrigin(0, 100);
  EXPECT_EQ(d->AutoTextSize(320, 0), 1);
  EXPECT_EQ(d->GetColumns(), 320 / w);
  EXPECT_EQ(d->GetRows(), 380 / h);

  // Without a font the cell size is 0 and cannot be divided by. The call has to fail, say so in
  // the display's own text and leave the text size alone. Sixty columns keep the message on one
  // row.
  CTextDisplay* noFont = displays_.emplace_back(std::make_unique<CTextDisplay>()).get();
  noFont->SetWindow(window_, 0, 0);
  noFont->SetTextSize(60, 5);
  noFont->InitBuffer(10);
  EXPECT_EQ(noFont->AutoTextSize(0, 0), 0);
  EXPECT_EQ(Trim(noFont->GetRowText(0)), "ERROR (AutoTextSize): Font size is 0");
  EXPECT_EQ(noFont->GetColumns(), 60);
}

// The dump gives the visible rows without trailing blanks, so the two rows of "main" come out as
// "hello" and an empty line. Displays appear in the order they were registered here.
TEST_F(TextDisplayTest, DumpListsRegisteredDisplays) {
  CTextDisplay* main = Make(10, 2, 10);
  CTextDisplay* side = Make(8, 1, 1);
  RegisterTextDisplay(main, "main");
  RegisterTextDisplay(side, "sidebar");
  main->Print("hello", 1);
  side->Print("HP 7");
  EXPECT_EQ(plat::DumpTextDisplays(), "== main ==\nhello\n\n== sidebar ==\nHP 7\n");
  // Destroying the display is all that happens before the second dump, so its destruction must
  // also take it out of the registry; otherwise the registry would point to a freed object.
  displays_.pop_back();
  EXPECT_EQ(DumpAllTextDisplays(), "== main ==\nhello\n\n");
}

// The cell's pixels, top row first.
std::vector<std::uint32_t> Cell(plat::WindowHandle window, int x, int y, int w, int h) {
  int sw = 0, sh = 0;
  const std::uint32_t* surface = plat::GetSurface(window, &sw, &sh);
  std::vector<std::uint32_t> out;
  for (int row = y; row < y + h && row < sh; ++row)
    for (int col = x; col < x + w && col < sw; ++col) out.push_back(surface[row * sw + col]);
  return out;
}

TEST_F(TextDisplayTest, PrintedCharacterShowsInItsCell) {
  CTextDisplay* d = Make(20, 5, 10);
  d->InitAttributes();
  int w = 0, h = 0;
  d->GetCellSize(&w, &h);
  d->Clear();
  // Copied before the print, so the later comparison shows that "X" does not spill into the row
  // below it.
  const auto neighbour = Cell(window_, 0, h, w * 3, h);
  EXPECT_EQ(d->Print("X"), 1);
  const auto after = Cell(window_, 0, 0, w, h);
  EXPECT_NE(after, Cell(window_, w, 0, w, h)) << "the X cell differs from the blank one beside it";
  EXPECT_EQ(Cell(window_, 0, h, w * 3, h), neighbour);
  bool lit = false;
  for (std::uint32_t px : after) lit = lit || px == 0x00FFFFFF;
  EXPECT_TRUE(lit) << "white text on black";

  // A reverse run paints its cells with the text colour as background.
  d->MarkAttribute(1);
  d->Print(" ");
  d->MarkAttribute(1);
  for (std::uint32_t px : Cell(window_, w, 0, w, h)) ASSERT_EQ(px, 0x00FFFFFFu);
  EXPECT_EQ(d->Redraw(), 1);
  for (std::uint32_t px : Cell(window_, w, 0, w, h)) ASSERT_EQ(px, 0x00FFFFFFu);
  for (std::uint32_t px : Cell(window_, 2 * w, 0, w, h)) ASSERT_EQ(px, 0u);
}

// Print sequences: the surface after each sequence, and at each page pause, must be what it is
// when every write and every line that scrolls draws at once (the reference); where the
// sequence ends on a redrawn view, also what a full redraw of the same ring gives. Reverse
// video on, with no marks, draws the same pixels and redraws rows as they scroll.

using Pixels = std::vector<std::uint32_t>;

// Returns a copy, so it can be compared after the window has been drawn to again. Taking it also
// makes put-off drawing land, which some callers use for that effect alone. A window without a
// surface gives an empty vector.
Pixels Snapshot(plat::WindowHandle window) {
  int w = 0, h = 0;
  const std::uint32_t* surface = plat::GetSurface(window, &w, &h);
  return surface != nullptr ? Pixels(surface, surface + static_cast<std::size_t>(w) * h) : Pixels{};
}

// "same" or where the first pixel differs.
std::string FirstDifference(const Pixels& a, const Pixels& b, int width) {
  if (a.size() != b.size()) return "sizes differ";
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return "first difference at x " + std::to_string(i % width) + ", y " + std::to_string(i / width);
  return "same";
}

std::vector<Pixels> g_pauseShots;
// What the console's page pause does on screen: a prompt, then erased.
int PromptingPause(CTextDisplay* d) {
  g_pauseShots.push_back(Snapshot(d->GetWindow()));
  d->Print("-more-", 0);
  d->EraseBack(6);
  return 1;
}

// d is the display under test; other is a second display in the same window, over part of it.
using Step = std::function<void(CTextDisplay* d, CTextDisplay* other)>;

Step Lines(int from, int to) {
  return [=](CTextDisplay* d, CTextDisplay*) {
    const char* words[] = {"ash", "birch", "cedar", "elm", "hazel", "oak", "rowan", "yew"};
    for (int i = from; i <= to; ++i) {
      std::string line = std::to_string(i);
      for (int w = 0; w <= i % 4; ++w) line += std::string(" ") + words[(i + w) % 8];
      d->Print(line.c_str(), 1);
    }
  };
}

// The steps run in order on fresh displays, once for each way of painting. endsRedrawn may be true
// just where the last step leaves no old pixels in the view, since the end is then also compared
// with a full redraw.
struct SequenceCase {
  const char* name;
  std::vector<Step> steps;
  bool endsRedrawn;  // the last step leaves the view as a full redraw draws it
};

const SequenceCase kSequences[] = {
    {"PlainLines", {Lines(0, 4), Lines(5, 30)}, true},
    {"WrappedLines",
     {Lines(0, 6),
      [](CTextDisplay* d, CTextDisplay*) {
        d->Print("The road to Harrowmere winds past the old mill by the river", 1);
        d->Print("Averyveryverylongwordthatcannotwrap at a blank", 1);
        d->Print("exactly twenty chars", 1);  // fills the row: an empty line follows
        d->PrintNoWrap("broken exactly at the right edge", 1);
        d->PrintLines("A\n\nB");
        d->NewLine();
        d->Print("a prompt> ");
        d->Print("typed", 1);
      }},
     true},
    {"PagePause",
     {[](CTextDisplay* d, CTextDisplay*) {
        // The display has six rows, so a page is five lines. Lines(0, 9) already passes a pause,
        // and the long line after it can reach one while it is being wrapped.
        d->SetPauseCallback(PromptingPause, 0);
        d->SetPauseLinesFromRows();
        d->SetAutoPause(1);
      },
      Lines(0, 9),
      [](CTextDisplay* d, CTextDisplay*) { d->Print("a long line that wraps over more than one row of the display", 1); },
      Lines(10, 20)},
     true},
    {"ScrollBackThenNewLine",
     {Lines(0, 15), [](CTextDisplay* d, CTextDisplay*) { d->Scroll(-3); },
      [](CTextDisplay* d, CTextDisplay*) { d->Print("back to the live rows", 1); }, Lines(16, 17),
      [](CTextDisplay* d, CTextDisplay*) { d->ScrollPages(-1); }, [](CTextDisplay* d, CTextDisplay*) { d->Print("and again"); }},
     true},
    {"ResizeSmaller", {Lines(0, 9), [](CTextDisplay* d, CTextDisplay*) { d->Resize(14, 4); }, Lines(10, 14)}, true},
    {"ResizeLarger", {Lines(0, 9), [](CTextDisplay* d, CTextDisplay*) { d->Resize(24, 8); }, Lines(10, 12)}, true},
    {"ReverseVideoAfterLines",
     {[](CTextDisplay* d, CTextDisplay*) { d->InitAttributes(); }, Lines(0, 8),
      [](CTextDisplay* d, CTextDisplay*) {
        d->MarkAttribute(1);
        d->Print("reverse");
        d->MarkAttribute(1);
        d->Print(" normal", 1);
      },
      Lines(9, 16)},
     true},
    {"LineEditingAfterLines",
     {Lines(0, 8),
      [](CTextDisplay* d, CTextDisplay*) {
        // Erasing two leaves "edit> abcd", and three back puts the cursor on the b, so X and Y are
        // written over b and c in a row that is already on the screen.
        d->Print("edit> abcdef");
        d->EraseBack(2);
        d->MoveBack(3, 1);
        d->Print("XY", 1);
      },
      Lines(9, 12),
      // Stored without drawing: the screen must not show it yet.
      [](CTextDisplay* d, CTextDisplay*) { d->StoreAhead("stored but not drawn", 20); }},
     false},
    {"RowSetAfterLines", {Lines(0, 9), [](CTextDisplay* d, CTextDisplay*) { d->SetRow(2); }, Lines(10, 11)}, false},
    // Rows written over in part keep old pixels beyond the new text until a redraw.
    {"RowSetThenTheLinesScroll", {Lines(0, 9), [](CTextDisplay* d, CTextDisplay*) { d->SetRow(2); }, Lines(10, 14)}, false},
    {"RingRowSetInAWrappedRing", {Lines(0, 13), [](CTextDisplay* d, CTextDisplay*) { d->SetRingRow(3); }, Lines(14, 14)}, false},
    {"OriginMovedAfterLines", {Lines(0, 9), [](CTextDisplay* d, CTextDisplay*) { d->SetOrigin(30, 20); }, Lines(10, 12)}, false},
    {"BlankThenLines",
     {Lines(0, 9), [](CTextDisplay* d, CTextDisplay*) { d->Blank(); }, Lines(10, 11)}, true},
    {"AnotherDisplayDrawsOverIt",
     {Lines(0, 9), [](CTextDisplay*, CTextDisplay* other) { other->Print("over the lines", 1); }, Lines(10, 10),
      [](CTextDisplay*, CTextDisplay* other) { other->Print("and again"); }},
     false},
    {"AnotherDisplayPaintsDuringAWrite",
     {[](CTextDisplay*, CTextDisplay* other) { other->SetRow(1); }, Lines(0, 4),
      [](CTextDisplay* d, CTextDisplay*) { d->Redraw(); },
      [](CTextDisplay*, CTextDisplay* other) { other->Print("put off", 1); },
      [](CTextDisplay* d, CTextDisplay*) { d->Print("abc"); }, Lines(5, 6)},
     false},
    {"TwoDisplaysPutOffTogether",
     {Lines(0, 9), [](CTextDisplay*, CTextDisplay* other) { other->Print("one", 1); }, Lines(10, 10),
      [](CTextDisplay*, CTextDisplay* other) { other->Print("two", 1); },
      [](CTextDisplay* d, CTextDisplay*) { d->Print("a prompt> "); }},
     false},
    // Rows drawn while the colours were swapped must not be kept once they are swapped back,
    // even where the text is the same.
    {"ReverseVideoThenANewRing",
     {[](CTextDisplay* d, CTextDisplay*) {
        d->InitAttributes();
        d->MarkAttribute(1);
        for (int i = 0; i < 8; ++i) d->Print("same", 1);
        d->MarkAttribute(1);
      },
      [](CTextDisplay* d, CTextDisplay*) { d->InitBuffer(12); },
      [](CTextDisplay* d, CTextDisplay*) {
        // Five full rows of 20 characters, stored without being drawn, so the ring reads the same
        // as the rows painted in swapped colours. Row 5 is the bottom of the view, and the two
        // lines printed there scroll the stored rows up. A display that compared text alone would
        // keep the swapped colours.
        std::string rows;
        for (int i = 0; i < 5; ++i) rows += "same                ";
        d->StoreAhead(rows.c_str(), static_cast<int>(rows.size()));
        d->SetRow(5);
        d->Print("same", 1);
        d->Print("same", 1);
      }},
     false},
};

// Runs one sequence in a chosen way of painting and keeps the pictures to compare. The runs share
// nothing but the list of displays and the global pause pictures, which are cleared before the
// steps.
class TextDisplayPaintTest : public TextDisplayTest {
 protected:
  // end is the surface after the last step and redrawn the same after one full redraw of the
  // display under test. pauses holds a picture for each page pause, in order.
  struct Painted {
    Pixels end;
    Pixels redrawn;
    std::vector<Pixels> pauses;
  };

  // kAtOnce is the reference, where each call draws immediately. The others put drawing off: to
  // the end, the same with reverse video on, or until a look after each step.
  enum class Paint { kAsPutOff, kReverseVideoOn, kAfterEveryStep, kAtOnce };

  // A mark of 0 turns reverse video on without changing a pixel; a mark already at the
  // cursor is left alone.
  static void KeepReverseVideoOn(CTextDisplay* d, CTextDisplay* other) {
    for (CTextDisplay* display : {d, other}) {
      display->InitAttributes();
      std::int16_t ringRow = 0, col = 0;
      display->GetCursor(&ringRow, &col);
      if (display->GetAttribute(ringRow, col) == 0) display->MarkAttribute(0);
    }
  }

  // Each run gets its own window, so all start from the same blank surface.
  Painted Run(const SequenceCase& c, Paint paint) {
    plat::WindowHandle window = MakeWindow(320, 160);
    displays_.push_back(std::make_unique<CTextDisplay>());
    CTextDisplay* d = displays_.back().get();
    d->SetWindow(window, 6, 5);
    d->SetTextSize(20, 6);
    EXPECT_EQ(d->InitBuffer(12), 1);
    EXPECT_EQ(d->ApplyDefaultFont(1, nullptr), 1);
    int w = 0, h = 0;
    d->GetCellSize(&w, &h);
    displays_.push_back(std::make_unique<CTextDisplay>());
    CTextDisplay* other = displays_.back().get();
    // The second display starts 8 cells to the right and 2 rows down, so it covers columns 8 to 19
    // of rows 2 and 3 of the first and each can draw over the other.
    other->SetWindow(window, 6 + 8 * w, 5 + 2 * h);
    other->SetTextSize(16, 2);
    EXPECT_EQ(other->InitBuffer(2), 1);
    EXPECT_EQ(other->ApplyDefaultFont(1, nullptr), 1);
    if (paint == Paint::kAtOnce) {
      d->SetImmediatePaint(1);
      other->SetImmediatePaint(1);
    }
    if (paint == Paint::kReverseVideoOn) KeepReverseVideoOn(d, other);

    g_pauseShots.clear();
    for (const Step& step : c.steps) {
      step(d, other);
      // The picture is thrown away; reading the surface is what forces the put-off drawing out
      // between steps.
      if (paint == Paint::kAfterEveryStep) Snapshot(window);
      // A new ring comes without the attribute buffer.
      if (paint == Paint::kReverseVideoOn) KeepReverseVideoOn(d, other);
    }
    Painted out;
    out.end = Snapshot(window);
    out.pauses = g_pauseShots;
    // This has to come after the end picture, because the redraw would hide the rows that the
    // steps left wrong or undrawn.
    d->Redraw();
    out.redrawn = Snapshot(window);
    return out;
  }
};

TEST_F(TextDisplayPaintTest, SurfaceIsWhatRedrawingAtOnceGives) {
  for (const SequenceCase& c : kSequences) {
    SCOPED_TRACE(c.name);
    const Painted atOnce = Run(c, Paint::kAtOnce);
    ASSERT_FALSE(atOnce.end.empty());
    // Two blank surfaces would compare equal, so the reference must hold at least one pixel that
    // is not black.
    EXPECT_NE(std::count(atOnce.end.begin(), atOnce.end.end(), 0u), static_cast<long>(atOnce.end.size()))
        << "something was drawn";
    for (Paint paint : {Paint::kAsPutOff, Paint::kReverseVideoOn, Paint::kAfterEveryStep}) {
      SCOPED_TRACE(paint == Paint::kAsPutOff         ? "painted as put off"
                   : paint == Paint::kReverseVideoOn ? "painted as put off, reverse video on"
                                                     : "painted after every step");
      const Painted painted = Run(c, paint);
      EXPECT_EQ(FirstDifference(painted.end, atOnce.end, 320), "same");
      if (c.endsRedrawn) {
        EXPECT_EQ(FirstDifference(painted.end, painted.redrawn, 320), "same") << "against a full redraw";
      }
      // The loop indexes both lists by the same number, so a different count of pauses has to stop
      // the test here.
      ASSERT_EQ(painted.pauses.size(), atOnce.pauses.size());
      for (std::size_t i = 0; i < painted.pauses.size(); ++i)
        EXPECT_EQ(FirstDifference(painted.pauses[i], atOnce.pauses[i], 320), "same") << "at page pause " << i;
    }
  }
}

// Random sequences over three displays in one window (a console, one over part of it and one
// over the whole window) with other drawing between them: put off, the surface at every look
// is what drawing each call at once gives.
class TextDisplayRandomPaintTest : public TextDisplayPaintTest {
 protected:
  // The two runs of a seed must make the same calls, or their pictures cannot be compared. atOnce
  // may therefore affect nothing but the way of painting, never a call to pick.
  std::vector<Pixels> RunRandom(unsigned seed, bool atOnce) {
    std::mt19937 random(seed);
    // Several picks can stand in one argument list, where C++ leaves their order open. That does
    // no harm, because both runs go through the same compiled calls, but a seed can mean another
    // sequence when built with another compiler.
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    plat::WindowHandle window = MakeWindow(320, 200);
    CTextDisplay* all[3];
    // Left, top, columns and rows of each display. Each ring gets twice the visible rows, so it
    // wraps and can be scrolled back.
    const int places[3][4] = {{6, 5, 20, 6}, {70, 37, 16, 3}, {0, 0, 40, 12}};
    for (int i = 0; i < 3; ++i) {
      displays_.push_back(std::make_unique<CTextDisplay>());
      CTextDisplay* d = all[i] = displays_.back().get();
      d->SetWindow(window, places[i][0], places[i][1]);
      d->SetTextSize(places[i][2], places[i][3]);
      EXPECT_EQ(d->InitBuffer(places[i][3] * 2), 1);
      EXPECT_EQ(d->ApplyDefaultFont(1, nullptr), 1);
      if (atOnce) d->SetImmediatePaint(1);
    }
    std::vector<std::uint32_t> bits(16 * 16);
    // Gives the 256 pixels varied colours, so a stretched copy that lands in the wrong place or
    // scale shows. The mask clears the top byte, which the surface's colours do not use.
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
    const char* words[] = {"ash", "birch", "cedar", "elm", "hazel", "oak", "rowan", "yew", "a", ""};
    std::vector<Pixels> looks;
    for (int step = 0; step < 160; ++step) {
      CTextDisplay* d = all[pick(0, 2)];
      std::string text;
      for (int w = pick(0, 4); w > 0; --w) text += std::string(words[pick(0, 9)]) + " ";
      plat::DcHandle dc = nullptr;
      // Of the 22 values, four print and the two beyond the cases take a picture. Case 19 shares
      // its place among five rarer actions, so each of those comes up about once in 110 steps.
      switch (pick(0, 21)) {
        case 0: case 1: case 2: case 3: d->Print(text.c_str(), pick(0, 1)); break;
        case 4: d->PrintNoWrap(text.c_str(), 1); break;
        case 5: d->Scroll(pick(-4, 4)); break;
        case 6: d->InitAttributes(); d->MarkAttribute(pick(0, 1)); break;
        case 7: d->Resize(pick(4, 24), pick(1, 8)); break;
        case 8: d->SetOrigin(pick(-10, 200), pick(-10, 150)); break;
        case 9: d->SetRow(pick(0, 5)); break;
        case 10: d->EraseBack(pick(0, 5)); break;
        case 11: d->MoveBack(pick(0, 25), pick(0, 1)); break;
        case 12: d->Blank(); break;
        case 13: if (pick(0, 3) == 0) d->Clear(); else d->Redraw(); break;
        // This case and the next two draw through the window itself, so no display is told by its
        // own methods that its rows were changed. The ranges pass the window's edges on purpose of
        // coverage: a rectangle can start at -20 or end beyond 320.
        case 14:
          dc = plat::GetDC(window);
          plat::FillRect(dc, pick(-20, 300), pick(-20, 180), pick(0, 120), pick(0, 60),
                         plat::Color{static_cast<std::uint8_t>(pick(0, 255)), 40, 90});
          break;
        case 15:
          dc = plat::GetDC(window);
          plat::StretchBits(dc, pick(-20, 300), pick(-20, 180), pick(1, 90), pick(1, 60), 0, 0, 16, 16, bits.data(), 16, 16);
          break;
        case 16:
          dc = plat::GetDC(window);
          plat::ScrollRect(dc, pick(0, 200), pick(0, 150), pick(0, 120), pick(0, 80), pick(-20, 20));
          break;
        case 17: d->ApplyFontPreset(pick(1, 4), pick(1, 2)); break;
        case 18: d->ScrollToTop(); break;
        case 19:
          switch (pick(0, 4)) {
            case 0: d->SetWindow(window, pick(-10, 200), pick(-10, 150)); break;
            case 1: d->InitBuffer(pick(8, 30)); break;
            case 2: d->StoreAhead(text.c_str(), static_cast<int>(text.size())); d->RedrawAhead(static_cast<int>(text.size())); break;
            case 3: d->SetRingRow(pick(0, 7)); break;
            default: looks.push_back(Snapshot(window)); break;
          }
          break;
        default: looks.push_back(Snapshot(window)); break;
      }
      // dc is set just in the three cases that draw on the window, so the other steps have nothing
      // to release.
      if (dc != nullptr) plat::ReleaseDC(window, dc);
    }
    // A last picture compares what the final steps left, and ensures that a run has at least one
    // look.
    looks.push_back(Snapshot(window));
    // The three displays of this run are the last in the list. They go before the window they draw
    // in, and freeing both keeps 300 runs from piling up windows.
    for (int i = 0; i < 3; ++i) displays_.pop_back();
    plat::DestroyWindow(window);
    return looks;
  }
};

// A failure names the seed, which is enough to repeat the sequence. The first difference ends the
// test, as the looks after it would mostly show the same damage again.
TEST_F(TextDisplayRandomPaintTest, EveryLookIsWhatDrawingAtOnceGives) {
  for (unsigned seed = 1; seed <= 150u; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<Pixels> reference = RunRandom(seed, true);
    const std::vector<Pixels> putOff = RunRandom(seed, false);
    ASSERT_EQ(putOff.size(), reference.size());
    for (std::size_t i = 0; i < reference.size(); ++i)
      ASSERT_EQ(FirstDifference(putOff[i], reference[i], 320), "same") << "at look " << i;
  }
}

// The rows of a display that TextOut drew into while a step ran, each once.
std::vector<int> RowsPainted(CTextDisplay* d, const std::function<void()>& step) {
  int w = 0, h = 0;
  d->GetCellSize(&w, &h);
  std::vector<int> rows;
  plat::GetSurface(d->GetWindow(), nullptr, nullptr);  // what was put off before lands first
  plat::SetTextOutObserver([&](plat::WindowHandle, int, int y, int) {
    // Turns the pixel line into a row of d from its origin and cell height. The window is not
    // compared, so the step should draw text for d alone or the rows of another display would be
    // counted as well.
    const int row = (y - d->GetOriginY()) / h;
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
  });
  step();
  plat::GetSurface(d->GetWindow(), nullptr, nullptr);  // what was put off lands
  // The observer refers to local variables of this function, so it must be gone before they are.
  plat::SetTextOutObserver(nullptr);
  std::sort(rows.begin(), rows.end());
  return rows;
}

// A display draws only what changed on screen: not a row that already shows its text, and
// after someone else drew over it, exactly the rows that were drawn over.
TEST_F(TextDisplayTest, RowsArePaintedOnlyWhenWhatTheyShowChanged) {
  CTextDisplay* d = Make(20, 6, 12);
  d->InitAttributes();
  PrintRows(d, 0, 3);
  d->Print("prompt> ");
  int w = 0, h = 0;
  d->GetCellSize(&w, &h);
  // The window's black looks the same as an empty row, but the display cannot count on cells it
  // has not drawn, so all six rows are painted, including the empty one.
  EXPECT_EQ(RowsPainted(d, [&] { d->Redraw(); }).size(), 6u) << "cells never drawn are drawn";
  EXPECT_EQ(RowsPainted(d, [&] { d->Redraw(); }), std::vector<int>{}) << "a redraw of what is shown";
  EXPECT_EQ(RowsPainted(d, [&] { d->Print("typed"); }), std::vector<int>{4});
  EXPECT_EQ(RowsPainted(d, [&] {
              d->Print("     ");  // blanks, and erased again: the row ends as it was
              d->EraseBack(5);
            }),
            std::vector<int>{});
  // The cursor is on row 4, after "prompt> typed". The marks at columns 2 and 4 reverse "om", so
  // this row alone changes; running the redraw again finds the same text and colours.
  const auto reverseTwoCells = [&] {
    d->SetColumn(2);
    d->MarkAttribute(1);
    d->SetColumn(4);
    d->MarkAttribute(1);
    d->Redraw();
  };
  EXPECT_EQ(RowsPainted(d, reverseTwoCells), std::vector<int>{4});
  EXPECT_EQ(RowsPainted(d, [&] { d->Redraw(); }), std::vector<int>{}) << "the marks give the same colours again";

  // Over half of row 1 and the top of row 2, beside the display too.
  plat::DcHandle dc = plat::GetDC(window_);
  // The rectangle starts half a cell into row 1 and is one cell high, so it covers the lower half
  // of row 1 and the upper half of row 2. Both must be painted again, though their text has not
  // changed.
  plat::FillRect(dc, 2 * w, h + h / 2, 30 * w, h, plat::Color{9, 9, 9});
  plat::ReleaseDC(window_, dc);
  EXPECT_EQ(RowsPainted(d, [&] { d->Redraw(); }), (std::vector<int>{1, 2}));
  EXPECT_EQ(RowsPainted(d, [&] { d->Redraw(); }), std::vector<int>{});

  // A line that scrolls the full view moves every row up: each row whose text differs from
  // the one it showed is drawn again, and only there.
  CTextDisplay* e = Make(20, 6, 12);
  // Ten cells down is below the six rows of d, so the two displays do not touch each other's rows.
  e->SetOrigin(0, 10 * h);
  PrintRows(e, 0, 5);
  e->Redraw();
  // L6 is first stored on the bottom row and then moves up with the newline. Since drawing waits
  // until the step is over, the bottom row is empty both before and after and is not painted.
  EXPECT_EQ(RowsPainted(e, [&] { PrintRows(e, 6, 6); }), (std::vector<int>{0, 1, 2, 3, 4}))
      << "L1 .. L5 and an empty row become L2 .. L6 and an empty row";
}

// Four lines fill the three-row view and leave the cursor on ring row 4, so the newline after
// "lost" has to scroll. The text goes into the ring before drawing is attempted, which is why it
// is kept when the call reports 0.
TEST_F(TextDisplayTest, LineThatScrollsAGoneWindowFails) {
  CTextDisplay* d = Make(20, 3, 10);
  PrintRows(d, 0, 3);
  plat::DestroyWindow(window_);
  EXPECT_EQ(d->Print("lost", 1), 0) << "the redraw it stands for could not draw";
  EXPECT_EQ(Trim(d->GetRowText(4)), "lost") << "the ring holds the line all the same";
}

}  // namespace
