// The frame, tile and sound commands on the harness's map: frames copied, loaded and edited in
// script rows, tiles with their frame lists, sounds shared by two IDs, taken IDs refused, names
// that leave the data set refused, and what the undo list makes of them when the map is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "display/map_display.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "framework/sound_set.h"
#include "framework/wave_sound.h"
#include "game/game.h"
#include "script/undo_list.h"
#include "support/script_command_fixture.h"

namespace {

#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"

CBArraySet* Frames(const ScriptCommandTest& t) { return t.Game().displays.overhead->GetFrameSet(); }
CTileSet* Tiles(const ScriptCommandTest& t) { return t.Game().displays.ohTileSet; }

// The pixel at script coordinates (rows from the top) as r g b; "none" without the frame.
std::string Pixel(const ScriptCommandTest& t, int id, int x, int y) {
  CBArraySet* set = Frames(t);
  int slot = 0;
  CBArray frame;
  if (!set->FindIndex(static_cast<std::int16_t>(id), &slot) || !set->GetArrayAt(slot, &frame)) return "none";
  std::uint8_t cell[4] = {};
  frame.GetCell(cell, x, frame.Height() - 1 - y);
  frame.Detach();
  return std::to_string(cell[2]) + " " + std::to_string(cell[1]) + " " + std::to_string(cell[0]);
}

bool SameFrames(const ScriptCommandTest& t, int a, int b) {
  const void* x = Frames(t)->FindById(static_cast<std::int16_t>(a));
  const void* y = Frames(t)->FindById(static_cast<std::int16_t>(b));
  return x && y && std::memcmp(x, y, 32 * 32 * 4) == 0;
}

int Entries(const ScriptCommandTest& t) {
  const CTCRevList* list = t.Game().services.undoList.get();
  return list ? list->CountUsed() : 0;
}

// An array file of w x h cells of 4 bytes in the data set.
void WriteArrayFile(const char* name, int w, int h) {
  CBArray image;
  ASSERT_EQ(image.Create(w, h, 4), 1);
  image.Fill(0x40);
  ASSERT_EQ(image.Save((std::string("DATA1/") + name).c_str()), 1);
}

const ScriptCase kCases[] = {
    // CreateFrame: "PC" is the party's tile as a frame ID (grass, 1); a taken ID keeps its frame.
    {.name = "CreateFrameCopiesThePartyTile", .script = "10 CreateFrame 900 -COPY PC\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_TRUE(SameFrames(t, 900, 1));
               EXPECT_EQ(Entries(t), 1);
             }}},
    {.name = "CreateFrameRefusesATakenID", .script = "10 CreateFrame 5\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateFrame): Could not add frame 5 to frameset", 0), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(Entries(t), 0); }}},
    {.name = "CreateFrameReplaceOfAMissingFrame", .script = "10 CreateFrame 901 -REPLACE\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateFrame): Could not find replace frame 901", 0), .ran = 0}},
    {.name = "CreateFrameLoadOfAnotherSize", .script = "10 CreateFrame 900 -LOAD small.til\n",
     .in = {.setUp = [](ScriptCommandTest&) { WriteArrayFile("small.til", 16, 8); }},
     .out = {.printed = FAILED("SCRIPT ERROR (CreateFrame): Load dims 8 16 4 do not match 32 32 4", 0), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(Pixel(t, 900, 0, 0), "none"); }}},
    {.name = "CreateFrameLoadOutsideTheDataSet", .script = "10 CreateFrame 900 -LOAD ..\\x.til\n",
     .in = {.setUp = [](ScriptCommandTest&) { WriteArrayFile("../x.til", 32, 32); }},
     .out = {.printed = FAILED("SCRIPT ERROR (CreateFrame): Could not load ..\\x.til", 0), .ran = 0}},
    {.name = "CreateFrameLoads", .script = "10 CreateFrame 900 -LOAD big.til\n",
     .in = {.setUp = [](ScriptCommandTest&) { WriteArrayFile("big.til", 32, 32); }},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) { EXPECT_EQ(Pixel(t, 900, 3, 3), "64 64 64"); }}},
    {.name = "CreateFrameOptionErrors", .script = "10 CreateFrame 900 -COPY\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateFrame -COPY): Argument underrun", 0), .ran = 0}},
    {.name = "CreateFrameInvalidOption", .script = "10 CreateFrame 900 -BOGUS\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateFrame): Invalid option: -BOGUS", 0), .ran = 0}},
    {.name = "CreateFrameUnderrun", .script = "10 CreateFrame\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateFrame): Argument underrun", 0), .ran = 0}},

    // CreateTile: the second pass fails after the tile was added; counts as tile files allow.
    {.name = "CreateTileFrameIndexPastTheList", .script = "10 CreateTile 300 -FCOUNT 3 -FRAME 3 7\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateTile -FRAME): Could not add frame 7 to tile 300", 0), .ran = 0,
             .check = [](ScriptCommandTest& t) {
               int slot = 0;
               ASSERT_EQ(Tiles(t)->FindIndex(300, &slot), 1);
               EXPECT_EQ(Tiles(t)->GetAt(slot)->GetFrameCount(), 3);
               EXPECT_EQ(Entries(t), 1);
             }}},
    {.name = "CreateTileSetsItsValues",
     .script = "10 CreateTile 300 -FCOUNT 2 -FRAME 1 7 -NAME \"Gold %s\" -VIEW BLOCKED -TERRAIN WATER -GID 9\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               int slot = 0;
               ASSERT_EQ(Tiles(t)->FindIndex(300, &slot), 1);
               const CTile* tile = Tiles(t)->GetAt(slot);
               EXPECT_EQ(tile->frames[1], 7);
               EXPECT_STREQ(tile->name, "Gold %s");
               EXPECT_EQ(tile->view, 2);
               EXPECT_EQ(tile->terrain, 6);
               EXPECT_EQ(tile->group, 9);
             }}},
    {.name = "CreateTileFrameCountOutOfRange", .script = "10 CreateTile 300 -FCOUNT 300\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateTile -FCOUNT): Frame count 300 out of range", 0), .ran = 0}},
    {.name = "CreateTileRefusesATakenID", .script = "10 CreateTile 12\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateTile): Could not add tile 12 to tileset", 0), .ran = 0}},
    {.name = "CreateTileMisspeltOptionChangesNothing", .script = "10 CreateTile 300 -NAMES x\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateTile): Invalid option: -NAMES", 0), .ran = 0,
             .check = [](ScriptCommandTest& t) {
               int slot = 0;
               EXPECT_EQ(Tiles(t)->FindIndex(300, &slot), 0);
             }}},
    {.name = "DeleteTileOfAnAbsentIDGoesOn", .script = "10 DeleteTile 999\n", .out = {.printed = ""}},

    // EditFrame: script rows from the top, options left to right.
    {.name = "EditFramePixelsCountRowsFromTheTop",
     .script = "10 CreateFrame 900\n20 EditFrame 900 -COLOR 255 0 0 -PIXELS 0 0 31 31 -COLOR 0 0 9\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               int slot = 0;
               CBArray frame;
               ASSERT_EQ(Frames(t)->FindIndex(900, &slot), 1);
               ASSERT_EQ(Frames(t)->GetArrayAt(slot, &frame), 1);
               std::uint8_t cell[4] = {};
               frame.GetCell(cell, 0, 31);
               EXPECT_EQ(cell[2], 255) << "stored row 31";
               frame.GetCell(cell, 31, 0);
               EXPECT_EQ(cell[2], 255);
               frame.Detach();
             }}},
    {.name = "EditFramePixelsUneven", .script = "10 CreateFrame 900\n20 EditFrame 900 -PIXELS 0 0 5\n",
     .out = {.printed = FAILED("SCRIPT ERROR (EditFrame -PIXELS): Uneven number of args", 1), .ran = 0}},
    {.name = "EditFramePixelOutside", .script = "10 CreateFrame 900\n20 EditFrame 900 -PIXELS 40 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (EditFrame -PIXELS): Could not set pixel for frame 900 at 40 0", 1),
             .ran = 0}},
    {.name = "EditFrameReplacesBlack", .script = "10 CreateFrame 900\n20 EditFrame 900 -COLOR 255 0 0 -REPCOLOR 0 0 0\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(Pixel(t, 900, 0, 0), "255 0 0");
               EXPECT_EQ(Pixel(t, 900, 31, 17), "255 0 0");
             }}},
    // A rectangle half outside the source is cut to it; the corner moves with nothing.
    {.name = "EditFrameCopySectionHalfOutside", .script = "10 CreateFrame 900\n20 EditFrame 900 -COPYSEC 46 24 24 16 16 40 40\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(Pixel(t, 900, 24, 24), Pixel(t, 46, 16, 16));
               EXPECT_EQ(Pixel(t, 900, 31, 31), Pixel(t, 46, 23, 23));
               EXPECT_EQ(Pixel(t, 900, 23, 23), "0 0 0");
             }}},
    {.name = "EditFrameStopsAtTheFirstFailingOption",
     .script = "10 CreateFrame 900\n20 EditFrame 900 -COLOR 9 9 9 -REPCOLOR 0 0 0 -COPY 999 -REPCOLOR 9 9 9\n",
     .out = {.printed = FAILED("SCRIPT ERROR (EditFrame -COPY): Could not find frame 999", 1), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(Pixel(t, 900, 5, 5), "9 9 9"); }}},
    {.name = "EditFrameMissingFrame", .script = "10 EditFrame 901 -MIRROR V\n",
     .out = {.printed = FAILED("SCRIPT ERROR (EditFrame): Could not find frame 901", 0), .ran = 0}},
    {.name = "EditFrameUnderrunOfAnOption", .script = "10 EditFrame 46 -COLOR 1 2\n",
     .out = {.printed = FAILED("SCRIPT ERROR (EditFrame -COLOR): Argument underrun", 0), .ran = 0}},

    // The demo's tower top (script 8): the ladder gold in tile 25's own place; after the descent
    // tile 25 shows its own frame again and frame 900 is gone.
    {.name = "TheTowerTopsGoldLadderAndTheSetsAfterTheDescent", .script = "10 Script 8\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               int slot = 0;
               ASSERT_EQ(Tiles(t)->FindIndex(25, &slot), 1);
               EXPECT_EQ(Tiles(t)->GetAt(slot)->frames[0], 900);
               EXPECT_EQ(Pixel(t, 900, 10, 10), "255 215 0") << "a rail";
               EXPECT_EQ(Pixel(t, 900, 15, 6), Pixel(t, 46, 15, 6)) << "a rung";
               ASSERT_EQ(t.Game().MoveToMapPos(3, 2, 2, 1), 1);
               ASSERT_EQ(Tiles(t)->FindIndex(25, &slot), 1);
               EXPECT_EQ(Tiles(t)->GetAt(slot)->frames[0], 46);
               EXPECT_EQ(Pixel(t, 900, 0, 0), "none");
             }}},

    // Sounds: the ID without a sound, a taken ID, deletion.
    {.name = "CreateSoundEntersTheIDAndTheWalkRemovesIt", .script = "10 CreateSound 40\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               CSoundSet* set = t.Game().scenario.soundSet.get();
               int slot = 0;
               EXPECT_EQ(set->FindPos(40, &slot), 1);
               ASSERT_EQ(t.Game().CGProcessTCRevList(), 1);
               EXPECT_EQ(set->FindPos(40, &slot), 0);
             }}},
    {.name = "CreateSoundRefusesATakenID", .script = "10 CreateSound 5\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateSound): Could not add sound 5 to soundset", 0), .ran = 0}},
    // ID 0 marks an empty slot: it finds one, not a sound to replace.
    {.name = "CreateSoundReplaceOfIDZero", .script = "10 CreateSound 0 -REPLACE -LOAD 7.wav\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateSound): Could not find replace sound 0", 0), .ran = 0}},
    {.name = "CreateSoundLoadOutsideTheDataSet", .script = "10 CreateSound 40 -LOAD ../1.wav\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateSound): Could not load ../1.wav", 0), .ran = 0}},
    {.name = "DeleteSoundOfAnAbsentID", .script = "10 DeleteSound 999\n",
     .out = {.printed = FAILED("SCRIPT ERROR (DeleteSound): Could not delete ID 999", 0), .ran = 0}},
};

SCRIPT_COMMAND_CASES(FrameCommandsTest, kCases);

class FrameUndoTest : public ScriptCommandTest {
 protected:
  CTile* Tile(std::uint16_t id) {
    int slot = 0;
    return Tiles(*this)->FindIndex(id, &slot) ? Tiles(*this)->GetAt(slot) : nullptr;
  }
  // On the command map, sound 45 entered as a second ID of sound 5; sound 5 returned.
  CWaveSound* StartWithSoundFiveShared() {
    if (!StartCommandMap()) return nullptr;
    CSoundSet* set = game->scenario.soundSet.get();
    CWaveSound* five = GetSoundByID(set, 5);
    int free = 0;
    if (!five || !set->FindPos(0, &free) || !set->SetAt(free, 45, five)) return nullptr;
    return five;
  }
  // The command map's map 3 made a first-person one, and the party moved there.
  void DownToAFirstPersonMap() {
    std::string mapSet = ReadTextFile("DATA1/MAPSET.dat");
    const std::string three = "M: 3 walk ; 2 2 0\n";
    ASSERT_NE(mapSet.find(three), std::string::npos);
    mapSet.insert(mapSet.find(three) + three.size(), "FP\n");
    WriteTextFile("DATA1/MAPSET.dat", mapSet);
    ASSERT_EQ(game->MoveToMapPos(3, 2, 2, 1), 1) << AllText();
    ASSERT_EQ(game->displays.displayType, kDisplayFirstPerson);
  }
};

// The demo's tower top: a gold ladder frame and tile 25 drawn with it, both gone again on the
// way down, and an edit of a frame of the set lasting.
TEST_F(FrameUndoTest, ChangesLastForTheMapOnlyNewestFirst) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  CTile* ladder = Tile(25);
  CTile* tower = Tile(12);
  ASSERT_EQ(RunLines("10 CreateFrame 900 -COPY 46\n20 EditFrame 900 -COLOR 255 215 0 -REPCOLOR 90 58 30\n"
                "30 CreateTile 25 -COPY 25 -REPLACE -FRAME 0 900\n40 CreateTile 12 -COPY 12 -REPLACE -NAME Once\n"
                "50 CreateTile 12 -COPY 12 -REPLACE -NAME Twice\n60 CreateFrame 901 -NOREV\n"
                "70 EditFrame 46 -COLOR 1 2 3 -PIXELS 0 0\n"),
            1)
      << AllText();
  EXPECT_EQ(Tile(25)->frames[0], 900);
  EXPECT_STREQ(Tile(12)->name, "Twice");
  ASSERT_EQ(game->MoveToMapPos(3, 2, 2, 1), 1) << AllText();
  EXPECT_EQ(Tile(25), ladder) << "the tile as loaded";
  EXPECT_EQ(Tile(25)->frames[0], 46);
  EXPECT_EQ(Tile(12), tower) << "the tile from before both replacements";
  EXPECT_EQ(Pixel(*this, 900, 0, 0), "none");
  EXPECT_NE(Pixel(*this, 901, 0, 0), "none") << "-NOREV lasts";
  EXPECT_EQ(Pixel(*this, 46, 0, 0), "1 2 3") << "an edit lasts";
  EXPECT_EQ(game->services.undoList, nullptr);
}

// A save made with the tower's changes in force, loaded: the load undoes them and the start
// script makes them again, so each is in force once; leaving undoes them all.
TEST_F(FrameUndoTest, ASaveWithChangesInForceAndItsLoad) {
  WriteMapCells("walk", 20, 30, [](int, int) { return kGrass; });
  WriteTestMapSet("B: ALL ; FILL 8\n");
  ASSERT_NE(StartWalker(DemoMapFile("STARTSCRIPT: 8\nSAVE: 1\n")), nullptr) << AllText();
  EXPECT_EQ(Tile(25)->frames[0], 900) << AllText();
  ASSERT_EQ(game->SaveGame(), 1) << AllText();
  ASSERT_EQ(game->RestartFromSave(nullptr), 1) << AllText();
  EXPECT_EQ(Tile(25)->frames[0], 900);
  ASSERT_NE(game->services.undoList, nullptr);
  EXPECT_EQ(game->services.undoList->CountUsed(), 2) << "the frame made and the tile replaced, once";
  EXPECT_FALSE(ShowsText("ERROR")) << AllText();
  ASSERT_EQ(game->MoveToMapPos(3, 2, 2, 1), 1) << AllText();
  EXPECT_EQ(Tile(25)->frames[0], 46);
  EXPECT_STREQ(Tile(25)->name, "Ladder");
  EXPECT_EQ(Pixel(*this, 900, 0, 0), "none");
}

// The keep flag a zoom map sets: the next map load keeps the list, and clears the flag.
TEST_F(FrameUndoTest, TheKeepFlagKeepsTheListForOneLoad) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  ASSERT_EQ(RunLines("10 CreateFrame 900\n"), 1) << AllText();
  game->world.mapFlags |= kMapFlagKeepUndo;
  ASSERT_EQ(game->MoveToMapPos(3, 2, 2, 1), 1) << AllText();
  EXPECT_NE(Pixel(*this, 900, 0, 0), "none");
  EXPECT_EQ(game->world.mapFlags & kMapFlagKeepUndo, 0);
  ASSERT_EQ(game->MoveToMapPos(1, 5, 5, 1), 1) << AllText();
  EXPECT_EQ(Pixel(*this, 900, 0, 0), "none");
}

// On the way down to a first-person map the walk undoes the changes, and the scripts there
// change the sets again, while the overhead display, not shown, keeps no map it could read: the
// map left is freed.
TEST_F(FrameUndoTest, ChangesOnAFirstPersonMap) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  CTile* tower = Tile(12);
  ASSERT_EQ(RunLines("10 CreateFrame 900\n20 CreateTile 12 -COPY 12 -REPLACE\n"), 1) << AllText();
  ASSERT_NO_FATAL_FAILURE(DownToAFirstPersonMap());
  EXPECT_EQ(Pixel(*this, 900, 0, 0), "none");
  EXPECT_EQ(Tile(12), tower);
  ASSERT_EQ(RunLines("10 CreateFrame 900\n20 DeleteTile 12\n30 DeleteFrame 1\n"), 1) << AllText();
  EXPECT_EQ(Tile(12), nullptr);
  // Back overhead, the grass frame gone: nothing drawn is read from it.
  ASSERT_EQ(game->MoveToMapPos(1, 5, 5, 1), 1) << AllText();
  EXPECT_EQ(game->displays.overhead->RenderFSBuffer(), 1);
}

// Down to a first-person map, the overhead display keeps nothing of the map left (freed, as it
// is not kept in memory): a tool that builds its view there finds no map.
TEST_F(FrameUndoTest, TheOverheadDisplayLetsGoOfTheMapLeft) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  ASSERT_NO_FATAL_FAILURE(DownToAFirstPersonMap());
  EXPECT_EQ(game->displays.overhead->CreateSTMap(), 0);
  ASSERT_EQ(game->MoveToMapPos(1, 5, 5, 1), 1) << AllText();
  EXPECT_EQ(game->displays.overhead->CreateSTMap(), 1);
}

// A frame the screen shows, deleted: the cells are built again before they are drawn.
TEST_F(FrameUndoTest, AFrameOnScreenDeleted) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  CMDisplay* display = game->displays.overhead;
  const std::uint8_t* grass = display->GetCellFrame(0, 0);
  ASSERT_NE(grass, nullptr);
  ASSERT_EQ(RunLines("10 DeleteFrame 1\n"), 1) << AllText();
  EXPECT_NE(display->GetCellFrame(0, 0), grass);
  EXPECT_EQ(display->RenderFSBuffer(), 1);
}

// Sound 45 shares sound 5: a replacement of 5 carries 45 with it, and the walk carries both
// back; the replaced sound is freed once, when nothing holds it.
TEST_F(FrameUndoTest, AnAliasedSoundReplaced) {
  CWaveSound* five = StartWithSoundFiveShared();
  ASSERT_NE(five, nullptr) << AllText();
  CSoundSet* set = game->scenario.soundSet.get();
  ASSERT_EQ(RunLines("10 CreateSound 5 -REPLACE -LOAD 7.wav\n"), 1) << AllText();
  CWaveSound* seven = GetSoundByID(set, 5);
  EXPECT_NE(seven, five);
  EXPECT_EQ(GetSoundByID(set, 45), seven);
  ASSERT_EQ(game->CGProcessTCRevList(), 1) << AllText();
  EXPECT_EQ(GetSoundByID(set, 5), five);
  EXPECT_EQ(GetSoundByID(set, 45), five);
  // Deleting one ID takes its aliases along: nothing is left pointing at the freed sound.
  ASSERT_EQ(RunLines("10 DeleteSound 45\n"), 1) << AllText();
  EXPECT_EQ(GetSoundByID(set, 5), nullptr);
}

// Sound 45 shares sound 5, and 5 is entered again without a sound: the undo entry keeps the
// old sound while 45 still holds it. The scenario reloaded under the change (the cheat reset)
// must not free it with the old set, or the walk puts a freed sound into the new one.
TEST_F(FrameUndoTest, ASharedSoundKeptForUndoOutlivesAScenarioReload) {
  CWaveSound* five = StartWithSoundFiveShared();
  ASSERT_NE(five, nullptr) << AllText();
  CSoundSet* set = game->scenario.soundSet.get();
  ASSERT_EQ(RunLines("10 CreateSound 5 -REPLACE\n"), 1) << AllText();
  EXPECT_EQ(GetSoundByID(set, 5), nullptr);
  EXPECT_EQ(GetSoundByID(set, 45), five);
  ASSERT_EQ(game->UnloadScenarioData(), 1);
  ASSERT_EQ(game->LoadScenarioData(), 1);
  ASSERT_EQ(game->CGProcessTCRevList(), 1) << AllText();
  CWaveSound* back = GetSoundByID(game->scenario.soundSet.get(), 5);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->soundId, 5);
  ui->game.reset();
  game = nullptr;
}

// The same shared sound with a game freed where the walk cannot run (no frame set): the list
// and the set, freed one after the other, free it once.
TEST_F(FrameUndoTest, ASharedSoundKeptForUndoIsFreedOnceWithTheGame) {
  ASSERT_NE(StartWithSoundFiveShared(), nullptr) << AllText();
  ASSERT_EQ(RunLines("10 CreateSound 5 -REPLACE\n"), 1) << AllText();
  game->displays.overhead = nullptr;
  ui->game.reset();
  game = nullptr;
}

// An ID entered without a sound, for good, then given one on this map: the walk leaves the ID
// as it was, without a sound, where removing it would undo more than the map did.
TEST_F(FrameUndoTest, AnIDWithoutASoundReplacedGetsItsEmptySlotBack) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  CSoundSet* set = game->scenario.soundSet.get();
  ASSERT_EQ(RunLines("10 CreateSound 40 -NOREV\n20 CreateSound 40 -REPLACE -LOAD 7.wav\n"), 1) << AllText();
  EXPECT_NE(GetSoundByID(set, 40), nullptr);
  ASSERT_EQ(game->CGProcessTCRevList(), 1) << AllText();
  EXPECT_EQ(set->FindPos(40, nullptr), 1);
  EXPECT_EQ(GetSoundByID(set, 40), nullptr);
}

// The game goes before the sets: they get back what its scripts replaced, with nothing lost.
TEST_F(FrameUndoTest, TheGameFreedLeavesTheSetsAsLoaded) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  CTileSet* tiles = Tiles(*this);
  CBArraySet* frames = Frames(*this);
  CTile* tower = Tile(12);
  ASSERT_EQ(RunLines("10 CreateTile 12 -COPY 12 -REPLACE\n20 CreateFrame 900 -COPY 12\n30 CreateFrame 12 -REPLACE\n"), 1)
      << AllText();
  EXPECT_NE(std::memcmp(frames->FindById(12), frames->FindById(900), 32 * 32 * 4), 0) << "black in place of the tower";
  ui->game.reset();
  game = nullptr;
  int slot = 0;
  ASSERT_EQ(tiles->FindIndex(12, &slot), 1);
  EXPECT_EQ(tiles->GetAt(slot), tower);
  EXPECT_EQ(frames->FindById(900), nullptr);
  // Frame 12 is the tower's again, not the black one the script put in its place.
  const auto* tower12 = static_cast<const std::uint8_t*>(frames->FindById(12));
  ASSERT_NE(tower12, nullptr);
  bool black = true;
  for (int i = 0; i < 32 * 32 * 4; ++i) black = black && tower12[i] == 0;
  EXPECT_FALSE(black);
}

}  // namespace
