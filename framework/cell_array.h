// CBArray: the program's one two-dimensional grid of fixed-size opaque cells (pixels, tile
// IDs, flags), stored row after row, with drawing, copies, mirroring and its own file format.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

class CBArraySet;

// Every routine returns 1 on success and 0 on failure unless it says otherwise. A value is a
// pointer to one cell's bytes (cellSize of them), so one routine serves every cell type.
// Buffers are allocated with std::malloc and freed with std::free; a buffer handed to Attach
// must come from std::malloc too.
class CBArray {
 public:
  CBArray();
  ~CBArray();
  CBArray(const CBArray&) = delete;
  CBArray& operator=(const CBArray&) = delete;

  // Size and data.
  int SetSize(int width, int height, int cellSize);
  int Alloc();
  int Create(int width, int height, int cellSize);
  int GetSize(int* width, int* height, int* cellSize) const;
  int SetData(const void* src);
  int CopyFrom(const CBArray* other);
  int Attach(void* data);
  int Detach();
  int GetDataOut(std::uint8_t** data) const;
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  std::uint8_t* Data() const { return data_; }
  int Fill(std::uint8_t byte);
  int FillPattern(const void* pattern, int length);
  int SetCell(const void* value, int x, int y);
  int GetCell(void* out, int x, int y) const;

  // Drawing: every coordinate given must lie inside the array, else nothing is drawn.
  int DrawLine(const void* value, int x1, int y1, int x2, int y2);
  int DrawLineEx(const void* value, int x1, int y1, int x2, int y2, int truncate);
  int DrawLineOffset(const void* value, int x1, int y1, int x2, int y2, int truncate, float offset);
  int HLine(const void* value, int x1, int x2, int y);
  int VLine(const void* value, int x, int y1, int y2);
  int FillBox(const void* value, int x1, int y1, int x2, int y2);
  // From each cell of the line towards row 0 (up) or the last row, until the next cell
  // equals stop.
  int VFillFromLine(const void* value, const void* stop, int x1, int y1, int x2, int y2, int up, int truncate);
  // From each cell of the line towards column 0 (left) or the last column.
  int HFillFromLine(const void* value, const void* stop, int x1, int y1, int x2, int y2, int left, int truncate);
  // mode 0 to the right, 1 to the left, 2 right over all rows and then left over all rows.
  int HFillFromColumn(const void* value, const void* stop, int x, int y1, int y2, int mode);
  int DotPatternBox(int x, int y, int w, int h, const void* value, std::uint8_t colStep, std::uint8_t rowStep,
                    std::uint8_t colSkip, std::uint8_t rowSkip);
  int DotPatternBoxScaled(int x, int y, int w, int h, const void* value, std::uint8_t colStep,
                          std::uint8_t rowStep, std::uint8_t colSkip, std::uint8_t rowSkip, float scaleX,
                          float scaleY);

  // Copies and transforms. The copies clip to this array and to the source.
  int ScaledBlit(const CBArray* src, int x, int y, float scaleX, float scaleY, const void* key);
  int ScaledBlitEx(const CBArray* src, int x, int y, float scaleX, float scaleY, const void* key, int mirror);
  int CopyNonKey(const void* srcData, const void* key);  // srcData has this array's size
  int CopyRegion(const CBArray* src, int dx, int dy, int sx1, int sy1, int sx2, int sy2);
  int ReplaceValue(const void* oldValue, const void* newValue);
  // 1 transpose, 2 flip left-right, 3 quarter turn, 4 flip top-bottom, 5 quarter turn the
  // other way, 6 half turn, 7 anti-transpose; 1, 3, 5 and 7 need a square array.
  int Mirror(int type);

  // The array file. A failure leaves its reason in the last-error text. Load takes header
  // lines ended by LF or CR LF alike.
  int Save(const char* path) const;
  int Load(const char* path);

 private:
  friend class CBArraySet;  // lends its buffers to arrays that must not free them

  std::size_t ByteSize() const;
  // A buffer for std::free that starts on a cache line; nullptr when memory is short.
  static std::uint8_t* AllocBytes(std::size_t bytes);
  // The per-cell helpers of the drawing loops, inline: pixels (4-byte cells) are copied and
  // compared as words, not through a library call per cell.
  std::uint8_t* CellAt(int x, int y) const {
    return data_ + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
                       static_cast<std::size_t>(cellSize_);
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  bool SameCell(const std::uint8_t* cell, const void* value) const {
    if (cellSize_ == 4) return std::memcmp(cell, value, 4) == 0;
    return std::memcmp(cell, value, static_cast<std::size_t>(cellSize_)) == 0;
  }
  void PutCell(int x, int y, const void* value) {
    if (cellSize_ == 4)
      std::memcpy(CellAt(x, y), value, 4);
    else
      std::memcpy(CellAt(x, y), value, static_cast<std::size_t>(cellSize_));
  }
  void PutClipped(int x, int y, const void* value) {
    if (Inside(x, y)) PutCell(x, y, value);
  }
  // Cells x1 .. x2 of row y (inside the array) set to value.
  void PutRun(int x1, int x2, int y, const void* value);
  // From cell (x, y) on, count cells a step of (dx, dy) apart (all inside the array) set to
  // value, until the next one equals stop.
  void FillRun(int x, int y, int dx, int dy, int count, const void* value, const void* stop);
  void FreeData();
  int PlotLine(const void* value, int x1, int y1, int x2, int y2, int truncate, float offset);

  std::uint8_t* data_;
  std::int32_t width_;
  std::int32_t height_;
  std::int32_t cellSize_;
  bool lent_;  // data_ belongs to a CBArraySet: never freed or replaced here
};

// count words set to word: the drawing loops' runs of pixels, built for the widest vector
// stores the processor has.
void FillWords(std::uint32_t* out, std::size_t count, std::uint32_t word);
// The first of count words equal to word; count when none is.
std::size_t FindWord(const std::uint32_t* in, std::size_t count, std::uint32_t word);
// Rows of pixels (4-byte cells) filled, for boxes and the fills of the drawing routines; stride
// is the row length in words. A box: rows rows of n words from first set to word.
void FillWordRows(std::uint32_t* first, std::ptrdiff_t stride, std::size_t n, int rows, std::uint32_t word);
// From a line, row by row: the word of row r at first[r * stride + xs[r]] and the run beside it
// in the direction dir (+1 right, -1 left), up to the first word equal to until or the row's
// end (width words).
void FillRowsFromLine(std::uint32_t* first, std::ptrdiff_t stride, int width, const int* xs, int rows, int dir,
                      std::uint32_t word, std::uint32_t until);
// From a line, n columns (at most kFillColumns) side by side: the word of column i at row
// start[i] and the run from it in the direction dir (+1 towards the last row) up to the first
// word equal to until or the edge row (height rows); column points at column 0 of row 0.
constexpr int kFillColumns = 64;
void FillColumnsFromLine(std::uint32_t* column, std::ptrdiff_t stride, int height, int n, const int* start, int dir,
                         std::uint32_t word, std::uint32_t until);

// 1 when cell (x, y) of a raw grid of width x height cells equals pattern; 0 outside the grid.
int MatchGridCell(int x, int y, const void* pattern, const void* grid, int width, int height, int cellSize);

// Skips blanks, copies one word (ended by a NUL, a line break or a blank) into out and
// advances *cursor past what was read. Blanks and word count at most 4096 characters, and
// the word is cut to outSize - 1; both cuts leave the cursor where reading stopped.
int ParseStringArg(const char** cursor, char* out, std::size_t outSize);
