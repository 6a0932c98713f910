// Device contexts, fills and the scaled blit into a window's surface.
#include "platform/drawing.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/detail/platform_state.h"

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
  FlushDeferredPaints(window);
  ++window->drawCount;
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, window->width));
  int y1 = static_cast<int>(std::min<long long>(static_cast<long long>(y) + height, window->height));
  std::uint32_t pixel = PixelOfColor(color);
  for (int row = y0; row < y1; ++row) {
    std::uint32_t* line = window->surface.data() + static_cast<std::size_t>(row) * window->width;
    std::fill(line + std::max(x0, 0), line + std::max(x1, x0), pixel);
  }
  return 1;
}

int StretchBits(DcHandle dc, int dstX, int dstY, int dstWidth, int dstHeight, int srcX, int srcY,
                int srcWidth, int srcHeight, const void* pixels, int bmpWidth, int bmpHeight) {
  Window* window = DcWindow(dc);
  if (window == nullptr || pixels == nullptr || bmpWidth <= 0 || bmpHeight == 0 || dstWidth < 0 ||
      dstHeight < 0 || srcWidth < 0 || srcHeight < 0) {
    State().lastError = EINVAL;
    return kGdiError;
  }
  FlushDeferredPaints(window);
  ++window->drawCount;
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

  // Nearest source column of each visible destination column; -1 where it falls off the bitmap.
  // Kept between calls: the blit runs for every frame of the map displays.
  static std::vector<int> columns;
  columns.resize(static_cast<std::size_t>(dx1 - dx0));
  bool allColumnsIn = true;
  for (int dx = dx0; dx < dx1; ++dx) {
    long long sx = srcX + static_cast<long long>(dx) * srcWidth / dstWidth;
    bool in = sx >= 0 && sx < bmpWidth;
    columns[dx - dx0] = in ? static_cast<int>(sx) : -1;
    allColumnsIn = allColumnsIn && in;
  }
  // At scale 1 the columns run straight through the source row.
  const bool straight = allColumnsIn && srcWidth == dstWidth;
  const auto* source = static_cast<const std::uint32_t*>(pixels);
  const std::size_t span = static_cast<std::size_t>(dx1 - dx0);
  long long lastRow = -1;
  const std::uint32_t* lastOut = nullptr;
  for (int dy = dy0; dy < dy1; ++dy) {
    long long row = srcTop + static_cast<long long>(dy) * srcHeight / dstHeight;  // from the top
    if (row < 0 || row >= rows) continue;
    std::uint32_t* out = window->surface.data() + static_cast<std::size_t>(dstY + dy) * window->width + dstX + dx0;
    // A row scaled up repeats the row above it.
    if (row == lastRow && allColumnsIn) {
      std::memcpy(out, lastOut, span * sizeof *out);
      lastOut = out;
      continue;
    }
    long long memoryRow = bottomUp ? rows - 1 - row : row;
    const std::uint32_t* in = source + memoryRow * bmpWidth;
    const int* column = columns.data();
    if (straight) {
      const std::uint32_t* from = in + column[0];
      for (std::size_t i = 0; i < span; ++i) out[i] = from[i] & 0x00FFFFFFu;
    } else if (allColumnsIn) {
      for (std::size_t i = 0; i < span; ++i) out[i] = in[column[i]] & 0x00FFFFFFu;
    } else {
      for (std::size_t i = 0; i < span; ++i)
        if (column[i] >= 0) out[i] = in[column[i]] & 0x00FFFFFFu;
    }
    lastRow = row;
    lastOut = out;
  }
  return result;
}

}  // namespace plat
