// Tiles and the tile set's look-ups: the default tile, the cache and the slot rules.
#include "display/tile_set.h"

#include <gtest/gtest.h>

#include "display/tile.h"

namespace {

CTile* NewTile(std::uint16_t frame) {
  CTile* tile = new CTile();
  tile->InitFrames(1);
  tile->SetFrame(0, frame);
  return tile;
}

TEST(TileTest, FramesNameAndCopy) {
  CTile tile;
  std::uint16_t frame = 0;
  EXPECT_EQ(tile.GetFrame(0, &frame), 0);
  EXPECT_EQ(tile.InitFrames(0), 0);
  ASSERT_EQ(tile.InitFrames(3), 1);
  EXPECT_EQ(tile.InitFrames(2), 0);  // a list is there already
  for (int i = 0; i < 3; ++i) tile.SetFrame(i, static_cast<std::uint16_t>(100 + i));
  EXPECT_EQ(tile.SetFrame(3, 1), 0);
  ASSERT_EQ(tile.GetFrame(7, &frame), 1);
  EXPECT_EQ(frame, 101);
  EXPECT_EQ(tile.GetFrame(-1, &frame), 0);
  EXPECT_EQ(tile.GetFrame(0, nullptr), 0);

  tile.SetName("Moss");
  tile.view = 2;
  tile.terrain = 6;
  tile.group = 4;
  CTile copy;
  ASSERT_EQ(copy.Copy(&tile), 1);
  EXPECT_EQ(copy.GetFrameCount(), 3);
  EXPECT_EQ(copy.frames[2], 102);
  EXPECT_STREQ(copy.name, "Moss");
  EXPECT_NE(copy.name, tile.name);
  EXPECT_EQ(copy.view, 2);
  EXPECT_EQ(copy.terrain, 6);
  EXPECT_EQ(copy.group, 4);
  EXPECT_EQ(copy.Copy(&tile), 0);  // has frames now
  copy.SetName(nullptr);
  EXPECT_EQ(copy.name, nullptr);
}

TEST(TileSetTest, InitChecksItsSizes) {
  CTileSet set;
  EXPECT_EQ(set.Init(0, 0, 0), 0);
  EXPECT_EQ(set.Init(4, 4, 0), 0);
  EXPECT_EQ(set.Init(4, -1, 0), 0);
  EXPECT_EQ(set.Init(4, 3, 0), 1);
  EXPECT_EQ(set.GetCapacity(), 4);
}

TEST(TileSetTest, UnknownIdsGiveTheDefaultTileOrNothing) {
  CTileSet set;
  ASSERT_EQ(set.Init(4, 0, 2), 1);
  EXPECT_EQ(set.Get(0), nullptr);  // nothing cached yet
  EXPECT_EQ(set.Get(9), nullptr);  // no default tile stored yet
  CTile* one = NewTile(1);
  CTile* two = NewTile(2);
  ASSERT_EQ(set.Append(1, one), 1);
  ASSERT_EQ(set.Append(2, two), 1);
  EXPECT_EQ(set.Get(1), one);
  EXPECT_EQ(set.Get(9), two);
  EXPECT_EQ(set.Get(1), one);
  EXPECT_EQ(set.GetLargestId(), 2);

  CTileSet plain;
  ASSERT_EQ(plain.Init(2, 0, 0), 1);
  plain.Append(1, NewTile(1));
  EXPECT_EQ(plain.Get(9), nullptr);
}

// The default tile cached for an unknown ID goes with the slot that held it.
TEST(TileSetTest, RemovingTheDefaultTileLeavesNoCache) {
  CTileSet set;
  ASSERT_EQ(set.Init(4, 0, 2), 1);
  set.Append(1, NewTile(1));
  set.Append(2, NewTile(2));
  ASSERT_NE(set.Get(9), nullptr);
  ASSERT_EQ(set.Remove(2, 1), 1);
  EXPECT_EQ(set.Get(9), nullptr);

  ASSERT_EQ(set.SetAt(3, 2, NewTile(20)), 1);
  ASSERT_NE(set.Get(9), nullptr);
  ASSERT_EQ(set.SetAt(3, 5, NewTile(50)), 1);  // replaces the default tile
  EXPECT_EQ(set.Get(9), nullptr);
  ASSERT_NE(set.Get(5), nullptr);
  EXPECT_EQ(set.Get(5)->frames[0], 50);
  ASSERT_EQ(set.RemoveAt(3, 1), 1);
  EXPECT_EQ(set.Get(5), nullptr);
}

TEST(TileSetTest, TileStoredUnderACachedUnknownIdIsFound) {
  CTileSet set;
  ASSERT_EQ(set.Init(4, 0, 1), 1);
  CTile* fallback = NewTile(1);
  set.Append(1, fallback);
  EXPECT_EQ(set.Get(7), fallback);
  CTile* seven = NewTile(7);
  ASSERT_EQ(set.Add(7, seven), 1);
  EXPECT_EQ(set.Get(7), seven);
}

TEST(TileSetTest, SlotsFirstMatchRingAndRemoval) {
  CTileSet set;
  ASSERT_EQ(set.Init(3, 1, 0), 1);
  CTile* a = NewTile(1);
  CTile* b = NewTile(2);
  ASSERT_EQ(set.Add(4, a), 1);
  ASSERT_EQ(set.Add(4, b), 1);  // same ID twice: the first slot wins
  int index = -1;
  ASSERT_EQ(set.FindIndex(4, &index), 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(set.Get(4), a);
  CTile* c = NewTile(3);
  EXPECT_EQ(set.Add(5, c), 0);  // slot 0 lies below the ring
  ASSERT_EQ(set.SetAt(0, 5, c), 1);
  ASSERT_EQ(set.SetAt(0, 8, c), 1);  // the slot's own tile under a new ID
  ASSERT_NE(set.Get(8), nullptr);
  EXPECT_EQ(set.Get(8)->frames[0], 3);
  EXPECT_EQ(set.FindIndex(5, &index), 0);

  ASSERT_EQ(set.RemoveAt(1, 0), 1);  // released to the caller
  delete a;
  EXPECT_EQ(set.Get(4), b);
  ASSERT_EQ(set.FindIndex(4, &index), 1);
  EXPECT_EQ(index, 2);
  CTile* d = NewTile(4);
  ASSERT_EQ(set.Add(6, d), 1);
  EXPECT_EQ(set.GetAt(1), d);
  EXPECT_EQ(set.GetAt(3), nullptr);
  EXPECT_EQ(set.RemoveAt(1, 1), 1);
  EXPECT_EQ(set.RemoveAt(1, 1), 1);  // empty already
  EXPECT_EQ(set.RemoveAt(3, 1), 0);
  EXPECT_EQ(set.Remove(99, 1), 1);
  EXPECT_EQ(set.FindIndex(6, &index), 0);
}

TEST(TileSetTest, AppendStopsAtTheCapacity) {
  CTileSet set;
  ASSERT_EQ(set.Init(2, 0, 0), 1);
  ASSERT_EQ(set.Append(1, NewTile(1)), 1);
  ASSERT_EQ(set.Append(2, NewTile(2)), 1);
  CTile extra;
  EXPECT_EQ(set.Append(3, &extra), 0);
  set.RemoveAt(0, 1);
  EXPECT_EQ(set.Add(3, &extra), 0);  // the cursor stays at the capacity
}

}  // namespace
