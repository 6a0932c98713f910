// CVMDisplay: the screen tile map of the lanes and rows in view, the rendering of the view far
// to near, its output and the animation tick.
#include <algorithm>
#include <climits>

#include "data/map.h"
#include "display/map_display.h"
#include "display/scaled_image.h"
#include "display/vm_display.h"
#include "display/vtile.h"
#include "display/vtile_set.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/pixel.h"

namespace {

// Position keys of a side lane's view frames: the lane's own wall (front), the face of the wall
// one cell farther seen through an opening (near), and the back edge of the lane's wall.
struct SideKeys {
  int front, near, back;
};
constexpr SideKeys kLeftKeys{1, 3, 5};
constexpr SideKeys kRightKeys{2, 4, 6};

constexpr int kAnimFrames = 24;

int PinInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

const CVTile* CVMDisplay::TileOf(std::uint16_t id) const {
  return id && tileSet_ ? tileSet_->GetByID(id) : nullptr;
}

bool CVMDisplay::Opaque(const CVTile* tile) const { return tile && tile->view > 1; }

void CVMDisplay::CellAt(int x, int y, std::uint16_t* tile, std::uint16_t* olTile) const {
  if (InMap(x, y)) {
    const int i = y * mapW_ + x;
    *tile = cells_[i];
    *olTile = olCells_ ? olCells_[i] : 0;
    return;
  }
  const int side = MapSideOf(x, y, mapW_, mapH_);
  const BorderCell cell = GetBorderCell(map_->borders[side - 1], side, x, y, mapW_, mapH_);
  *tile = *olTile = 0;
  switch (cell.source) {
    case BorderSource::kFill:
      *tile = cell.fillTile;
      break;
    case BorderSource::kWrapped:
      CellAt(cell.x, cell.y, tile, olTile);
      break;
    case BorderSource::kEchoed:
      *tile = cells_[cell.y * mapW_ + cell.x];
      break;
    default:
      break;
  }
}

int CVMDisplay::CreateSTMap() {
  if (blank_) return 1;
  if (!map_ || !map_->cells || !tileGrid_ || !olGrid_) return 0;
  // Scripts may give the map new cells between redraws; a layer of another size is not read.
  int w = 0, h = 0, cellSize = 0;
  std::uint8_t* data = nullptr;
  map_->cells->GetSize(&w, &h, &cellSize);
  map_->cells->GetDataOut(&data);
  if (!data || w <= 0 || h <= 0 || cellSize != static_cast<int>(sizeof(std::uint16_t))) return 0;
  cells_ = reinterpret_cast<const std::uint16_t*>(data);
  if (w != mapW_ || h != mapH_) {
    mapW_ = w;
    mapH_ = h;
    overlay_.reset();
    olCells_ = nullptr;
  }
  // Per facing: the map step from one lane to the next (viewer's left to right) and from one
  // row to the next (forward).
  static constexpr int kLaneStep[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  static constexpr int kRowStep[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  if (facing_ < 0 || facing_ > 3) return 0;
  const int* lane = kLaneStep[facing_];
  const int* row = kRowStep[facing_];
  for (int k = 0; k < lanes_; ++k) {
    const int x0 = posX_ + (k - centreLane_) * lane[0];
    const int y0 = posY_ + (k - centreLane_) * lane[1];
    for (int r = 0; r < rows_; ++r) {
      const int i = GridIndex(k, r);
      CellAt(x0 + r * row[0], y0 + r * row[1], &tileGrid_[i], &olGrid_[i]);
    }
  }
  return 1;
}

VMDepthPlace VMPlaceAtDepth(int roffsetX, int roffsetY, int sideX, int sideY, int depth) {
  std::int64_t x = roffsetX, y = roffsetY, stepX = sideX, stepY = sideY;
  VMDepthPlace place;
  for (int d = 0; d < depth; ++d) {
    place.scale *= 0.5f;
    x += stepX;
    y += stepY;
    stepX /= 2;
    stepY /= 2;
  }
  place.x = PinInt(x);
  place.y = PinInt(y);
  return place;
}

int CVMDisplay::DrawFrameAtDepth(std::uint16_t frameId, int depth) {
  const VMDepthPlace at = VMPlaceAtDepth(roffsetX_, roffsetY_, sideX_, sideY_, depth);
  return renderer_->DrawFrameByID(frameId, at.x, at.y, at.scale, at.scale);
}

int CVMDisplay::DrawTileAtDepth(std::uint16_t tileId, int posKey, int depth) {
  const CVTile* tile = TileOf(tileId);
  if (!tile) return 1;
  std::uint16_t frame = 0;
  if (!tile->GetViewFrame(&frame, animFrame_, posKey, depth, facing_)) return 0;
  return frame ? DrawFrameAtDepth(frame, depth) : 1;
}

int CVMDisplay::DrawBorder() {
  if (!image_->Fill(0)) return 0;
  switch (borderMode_) {
    case kVMBorderNone:
      return 1;
    case kVMBorderFrame:
      return renderer_->DrawFrameByID(borderId_, 0, 0, 1.0f, 1.0f);
    case kVMBorderTile: {
      const CVTile* tile = TileOf(borderId_);
      std::uint16_t frame = 0;
      if (!tile) return 1;
      if (!tile->GetViewFrame(&frame, animFrame_, 0, 0, facing_)) return 0;
      return frame ? renderer_->DrawFrameByID(frame, 0, 0, 1.0f, 1.0f) : 1;
    }
    default: {
      std::uint8_t white[4], left[4], right[4];
      MakePixel(white, 255, 255, 255);
      MakePixel(left, 31, 191, 0);
      MakePixel(right, 159, 0, 255);
      const int w = sizeW_, h = sizeH_;
      image_->HLine(white, 0, w - 1, 0);
      image_->HLine(white, 0, w - 1, h - 1);
      // An image one pixel high has no side lines between the top and the bottom.
      if (h > 2) {
        image_->VLine(left, 0, 1, h - 2);
        image_->VLine(right, w - 1, 1, h - 2);
      }
      return 1;
    }
  }
}

int CVMDisplay::DrawSideLane(int side, int limit, int blocked, int ownOpaque) {
  const SideKeys keys = side < 0 ? kLeftKeys : kRightKeys;
  const int lane = centreLane_ + side;
  // The tile of the row drawn just before (one farther); at the limit row none was.
  const CVTile* farther = nullptr;
  for (int r = limit; r >= 0; --r) {
    const int i = GridIndex(lane, r);
    const CVTile* tile = TileOf(tileGrid_[i]);
    const bool hidden = (r == limit && blocked) || (r == 0 && ownOpaque);
    std::uint16_t front = 0;
    if (tile && !tile->GetViewFrame(&front, animFrame_, keys.front, r, facing_)) return 0;
    if (hidden) front = 0;
    if (!Opaque(tile) && farther) {
      std::uint16_t nearFace = 0;
      if (!farther->GetViewFrame(&nearFace, animFrame_, keys.near, r, facing_)) return 0;
      if (nearFace && !DrawFrameAtDepth(nearFace, r)) return 0;
    }
    if (front) {
      if (!DrawFrameAtDepth(front, r)) return 0;
      if (!Opaque(farther)) {
        std::uint16_t back = 0;
        if (!tile->GetViewFrame(&back, animFrame_, keys.back, r, facing_)) return 0;
        if (back && !DrawFrameAtDepth(back, r)) return 0;
      }
    }
    // What stands in the lane is seen where its cell is: a creature beside the corridor of a
    // room. A tile without a row for the lane's key draws nothing there.
    if (!hidden && !DrawTileAtDepth(olGrid_[i], keys.front, r)) return 0;
    farther = tile;
  }
  return 1;
}

int CVMDisplay::Render() {
  if (!image_ || !renderer_ || !tileGrid_) return 0;
  if (!DrawBorder()) return 0;
  if (blank_) return 1;
  // The centre lane is seen up to its first opaque tile ahead of the party's own cell.
  const int ownOpaque = Opaque(TileOf(tileGrid_[GridIndex(centreLane_, 0)])) ? 1 : 0;
  int limit = rows_ - 1, blocked = 0;
  for (int a = 1; a < rows_; ++a)
    if (Opaque(TileOf(tileGrid_[GridIndex(centreLane_, a)]))) {
      limit = a;
      blocked = 1;
      break;
    }
  if (!DrawSideLane(-1, limit, blocked, ownOpaque) || !DrawSideLane(1, limit, blocked, ownOpaque)) return 0;
  for (int r = limit; r >= 0; --r) {
    const int i = GridIndex(centreLane_, r);
    if (!DrawTileAtDepth(tileGrid_[i], 0, r) || !DrawTileAtDepth(olGrid_[i], 0, r)) return 0;
  }
  return 1;
}

int CVMDisplay::Display() { return image_ ? CBADisplayScaled(image_.get(), screenX_, screenY_, scale_) : 0; }

int CVMDisplay::FullRedraw() {
  if (!CreateSTMap()) {
    PrintMessage("ERROR (FullRedraw vector): Create screen tile map failed");
    return 0;
  }
  if (!Render()) {
    PrintMessage("ERROR (FullRedraw vector): Render failed");
    return 0;
  }
  if (!Display()) {
    PrintMessage("ERROR (FullRedraw vector): Display function failed");
    return 0;
  }
  return 1;
}

int CVMDisplay::ClearAndDisplay() { return image_ && image_->Fill(0) ? Display() : 0; }

int CVMDisplay::AnimateTick(int uiCounter) {
  if (!animate_ || uiCounter % animFreq_ != 0) return 1;
  animFrame_ = animFrame_ >= kAnimFrames - 1 ? 0 : animFrame_ + 1;
  return Render() && Display() ? 1 : 0;
}
