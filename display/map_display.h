// CMDisplay: the overhead tile display. A rectangular view of screen cells around a focus
// position of a map, one tile frame per cell, scaled into the main window. Each redraw builds
// the screen tile map (map cells, overlay layer, edge borders), then the screen frame map for
// the current animation step, optionally blanks what lies out of sight, and shows the frames
// cell by cell or through one full-screen buffer.
#pragma once
#include <cstdint>
#include <memory>

#include "display/frame_memo.h"

class CBArray;
class CBArraySet;
class CMap;
class CMapBorder;
class CTile;
class CTileSet;

// Sides of the map a view cell beyond the edge lies on (1 N, clockwise to 8 NW).
enum MapSide : int {
  kSideInside = 0,
  kSideN = 1,
  kSideNE = 2,
  kSideE = 3,
  kSideSE = 4,
  kSideS = 5,
  kSideSW = 6,
  kSideW = 7,
  kSideNW = 8,
};

constexpr int kAnimSteps = 24;  // the animation counter runs 0 .. 23

// The side a map position lies on: beyond the west edge NW, W or SW and beyond the east edge
// NE, E or SE by its row, N and S above and below the map. Both map displays choose a
// border so.
inline int MapSideOf(int mapX, int mapY, int mapW, int mapH) {
  static constexpr int kSides[3][3] = {
      {kSideNW, kSideN, kSideNE},
      {kSideW, kSideInside, kSideE},
      {kSideSW, kSideS, kSideSE},
  };
  const int col = mapX < 0 ? 0 : (mapX >= mapW ? 2 : 1);
  const int row = mapY < 0 ? 0 : (mapY >= mapH ? 2 : 1);
  return kSides[row][col];
}

// Where a position beyond the map's edge takes what it shows from, by the border of its side:
// nothing, the border's fill tile, or a map cell (wrapped around, or the nearest edge cell of
// a straight side echoed; objects on an echoed cell are not shown).
enum class BorderSource { kNone, kFill, kWrapped, kEchoed };
struct BorderCell {
  BorderSource source = BorderSource::kNone;
  std::uint16_t fillTile = 0;
  int x = 0, y = 0;  // the map cell of kWrapped and kEchoed
};
BorderCell GetBorderCell(const CMapBorder* border, int side, int mapX, int mapY, int mapW, int mapH);

// Results are 1 for success and 0 for failure unless a routine says otherwise; nothing is
// printed. Sets, the map, the overlay's tiles and the FX overlay's tiles are borrowed.
class CMDisplay {
 public:
  CMDisplay();
  ~CMDisplay();
  CMDisplay(const CMDisplay&) = delete;
  CMDisplay& operator=(const CMDisplay&) = delete;

  // Set-up. A negative x or y keeps the old value, scale counts only when > 0, and a view
  // size other than the current one (both > 0) makes the screen maps again, zeroed.
  int SetScreen(int x, int y, int viewW, int viewH, int scale);
  // nullptr keeps the current set; fails when there is none. Frames must be 4-byte pixels.
  int SetSets(CTileSet* tileSet, CBArraySet* frameSet);
  // Focus on the map's start position (0 when that is outside the map; the map is still
  // taken). Frees the overlay layer and clears blank.
  int SetMap(CMap* map);
  // Forgets the map and frees the overlay layer: its holder is about to free or keep the map
  // elsewhere. Nothing is drawn until the next SetMap.
  void DropMap();
  int SetFocus(int x, int y);          // refused outside the map
  int SetFocusRel(float fx, float fy);  // a fraction of the map's width and height
  int MoveFocus(int dx, int dy);       // wraps each coordinate once across the map
  int GetFocus(int* x, int* y) const;
  int GetScreenPos(int* x, int* y) const;
  int GetViewSize(int* w, int* h) const;
  int GetViewCenter(int* col, int* row) const;

  // The redraw pipeline.
  int CreateSTMap();
  int CreateSFMap();
  int ApplyLOS();
  int ApplyLOSFrom(int col, int row);
  int RenderFSBuffer();
  int Display();
  int DisplayFSBuffer();
  int DisplayCells();
  int Refresh();  // the frame map for the current step, shown
  int Blank();    // every cell shows the blank frame
  int DrawCellFrame(const std::uint8_t* pixels, int col, int row);
  int AnimateTick(int uiCounter);  // the application object's timer counter

  // Cells.
  int SetScreenTileRel(int dx, int dy, std::uint16_t tile);              // from the view centre
  int SetScreenTileAt(int mapX, int mapY, std::uint16_t tile);           // no wrapping
  int MapToScreen(int* col, int* row, int mapX, int mapY) const;         // 1 when in the view
  int ScreenToMap(int* mapX, int* mapY, int col, int row) const;         // 1 when in the map
  const std::uint8_t* GetCellFrame(int col, int row) const;              // nullptr outside
  CTile* GetCellTile(int col, int row) const;                            // nullptr outside
  CBArray* GetScreenTileMap() const { return screenTiles_.get(); }
  CBArray* GetBlankFrame() const { return blankFrame_.get(); }
  CBArraySet* GetFrameSet() const { return frameSet_; }  // the frames the cells show; borrowed
  // The tile a view cell beyond the edge shows, by the border on that side.
  std::uint16_t GetBorderTile(int mapX, int mapY, const CMapBorder* border, int side) const;

  // The overlay layer: one 16-bit tile ID per map cell, 0 for nothing.
  CBArray* CreateOL();  // made when missing; nullptr without a map or memory
  int SetOLTile(int x, int y, std::uint16_t tile);
  int MoveOLTile(int x1, int y1, int x2, int y2);
  // Takes a layer of the map's size (2-byte cells) and owns it; nullptr drops the current one.
  int AttachOL(CBArray* layer);
  // Shows a layer of the map's size that another display owns (the view map shows the active
  // display's); it is never freed here. A layer of the display's own is freed.
  int BorrowOL(CBArray* layer);
  CBArray* GetOL() const { return borrowedOL_ ? borrowedOL_ : overlay_.get(); }
  int DetachOL();  // forgets the layer without freeing it (its holder keeps it)

  // State.
  int SetBlank(int flag);
  int GetBlank() const { return blank_; }
  int SetAnimate(int flag);
  int GetAnimate() const { return animate_; }
  int SetAnimFreq(int n);  // 0 refused
  int GetAnimFreq() const { return animFreq_; }
  int SetAnimCounter(int n);  // n mod 24, made non-negative
  int AdvanceAnimCounter(int n);
  int GetAnimCounter() const { return animCounter_; }
  int SetFSBMode(int flag);  // switching on makes the buffer
  int GetFSBMode() const { return fsbMode_; }
  const std::uint8_t* GetFSBuffer() const { return fsbPixels_; }
  // tiles: (col2 - col1 + 1) x (row2 - row1 + 1) entries, row by row, borrowed; nullptr
  // switches the overlay off. frameSet defaults to the display's own.
  int SetFXOverlay(CTile** tiles, int col1, int row1, int col2, int row2, CBArraySet* frameSet);
  int ApplyFXOverlay();

 private:
  bool InView(int col, int row) const { return col >= 0 && col < viewW_ && row >= 0 && row < viewH_; }
  bool InMap(int x, int y) const { return x >= 0 && x < mapW_ && y >= 0 && y < mapH_; }
  int CellIndex(int col, int row) const { return row * viewW_ + col; }
  std::uint16_t MapTileAt(int x, int y) const;  // overlay first; x, y inside the map
  const std::uint8_t* FramePixels(CBArraySet* frames, const CTile* tile) const;
  bool EdgeWraps(int edge) const;
  int MakeScreenMaps();
  int MakeFrameBuffers();  // the blank frame and, when wanted, the full-screen buffer
  int MakeFSBuffer();
  void BlankRect(int col1, int row1, int col2, int row2);
  void LOSSweep(int x1, int y1, int x2, int y2, int dirX, int dirY);
  int ShowCell(const std::uint8_t* pixels, int col, int row) const;

  CTileSet* tileSet_;     // borrowed
  CBArraySet* frameSet_;  // borrowed
  std::int32_t frameW_, frameH_, bytesPerPixel_;
  std::int32_t animCounter_;
  CMap* map_;          // borrowed
  const std::uint16_t* cells_;  // the map's cells as the last CreateSTMap read them
  std::int32_t mapW_, mapH_;
  std::int32_t screenX_, screenY_;
  std::int32_t scale_;
  std::uint8_t blank_;
  std::unique_ptr<CBArray> screenTiles_;
  std::uint16_t* tiles_;
  std::unique_ptr<CBArray> screenFrames_;
  const std::uint8_t** frames_;
  std::unique_ptr<CBArray> screenTileRecs_;
  CTile** tileRecs_;
  std::int32_t viewW_, viewH_;
  std::int32_t centreX_, centreY_;
  std::int32_t focusX_, focusY_;
  std::unique_ptr<CBArray> blankFrame_;
  const std::uint8_t* blankPixels_;
  std::unique_ptr<CBArray> overlay_;    // the display's own layer
  CBArray* borrowedOL_ = nullptr;       // or a layer shown but owned elsewhere
  std::uint16_t* olCells_;              // the cells of the layer shown
  std::uint8_t fsbMode_;
  std::unique_ptr<CBArray> fsb_;
  std::uint8_t* fsbPixels_;
  std::uint8_t animate_;
  std::uint16_t animFreq_;
  CFrameMemo frameMemo_;  // CreateSFMap's look-ups, sized with the screen maps
  CTile** fxTiles_;  // borrowed
  std::int16_t fxCol1_, fxRow1_, fxCol2_, fxRow2_;
  CBArraySet* fxFrameSet_;  // borrowed
};
