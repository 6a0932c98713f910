// The text display's drawing: rows and runs of text, redraws, and the paint put off until
// the window is drawn into, read or shown, which draws only the cells that changed.
#include <algorithm>
#include <cstdint>
#include <string>

#include "framework/text_display.h"
#include "platform/window.h"

namespace {

// The fuzz build keeps the rings and draws nothing: no one looks at its screen. A target
// that fuzzes the drawing itself turns it back on.
#ifdef KELVO_TEXT_NEVER_PAINTS
bool gNeverPaints = true;
#else
constexpr bool gNeverPaints = false;
#endif

// Drawing a cell costs about this many times moving its pixels, which decides whether a paint
// after line breaks moves the rows up first.
constexpr long kDrawCost = 2;

std::uint32_t PixelOf(const std::uint8_t (&rgb)[3]) {
  return (std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2];
}

plat::Color ColorOf(std::uint32_t pixel) {
  return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel)};
}

struct RunTarget {
  plat::DcHandle dc;
  int originX, originY, charW, charH;
};

void DrawCellRun(void* context, int row, int col, const char* text, int n, std::uint32_t fore, std::uint32_t back) {
  const auto* target = static_cast<const RunTarget*>(context);
  plat::SetTextColor(target->dc, ColorOf(fore));
  plat::SetBkColor(target->dc, ColorOf(back));
  plat::TextOut(target->dc, target->originX + col * target->charW, target->originY + row * target->charH, text, n);
}

}  // namespace

#ifdef KELVO_TEXT_NEVER_PAINTS
void SetTextDisplaysPaint(int on) { gNeverPaints = on == 0; }
#endif

// A whole redraw draws every row: one put off by a line break is covered by it.
int CTextDisplay::Redraw() {
  redrawDue = 0;
  if (ring == nullptr) return 0;
  if (gNeverPaints) return 1;
  int result = 1;
  HideCaret();
  for (int i = 0; i < rows; ++i)
    if (!DrawVisibleRow(i)) result = 0;
  ShowCaret();
  return result;
}

int CTextDisplay::Blank() {
  if (columns <= 0) return 0;
  SettleRedraw();
  const std::string blanks(columns, ' ');
  int result = 1;
  HideCaret();
  for (int i = 0; i < rows; ++i)
    if (!DrawText(i, 0, blanks.data(), columns)) result = 0;
  ShowCaret();
  return result;
}

int CTextDisplay::DrawVisibleRow(int visibleRow) {
  const int ringIndex = RingRowOfVisible(visibleRow);
  return attribOn && attribs != nullptr ? DrawRowAttributed(visibleRow, ringIndex) : DrawRow(visibleRow, ringIndex);
}

int CTextDisplay::DrawRow(int visibleRow, int ringIndex) {
  return DrawText(visibleRow, 0, ring + ringIndex * columns, columns);
}

// The colours stay as the last mark left them: marks come in pairs.
int CTextDisplay::DrawRowAttributed(int visibleRow, int ringIndex) {
  const char* text = ring + ringIndex * columns;
  const std::uint8_t* marks = attribs + ringIndex * columns;
  int result = 1;
  int start = 0;
  for (int col = 0; col < columns; ++col) {
    if (marks[col] == 0) continue;
    if (col > start && !DrawText(visibleRow, start, text + start, col - start)) result = 0;
    SwapColors(marks[col]);
    start = col;
  }
  if (!DrawText(visibleRow, start, text + start, columns - start)) result = 0;
  return result;
}

int CTextDisplay::DrawText(int visibleRow, int col, const char* text, int n) {
  if (gNeverPaints) return 1;
  if (CanPutOff() && visibleRow < cells.Rows()) {
    cells.Want(visibleRow, col, text, n, PixelOf(textRGB), PixelOf(backRGB));
    // Once asked, the paint stays due until it runs: a display that puts off drawing where
    // this one draws runs it first.
    if (!paintDue) {
      paintDue = 1;
      plat::DeferPaint(window, &CTextDisplay::PaintFor, this);
    }
    return 1;
  }
  PaintNow();
  plat::DcHandle dc = plat::GetDC(window);
  if (dc == nullptr) return 0;
  plat::FontHandle use = font != nullptr ? font : plat::GetStockFont(stockFont);
  plat::FontHandle old = use != nullptr ? plat::SelectFont(dc, use) : nullptr;
  plat::SetBkColor(dc, GetBackColor());
  plat::SetTextColor(dc, GetTextColor());
  const int result = use != nullptr && plat::TextOut(dc, originX + col * charW, originY + visibleRow * charH, text, n);
  if (use != nullptr) plat::SelectFont(dc, old);
  plat::ReleaseDC(window, dc);
  return result;
}

// Putting a draw off needs cells that show their character and colours alone, and a draw
// that can be done now, so a write reports a failure as drawing at once would.
bool CTextDisplay::CanPutOff() const {
  if (gNeverPaints || !cellExact || immediatePaint || !plat::IsWindow(window)) return false;
  return font != nullptr || plat::GetStockFont(stockFont) != nullptr;
}

void CTextDisplay::SettleRedraw() {
  if (redrawDue) Redraw();
}

void CTextDisplay::PaintNow() {
  if (!paintDue && !redrawDue) return;
  PaintCells();
}

void CTextDisplay::PaintFor(void* owner) { static_cast<CTextDisplay*>(owner)->PaintCells(); }

void CTextDisplay::PaintCells() {
  SettleRedraw();
  plat::CancelDeferredPaint(window, this);
  paintDue = 0;
  const int lines = linesScrolled;
  linesScrolled = 0;
  if (!cells.AnyWanted()) return;
  // What was drawn over the area since the last paint no longer shows what this display drew.
  int x = 0, y = 0, w = 0, h = 0;
  if (plat::TakeDirtyRect(window, this, &x, &y, &w, &h) && charW > 0 && charH > 0) {
    const auto first = [](int offset, int cell) { return offset >= 0 ? offset / cell : -((cell - 1 - offset) / cell); };
    cells.Forget(first(y - originY, charH), first(x - originX, charW), first(y + h - originY + charH - 1, charH),
                 first(x + w - originX + charW - 1, charW));
  }
  MoveRowsUp(lines);
  plat::DcHandle dc = plat::GetDC(window);
  if (dc == nullptr) return;
  plat::FontHandle use = font != nullptr ? font : plat::GetStockFont(stockFont);
  plat::FontHandle old = plat::SelectFont(dc, use);
  RunTarget target{dc, originX, originY, charW, charH};
  cells.TakeRuns(DrawCellRun, &target);
  plat::SelectFont(dc, old);
  plat::ReleaseDC(window, dc);
  // Its own drawing: known cell by cell.
  plat::TakeDirtyRect(window, this, nullptr, nullptr, nullptr, nullptr);
}

// After line breaks on the last row every row shows what the row lines below it showed: moving
// the pixels up can leave fewer cells to draw. Done when that costs less, and only when every
// cell is to be drawn anyway (the move shifts them all) and the whole area is in the surface
// (a clipped move would lose pixels).
bool CTextDisplay::MoveRowsUp(int lines) {
  if (lines <= 0 || lines >= rows || !cells.AllWanted() || !AreaInSurface()) return false;
  // Counted in cells moved: a cell drawn costs kDrawCost of them.
  const long budget = static_cast<long>(cells.CountToDraw(0, INT32_MAX)) * kDrawCost - static_cast<long>(rows - lines) * columns;
  if (budget <= 0) return false;
  const long drawnAfter = cells.CountToDraw(lines, static_cast<int>(budget / kDrawCost));
  if (drawnAfter * kDrawCost >= budget) return false;
  plat::DcHandle dc = plat::GetDC(window);
  if (dc == nullptr) return false;
  plat::ScrollRect(dc, originX, originY, columns * charW, rows * charH, -lines * charH);
  plat::ReleaseDC(window, dc);
  cells.MoveShownUp(lines);
  return true;
}

bool CTextDisplay::AreaInSurface() const {
  int w = 0, h = 0;
  if (!plat::GetClientSize(window, &w, &h)) return false;
  return originX >= 0 && originY >= 0 && originX + columns * charW <= w && originY + rows * charH <= h;
}

// The display draws elsewhere now, or in other cells: nothing it drew is known to be there.
void CTextDisplay::ForgetShown() {
  cells.Reset(rows, columns);
  linesScrolled = 0;
  plat::WatchRegion(window, this, originX, originY, columns * charW, rows * charH);
}

void CTextDisplay::SetImmediatePaint(int flag) {
  PaintNow();
  immediatePaint = flag ? 1 : 0;
}
