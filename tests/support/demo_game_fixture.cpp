/*
 * Starts the demo scenario for a test, either directly or with the character read from its
 * template file. Set-up copies the data and lends the console's display to the interface object,
 * and tear-down takes it back before that object is destroyed. The remaining helpers edit or build
 * data files, which has to happen before the start that reads them.
 */
#include "support/demo_game_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "display/map_display.h"
#include "framework/cell_array.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui_control.h"

void DemoGameTest::SetUp() {
  ConsoleTest::SetUp();
  std::filesystem::copy(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1",
                        std::filesystem::copy_options::recursive);
  // A game plays from its current save, which a new game makes: leaving a map saves there.
  std::filesystem::create_directories("save/Default1");
  ui->control = std::make_unique<CGameUIControl>();
  ui->control->mode = kUIModeMainMenu;
  // Borrowed from the fixture, and let go of before the object dies.
  ui->textDisplay.reset(display);
  ui->fsTextDisplay.reset(display);
  ui->screenWidth = ui->screenHeight = 11;
  ui->timerPeriod = 250;
  ui->tdAutoPosition = 0;
}

void DemoGameTest::TearDown() {
  // The game is freed while the displays are still attached. Both pointers hold the same display,
  // which ConsoleTest deletes, so they must be released before the reset or it would be deleted
  // more than once.
  ui->FreeGame();
  (void)ui->textDisplay.release();
  (void)ui->fsTextDisplay.release();
  ui.reset();
  ConsoleTest::TearDown();
}

CGame* DemoGameTest::StartDemo(const std::string& map1) {
  // Written before InitGame and StartGame so that they find the test's map; an empty string keeps
  // the demo's own.
  if (!map1.empty()) WriteTextFile("DATA1/map1.dat", map1);
  if (!ui->InitGame() || !ui->StartGame()) return nullptr;
  game = ui->GetGame();
  return game;
}

CGame* DemoGameTest::StartWithDefaultCharacter() {
  if (!ui->InitGame()) return nullptr;
  game = ui->GetGame();
  // Evaluated left to right: the character and the defaults come before StartGame, and the first
  // failure skips the rest.
  if (!game->CreatePCFromFile("DATA1\\pc.dat") || !game->LoadGameDefaultsLastFile("INVORDER:") || !ui->StartGame())
    return nullptr;
  return game;
}

std::uint16_t DemoGameTest::OverlayAt(int x, int y) const {
  const CBArray* overlay = ui->ohDisplay ? ui->ohDisplay->GetOL() : nullptr;
  std::uint16_t tile = 0;
  // A missing display, a missing overlay and a cell that cannot be read all give 0.
  if (!overlay || !overlay->GetCell(&tile, x, y)) return 0;
  return tile;
}

void DemoGameTest::HearTheFirstHowl() {
  std::string text = ReadTextFile("DATA1/pc.dat");
  const std::string flags = "FLAGS: 256; 2 1\n";
  const std::size_t at = text.find(flags);
  ASSERT_NE(at, std::string::npos) << "the template's flags changed";
  // Appends a pair to the existing flags line. Call this before StartWithDefaultCharacter, which
  // reads the file.
  text.replace(at, flags.size(), "FLAGS: 256; 2 1; " + std::to_string(kFirstHowlFlag) + " 1\n");
  WriteTextFile("DATA1/pc.dat", text);
}

std::string DemoMapFile(const std::string& sections) { return "BRAXOLINDE1997 DATA V1\n\n" + sections; }
