// Fixture for tests of a game on the demo scenario: DATA1 copied into the test's directory,
// a game built and started through the application object as the main menu does, and reads
// of what the overhead display's overlay shows.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/game_ui.h"
#include "support/console_fixture.h"

class CGame;

class DemoGameTest : public ConsoleTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Builds and starts the game; map1 (when not empty) replaces the overworld's map file first.
  CGame* StartDemo(const std::string& map1 = "");
  // The same as a new game with the default character starts it: the scenario's pc.dat and
  // its inventory order. nullptr when a step fails.
  CGame* StartWithDefaultCharacter();
  std::uint16_t OverlayAt(int x, int y) const;  // 0 for nothing, or outside
  // The demo's template character (DATA1/pc.dat) carries the first-howl flag: the game's first
  // howl brings no wolf, and the draws of the game are those of a demo without it. For tests
  // about something else near the start, where the wolf would stand in the way.
  void HearTheFirstHowl();
  std::unique_ptr<CGameUI> ui = std::make_unique<CGameUI>();
  CGame* game = nullptr;
};

// The flag the demo's first howl of a game sets when it brings its Grey Wolf.
constexpr int kFirstHowlFlag = 32;

// The demo's overworld map file with only the given sections (no objects when empty).
std::string DemoMapFile(const std::string& sections);
