// CFrameMemo: the look-ups behind CMDisplay's screen frame map. Each distinct tile ID of a
// view is looked up once per redraw (its tile, the tile's frame for the animation step, the
// frame's pixels), in passes over the distinct tiles: the reads behind one tile wait on each
// other, those of different tiles do not, so a pass keeps many in flight. Nothing found in
// one redraw is used in the next, so changes to the sets between redraws are always seen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

class CBArraySet;
class CTile;
class CTileSet;

class CFrameMemo {
 public:
  // Room for a view of cells cells, so that Resolve allocates nothing. 1/0.
  int Reserve(int cells);
  // For each of count tile IDs: the tile record (the set's default tile for an unknown ID,
  // nullptr for ID 0 or none) and the frame pixels for animation step counter (blank when
  // the ID is 0 or a tile or frame is missing). 0 when Reserve has not made room.
  int Resolve(const std::uint16_t* ids, int count, CTileSet* tileSet, CBArraySet* frameSet, int counter,
              const std::uint8_t* blank, const std::uint8_t** pixelsOut, CTile** tilesOut);

 private:
  // Per tile ID: the redraw's stamp in the high half, the tile's place in the lists below in
  // the low half. A stale stamp means not seen in this redraw.
  std::unique_ptr<std::uint32_t[]> slotOf_;
  std::uint32_t stamp_ = 0;
  // Per distinct tile of the redraw, places_ of each; place 0 stands for ID 0.
  std::size_t places_ = 0;
  struct Shown {
    CTile* tile;
    const std::uint8_t* pixels;
  };
  std::unique_ptr<std::uint16_t[]> ids_;
  std::unique_ptr<std::uint16_t[]> frameIds_;
  std::unique_ptr<Shown[]> shown_;  // what the cells of that tile show
};
