// CVMDisplay: construction, the settings, Init, the sets, the map and the position, the
// animation state and the overlay layer.
#include "display/vm_display.h"

#include <new>

#include "data/map.h"
#include "display/vframe_set.h"
#include "display/vtile_set.h"
#include "framework/cell_array.h"

namespace {

constexpr int kAnimFrames = 24;  // the animation frame runs 0 .. 23

// The cells of an array of w x h 2-byte cells; nullptr for any other array.
std::uint16_t* TileCells(CBArray* array, int w, int h) {
  // GetSize and GetDataOut must both succeed before anything is compared. The cell width is
  // checked as well as the size, because callers index the result as 16-bit IDs.
  int aw = 0, ah = 0, cellSize = 0;
  std::uint8_t* data = nullptr;
  if (!array || !array->GetSize(&aw, &ah, &cellSize) || !array->GetDataOut(&data)) return nullptr;
  if (!data || aw != w || ah != h || cellSize != static_cast<int>(sizeof(std::uint16_t))) return nullptr;
  return reinterpret_cast<std::uint16_t*>(data);
}

}  // namespace

// Defaulted here rather than in the header, where CBArray is only declared: the unique_ptr members
// need the complete type to delete it.
CVMDisplay::CVMDisplay() = default;
CVMDisplay::~CVMDisplay() = default;

int CVMDisplay::SetSize(int w, int h) {
  // Once Init has made image_, the size is fixed, since the image was allocated from it.
  if (image_ || w < 1 || h < 1 || w > kVMMaxImageSide || h > kVMMaxImageSide) return 0;
  sizeW_ = w;
  sizeH_ = h;
  return 1;
}

int CVMDisplay::SetRows(int n) {
  // Refused after Init because rows_ is also the stride of GridIndex into the allocated grids.
  if (image_ || n < 1 || n > kVMMaxRows) return 0;
  rows_ = n;
  return 1;
}

int CVMDisplay::SetROffset(int x, int y) {
  if (x < 0 || y < 0) return 0;
  roffsetX_ = x;
  roffsetY_ = y;
  return 1;
}

int CVMDisplay::SetSide(int x, int y) {
  if (x < 0 || y < 0) return 0;
  sideX_ = x;
  sideY_ = y;
  return 1;
}

int CVMDisplay::SetBorder(std::uint8_t mode, std::uint16_t id) {
  if (mode > kVMBorderTile) return 0;
  // The mode is changed before it is stored, so GetBorder reports kVMBorderNone for a frame or
  // tile with ID 0.
  if ((mode == kVMBorderFrame || mode == kVMBorderTile) && id == 0) mode = kVMBorderNone;
  borderMode_ = mode;
  borderId_ = id;
  return 1;
}

// Everything is built in locals and moved into the members only once all of it has succeeded, so a
// failed Init leaves the display as it was. With the defaults, each grid has 3 x 12 = 36 cells,
// zeroed.
int CVMDisplay::Init(int screenX, int screenY, int scale) {
  if (scale < 1) return 0;
  const std::size_t cells = static_cast<std::size_t>(lanes_) * rows_;
  auto tiles = std::unique_ptr<std::uint16_t[]>(new (std::nothrow) std::uint16_t[cells]());
  auto olTiles = std::unique_ptr<std::uint16_t[]>(new (std::nothrow) std::uint16_t[cells]());
  auto image = std::unique_ptr<CBArray>(new (std::nothrow) CBArray);
  auto renderer = std::unique_ptr<CVFRenderer>(new (std::nothrow) CVFRenderer);
  if (!tiles || !olTiles || !image || !renderer || !image->Create(sizeW_, sizeH_, 4) || !image->Fill(0) ||
      !renderer->SetTarget(image.get()))
    return 0;
  // SetSets may come before or after Init: an earlier frame set is handed over here, a later one
  // by SetSets itself.
  renderer->SetFrameSet(frameSet_);
  screenX_ = screenX;
  screenY_ = screenY;
  scale_ = scale;
  centreLane_ = lanes_ / 2;
  tileGrid_ = std::move(tiles);
  olGrid_ = std::move(olTiles);
  image_ = std::move(image);
  renderer_ = std::move(renderer);
  return 1;
}

int CVMDisplay::SetSets(CVTileSet* tileSet, CVFrameSet* frameSet) {
  if (!tileSet) tileSet = tileSet_;
  if (!frameSet) frameSet = frameSet_;
  // Checked before either member is written, so a first call with only one of the sets stores
  // nothing.
  if (!tileSet || !frameSet) return 0;
  tileSet_ = tileSet;
  frameSet_ = frameSet;
  if (renderer_) renderer_->SetFrameSet(frameSet_);
  return 1;
}

int CVMDisplay::SetMap(CMap* map) {
  if (!map || !map->cells) return 0;
  int w = 0, h = 0, cellSize = 0;
  map->cells->GetSize(&w, &h, &cellSize);
  // The array's own size is passed back in, so this tests only the data and the 2-byte cell width.
  const std::uint16_t* cells = TileCells(map->cells, w, h);
  if (!cells || w <= 0 || h <= 0) return 0;
  map_ = map;
  cells_ = cells;
  mapW_ = w;
  mapH_ = h;
  // The layer is indexed with mapW_, so one sized for the former map can't stay.
  overlay_.reset();
  olCells_ = nullptr;
  blank_ = 0;
  return SetPos(map->startX, map->startY, map->startFacing);
}

int CVMDisplay::SetPos(int x, int y, int facing) {
  if (!map_ || !InMap(x, y)) return 0;
  // Both checks precede the assignments: a refused call changes neither position nor facing.
  if (facing != kVMKeepFacing && (facing < 0 || facing > 3)) return 0;
  posX_ = x;
  posY_ = y;
  if (facing != kVMKeepFacing) facing_ = facing;
  return 1;
}

int CVMDisplay::GetPos(int* x, int* y, int* facing) const {
  if (x) *x = posX_;
  if (y) *y = posY_;
  if (facing) *facing = facing_;
  return 1;
}

int CVMDisplay::SetBlank(int flag) {
  blank_ = flag ? 1 : 0;
  return 1;
}

int CVMDisplay::SetAnimate(int flag) {
  animate_ = flag ? 1 : 0;
  return 1;
}

int CVMDisplay::SetAnimFreq(int n) {
  // Zero is refused because AnimateTick takes the counter modulo this value.
  if (n < 1 || n > 0xFFFF) return 0;
  animFreq_ = static_cast<std::uint16_t>(n);
  return 1;
}

int CVMDisplay::SetAnimFrame(int n) {
  // The remainder of a negative n is negative, hence the second step: -1 gives -1, then 23; 24
  // gives 0.
  animFrame_ = ((n % kAnimFrames) + kAnimFrames) % kAnimFrames;
  return 1;
}

// Reducing n first keeps the sum from overflowing: from frame 20, n = 30 adds 6, and 26 wraps to
// 2.
int CVMDisplay::AdvanceAnimFrame(int n) { return SetAnimFrame(animFrame_ + n % kAnimFrames); }

int CVMDisplay::GetSize(int* w, int* h) const {
  if (w) *w = sizeW_;
  if (h) *h = sizeH_;
  return 1;
}

int CVMDisplay::GetScreenPos(int* x, int* y, int* scale) const {
  if (x) *x = screenX_;
  if (y) *y = screenY_;
  if (scale) *scale = scale_;
  return 1;
}

int CVMDisplay::GetBorder(std::uint8_t* mode, std::uint16_t* id) const {
  if (mode) *mode = borderMode_;
  if (id) *id = borderId_;
  return 1;
}

int CVMDisplay::GetROffset(int* x, int* y) const {
  if (x) *x = roffsetX_;
  if (y) *y = roffsetY_;
  return 1;
}

int CVMDisplay::GetSide(int* x, int* y) const {
  if (x) *x = sideX_;
  if (y) *y = sideY_;
  return 1;
}

std::uint16_t CVMDisplay::GetGridTile(int lane, int row) const {
  // Row needs its own check: with 12 rows, lane 0 row 12 would land on lane 1 row 0.
  if (!tileGrid_ || lane < 0 || lane >= lanes_ || row < 0 || row >= rows_) return 0;
  return tileGrid_[GridIndex(lane, row)];
}

std::uint16_t CVMDisplay::GetGridOLTile(int lane, int row) const {
  if (!olGrid_ || lane < 0 || lane >= lanes_ || row < 0 || row >= rows_) return 0;
  return olGrid_[GridIndex(lane, row)];
}

CBArray* CVMDisplay::CreateOL() {
  // An existing layer is returned with its tiles intact, not zeroed again.
  if (overlay_) return overlay_.get();
  if (!map_) return nullptr;
  auto layer = std::unique_ptr<CBArray>(new (std::nothrow) CBArray);
  if (!layer || !layer->Create(mapW_, mapH_, sizeof(std::uint16_t)) || !layer->Fill(0)) return nullptr;
  return AttachOL(layer.release()) ? overlay_.get() : nullptr;
}

int CVMDisplay::SetOLTile(int x, int y, std::uint16_t tile) {
  if (!olCells_ || !InMap(x, y)) return 0;
  olCells_[y * mapW_ + x] = tile;
  return 1;
}

int CVMDisplay::MoveOLTile(int x1, int y1, int x2, int y2) {
  if (!olCells_ || !InMap(x1, y1) || !InMap(x2, y2)) return 0;
  const std::uint16_t tile = olCells_[y1 * mapW_ + x1];
  // Clearing the source before writing the target keeps the ID when both are the same cell. An ID
  // already at the target is overwritten.
  olCells_[y1 * mapW_ + x1] = 0;
  olCells_[y2 * mapW_ + x2] = tile;
  return 1;
}

int CVMDisplay::AttachOL(CBArray* layer) {
  if (!layer) {
    overlay_.reset();
    olCells_ = nullptr;
    return 1;
  }
  // Resetting the unique_ptr to the pointer it already holds would free the layer still in use.
  if (layer == overlay_.get()) return 1;
  // Read cell for cell with the map's grid: another size or cell width would be read past its end.
  std::uint16_t* cells = TileCells(layer, mapW_, mapH_);
  // On this failure the layer is not taken, and the caller still owns it.
  if (!cells) return 0;
  overlay_.reset(layer);
  olCells_ = cells;
  return 1;
}

int CVMDisplay::DetachOL() {
  (void)overlay_.release();
  // Cleared too, or SetOLTile would go on writing into a layer the display no longer owns. The
  // pointer isn't returned, so a caller without it must call GetOL first.
  olCells_ = nullptr;
  return 1;
}
