// The character-cell console every message, prompt, menu and status line is drawn on: a ring
// of text rows larger than the visible area, word wrap, a margin, a caret, scrollback,
// reverse-video runs and a page pause through a call-back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/text_cells.h"
#include "platform/drawing.h"
#include "platform/messages.h"

struct CFontSpec;
class CTextDisplay;

#ifdef KELVO_TEXT_NEVER_PAINTS
// Fuzz builds, whose text displays draw nothing: 1 makes them draw again, 0 stops them.
void SetTextDisplaysPaint(int on);
#endif

// Called after each page of output; a result of 2 suspends paging until ResetPauseCount.
using TextDisplayPause = int (*)(CTextDisplay* display);

class CTextDisplay {
 public:
  CTextDisplay();
  ~CTextDisplay();
  CTextDisplay(const CTextDisplay&) = delete;
  CTextDisplay& operator=(const CTextDisplay&) = delete;

  // Set-up and geometry.
  int SetWindow(plat::WindowHandle window, int originX, int originY);
  int SetTextSize(int columns, int rows);
  int InitBuffer(int ringRows);
  int ApplyFont(const CFontSpec* spec, int scale, int* presetOut);
  int ApplyUserFont(const CFontSpec* spec, int scale, int* presetOut);
  int ApplyFontPreset(int n, int scale);
  int ApplyDefaultFont(int scale, int* presetOut);
  int AutoTextSize(int maxWidthPx, int maxHeightPx);
  int Resize(int columns, int rows);
  int SetOrigin(int x, int y);
  int GetCellSize(int* w, int* h);

  // Caret: every call does nothing but return 1 while the caret is disabled.
  int SetCaretEnabled(int flag);
  int CreateCaret();
  int DestroyCaret();
  int HideCaret();
  int ShowCaret();
  int UpdateCaret();

  // Output. n 0 means the whole text; a NULL text does nothing and returns 1.
  int Print(const char* text, int newline = 0, int n = 0);
  int PrintNoWrap(const char* text, int newline = 0, int n = 0);
  int PrintLines(const char* text);
  int PrintChar(char c);
  int NewLine();
  int PrintClipped(const char* text, int newline = 0, int n = 0);
  int PrintAtFraction(float f, const char* text, int newline = 0);
  int PrintAtFractionMargin(float f, const char* text, int newline = 0);
  int PrintAtFractionWrap(float f, const char* text, int newline = 0);
  // The core write: callers make sure the n characters fit in the row.
  int WriteText(const char* text, int newline, int n);
  int WriteClipped(const char* text, int newline, int n);

  // Line-editor tools.
  int EraseBack(int n);
  int MoveBack(int n, int keepText);
  int BlankAhead(int n);
  int StoreAhead(const char* text, int n);
  int RedrawAhead(int n);
  int SetNoClear(int flag);

  int Clear();
  int Redraw();
  int Blank();  // blank rows over the text area; the ring is untouched

  // Cursor.
  int SetColumn(int c);
  int SetColumnMargin(int c);
  int SetMarginForText(float f, const char* text);
  int SetMarginFraction(float f);
  int SetRow(int r);
  int SetRowFraction(float f, int n);
  int SetRingRow(int r);
  int SetRingRowColumn(int r, int c);
  int GetCursor(std::int16_t* ringRowOut, std::int16_t* colOut);
  int GetRingRow();
  int GetMargin();
  int GetColumnForText(float f, const char* text);

  // Scrollback; negative n scrolls back.
  int Scroll(int n);
  int ScrollPages(int n);
  int ScrollToTop();
  int ResetScroll();

  // Reverse video.
  int InitAttributes();
  int MarkAttribute(int value);

  // Paging.
  int SetPauseCallback(TextDisplayPause callback, int linesPerPage);
  int SetAutoPause(int flag);
  int GetAutoPause();
  int SetPauseLinesFromRows();
  int ResetPauseCount();
  int CountPauseLine();
  int IsPageFresh();
  int CheckAutoPause(int newline);

  // Read access for the console layer and tests.
  plat::WindowHandle GetWindow() const { return window; }
  int GetColumns() const { return columns; }
  int GetRows() const { return rows; }
  int GetRingRows() const { return ringRows; }
  int GetCursorRow() const { return cursorRow; }
  int GetCursorCol() const { return cursorCol; }
  int GetBottomRow() const { return bottomRow; }
  int GetLinesUsed() const { return linesUsed; }
  int GetScrollOffset() const { return scrollOffset; }
  int GetPauseCount() const { return pauseCount; }
  int GetLinesPerPage() const { return linesPerPage; }
  int GetCaretX() const { return caretX; }
  int GetCaretY() const { return caretY; }
  int GetOriginX() const { return originX; }
  int GetOriginY() const { return originY; }
  plat::Color GetTextColor() const { return {textRGB[0], textRGB[1], textRGB[2]}; }
  plat::Color GetBackColor() const { return {backRGB[0], backRGB[1], backRGB[2]}; }
  // The columns characters of a ring row (empty when out of range).
  std::string GetRowText(int ringRow) const;
  // Row i of the visible area, as Redraw shows it.
  std::string GetVisibleRowText(int i) const;
  int GetAttribute(int ringRow, int col) const;  // 0 without the buffer or out of range
  // Test access: with 1 every write and redraw draws at once, as the reference the paints
  // put off are checked against.
  void SetImmediatePaint(int flag);

 private:
  int FirstVisibleRingRow() const;
  int RingRowOfVisible(int visibleRow) const;
  int DrawText(int visibleRow, int col, const char* text, int n);
  int DrawRow(int visibleRow, int ringRowIndex);
  int DrawRowAttributed(int visibleRow, int ringRowIndex);
  int DrawVisibleRow(int visibleRow);
  void SwapColors(int value);
  void MoveCaretToCursor();
  int PrintWrapped(const char* text, int newline, int n, bool wrapAtBlank);
  int PrintError(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Painting (text_display_paint.cpp).
  bool CanPutOff() const;
  void SettleRedraw();
  void PaintNow();
  static void PaintFor(void* owner);  // the platform's call-back for the put-off paint
  void PaintCells();
  bool MoveRowsUp(int lines);
  bool AreaInSurface() const;
  void ForgetShown();

  plat::WindowHandle window = nullptr;
  std::uint8_t stockFont = 0;
  plat::FontHandle font = nullptr;
  std::uint8_t caretOn = 0;
  std::uint8_t textRGB[3] = {255, 255, 255};
  std::uint8_t backRGB[3] = {0, 0, 0};
  std::int16_t originX = 0, originY = 0;
  std::int16_t columns = 0, rows = 0;
  std::int16_t maxColumns = 0, maxRows = 0;
  std::int16_t caretX = 0, caretY = 0;
  std::int16_t cursorCol = 0, cursorRow = 0;
  std::int16_t charW = 0, charH = 0;
  std::int16_t margin = 0;
  char* ring = nullptr;
  std::int16_t ringBytes = 0;
  std::int16_t ringRows = 0;
  std::int16_t linesUsed = 0;
  std::int16_t highWater = 0;
  std::int16_t ringRow = 0;
  std::int16_t bottomRow = 0;
  std::uint8_t wrapped = 0;
  std::uint8_t noClear = 0;
  std::int16_t scrollOffset = 0;
  std::uint8_t attribOn = 0;
  std::uint8_t* attribs = nullptr;
  TextDisplayPause pauseCallback = nullptr;
  std::uint8_t autoPause = 0;
  std::uint8_t linesPerPage = 0;
  std::uint8_t pauseCount = 0;
  // Drawing is put off until something else draws over this display's area, the window is
  // read or shown, or this display changes where it draws: then only the cells whose
  // character or colours changed are drawn, and the last of several draws into a cell is the
  // only one that costs. That needs a font whose every character advances one cell and draws
  // inside it (cellExact), so that the pixels come out as if each draw had been done at
  // once; with any other font each draw is done at once.
  std::uint8_t cellExact = 0;
  std::uint8_t immediatePaint = 0;
  std::uint8_t paintDue = 0;    // cells are wanted and the platform is to call PaintFor
  // A line break on the last row stands for a redraw of every row, drawn from the ring when
  // anything else happens: a burst of lines costs one redraw. Not with reverse video, whose
  // redraw changes the colours as it goes.
  std::uint8_t redrawDue = 0;
  std::int16_t linesScrolled = 0;  // line breaks on the last row since the last paint, at most rows
  CTextCells cells;
};
