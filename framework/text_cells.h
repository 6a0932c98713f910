// What a text display's drawing has left on screen, cell by cell, and what it has asked to
// draw since its last paint: the paint then draws only the cells whose character or colours
// changed. Used where every character draws inside its own cell, so that a cell's pixels
// depend on its character and colours alone.
#pragma once
#include <cstdint>
#include <vector>

class CTextCells {
 public:
  // Called for each run a paint draws: n characters from (row, col) in one pair of colours
  // (0x00RRGGBB each).
  using DrawRun = void (*)(void* context, int row, int col, const char* text, int n, std::uint32_t fore,
                           std::uint32_t back);

  // Every cell unknown on screen, and nothing asked for.
  void Reset(int rows, int columns);
  int Rows() const { return rows_; }

  // n characters from (row, col) in these colours, cut at the row's end; the last asked for
  // in a cell is what it will show.
  void Want(int row, int col, const char* text, int n, std::uint32_t fore, std::uint32_t back);
  bool AnyWanted() const { return wantedCount_ > 0; }
  bool AllWanted() const { return rows_ > 0 && wantedCount_ == rows_ * columns_; }

  // Cells of rows row0 .. row1 - 1 and columns col0 .. col1 - 1 (clipped to the grid) no
  // longer show what was drawn there.
  void Forget(int row0, int col0, int row1, int col1);

  // How many wanted cells a paint would draw once the shown rows moved up by lines; counting
  // stops above limit.
  int CountToDraw(int lines, int limit) const;
  // The shown rows move up by lines, as the pixels of a scroll do; the last lines rows show
  // what they showed, as the rows a scroll uncovers keep their pixels.
  void MoveShownUp(int lines);

  // Every run of wanted cells that differ from what is shown, top row first, each in one pair
  // of colours (short stretches already shown may ride along); they are shown from then on,
  // and nothing is wanted.
  void TakeRuns(DrawRun draw, void* context);

 private:
  // A cell as one word: a set top bit, then background, text colour and character. 0 is
  // nothing wanted, or nothing known on screen.
  static std::uint64_t Pack(char c, std::uint32_t fore, std::uint32_t back);
  const std::uint64_t* ShownRowAfterMove(int row, int lines) const;

  int rows_ = 0, columns_ = 0;
  int wantedCount_ = 0;
  std::vector<std::uint64_t> wanted_, shown_;  // rows x columns
  // Per row, the columns from .. to - 1 hold every wanted cell (from == to: none).
  std::vector<std::int16_t> wantFrom_, wantTo_;
  std::vector<char> runText_;                  // one row's characters, for the runs drawn
};
