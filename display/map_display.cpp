// CMDisplay: construction, set-up of the screen, the sets and the map, the focus, the cell
// helpers and the state flags.
#include "display/map_display.h"

#include "data/map.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"

// Starts with a view of one cell, so the screen maps exist before SetScreen is called. The frame
// size stays 0 until SetSets supplies it.
CMDisplay::CMDisplay()
    : tileSet_(nullptr),
      frameSet_(nullptr),
      frameW_(0),
      frameH_(0),
      bytesPerPixel_(0),
      animCounter_(0),
      map_(nullptr),
      cells_(nullptr),
      mapW_(0),
      mapH_(0),
      screenX_(0),
      screenY_(0),
      scale_(1),
      blank_(0),
      tiles_(nullptr),
      frames_(nullptr),
      tileRecs_(nullptr),
      viewW_(1),
      viewH_(1),
      centreX_(0),
      centreY_(0),
      focusX_(0),
      focusY_(0),
      blankPixels_(nullptr),
      olCells_(nullptr),
      fsbMode_(0),
      fsbPixels_(nullptr),
      animate_(1),
      animFreq_(1),
      fxTiles_(nullptr),
      fxCol1_(0),
      fxRow1_(0),
      fxCol2_(0),
      fxRow2_(0),
      fxFrameSet_(nullptr) {
  // The result cannot be returned from here; a failure shows as null map pointers, which the cell
  // helpers test before use.
  MakeScreenMaps();
}

CMDisplay::~CMDisplay() = default;

namespace {

// A new array of w x h cells of cellSize bytes, all zero; nullptr when memory is short.
std::unique_ptr<CBArray> MakeZeroed(int w, int h, int cellSize) {
  auto array = std::make_unique<CBArray>();
  if (!array->Create(w, h, cellSize)) return nullptr;
  array->Fill(0);
  return array;
}

// Gives nullptr for a missing array as well as for one without data, so callers detect both
// failures with one test of the pointer.
template <typename T>
T DataOf(const std::unique_ptr<CBArray>& array) {
  std::uint8_t* data = nullptr;
  if (array) array->GetDataOut(&data);
  return reinterpret_cast<T>(data);
}

}  // namespace

// Replaces the arrays, so the raw pointers must be fetched again straight away. The old contents
// are lost: the cells start as tile 0 with null frame and tile pointers.
int CMDisplay::MakeScreenMaps() {
  screenTiles_ = MakeZeroed(viewW_, viewH_, sizeof(std::uint16_t));
  screenFrames_ = MakeZeroed(viewW_, viewH_, sizeof(const std::uint8_t*));
  screenTileRecs_ = MakeZeroed(viewW_, viewH_, sizeof(CTile*));
  tiles_ = DataOf<std::uint16_t*>(screenTiles_);
  frames_ = DataOf<const std::uint8_t**>(screenFrames_);
  tileRecs_ = DataOf<CTile**>(screenTileRecs_);
  if (!tiles_ || !frames_ || !tileRecs_ || !frameMemo_.Reserve(viewW_ * viewH_)) {
    // Never leave maps of different sizes behind: the pipeline indexes all three alike.
    screenTiles_.reset();
    screenFrames_.reset();
    screenTileRecs_.reset();
    tiles_ = nullptr;
    frames_ = nullptr;
    tileRecs_ = nullptr;
    return 0;
  }
  return 1;
}

// The old buffer is dropped first. An unknown frame size counts as success without a buffer;
// MakeFrameBuffers calls again once the size is set.
int CMDisplay::MakeFSBuffer() {
  fsb_.reset();
  fsbPixels_ = nullptr;
  if (frameW_ <= 0 || frameH_ <= 0) return 1;  // made once a frame set gives the size
  // A view of 15 x 11 cells with 32 x 32 frames needs 480 x 352 pixels.
  fsb_ = MakeZeroed(viewW_ * frameW_, viewH_ * frameH_, bytesPerPixel_);
  fsbPixels_ = DataOf<std::uint8_t*>(fsb_);
  return fsbPixels_ ? 1 : 0;
}

int CMDisplay::MakeFrameBuffers() {
  blankFrame_ = MakeZeroed(frameW_, frameH_, bytesPerPixel_);
  blankPixels_ = DataOf<const std::uint8_t*>(blankFrame_);
  if (!blankPixels_) return 0;
  // A buffer that exists is remade even with the mode off, because its size depends on the frame
  // size.
  return (fsbMode_ || fsb_) ? MakeFSBuffer() : 1;
}

int CMDisplay::SetScreen(int x, int y, int viewW, int viewH, int scale) {
  if (x >= 0) screenX_ = x;
  if (y >= 0) screenY_ = y;
  if (scale > 0) scale_ = scale;
  if (viewW <= 0 || viewH <= 0 || (viewW == viewW_ && viewH == viewH_)) return 1;
  viewW_ = viewW;
  viewH_ = viewH;
  // Integer halves: 15 columns give centre 7 with seven on each side, 16 give centre 8 with eight
  // to the left and seven to the right.
  centreX_ = viewW / 2;
  centreY_ = viewH / 2;
  if (!MakeScreenMaps()) return 0;
  return (fsbMode_ || fsb_) ? MakeFSBuffer() : 1;
}

// The checks come before any member changes, so refused sets leave the current ones in use.
int CMDisplay::SetSets(CTileSet* tileSet, CBArraySet* frameSet) {
  if (!tileSet) tileSet = tileSet_;
  if (!frameSet) frameSet = frameSet_;
  if (!tileSet || !frameSet) return 0;
  int w = 0, h = 0, cellSize = 0;
  frameSet->GetSize(&w, &h, &cellSize);
  // The blit reads 4-byte pixels.
  if (w <= 0 || h <= 0 || cellSize != 4) return 0;
  // The frame and tile maps point into the sets: after a swap they would point into sets the
  // caller may free before the next redraw.
  if (tileSet != tileSet_ && screenTileRecs_) screenTileRecs_->Fill(0);
  // Including blankFrame_ makes a call with the same size try again when an earlier attempt could
  // not make the blank frame.
  const bool sameSize = w == frameW_ && h == frameH_ && blankFrame_;
  // A size change clears the map even for the same set, since cells may point at the blank frame
  // that is about to be replaced.
  if ((frameSet != frameSet_ || !sameSize) && screenFrames_) screenFrames_->Fill(0);
  tileSet_ = tileSet;
  frameSet_ = frameSet;
  if (sameSize) return 1;
  frameW_ = w;
  frameH_ = h;
  bytesPerPixel_ = cellSize;
  return MakeFrameBuffers();
}

// A map without 2-byte cells is refused before anything is changed. The array stays the map's;
// only its data pointer and size are kept here.
int CMDisplay::SetMap(CMap* map) {
  if (!map || !map->cells) return 0;
  int w = 0, h = 0, cellSize = 0;
  std::uint8_t* data = nullptr;
  map->cells->GetSize(&w, &h, &cellSize);
  map->cells->GetDataOut(&data);
  if (!data || cellSize != static_cast<int>(sizeof(std::uint16_t))) return 0;
  map_ = map;
  cells_ = reinterpret_cast<const std::uint16_t*>(data);
  mapW_ = w;
  mapH_ = h;
  // The layer has one cell per map cell and is indexed by map position, so one made for the
  // previous map must not outlive the change.
  overlay_.reset();
  borrowedOL_ = nullptr;
  olCells_ = nullptr;
  blank_ = 0;
  return SetFocus(map->startX, map->startY);
}

// With width and height 0, InMap is false for every position, so SetFocus and ScreenToMap fail
// until a new map is set. The focus keeps its numbers.
void CMDisplay::DropMap() {
  map_ = nullptr;
  cells_ = nullptr;
  mapW_ = 0;
  mapH_ = 0;
  overlay_.reset();
  borrowedOL_ = nullptr;
  olCells_ = nullptr;
}

int CMDisplay::SetFocus(int x, int y) {
  if (!map_ || !InMap(x, y)) return 0;
  focusX_ = x;
  focusY_ = y;
  return 1;
}

// The product is cut towards zero: 0.5 of a width of 100 gives column 50. A fraction of 1.0 gives
// 100, one past the last column, which SetFocus refuses.
int CMDisplay::SetFocusRel(float fx, float fy) {
  return SetFocus(static_cast<int>(static_cast<float>(mapW_) * fx), static_cast<int>(static_cast<float>(mapH_) * fy));
}

// With a map 50 wide, focus 2 moved by -5 becomes -3 and then 47. Each coordinate is corrected
// once, so a step must not exceed the map's size. Border types are not consulted.
int CMDisplay::MoveFocus(int dx, int dy) {
  if (!map_) return 0;
  focusX_ += dx;
  focusY_ += dy;
  if (focusX_ < 0) focusX_ += mapW_;
  else if (focusX_ >= mapW_) focusX_ -= mapW_;
  if (focusY_ < 0) focusY_ += mapH_;
  else if (focusY_ >= mapH_) focusY_ -= mapH_;
  return 1;
}

int CMDisplay::GetFocus(int* x, int* y) const {
  if (x) *x = focusX_;
  if (y) *y = focusY_;
  return 1;
}

int CMDisplay::GetScreenPos(int* x, int* y) const {
  if (x) *x = screenX_;
  if (y) *y = screenY_;
  return 1;
}

int CMDisplay::GetViewSize(int* w, int* h) const {
  if (w) *w = viewW_;
  if (h) *h = viewH_;
  return 1;
}

int CMDisplay::GetViewCenter(int* col, int* row) const {
  if (col) *col = centreX_;
  if (row) *row = centreY_;
  return 1;
}

// Changes the tile map only; the frame and tile-record maps keep what they had for the cell.
int CMDisplay::SetScreenTileRel(int dx, int dy, std::uint16_t tile) {
  const int col = centreX_ + dx, row = centreY_ + dy;
  if (!tiles_ || !InView(col, row)) return 0;
  tiles_[CellIndex(col, row)] = tile;
  return 1;
}

int CMDisplay::SetScreenTileAt(int mapX, int mapY, std::uint16_t tile) {
  return SetScreenTileRel(mapX - focusX_, mapY - focusY_, tile);
}

// The position is written even when the result is 0, so a caller also learns where a cell beyond
// the edge lies. With focus 20 and centre 7, column 0 is map column 13.
int CMDisplay::ScreenToMap(int* mapX, int* mapY, int col, int row) const {
  const int x = focusX_ + col - centreX_, y = focusY_ + row - centreY_;
  if (mapX) *mapX = x;
  if (mapY) *mapY = y;
  return map_ && InMap(x, y) ? 1 : 0;
}

const std::uint8_t* CMDisplay::GetCellFrame(int col, int row) const {
  return frames_ && InView(col, row) ? frames_[CellIndex(col, row)] : nullptr;
}

CTile* CMDisplay::GetCellTile(int col, int row) const {
  return tileRecs_ && InView(col, row) ? tileRecs_[CellIndex(col, row)] : nullptr;
}

int CMDisplay::SetBlank(int flag) {
  blank_ = flag ? 1 : 0;
  return 1;
}

int CMDisplay::SetAnimate(int flag) {
  animate_ = flag ? 1 : 0;
  return 1;
}

int CMDisplay::SetAnimFreq(int n) {
  // The frequency is stored in 16 bits; a larger value would be cut, and 65536 would turn into the
  // refused 0.
  if (n <= 0 || n > 0xFFFF) return 0;
  animFreq_ = static_cast<std::uint16_t>(n);
  return 1;
}

int CMDisplay::SetAnimCounter(int n) {
  // The remainder of a negative number is negative or zero in C++, hence the added 24: -1 gives
  // 23, and 50 gives 2.
  animCounter_ = ((n % kAnimSteps) + kAnimSteps) % kAnimSteps;
  return 1;
}

// Reducing n before the addition keeps the sum within -23 to 46, so even an extreme n cannot
// overflow.
int CMDisplay::AdvanceAnimCounter(int n) { return SetAnimCounter(animCounter_ + n % kAnimSteps); }

// Switching off keeps the buffer, and SetScreen and SetSets go on resizing it, so switching on
// again needs no new one.
int CMDisplay::SetFSBMode(int flag) {
  fsbMode_ = flag ? 1 : 0;
  if (fsbMode_ && !fsb_) return MakeFSBuffer();
  return 1;
}
