// The character-cell console: ring of rows, word wrap, scrollback, reverse video, paging.
#include "framework/text_display.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>

#include "framework/font_spec.h"
#include "framework/text_display_registry.h"
#include "platform/caret.h"
#include "platform/window.h"

namespace {

// The ring size is kept in an i16.
constexpr int kMaxRingBytes = 32767;
// Word wrap looks this far back for a blank before breaking a word at the edge.
constexpr int kWrapLookBack = 24;
// The font chain gives up after this many presets and keeps the last font.
constexpr int kLastPresetTry = 8;

int TextLength(const char* text, int n) {
  // A positive n is an upper bound and the text may end sooner. No byte past n is read, which lets
  // PrintChar pass a single char without a terminator.
  if (n > 0) return static_cast<int>(strnlen(text, static_cast<std::size_t>(n)));
  return static_cast<int>(std::strlen(text));
}

int WrapRow(int row, int ringRows) {
  if (ringRows <= 0) return 0;
  row %= ringRows;
  // The remainder keeps the sign of a negative row: -1 in a ring of 50 gives -1, which becomes 49.
  return row < 0 ? row + ringRows : row;
}

}  // namespace

CTextDisplay::CTextDisplay() = default;

CTextDisplay::~CTextDisplay() {
  PaintNow();
  // The deferred paint holds this object as its context, so it is cancelled before the object goes
  // away.
  plat::CancelDeferredPaint(window, this);
  plat::UnwatchRegion(window, this);
  UnregisterTextDisplay(this);
  DestroyCaret();
  // Holds created fonts alone; a stock font in use leaves it null and is not deleted.
  if (font != nullptr) plat::DeleteFont(font);
  delete[] ring;
  delete[] attribs;
}

// ---------------------------------------------------------------------------------------
// Set-up and geometry

int CTextDisplay::SetWindow(plat::WindowHandle w, int x, int y) {
  // Output still waiting is painted while the old window and origin are in force.
  PaintNow();
  if (w != window) plat::UnwatchRegion(window, this);
  window = w;
  originX = static_cast<std::int16_t>(x);
  originY = static_cast<std::int16_t>(y);
  caretX = originX;
  caretY = originY;
  ForgetShown();
  return 1;
}

// A 0 leaves that dimension alone. The size given also becomes the ceiling for AutoTextSize. The
// ring is not touched and stays laid out for the old width, so InitBuffer has to follow a change
// of columns.
int CTextDisplay::SetTextSize(int c, int r) {
  if (c < 0 || r < 0 || c > kMaxRingBytes || r > kMaxRingBytes) return 0;
  PaintNow();
  if (c != 0) columns = maxColumns = static_cast<std::int16_t>(c);
  if (r != 0) rows = maxRows = static_cast<std::int16_t>(r);
  ForgetShown();
  return 1;
}

int CTextDisplay::InitBuffer(int newRingRows) {
  if (columns == 0 || rows == 0) {
    PrintError("ERROR (InitBuffer): Invalid display size 0");
    return 0;
  }
  // At 80 columns a ring may have 409 rows (32720 bytes); 410 would need 32800 and is refused.
  if (newRingRows <= 0 || newRingRows * columns > kMaxRingBytes) return 0;
  SettleRedraw();
  const int bytes = newRingRows * columns;
  char* fresh = new (std::nothrow) char[bytes];
  // The old ring is still in place here, so a failed allocation leaves the display as it was.
  if (fresh == nullptr) return 0;
  std::memset(fresh, ' ', bytes);
  delete[] ring;
  ring = fresh;
  // Attributes are laid out by the ring; a new ring needs InitAttributes again.
  delete[] attribs;
  attribs = nullptr;
  attribOn = 0;
  ringBytes = static_cast<std::int16_t>(bytes);
  ringRows = static_cast<std::int16_t>(newRingRows);
  // The cursor's row counts as used even while it is empty.
  linesUsed = 1;
  highWater = 0;
  ringRow = bottomRow = 0;
  wrapped = 0;
  scrollOffset = 0;
  cursorCol = cursorRow = 0;
  margin = 0;
  MoveCaretToCursor();
  return 1;
}

int CTextDisplay::ApplyUserFont(const CFontSpec* spec, int scale, int* presetOut) {
  return ApplyFont(spec, scale, presetOut);
}

int CTextDisplay::ApplyFontPreset(int n, int scale) { return ApplyFont(&GetFontPreset(n), scale, nullptr); }

int CTextDisplay::ApplyDefaultFont(int scale, int* presetOut) {
  CFontSpec empty;
  return ApplyFont(&empty, scale, presetOut);
}

// Tries a font, measures it, and goes on to the next preset until one has a fixed pitch or is
// flagged to be taken with any pitch. presetOut gets the number of the preset kept, or 0 when the
// caller's own spec was used. The first try already deletes the font in use, so a failure leaves
// the display without one.
int CTextDisplay::ApplyFont(const CFontSpec* spec, int scale, int* presetOut) {
  if (spec == nullptr) return 0;
  PaintNow();
  plat::DcHandle dc = plat::GetDC(window);
  if (dc == nullptr) return 0;
  if (scale <= 0) scale = 1;

  int counter = 0;
  CFontSpec current = *spec;
  const bool hasFace = current.face != nullptr && current.face[0] != '\0';
  // A spec naming neither a face nor a stock font starts the chain at preset 1.
  if (!hasFace && current.stockFont == 0) {
    current = GetFontPreset(1);
    counter = 1;
  }

  for (;;) {
    if (font != nullptr) {
      plat::DeleteFont(font);
      font = nullptr;
    }
    plat::FontHandle use = nullptr;
    // A stock font comes in one size and weight, so a scale or weight asked for needs a created
    // font.
    if (current.stockFont != 0 && scale == 1 && current.weight == 0) {
      use = plat::GetStockFont(current.stockFont);
      stockFont = current.stockFont;
    } else {
      use = plat::CreateFont(current.height * scale, current.weight, current.face ? current.face : "");
      font = use;
      stockFont = 0;
    }
    if (use == nullptr) {
      cellExact = 0;
      ForgetShown();
      plat::ReleaseDC(window, dc);
      return 0;
    }
    // Selected only to measure: DrawText selects it again for each call.
    plat::FontHandle old = plat::SelectFont(dc, use);
    plat::TextMetrics tm;
    plat::GetTextMetrics(dc, &tm);
    charH = static_cast<std::int16_t>(tm.height);
    charW = static_cast<std::int16_t>(tm.maxCharWidth);
    // The widest character can be wider than the normal advance; such a spec takes the width of a
    // blank as the cell width, if it can be measured.
    if (current.flags & kFontWidthFromBlank) {
      int blank = 0;
      if (plat::GetCharWidth(dc, ' ', ' ', &blank) && blank != 0) charW = static_cast<std::int16_t>(blank);
    }
    int widths[256];
    // Set when all 256 character codes advance by exactly charW and the glyphs stay inside their
    // cells.
    cellExact = tm.glyphsInCells && plat::GetCharWidth(dc, 0, 255, widths) &&
                std::all_of(std::begin(widths), std::end(widths), [this](int w) { return w == charW; });
    // The old font goes back in before the DC is released and before a further pass deletes this
    // one, as a font must not be deleted while selected.
    plat::SelectFont(dc, old);

    if ((current.flags & kFontAnyPitch) || tm.fixedPitch) break;
    // At counter 8 the test still lets one more preset through; number 9 is then kept whatever its
    // pitch.
    if (counter > kLastPresetTry) break;
    ++counter;
    current = GetFontPreset(counter);
  }

  plat::ReleaseDC(window, dc);
  ForgetShown();
  if (presetOut != nullptr) *presetOut = counter;
  // The caret's pixel position depends on the cell size, which has just changed.
  MoveCaretToCursor();
  return 1;
}

int CTextDisplay::AutoTextSize(int maxWidthPx, int maxHeightPx) {
  if (maxWidthPx < 0 || maxHeightPx < 0) return 0;
  int w = 0, h = 0;
  if (!plat::GetClientSize(window, &w, &h)) {
    PrintError("ERROR (AutoTextSize): Could not get screen size");
    return 0;
  }
  if (charW == 0 || charH == 0) {
    PrintError("ERROR (AutoTextSize): Font size is 0");
    return 0;
  }
  if (maxWidthPx != 0) w = std::min(w, maxWidthPx);
  if (maxHeightPx != 0) h = std::min(h, maxHeightPx);
  // The division drops a partial cell: a width of 650 with origin 10 and 8-pixel cells gives 80
  // columns. A window too small for one cell gives 0 or less, which Resize reads as keeping the
  // present size.
  int c = std::min((w - originX) / charW, static_cast<int>(maxColumns));
  int r = std::min((h - originY) / charH, static_cast<int>(maxRows));
  return Resize(c, r);
}

int CTextDisplay::Resize(int c, int r) {
  if (c <= 0) c = columns;
  if (r <= 0) r = rows;
  if (c <= 0 || r <= 0) return 0;
  PaintNow();
  // The ring can gain rows but does not lose any, so a lower display keeps its scrollback.
  const int newRingRows = std::max(static_cast<int>(ringRows), r);
  if (c * newRingRows > kMaxRingBytes) return 0;

  // A width change re-lays the rows: read with the new row length, the old bytes would
  // shift every row after the first.
  if (ring != nullptr && (c != columns || c * newRingRows > ringBytes)) {
    const int bytes = c * newRingRows;
    char* fresh = new (std::nothrow) char[bytes];
    // Nothing has been changed yet, so running out of memory leaves the old size and text in use.
    if (fresh == nullptr) return 0;
    std::memset(fresh, ' ', bytes);
    std::uint8_t* freshAttribs = nullptr;
    if (attribs != nullptr) {
      freshAttribs = new (std::nothrow) std::uint8_t[bytes]();
      if (freshAttribs == nullptr) {
        delete[] fresh;
        return 0;
      }
    }
    // A narrower display cuts the end of each row; a wider one gets blanks there.
    const int keep = std::min(static_cast<int>(columns), c);
    // A wrapped ring that grows is laid out oldest row first: kept at their old indices, the
    // new blank rows would sit between the oldest and the newest text.
    const bool unwrap = wrapped && newRingRows > ringRows;
    // In a ring of 5 with ringRow at 2 the oldest row is 3, so the shift is 3: rows 3, 4, 0, 1, 2
    // go to 0, 1, 2, 3, 4, and the newest ends at index 4.
    const int shift = unwrap ? ringRow + 1 : 0;
    for (int row = 0; row < ringRows; ++row) {
      const int to = WrapRow(row - shift, ringRows);
      std::memcpy(fresh + to * c, ring + row * columns, keep);
      if (freshAttribs != nullptr) std::memcpy(freshAttribs + to * c, attribs + row * columns, keep);
    }
    if (unwrap) {
      bottomRow = static_cast<std::int16_t>(WrapRow(bottomRow - shift, ringRows));
      ringRow = static_cast<std::int16_t>(ringRows - 1);
      linesUsed = ringRows;
      // The added rows follow the newest text and are still unused, so the ring counts as not yet
      // wrapped.
      wrapped = 0;
    }
    delete[] ring;
    ring = fresh;
    if (freshAttribs != nullptr) {
      delete[] attribs;
      attribs = freshAttribs;
    }
    ringBytes = static_cast<std::int16_t>(bytes);
    ringRows = static_cast<std::int16_t>(newRingRows);
  }

  columns = static_cast<std::int16_t>(c);
  if (margin >= columns) margin = static_cast<std::int16_t>(columns - 1);
  // Equal to columns is allowed: it is where the cursor stands after filling a row without a
  // newline.
  if (cursorCol > columns) cursorCol = columns;
  if (r != rows) {
    rows = static_cast<std::int16_t>(r);
    // The cursor stays on the last line used, which more rows may bring lower into view.
    const int lastRow = std::min(static_cast<int>(rows), static_cast<int>(linesUsed)) - 1;
    // With 10 lines used, growing from 5 to 8 rows puts the cursor on row 7. With 3 used it stays
    // on row 2, as no further lines exist to show.
    if (linesUsed > rows || cursorRow >= rows || cursorRow < lastRow) cursorRow = static_cast<std::int16_t>(lastRow);
  }
  ForgetShown();
  MoveCaretToCursor();
  return 1;
}

int CTextDisplay::SetOrigin(int x, int y) {
  PaintNow();
  // The caret is shifted by the same distance as the origin, so it keeps its place relative to the
  // text.
  caretX = static_cast<std::int16_t>(caretX + (x - originX));
  caretY = static_cast<std::int16_t>(caretY + (y - originY));
  originX = static_cast<std::int16_t>(x);
  originY = static_cast<std::int16_t>(y);
  ForgetShown();
  return UpdateCaret();
}

int CTextDisplay::GetCellSize(int* w, int* h) {
  if (w != nullptr) *w = charW;
  if (h != nullptr) *h = charH;
  return 1;
}

// ---------------------------------------------------------------------------------------
// Caret

int CTextDisplay::SetCaretEnabled(int flag) {
  // Sets the flag alone. While it is 0 the caret calls below do nothing and give 1.
  caretOn = flag ? 1 : 0;
  return 1;
}

int CTextDisplay::CreateCaret() {
  if (!caretOn) return 1;
  if (!plat::CreateCaret(window, charW, charH)) return 0;
  plat::SetCaretPos(caretX, caretY);
  // In a scrolled view the cursor's row is not where the caret would stand, so it stays hidden
  // until ResetScroll or a scroll back to offset 0 shows it.
  if (scrollOffset == 0) plat::ShowCaret(window);
  return 1;
}

int CTextDisplay::DestroyCaret() {
  if (!caretOn) return 1;
  return plat::DestroyCaret();
}

int CTextDisplay::HideCaret() {
  if (!caretOn) return 1;
  return plat::HideCaret(window);
}

int CTextDisplay::ShowCaret() {
  if (!caretOn) return 1;
  return plat::ShowCaret(window);
}

int CTextDisplay::UpdateCaret() {
  if (!caretOn) return 1;
  return plat::SetCaretPos(caretX, caretY);
}

void CTextDisplay::MoveCaretToCursor() {
  // After a full row without a newline cursorCol equals columns, and the caret stands one cell
  // past the right edge.
  caretX = static_cast<std::int16_t>(originX + cursorCol * charW);
  caretY = static_cast<std::int16_t>(originY + cursorRow * charH);
  UpdateCaret();
}

// ---------------------------------------------------------------------------------------
// Output

int CTextDisplay::WriteText(const char* text, int newline, int n) {
  if (ring == nullptr || columns <= 0) return 0;
  // The view scrolls: every row moves up one.
  const bool scrolls = newline && cursorRow == rows - 1;
  // A newline at the bottom of the live view can leave its redraw to the deferred paint, so that a
  // burst of lines shares one. Active reverse video rules this out.
  const bool putOff = scrolls && scrollOffset == 0 && !(attribOn && attribs != nullptr) && CanPutOff();
  if (!putOff) SettleRedraw();
  bool fullRedraw = false;
  // Output while scrolled back returns the view to the live rows, so the whole area has to be
  // drawn.
  if (scrollOffset != 0) {
    ResetScroll();
    fullRedraw = true;
  } else if (scrolls && linesScrolled < rows) {
    // Stops at rows: by then no row of the earlier view is left.
    ++linesScrolled;
  }
  if (text == nullptr || n < 0) n = 0;
  n = std::min(n, std::max(0, columns - cursorCol));
  // May point one past the row when cursorCol equals columns; n is then 0 and nothing is written.
  char* cell = ring + ringRow * columns + cursorCol;
  if (n > 0 && text) std::memcpy(cell, text, static_cast<size_t>(n));

  int result = 1;
  if (scrolls) {
    // The text is not drawn by itself here, since its row is about to move up and the full redraw
    // includes it.
    fullRedraw = true;
  } else if (!fullRedraw && n > 0) {
    HideCaret();
    result = DrawText(cursorRow, cursorCol, cell, n);
    ShowCaret();
  }

  if (newline) {
    cursorCol = margin;
    if (cursorRow < rows - 1) ++cursorRow;
    if (++ringRow >= ringRows) {
      ringRow = 0;
      wrapped = 1;
    }
    bottomRow = ringRow;
    if (linesUsed < ringRows) ++linesUsed;
    // After a wrap the next row holds the oldest text and is blanked. Before the first wrap it is
    // left alone, so text that StoreAhead has put there survives the newline; noClear gives the
    // same for a wrapped ring.
    if (wrapped && !noClear) {
      std::memset(ring + ringRow * columns, ' ', columns);
      // Marks of the row's old text would swap colours in the new one.
      if (attribs != nullptr) std::memset(attribs + ringRow * columns, 0, columns);
    }
  } else {
    cursorCol = static_cast<std::int16_t>(cursorCol + n);
  }
  MoveCaretToCursor();

  if (putOff) {
    redrawDue = 1;
    // With one paint outstanding no second is requested; it will cover the later lines too.
    if (!paintDue) {
      paintDue = 1;
      plat::DeferPaint(window, &CTextDisplay::PaintFor, this);
    }
    return result;
  }
  if (fullRedraw && !Redraw()) return 0;
  return result;
}

int CTextDisplay::WriteClipped(const char* text, int newline, int n) {
  // Does not go through CheckAutoPause, so lines printed this way do not count towards a page by
  // themselves.
  return WriteText(text, newline, std::min(n, std::max(0, columns - cursorCol)));
}

int CTextDisplay::PrintWrapped(const char* text, int newline, int n, bool wrapAtBlank) {
  if (ring == nullptr || columns <= 0) return 0;
  int ok = 1;
  int rest = n;
  for (;;) {
    // This is 0 when the cursor stands past the last column. That pass writes just a newline, and
    // the next one starts at the margin with room again.
    const int room = std::max(0, columns - cursorCol);
    // A rest of exactly room goes out with its own newline, so the caller's newline
    // then adds an empty line.
    if (rest < room) break;
    int piece = room;
    if (rest > room && wrapAtBlank) {
      // With 80 cells free, indexes 79 down to 56 are searched. A blank at 74 gives a piece of 75:
      // the blank stays at the row's end and the word behind it starts the next row. With no blank
      // in reach the word is broken at the edge.
      const int lookBack = std::min(room, kWrapLookBack);
      for (int i = room - 1; i >= room - lookBack; --i) {
        if (text[i] == ' ') {
          piece = i + 1;
          break;
        }
      }
    }
    if (!WriteText(text, 1, piece)) ok = 0;
    // Each row made by wrapping counts for paging, just as a newline of the caller's does.
    CheckAutoPause(1);
    text += piece;
    rest -= piece;
  }
  if (!WriteText(text, newline, rest)) ok = 0;
  CheckAutoPause(newline);
  return ok;
}

int CTextDisplay::Print(const char* text, int newline, int n) {
  // A null text skips the newline as well, and counts as success.
  if (text == nullptr) return 1;
  return PrintWrapped(text, newline, TextLength(text, n), true);
}

int CTextDisplay::PrintNoWrap(const char* text, int newline, int n) {
  if (text == nullptr) return 1;
  return PrintWrapped(text, newline, TextLength(text, n), false);
}

int CTextDisplay::PrintLines(const char* text) {
  if (text == nullptr) return 1;
  int ok = 1;
  for (;;) {
    const char* end = std::strchr(text, '\n');
    if (end == nullptr) break;
    if (!PrintWrapped(text, 1, static_cast<int>(end - text), true)) ok = 0;
    text = end + 1;
  }
  // What follows the last '\n' goes out without a newline: "a\nb" leaves the cursor behind b, and
  // a text ending in '\n' leaves it on a fresh row.
  if (!PrintWrapped(text, 0, static_cast<int>(std::strlen(text)), true)) ok = 0;
  return ok;
}

int CTextDisplay::PrintChar(char c) { return Print(&c, 0, 1); }

int CTextDisplay::NewLine() {
  const int result = WriteText(nullptr, 1, 0);
  CheckAutoPause(1);
  return result;
}

int CTextDisplay::PrintClipped(const char* text, int newline, int n) {
  if (text == nullptr) return 1;
  return WriteClipped(text, newline, TextLength(text, n));
}

int CTextDisplay::PrintAtFraction(float f, const char* text, int newline) {
  if (text == nullptr) return 1;
  SetColumn(GetColumnForText(f, text));
  return WriteClipped(text, newline, TextLength(text, 0));
}

int CTextDisplay::PrintAtFractionMargin(float f, const char* text, int newline) {
  if (text == nullptr) return 1;
  // Moves the margin too, so the rows that follow start at this column.
  SetColumnMargin(GetColumnForText(f, text));
  return WriteClipped(text, newline, TextLength(text, 0));
}

int CTextDisplay::PrintAtFractionWrap(float f, const char* text, int newline) {
  if (text == nullptr) return 1;
  const int length = TextLength(text, 0);
  // Longer than a whole row, the text has no place by fraction; it wraps from where the cursor
  // stands.
  if (length > columns) return PrintWrapped(text, newline, length, true);
  SetColumn(GetColumnForText(f, text));
  return WriteText(text, newline, length);
}

int CTextDisplay::PrintError(const char* format, ...) {
  char line[256];
  va_list args;
  va_start(args, format);
  // A longer message is cut to 255 characters.
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  return Print(line, 1, 0);
}

// ---------------------------------------------------------------------------------------
// Line-editor tools

int CTextDisplay::EraseBack(int n) {
  if (ring == nullptr) return 0;
  SettleRedraw();
  bool fullRedraw = false;
  if (scrollOffset != 0) {
    ResetScroll();
    fullRedraw = true;
  }
  // Erasing stops at the margin and does not go back to the row above.
  const int target = std::max(cursorCol - std::max(n, 0), static_cast<int>(margin));
  const int last = std::min(static_cast<int>(cursorCol), columns - 1);
  // The cursor's own cell is blanked as well: from column 10 with n at 3, columns 7 to 10 are
  // cleared. last stays inside the row when the cursor is past its end.
  if (last >= target) std::memset(ring + ringRow * columns + target, ' ', last - target + 1);
  cursorCol = static_cast<std::int16_t>(target);
  MoveCaretToCursor();
  if (fullRedraw) return Redraw();
  HideCaret();
  const int result = DrawVisibleRow(cursorRow);
  ShowCaret();
  return result;
}

// Steps back n cells and, unlike EraseBack, crosses from the margin to the end of the row above.
// Each cell stepped onto is blanked unless keepText is set.
int CTextDisplay::MoveBack(int n, int keepText) {
  if (ring == nullptr) return 0;
  SettleRedraw();
  bool fullRedraw = false;
  if (scrollOffset != 0) {
    ResetScroll();
    fullRedraw = true;
  }
  for (int i = 0; i < n; ++i) {
    if (cursorCol > margin) {
      --cursorCol;
    } else {
      // Nothing lies before the first row of a ring that has not wrapped.
      if (!wrapped && ringRow == 0) break;
      ringRow = static_cast<std::int16_t>(WrapRow(ringRow - 1, ringRows));
      bottomRow = ringRow;
      if (!wrapped && linesUsed > 1) --linesUsed;
      // With less than a screen of lines left the cursor moves up. Otherwise it keeps its screen
      // row and the view moves back by one line instead.
      if (linesUsed < rows && cursorRow > 0) --cursorRow;
      cursorCol = static_cast<std::int16_t>(columns - 1);
      fullRedraw = true;
    }
    if (!keepText && cursorCol < columns) ring[ringRow * columns + cursorCol] = ' ';
  }
  MoveCaretToCursor();
  if (fullRedraw) return Redraw();
  HideCaret();
  const int result = DrawVisibleRow(cursorRow);
  ShowCaret();
  return result;
}

int CTextDisplay::BlankAhead(int n) { return StoreAhead(nullptr, n); }

// A NULL text stores blanks. Rows after the cursor's continue at the margin, where a
// newline puts the cursor.
int CTextDisplay::StoreAhead(const char* text, int n) {
  if (ring == nullptr || columns <= 0) return 0;
  SettleRedraw();
  // Works on copies, so the cursor stays where it is. Nothing is drawn either; RedrawAhead does
  // that.
  int row = ringRow;
  int col = cursorCol;
  for (int i = 0; i < n; ++i) {
    // Tested before storing, so text that exactly fills a row does not touch the next one. The
    // ring's last row is followed by its first.
    if (col >= columns) {
      row = WrapRow(row + 1, ringRows);
      col = margin;
    }
    ring[row * columns + col] = text != nullptr ? text[i] : ' ';
    ++col;
  }
  return 1;
}

int CTextDisplay::RedrawAhead(int n) {
  if (ring == nullptr) return 0;
  SettleRedraw();
  int result = 1;
  HideCaret();
  int left = n;
  int room = std::max(0, columns - cursorCol);
  for (int row = cursorRow; row < rows; ++row) {
    if (!DrawVisibleRow(row)) result = 0;
    // Counts cells as StoreAhead lays them out: with 80 columns, the cursor at 70 and n at 30, the
    // first row takes 10 and the next the other 20, so two rows are drawn. The cursor's row is
    // drawn even for n 0.
    left -= room;
    if (left <= 0) break;
    room = columns - margin;
  }
  ShowCaret();
  return result;
}

int CTextDisplay::SetNoClear(int flag) {
  noClear = flag ? 1 : 0;
  return 1;
}

// ---------------------------------------------------------------------------------------
// Whole-area operations

int CTextDisplay::Clear() {
  if (ring == nullptr) return 0;
  // Goes through ResetScroll because that also brings back the caret hidden by scrolling.
  if (scrollOffset != 0) ResetScroll();
  std::memset(ring, ' ', ringBytes);
  if (attribs != nullptr) std::memset(attribs, 0, ringBytes);
  cursorCol = cursorRow = 0;
  margin = 0;
  wrapped = 0;
  scrollOffset = 0;
  highWater = 0;
  linesUsed = 1;
  ringRow = bottomRow = 0;
  attribOn = 0;
  // Paging is switched off and its page length dropped; the callback stays, but both settings must
  // be made again.
  autoPause = linesPerPage = pauseCount = 0;
  MoveCaretToCursor();
  return Redraw();
}

int CTextDisplay::FirstVisibleRingRow() const {
  int first = bottomRow - rows + 1;
  // With 25 rows and bottomRow at 10 this is -14. A wrapped ring of 100 then starts the view at
  // 86, among its older text; an unwrapped one has nothing there and starts at 0.
  if (first < 0) first = wrapped ? WrapRow(first, ringRows) : 0;
  return first;
}

int CTextDisplay::RingRowOfVisible(int visibleRow) const { return WrapRow(FirstVisibleRingRow() + visibleRow, ringRows); }

// ---------------------------------------------------------------------------------------
// Cursor

int CTextDisplay::SetColumn(int c) {
  // Out of range is refused, not clamped, and the cursor stays. The column just past the end is
  // refused too, though writing can leave the cursor there.
  if (c < 0 || c >= columns) return 0;
  cursorCol = static_cast<std::int16_t>(c);
  MoveCaretToCursor();
  return 1;
}

int CTextDisplay::SetColumnMargin(int c) {
  if (!SetColumn(c)) return 0;
  margin = static_cast<std::int16_t>(c);
  return 1;
}

int CTextDisplay::SetMarginForText(float f, const char* text) { return SetColumnMargin(GetColumnForText(f, text)); }

int CTextDisplay::SetMarginFraction(float f) {
  return SetColumnMargin(static_cast<int>(static_cast<float>(columns) * f));
}

int CTextDisplay::SetRow(int r) {
  if (r < 0 || r >= rows || r >= ringRows) return 0;
  SettleRedraw();
  cursorRow = static_cast<std::int16_t>(r);
  // Screen row and ring row are set to the same number, which fits a view that begins at ring row
  // 0. Rows below it no longer count as used.
  ringRow = bottomRow = static_cast<std::int16_t>(r);
  linesUsed = static_cast<std::int16_t>(r + 1);
  MoveCaretToCursor();
  return 1;
}

int CTextDisplay::SetRowFraction(float f, int n) {
  // n is the height of the block to place: 25 rows, n 5 and f 0.5 give row 10.
  return SetRow(static_cast<int>(static_cast<float>(rows - n) * f));
}

int CTextDisplay::SetRingRow(int r) {
  if (r < 0 || r >= ringRows) return 0;
  if (r == ringRow) return 1;
  SettleRedraw();
  const int old = ringRow;
  cursorRow = static_cast<std::int16_t>(std::min(r, rows - 1));
  // Remembers how far the text reached before linesUsed drops, so that Scroll can still go down to
  // the rows below.
  highWater = std::max(highWater, linesUsed);
  ringRow = bottomRow = static_cast<std::int16_t>(r);
  linesUsed = static_cast<std::int16_t>(r + 1);
  MoveCaretToCursor();
  // Both rows lie in the first screenful, so the view has not moved and needs no redraw.
  if (old < rows && r < rows) return 1;
  return Redraw();
}

int CTextDisplay::SetRingRowColumn(int r, int c) {
  const int rowSet = SetRingRow(r);
  // SetColumn stands first so that it runs even when the row was refused.
  return SetColumn(c) && rowSet;
}

int CTextDisplay::GetCursor(std::int16_t* ringRowOut, std::int16_t* colOut) {
  if (ringRowOut != nullptr) *ringRowOut = ringRow;
  if (colOut != nullptr) *colOut = cursorCol;
  return 1;
}

int CTextDisplay::GetRingRow() { return ringRow; }

int CTextDisplay::GetMargin() { return margin; }

int CTextDisplay::GetColumnForText(float f, const char* text) {
  const int length = text != nullptr ? TextLength(text, 0) : 0;
  // For 80 columns, a text of 10 and f 0.5 this gives 35, which centres it. A text wider than the
  // row gives a negative value, raised to 0.
  const int c = static_cast<int>(static_cast<float>(columns - length) * f);
  return std::max(c, 0);
}

// ---------------------------------------------------------------------------------------
// Scrollback

int CTextDisplay::Scroll(int n) {
  const int used = std::max(linesUsed, rows);
  const int lowest = rows - used;
  const int highest = highWater > used ? highWater - used : 0;
  const int offset = std::clamp(scrollOffset + n, lowest, highest);
  if (offset == scrollOffset) return 1;
  const int change = offset - scrollOffset;
  const bool leavingLive = scrollOffset == 0;
  scrollOffset = static_cast<std::int16_t>(offset);
  // A display not yet filled shows ring rows 0 to rows - 1, so the move has to start from that
  // last row, not from the cursor's.
  if (!wrapped && bottomRow < rows - 1) bottomRow = static_cast<std::int16_t>(rows - 1);
  bottomRow = static_cast<std::int16_t>(WrapRow(bottomRow + change, ringRows));
  // An unchanged offset has returned above, so one call hides or shows the caret, not both, and
  // the two stay paired.
  if (leavingLive) HideCaret();
  if (offset == 0) ShowCaret();
  return Redraw();
}

int CTextDisplay::ScrollPages(int n) { return Scroll(n * rows); }

int CTextDisplay::ScrollToTop() {
  // With less than a screenful used, the top is already in view.
  if (linesUsed < rows) return 1;
  const int offset = rows - linesUsed;
  const int change = offset - scrollOffset;
  if (scrollOffset == 0 && offset != 0) HideCaret();
  if (scrollOffset != 0 && offset == 0) ShowCaret();
  scrollOffset = static_cast<std::int16_t>(offset);
  bottomRow = static_cast<std::int16_t>(WrapRow(bottomRow + change, ringRows));
  return Redraw();
}

int CTextDisplay::ResetScroll() {
  SettleRedraw();
  // The caret was hidden when the view left the live rows.
  if (scrollOffset != 0) ShowCaret();
  scrollOffset = 0;
  // The view ends at the cursor's row again. Nothing is drawn here: the caller has to redraw.
  bottomRow = ringRow;
  return 1;
}

// ---------------------------------------------------------------------------------------
// Reverse video

int CTextDisplay::InitAttributes() {
  if (attribs != nullptr) return 1;
  if (ring == nullptr) return 0;
  // One zeroed byte for each ring cell, so no cell starts out marked.
  attribs = new (std::nothrow) std::uint8_t[ringBytes]();
  return attribs != nullptr;
}

int CTextDisplay::MarkAttribute(int value) {
  if (attribs == nullptr) return 0;
  // Has to come before the swap, or a redraw still owed would start from the changed colours.
  SettleRedraw();
  attribOn = 1;
  SwapColors(value);
  // The mark is kept where the swap begins. A second mark of 1 swaps the colours back, so a
  // reversed stretch needs one at each end. Past the last column there is no cell to hold it.
  if (cursorCol < columns) attribs[ringRow * columns + cursorCol] = static_cast<std::uint8_t>(value);
  return 1;
}

void CTextDisplay::SwapColors(int value) {
  if (value != 1) return;
  for (int i = 0; i < 3; ++i) std::swap(textRGB[i], backRGB[i]);
}

// ---------------------------------------------------------------------------------------
// Paging

int CTextDisplay::SetPauseCallback(TextDisplayPause callback, int lines) {
  pauseCallback = callback;
  // Held in 8 bits, so a page can have at most 255 lines.
  linesPerPage = static_cast<std::uint8_t>(lines);
  return 1;
}

int CTextDisplay::SetAutoPause(int flag) {
  autoPause = flag ? 1 : 0;
  return 1;
}

int CTextDisplay::GetAutoPause() { return autoPause; }

int CTextDisplay::SetPauseLinesFromRows() {
  // A one-row display gets 1, not 0: the count is raised before it is compared, so a fresh count
  // would step past 0.
  linesPerPage = static_cast<std::uint8_t>(rows == 1 ? 1 : rows - 1);
  return 1;
}

int CTextDisplay::ResetPauseCount() {
  pauseCount = 0;
  // 2 means paging was suspended by the callback; starting a new count turns it on again, while 0
  // stays off.
  if (autoPause == 2) autoPause = 1;
  return 1;
}

int CTextDisplay::CountPauseLine() {
  ++pauseCount;
  return 1;
}

int CTextDisplay::IsPageFresh() { return autoPause == 1 && pauseCount == 0; }

int CTextDisplay::CheckAutoPause(int newline) {
  if (autoPause != 1 || !newline) return 1;
  ++pauseCount;
  if (pauseCount != linesPerPage) return 1;
  // The page is complete on screen before the pause waits on it.
  PaintNow();
  if (pauseCallback == nullptr) {
    // Paging is off while the error line goes out, so it neither counts nor recurses.
    autoPause = 0;
    PrintError("ERROR (CheckAutoPause): TextDisplayPause undefined");
    autoPause = 1;
    pauseCount = 0;
    return 0;
  }
  // The callback answers 2 to let the rest run on without pauses until ResetPauseCount.
  if (pauseCallback(this) == 2) autoPause = 2;
  // Cleared after the callback, so lines it prints itself do not count towards the next page.
  pauseCount = 0;
  return 1;
}

// ---------------------------------------------------------------------------------------
// Read access

std::string CTextDisplay::GetRowText(int index) const {
  if (ring == nullptr || index < 0 || index >= ringRows) return {};
  // The index is a ring row, not a screen row, and the text has the full width, trailing blanks
  // included.
  return std::string(ring + index * columns, columns);
}

std::string CTextDisplay::GetVisibleRowText(int i) const {
  if (ring == nullptr || i < 0 || i >= rows) return {};
  // Follows the view, so after scrolling back it gives the older rows on screen.
  return GetRowText(RingRowOfVisible(i));
}

int CTextDisplay::GetAttribute(int index, int col) const {
  // Out of range, or without attributes, the answer is 0, the same as for an unmarked cell.
  if (attribs == nullptr || index < 0 || index >= ringRows || col < 0 || col >= columns) return 0;
  return attribs[index * columns + col];
}
