// CBArray: size, buffer ownership and single cells; the free grid and word routines.
#include "framework/cell_array.h"

#include <algorithm>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "framework/console.h"
#include "platform/grid_blocks.h"
#include "platform/vector_clones.h"

CBArray::CBArray() : data_(nullptr), width_(0), height_(0), cellSize_(0), lent_(false) {}

CBArray::~CBArray() { FreeData(); }

void CBArray::FreeData() {
  if (!lent_) plat::FreeGridBlock(data_, ByteSize());
  data_ = nullptr;
  lent_ = false;
}

std::size_t CBArray::ByteSize() const {
  if (width_ <= 0 || height_ <= 0 || cellSize_ <= 0) return 0;
  return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * static_cast<std::size_t>(cellSize_);
}

namespace {

typedef std::uint32_t Words8 __attribute__((vector_size(32)));

// Which of the 16 words at p equal word, as the bits of a mask (bit 0 for p[0]).
inline __attribute__((always_inline)) unsigned HitsOf16(const std::uint32_t* p, std::uint32_t word) {
  Words8 a, b;
  std::memcpy(&a, p, sizeof a);
  std::memcpy(&b, p + 8, sizeof b);
  const Words8 low = {1u << 0, 1u << 1, 1u << 2, 1u << 3, 1u << 4, 1u << 5, 1u << 6, 1u << 7};
  Words8 bits = (reinterpret_cast<Words8>(a == word) & low) | (reinterpret_cast<Words8>(b == word) & (low << 8));
  bits |= __builtin_shufflevector(bits, bits, 4, 5, 6, 7, 0, 1, 2, 3);
  bits |= __builtin_shufflevector(bits, bits, 2, 3, 0, 1, 6, 7, 4, 5);
  bits |= __builtin_shufflevector(bits, bits, 1, 0, 3, 2, 5, 4, 7, 6);
  return bits[0];
}

// out[0 .. n) set to word for n < 16: two stores of a width that overlap in the middle.
inline __attribute__((always_inline)) void FillShort(std::uint32_t* out, int n, std::uint32_t word) {
  typedef std::uint32_t Words4 __attribute__((vector_size(16)));
  if (n >= 8) {
    const Words8 w = {word, word, word, word, word, word, word, word};
    std::memcpy(out, &w, sizeof w);
    std::memcpy(out + n - 8, &w, sizeof w);
  } else if (n >= 4) {
    const Words4 w = {word, word, word, word};
    std::memcpy(out, &w, sizeof w);
    std::memcpy(out + n - 4, &w, sizeof w);
  } else {
    for (int i = 0; i < n; ++i) out[i] = word;
  }
}

}  // namespace

PLAT_VECTOR_CLONES void FillWords(std::uint32_t* out, std::size_t count, std::uint32_t word) {
  for (std::size_t i = 0; i < count; ++i) out[i] = word;
}

PLAT_VECTOR_CLONES std::size_t FindWord(const std::uint32_t* in, std::size_t count, std::uint32_t word) {
  // Blocks of 16 compared at once.
  constexpr std::size_t kBlock = 16;
  std::size_t i = 0;
  for (; i + kBlock <= count; i += kBlock)
    if (const unsigned hits = HitsOf16(in + i, word)) return i + static_cast<std::size_t>(__builtin_ctz(hits));
  for (; i < count; ++i)
    if (in[i] == word) return i;
  return count;
}

namespace {

// out[0], out[1], ... (at most count) set to word up to the first equal to until, which is
// left. Blocks of 16 are filled whole when none of them is the stop word.
inline __attribute__((always_inline)) void FillUntil(std::uint32_t* out, std::size_t count, std::uint32_t word,
                                                     std::uint32_t until) {
  constexpr std::size_t kBlock = 16;
  std::size_t i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    if (const unsigned hits = HitsOf16(out + i, until)) {
      FillShort(out + i, __builtin_ctz(hits), word);
      return;
    }
    for (std::size_t j = 0; j < kBlock; ++j) out[i + j] = word;
  }
  if (i == count) return;
  if (count >= kBlock) {
    // The last block, over cells already filled: only its last r cells count.
    std::uint32_t* block = out + count - kBlock;
    const int r = static_cast<int>(count - i);
    const unsigned hits = HitsOf16(block, until) & ~((1u << (kBlock - r)) - 1);
    FillShort(block + kBlock - r, (hits ? __builtin_ctz(hits) : static_cast<int>(kBlock)) - (static_cast<int>(kBlock) - r),
              word);
    return;
  }
  for (; i < count && out[i] != until; ++i) out[i] = word;
}

// The same the other way from end: end[-1], end[-2], ...
inline __attribute__((always_inline)) void FillBackUntil(std::uint32_t* end, std::size_t count, std::uint32_t word,
                                                         std::uint32_t until) {
  constexpr std::size_t kBlock = 16;
  std::size_t i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    std::uint32_t* block = end - i - kBlock;
    // The stop nearest to end is the block's last.
    if (const unsigned hits = HitsOf16(block, until)) {
      const int last = 31 - __builtin_clz(hits);
      FillShort(block + last + 1, static_cast<int>(kBlock) - 1 - last, word);
      return;
    }
    for (std::size_t j = 0; j < kBlock; ++j) block[j] = word;
  }
  if (i == count) return;
  if (count >= kBlock) {
    // The far block, over cells already filled: only its first r cells count.
    std::uint32_t* block = end - count;
    const int r = static_cast<int>(count - i);
    const unsigned hits = HitsOf16(block, until) & ((1u << r) - 1);
    const int from = hits ? 32 - __builtin_clz(hits) : 0;
    FillShort(block + from, r - from, word);
    return;
  }
  for (; i < count && end[-1 - static_cast<std::ptrdiff_t>(i)] != until; ++i)
    end[-1 - static_cast<std::ptrdiff_t>(i)] = word;
}

// One row of n columns filled side by side: a column still open (all ones in open) and past its
// start row in the direction Dir takes word, or closes on a cell equal to until. Without
// branches, so that the compiler takes a vector of columns a step. True while any is open.
template <int Dir>
inline __attribute__((always_inline)) bool FillOpenRow(std::uint32_t* row, std::uint32_t* open, const int* start,
                                                       int n, int y, std::uint32_t word, std::uint32_t until) {
  std::uint32_t any = 0;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t past = (Dir > 0 ? y > start[i] : y < start[i]) ? ~0u : 0u;
    const std::uint32_t cell = row[i];
    const std::uint32_t hit = cell == until ? ~0u : 0u;
    const std::uint32_t fill = open[i] & past & ~hit;
    open[i] &= ~(past & hit);
    row[i] = (cell & ~fill) | (word & fill);
    any |= open[i];
  }
  return any != 0;
}

template <int Dir>
inline __attribute__((always_inline)) void FillColumns(std::uint32_t* column, std::ptrdiff_t stride, int height,
                                                       int n, const int* start, std::uint32_t word,
                                                       std::uint32_t until) {
  // Per column: all ones while it is still filling.
  std::uint32_t open[kFillColumns];
  int first = Dir > 0 ? height : -1;
  for (int i = 0; i < n; ++i) {
    open[i] = ~0u;
    column[start[i] * stride + i] = word;
    first = Dir > 0 ? std::min(first, start[i]) : std::max(first, start[i]);
  }
  // The starts lie on a line, so they run one way across the columns, and the columns a row has
  // passed the start of are one end of them, growing row by row: [lo, hi). The others are left
  // alone (and still open) until the rows reach their starts; closed columns at the other end
  // are passed over.
  const bool fromLeft = (start[n - 1] >= start[0]) == (Dir > 0);
  int lo = fromLeft ? 0 : n, hi = lo;
  const auto passed = [&](int i, int y) { return Dir > 0 ? y > start[i] : y < start[i]; };
  bool filling = true;
  for (int y = first + Dir; y >= 0 && y < height && filling; y += Dir) {
    if (fromLeft) {
      while (hi < n && passed(hi, y)) ++hi;
      while (lo < hi && open[lo] == 0) ++lo;
    } else {
      while (lo > 0 && passed(lo - 1, y)) --lo;
      while (hi > lo && open[hi - 1] == 0) --hi;
    }
    // Whole vectors of columns, so that none is left to a loop of one column a step; the
    // columns taken in beyond the range are left as they are.
    const int from = lo & ~7, to = std::min(n, (hi + 7) & ~7);
    const bool anyOpen =
        lo < hi && FillOpenRow<Dir>(column + y * stride + from, open + from, start + from, to - from, y, word, until);
    filling = anyOpen || (fromLeft ? hi < n : lo > 0);
  }
}

}  // namespace

PLAT_VECTOR_CLONES void FillWordRows(std::uint32_t* first, std::ptrdiff_t stride, std::size_t n, int rows,
                                     std::uint32_t word) {
  for (int r = 0; r < rows; ++r, first += stride)
    for (std::size_t i = 0; i < n; ++i) first[i] = word;
}

PLAT_VECTOR_CLONES void FillRowsFromLine(std::uint32_t* first, std::ptrdiff_t stride, int width, const int* xs,
                                         int rows, int dir, std::uint32_t word, std::uint32_t until) {
  for (int r = 0; r < rows; ++r, first += stride) {
    std::uint32_t* cell = first + xs[r];
    *cell = word;
    if (dir > 0)
      FillUntil(cell + 1, static_cast<std::size_t>(width - 1 - xs[r]), word, until);
    else
      FillBackUntil(cell, static_cast<std::size_t>(xs[r]), word, until);
  }
}

PLAT_VECTOR_CLONES void FillColumnsFromLine(std::uint32_t* column, std::ptrdiff_t stride, int height, int n,
                                            const int* start, int dir, std::uint32_t word, std::uint32_t until) {
  if (dir > 0)
    FillColumns<1>(column, stride, height, n, start, word, until);
  else
    FillColumns<-1>(column, stride, height, n, start, word, until);
}

void CBArray::PutRun(int x1, int x2, int y, const void* value) {
  std::uint8_t* at = CellAt(x1, y);
  const int n = x2 - x1 + 1;
  if (cellSize_ == 4) {
    std::uint32_t word;
    std::memcpy(&word, value, 4);
    FillWords(reinterpret_cast<std::uint32_t*>(at), static_cast<std::size_t>(n), word);
    return;
  }
  if (cellSize_ == 2) {
    std::uint16_t half;
    std::memcpy(&half, value, 2);
    std::fill_n(reinterpret_cast<std::uint16_t*>(at), n, half);
    return;
  }
  for (int i = 0; i < n; ++i, at += cellSize_) std::memcpy(at, value, static_cast<std::size_t>(cellSize_));
}

// A held buffer may be seen with other dimensions, never with more bytes than it has.
int CBArray::SetSize(int width, int height, int cellSize) {
  if (width <= 0 || height <= 0 || cellSize <= 0) return 0;
  if (data_ && static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                       static_cast<std::size_t>(cellSize) !=
                   ByteSize())
    return 0;
  width_ = width;
  height_ = height;
  cellSize_ = cellSize;
  return 1;
}

std::uint8_t* CBArray::AllocBytes(std::size_t bytes) {
  return static_cast<std::uint8_t*>(plat::AllocGridBlock(bytes));
}

int CBArray::Alloc() {
  if (data_) return 0;
  std::size_t bytes = ByteSize();
  // Three 31-bit factors can overflow even a 64-bit size.
  if (bytes == 0 || bytes / static_cast<std::size_t>(cellSize_) / static_cast<std::size_t>(height_) !=
                        static_cast<std::size_t>(width_))
    return 0;
  data_ = AllocBytes(bytes);
  lent_ = false;
  return data_ ? 1 : 0;
}

int CBArray::Create(int width, int height, int cellSize) {
  if (!SetSize(width, height, cellSize)) return 0;
  return Alloc();
}

int CBArray::GetSize(int* width, int* height, int* cellSize) const {
  if (width) *width = width_;
  if (height) *height = height_;
  if (cellSize) *cellSize = cellSize_;
  return 1;
}

int CBArray::SetData(const void* src) {
  if (!src) return 0;
  if (!data_ && !Alloc()) return 0;
  std::memmove(data_, src, ByteSize());
  return 1;
}

int CBArray::CopyFrom(const CBArray* other) {
  if (!other || other == this || !other->data_) return 0;
  if (data_) return 0;
  if (!SetSize(other->width_, other->height_, other->cellSize_) || !Alloc()) return 0;
  std::memcpy(data_, other->data_, ByteSize());
  return 1;
}

int CBArray::Attach(void* data) {
  if (data_ || !data) return 0;
  data_ = static_cast<std::uint8_t*>(data);
  lent_ = false;
  return 1;
}

int CBArray::Detach() {
  data_ = nullptr;
  lent_ = false;
  width_ = 0;
  height_ = 0;
  return 1;
}

int CBArray::GetDataOut(std::uint8_t** data) const {
  if (!data) return 0;
  *data = data_;
  return 1;
}

int CBArray::Fill(std::uint8_t byte) {
  if (!data_) return 0;
  std::memset(data_, byte, ByteSize());
  return 1;
}

int CBArray::FillPattern(const void* pattern, int length) {
  if (!data_ || !pattern || length <= 0) return 0;
  const auto* bytes = static_cast<const std::uint8_t*>(pattern);
  std::size_t total = ByteSize();
  std::size_t step = static_cast<std::size_t>(length);
  for (std::size_t at = 0; at < total; at += step) std::memcpy(data_ + at, bytes, step < total - at ? step : total - at);
  return 1;
}

int CBArray::SetCell(const void* value, int x, int y) {
  if (!data_ || !value || !Inside(x, y)) return 0;
  PutCell(x, y, value);
  return 1;
}

int CBArray::GetCell(void* out, int x, int y) const {
  if (!data_ || !out || !Inside(x, y)) return 0;
  std::memcpy(out, CellAt(x, y), static_cast<std::size_t>(cellSize_));
  return 1;
}

int CBArray::ReplaceValue(const void* oldValue, const void* newValue) {
  if (!data_ || !oldValue || !newValue) return 0;
  std::size_t cell = static_cast<std::size_t>(cellSize_);
  std::size_t total = ByteSize();
  for (std::size_t at = 0; at < total; at += cell)
    if (std::memcmp(data_ + at, oldValue, cell) == 0) std::memcpy(data_ + at, newValue, cell);
  return 1;
}

// The offset is computed in full width, so grids past 32767 bytes are read correctly too.
int MatchGridCell(int x, int y, const void* pattern, const void* grid, int width, int height, int cellSize) {
  if (!pattern || !grid || cellSize <= 0) return 0;
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                       static_cast<std::size_t>(cellSize);
  return std::memcmp(static_cast<const std::uint8_t*>(grid) + offset, pattern, static_cast<std::size_t>(cellSize)) == 0
             ? 1
             : 0;
}

namespace {
constexpr std::size_t kParseLimit = 4096;  // blanks and word together
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool EndsWord(char c) { return c == '\0' || c == '\n' || c == '\r' || IsBlank(c); }
}  // namespace

int ParseStringArg(const char** cursor, char* out, std::size_t outSize) {
  if (!cursor || !*cursor || !out || outSize == 0) {
    PrintMessage("ERROR (ParseStringArg): Missing param(s)");
    return 0;
  }
  const char* at = *cursor;
  std::size_t count = 0;
  while (count < kParseLimit && IsBlank(*at)) {
    ++at;
    ++count;
  }
  std::size_t length = 0;
  while (count < kParseLimit && length + 1 < outSize && !EndsWord(*at)) {
    out[length++] = *at++;
    ++count;
  }
  out[length] = '\0';
  *cursor = at;
  return 1;
}
