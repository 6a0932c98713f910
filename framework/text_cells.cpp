// A text display's cells: what is shown, what is wanted, and the runs a paint draws.
#include "framework/text_cells.h"

#include <algorithm>
#include <cstring>

namespace {

// Keeps a packed cell from being 0, even for a NUL character in black on black, so that 0 can
// stand for an empty cell.
constexpr std::uint64_t kCellSet = std::uint64_t{1} << 63;
constexpr std::uint32_t kColourBits = 0x00FFFFFFu;
// Cells already shown that a run draws again rather than end there: one TextOut of a few
// more cells costs less than a second call.
constexpr int kRunGap = 4;

std::uint32_t ForeOf(std::uint64_t cell) { return static_cast<std::uint32_t>(cell >> 8) & kColourBits; }
std::uint32_t BackOf(std::uint64_t cell) { return static_cast<std::uint32_t>(cell >> 32) & kColourBits; }
// The XOR leaves the bits that differ, and the mask drops the low eight, which hold the character.
bool SameColours(std::uint64_t a, std::uint64_t b) { return ((a ^ b) & ~std::uint64_t{0xFF}) == 0; }

}  // namespace

std::uint64_t CTextCells::Pack(char c, std::uint32_t fore, std::uint32_t back) {
  // The character takes bits 0 to 7, the text colour 8 to 31, the background 32 to 55. 'A' in
  // 0xFFFFFF on 0 packs to 0x80000000FFFFFF41. Without the unsigned cast a negative char would set
  // all the higher bits.
  return kCellSet | (std::uint64_t{back & kColourBits} << 32) | (std::uint64_t{fore & kColourBits} << 8) |
         static_cast<unsigned char>(c);
}

void CTextCells::Reset(int rows, int columns) {
  rows_ = std::max(rows, 0);
  // Rows and columns become 0 together, so a grid without columns has no rows for the loops to
  // visit.
  columns_ = rows_ > 0 ? std::max(columns, 0) : 0;
  if (columns_ == 0) rows_ = 0;
  const std::size_t cells = static_cast<std::size_t>(rows_) * columns_;
  wanted_.assign(cells, 0);
  shown_.assign(cells, 0);
  wantFrom_.assign(static_cast<std::size_t>(rows_), 0);
  wantTo_.assign(static_cast<std::size_t>(rows_), 0);
  runText_.assign(static_cast<std::size_t>(columns_), ' ');
  wantedCount_ = 0;
}

void CTextCells::Want(int row, int col, const char* text, int n, std::uint32_t fore, std::uint32_t back) {
  if (row < 0 || row >= rows_ || col < 0 || text == nullptr) return;
  n = std::min(n, columns_ - col);
  if (n <= 0) return;
  std::uint64_t* cell = &wanted_[static_cast<std::size_t>(row) * columns_ + col];
  // The colours are packed once with a zero character; the loop just adds each character's bits.
  const std::uint64_t colours = Pack(0, fore, back);
  for (int i = 0; i < n; ++i) {
    // A cell asked for twice before a paint counts once, which AllWanted relies on.
    wantedCount_ += cell[i] == 0;
    cell[i] = colours | static_cast<unsigned char>(text[i]);
  }
  std::int16_t& from = wantFrom_[static_cast<std::size_t>(row)];
  std::int16_t& to = wantTo_[static_cast<std::size_t>(row)];
  if (from == to) {
    from = static_cast<std::int16_t>(col);
    to = static_cast<std::int16_t>(col + n);
  } else {
    // Widens to cover both stretches: columns 2 to 4, then 10 and 11, give from 2 and to 12. The
    // cells between stay 0, so readers of the span must test for that.
    from = static_cast<std::int16_t>(std::min<int>(from, col));
    to = static_cast<std::int16_t>(std::max<int>(to, col + n));
  }
}

void CTextCells::Forget(int row0, int col0, int row1, int col1) {
  row0 = std::max(row0, 0), col0 = std::max(col0, 0);
  row1 = std::min(row1, rows_), col1 = std::min(col1, columns_);
  // A 0 equals no packed cell, so whatever is next wanted there gets drawn.
  for (int row = row0; row < row1; ++row)
    for (int col = col0; col < col1; ++col) shown_[static_cast<std::size_t>(row) * columns_ + col] = 0;
}

const std::uint64_t* CTextCells::ShownRowAfterMove(int row, int lines) const {
  // With 10 rows and lines at 3, row 6 reads row 9, while row 7 has no source and reads itself.
  const int from = row + lines < rows_ ? row + lines : row;
  return &shown_[static_cast<std::size_t>(from) * columns_];
}

int CTextCells::CountToDraw(int lines, int limit) const {
  int count = 0;
  // The limit is tested once per row, so the result can pass it by up to a row's cells.
  for (int row = 0; row < rows_ && count <= limit; ++row) {
    const std::uint64_t* want = &wanted_[static_cast<std::size_t>(row) * columns_];
    const std::uint64_t* shown = ShownRowAfterMove(row, lines);
    for (int col = wantFrom_[static_cast<std::size_t>(row)]; col < wantTo_[static_cast<std::size_t>(row)]; ++col)
      count += want[col] != 0 && want[col] != shown[col];
  }
  return count;
}

void CTextCells::MoveShownUp(int lines) {
  // A move by the whole height or more leaves each row as it was, which agrees with
  // ShownRowAfterMove.
  if (lines <= 0 || lines >= rows_) return;
  std::memmove(shown_.data(), shown_.data() + static_cast<std::size_t>(lines) * columns_,
               static_cast<std::size_t>(rows_ - lines) * columns_ * sizeof(std::uint64_t));
}

void CTextCells::TakeRuns(DrawRun draw, void* context) {
  if (wantedCount_ == 0) return;
  for (int row = 0; row < rows_; ++row) {
    const int from = wantFrom_[static_cast<std::size_t>(row)], to = wantTo_[static_cast<std::size_t>(row)];
    if (from == to) continue;
    wantFrom_[static_cast<std::size_t>(row)] = wantTo_[static_cast<std::size_t>(row)] = 0;
    std::uint64_t* want = &wanted_[static_cast<std::size_t>(row) * columns_];
    std::uint64_t* shown = &shown_[static_cast<std::size_t>(row) * columns_];
    for (int col = from;;) {
      while (col < to && (want[col] == 0 || want[col] == shown[col])) ++col;
      if (col >= to) break;
      // A run from here: wanted cells in the same colours, ending at the last one that
      // differs before a longer stretch of shown ones.
      const int start = col;
      int end = col + 1;
      // With end at 1, a changed cell at column 4 still joins the run, as 4 - 1 is below kRunGap;
      // one at column 5 does not. So at most three shown cells in a row are drawn again.
      for (int next = end; next < to && next - end < kRunGap; ++next) {
        if (want[next] == 0 || !SameColours(want[next], want[start])) break;
        if (want[next] != shown[next]) end = next + 1;
      }
      for (int i = start; i < end; ++i) runText_[static_cast<std::size_t>(i)] = static_cast<char>(want[i] & 0xFF);
      draw(context, row, start, &runText_[static_cast<std::size_t>(start)], end - start, ForeOf(want[start]),
           BackOf(want[start]));
      col = end;
    }
    // Done after the row's last run, because the search above compares against what was shown
    // before.
    for (int col = from; col < to; ++col) shown[col] = want[col] != 0 ? want[col] : shown[col];
    std::fill(want + from, want + to, 0);
  }
  wantedCount_ = 0;
}
