// CTileOverlay: the overlay cursor and the tile-animation effect. It marks the frames of the
// tile a view cell shows, or of every tile in view (a border, a cross, another frame laid over
// it), and hands them to the overhead display's FX overlay, so the mark stays through the
// animation ticks until it is released.
#pragma once
#include <cstdint>
#include <memory>

class CBArraySet;
class CMDisplay;
class CTile;

// Marking styles of Draw.
constexpr int kOverlayBorder = 1;     // the four border lines
constexpr int kOverlayBorderX = 2;    // the border and both diagonals
constexpr int kOverlayCross = 3;      // a small cross in the params colour
constexpr int kOverlayCrossRed = 4;
constexpr int kOverlayCrossGreen = 5;
constexpr int kOverlayCrossBlue = 6;
constexpr int kOverlayFrame = 7;      // frame frameId over the tile, the params colour transparent
constexpr int kOverlayCrossGrey = 8;
constexpr int kOverlayCrossDarkGrey = 9;
constexpr int kOverlayCrossNearBlack = 10;
constexpr int kOverlayCrossBlack = 11;

struct CTileOverlayParams {
  std::uint8_t singleFrame = 0;  // 0: the marked frames are rebuilt on every draw
  std::uint16_t frameId = 0;     // style 7
  std::uint8_t R = 0, G = 0, B = 0;
  std::uint8_t contrast = 0;   // a white border turns grey 127 on a tile white at its border
  std::uint8_t skipEmpty = 0;  // whole-view form: cells without a tile are left alone
};

// Lives on its caller's stack; the destructor releases it when the caller has not, so no
// mark outlives the cursor.
class CTileOverlay {
 public:
  CTileOverlay();
  ~CTileOverlay();
  CTileOverlay(const CTileOverlay&) = delete;
  CTileOverlay& operator=(const CTileOverlay&) = delete;

  int Attach(CMDisplay* display);  // a display already attached is released first
  // Marks the tile of view cell (col, row) in style (other styles copy it unmarked) and shows
  // it. Without params the colour is white. 0 when not attached, outside the view or short of memory.
  int Draw(int col, int row, int style, const CTileOverlayParams* params);
  // The same over every view cell at once: each distinct frame in view is copied once (marked
  // in style 7, unmarked in any other), into count slots (0: as many as the tiles in view have
  // frames, an empty cell counting once). Cells without a tile show the work tile's frame
  // unless params asks to skip them. 0 when not attached or short of memory.
  int DrawView(int style, int count, const CTileOverlayParams* params);
  // The display shows its own frames again; the marked frames and the work tile are freed.
  // 1 also when nothing is attached; 0 when the display could not be shown.
  int Release();

 private:
  int BuildFrames(int style, const CTileOverlayParams* params);
  // The marked frames of the last draw dropped, once the display no longer shows them.
  void DropFrames();
  // A copy of frame id (the blank frame when the set lacks it), marked by style, into set.
  int AddMarkedFrame(CBArraySet* set, std::uint16_t id, bool blank, int style, const CTileOverlayParams* params,
                     const void* layer);
  int Show();

  CTile* current_;  // the tile of the marked cell; the FX overlay's one-entry tile list
  std::unique_ptr<CBArraySet> tempFrames_;
  std::unique_ptr<CTile> workTile_;  // stands for a cell without a tile: one frame, ID 0
  CTile* lastTile_;
  std::uint16_t lastStyle_;
  CMDisplay* display_;  // borrowed
  std::unique_ptr<CTile*[]> cellTiles_;  // the whole-view form's tiles, row by row over the view
};
