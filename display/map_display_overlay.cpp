// CMDisplay: the overlay layer of game objects over the map cells, and the FX overlay of
// effect tiles over a rectangle of the view.
#include "display/map_display.h"
#include "display/tile.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"

namespace {

// The cells of a layer the redraw can read as the map's grid (cell for cell, 2 bytes each);
// nullptr for any other.
std::uint16_t* MatchingCells(CBArray* layer, int mapW, int mapH) {
  int w = 0, h = 0, cellSize = 0;
  std::uint8_t* data = nullptr;
  layer->GetSize(&w, &h, &cellSize);
  layer->GetDataOut(&data);
  if (!data || w != mapW || h != mapH || cellSize != static_cast<int>(sizeof(std::uint16_t))) return nullptr;
  return reinterpret_cast<std::uint16_t*>(data);
}

}  // namespace

CBArray* CMDisplay::CreateOL() {
  if (CBArray* shown = GetOL()) return shown;
  if (!map_ || mapW_ <= 0 || mapH_ <= 0) return nullptr;
  auto layer = std::make_unique<CBArray>();
  if (!layer->Create(mapW_, mapH_, sizeof(std::uint16_t))) return nullptr;
  layer->Fill(0);
  AttachOL(layer.release());
  return overlay_.get();
}

int CMDisplay::SetOLTile(int x, int y, std::uint16_t tile) {
  if (!olCells_ || !InMap(x, y)) return 0;
  olCells_[y * mapW_ + x] = tile;
  return 1;
}

int CMDisplay::MoveOLTile(int x1, int y1, int x2, int y2) {
  if (!olCells_ || !InMap(x1, y1) || !InMap(x2, y2)) return 0;
  const std::uint16_t tile = olCells_[y1 * mapW_ + x1];
  olCells_[y1 * mapW_ + x1] = 0;
  olCells_[y2 * mapW_ + x2] = tile;
  return 1;
}

int CMDisplay::AttachOL(CBArray* layer) {
  if (layer && layer == overlay_.get()) return 1;
  if (layer) {
    std::uint16_t* cells = MatchingCells(layer, mapW_, mapH_);
    if (!cells) return 0;
    borrowedOL_ = nullptr;
    overlay_.reset(layer);
    olCells_ = cells;
    return 1;
  }
  overlay_.reset();
  borrowedOL_ = nullptr;
  olCells_ = nullptr;
  return 1;
}

int CMDisplay::BorrowOL(CBArray* layer) {
  if (!layer) return DetachOL();
  if (layer == GetOL()) return 1;
  std::uint16_t* cells = MatchingCells(layer, mapW_, mapH_);
  if (!cells) return 0;
  overlay_.reset();
  borrowedOL_ = layer;
  olCells_ = cells;
  return 1;
}

int CMDisplay::DetachOL() {
  if (borrowedOL_)
    borrowedOL_ = nullptr;
  else
    (void)overlay_.release();
  olCells_ = nullptr;
  return 1;
}

int CMDisplay::SetFXOverlay(CTile** tiles, int col1, int row1, int col2, int row2, CBArraySet* frameSet) {
  if (!tiles) {
    fxTiles_ = nullptr;
    return 1;
  }
  if (!InView(col1, row1) || !InView(col2, row2) || col1 > col2 || row1 > row2) return 0;
  fxTiles_ = tiles;
  fxCol1_ = static_cast<std::int16_t>(col1);
  fxRow1_ = static_cast<std::int16_t>(row1);
  fxCol2_ = static_cast<std::int16_t>(col2);
  fxRow2_ = static_cast<std::int16_t>(row2);
  fxFrameSet_ = frameSet;  // nullptr: the display's own, whichever it is when applied
  return 1;
}

int CMDisplay::ApplyFXOverlay() {
  if (!fxTiles_ || !frames_) return 0;
  CBArraySet* frames = fxFrameSet_ ? fxFrameSet_ : frameSet_;
  if (!frames) return 0;
  // Frames of another size than the display's would be read past their end.
  int w = 0, h = 0, cellSize = 0;
  frames->GetSize(&w, &h, &cellSize);
  if (w != frameW_ || h != frameH_ || cellSize != bytesPerPixel_) return 0;
  CTile** next = fxTiles_;
  for (int row = fxRow1_; row <= fxRow2_; ++row)
    for (int col = fxCol1_; col <= fxCol2_; ++col) {
      CTile* tile = *next++;
      // The view may have shrunk since the overlay was set.
      if (!tile || !InView(col, row)) continue;
      const std::uint8_t* pixels = FramePixels(frames, tile);
      if (!pixels) continue;
      const int i = CellIndex(col, row);
      frames_[i] = pixels;
      tileRecs_[i] = tile->view == kViewCursorWork ? nullptr : tile;
    }
  return 1;
}
