// CTileOverlay: marked copies of a cell's tile frames shown through the overhead display's FX
// overlay.
#include "display/tile_overlay.h"

#include <algorithm>
#include <new>
#include <vector>

#include "display/frame_marks.h"
#include "display/map_display.h"
#include "display/tile.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "framework/pixel.h"

namespace {

struct Colour {
  std::uint8_t r, g, b;
};

constexpr Colour kWhite{255, 255, 255};

bool IsWhite(Colour c) { return c.r == 255 && c.g == 255 && c.b == 255; }

// Frames are stored bottom-up; the marks are placed by rows counted from the top.
int StorageRow(int topRow, int h) { return h - 1 - topRow; }

// A pixel that cannot be read counts as not white.
bool WhiteAt(const CBArray& frame, int x, int topRow, int h) {
  std::uint8_t px[4] = {};
  if (!frame.GetCell(px, x, StorageRow(topRow, h))) return false;
  Colour c{0, 0, 0};
  SplitPixel(px, &c.r, &c.g, &c.b);
  return IsWhite(c);
}

// Row h/2 from column w/2 - 1 to w/2 + 1 and column w/2 from row h/2 - 1 to h/2 + 1, cut to
// the frame (the drawing routines draw nothing for a coordinate outside).
void DrawCross(CBArray& frame, int w, int h, const std::uint8_t* px) {
  // For a 32 by 32 frame, cx is 16 and cy is 31 - 16 = 15, so the arms cover columns 15 to 17 and
  // storage rows 14 to 16, which are rows 15 to 17 from the top.
  const int cx = w / 2, cy = StorageRow(h / 2, h);
  frame.HLine(px, std::max(cx - 1, 0), std::min(cx + 1, w - 1), cy);
  frame.VLine(px, cx, std::max(cy - 1, 0), std::min(cy + 1, h - 1));
}

// The named colours ignore the caller's; plain kOverlayCross falls to the default and uses it.
Colour CrossColour(int style, Colour own) {
  switch (style) {
    case kOverlayCrossRed: return {255, 0, 0};
    case kOverlayCrossGreen: return {0, 255, 0};
    case kOverlayCrossBlue: return {0, 0, 255};
    case kOverlayCrossGrey: return {127, 127, 127};
    case kOverlayCrossDarkGrey: return {63, 63, 63};
    case kOverlayCrossNearBlack: return {1, 1, 1};
    case kOverlayCrossBlack: return {0, 0, 0};
    default: return own;
  }
}

// layer: the frame style 7 lays over the tile's (already resolved to pixels of the frame size).
void MarkFrame(CBArray& frame, int style, const CTileOverlayParams* params, const void* layer) {
  int w = 0, h = 0, cellSize = 0;
  frame.GetSize(&w, &h, &cellSize);
  const Colour own = params ? Colour{params->R, params->G, params->B} : kWhite;
  std::uint8_t px[4] = {};
  switch (style) {
    case kOverlayBorder:
    case kOverlayBorderX: {
      Colour line = own;
      // Samples two opposite corners one pixel in: for a 32 by 32 frame, column 1 of top row 30
      // and column 30 of top row 1. If both are white, a white line would not show, so it turns
      // grey.
      if (params && params->contrast && IsWhite(own) && WhiteAt(frame, 1, h - 2, h) && WhiteAt(frame, w - 2, 1, h))
        line = {127, 127, 127};
      MakePixel(px, line.r, line.g, line.b);
      MarkFrameBorder(frame, px);
      if (style == kOverlayBorderX) MarkFrameDiagonals(frame, px);
      break;
    }
    case kOverlayCross:
    case kOverlayCrossRed:
    case kOverlayCrossGreen:
    case kOverlayCrossBlue:
    case kOverlayCrossGrey:
    case kOverlayCrossDarkGrey:
    case kOverlayCrossNearBlack:
    case kOverlayCrossBlack: {
      const Colour c = CrossColour(style, own);
      MakePixel(px, c.r, c.g, c.b);
      DrawCross(frame, w, h, px);
      break;
    }
    case kOverlayFrame:
      MakePixel(px, own.r, own.g, own.b);
      // Here the colour is not drawn: it is the key, marking the layer pixels that let the tile's
      // frame show through. Without params the key is white.
      frame.CopyNonKey(layer, px);
      break;
    default:
      break;  // copied unmarked
  }
}

}  // namespace

CTileOverlay::CTileOverlay()
    : current_(nullptr), lastTile_(nullptr), lastStyle_(0), display_(nullptr) {}

// Release draws on the attached display, so that display must still exist when an overlay with
// marked frames is destroyed.
CTileOverlay::~CTileOverlay() { Release(); }

int CTileOverlay::Attach(CMDisplay* display) {
  if (!display) return 0;
  // Release works through display_, so the old display is cleaned up before the pointer changes.
  // It also drops the work tile, which is then built anew below.
  if (display_ && display_ != display) Release();
  if (!workTile_) {
    auto tile = std::unique_ptr<CTile>(new (std::nothrow) CTile);
    // The single frame entry has ID 0, which gives an empty cell one frame to build and look up
    // like a real tile's.
    if (!tile || !tile->InitFrames(1)) return 0;
    // ApplyFXOverlay records nullptr instead of a tile with this view, so the work tile does not
    // enter the screen tile records as if it were map content.
    tile->view = kViewCursorWork;
    workTile_ = std::move(tile);
  }
  display_ = display;
  return 1;
}

namespace {

// The frame style 7 lays over the marked frames: params' frame, or the blank frame.
const void* LayerFrame(CBArraySet* frames, int style, const CTileOverlayParams* params, const void* blank) {
  if (style != kOverlayFrame || !params) return blank;
  const void* found = frames->FindById(static_cast<std::int16_t>(params->frameId));
  return found ? found : blank;
}

const std::uint8_t* BlankPixels(const CMDisplay* display) {
  const CBArray* blank = display->GetBlankFrame();
  std::uint8_t* pixels = nullptr;
  return blank && blank->GetDataOut(&pixels) ? pixels : nullptr;
}

}  // namespace

// Nothing is put on screen here; the display's maps are only brought back to its own frames, and
// the caller's Show draws the result.
void CTileOverlay::DropFrames() {
  if (tempFrames_) {
    // The frame map may point into the old marked frames: rebuilt before they go.
    display_->SetFXOverlay(nullptr, 0, 0, 0, 0, nullptr);
    display_->CreateSFMap();
    tempFrames_.reset();
  }
  // Keeps a Draw that follows DrawView from reusing the whole-view set, since no tile matches
  // nullptr.
  lastTile_ = nullptr;
}

// The copy is stored under the source frame's ID, so the display finds the marked version by the
// same lookup and animation goes on working. With blank set, the lookup is skipped: the work
// tile's ID 0 could otherwise bring up a real frame 0.
int CTileOverlay::AddMarkedFrame(CBArraySet* set, std::uint16_t id, bool blank, int style,
                                 const CTileOverlayParams* params, const void* layer) {
  CBArraySet* frames = display_->GetFrameSet();
  const void* source = blank ? nullptr : frames->FindById(static_cast<std::int16_t>(id));
  int w = 0, h = 0, cellSize = 0;
  frames->GetSize(&w, &h, &cellSize);
  // Marks go into a copy because the display's set is shared by the other cells that show this
  // frame.
  CBArray copy;
  if (!copy.Create(w, h, cellSize) || !copy.SetData(source ? source : BlankPixels(display_))) return 0;
  MarkFrame(copy, style, params, layer);
  return set->AddArray(static_cast<std::int16_t>(id), &copy, 1);
}

// Marks each frame in current_'s list, not just the one showing, because the animation tick picks
// others from the same set. tempFrames_ takes the new set once it is complete, so a failure part
// way leaves no half-built set behind.
int CTileOverlay::BuildFrames(int style, const CTileOverlayParams* params) {
  CBArraySet* frames = display_->GetFrameSet();
  const std::uint8_t* blankPixels = BlankPixels(display_);
  if (!frames || !blankPixels) return 0;
  int w = 0, h = 0, cellSize = 0;
  frames->GetSize(&w, &h, &cellSize);
  const bool empty = current_ == workTile_.get();
  const void* layer = LayerFrame(frames, style, params, blankPixels);
  const int count = current_->GetFrameCount();
  auto set = std::unique_ptr<CBArraySet>(new (std::nothrow) CBArraySet);
  if (!set || !set->Init(w, h, cellSize, std::max(count, 1), 0)) return 0;
  for (int i = 0; i < count; ++i)
    if (!AddMarkedFrame(set.get(), current_->frames[i], empty, style, params, layer)) return 0;
  tempFrames_ = std::move(set);
  return 1;
}

// The order matters: CreateSFMap rewrites the frame map from the tile map, so the overlay has to
// be applied after it and before the buffer is rendered from that map. The first step that fails
// ends the chain.
int CTileOverlay::Show() {
  return display_->CreateSFMap() && display_->ApplyFXOverlay() && display_->RenderFSBuffer() && display_->Display()
             ? 1
             : 0;
}

// Marks one view cell. An empty cell is drawn with the work tile, so the marks appear over the
// blank frame.
int CTileOverlay::Draw(int col, int row, int style, const CTileOverlayParams* params) {
  if (!display_ || !workTile_) return 0;
  int viewW = 0, viewH = 0;
  display_->GetViewSize(&viewW, &viewH);
  if (col < 0 || row < 0 || col >= viewW || row >= viewH) return 0;
  CTile* tile = display_->GetCellTile(col, row);
  if (!tile) tile = workTile_.get();
  // Compares tile and style but not colour, contrast or layer frame, so a caller setting
  // singleFrame must keep those unchanged between calls.
  const bool reuse = tempFrames_ && tile == lastTile_ && style == lastStyle_ && params && params->singleFrame;
  if (!reuse) {
    DropFrames();
    current_ = tile;
    if (!BuildFrames(style, params)) return 0;
    lastTile_ = tile;
    lastStyle_ = static_cast<std::uint16_t>(style);
  }
  current_ = tile;
  // The display keeps the address of current_ as a one-entry tile array and reads it again on
  // animation ticks, which is why it is a member and not a local.
  if (!display_->SetFXOverlay(&current_, col, row, col, row, tempFrames_.get())) return 0;
  return Show();
}

int CTileOverlay::DrawView(int style, int count, const CTileOverlayParams* params) {
  if (!display_ || !workTile_) return 0;
  CBArraySet* frames = display_->GetFrameSet();
  const std::uint8_t* blankPixels = BlankPixels(display_);
  if (!frames || !blankPixels) return 0;
  int viewW = 0, viewH = 0;
  display_->GetViewSize(&viewW, &viewH);
  const std::size_t cells = static_cast<std::size_t>(viewW) * viewH;
  // Has to come before cellTiles_ is replaced, because the display's overlay may still point at
  // the old array.
  DropFrames();
  cellTiles_.reset(new (std::nothrow) CTile*[cells]);
  if (!cellTiles_) return 0;
  const bool skipEmpty = params && params->skipEmpty;
  std::vector<CTile*> distinct;
  for (int row = 0; row < viewH; ++row)
    for (int col = 0; col < viewW; ++col) {
      CTile* tile = display_->GetCellTile(col, row);
      if (!tile && !skipEmpty) tile = workTile_.get();
      // Row by row from the top left, the order in which ApplyFXOverlay steps through the array. A
      // nullptr entry, left by skipEmpty, makes it pass over that cell.
      cellTiles_[static_cast<std::size_t>(row) * viewW + col] = tile;
      if (tile && std::find(distinct.begin(), distinct.end(), tile) == distinct.end()) distinct.push_back(tile);
    }
  // With a count of 0, distinct tiles of 1 and 4 frames give room for 5. Frames shared between
  // tiles are stored once, so this may be more than needed.
  if (count <= 0)
    for (const CTile* tile : distinct) count += tile->GetFrameCount();
  int w = 0, h = 0, cellSize = 0;
  frames->GetSize(&w, &h, &cellSize);
  auto set = std::unique_ptr<CBArraySet>(new (std::nothrow) CBArraySet);
  if (!set || !set->Init(w, h, cellSize, std::max(count, 1), 0)) return 0;
  // Only style 7 marks the whole view; other styles show the frames as they are.
  const int marking = style == kOverlayFrame ? style : 0;
  const void* layer = LayerFrame(frames, marking, params, blankPixels);
  // Frame IDs already in the set; tiles may share frames, and each ID is added once.
  std::vector<std::uint16_t> copied;
  for (const CTile* tile : distinct) {
    const bool empty = tile == workTile_.get();
    for (int i = 0; i < tile->GetFrameCount(); ++i) {
      const std::uint16_t id = tile->frames[i];
      if (std::find(copied.begin(), copied.end(), id) != copied.end()) continue;
      // A set too small for every frame leaves the cells of the rest as they are.
      if (static_cast<int>(copied.size()) >= count) break;
      if (!AddMarkedFrame(set.get(), id, empty, marking, params, layer)) return 0;
      copied.push_back(id);
    }
  }
  tempFrames_ = std::move(set);
  if (!display_->SetFXOverlay(cellTiles_.get(), 0, 0, viewW - 1, viewH - 1, tempFrames_.get())) return 0;
  return Show();
}

// Detaches completely, so Attach is needed before the next Draw. The result reports whether the
// redraw worked; the members are cleared either way.
int CTileOverlay::Release() {
  int shown = 1;
  if (display_ && tempFrames_) {
    display_->SetFXOverlay(nullptr, 0, 0, 0, 0, nullptr);
    // Redrawn while the marked frames still exist, because the display's frame map points into
    // them until CreateSFMap rebuilds it.
    shown = display_->CreateSFMap() && display_->RenderFSBuffer() && display_->Display() ? 1 : 0;
  }
  tempFrames_.reset();
  workTile_.reset();
  cellTiles_.reset();
  current_ = lastTile_ = nullptr;
  lastStyle_ = 0;
  display_ = nullptr;
  return shown;
}
