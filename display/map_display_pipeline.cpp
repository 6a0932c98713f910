// CMDisplay: the redraw pipeline (screen tile map, screen frame map, full-screen buffer,
// output) and the animation tick.
#include <cstring>

#include "data/map.h"
#include "display/map_display.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "framework/shell.h"

std::uint16_t CMDisplay::MapTileAt(int x, int y) const {
  const int index = y * mapW_ + x;
  if (olCells_ && olCells_[index] != 0) return olCells_[index];
  return cells_[index];
}

int CMDisplay::CreateSTMap() {
  if (!map_ || !tiles_) return 0;
  // Scripts may give the map new cells between redraws.
  std::uint8_t* data = nullptr;
  mapCells_->GetDataOut(&data);
  cells_ = reinterpret_cast<const std::uint16_t*>(data);
  if (!cells_) return 0;
  if (blank_) {
    std::memset(tiles_, 0, sizeof(std::uint16_t) * static_cast<std::size_t>(viewW_) * viewH_);
    return 1;
  }
  for (int row = 0; row < viewH_; ++row) {
    const int mapY = focusY_ + row - centreY_;
    const int rowSide = mapY < 0 ? -1 : (mapY >= mapH_ ? 1 : 0);
    std::uint16_t* out = tiles_ + static_cast<std::size_t>(row) * viewW_;
    for (int col = 0; col < viewW_; ++col) {
      const int mapX = focusX_ + col - centreX_;
      const int colSide = mapX < 0 ? -1 : (mapX >= mapW_ ? 1 : 0);
      if (rowSide == 0 && colSide == 0) {
        out[col] = MapTileAt(mapX, mapY);
        continue;
      }
      static constexpr int kSides[3][3] = {
          {kSideNW, kSideN, kSideNE},
          {kSideW, kSideInside, kSideE},
          {kSideSW, kSideS, kSideSE},
      };
      const int side = kSides[rowSide + 1][colSide + 1];
      out[col] = GetBorderTile(mapX, mapY, map_->borders[side - 1], side);
    }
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
  const int count = viewW_ * viewH_;
  for (int i = 0; i < count; ++i) {
    CTile* tile = tiles_[i] ? tileSet_->Get(tiles_[i]) : nullptr;
    const std::uint8_t* pixels = FramePixels(frameSet_, tile);
    frames_[i] = pixels ? pixels : blankPixels_;
    tileRecs_[i] = tile;
  }
  return 1;
}

namespace {

// Frame rows are short (32 bytes in the view map): a libc call per row would cost more than
// the copy, so rows of whole 8-byte words are copied inline.
inline void CopyFrameRow(std::uint8_t* dst, const std::uint8_t* src, std::size_t bytes) {
  if (bytes % 8 != 0) {
    std::memcpy(dst, src, bytes);
    return;
  }
  for (std::size_t i = 0; i < bytes; i += 8) std::memcpy(dst + i, src + i, 8);
}

}  // namespace

int CMDisplay::RenderFSBuffer() {
  if (!fsbMode_) return 1;
  if (!fsbPixels_ || !frames_) return 0;
  const std::size_t frameRow = static_cast<std::size_t>(frameW_) * bytesPerPixel_;
  const std::size_t imageRow = frameRow * viewW_;
  for (int row = 0; row < viewH_; ++row) {
    // Bottom-up: view row 0 is the last band of image rows. The band is written row after
    // row, so the buffer fills in order.
    const std::uint8_t** rowFrames = frames_ + static_cast<std::size_t>(row) * viewW_;
    std::uint8_t* out = fsbPixels_ + static_cast<std::size_t>(viewH_ - 1 - row) * frameH_ * imageRow;
    for (int r = 0; r < frameH_; ++r) {
      const std::size_t offset = r * frameRow;
      for (int col = 0; col < viewW_; ++col, out += frameRow) {
        const std::uint8_t* src = rowFrames[col] ? rowFrames[col] : blankPixels_;
        CopyFrameRow(out, src + offset, frameRow);
      }
    }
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
