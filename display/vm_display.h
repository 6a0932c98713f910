// CVMDisplay, the first-person engine: the cells in three lanes and a number of rows ahead of
// the party in its facing direction, each drawn as the view frame of its vector tile at the
// scale and origin of its depth, far to near, into one image that one scaled blit shows.
#pragma once
#include <cstdint>
#include <memory>

#include "display/vframe_renderer.h"

class CBArray;
class CMap;
class CVFrameSet;
class CVTile;
class CVTileSet;

// Border modes.
constexpr std::uint8_t kVMBorderLines = 0;  // four coloured lines
constexpr std::uint8_t kVMBorderNone = 1;
constexpr std::uint8_t kVMBorderFrame = 2;  // a vector frame
constexpr std::uint8_t kVMBorderTile = 3;   // a vector tile's view frame

// Limits of the settings: a side of the image, and the rows ahead (a distance is a byte).
constexpr int kVMMaxImageSide = 4096;
constexpr int kVMMaxRows = 256;

// Facings: 0 N, 1 E, 2 S, 3 W; SetPos takes this one to keep the current facing.
constexpr int kVMKeepFacing = 255;

// Where a frame of the given depth is drawn: from the origin of depth 0, each step deeper halves
// the scale and moves the origin by the side step, which halves too (integer halves).
struct VMDepthPlace {
  int x = 0, y = 0;
  float scale = 1.0f;
};
VMDepthPlace VMPlaceAtDepth(int roffsetX, int roffsetY, int sideX, int sideY, int depth);

// Results are 1 for success and 0 for failure; nothing is printed but by FullRedraw and
// LoadCVMDisplayConfig. The sets and the map are borrowed; the grids, the image, the renderer
// and the overlay layer are the display's own.
class CVMDisplay {
 public:
  CVMDisplay();
  ~CVMDisplay();
  CVMDisplay(const CVMDisplay&) = delete;
  CVMDisplay& operator=(const CVMDisplay&) = delete;

  // Settings, taken only before Init (the grids and the image are made there).
  int SetSize(int w, int h);  // 1 .. kVMMaxImageSide each
  int SetRows(int n);         // 1 .. kVMMaxRows
  int SetROffset(int x, int y);  // origin of depth 0; both >= 0
  int SetSide(int x, int y);     // origin step of depth 1; both >= 0
  int SetBorder(std::uint8_t mode, std::uint16_t id);  // an ID of 0 for a frame or tile: no border

  int Init(int screenX, int screenY, int scale);
  // nullptr keeps the current set; fails when there is none. The frames go to the renderer.
  int SetSets(CVTileSet* tileSet, CVFrameSet* frameSet);
  // The map's cells (2-byte tile IDs) and size; the position and facing of its start (0 when
  // that lies outside the map: the map is taken all the same); the overlay layer freed and
  // blank cleared.
  int SetMap(CMap* map);
  int SetPos(int x, int y, int facing);  // inside the map; facing 0 .. 3 or kVMKeepFacing
  int SetBlank(int flag);
  int GetBlank() const { return blank_; }

  int CreateSTMap();
  int Render();
  int Display();     // the image blitted at the screen position with the scale
  int FullRedraw();  // CreateSTMap, Render, Display, each failure printed
  int ClearAndDisplay();  // a black image shown
  int AnimateTick(int uiCounter);  // the application object's timer counter

  int SetAnimate(int flag);
  int GetAnimate() const { return animate_; }
  int SetAnimFreq(int n);  // 1 .. 65535
  int SetAnimFrame(int n);  // n mod 24, made non-negative
  int AdvanceAnimFrame(int n);
  int GetAnimFrame() const { return animFrame_; }

  // The overlay layer: one vector tile ID per map cell, 0 for nothing.
  CBArray* CreateOL();  // a zeroed layer of the map's size, made when missing
  int SetOLTile(int x, int y, std::uint16_t tile);
  int MoveOLTile(int x1, int y1, int x2, int y2);  // the source's ID to the target, the source 0
  // Takes a layer of the map's size with 2-byte cells and owns it; nullptr drops the current one.
  int AttachOL(CBArray* layer);
  CBArray* GetOL() const { return overlay_.get(); }
  int DetachOL();  // forgets the layer without freeing it (its holder keeps it)

  CVFrameSet* GetFrameSet() const { return frameSet_; }
  CVTileSet* GetTileSet() const { return tileSet_; }
  CBArray* GetImage() const { return image_.get(); }
  int GetSize(int* w, int* h) const;
  int GetScreenPos(int* x, int* y, int* scale) const;
  int GetPos(int* x, int* y, int* facing) const;
  int GetRows() const { return rows_; }
  int GetBorder(std::uint8_t* mode, std::uint16_t* id) const;
  int GetROffset(int* x, int* y) const;
  int GetSide(int* x, int* y) const;
  // The tile IDs CreateSTMap found at a lane and row (0 outside the grids).
  std::uint16_t GetGridTile(int lane, int row) const;
  std::uint16_t GetGridOLTile(int lane, int row) const;

 private:
  bool InMap(int x, int y) const { return x >= 0 && x < mapW_ && y >= 0 && y < mapH_; }
  int GridIndex(int lane, int row) const { return lane * rows_ + row; }
  const CVTile* TileOf(std::uint16_t id) const;  // nullptr for 0 or an unknown tile
  bool Opaque(const CVTile* tile) const;
  void CellAt(int x, int y, std::uint16_t* tile, std::uint16_t* olTile) const;
  int DrawBorder();
  int DrawFrameAtDepth(std::uint16_t frameId, int depth);
  int DrawTileAtDepth(std::uint16_t tileId, int posKey, int depth);
  int DrawSideLane(int side, int limit, int blocked, int ownOpaque);

  std::int32_t screenX_ = 0, screenY_ = 0, scale_ = 1;
  std::uint8_t blank_ = 0;
  std::unique_ptr<CBArray> image_;
  std::int32_t sizeW_ = 256, sizeH_ = 128;
  std::unique_ptr<CVFRenderer> renderer_;
  std::int32_t roffsetX_ = 0, roffsetY_ = 0;
  std::int32_t sideX_ = 64, sideY_ = 32;
  CVFrameSet* frameSet_ = nullptr;  // borrowed
  CVTileSet* tileSet_ = nullptr;    // borrowed
  std::int32_t animFrame_ = 0;
  CMap* map_ = nullptr;  // borrowed
  const std::uint16_t* cells_ = nullptr;  // the map's, read afresh by CreateSTMap
  std::int32_t mapW_ = 0, mapH_ = 0;
  std::unique_ptr<std::uint16_t[]> tileGrid_;  // lanes x rows, lane after lane
  std::unique_ptr<std::uint16_t[]> olGrid_;
  std::int32_t lanes_ = 3;
  std::int32_t rows_ = 12;
  std::int32_t centreLane_ = 1;
  std::int32_t posX_ = 0, posY_ = 0, facing_ = 0;
  std::unique_ptr<CBArray> overlay_;
  std::uint16_t* olCells_ = nullptr;
  std::uint8_t animate_ = 1;
  std::uint16_t animFreq_ = 1;
  std::uint8_t borderMode_ = kVMBorderLines;
  std::uint16_t borderId_ = 0;
};

// "DATA%d\VConfig.dat", read before Init: "BORDER:", "SIZE:", "ROFFSET:", "SIDE:", "ROWS:".
// A bad or refused value prints "ERROR (LoadCVMDisplayConfig): Failed" and ends the read; what
// was read before it stays, and the result is still 1 (a missing file keeps the defaults
// silently). 0 only without a display.
int LoadCVMDisplayConfig(CVMDisplay* display, int dataSet);
