// CBArray copies between arrays: scaled blits with a key, region copies, keyed buffer copies.
// Every copy clips to this array and to the source, whatever the caller passes.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/cell_array.h"

namespace {

long long TruncToLong(float v) {
  if (!(v == v)) return 0;
  if (v >= 4.0e18f) return 4000000000000000000LL;
  if (v <= -4.0e18f) return -4000000000000000000LL;
  return static_cast<long long>(v);
}

}  // namespace

int CBArray::ScaledBlit(const CBArray* src, int x, int y, float scaleX, float scaleY, const void* key) {
  return ScaledBlitEx(src, x, y, scaleX, scaleY, key, 0);
}

int CBArray::ScaledBlitEx(const CBArray* src, int x, int y, float scaleX, float scaleY, const void* key,
                          int mirror) {
  if (!data_ || !src || !src->data_ || src->cellSize_ != cellSize_) return 0;
  // A blit onto itself reads from a snapshot, so no cell is read after it was drawn over.
  std::vector<std::uint8_t> snapshot;
  const std::uint8_t* from = src->data_;
  if (src == this) {
    snapshot.assign(data_, data_ + ByteSize());
    from = snapshot.data();
  }
  const std::size_t cell = static_cast<std::size_t>(cellSize_);
  const int srcW = src->width_;
  const int srcH = src->height_;
  const long long blockW = std::max(1LL, TruncToLong(scaleX));
  const long long blockH = std::max(1LL, TruncToLong(scaleY));
  for (int row = 0; row < srcH; ++row) {
    long long top = y + TruncToLong(scaleY * static_cast<float>(row));
    long long y0 = std::max(top, 0LL);
    long long y1 = std::min(top + blockH, static_cast<long long>(height_));
    if (y0 >= y1) continue;
    const std::uint8_t* srcRow = from + static_cast<std::size_t>(row) * static_cast<std::size_t>(srcW) * cell;
    for (int col = 0; col < srcW; ++col) {
      const std::uint8_t* value = srcRow + static_cast<std::size_t>(mirror == 1 ? srcW - 1 - col : col) * cell;
      if (key && std::memcmp(value, key, cell) == 0) continue;
      long long left = x + TruncToLong(scaleX * static_cast<float>(col));
      long long x0 = std::max(left, 0LL);
      long long x1 = std::min(left + blockW, static_cast<long long>(width_));
      for (long long by = y0; by < y1; ++by)
        for (long long bx = x0; bx < x1; ++bx) PutCell(static_cast<int>(bx), static_cast<int>(by), value);
    }
  }
  return 1;
}

int CBArray::CopyNonKey(const void* srcData, const void* key) {
  if (!data_ || !srcData || !key) return 0;
  const auto* from = static_cast<const std::uint8_t*>(srcData);
  const std::size_t cell = static_cast<std::size_t>(cellSize_);
  const std::size_t total = ByteSize();
  for (std::size_t at = 0; at < total; at += cell)
    if (std::memcmp(from + at, key, cell) != 0) std::memmove(data_ + at, from + at, cell);
  return 1;
}

int CBArray::CopyRegion(const CBArray* src, int dx, int dy, int sx1, int sy1, int sx2, int sy2) {
  if (!data_ || !src || !src->data_ || src->cellSize_ != cellSize_) return 0;
  long long left = std::min(sx1, sx2), right = std::max(sx1, sx2);
  long long top = std::min(sy1, sy2), bottom = std::max(sy1, sy2);
  long long toX = dx, toY = dy;
  // Clip to the source, then to this array; the destination corner moves with the cut.
  if (left < 0) toX -= left, left = 0;
  if (top < 0) toY -= top, top = 0;
  right = std::min(right, static_cast<long long>(src->width_) - 1);
  bottom = std::min(bottom, static_cast<long long>(src->height_) - 1);
  if (toX < 0) left -= toX, toX = 0;
  if (toY < 0) top -= toY, toY = 0;
  right = std::min(right, left + width_ - 1 - toX);
  bottom = std::min(bottom, top + height_ - 1 - toY);
  if (left > right || top > bottom) return 1;
  const std::size_t cell = static_cast<std::size_t>(cellSize_);
  const std::size_t rowBytes = static_cast<std::size_t>(right - left + 1) * cell;
  const long long rows = bottom - top + 1;
  // Within one array, rows run backwards when the copy moves down, as memmove does for bytes.
  bool backwards = src == this && toY > top;
  for (long long i = 0; i < rows; ++i) {
    long long r = backwards ? rows - 1 - i : i;
    std::memmove(CellAt(static_cast<int>(toX), static_cast<int>(toY + r)),
                 src->CellAt(static_cast<int>(left), static_cast<int>(top + r)), rowBytes);
  }
  return 1;
}
