/*
 * Checks how CFrameMemo turns the tile IDs of a view's cells into frame pixels and tile records
 * for one redraw. An ID leads to a tile, the tile and the counter to a frame ID, and that to
 * pixels in the frame set; a cell for which this fails gets the blank frame. Each frame's pixel
 * holds its own ID, so results compare as plain numbers. Reserve has to make room for the cells
 * before Resolve is called.
 */
#include "display/frame_memo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/cell_buffer_set.h"

namespace {

// Frames 1 .. 6 of one pixel each; tiles 1 .. 4 show the frame of their own ID, tile 5 names
// frame 30 (not in the set), tile 7 cycles through frames 1, 2, 3.
class FrameMemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(frames.Init(1, 1, 4, 16, 0), 1);
    for (int id = 1; id <= 6; ++id) {
      auto* pixel = static_cast<std::uint32_t*>(std::malloc(4));
      *pixel = static_cast<std::uint32_t>(id);
      ASSERT_EQ(frames.Append(static_cast<std::int16_t>(id), pixel), 1);
    }
    ASSERT_EQ(tiles.Init(16, 0, defaultTile), 1);
    for (std::uint16_t id = 1; id <= 4; ++id) AddTile(id, {id});
    AddTile(5, {30});
    AddTile(7, {1, 2, 3});
    ASSERT_EQ(memo.Reserve(8), 1);
  }
  // The number of frames is set first, then each frame by its index. The tile is handed over by
  // Append and not deleted here.
  void AddTile(std::uint16_t id, std::vector<std::uint16_t> frameIds) {
    auto* tile = new CTile;
    tile->InitFrames(static_cast<int>(frameIds.size()));
    for (std::size_t i = 0; i < frameIds.size(); ++i) tile->SetFrame(static_cast<int>(i), frameIds[i]);
    ASSERT_EQ(tiles.Append(id, tile), 1);
  }
  const std::uint8_t* Frame(int id) { return static_cast<const std::uint8_t*>(frames.FindById(static_cast<std::int16_t>(id))); }
  CTile* Tile(std::uint16_t id) { return tiles.Get(id); }
  // What each cell shows: the frame's pixel value, 0 for the blank frame, -1 for anything else.
  std::vector<int> Resolve(const std::vector<std::uint16_t>& ids, int counter = 0) {
    // Clearing both results first makes a cell that Resolve skipped show as -1 instead of keeping
    // the previous call's pointer.
    pixels.assign(ids.size(), nullptr);
    tileRecs.assign(ids.size(), nullptr);
    EXPECT_EQ(memo.Resolve(ids.data(), static_cast<int>(ids.size()), &tiles, &frames, counter, blank, pixels.data(),
                           tileRecs.data()),
              1);
    std::vector<int> shown;
    for (const std::uint8_t* p : pixels)
      shown.push_back(p == blank ? 0 : p ? static_cast<int>(*reinterpret_cast<const std::uint32_t*>(p)) : -1);
    return shown;
  }

  // No tile has ID 0, so this set has no default: the unknown ID 9 gives the blank frame and a
  // null record.
  std::uint16_t defaultTile = 0;
  CBArraySet frames;
  CTileSet tiles;
  CFrameMemo memo;
  // Recognised by its address, not by its zero content.
  const std::uint8_t blank[4] = {};
  std::vector<const std::uint8_t*> pixels;
  std::vector<CTile*> tileRecs;
};

TEST_F(FrameMemoTest, EachCellShowsItsTilesFrame) {
  // Repeats, nothing (0), a missing frame, an unknown ID without a default tile.
  EXPECT_EQ(Resolve({1, 2, 1, 0, 5, 9, 2, 4}), (std::vector<int>{1, 2, 1, 0, 0, 0, 2, 4}));
  // Tile 5 keeps its record although its frame 30 is missing; only 0 and the unknown 9 have none.
  EXPECT_EQ(tileRecs, (std::vector<CTile*>{Tile(1), Tile(2), Tile(1), nullptr, Tile(5), nullptr, Tile(2), Tile(4)}));
  // 4 % 3 = 1 picks the second frame of tile 7, while tile 1 with its single frame ignores the
  // counter.
  EXPECT_EQ(Resolve({7, 7, 1}, 4), (std::vector<int>{2, 2, 1})) << "step 4 of three frames";
}

TEST_F(FrameMemoTest, UnknownIdShowsTheDefaultTile) {
  CTileSet withDefault;
  ASSERT_EQ(withDefault.Init(4, 0, 3), 1);
  auto* tile = new CTile;
  tile->InitFrames(1);
  tile->SetFrame(0, 6);
  ASSERT_EQ(withDefault.Append(3, tile), 1);
  const std::uint16_t ids[] = {9, 3};
  const std::uint8_t* shown[2] = {};
  CTile* recs[2] = {};
  // ID 9 is not in this set, so it takes default tile 3, both its frame 6 and its record.
  ASSERT_EQ(memo.Resolve(ids, 2, &withDefault, &frames, 0, blank, shown, recs), 1);
  EXPECT_EQ(shown[0], Frame(6));
  EXPECT_EQ(shown[1], Frame(6));
  EXPECT_EQ(recs[0], tile);
}

TEST_F(FrameMemoTest, ChangesBetweenRedrawsAreSeen) {
  EXPECT_EQ(Resolve({1, 2}), (std::vector<int>{1, 2}));
  // Tile and frame lookups may not be carried over from one redraw to the next: tile 1 now names
  // frame 6, and the pixels of frame 2 are gone.
  Tile(1)->SetFrame(0, 6);
  ASSERT_EQ(frames.RemoveById(2, 1), 1);
  EXPECT_EQ(Resolve({1, 2}), (std::vector<int>{6, 0}));
}

TEST_F(FrameMemoTest, TilesSeenLongAgoAreNotTakenForThisRedraws) {
  // The redraw count wraps after 65536 redraws, to the count of the first: a tile that first
  // redraw saw must not pass for one seen again.
  EXPECT_EQ(Resolve({4}), (std::vector<int>{4}));
  // ID 6 has no tile, so the loop advances the count without touching tile 4.
  const std::uint16_t one = 6;
  const std::uint8_t* shown = nullptr;
  CTile* rec = nullptr;
  for (int i = 0; i < 65534; ++i) ASSERT_EQ(memo.Resolve(&one, 1, &tiles, &frames, 0, blank, &shown, &rec), 1);
  // This is redraw 1 + 65534 + 1 = 65536. Tile 4 was in cell 0 at the first redraw and is in cell
  // 1 now; a result taken from cell 0 would be the blank frame, 0 instead of 4.
  EXPECT_EQ(Resolve({6, 4}), (std::vector<int>{0, 4}));
}

TEST_F(FrameMemoTest, ResolveNeedsRoomForTheView) {
  CFrameMemo empty;
  const std::uint16_t ids[2] = {1, 2};
  const std::uint8_t* shown[2] = {};
  CTile* recs[2] = {};
  EXPECT_EQ(empty.Resolve(ids, 2, &tiles, &frames, 0, blank, shown, recs), 0);
  // Room is counted in cells, so 1 is too little for two. Reserve may be called again to enlarge
  // it.
  ASSERT_EQ(empty.Reserve(1), 1);
  EXPECT_EQ(empty.Resolve(ids, 2, &tiles, &frames, 0, blank, shown, recs), 0);
  ASSERT_EQ(empty.Reserve(2), 1);
  EXPECT_EQ(empty.Resolve(ids, 2, &tiles, &frames, 0, blank, shown, recs), 1);
  EXPECT_EQ(empty.Reserve(-1), 0);
}

}  // namespace
