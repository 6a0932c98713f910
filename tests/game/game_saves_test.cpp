// End to end on the headless backend: the demo played through the application object's
// message handler, from the main menu to new games, named saves in both forms, loads,
// restarts, refused names, the version warning and the conversion of an old save; and
// failures and crashes injected into every step of a save or a load, none of which may cost
// the save the player had.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/pc.h"
#include "data/word_list.h"
#include "data/save_manifest.h"
#include "data/save_swap.h"
#include "framework/combined_file.h"
#include "framework/console.h"
#include "framework/random.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/text_input.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/messages.h"
#include "rules/inventory_order.h"
#include "support/demo_game_fixture.h"

namespace fs = std::filesystem;

namespace {

// What a save holds: each file's name and bytes ("" for a combined file itself); nothing for
// a save that is not there.
using SaveContents = std::map<std::string, std::string>;

SaveContents Contents(const std::string& path) {
  SaveContents contents;
  if (fs::is_directory(path)) {
    for (const auto& entry : fs::directory_iterator(path))
      contents[entry.path().filename().string()] = ReadTextFile(entry.path().string());
  } else if (fs::exists(path)) {
    contents[""] = ReadTextFile(path);
  }
  return contents;
}

// Nothing but the saves themselves: no name the save code builds beside them.
bool NoLeftovers() {
  for (const auto& entry : fs::directory_iterator("save")) {
    const std::string name = entry.path().filename().string();
    for (const char* suffix : {".tmp", "-new", "-old", "-conv"})
      if (name.size() > std::string(suffix).size() && name.compare(name.size() - std::string(suffix).size(), std::string::npos, suffix) == 0)
        return false;
  }
  return true;
}

class SavesTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    HearTheFirstHowl();  // no wolf at the start to fight between the saves
    fs::remove_all("save");  // no game has been played here
    ui->input.reset(input);  // borrowed, let go of before the object dies
    ASetMessageHandler(ui.get());
    ui->ToMainMenu();
  }
  void TearDown() override {
    plat::ResetFaults();  // before the game goes, which may still touch files
    ASetMessageHandler(nullptr);
    ui->FreeGame();
    (void)ui->input.release();
    DemoGameTest::TearDown();
  }
  // Keys through the message handler, as in play, until the script is used up.
  void Play(const std::string& keys) {
    ScriptKeys(keys);
    while (plat::ScriptStepsLeft() > 0 && !AIsQuitting()) APumpMessage();
    plat::Message msg;
    while (!AIsQuitting() && plat::PeekMessage(&msg)) {
      plat::TranslateMessage(msg);
      plat::DispatchMessage(msg);
    }
    game = ui->GetGame();
  }
  // Plays before, takes what the display shows when the program then waits for a key, and
  // plays after (the keys that wait needs).
  std::string PlayAndShow(const std::string& before, const std::string& after) {
    std::string shown;
    ScriptKeys(before);
    plat::ScriptCheck([this, &shown] { shown = Flat(AllText()); });
    Play(after);
    return shown;
  }
  void SetScenario(const std::string& key, const std::string& line) {
    std::string text = ReadTextFile("DATA1/scenario1.dat");
    const std::size_t at = text.find(key);
    if (at == std::string::npos)
      text += line + "\n";
    else
      text.replace(at, text.find('\n', at) - at, line);
    WriteTextFile("DATA1/scenario1.dat", text);
  }
  CGPC* PC() const { return game ? game->turn.currentPC : nullptr; }
  int X() const { return game ? game->world.partyX : -1; }
  // The game freed and built again from the current save, as a load from the main menu.
  bool Reload() {
    ui->FreeGame();
    if (!ui->InitGame()) return false;
    game = ui->GetGame();
    return game->LoadCurrentGame() && ui->StartGame();
  }
};

TEST_F(SavesTest, NewGameWithTheDefaultCharacterGetsASixthOfTheCreationPoints) {
  SetScenario("CCPOINTS:", "CCPOINTS: 20");
  // A current save of an earlier game: the new game starts from nothing of it.
  WriteTextFile("save/Default1/map2.dat", "BRAXOLINDE1997 DATA V1\n\nDARK: 3\n");
  Play("1");
  ASSERT_NE(game, nullptr) << AllText();
  EXPECT_EQ(game->turn.running, 1);
  CGPC* pc = PC();
  ASSERT_NE(pc, nullptr);
  const std::int16_t attributes[6] = {5, 4, 5, 3, 3, 3};  // the template's 2 1 2 0 0 0, each + 3
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pc->attributes[i], attributes[i]) << i;
  // AC 10 + STA, AB 2 + AGI x 1.0, DDB 1 + STR x 0.5.
  const std::int16_t combat[5] = {15, 6, 1, 4, 3};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pc->baseStats[i], combat[i]) << i;
  const CGCreatureDef* def = pc->creature->def;
  EXPECT_EQ(def->ac, 15);
  EXPECT_EQ(def->dice[2], 3);
  EXPECT_EQ(def->saves[0], 1 + 4) << "REF + AGI";
  EXPECT_EQ(def->saves[1], 2 + 5) << "FORT + STA";
  EXPECT_EQ(def->saves[2], 0 + 3) << "WILL + WIS";
  EXPECT_EQ(pc->weightCapacity, (5 + 5) * 1000);
  EXPECT_EQ(game->world.partyX, 20);
  EXPECT_EQ(game->world.partyY, 30);
  EXPECT_FALSE(fs::exists("save/Default1/map2.dat"));
  EXPECT_NE(ReadTextFile("save/Default1/pc.dat").find("ATTRIB: 5 4 5 3 3 3"), std::string::npos);
  EXPECT_EQ(ReadTextFile("save/Default1/version.dat"), "BRAXOLINDE1997 DATA V1\n\nMAIN: HM-1.0\n");
  EXPECT_TRUE(NoLeftovers());
}

TEST_F(SavesTest, ANewGameWithACreatedCharacterStartsAndACancelKeepsTheCurrentSave) {
  Play("1");
  ASSERT_NE(game, nullptr) << AllText();
  ui->FreeGame();
  ui->ToMainMenu();
  const SaveContents before = Contents("save/Default1");
  const std::string shown = PlayAndShow("2X", " ");
  EXPECT_NE(shown.find("Canceled"), std::string::npos) << shown;
  EXPECT_EQ(ui->GetGame(), nullptr);
  EXPECT_EQ(Contents("save/Default1"), before);
  EXPECT_TRUE(NoLeftovers());

  Play("2P" "Wren{RETURN}1{RETURN}1{RETURN}1{RETURN}" "12{RETURN}10{RETURN}10{RETURN}8{RETURN}10{RETURN}10{RETURN}");
  ASSERT_NE(game, nullptr) << AllText();
  EXPECT_EQ(game->turn.running, 1);
  ASSERT_NE(PC(), nullptr);
  EXPECT_STREQ(PC()->creature->def->name, "Wren");
  EXPECT_EQ(game->world.arrivalCode, kArrivalNewGame);
  EXPECT_NE(ReadTextFile("save/Default1/pc.dat").find("NAME: Wren"), std::string::npos);
  EXPECT_TRUE(NoLeftovers());
}

TEST_F(SavesTest, SaveDatKeepsTheGamesOwnValuesAndItsInventoryOrder) {
  Play("1");
  ASSERT_NE(game, nullptr) << AllText();
  CGameTurnState& t = game->turn;
  game->world.exitMaps[0] = {2, 5, 6};
  game->world.exitMaps[2] = {3, 7, 8};
  game->world.borderDirection = 3;
  t.lightPoints = 40;
  t.lightStrength = 2;
  t.lightCounter = 9;
  t.foodRate = 4;
  t.foodCounter = 11;
  t.extraTurns = 2;
  t.won = 1;
  t.terrainEffect = 6;
  t.terrainEffectCounter = 300;
  t.terrainStepCount = 1;
  t.pendingTerrainSteps = 2;
  t.terrainEffectRate = 3;
  t.invOrder.reset(CreateInvOrderList(game->scenario.itemDefs.get()));
  ASSERT_NE(t.invOrder, nullptr);
  std::swap(t.invOrder->items[0], t.invOrder->items[1]);
  t.invOrderFlags = kInvOrderCustom;
  const std::vector<std::uint16_t> order(t.invOrder->items, t.invOrder->items + t.invOrder->count);
  ASSERT_EQ(game->SaveGameDat(), 1);

  game->world.exitMaps[0] = game->world.exitMaps[2] = CExitMap{};
  game->world.borderDirection = 0;
  t.lightPoints = t.lightStrength = t.lightCounter = t.foodRate = t.foodCounter = 0;
  t.extraTurns = t.won = t.terrainEffect = t.terrainEffectCounter = 0;
  t.terrainStepCount = t.pendingTerrainSteps = t.terrainEffectRate = 0;
  display->Clear();
  ASSERT_EQ(game->LoadGameDat(), 1);
  EXPECT_TRUE(ShowsLine("WARNING (LoadGameDat): Inventory order already defined; deleting existing list")) << AllText();
  EXPECT_EQ(game->world.exitMaps[0].map, 2);
  EXPECT_EQ(game->world.exitMaps[0].y, 6);
  EXPECT_EQ(game->world.exitMaps[1].map, 0);
  EXPECT_EQ(game->world.exitMaps[2].x, 7);
  EXPECT_EQ(game->world.borderDirection, 3);
  const int values[] = {t.lightPoints, t.lightStrength, t.lightCounter, t.foodRate, t.foodCounter,
                        t.extraTurns, t.won, t.terrainEffect, t.terrainEffectCounter, t.terrainStepCount,
                        t.pendingTerrainSteps, t.terrainEffectRate};
  const int expected[] = {40, 2, 9, 4, 11, 2, 1, 6, 300, 1, 2, 3};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(values[i], expected[i]) << i;
  ASSERT_NE(t.invOrder, nullptr);
  EXPECT_EQ(std::vector<std::uint16_t>(t.invOrder->items, t.invOrder->items + t.invOrder->count), order);
  // The order's own reader takes its line and no more: a keyword after it still counts.
  WriteTextFile("save/Default1/save.dat", ReadTextFile("save/Default1/save.dat") + "WON: 5\n");
  ASSERT_EQ(game->LoadGameDat(), 1);
  EXPECT_EQ(t.won, 5);
  ASSERT_NE(t.invOrder, nullptr);
  EXPECT_EQ(std::vector<std::uint16_t>(t.invOrder->items, t.invOrder->items + t.invOrder->count), order);
}

// save.dat keeps the inventory order only once the player has set one; the scenario's
// default is read again at every load. An order read from save.dat is the player's.
TEST_F(SavesTest, OnlyTheInventoryOrderThePlayerSetIsSavedAndItStaysTheirs) {
  Play("1");
  ASSERT_NE(game, nullptr) << AllText();
  const auto order = [this] {
    const CWList* o = game->turn.invOrder.get();
    return o ? std::vector<std::uint16_t>(o->items, o->items + o->count) : std::vector<std::uint16_t>{};
  };
  const auto custom = [this] { return (game->turn.invOrderFlags & kInvOrderCustom) != 0; };
  const auto saved = [] { return ReadTextFile("save/Default1/save.dat").find("INVORDER:") != std::string::npos; };
  const auto defaults = order();
  ASSERT_FALSE(defaults.empty()) << "DefaultsLast.dat's order";
  ASSERT_EQ(game->SaveGame(), 1);
  EXPECT_FALSE(saved());

  Play("{F2}ISY");
  ASSERT_TRUE(custom()) << AllText();
  const auto chosen = order();
  ASSERT_NE(chosen, defaults);
  ASSERT_EQ(game->SaveGame(), 1);
  EXPECT_TRUE(saved());
  ASSERT_EQ(game->RestartFromSave(nullptr), 1) << AllText();
  EXPECT_EQ(order(), chosen);
  EXPECT_TRUE(custom());

  Play("{F2}IDY");
  EXPECT_FALSE(custom()) << AllText();
  EXPECT_EQ(order(), defaults);
  ASSERT_EQ(game->SaveGame(), 1);
  EXPECT_FALSE(saved());
  ASSERT_EQ(game->RestartFromSave(nullptr), 1) << AllText();
  EXPECT_EQ(order(), defaults);
  EXPECT_FALSE(custom());
}

TEST_F(SavesTest, NamedSavesComeBackAsTheyWereSaved) {
  struct Case {
    const char* cfSave;
    const char* name;
    const char* stored;
    bool file;
  } cases[] = {
      {"CFSAVE: 1", "hero", "save/hero.cf", true},
      {"CFSAVE: 1", "hero.cf", "save/hero.cf", true},
      {"CFSAVE: 1", "Hero.CF", "save/Hero.CF.cf", true},
      {"CFSAVE: 0", "hero", "save/hero", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui->FreeGame();
    ui->loadName.reset();
    fs::remove_all("save");
    ui->ToMainMenu();
    SetScenario("CFSAVE:", c.cfSave);
    Play("1{RIGHT}");
    ASSERT_NE(game, nullptr) << AllText();
    ASSERT_EQ(X(), 21);
    game->turn.lightPoints = 7;  // kept in save.dat
    Play(std::string("{F3}") + c.name + "{RETURN}");
    EXPECT_EQ(fs::is_regular_file(c.stored), c.file) << AllText();
    EXPECT_EQ(fs::is_directory(c.stored), !c.file);
    EXPECT_STREQ(ui->GetLoadName(), c.name) << "remembered for the next start";
    EXPECT_NE(ReadTextFile("save/game.dat").find(std::string("LOADNAME: ") + c.name), std::string::npos);

    // Walked on: the load in play (its name offered) brings the saved state back.
    Play("{LEFT}");
    game->turn.lightPoints = 0;
    Play("{F4}{RETURN}");
    EXPECT_EQ(X(), 21) << AllText();
    EXPECT_EQ(game->turn.lightPoints, 7);
    EXPECT_EQ(game->turn.running, 1);

    // And so does the main menu's load, on a game built anew.
    Play("{LEFT}");
    ui->FreeGame();
    ui->ToMainMenu();
    Play("4{RETURN}");
    ASSERT_NE(game, nullptr) << AllText();
    EXPECT_EQ(X(), 21);
    EXPECT_EQ(game->turn.lightPoints, 7);
    EXPECT_TRUE(NoLeftovers());
  }
}

TEST_F(SavesTest, ANameTypedAtALoadIsOfferedByTheNextSaveAndLoad) {
  Play("1{F3}b{RETURN}");
  ASSERT_TRUE(fs::exists("save/b.cf")) << AllText();
  // A game that started with no names: the name typed in play is the load and the save name.
  ui->FreeGame();
  ui->loadName.reset();
  ui->ToMainMenu();
  Play("3");
  ASSERT_NE(game, nullptr) << AllText();
  ASSERT_EQ(game->GetSaveName(), nullptr);
  Play("{F4}b{RETURN}");
  EXPECT_STREQ(game->services.loadName.get(), "b") << AllText();
  EXPECT_STREQ(game->GetSaveName(), "b");
  // At the main menu the name typed is the one the new game offers.
  ui->FreeGame();
  ui->loadName.reset();
  ui->ToMainMenu();
  Play("4b{RETURN}");
  ASSERT_NE(game, nullptr) << AllText();
  EXPECT_STREQ(ui->GetLoadName(), "b");
  EXPECT_STREQ(game->GetSaveName(), "b");
}

// F4 offers the name saved last; a name typed replaces it, and one with no save is named back.
TEST_F(SavesTest, ALoadNameTypedOverTheOfferedOneThatHasNoSaveIsNamed) {
  Play("1");
  ASSERT_NE(game, nullptr) << AllText();
  Play("{F3}hero{RETURN}");
  ASSERT_TRUE(fs::exists("save/hero.cf")) << AllText();
  display->Clear();
  Play("{F4}ghost{RETURN}");
  EXPECT_TRUE(ShowsLine("Please enter save name: ghost")) << AllText();
  EXPECT_TRUE(ShowsLine("No save named ghost"));
  EXPECT_TRUE(ShowsLine("Invalid save, cancelled"));
  EXPECT_STREQ(game->GetSaveName(), "hero");
}

TEST_F(SavesTest, RefusedNamesCancelAndNothingIsWrittenOutsideSave) {
  Play("1");
  ASSERT_NE(game, nullptr) << AllText();
  const std::string tooLong(65, 'a');
  for (const std::string& name : {std::string(".."), std::string("a/b"), std::string("..\\x"),
                                  std::string("default2"), std::string("Buffer3"), tooLong, std::string("x.tmp")}) {
    SCOPED_TRACE(name);
    display->Clear();
    Play("{F3}" + name + "{RETURN}");
    EXPECT_TRUE(ShowsText("Save name refused (")) << AllText();
    EXPECT_TRUE(ShowsText("), cancelled"));
    display->Clear();
    Play("{F4}" + name + "{RETURN}");
    EXPECT_TRUE(ShowsText("Save name refused (")) << AllText();
  }
  display->Clear();
  Play("{F3}{RETURN}");
  EXPECT_TRUE(ShowsLine("Cancelled")) << AllText();
  for (const auto& entry : fs::directory_iterator("save")) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "Default1" || name == "Buffer1") << name;
  }
  for (const auto& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "DATA1" || name == "save") << name;
  }
  EXPECT_FALSE(fs::exists("x"));

  // A remembered name that is no save name is not offered.
  ui->FreeGame();
  ui->loadName.reset();
  WriteTextFile("save/game.dat", "BRAXOLINDE1997 DATA V1\n\nLOADNAME: ..\\x\n");
  EXPECT_EQ(ui->LoadGameState(), 1);
  EXPECT_EQ(ui->GetLoadName(), nullptr);
  ui->ToMainMenu();
  const std::string shown = PlayAndShow("4{RETURN}", " ");
  EXPECT_NE(shown.find("Please enter save name: Cancelled"), std::string::npos) << shown;
  EXPECT_EQ(ui->GetGame(), nullptr);
}

TEST_F(SavesTest, TheVersionWarningsCancelKeepsTheCurrentSave) {
  Play("1");
  ASSERT_NE(game, nullptr) << AllText();
  ui->FreeGame();
  // A save of no version where the party stands five cells further east.
  fs::copy("save/Default1", "old", fs::copy_options::recursive);
  WriteTextFile("old/version.dat", "BRAXOLINDE1997 DATA V1\n\n");
  std::string pc = ReadTextFile("old/pc.dat");
  pc.replace(pc.find("POS: 1 20 30"), 12, "POS: 1 25 30");
  WriteTextFile("old/pc.dat", pc);
  ASSERT_EQ(WriteSaveManifest("old", "Test"), 1);
  ASSERT_EQ(CFCombineDirFiles("old", "save/old.cf"), 1);
  const SaveContents current = Contents("save/Default1");
  ui->ToMainMenu();

  const std::string shown = PlayAndShow("4old{RETURN}Y", " ");
  EXPECT_NE(shown.find("WARNING: This save is version [undefined] but the current save version is HM-1.0."),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("Do you wish to cancel? YES"), std::string::npos);
  EXPECT_EQ(ui->GetGame(), nullptr);
  EXPECT_EQ(Contents("save/Default1"), current) << "the current save as it was";
  EXPECT_TRUE(NoLeftovers());

  // No: the old save is played, and is the current save from now on. The name typed before
  // is offered.
  Play("4{RETURN}N");
  ASSERT_NE(game, nullptr) << AllText();
  EXPECT_EQ(X(), 25);
  EXPECT_EQ(ReadTextFile("save/Default1/version.dat"), "BRAXOLINDE1997 DATA V1\n\n");
  EXPECT_TRUE(NoLeftovers());
}

TEST_F(SavesTest, AnOldSaveIsConvertedAndLoadedFromTheAdvancedOptions) {
  Play("1");
  ASSERT_NE(game, nullptr) << AllText();
  ui->FreeGame();
  fs::copy("save/Default1", "save/harrow09", fs::copy_options::recursive);
  WriteTextFile("save/harrow09/version.dat", "BRAXOLINDE1997 DATA V1\n\nMAIN: HM-0.9\n");
  WriteTextFile("save/harrow09/trigsave1.dat",
                "BRAXOLINDE1997 DATA V1\n\nTRIGGERS: 3\nT: 0 1 0\n\nPOSITIONS: 64 64\nP: 13 30 1\n");
  ASSERT_EQ(WriteSaveManifest("save/harrow09", "Test"), 1);
  ui->ToMainMenu();
  Play("A1harrow09{RETURN}YY");
  ASSERT_NE(game, nullptr) << AllText();
  EXPECT_EQ(game->turn.running, 1);
  for (const char* line : {"Version of save (source): HM-0.9", "Current save version (target): HM-1.0", "Done"})
    EXPECT_TRUE(ShowsLine(line)) << line << "\n" << AllText();
  EXPECT_NE(ReadTextFile("save/Default1/trigsave1.dat").find("TRIGGERS: 4\nT: 0 1 1\nT: 1 2 0\n"), std::string::npos);
  EXPECT_EQ(ReadTextFile("save/Default1/version.dat"), "BRAXOLINDE1997 DATA V1\n\nMAIN: HM-1.0\n");
  EXPECT_EQ(ReadTextFile("save/harrow09/version.dat"), "BRAXOLINDE1997 DATA V1\n\nMAIN: HM-0.9\n") << "the source stays";
  EXPECT_TRUE(NoLeftovers());

  // Without a directory the current save itself is converted.
  WriteTextFile("save/Default1/version.dat", "BRAXOLINDE1997 DATA V1\n\nMAIN: HM-0.9\n");
  WriteTextFile("save/Default1/trigsave1.dat", "BRAXOLINDE1997 DATA V1\n\nTRIGGERS: 3\nT: 0 1 0\n");
  ASSERT_EQ(WriteSaveManifest("save/Default1", "Test"), 1);
  ScriptKeys("YN");
  EXPECT_EQ(game->ConvertAndLoadOldSave(nullptr), 2) << AllText();
  EXPECT_EQ(ReadTextFile("save/Default1/version.dat"), "BRAXOLINDE1997 DATA V1\n\nMAIN: HM-1.0\n");
  EXPECT_TRUE(NoLeftovers()) << "not loaded, the converted save stays the current save";
}

TEST_F(SavesTest, QuitAndSaveRespectsTheMapAndAFailedRestartStopsPlay) {
  Play("1");
  ASSERT_NE(game, nullptr) << AllText();
  game->settings.messageLevel = 0;
  game->SetSaveAllowed(0);
  display->Clear();
  EXPECT_EQ(game->AskSaveOnQuit(), 1);
  EXPECT_EQ(AllText(), "") << "message level 0: nothing, and no save";
  game->settings.messageLevel = 1;
  EXPECT_EQ(game->AskSaveOnQuit(), 1);
  EXPECT_TRUE(ShowsLine("SAVE: ONLY OUTDOORS!"));
  game->SetSaveAllowed(1);
  game->turn.splitTurn = 2;
  EXPECT_EQ(game->AskSaveOnQuit(), 1);
  EXPECT_TRUE(ShowsLine("SAVE: NOT WHEN PARTY SPLIT!"));
  EXPECT_EQ(game->SaveNamedGame(), 2);
  EXPECT_TRUE(ShowsLine("NOT WHEN PARTY SPLIT!"));
  game->turn.splitTurn = 0;
  // A rat beside the party, where the scenario checks for danger.
  game->turn.dangerCheck = 1;
  CGCreature* rat = game->CreateApplyCreature(1, static_cast<std::uint16_t>(X() + 1),
                                              static_cast<std::uint16_t>(game->world.partyY), 0);
  ASSERT_NE(rat, nullptr);
  EXPECT_EQ(game->AskSaveOnQuit(), 1);
  EXPECT_TRUE(ShowsText("SAVE: NOT WHEN DANGER NEARBY!")) << AllText();
  EXPECT_EQ(game->SaveNamedGame(), 2);
  EXPECT_TRUE(ShowsLine("NOT WHEN DANGER NEARBY!")) << AllText();
  game->RemoveCreature(rat);
  EXPECT_FALSE(fs::exists("save/Default1/save.dat"));

  // The current save cannot be read after the reset: no half-reset game plays on.
  fs::remove("save/Default1/pc.dat");
  EXPECT_EQ(game->RestartFromSave(nullptr), 0);
  EXPECT_EQ(game->turn.running, 0);
  EXPECT_EQ(ui->control->endMenuRequest, 1);
  EXPECT_EQ(ui->control->endMenuSaveAllowed, 0);
}

TEST_F(SavesTest, ASaveThatDoesNotLoadAfterTheResetPutsTheCurrentSaveBack) {
  SetScenario("CFSAVE:", "CFSAVE: 0");
  Play("1{RIGHT}{F3}broken{RETURN}");
  ASSERT_TRUE(fs::is_directory("save/broken")) << AllText();
  // Whole by its manifest, but without a character to play.
  fs::remove("save/broken/pc.dat");
  ASSERT_EQ(WriteSaveManifest("save/broken", "Test"), 1);
  ASSERT_EQ(game->SaveGame(), 1);
  const SaveContents current = Contents("save/Default1");
  // Put back at once, not only at the next start.
  SaveContents atTheEndMenu;
  bool clean = false;
  ScriptKeys("{F4}{RETURN}");
  plat::ScriptCheck([&] {
    atTheEndMenu = Contents("save/Default1");
    clean = NoLeftovers();
  });
  const std::string shown = PlayAndShow("", "M");
  EXPECT_EQ(atTheEndMenu, current);
  EXPECT_TRUE(clean);
  EXPECT_NE(shown.find("ERROR (Create PC): Could not load PC"), std::string::npos) << shown;
  // Play stopped: the end menu, without its save item.
  EXPECT_NE(shown.find("*** End Menu ***"), std::string::npos);
  EXPECT_EQ(shown.find("S: Save game"), std::string::npos);
  EXPECT_EQ(ui->GetGame(), nullptr) << "M: the main menu";
  EXPECT_EQ(Contents("save/Default1"), current);
  EXPECT_TRUE(NoLeftovers());
}

// save.dat's unknown keywords are shown and read past; one cut inside its last record is damaged.
TEST_F(SavesTest, SaveDatNamesUnknownKeywordsAndACutRecord) {
  Play("1");
  ASSERT_NE(game, nullptr) << AllText();
  const struct {
    const char* text;
    int damaged;
    const char* line;  // nullptr: nothing shown
  } cases[] = {
      {"DATAID: 1\nLIGHT: 40 2\n", 0, nullptr},
      {"DATAID: 1\nZQX: 4\nLIGHT: 40 2\n", 0,
       "WARNING (LoadGameDat): save/Default1/save.dat, line 4: Unknown keyword ZQX:"},
      {"LIGHT: 40 2\nFOOD: 3\nWON: 1\n", 0, nullptr},
      {"LIGHT: 40 2\nTESPOINTS: 3 1", 1, "ERROR (LoadGameDat): save/Default1/save.dat, line 4: Incomplete record"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteTextFile("save/Default1/save.dat", std::string("BRAXOLINDE1997 DATA V1\n\n") + c.text);
    display->Clear();
    game->turn.lightPoints = 0;
    int damaged = -1;
    EXPECT_EQ(game->LoadGameDat(&damaged), 1);
    EXPECT_EQ(damaged, c.damaged);
    EXPECT_EQ(game->turn.lightPoints, 40);
    if (c.line)
      EXPECT_NE(Flat(AllText()).find(c.line), std::string::npos) << AllText();
    else
      EXPECT_EQ(Flat(AllText()).find("LoadGameDat"), std::string::npos) << AllText();
  }
}

// A named save whose save.dat was cut is refused at its load like a damaged map file.
TEST_F(SavesTest, ASaveWithACutSaveDatDoesNotPlay) {
  SetScenario("CFSAVE:", "CFSAVE: 0");
  Play("1{RIGHT}{F3}cut{RETURN}");
  ASSERT_TRUE(fs::is_directory("save/cut")) << AllText();
  WriteTextFile("save/cut/save.dat", ReadTextFile("save/cut/save.dat") + "TESPOINTS: 3");
  ASSERT_EQ(WriteSaveManifest("save/cut", "Test"), 1);
  const std::string shown = PlayAndShow("{F4}{RETURN}", "M");
  EXPECT_NE(Flat(shown).find("save/Default1/save.dat, line"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Incomplete record"), std::string::npos) << shown;
  EXPECT_NE(shown.find("*** End Menu ***"), std::string::npos) << shown;
  EXPECT_EQ(ui->GetGame(), nullptr);
}

// A failure at any write, rename, copy or unpack of a named save or a load leaves the
// player's save as it was, and the current save loadable; where only the cleaning up after a
// complete save failed, the new save stands whole.
class SaveFailuresTest : public SavesTest {
 protected:
  void SetUp() override {
    SavesTest::SetUp();
    Play("1{RIGHT}{F3}hero{RETURN}{LEFT}");
    ASSERT_NE(game, nullptr) << AllText();
    ASSERT_EQ(game->SaveGame(), 1);
    KeepBaseline();
  }
  void KeepBaseline() {
    fs::remove_all("baseline");
    fs::copy("save", "baseline", fs::copy_options::recursive);
  }
  void ResetFiles() {
    plat::ResetFaults();
    fs::remove_all("save");
    fs::copy("baseline", "save", fs::copy_options::recursive);
  }
  // op after each n-th fault of kind, on the baseline, until it runs without reaching one.
  // op gives whether it did what it was asked; the save it replaces must then be what a run
  // without faults leaves, and else what it was. Gives the faults tried.
  int EveryFault(plat::FaultSite kind, const std::string& save, const std::function<bool()>& op) {
    ResetFiles();
    EXPECT_TRUE(Reload());
    const SaveContents before = Contents(save);
    // The overworld's encounters roll with every turn: each run draws the same.
    SeedRandomWith(1);
    EXPECT_TRUE(op()) << AllText();
    const SaveContents after = Contents(save);
    EXPECT_NE(after, before);
    int n = 1;
    for (;; ++n) {
      ResetFiles();
      if (!Reload()) {
        ADD_FAILURE() << "the baseline does not load\n" << AllText();
        return n;
      }
      plat::ArmFault(kind, n);
      SeedRandomWith(1);
      const bool done = op();
      const bool fired = plat::FaultFired(kind);
      plat::ResetFaults();
      if (!fired) break;
      SCOPED_TRACE("failure " + std::to_string(n) + (done ? ", done" : ", not done"));
      EXPECT_TRUE(Contents(save) == (done ? after : before));
      EXPECT_TRUE(NoLeftovers());
      EXPECT_TRUE(Reload()) << "the current save loads\n" << AllText();
    }
    return n - 1;
  }
  // The baseline with hero saved as a directory, one step east of the current save.
  bool HeroAsADirectory() {
    SetScenario("CFSAVE:", "CFSAVE: 0");
    fs::remove("baseline/hero.cf");
    ResetFiles();
    if (!Reload()) return false;
    Play("{RIGHT}");
    ScriptKeys("{RETURN}");
    if (game->SaveNamedGame() != 1) return false;
    Play("{LEFT}");
    if (!game->SaveGame()) return false;
    KeepBaseline();
    return fs::is_directory("save/hero");
  }
  // A named save over hero, two steps east of the baseline.
  bool SaveOverHero() {
    Play("{RIGHT}{RIGHT}");
    ScriptKeys("{RETURN}Y");
    return game->SaveNamedGame() == 1;
  }
  // The load of hero in play: hero stood one step east.
  bool LoadHero() {
    ScriptKeys("{RETURN}");
    game->PromptLoadNamedGame();
    if (game->turn.running && X() == 21) return true;
    // Not loaded: the game plays on where it was, or play stopped for the end menu.
    EXPECT_TRUE(game->turn.running ? X() == 20 : ui->control->endMenuRequest == 1);
    return false;
  }
};

TEST_F(SaveFailuresTest, ANamedSaveThatFailsKeepsTheOneBefore) {
  int tried = 0;
  for (plat::FaultSite kind : {plat::FaultSite::kFileWrite, plat::FaultSite::kFileRename})
    tried += EveryFault(kind, "save/hero.cf", [this] { return SaveOverHero(); });
  EXPECT_GT(tried, 10);
  // The directory form copies the current save.
  ASSERT_TRUE(HeroAsADirectory());
  for (plat::FaultSite kind : {plat::FaultSite::kFileCopy, plat::FaultSite::kFileRename})
    EXPECT_GT(EveryFault(kind, "save/hero", [this] { return SaveOverHero(); }), 2);
}

TEST_F(SaveFailuresTest, ALoadThatFailsKeepsTheCurrentSaveAndTheGame) {
  int tried = 0;
  for (plat::FaultSite kind :
       {plat::FaultSite::kCombinedUnpack, plat::FaultSite::kFileWrite, plat::FaultSite::kFileRename})
    tried += EveryFault(kind, "save/Default1", [this] { return LoadHero(); });
  EXPECT_GT(tried, 5);
  // The directory form is copied in.
  ASSERT_TRUE(HeroAsADirectory());
  for (plat::FaultSite kind : {plat::FaultSite::kFileCopy, plat::FaultSite::kFileRename})
    EXPECT_GT(EveryFault(kind, "save/Default1", [this] { return LoadHero(); }), 2);
}

// After a crash at any rename, the next start finds one whole save: the one before until the
// new one has been taken up, and after that the new one.
TEST_F(SaveFailuresTest, ACrashAtAnyRenameLeavesOneWholeSave) {
  struct Operation {
    const char* name;
    std::string save;  // what the operation replaces
    std::function<void()> run;
  } operations[] = {
      {"named save", "save/hero.cf",
       [this] {
         Play("{RIGHT}{RIGHT}");
         ScriptKeys("{RETURN}Y");
         game->SaveNamedGame();
       }},
      {"load", "save/Default1",
       [this] {
         ScriptKeys("{RETURN}");
         game->PromptLoadNamedGame();
       }},
      {"new game", "save/Default1",
       [this] {
         ui->FreeGame();
         ui->ToMainMenu();
         Play("1");
       }},
  };
  for (const Operation& operation : operations) {
    SCOPED_TRACE(operation.name);
    // Done whole once: how many renames it makes, and what it leaves.
    ResetFiles();
    ASSERT_TRUE(Reload());
    const SaveContents before = Contents(operation.save);
    plat::ResetFaults();
    // The same draws every time: the creatures' moves go into the save.
    SeedRandomWith(7);
    operation.run();
    const int renames = plat::FaultPasses(plat::FaultSite::kRenameDone);
    const SaveContents after = Contents(operation.save);
    ASSERT_GT(renames, 1);
    ASSERT_NE(after, before);
    for (int n = 1; n <= renames; ++n) {
      SCOPED_TRACE("crash after rename " + std::to_string(n));
      ResetFiles();
      ASSERT_TRUE(Reload());
      EXPECT_EXIT(
          {
            plat::ArmFault(plat::FaultSite::kRenameDone, n, plat::FaultAction::kStop);
            SeedRandomWith(7);
            operation.run();
            std::_Exit(0);
          },
          ::testing::ExitedWithCode(plat::kFaultStopStatus), "");
      // The next start: back at the main menu, and a look at the named save.
      ui->FreeGame();
      ui->ToMainMenu();
      ASSERT_EQ(RestoreSave("save/hero.cf", "Test"), 1);
      const SaveContents found = Contents(operation.save);
      EXPECT_TRUE(found == before || found == after) << "a whole save, not a mix";
      EXPECT_TRUE(NoLeftovers());
      EXPECT_TRUE(Reload()) << "the current save loads\n" << AllText();
    }
  }
}

// A directory save and a combined save of one name are one save: the overwrite question
// comes whichever form stands, the save leaves one form only, and a load takes the newer.
TEST_F(SavesTest, ADirectoryAndACombinedSaveOfOneNameAreOneSave) {
  Play("1");
  ASSERT_NE(game, nullptr) << AllText();
  const auto make = [this](bool dir, bool cf) {
    fs::remove_all("save/old");
    fs::remove("save/old.cf");
    if (dir) fs::copy("save/Default1", "save/old", fs::copy_options::recursive);
    if (cf) {
      ASSERT_EQ(CFCombineDirFiles("save/Default1", "save/old.cf"), 1);
    }
  };
  struct Row {
    bool dir, cf;
    int cfSave;
    bool asks;
  } rows[] = {{false, false, 1, false}, {true, false, 1, true}, {false, true, 1, true},
              {false, false, 0, false}, {false, true, 0, true}, {true, true, 1, true}, {true, true, 0, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.dir ? "dir " : "") + (r.cf ? "cf " : "") + "CFSAVE " + std::to_string(r.cfSave));
    make(r.dir, r.cf);
    game->settings.cfSave = static_cast<std::uint8_t>(r.cfSave);
    game->SetSaveName("old");
    display->Clear();
    ScriptKeys(r.asks ? "{RETURN}Y" : "{RETURN}");
    EXPECT_EQ(game->SaveNamedGame(), 1) << AllText();
    EXPECT_EQ(ShowsText("Save exists, overwrite?"), r.asks) << AllText();
    EXPECT_EQ(fs::is_directory("save/old"), r.cfSave == 0);
    EXPECT_EQ(fs::is_regular_file("save/old.cf"), r.cfSave == 1);
    EXPECT_TRUE(NoLeftovers());
  }
  // Both forms left by a save cut short: the newer one loads.
  Play("{RIGHT}");
  ASSERT_EQ(game->SaveGame(), 1);
  make(true, false);
  Play("{RIGHT}");
  ASSERT_EQ(game->SaveGame(), 1);
  ASSERT_EQ(CFCombineDirFiles("save/Default1", "save/old.cf"), 1);
  const auto loaded = [this] {
    ScriptKeys("{RETURN}");
    game->SetLoadName("old");
    EXPECT_EQ(game->PromptLoadNamedGame(), 1) << AllText();
    return X();
  };
  fs::last_write_time("save/old.cf", fs::last_write_time("save/old/manifest.dat") + std::chrono::seconds(5));
  EXPECT_EQ(loaded(), 22);
  fs::last_write_time("save/old/manifest.dat", fs::last_write_time("save/old.cf") + std::chrono::seconds(5));
  EXPECT_EQ(loaded(), 21);
}

// A kill after any file-system step of any save path leaves every save it replaces whole:
// the one before or the new one, never a mix, and the next start loads it. Each path is a
// case of its own (its place in the list), so that the paths run side by side.
constexpr int kKilledSavePaths = 7;
class SaveKillTest : public SaveFailuresTest, public ::testing::WithParamInterface<int> {};

TEST_P(SaveKillTest, AKillAfterAnyFileStepOfAnySavePathLeavesWholeSaves) {
  struct Operation {
    const char* name;
    std::vector<std::string> saves;  // what the operation replaces
    std::function<void()> prepare;   // before the steps are counted
    std::function<void()> run;
  } operations[] = {
      {"F3 new", {"save/fresh.cf", "save/Default1"}, [] {},
       [this] {
         ScriptKeys("{BACK}{BACK}{BACK}{BACK}fresh{RETURN}");
         game->SaveNamedGame();
       }},
      {"F3 over an existing name", {"save/hero.cf", "save/Default1"}, [this] { Play("{RIGHT}{RIGHT}"); },
       [this] {
         ScriptKeys("{RETURN}Y");
         game->SaveNamedGame();
       }},
      {"F3 over the other form of a name", {"save/hero", "save/hero.cf", "save/Default1"},
       [this] {
         fs::remove("save/hero.cf");
         fs::copy("save/Default1", "save/hero", fs::copy_options::recursive);
         Play("{RIGHT}{RIGHT}");
       },
       [this] {
         ScriptKeys("{RETURN}Y");
         game->SaveNamedGame();
       }},
      {"new game over the current save", {"save/Default1"}, [this] {
         ui->FreeGame();
         ui->ToMainMenu();
       },
       [this] { Play("1"); }},
      {"the automatic save on leaving a map", {"save/Default1"}, [this] { Play("{RIGHT}"); },
       [this] { game->LeaveMap(1); }},
      {"loading a named save", {"save/Default1"}, [] {},
       [this] {
         ScriptKeys("{RETURN}");
         game->PromptLoadNamedGame();
       }},
      {"a conversion", {"save/Default1"},
       [this] {
         WriteTextFile("save/Default1/version.dat", "BRAXOLINDE1997 DATA V1\n\nMAIN: HM-0.9\n");
         WriteTextFile("save/Default1/trigsave1.dat", "BRAXOLINDE1997 DATA V1\n\nTRIGGERS: 3\nT: 0 1 0\n");
         ASSERT_EQ(WriteSaveManifest("save/Default1", "Test"), 1);
       },
       [this] {
         ScriptKeys("YY");
         game->ConvertAndLoadOldSave(nullptr);
       }},
  };
  static_assert(sizeof(operations) / sizeof(operations[0]) == kKilledSavePaths);
  const Operation& operation = operations[GetParam()];
  SCOPED_TRACE(operation.name);
  // Done whole once: how many steps it makes, and what it leaves.
  ResetFiles();
  ASSERT_TRUE(Reload());
  // The same draws every time: the wind and the creatures' moves go into the save.
  SeedRandomWith(7);
  operation.prepare();
  std::vector<SaveContents> before, after;
  for (const std::string& save : operation.saves) before.push_back(Contents(save));
  plat::ResetFaults();
  SeedRandomWith(7);
  operation.run();
  const int steps = plat::FaultPasses(plat::FaultSite::kFileStep);
  for (const std::string& save : operation.saves) after.push_back(Contents(save));
  ASSERT_GT(steps, 3);
  ASSERT_NE(after[0], before[0]);
  for (int n = 0; n < steps; ++n) {
    SCOPED_TRACE("killed after step " + std::to_string(n));
    ResetFiles();
    ASSERT_TRUE(Reload());
    SeedRandomWith(7);
    operation.prepare();
    EXPECT_EXIT(
        {
          plat::ArmFault(plat::FaultSite::kFileStep, n + 1, plat::FaultAction::kStop);
          SeedRandomWith(7);
          operation.run();
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(plat::kFaultStopStatus), "");
    // The next start.
    ui->FreeGame();
    ui->ToMainMenu();
    ASSERT_EQ(RecoverSaves("Test"), 1);
    for (std::size_t i = 0; i < operation.saves.size(); ++i) {
      const SaveContents found = Contents(operation.saves[i]);
      std::string mixed;
      for (const auto& [file, text] : found)
        if (!before[i].count(file) || before[i].at(file) != text) mixed += " " + file;
      mixed += " /";
      for (const auto& [file, text] : found)
        if (!after[i].count(file) || after[i].at(file) != text) mixed += " " + file;
      EXPECT_TRUE(found == before[i] || found == after[i])
          << operation.saves[i] << ": a whole save, not a mix; new and old:" << mixed;
    }
    EXPECT_TRUE(NoLeftovers());
    EXPECT_TRUE(Reload()) << "the current save loads\n" << AllText();
  }
}

INSTANTIATE_TEST_SUITE_P(EverySavePath, SaveKillTest, ::testing::Range(0, kKilledSavePaths));

// The torch picked up and saved with F3: whatever step a kill comes after, the next start
// finds the torch once, in the pack or on the road (beside the two the character starts
// with), in the current save and in the named one.
TEST_F(SavesTest, ANewGameTorchAndF3KilledAtAnyStepNeverDoubleTheTorch) {
  constexpr int kTorch = 6;
  const auto torches = [this] {
    int count = game->turn.currentPC->inventory->GetInvQuantity(kTorch);
    for (int pos = 1; pos <= game->world.items->GetCount(); ++pos)
      if (const CGItem* item = game->world.items->At(pos); item && item->defId == kTorch) count += item->quantity;
    return count;
  };
  const auto start = [this] {
    fs::remove_all("save");
    ui->FreeGame();
    ui->ToMainMenu();
    // The same draws every time: the creatures' moves decide which files the save writes.
    SeedRandomWith(7);
    Play("1{RIGHT}G");
  };
  start();
  ASSERT_NE(game, nullptr) << AllText();
  ASSERT_TRUE(ShowsLine("CMD: GET 1 Torch")) << AllText();
  const int total = torches();
  plat::ResetFaults();
  Play("{F3}torch{RETURN}");
  const int steps = plat::FaultPasses(plat::FaultSite::kFileStep);
  ASSERT_TRUE(fs::exists("save/torch.cf")) << AllText();
  ASSERT_GT(steps, 5);
  for (int n = 0; n < steps; ++n) {
    SCOPED_TRACE("killed after step " + std::to_string(n));
    start();
    EXPECT_EXIT(
        {
          plat::ArmFault(plat::FaultSite::kFileStep, n + 1, plat::FaultAction::kStop);
          Play("{F3}torch{RETURN}");
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(plat::kFaultStopStatus), "");
    ui->FreeGame();
    ui->ToMainMenu();
    ASSERT_EQ(RecoverSaves("Test"), 1);
    ASSERT_TRUE(Reload()) << AllText();
    EXPECT_EQ(torches(), total) << "the current save";
    if (fs::exists("save/torch.cf")) {
      ScriptKeys("torch{RETURN}");
      ASSERT_EQ(game->PromptLoadNamedGame(), 1) << AllText();
      game = ui->GetGame();
      EXPECT_EQ(torches(), total) << "the named save";
    }
  }
}

// A new game or a conversion that fails at any write, rename or copy leaves the current save
// as it was and loadable.
TEST_F(SaveFailuresTest, ANewGameOrAConversionThatFailsKeepsTheCurrentSave) {
  const auto newGame = [this] {
    ui->FreeGame();
    if (!ui->InitGame()) return false;
    game = ui->GetGame();
    return game->NewGameDChar() == 1 && ui->StartGame();
  };
  int tried = 0;
  for (plat::FaultSite kind : {plat::FaultSite::kFileWrite, plat::FaultSite::kFileRename})
    tried += EveryFault(kind, "save/Default1", newGame);
  EXPECT_GT(tried, 3);
  WriteTextFile("baseline/Default1/version.dat", "BRAXOLINDE1997 DATA V1\n\nMAIN: HM-0.9\n");
  WriteTextFile("baseline/Default1/trigsave1.dat", "BRAXOLINDE1997 DATA V1\n\nTRIGGERS: 3\nT: 0 1 0\n");
  ASSERT_EQ(WriteSaveManifest("baseline/Default1", "Test"), 1);
  tried = 0;
  for (plat::FaultSite kind : {plat::FaultSite::kFileWrite, plat::FaultSite::kFileRename, plat::FaultSite::kFileCopy})
    tried += EveryFault(kind, "save/Default1", [this] {
      ScriptKeys("YY");
      return game->ConvertAndLoadOldSave(nullptr) == 1;
    });
  EXPECT_GT(tried, 3);
}

}  // namespace
