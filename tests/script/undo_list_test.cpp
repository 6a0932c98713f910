// The undo list's walk on sets of its own, without a game: entries of no kind or reverse type
// it knows, a collection missing, and what stays in the list for a later walk.
#include <gtest/gtest.h>

#include <cstdlib>

#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/cell_buffer_set.h"
#include "script/undo_list.h"
#include "support/console_fixture.h"

namespace {

class UndoListTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    ASSERT_EQ(frames.Init(2, 2, 4, 8, 0), 1);
    ASSERT_EQ(tiles.Init(8, 0, 0), 1);
    ASSERT_EQ(list->Init(4), 1);
  }
  void TearDown() override {
    FreeTCRevList(list);
    ConsoleTest::TearDown();
  }
  // An entry in slot i; a saved object of kind 2 is a tile, of kind 1 a pixel buffer.
  void Put(int slot, std::uint8_t kind, std::uint16_t id, std::uint8_t type, void* saved = nullptr) {
    list->items[slot] = new TCRevEntry{kind, id, type, saved};
  }
  static void* Buffer() { return std::calloc(2 * 2 * 4, 1); }

  CBArraySet frames;
  CTileSet tiles;
  CTCRevList* list = new CTCRevList;
};

TEST_F(UndoListTest, UnknownKindsAndTypesAreReportedFreedAndTheWalkGoesOn) {
  ASSERT_EQ(frames.AddRing(5, Buffer()), 1);
  Put(0, kRevFrame, 5, kRevCreated);
  Put(1, 9, 7, kRevCreated);
  Put(2, kRevTile, 3, 3, new CTile);
  Put(3, kRevFrame, 6, kRevReplaced, Buffer());
  TCRevParams params;
  params.frameSet = &frames;
  params.tileSet = &tiles;
  EXPECT_EQ(ProcessTCRevList(list, params), 0);
  EXPECT_EQ(Flat(AllText()), Flat("ERROR (ProcessTCRevList): Could not find frame ID 6\n"
                                  "ERROR (ProcessTCRevList): Unsupported reverse type 3 for tile 3\n"
                                  "ERROR (ProcessTCRevList): Unsupported type 9 for ID 7\n"));
  EXPECT_EQ(frames.FindById(5), nullptr) << "the created frame is undone all the same";
  EXPECT_EQ(list->CountUsed(), 0);
}

// A missing collection keeps its entries, moved to the front in their order; the next walk
// with the collection undoes them.
TEST_F(UndoListTest, AMissingCollectionKeepsItsEntriesInOrder) {
  CTile* own = new CTile;
  ASSERT_EQ(tiles.Add(4, own), 1);
  ASSERT_EQ(frames.AddRing(5, Buffer()), 1);
  Put(0, kRevFrame, 5, kRevCreated);
  Put(1, kRevTile, 4, kRevReplaced, new CTile);
  Put(3, kRevTile, 4, kRevReplaced, new CTile);
  TCRevParams params;
  params.frameSet = &frames;
  EXPECT_EQ(ProcessTCRevList(list, params), 0);
  EXPECT_EQ(Flat(AllText()), Flat("ERROR (ProcessTCRevList): Missing tileset param\n"
                                  "ERROR (ProcessTCRevList): Missing tileset param\n"));
  ASSERT_NE(list->items[0], nullptr);
  ASSERT_NE(list->items[1], nullptr);
  EXPECT_EQ(list->items[2], nullptr);
  void* older = static_cast<TCRevEntry*>(list->items[0])->saved;
  params.tileSet = &tiles;
  EXPECT_EQ(ProcessTCRevList(list, params), 1);
  int slot = 0;
  ASSERT_EQ(tiles.FindIndex(4, &slot), 1);
  EXPECT_EQ(tiles.GetAt(slot), older) << "the oldest replacement's saved tile ends in place";
  EXPECT_EQ(ProcessTCRevList(nullptr, params), 0);
  EXPECT_TRUE(ShowsLine("ERROR (ProcessTCRevList): Missing list parameter"));
}

}  // namespace
