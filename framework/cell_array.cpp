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

PLAT_VECTOR_CLONES void FillWords(std::uint32_t* out, std::size_t count, std::uint32_t word) {
  for (std::size_t i = 0; i < count; ++i) out[i] = word;
}

PLAT_VECTOR_CLONES std::size_t FindWord(const std::uint32_t* in, std::size_t count, std::uint32_t word) {
  // Blocks of 16 compared at once; the block that holds the word is searched one by one.
  constexpr std::size_t kBlock = 16;
  std::size_t i = 0;
  for (; i + kBlock <= count; i += kBlock) {
    std::uint32_t any = 0;
    for (std::size_t j = 0; j < kBlock; ++j) any |= in[i + j] == word;
    if (any) break;
  }
  for (; i < count; ++i)
    if (in[i] == word) return i;
  return count;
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
