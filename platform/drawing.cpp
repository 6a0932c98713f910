// Device contexts, fills and the scaled blit into a window's surface.
#include "platform/drawing.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/detail/platform_state.h"
#include "platform/vector_clones.h"

namespace plat {

Window* DcWindow(DcHandle dc) {
  if (dc == nullptr) return nullptr;
  for (auto& held : State().dcs) {
    if (held.get() == dc) return LiveWindow(dc->window);
  }
  return nullptr;
}

DcHandle GetDC(WindowHandle handle) {
  PlatformState& s = State();
  if (LiveWindow(handle) == nullptr) {
    s.lastError = EINVAL;
    return nullptr;
  }
  auto dc = std::make_unique<DeviceContext>();
  dc->window = handle;
  s.dcs.push_back(std::move(dc));
  return s.dcs.back().get();
}

void ReleaseDC(WindowHandle, DcHandle dc) {
  std::erase_if(State().dcs, [&](const std::unique_ptr<DeviceContext>& held) { return held.get() == dc; });
}

FontHandle SelectFont(DcHandle dc, FontHandle font) {
  if (dc == nullptr) return nullptr;
  FontHandle previous = dc->font;
  dc->font = font;
  return previous;
}

Color SetTextColor(DcHandle dc, Color color) {
  if (dc == nullptr) return Color{};
  Color previous = dc->text;
  dc->text = color;
  return previous;
}

Color SetBkColor(DcHandle dc, Color color) {
  if (dc == nullptr) return Color{};
  Color previous = dc->back;
  dc->back = color;
  return previous;
}

int FillRect(DcHandle dc, int x, int y, int width, int height, Color color) {
  Window* window = DcWindow(dc);
  if (window == nullptr) return 0;
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, window->width));
  int y1 = static_cast<int>(std::min<long long>(static_cast<long long>(y) + height, window->height));
  if (x0 >= x1 || y0 >= y1) return 1;
  FlushDeferredPaintsOver(window, x0, y0, x1, y1);
  NoteDrawn(*window, x0, y0, x1, y1);
  std::uint32_t pixel = PixelOfColor(color);
  for (int row = y0; row < y1; ++row) {
    std::uint32_t* line = window->surface.data() + static_cast<std::size_t>(row) * window->width;
    std::fill(line + std::max(x0, 0), line + std::max(x1, x0), pixel);
  }
  return 1;
}

namespace {

// The fourth byte of a source pixel never reaches the surface.
constexpr std::uint32_t kPixelMask = 0x00FFFFFFu;

// floor(i * num / den) for i = first, first + 1, ...: the nearest-neighbour step of the
// blit, without a division per pixel or row. num >= 0, den > 0, first >= 0.
class ScaleStep {
 public:
  ScaleStep(long long first, long long num, long long den)
      : whole_(num / den), part_(num % den), den_(den), value_(first * num / den), rest_(first * num % den) {}
  long long Value() const { return value_; }
  void Next() {
    value_ += whole_;
    rest_ += part_;
    if (rest_ >= den_) {
      rest_ -= den_;
      ++value_;
    }
  }
  void Previous() {
    value_ -= whole_;
    rest_ -= part_;
    if (rest_ < 0) {
      rest_ += den_;
      --value_;
    }
  }

 private:
  long long whole_, part_, den_, value_, rest_;
};

// Each source pixel K times: out[i] = in[(phase + i) / K] for i < count, phase < K. K 1 is a
// straight copy.
template <int K>
inline __attribute__((always_inline)) void ExpandRow(std::uint32_t* out, const std::uint32_t* in, int phase,
                                                     std::size_t count) {
  if constexpr (K == 1) {
    for (std::size_t i = 0; i < count; ++i) out[i] = in[i] & kPixelMask;
  } else if constexpr (K == 2) {
    // Each pixel twice as one 8-byte word: loads and stores the compiler widens as they are.
    std::size_t i = 0;
    if (phase != 0 && count > 0) out[i++] = *in++ & kPixelMask;
    const std::size_t pairs = (count - i) / 2;
    for (std::size_t j = 0; j < pairs; ++j) {
      const std::uint64_t p = in[j] & kPixelMask;
      const std::uint64_t both = p | (p << 32);
      std::memcpy(out + i + 2 * j, &both, sizeof both);
    }
    i += 2 * pairs;
    if (i < count) out[i] = in[pairs] & kPixelMask;
  } else {
    std::size_t i = 0;
    if (phase != 0) {
      const std::uint32_t p = *in++ & kPixelMask;
      for (; phase < K && i < count; ++phase) out[i++] = p;
    }
    for (; i + K <= count; i += K) {
      const std::uint32_t p = *in++ & kPixelMask;
      for (int j = 0; j < K; ++j) out[i + j] = p;
    }
    if (i < count) {
      const std::uint32_t p = *in & kPixelMask;
      for (; i < count; ++i) out[i] = p;
    }
  }
}

// Each source pixel twice, into two rows at once (a blit at scale 2 shows every source row
// twice): each vector of pixels is read once, masked, spread and stored to both rows.
PLAT_VECTOR_CLONES void DoubleRowTwice(std::uint32_t* out, std::uint32_t* out2, const std::uint32_t* in, int phase,
                                       std::size_t count) {
  typedef std::uint32_t Pixels16 __attribute__((vector_size(64)));
  std::size_t i = 0;
  if (phase != 0 && count > 0) {
    out[0] = out2[0] = *in++ & kPixelMask;
    i = 1;
  }
  for (; i + 32 <= count; i += 32, in += 16) {
    Pixels16 p;
    std::memcpy(&p, in, sizeof p);
    p &= kPixelMask;
    const Pixels16 low = __builtin_shufflevector(p, p, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7);
    const Pixels16 high = __builtin_shufflevector(p, p, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15);
    std::memcpy(out + i, &low, sizeof low);
    std::memcpy(out + i + 16, &high, sizeof high);
    std::memcpy(out2 + i, &low, sizeof low);
    std::memcpy(out2 + i + 16, &high, sizeof high);
  }
  for (std::size_t j = 0; i + j < count; ++j) out[i + j] = out2[i + j] = in[j / 2] & kPixelMask;
}

PLAT_VECTOR_CLONES void CopyRow(std::uint32_t* out, const std::uint32_t* in, std::size_t count) {
  ExpandRow<1>(out, in, 0, count);
}
PLAT_VECTOR_CLONES void DoubleRow(std::uint32_t* out, const std::uint32_t* in, int phase, std::size_t count) {
  ExpandRow<2>(out, in, phase, count);
}
PLAT_VECTOR_CLONES void TripleRow(std::uint32_t* out, const std::uint32_t* in, int phase, std::size_t count) {
  ExpandRow<3>(out, in, phase, count);
}
PLAT_VECTOR_CLONES void QuadrupleRow(std::uint32_t* out, const std::uint32_t* in, int phase, std::size_t count) {
  ExpandRow<4>(out, in, phase, count);
}

void ExpandRowAny(std::uint32_t* out, const std::uint32_t* in, int k, int phase, std::size_t count) {
  std::size_t i = 0;
  while (i < count) {
    const std::uint32_t p = *in++ & kPixelMask;
    for (; phase < k && i < count; ++phase) out[i++] = p;
    phase = 0;
  }
}

}  // namespace

// Kept whole: one pass over the rows, whose clip, column map and row copies share every local.
int StretchBits(DcHandle dc, int dstX, int dstY, int dstWidth, int dstHeight, int srcX, int srcY,
                int srcWidth, int srcHeight, const void* pixels, int bmpWidth, int bmpHeight) {
  Window* window = DcWindow(dc);
  if (window == nullptr || pixels == nullptr || bmpWidth <= 0 || bmpHeight == 0 || dstWidth < 0 ||
      dstHeight < 0 || srcWidth < 0 || srcHeight < 0) {
    State().lastError = EINVAL;
    return kGdiError;
  }
  const bool bottomUp = bmpHeight > 0;
  const long long rows = bottomUp ? bmpHeight : -static_cast<long long>(bmpHeight);
  // Rows of the source rectangle that lie in the bitmap.
  long long inRows = std::min<long long>(srcY + static_cast<long long>(srcHeight), rows) - std::max(srcY, 0);
  int result = static_cast<int>(std::max<long long>(inRows, 0));
  if (dstWidth == 0 || dstHeight == 0 || srcWidth == 0 || srcHeight == 0) return result;

  // A bottom-up bitmap counts srcY from its bottom row; rectangles' tops meet either way.
  const long long srcTop = bottomUp ? rows - (static_cast<long long>(srcY) + srcHeight) : srcY;
  const int dx0 = std::max(0, -dstX), dx1 = static_cast<int>(std::min<long long>(dstWidth, static_cast<long long>(window->width) - dstX));
  const int dy0 = std::max(0, -dstY), dy1 = static_cast<int>(std::min<long long>(dstHeight, static_cast<long long>(window->height) - dstY));
  if (dx0 >= dx1 || dy0 >= dy1) return result;
  const long long left = static_cast<long long>(dstX) + dx0, top = static_cast<long long>(dstY) + dy0;
  const long long right = static_cast<long long>(dstX) + dx1, bottom = static_cast<long long>(dstY) + dy1;
  FlushDeferredPaintsOver(window, left, top, right, bottom);
  NoteDrawn(*window, left, top, right, bottom);

  // Source columns grow with the destination column, so all lie in the bitmap when the first
  // and the last do.
  const long long firstColumn = srcX + static_cast<long long>(dx0) * srcWidth / dstWidth;
  const long long lastColumn = srcX + static_cast<long long>(dx1 - 1) * srcWidth / dstWidth;
  const bool allColumnsIn = firstColumn >= 0 && lastColumn < bmpWidth;
  // Whole-number enlargements (scale 1 included) repeat each source pixel k times.
  const int k = allColumnsIn && dstWidth % srcWidth == 0 ? dstWidth / srcWidth : 0;
  const int phase = k > 0 ? dx0 % k : 0;
  // Otherwise the nearest source column of each visible destination column; -1 where it
  // falls off the bitmap. Kept between calls: the blit runs for every frame of the map displays.
  static std::vector<int> columns;
  if (k == 0) {
    columns.resize(static_cast<std::size_t>(dx1 - dx0));
    ScaleStep sx(dx0, srcWidth, dstWidth);
    for (int dx = dx0; dx < dx1; ++dx, sx.Next()) {
      const long long c = srcX + sx.Value();
      columns[dx - dx0] = c >= 0 && c < bmpWidth ? static_cast<int>(c) : -1;
    }
  }

  const auto* source = static_cast<const std::uint32_t*>(pixels);
  const std::size_t span = static_cast<std::size_t>(dx1 - dx0);
  long long lastRow = -1;
  const std::uint32_t* lastOut = nullptr;
  // A bottom-up bitmap is read in memory order, bottom row first: what its maker wrote last
  // is still in the cache.
  const int step = bottomUp ? -1 : 1;
  const int firstDy = bottomUp ? dy1 - 1 : dy0;
  ScaleStep sy(firstDy, srcHeight, dstHeight);
  for (int done = 0; done < dy1 - dy0; ++done) {
    const int dy = firstDy + done * step;
    const long long row = srcTop + sy.Value();  // from the top
    if (bottomUp) sy.Previous();
    else sy.Next();
    if (row < 0 || row >= rows) continue;
    std::uint32_t* out = window->surface.data() + static_cast<std::size_t>(dstY + dy) * window->width + dstX + dx0;
    // A row scaled up repeats its neighbour just drawn.
    if (row == lastRow && allColumnsIn) {
      std::memcpy(out, lastOut, span * sizeof *out);
      lastOut = out;
      continue;
    }
    const long long memoryRow = bottomUp ? rows - 1 - row : row;
    const std::uint32_t* in = source + memoryRow * bmpWidth;
    // Doubled, and the next destination row shows the same source row: both are written in one
    // pass.
    if (k == 2 && done + 1 < dy1 - dy0 && srcTop + sy.Value() == row) {
      std::uint32_t* next = out + static_cast<std::ptrdiff_t>(step) * window->width;
      DoubleRowTwice(out, next, in + firstColumn, phase, span);
      if (bottomUp) sy.Previous();
      else sy.Next();
      ++done;
      lastRow = row;
      lastOut = next;
      continue;
    }
    switch (k) {
      case 0: {
        const int* column = columns.data();
        for (std::size_t i = 0; i < span; ++i)
          if (column[i] >= 0) out[i] = in[column[i]] & kPixelMask;
        break;
      }
      case 1: CopyRow(out, in + firstColumn, span); break;
      case 2: DoubleRow(out, in + firstColumn, phase, span); break;
      case 3: TripleRow(out, in + firstColumn, phase, span); break;
      case 4: QuadrupleRow(out, in + firstColumn, phase, span); break;
      default: ExpandRowAny(out, in + firstColumn, k, phase, span); break;
    }
    lastRow = row;
    lastOut = out;
  }
  return result;
}

}  // namespace plat
