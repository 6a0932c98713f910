// CMDisplay: the redraw pipeline (screen tile map, screen frame map, full-screen buffer,
// output) and the animation tick.
#include <algorithm>
#include <cstring>

#include "data/map.h"
#include "display/map_display.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "framework/shell.h"
#include "platform/vector_clones.h"

std::uint16_t CMDisplay::MapTileAt(int x, int y) const {
  const int index = y * mapW_ + x;
  if (olCells_ && olCells_[index] != 0) return olCells_[index];
  return cells_[index];
}

int CMDisplay::CreateSTMap() {
  if (!map_ || !tiles_) return 0;
  // Scripts may give the map new cells between redraws: they are read through the map.
  cells_ = map_->Tiles();
  if (!cells_) return 0;
  if (blank_) {
    std::memset(tiles_, 0, sizeof(std::uint16_t) * static_cast<std::size_t>(viewW_) * viewH_);
    return 1;
  }
  // View columns [inFrom, inTo) show map columns inside the map.
  const int firstX = focusX_ - centreX_;
  const int inFrom = std::clamp(-firstX, 0, static_cast<int>(viewW_));
  const int inTo = std::clamp(mapW_ - firstX, inFrom, static_cast<int>(viewW_));
  for (int row = 0; row < viewH_; ++row) {
    const int mapY = focusY_ + row - centreY_;
    const int rowSide = mapY < 0 ? -1 : (mapY >= mapH_ ? 1 : 0);
    std::uint16_t* out = tiles_ + static_cast<std::size_t>(row) * viewW_;
    auto borders = [&](int from, int to) {
      for (int col = from; col < to; ++col) {
        const int mapX = firstX + col;
        const int side = MapSideOf(mapX, mapY, mapW_, mapH_);
        out[col] = GetBorderTile(mapX, mapY, map_->borders[side - 1], side);
      }
    };
    if (rowSide != 0 || inFrom == inTo) {
      borders(0, viewW_);
      continue;
    }
    borders(0, inFrom);
    // The run inside the map, a row segment at a time.
    const std::size_t at = static_cast<std::size_t>(mapY) * mapW_ + firstX + inFrom;
    const std::uint16_t* cells = cells_ + at;
    const int n = inTo - inFrom;
    if (olCells_) {
      const std::uint16_t* ol = olCells_ + at;
      for (int i = 0; i < n; ++i) out[inFrom + i] = ol[i] != 0 ? ol[i] : cells[i];
    } else {
      std::memcpy(out + inFrom, cells, sizeof(std::uint16_t) * n);
    }
    borders(inTo, viewW_);
  }
  return 1;
}

const std::uint8_t* CMDisplay::FramePixels(CBArraySet* frames, const CTile* tile) const {
  std::uint16_t frameId = 0;
  if (!tile || !frames || !tile->GetFrame(animCounter_, &frameId)) return nullptr;
  return static_cast<const std::uint8_t*>(frames->FindById(static_cast<std::int16_t>(frameId)));
}

int CMDisplay::CreateSFMap() {
  if (!tiles_ || !tileSet_ || !frameSet_ || !blankPixels_) return 0;
  return frameMemo_.Resolve(tiles_, viewW_ * viewH_, tileSet_, frameSet_, animCounter_, blankPixels_, frames_, tileRecs_);
}

namespace {

// Copies one view row of frames into its band of the buffer. Frame row r goes to band row r
// (both images are bottom-up), so a frame's rows land imageRow bytes apart; the band is
// written image row after image row, while its frames stay in the first-level cache.
// RowBytes is the frame row's size when known at compile time (the common frame sizes), so
// the copy of a row is a few inline moves, not a libc call.
template <std::size_t RowBytes>
inline __attribute__((always_inline)) void CopyBand(std::uint8_t* band, std::size_t imageRow,
                                                    const std::uint8_t* const* rowFrames, int viewW, int frameH,
                                                    std::size_t frameRow, const std::uint8_t* blank) {
  const std::size_t rowBytes = RowBytes != 0 ? RowBytes : frameRow;
  int r = 0;
  // Rows shorter than a cache line go two at a time: both halves of the line read once.
  if (RowBytes != 0 && RowBytes <= 32) {
    for (; r + 1 < frameH; r += 2) {
      std::uint8_t* out = band + r * imageRow;
      const std::size_t offset = r * rowBytes;
      for (int col = 0; col < viewW; ++col, out += rowBytes) {
        const std::uint8_t* src = (rowFrames[col] ? rowFrames[col] : blank) + offset;
        std::memcpy(out, src, rowBytes);
        std::memcpy(out + imageRow, src + rowBytes, rowBytes);
      }
    }
  }
  for (; r < frameH; ++r) {
    std::uint8_t* out = band + r * imageRow;
    const std::size_t offset = r * rowBytes;
    for (int col = 0; col < viewW; ++col, out += rowBytes) {
      const std::uint8_t* src = rowFrames[col] ? rowFrames[col] : blank;
      std::memcpy(out, src + offset, rowBytes);
    }
  }
}

using BandCopier = void (*)(std::uint8_t*, std::size_t, const std::uint8_t* const*, int, int, std::size_t,
                            const std::uint8_t*);

// Built once per vector width, which a template cannot be: one plain function per row size.
#define KELVO_BAND_COPIER(name, bytes)                                                                      \
  PLAT_VECTOR_CLONES void name(std::uint8_t* band, std::size_t imageRow, const std::uint8_t* const* frames, \
                               int viewW, int frameH, std::size_t frameRow, const std::uint8_t* blank) {    \
    CopyBand<bytes>(band, imageRow, frames, viewW, frameH, frameRow, blank);                               \
  }
KELVO_BAND_COPIER(CopyBand8, 32)
KELVO_BAND_COPIER(CopyBand16, 64)
KELVO_BAND_COPIER(CopyBand32, 128)
KELVO_BAND_COPIER(CopyBand64, 256)
KELVO_BAND_COPIER(CopyBandAny, 0)
#undef KELVO_BAND_COPIER

}  // namespace

int CMDisplay::RenderFSBuffer() {
  if (!fsbMode_) return 1;
  if (!fsbPixels_ || !frames_) return 0;
  const std::size_t frameRow = static_cast<std::size_t>(frameW_) * bytesPerPixel_;
  const std::size_t imageRow = frameRow * viewW_;
  BandCopier copy = &CopyBandAny;
  switch (frameRow) {
    case 32: copy = &CopyBand8; break;
    case 64: copy = &CopyBand16; break;
    case 128: copy = &CopyBand32; break;
    case 256: copy = &CopyBand64; break;
    default: break;
  }
  // The frames lie scattered over the heap and are read once per band: those of the band
  // two ahead are fetched while this one is copied, rather than missed one at a time.
  const std::size_t frameBytes = frameRow * frameH_;
  auto prefetchBand = [&](int row) {
    const std::uint8_t** rowFrames = frames_ + static_cast<std::size_t>(row) * viewW_;
    for (int col = 0; col < viewW_; ++col)
      for (std::size_t at = 0; at < frameBytes; at += 64) __builtin_prefetch((rowFrames[col] ? rowFrames[col] : blankPixels_) + at);
  };
  for (int row = 0; row < 2 && row < viewH_; ++row) prefetchBand(row);
  for (int row = 0; row < viewH_; ++row) {
    if (row + 2 < viewH_) prefetchBand(row + 2);
    // Bottom-up: view row 0 is the last band of image rows.
    std::uint8_t* band = fsbPixels_ + static_cast<std::size_t>(viewH_ - 1 - row) * frameH_ * imageRow;
    copy(band, imageRow, frames_ + static_cast<std::size_t>(row) * viewW_, viewW_, frameH_, frameRow, blankPixels_);
  }
  return 1;
}

int CMDisplay::DisplayFSBuffer() {
  if (!fsbPixels_) return 0;
  return DisplayScaledBitmap(fsbPixels_, viewW_ * frameW_, viewH_ * frameH_, screenX_, screenY_, scale_, scale_);
}

int CMDisplay::ShowCell(const std::uint8_t* pixels, int col, int row) const {
  return DisplayScaledBitmap(pixels, frameW_, frameH_, screenX_ + col * frameW_ * scale_,
                             screenY_ + row * frameH_ * scale_, scale_, scale_);
}

int CMDisplay::DisplayCells() {
  if (!frames_ || !blankPixels_) return 0;
  int result = 1;
  for (int row = 0; row < viewH_; ++row)
    for (int col = 0; col < viewW_; ++col) {
      const std::uint8_t* pixels = frames_[CellIndex(col, row)];
      if (!ShowCell(pixels ? pixels : blankPixels_, col, row)) result = 0;
    }
  return result;
}

int CMDisplay::Display() { return fsbMode_ ? DisplayFSBuffer() : DisplayCells(); }

int CMDisplay::Refresh() {
  if (!CreateSFMap() || !RenderFSBuffer()) return 0;
  return Display();
}

int CMDisplay::Blank() {
  if (!blankPixels_ || !frames_) return 0;
  if (fsbMode_) {
    if (!fsb_) return 0;
    fsb_->FillPattern(blankPixels_, bytesPerPixel_);
    return DisplayFSBuffer();
  }
  const int count = viewW_ * viewH_;
  for (int i = 0; i < count; ++i) frames_[i] = blankPixels_;
  return DisplayCells();
}

int CMDisplay::DrawCellFrame(const std::uint8_t* pixels, int col, int row) {
  if (!pixels || frameW_ <= 0 || !InView(col, row)) return 0;
  return ShowCell(pixels, col, row);
}

int CMDisplay::AnimateTick(int uiCounter) {
  if (!animate_ || uiCounter % animFreq_ != 0) return 1;
  animCounter_ = animCounter_ >= kAnimSteps - 1 ? 0 : animCounter_ + 1;
  // The tile map stays as the last redraw left it: sight blanking and placed objects hold.
  if (!CreateSFMap()) return 0;
  if (fxTiles_) ApplyFXOverlay();
  if (fsbMode_) return RenderFSBuffer() && DisplayFSBuffer() ? 1 : 0;
  return DisplayCells();
}
