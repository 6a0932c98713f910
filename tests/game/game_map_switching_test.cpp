// Leaving and entering maps: the save a map asks for, the memory and group buffers and their
// modes, leaving a group, the current save's map file, the exit-map stack, BSTART options and
// the ring of memory-buffer slots.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/creature.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/map_game_dat.h"
#include "data/object_list_loader.h"
#include "data/pc.h"
#include "data/trigger.h"
#include "framework/text_display.h"
#include "framework/debug_output.h"
#include "framework/typed_lists.h"
#include "framework/vpi_list.h"
#include "game/game.h"
#include "game/map_buffer.h"
#include "game/qmap.h"
#include "support/walker_game_fixture.h"

namespace fs = std::filesystem;

namespace {

// Moves a party between three small maps and checks what becomes of the map it leaves and where
// the next one is read from. StartGroup writes the map files and starts the game; the tests then
// switch with MoveToMapPos and look at the memory buffer, the group's files under save/Buffer1 and
// the current save under save/Default1. The town's guard serves as the marker: moved one step by
// MoveGuard, he shows at x 18 if the town's state was kept. The remaining tests cover the exit-map
// stack, border start options and refused switches.
constexpr const char* kGroupOne = "GROUP: 1\nFBUFFER: 1\nMBUFFER: 1\n";

class GameMapSwitchingTest : public WalkerGameTest {
 protected:
  // The walk map (a rat on (8, 8)), Harrowmere with its header extended, map 3 with its own.
  CGame* StartGroup(const std::string& townHeader, const std::string& map3Header = kGroupOne,
                    const std::string& map1Header = kGroupOne) {
    // The map set has to be written first, because the town file is read back from it and
    // extended.
    WriteTestMapSet("B: ALL ; FILL 1\n");
    std::string town = ReadTextFile("DATA1/map2.dat");
    // 11 is the length of "MBUFFER: 1" with its line end. The town file must contain that line,
    // since replace throws when find returns npos.
    town.replace(town.find("MBUFFER: 1\n"), 11, townHeader);
    WriteTextFile("DATA1/map2.dat", town);
    WriteTextFile("DATA1/map3.dat", DemoMapFile(map3Header));
    // The game starts last, once the files of all three maps are in place.
    return StartWalker(DemoMapFile(map1Header + "CLIST: 4\nC: 1 1 8 8; 0 0 HOSTILE\nEND\n"));
  }
  int MapId() const { return game->world.map ? game->world.map->mapId : 0; }
  bool Buffered(int mapId) const {
    return game->world.memoryBuffers->FindPos(static_cast<std::int16_t>(mapId), nullptr) != 0;
  }
  CGCreature* Guard() const { return game->world.creatures ? game->world.creatures->At(2) : nullptr; }
  // The gate guard one step east of where the town file puts him.
  void MoveGuard() {
    CGCreature* guard = Guard();
    ASSERT_NE(guard, nullptr);
    // The map entry is looked up by position, so it must be removed before x changes; pushing the
    // creature afterwards enters him at the new cell.
    ASSERT_EQ(game->RemoveQMapObjectAt(guard->x, guard->y, kQMapCreature, guard->id), 1);
    guard->x = 18;
    ASSERT_EQ(game->PushCreatureToMap(guard), 1);
  }
  // TearDown also runs after a failed ASSERT, so debug output switched on by one test does not
  // carry over into the next.
  void TearDown() override {
    ResetDebugOutput();
    WalkerGameTest::TearDown();
  }
};

TEST_F(GameMapSwitchingTest, ModeTwoKeepsTheTownInMemoryAndItsFiles) {
  ASSERT_NE(StartGroup("MBUFFER: 1\nUSECBUFFERING: 2\n"), nullptr) << AllText();
  // Coordinates of -1 ask for the map's own start position.
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1) << AllText();
  ASSERT_EQ(MapId(), 2);
  EXPECT_TRUE(Buffered(1)) << "the walk map waits in memory";
  MoveGuard();
  // The address is kept to tell the same object from an equal one read from a file.
  CGCreature* guard = Guard();
  ASSERT_EQ(game->MoveToMapPos(1, 5, 5, 1), 1) << AllText();
  EXPECT_EQ(MapId(), 1);
  EXPECT_TRUE(Buffered(2));
  EXPECT_FALSE(Buffered(1));
  EXPECT_EQ(game->world.mapFlags & kMapFlagFromBuffer, kMapFlagFromBuffer);
  ASSERT_NE(game->GetCreatureAt(8, 8, 0), nullptr) << "the rat came back with its map";

  // The group's buffer file holds the town's objects as they were left.
  CVPList* list = nullptr;
  // The list is read straight from the file of group 1 for map 2, apart from the game's own
  // creatures, and has to be freed here.
  ASSERT_EQ(LoadObjectListBufferMap(&list, 'C', 1, 2), 1);
  const CGCreature* saved = ListItemAt<CGCreature>(list, 2);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->x, 18);
  FreeObjectList(list, 'C');

  // Where a map is loaded from is reported only as debug text, so the output has to be on before
  // the switch.
  ToggleDebugOutput();
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1);
  EXPECT_TRUE(ShowsLine("DBG: Loading from memory buffer map 2")) << AllText();
  EXPECT_EQ(Guard(), guard) << "the same guard, where he stood";
  EXPECT_EQ(game->GetCreatureAt(18, 20, 0), guard);
  EXPECT_EQ(OverlayAt(18, 20), 42);
  EXPECT_EQ(OverlayAt(17, 20), 0);
  EXPECT_EQ(game->world.partyX, 15) << "the town's start";
  EXPECT_EQ(game->world.partyY, 20);
}

// MBUFFER is 1 here too, so it is mode 1 that keeps the town out of the memory buffer. Its objects
// come back by way of the current save instead.
TEST_F(GameMapSwitchingTest, ModeOneIsNotKept) {
  ASSERT_NE(StartGroup("MBUFFER: 1\nUSECBUFFERING: 1\n"), nullptr) << AllText();
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1) << AllText();
  MoveGuard();
  ASSERT_EQ(game->MoveToMapPos(1, 5, 5, 1), 1) << AllText();
  EXPECT_FALSE(Buffered(2));
  EXPECT_FALSE(fs::exists("save/Buffer1/map2.dat"));
  // The town allows saving: leaving it saved it.
  EXPECT_TRUE(fs::exists("save/Default1/map2.dat"));
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1);
  // The flag is clear because the town was read from a file this time, not taken over from memory.
  EXPECT_EQ(game->world.mapFlags & kMapFlagFromBuffer, 0);
  ASSERT_NE(Guard(), nullptr);
  EXPECT_EQ(Guard()->x, 18) << "read again from the current save";
}

TEST_F(GameMapSwitchingTest, TheGroupBufferFileAloneBringsTheObjectsBack) {
  // The town's MBUFFER line is replaced by an empty one, which leaves the file buffer as the only
  // buffer.
  ASSERT_NE(StartGroup("\n"), nullptr) << AllText();
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1) << AllText();
  MoveGuard();
  ASSERT_EQ(game->MoveToMapPos(1, 5, 5, 1), 1) << AllText();
  EXPECT_FALSE(Buffered(2)) << "the town is not kept in memory";
  EXPECT_TRUE(fs::exists("save/Buffer1/map2.dat"));
  EXPECT_FALSE(fs::exists("save/Buffer1/map2.dat.tmp"));
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1);
  ASSERT_NE(Guard(), nullptr);
  EXPECT_EQ(Guard()->x, 18);
  EXPECT_EQ(OverlayAt(18, 20), 42);
}

TEST_F(GameMapSwitchingTest, LeavingTheGroupFreesItsBuffers) {
  // The second header puts map 3 into group 2, while the walk map and the town share group 1.
  // Going from 1 to 2 therefore keeps the buffers, and going on to 3 drops them.
  ASSERT_NE(StartGroup("MBUFFER: 1\n", "GROUP: 2\nFBUFFER: 1\nMBUFFER: 1\n"), nullptr) << AllText();
  EXPECT_TRUE(fs::is_directory("save/Buffer1")) << "made for the walk map's group";
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1) << AllText();
  MoveGuard();
  ASSERT_EQ(game->MoveToMapPos(3, -1, -1, 1), 1) << AllText();
  EXPECT_FALSE(Buffered(1));
  EXPECT_FALSE(Buffered(2));
  EXPECT_FALSE(fs::exists("save/Buffer1"));
  EXPECT_TRUE(fs::is_directory("save/Buffer2"));
  EXPECT_EQ(game->world.groupBuffer, 2);
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1);
  EXPECT_EQ(Guard()->x, 18) << "the buffers went, the save made on leaving the town stays";
}

TEST_F(GameMapSwitchingTest, WhatLeavingAMapSaves) {
  ASSERT_NE(StartGroup("MBUFFER: 1\n"), nullptr) << AllText();
  CGMapData* data = game->world.mapData.get();
  // With both buffers off, leaving the map does not put it away, and the same map can be left once
  // for each case.
  data->memBuffer = data->fileBuffer = 0;
  struct Case {
    int saveAllowed, mode, skipGroupCheck, force, saves;
  };
  // The columns are save allowed, mode, skip group check, force and the expected save. Without
  // permission even force saves nothing. With the group check skipped, modes 1 and 2 do not save,
  // as {1, 1, 1, 0, 0} shows, until force is set, as in {1, 1, 1, 1, 1}.
  const Case cases[] = {
      {0, 0, 0, 1, 0}, {1, 0, 0, 0, 1}, {1, 1, 0, 0, 1}, {1, 1, 1, 0, 0}, {1, 1, 1, 1, 1}, {1, 2, 1, 0, 0},
  };
  for (const Case& c : cases) {
    data->saveAllowed = static_cast<std::uint8_t>(c.saveAllowed);
    data->cellBuffering = static_cast<std::uint8_t>(c.mode);
    game->world.skipGroupCheck = static_cast<std::uint8_t>(c.skipGroupCheck);
    display->Clear();
    // The folder is emptied for each case, so a save.dat found afterwards can only come from this
    // call.
    fs::remove_all("save/Default1");
    fs::create_directories("save/Default1");
    EXPECT_EQ(game->LeaveMap(c.force), 1) << c.saveAllowed << c.mode << c.skipGroupCheck << c.force << AllText();
    EXPECT_EQ(fs::exists("save/Default1/save.dat"), c.saves != 0) << c.saveAllowed << c.mode << c.skipGroupCheck << c.force;
  }
  EXPECT_EQ(MapId(), 1);
}

TEST_F(GameMapSwitchingTest, TheCurrentSaveKeepsTheMapFileAndIsReadFirst) {
  ASSERT_NE(StartGroup("MBUFFER: 1\n", "GROUP: 2\n"), nullptr) << AllText();
  fs::create_directories("save/Default1");
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1) << AllText();
  MoveGuard();
  // Both values are set by hand so that they can be recognised in the WIND and CRTURN lines of the
  // saved file.
  game->turn.currentWind = 3;
  game->turn.interruptedCreature = 2;
  ASSERT_EQ(game->SaveMapState(), 1) << AllText();
  EXPECT_FALSE(fs::exists("save/Default1/map2.dat.tmp"));
  const std::string saved = ReadTextFile("save/Default1/map2.dat");
  EXPECT_NE(saved.find("WIND: 3\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("CRTURN: 2\n"), std::string::npos);
  EXPECT_NE(saved.find("C: 2 3 18 20;"), std::string::npos);
  EXPECT_NE(saved.find("ILIST:"), std::string::npos);

  // A write that fails leaves the file saved before.
  fs::create_directories("save/Default1/map2.dat.tmp/blocked");
  game->turn.currentWind = 4;
  EXPECT_EQ(game->SaveMapState(), 0);
  EXPECT_EQ(ReadTextFile("save/Default1/map2.dat"), saved);
  fs::remove_all("save/Default1/map2.dat.tmp");

  // Out of the group and back: game data and objects come from the save (leaving saves too).
  game->turn.currentWind = 3;
  // Map 3 is in another group, so the town's buffers are freed and the way back has to read the
  // save.
  ASSERT_EQ(game->MoveToMapPos(3, -1, -1, 1), 1) << AllText();
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1) << AllText();
  EXPECT_EQ(game->world.mapData->wind, 3);
  EXPECT_EQ(Guard()->x, 18);
}

TEST_F(GameMapSwitchingTest, MoveToMapPosKeepsThePartyOnTheMap) {
  ASSERT_NE(StartGroup("MBUFFER: 1\n"), nullptr) << AllText();
  // Map 0 stands for the current map, here 20 x 30. Each coordinate is judged on its own: 25 is
  // too wide and x stays 5, while y 3 is taken.
  ASSERT_EQ(game->MoveToMapPos(0, 25, 3, 1), 1);
  EXPECT_EQ(game->world.partyX, 5) << "beyond the width keeps x";
  EXPECT_EQ(game->world.partyY, 3);
  ASSERT_EQ(game->MoveToMapPos(0, 7, 30, 1), 1);
  EXPECT_EQ(game->world.partyX, 7);
  EXPECT_EQ(game->world.partyY, 3);
  EXPECT_EQ(pc->creature->x, 7) << "the character's creature follows";
  game->world.facing = 3;
  game->turn.pendingTerrainSteps = 2;
  // Both coordinates lie off the town map, so its start position (15, 20) is used. The last
  // argument, 0, leaves the facing alone.
  ASSERT_EQ(game->MoveToMapPos(2, 100, 100, 0), 1);
  EXPECT_EQ(game->world.partyX, 15);
  EXPECT_EQ(game->world.partyY, 20);
  EXPECT_EQ(game->world.facing, 3) << "the map's start facing is not taken";
  EXPECT_EQ(game->world.arrivalCode, kArrivalMapChange);
  EXPECT_EQ(game->turn.terrainStepCount, 2);
  EXPECT_EQ(game->turn.pendingTerrainSteps, 0);
  EXPECT_EQ(game->world.exitMaps[0].map, 1) << "the town's EXITMAP";
  EXPECT_EQ(game->world.exitMaps[0].y, 29);
  EXPECT_EQ(game->world.itemSecurityArmed, 0) << "armed by leaving, used by the new map's security check";

  // A zoom map lets a split party out: its mode 0 becomes 3.
  game->turn.inZoomMap = 1;
  ASSERT_EQ(game->MoveToMapPos(1, -1, -1, 1), 1);
  EXPECT_EQ(game->world.mapData->hostile, kMapModeZoom);
  game->turn.inZoomMap = 0;
}

TEST_F(GameMapSwitchingTest, AMapExemptFromTheSecurityCheckDoesNotArmIt) {
  ASSERT_NE(StartGroup("MBUFFER: 1\n", kGroupOne, std::string(kGroupOne) + "NOEXITMAPISC: 1\n"), nullptr) << AllText();
  // The walk map goes into the memory buffer as it is left: its flag still counts.
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1) << AllText();
  EXPECT_EQ(game->world.itemSecurityArmed, 0);
  // Leaving the town arms the check, and the flag is still 1 after the arrival on the walk map.
  ASSERT_EQ(game->MoveToMapPos(1, -1, -1, 1), 1) << AllText();
  EXPECT_EQ(game->world.itemSecurityArmed, 1);
}

TEST_F(GameMapSwitchingTest, TheExitMapStack) {
  ASSERT_NE(StartGroup("MBUFFER: 1\n"), nullptr) << AllText();
  // The values start at 9 so that a 0 written by the call can be told from no write at all.
  std::uint16_t map = 9, x = 9, y = 9;
  game->GetExitMap(&map, &x, &y);
  EXPECT_EQ(map, 0) << "no entry used: EXITMAP";
  game->PushExitMap(1, 2, 3);
  game->PushExitMap(4, 5, 6);
  game->PushExitMap(7, 8, 9);
  // There are three entries and the fourth push overwrites the top one, so the stack reads 1, 4,
  // 10 and map 7 is lost.
  game->PushExitMap(10, 11, 12);  // replaces EXITMAP3
  EXPECT_EQ(game->world.exitMaps[0].map, 1);
  EXPECT_EQ(game->world.exitMaps[1].map, 4);
  EXPECT_EQ(game->world.exitMaps[2].map, 10);
  game->GetExitMap(&map, &x, &y);
  EXPECT_EQ(map, 10);
  EXPECT_EQ(y, 12);
  game->PopExitMap();
  game->GetExitMap(&map, &x, &y);
  EXPECT_EQ(map, 4);
  // Two entries are left and three pops follow: the last one meets an empty stack and must do
  // nothing.
  game->PopExitMap();
  game->PopExitMap();
  game->PopExitMap();
  game->GetExitMap(&map, nullptr, nullptr);
  EXPECT_EQ(map, 0);

  // The exit map's memory buffer: there only once the party has left that map.
  game->PushExitMap(1, 5, 5);
  // The party still stands on map 1, so there is an exit map but no buffered record of it yet.
  EXPECT_EQ(game->GetExitMapBuffer(), nullptr);
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1);
  game->PushExitMap(1, 5, 5);
  CGMapBuffer* record = game->GetExitMapBuffer();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->map->mapId, 1);
}

TEST_F(GameMapSwitchingTest, BorderStartOptions) {
  ASSERT_NE(StartGroup("MBUFFER: 1\n"), nullptr) << AllText();
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1) << AllText();
  CCreatureList* creatures = game->world.creatures.get();
  ASSERT_EQ(creatures->CountUsed(), 6);
  struct Case {
    const char* text;
    int side, result;
    const char* line;
  };
  // Options apply only when one of the letters before them names the side of arrival, 0 being
  // north. "S TD 9" on side 0 is therefore silent about the missing trigger 9, while "N TD 9"
  // reports it. An error does not always give 0: an unknown word such as FOO is reported and the
  // call still returns 1.
  const Case cases[] = {
      {"N CRA", 2, 1, nullptr},
      {"S", 0, 1, nullptr},
      {"X CRA", 0, 0, "ERROR (ProcessMapStartString): Invalid option: X"},
      {"FOO N CRA", 0, 1, "ERROR (ProcessMapStartString): Invalid option: FOO"},
      {"N TD", 0, 0, "ERROR (ProcessMapStartString TD): Missing param"},
      {"N TD 3", 0, 1, nullptr},
      {"S TD 9", 0, 1, nullptr},
      {"N TD 9", 0, 1, "ERROR (ProcessMapStartString TD): Invalid trigger 9"},
  };
  // The list holds one trigger, in slot 3, which makes 3 a valid number and 9 an invalid one.
  game->world.triggers.reset(new CGTriggerList);
  game->world.triggers->Init(2, 0);
  auto* market = new CGTrigger;
  game->world.triggers->SetAt(0, 3, market);
  for (const Case& c : cases) {
    display->Clear();
    EXPECT_EQ(game->ProcessMapStartString(c.text, c.side), c.result) << c.text;
    if (c.line) {
      EXPECT_TRUE(ShowsLine(c.line)) << c.text << ": " << AllText();
    }
    EXPECT_EQ(creatures->CountUsed(), 6) << c.text;
  }
  EXPECT_EQ(market->flags, kTriggerDone) << "TD 3 marked it done";

  // Gold dropped on the guard lies on top: the guard's own entry goes, the gold stays.
  ASSERT_NE(game->CreateApplyItem(1, 17, 20), nullptr);
  display->Clear();
  // Several sides may share one option: N matches side 0, so all creatures are removed.
  EXPECT_EQ(game->ProcessMapStartString("N S W CRA", 0), 1);
  EXPECT_EQ(AllText(), "");
  EXPECT_EQ(creatures->CountUsed(), 0);
  EXPECT_NE(game->GetItemAt(17, 20, 0), nullptr);
  EXPECT_EQ(game->world.qmap->GetHead(17, 20, 0)->next, 0) << "nothing left below the gold";
  EXPECT_EQ(OverlayAt(17, 20), 80);
  EXPECT_EQ(OverlayAt(15, 18), 0) << "the sage is gone";
}

// A switch to a map the map set lacks is refused before the map is left: the party stays on
// the map in play, which the memory buffer never takes.
TEST_F(GameMapSwitchingTest, AFailedSwitchKeepsTheMapInPlay) {
  ASSERT_NE(StartGroup("MBUFFER: 1\n"), nullptr) << AllText();
  ASSERT_EQ(game->SaveGame(), 1) << AllText();
  const int x = game->world.partyX, y = game->world.partyY;
  display->Clear();
  EXPECT_EQ(game->MoveToMapPos(9, 2, 2, 1), 0) << AllText();
  EXPECT_TRUE(ShowsLine("ERROR (MoveToMapPos): Could not load map 9")) << AllText();
  EXPECT_EQ(MapId(), 1);
  EXPECT_EQ(std::make_pair(game->world.partyX, game->world.partyY), std::make_pair(x, y));
  EXPECT_FALSE(Buffered(1));
  EXPECT_EQ(game->RedrawAll(), 1);
  EXPECT_NE(OverlayAt(8, 8), 0) << "the rat, still on its map";

  // Map 1 buffered, then a load that frees the buffered maps and fails: nothing reads them.
  ASSERT_EQ(game->MoveToMapPos(3, -1, -1, 1), 1) << AllText();
  ASSERT_TRUE(Buffered(1));
  // With the save folder gone the restart has to fail, yet the buffered maps are freed by then.
  // The lookup of map 1 must find no entry that still points to a freed map.
  std::filesystem::remove_all("save/Default1");
  EXPECT_EQ(game->RestartFromSave(nullptr), 0) << AllText();
  EXPECT_FALSE(Buffered(1));
}

TEST_F(GameMapSwitchingTest, ThreeHundredSwitchesWrapTheRingOfBuffers) {
  ASSERT_NE(StartGroup("MBUFFER: 1\n"), nullptr) << AllText();
  ASSERT_EQ(game->MoveToMapPos(3, -1, -1, 1), 1) << AllText();
  ASSERT_EQ(game->MoveToMapPos(1, 5, 5, 1), 1) << AllText();
  ASSERT_TRUE(Buffered(3));
  // The text is cleared here so that the search for ERROR at the end covers only the loop.
  display->Clear();
  // Even rounds go to the town and odd ones to the walk map, so round 299 ends on map 1. Each
  // switch takes the entered map out of the buffer and puts the left one in.
  for (int i = 0; i < 300; ++i) ASSERT_EQ(game->MoveToMapPos(i % 2 ? 1 : 2, -1, -1, 1), 1) << i << AllText();
  EXPECT_EQ(MapId(), 1);
  // The ring came round to map 3's slot, which was freed before it was taken.
  EXPECT_FALSE(Buffered(3));
  EXPECT_TRUE(Buffered(2));
  int held = 0;
  for (int slot = 0; slot < game->world.memoryBuffers->GetCount(); ++slot)
    if (game->world.memoryBuffers->GetAt(slot)) ++held;
  // Only the town is held at the end: map 1 is in play and map 3 lost its slot.
  EXPECT_EQ(held, 1);
  EXPECT_EQ(AllText().find("ERROR"), std::string::npos) << AllText();
}

}  // namespace
