// Fixture for tests of a party walking the demo scenario: the game built through the
// application object with a test character, Wren, a walker of terrain class 1000 who carries
// nothing, and small test maps written into the data set in place of the overworld.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "support/demo_game_fixture.h"

class CGCreature;
class CGPC;

class WalkerGameTest : public DemoGameTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Builds the game, gives it the walker and starts it; map1 (when not empty) replaces the
  // overworld's map file first.
  CGame* StartWalker(const std::string& map1 = "");
  // From now on the application object takes every message, with the fixture's input, as in
  // play: keys reach the game's key handlers.
  void PlayThroughTheGame();
  // Scripts the keys (as ScriptKeys) and serves messages until the script is used up.
  void Play(const std::string& keys);
  CGPC* Wren() const { return pc; }
  // A member joins Wren's party (made with her in slot 1 when there is none) in the next
  // slot; the party list owns it.
  CGPC* JoinParty(const char* name, int hp, int maxHp);
  // The arrow key from the party towards a creature on a side of its cell; empty otherwise.
  std::string KeyTowards(const CGCreature* c) const;
  // The arrow key of one step towards a creature, along the longer way.
  std::string StepTowards(const CGCreature* c) const;
  CGPC* pc = nullptr;  // owned by the game
  // Wren starts with the demo's first-howl flag (see HearTheFirstHowl): no wolf at the start.
  bool firstHowlHeard = false;

 private:
  bool playing_ = false;
};

// Tiles of the test data set: the demo's, and three of the tests' own.
constexpr std::uint16_t kGrass = 1;
constexpr std::uint16_t kDeepWater = 2;
constexpr std::uint16_t kShallows = 4;
constexpr std::uint16_t kMountains = 8;
constexpr std::uint16_t kTownWall = 16;
constexpr std::uint16_t kThicket = 50;  // terrain 101: class 1000 walks it at a step cost of 2
constexpr std::uint16_t kBridge = 51;   // terrain UNBLOCKED

// The map cell file DATA1/<name>.map: width x height cells of tile(x, y).
void WriteMapCells(const std::string& name, int width, int height,
                   const std::function<std::uint16_t(int, int)>& tile);
// MAPSET.dat of the tests: map 1 the 20 x 30 grass map "walk" starting at (5, 5) with the
// given lines (its borders), map 2 Harrowmere as in the demo, map 3 a copy of "walk" with
// FILL edges, maps 10 and 11 the demo's zoom maps.
void WriteTestMapSet(const std::string& map1Lines);
