// The game object built by the application object on the demo scenario: a game started on
// its start map and shown, the command prompt, the view map, pictures, the screen lock, the
// game timer, a game freed and made again, and the scenario's template as its character.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "data/class_def.h"
#include "data/creature.h"
#include "data/def_list_routines.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/map.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "display/map_display.h"
#include "display/tile_set.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/random.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/text_utils.h"
#include "framework/vp_list.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "game/game_ui_control.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "rules/enc_table.h"
#include "rules/inventory_listing.h"
#include "rules/pc_morale.h"
#include "rules/zm_enc_info.h"
#include "script/plugin_manager.h"
#include "support/console_fixture.h"
#include "support/golden_image.h"

namespace {

constexpr int kView = 11;
constexpr int kSide = kView * 32;

class GameTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    std::filesystem::copy(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1",
                          std::filesystem::copy_options::recursive);
    MakeUI();
  }
  void TearDown() override {
    DropUI();
    ConsoleTest::TearDown();
  }
  void MakeUI() {
    ui = std::make_unique<CGameUI>();
    ui->control = std::make_unique<CGameUIControl>();
    ui->control->mode = kUIModeMainMenu;
    // Borrowed from the fixture, and let go of before the object dies.
    ui->textDisplay.reset(display);
    ui->fsTextDisplay.reset(display);
    ui->screenWidth = ui->screenHeight = kView;
    ui->timerPeriod = 250;
    ui->tdAutoPosition = 0;
  }
  void DropUI() {
    ui->FreeGame();
    (void)ui->textDisplay.release();
    (void)ui->fsTextDisplay.release();
    ui.reset();
  }
  // The game built and started through the application object, as the main menu does.
  CGame* StartDemo() {
    EXPECT_EQ(ui->InitGame(), 1) << AllText();
    EXPECT_EQ(ui->StartGame(), 1) << AllText();
    return ui->GetGame();
  }
  // The map area's pixels, bottom-up as the engine's images are.
  std::unique_ptr<CBArray> MapPixels() {
    int x = 0, y = 0, w = 0, h = 0;
    ui->ohDisplay->GetScreenPos(&x, &y);
    const std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
    auto shown = std::make_unique<CBArray>();
    EXPECT_EQ(shown->Create(kSide, kSide, 4), 1);
    for (int row = 0; row < kSide; ++row)
      for (int col = 0; col < kSide; ++col) shown->SetCell(&surface[(y + row) * w + x + col], col, kSide - 1 - row);
    return shown;
  }
  std::unique_ptr<CGameUI> ui;
};

TEST_F(GameTest, StartReachesTheStartMapOverhead) {
  SeedRandomWith(2);  // the encounter table's rolls fill the map with three creatures
  CGame* game = StartDemo();
  ASSERT_NE(game, nullptr);
  ASSERT_NE(game->world.map.get(), nullptr);
  EXPECT_EQ(game->world.map->mapId, 1);
  EXPECT_EQ(ui->control->mode, kUIModeOverhead);
  EXPECT_EQ(game->displays.displayType, kDisplayOverhead);
  EXPECT_NE(game->displays.fpTileSet, nullptr);
  EXPECT_EQ(game->world.partyX, game->world.map->startX);
  EXPECT_EQ(game->world.partyY, game->world.map->startY);
  int fx = -1, fy = -1;
  ui->ohDisplay->GetFocus(&fx, &fy);
  EXPECT_EQ(fx, game->world.partyX);
  EXPECT_EQ(fy, game->world.partyY);
  EXPECT_EQ(game->turn.running, 1);
  EXPECT_EQ(game->world.firstTurn, 0);
  EXPECT_NE(game->world.qmap, nullptr);
  EXPECT_NE(game->world.mapData, nullptr);
  ASSERT_NE(game->world.creatures, nullptr);
  // The rat and Hale, and the wolves and bandits the encounter table filled the map with.
  EXPECT_EQ(game->world.creatures->CountUsed(), 2 + 3);
  EXPECT_EQ(game->world.encounters->GetCount(), 3);
  // The first turn begins with the prompt; the first-person engine is made without a word.
  // The greeting is a trigger of the start cell, which fires when a turn ends there; a howl is
  // the table's script encounter.
  std::string text = AllText();
  const std::string howl = "Somewhere out in the dark a wolf howls.\n";
  for (std::size_t at; (at = text.find(howl)) != std::string::npos;) text.erase(at, howl.size());
  EXPECT_EQ(text, "Initializing game ... Done\nCMD:");
  EXPECT_NE(ui->fpEngine, nullptr);
}

// The largest settings main.cfg accepts either start and draw the demo or are refused at the
// game's start with a line; none overflows the layout (the sanitizers watch).
TEST_F(GameTest, ExtremeLayoutSettingsDrawOrAreRefusedAtTheStart) {
  struct Case {
    const char* config;
    bool starts;
    const char* line;  // a line the start prints, or nullptr
  };
  const Case cases[] = {
      {"SCREENSIZE: 512 512\n", true, nullptr},  // 16384 pixels: the largest map area
      {"SCREENPOS: 16384 16384\nTDPOS: 16384 16384\nSBPOS: 16384 16384\n", true, nullptr},
      {"SCALERATIO: 1 1\nSCREENPOSREL: 1 1\n", true, nullptr},
      {"VMSCALE: 16384\nFPSCALE: 16384\n", true, "ERROR (GetDisplayPosition): Display of"},
      {"SBSIZE: 16384 1\nTDNOAUTO: 1\n", true, nullptr},
      {"SBSIZE: 1 16384\nSBFONTSIZE: 34\n", true, nullptr},
      {"TIMERCOUNTMAX: 2147483647\nOHANIMFREQ: 32767\n", true, nullptr},
      // Last: the key wait of a failed start leaves the headless window closing.
      {"SCALE: 16384\n", false, "ERROR (SetPosition): Map area of 11 x 11 tiles at scale 16384 is larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    DropUI();
    MakeUI();
    display->Clear();
    WriteTextFile("extreme.cfg", c.config);
    ASSERT_EQ(ui->ReadConfig("extreme.cfg"), 1);
    ASSERT_FALSE(ShowsText("ERROR")) << AllText();
    if (!c.starts) plat::PostKeyNow(' ');  // for the key wait of a failed start
    ASSERT_EQ(ui->InitGame(), c.starts ? 1 : 0) << AllText();
    if (c.line) {
      EXPECT_NE(Flat(AllText()).find(c.line), std::string::npos) << AllText();
    }
    if (!c.starts) continue;
    ASSERT_EQ(ui->StartGame(), 1) << AllText();
    ASSERT_EQ(ui->GetGame()->RedrawAll(), 1) << AllText();
    ASetMessageHandler(ui.get());
    EXPECT_EQ(ASleep(1000), 1);  // timer ticks animate the map
    ASetMessageHandler(nullptr);
  }
}

// The start view with the objects of map1.dat drawn from the overlay: the town (a location),
// the rat, the gold and the torch over their ground. KELVO_UPDATE_GOLDEN=1 writes the image
// anew.
TEST_F(GameTest, RedrawShowsTheTownTheRatAndTheGoldOfTheGoldenStartView) {
  CGame* game = StartDemo();
  ASSERT_NE(game, nullptr);
  // Their cells hold only the ground; the overlay shows the objects' tiles.
  const struct {
    int x, y;
    std::uint16_t ground, shown;
  } objects[] = {{20, 29, 1, 10}, {24, 34, 1, 40}, {18, 32, 1, 80}, {21, 30, 9, 85}};
  for (const auto& o : objects) {
    std::uint16_t ground = 0, shown = 0;
    game->world.map->cells->GetCell(&ground, o.x, o.y);
    ui->ohDisplay->GetOL()->GetCell(&shown, o.x, o.y);
    EXPECT_EQ(ground, o.ground) << o.x << "," << o.y;
    EXPECT_EQ(shown, o.shown) << o.x << "," << o.y;
  }
  ASSERT_EQ(game->RedrawAll(), 1);
  const char* goldenFile = "golden/demo_start_view_objects.til";
  if (const char* update = std::getenv("KELVO_UPDATE_GOLDEN"); update && *update == '1') {
    ASSERT_EQ(MapPixels()->Save(FixturePath(goldenFile).c_str()), 1);
  }
  const TestImage golden = LoadGoldenImage(goldenFile);
  ASSERT_FALSE(golden.pixels.empty());
  // The centre cell is where the party will stand.
  const int centre = (kView / 2) * 32;
  EXPECT_TRUE(ImagesMatch(golden, ImageOfArray(*MapPixels()), "overhead", {{centre, centre, 32, 32}}));
}

TEST_F(GameTest, PromptsAndTheRedrawTrace) {
  CGame* game = StartDemo();
  ASSERT_NE(game, nullptr);
  display->Clear();
  game->ShowCommandPrompt();
  EXPECT_EQ(ScreenLines()[0], "CMD:");
  game->IllegalCommand();
  EXPECT_TRUE(ShowsLine("CMD: -ILLEGAL COMMAND!")) << AllText();
  game->turn.redrawTrace = 1;
  ASSERT_EQ(game->RedrawAll(), 1);
  EXPECT_TRUE(ShowsText("RedrawAll")) << AllText();
  // Once play has ended the game answers nothing.
  game->turn.running = 0;
  display->Clear();
  game->IllegalCommand();
  EXPECT_EQ(AllText(), "");
}

TEST_F(GameTest, TextOnlyModeSkipsRedrawsUntilTheDisplayIsBack) {
  CGame* game = StartDemo();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->SetDisplayOn(0), 1);
  game->world.partyX += 1;
  game->DisplayMove(game->world.partyX, game->world.partyY);
  game->displays.redrawNeeded = 1;
  EXPECT_EQ(game->RedrawAll(), 1);
  EXPECT_EQ(game->displays.redrawNeeded, 1);
  EXPECT_EQ(game->SetDisplayOn(1), 1);
  EXPECT_EQ(game->displays.redrawNeeded, 0);
}

TEST_F(GameTest, ViewMapShowsAndHides) {
  CGame* game = StartDemo();
  ASSERT_NE(game, nullptr);
  ASSERT_NE(ui->vmDisplay, nullptr);
  EXPECT_EQ(game->IsVMAvailable(), 1);
  ASSERT_EQ(game->ShowVM(), 1) << AllText();
  EXPECT_EQ(ui->control->mode, kUIModeViewMap);
  EXPECT_EQ(ui->vmDisplay->GetOL(), ui->ohDisplay->GetOL());
  // Shown again while shown: the overhead display keeps its overlay.
  ASSERT_EQ(game->ShowVM(), 1) << AllText();
  EXPECT_EQ(ui->vmDisplay->GetOL(), ui->ohDisplay->GetOL());
  EXPECT_EQ(game->HideVM(), 1);
  EXPECT_EQ(ui->control->mode, kUIModeOverhead);
  EXPECT_EQ(ui->vmDisplay->GetOL(), nullptr);
  EXPECT_NE(ui->ohDisplay->GetOL(), nullptr);
}

TEST_F(GameTest, PicturesSwitchToTheirModeAndBack) {
  CGame* game = StartDemo();
  ASSERT_NE(game, nullptr);
  CBArray picture;
  ASSERT_EQ(picture.Create(64, 32, 4), 1);
  ASSERT_EQ(picture.Fill(0x7f), 1);
  ASSERT_EQ(picture.Save("DATA1/sign.til"), 1);
  CBArray image;
  ASSERT_EQ(game->ShowPicture("sign.til", &image), 1);
  EXPECT_EQ(ui->control->mode, kUIModeImage);
  EXPECT_EQ(game->ClosePicture(&image), 1);
  EXPECT_EQ(ui->control->mode, kUIModeOverhead);
  std::uint8_t* pixels = nullptr;
  image.GetDataOut(&pixels);
  EXPECT_EQ(pixels, nullptr);
  // A name that leaves the data set shows nothing.
  EXPECT_EQ(game->ShowPicture("../DATA1/sign.til", &image), 0);
  EXPECT_EQ(game->ShowPicture("/etc/passwd", &image), 0);
  EXPECT_EQ(ui->control->mode, kUIModeOverhead);
}

TEST_F(GameTest, ScreenLockKeepsTheViewAndDrawsThePartyAtItsCell) {
  CGame* game = StartDemo();
  ASSERT_NE(game, nullptr);
  display->Clear();
  ASSERT_EQ(game->ToggleScreenLock(), 1);
  EXPECT_TRUE(ShowsLine("Screen locked")) << AllText();
  EXPECT_EQ(game->displays.lockCol, kView / 2);
  EXPECT_EQ(game->displays.lockLastCol, kView - 1);
  int fx = 0, fy = 0;
  ui->ohDisplay->GetFocus(&fx, &fy);
  game->world.partyX += 2;
  ASSERT_EQ(game->DisplayMoveLocked(game->world.partyX, game->world.partyY), 1);
  int nx = 0, ny = 0;
  ui->ohDisplay->GetFocus(&nx, &ny);
  EXPECT_EQ(nx, fx);
  EXPECT_EQ(game->displays.lockCol, kView / 2 + 2);
  // The party's tile goes where the party stands on screen, the centre keeps the map's tile.
  const int centre = kView / 2, lockCol = game->displays.lockCol, lockRow = game->displays.lockRow;
  ASSERT_EQ(game->RedrawAll(), 1);
  CTile* mapAtLock = ui->ohDisplay->GetCellTile(lockCol, lockRow);
  CTile* mapAtCentre = ui->ohDisplay->GetCellTile(centre, centre);
  std::uint16_t partyTile = 1;
  while (partyTile < 64 && (!ui->ohTileSet->Get(partyTile) || ui->ohTileSet->Get(partyTile) == mapAtLock ||
                            ui->ohTileSet->Get(partyTile) == mapAtCentre))
    ++partyTile;
  ASSERT_LT(partyTile, 64);
  game->turn.partyTile = partyTile;
  ASSERT_EQ(game->RedrawAll(), 1);
  EXPECT_EQ(ui->ohDisplay->GetCellTile(lockCol, lockRow), ui->ohTileSet->Get(partyTile));
  EXPECT_EQ(ui->ohDisplay->GetCellTile(centre, centre), mapAtCentre);
  ASSERT_EQ(game->ToggleScreenLock(), 1);
  EXPECT_TRUE(ShowsText("CMD: Screen unlocked")) << AllText();
  ui->ohDisplay->GetFocus(&nx, &ny);
  EXPECT_EQ(nx, game->world.partyX);
  EXPECT_EQ(game->displays.screenLock, 0);
}

TEST_F(GameTest, TheGameTimerAnimatesTheMap) {
  CGame* game = StartDemo();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(ui->ohDisplay->GetAnimate(), 1);
  const int before = ui->ohDisplay->GetAnimCounter();
  ASetMessageHandler(ui.get());
  ASSERT_EQ(ASleep(1000), 1);  // four ticks of 250 ms on the virtual clock
  ASetMessageHandler(nullptr);
  EXPECT_EQ(ui->ohDisplay->GetAnimCounter(), (before + 4) % kAnimSteps);
  // A cheat reset reads the rules again: ANIMATE reaches the display at once.
  WriteTextFile("DATA1/scenario1.dat", "ANIMATE: 0\n");
  ASSERT_EQ(game->ReadConfigFile(), 1);
  EXPECT_EQ(ui->ohDisplay->GetAnimate(), 0);
}

TEST_F(GameTest, FreedAndMadeAgain) {
  ASSERT_NE(StartDemo(), nullptr);
  ui->FreeGame();
  EXPECT_EQ(ui->GetGame(), nullptr);
  EXPECT_EQ(ui->ohDisplay, nullptr);
  EXPECT_EQ(ui->imageDisplay, nullptr);
  CGame* again = StartDemo();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->world.map->mapId, 1);
}

// Every owner of the game holds something: the party with two members, the map left for
// Harrowmere in the memory buffer, the turn script and its engine, the zoom map's vehicle and
// encounter information, the inventory order, the class of class 0, the save names and the
// plug-in manager.
CGame* StartWithEveryOwner(CGameUI& ui) {
  if (!ui.InitGame()) return nullptr;
  CGame* game = ui.GetGame();
  if (game->NewGameDChar() != 1 || !ui.StartGame()) return nullptr;
  CGPC* leader = game->turn.currentPC;
  game->settings.party = 2;
  if (!game->CreateParty() || !game->CreatePCFromFile("DATA1\\pc.dat")) return nullptr;
  game->turn.party->SetAt(2, game->turn.soloPC.release());
  game->ActivateMember(leader);
  if (!game->MoveToMapPos(2, 15, 20, 0)) return nullptr;
  game->turn.noneClass = std::make_unique<CGClassDef>();
  game->turn.zmVehicle = std::make_unique<CGVehicle>();
  game->zoom.encounterCreature = 1;
  if (!game->StoreZMEncInfo(new ZMEncInfo)) return nullptr;
  game->SetSaveName("hero");
  game->SetLoadName("hero");
  game->services.defaultSaveName.reset(AllocString("Default"));
  game->services.pluginManager = std::make_unique<CPlugInManager>();
  return game;
}

// The sanitizers watch every owner let go of its record once, in an order where nothing is
// read after it went.
TEST_F(GameTest, AGameFreedWithEveryOwnerHoldingSomethingLeavesNothing) {
  CGame* game = StartWithEveryOwner(*ui);
  ASSERT_NE(game, nullptr) << AllText();
  EXPECT_EQ(game->world.map->mapId, 2);
  ASSERT_NE(game->world.memoryBuffers->Get(1), nullptr) << "the overworld kept in memory";
  EXPECT_NE(game->services.turnEngine, nullptr);
  EXPECT_EQ(game->turn.party->CountUsed(), 2);
  EXPECT_EQ(game->turn.soloPC, nullptr);
  EXPECT_NE(game->turn.invOrder, nullptr);
  EXPECT_NE(game->turn.zmEncInfo, nullptr);
  ui->FreeGame();
  EXPECT_EQ(ui->GetGame(), nullptr);
}

// The cheat menu's reset: the game saved, the scenario freed and read again, the save loaded
// back; then the world plays on the new tables.
TEST_F(GameTest, AScenarioReloadedUnderARunningGamePlaysOn) {
  CGame* game = StartWithEveryOwner(*ui);
  ASSERT_NE(game, nullptr) << AllText();
  ASSERT_EQ(game->SaveGame(), 1) << AllText();
  ASSERT_EQ(game->UnloadScenarioData(), 1);
  EXPECT_EQ(game->scenario.creatureDefs, nullptr);
  EXPECT_EQ(game->scenario.soundSet, nullptr);
  EXPECT_EQ(game->scenario.saveVersion, nullptr);
  EXPECT_EQ(game->services.turnScript, nullptr);
  ASSERT_EQ(game->LoadScenarioData(), 1);
  ASSERT_NE(game->scenario.creatureDefs, nullptr);
  ASSERT_EQ(game->ReloadCurrentGame(), 1) << AllText();
  EXPECT_EQ(game->world.map->mapId, 2);
  for (int id = 1; id <= game->world.creatures->GetCount(); ++id) {
    const CGCreature* creature = game->world.creatures->At(id);
    if (!creature) continue;
    EXPECT_EQ(creature->def, game->scenario.creatureDefs->At(creature->defId)) << "creature " << id;
  }
  display->Clear();
  EXPECT_EQ(game->Move(0, 1, "South"), 1) << AllText();
  EXPECT_EQ(game->RedrawAll(), 1);
  EXPECT_EQ(AllText().find("ERROR"), std::string::npos) << AllText();
}

// A script that gives the map new cells (no command does yet: the map gets them directly, as
// such a command will): the next step and the next redraw see them, nothing reads the old.
TEST_F(GameTest, NewCellsOfTheMapAreWhatTheNextStepAndRedrawSee) {
  CGame* game = StartDemo();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->CreatePCFromFile("DATA1\\pc.dat"), 1) << AllText();
  const int x = game->world.partyX, y = game->world.partyY;
  // A neighbour with nothing on it that the character may enter.
  int dx = 0, dy = 0;
  for (const auto& [sx, sy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    if (!game->GetQMapObjectAt(x + sx, y + sy, 0, 0) && !game->IsPosBlocked(1000, x + sx, y + sy)) {
      dx = sx;
      dy = sy;
      break;
    }
  ASSERT_NE(dx + dy, 0) << "an open neighbour on the demo";
  CMap* map = game->world.map.get();
  auto* cells = new CBArray;
  ASSERT_EQ(cells->CopyFrom(map->cells), 1);
  const std::uint16_t wall = 16;  // the demo's town wall
  ASSERT_EQ(cells->SetCell(&wall, x + dx, y + dy), 1);
  delete map->cells;
  map->cells = cells;
  EXPECT_EQ(game->GetTileId(x + dx, y + dy), wall);
  display->Clear();
  EXPECT_EQ(game->Move(dx, dy, "Step"), 1);
  EXPECT_TRUE(ShowsText("Step--INVALID MOVE!")) << AllText();
  EXPECT_EQ(game->world.partyX, x);
  EXPECT_EQ(game->world.partyY, y);
  ASSERT_EQ(game->RedrawAll(), 1);
  int col = 0, row = 0;
  ui->ohDisplay->GetViewCenter(&col, &row);
  EXPECT_EQ(ui->ohDisplay->GetCellTile(col + dx, row + dy), ui->ohTileSet->Get(wall));
}

TEST_F(GameTest, AFirstPersonStartMapWithoutItsEngineDoesNotStart) {
  WriteTextFile("DATA1/MAPSET.dat", "M: 1 overworld ; 20 30 2\nFP\n");
  // Without its vector tiles the scenario has no first-person engine.
  std::filesystem::remove("DATA1/VTSET.dat");
  ASSERT_EQ(ui->InitGame(), 1) << AllText();
  ASSERT_EQ(ui->fpEngine, nullptr);
  EXPECT_EQ(ui->StartGame(), 0);
  EXPECT_TRUE(ShowsLine("ERROR: FP map display undefined")) << AllText();
  EXPECT_TRUE(ShowsLine("ERROR: Failed to start game")) << AllText();
  EXPECT_EQ(ui->GetGame()->world.map.get(), nullptr) << "the refused map is freed, not installed";
  EXPECT_EQ(ui->GetGame()->turn.running, 0);
}

// A game cannot start without its map set or on a start outside its map: each says which.
TEST_F(GameTest, AMissingMapSetOrAStartOffTheMapIsNamed) {
  std::filesystem::remove("DATA1/MAPSET.dat");
  ASSERT_EQ(ui->InitGame(), 1) << AllText();
  EXPECT_EQ(ui->StartGame(), 0);
  EXPECT_TRUE(ShowsLine("ERROR (CGame::LoadMapFile): Could not open file: DATA1/MAPSET.dat")) << AllText();
  EXPECT_TRUE(ShowsLine("ERROR: Failed to start game"));
  ui->FreeGame();

  WriteTextFile("DATA1/MAPSET.dat", "M: 1 overworld ; 200 300\n");
  ASSERT_EQ(ui->InitGame(), 1) << AllText();
  EXPECT_EQ(ui->StartGame(), 0);
  EXPECT_TRUE(ShowsText("ERROR (LoadCreateMapMS): Start position 200 300 is outside map 1")) << AllText();
  EXPECT_EQ(ui->GetGame()->world.map.get(), nullptr);
}

// Options M and end menu M free a game while text-only mode may be on: the next game must not
// inherit it, or F9 would work the wrong way round.
TEST_F(GameTest, AGameFreedInTextOnlyModeLeavesTheNextOneShowingItsMap) {
  ASSERT_NE(StartDemo(), nullptr);
  ASSERT_EQ(ui->ToggleTextOnly(), 1);
  ASSERT_EQ(ui->textOnly, 1);
  ASSERT_EQ(display->GetOriginY(), 0);
  ui->FreeGame();
  EXPECT_EQ(ui->textOnly, 0);
  EXPECT_EQ(ui->mapDisplayShown, 1);
  EXPECT_EQ(display->GetOriginX(), ui->tdPosX);
  EXPECT_EQ(display->GetOriginY(), ui->tdPosY);
  CGame* again = StartDemo();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->displays.displayOn, 1);
  ASSERT_EQ(ui->ToggleTextOnly(), 1);
  EXPECT_EQ(ui->textOnly, 1) << "F9 first turns text-only on";
  EXPECT_EQ(again->displays.displayOn, 0);
}

// The scenario's template as the game's character: it stands at the start, and its values,
// items and morale are what the stats and inventory lines show.
TEST_F(GameTest, TheTemplateCharacterStartsOnTheDemo) {
  ASSERT_EQ(ui->InitGame(), 1) << AllText();
  CGame* game = ui->GetGame();
  ASSERT_EQ(game->CreatePCFromFile("DATA1\\pc.dat"), 1) << AllText();
  ASSERT_EQ(game->LoadGameDefaultsLastFile("INVORDER:"), 1);
  ASSERT_EQ(ui->StartGame(), 1) << AllText();
  CGPC* pc = game->turn.currentPC;
  EXPECT_EQ(pc->creature->x, game->world.partyX);
  EXPECT_EQ(pc->creature->y, game->world.partyY);
  EXPECT_EQ(game->turn.partyTile, 100);
  PrintNewLine();  // after the command prompt
  game->turn.pcMorale->Display(pc);
  PrintMessage("WEAPON: %s", game->GetEquippedItemName(6));
  PrintMessage("ARMOUR: %s", game->GetEquippedItemName(7));
  DisplayInventory(pc->inventory, game->settings.weightsInUse, game->turn.invOrder.get());
  EXPECT_TRUE(ShowsLine("Morale: 5 (3 2)"));
  EXPECT_TRUE(ShowsLine("WEAPON: Short Sword"));
  EXPECT_TRUE(ShowsLine("ARMOUR: Leather Armour"));
  EXPECT_TRUE(ShowsLine("Gold Coins: 100 (W:0.1)"));
  EXPECT_TRUE(ShowsLine("Scroll of Light: 1 (W:0.05) (C:3/3)"));
  // The game's first howl brought its young wolf six squares east, hostile.
  const CGCreature* wolf = game->GetCreatureAt(game->world.partyX + 6, game->world.partyY, 0);
  ASSERT_NE(wolf, nullptr);
  EXPECT_STREQ(wolf->GetName(), "Young Wolf");
  EXPECT_NE(wolf->attackTargets & kAttackTargetPCs, 0);
  // Saved after the start, standing where the game put it, it is the template again, with the
  // first howl's flag set.
  ASSERT_EQ(SavePC(pc, "started.dat"), 1);
  std::string heard = ReadTextFile("DATA1/pc.dat");
  const std::string flags = "FLAGS: 256; 2 1\n";
  const std::size_t at = heard.find(flags);
  ASSERT_NE(at, std::string::npos);
  heard.replace(at, flags.size(), "FLAGS: 256; 2 1; 32 1\n");
  EXPECT_EQ(ReadTextFile("started.dat"), heard);
}

// A vehicle picked up as an item leaves the map and rides in the inventory; one that names
// no item cannot be taken.
TEST_F(GameTest, AVehicleTakenAsAnItemLeavesTheMap) {
  CGame* game = StartDemo();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->CreatePCFromFile("DATA1\\pc.dat"), 1) << AllText();
  CGVehicle* boat = game->GetVehicleAt(12, 30, 0);
  ASSERT_NE(boat, nullptr);
  const std::string before = AllText();
  EXPECT_EQ(game->GetVehicleAsItem(boat), 1);
  EXPECT_EQ(AllText().substr(before.size()), " WHAT?\nCMD:");
  // A slot the demo leaves free.
  int id = game->scenario.itemDefs->GetCount();
  while (id > 0 && game->scenario.itemDefs->At(id)) --id;
  ASSERT_GT(id, 0);
  auto* carried = new CGItemDef;
  carried->id = static_cast<std::uint16_t>(id);
  carried->SetName("Folded Boat");
  carried->kind = kItemVehicle;
  carried->refId = 1;
  game->scenario.itemDefs->SetAt(id, carried);
  boat->def->itemDef = static_cast<std::uint16_t>(id);
  game->GetVehicleAsItem(boat);
  EXPECT_EQ(game->GetVehicleAt(12, 30, 0), nullptr);
  EXPECT_EQ(game->world.vehicles->At(1), nullptr);
  CGItem* item = game->turn.currentPC->inventory->GetItem(id);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->quantity, 1);
  EXPECT_EQ(item->CarriedVehicle(), boat);
  // The world's turn follows (on the start cell it brings the greeting).
  EXPECT_TRUE(ShowsText("CMD: Boat\n")) << AllText();
  const std::string text = AllText();
  EXPECT_EQ(text.substr(text.size() - 4), "CMD:") << text;
}

// The game object on its own: a first-person map needs its engine, play needs the overhead
// display.
class GameUnitTest : public ConsoleTest {};

TEST_F(GameUnitTest, PlayNeedsItsDisplays) {
  CGame game;
  EXPECT_EQ(game.Start(), 0);
  EXPECT_TRUE(ShowsLine("ERROR: Map display undefined")) << AllText();
  EXPECT_EQ(game.SetDisplayType(2), 0);
  EXPECT_TRUE(ShowsLine("ERROR: FP map display undefined")) << AllText();
  EXPECT_EQ(game.SetDisplayType(1), 0);
  EXPECT_TRUE(ShowsLine("ERROR: OH map display undefined")) << AllText();
  EXPECT_EQ(game.SetStepSound(), 2);
  EXPECT_EQ(game.sound.stepSound, 2);
}

}  // namespace
