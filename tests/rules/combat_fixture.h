// Fixture of the combat and creature AI tests: the walker Wren on the tests' 20 x 30 grass
// map (map 1, "walk") with the demo's creature definitions, at (5, 5); fights fought where
// they start (the demo's scenario opens zoom maps), no wind, the first turn of the map over,
// random draws and debug output as at load.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "data/power.h"
#include "framework/debug_output.h"
#include "framework/random.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/walker_game_fixture.h"

// The demo's creature definitions.
constexpr std::uint16_t kRat = 1;       // 6 HP, AC 11, AB 1, 1d4, 10 XP, LAND
constexpr std::uint16_t kSpider = 2;    // 9 HP, a venom power
constexpr std::uint16_t kGuard = 3;     // 20 HP, DEFENDER, FEARLESS
constexpr std::uint16_t kMerchant = 4;  // 8 HP

class CombatTest : public WalkerGameTest {
 protected:
  void SetUp() override {
    WalkerGameTest::SetUp();
    ResetRandom();
    ResetDebugOutput();
  }
  void TearDown() override {
    EXPECT_EQ(GetRandomScriptErrors(), "");
    ResetDebugOutput();
    ResetRandom();
    WalkerGameTest::TearDown();
  }
  // The game on map 1 with these border lines and map file sections.
  CGame* Start(const std::string& borders = "B: ALL ; FILL 1\n", const std::string& sections = "AIATTACKTYPE: NORMAL\n") {
    WriteTestMapSet(borders);
    if (!StartWalker(DemoMapFile(sections))) return nullptr;
    game->settings.wind = 0;
    game->turn.currentWind = 0;
    game->world.firstTurn = 0;
    // The rat's THEFT would draw in every fight these tests stage; the powers' tests try it.
    if (CGCreatureDef* rat = game->scenario.creatureDefs->At(kRat)) {
      delete rat->power;
      rat->power = nullptr;
    }
    display->Clear();
    return game;
  }
  void PlaceParty(int x, int y) {
    game->world.partyX = x;
    game->world.partyY = y;
    Wren()->creature->x = static_cast<std::int16_t>(x);
    Wren()->creature->y = static_cast<std::int16_t>(y);
  }
  CGCreature* Make(std::uint16_t def, int x, int y) { return game->CreateApplyCreature(def, x, y, 0); }
  CGCreature* MakeIn(std::uint16_t def, int x, int y, int mode) {
    CGCreature* c = Make(def, x, y);
    if (c) c->aiMode = static_cast<std::uint8_t>(mode);
    return c;
  }
  // A clean display, and these results for the draws that follow.
  void Fresh(std::vector<int> draws) {
    display->Clear();
    SetRandomScript(std::move(draws));
  }
  CGCreatureDef* Def(std::uint16_t id) const { return game->scenario.creatureDefs->At(id); }
  void SetCell(int x, int y, std::uint16_t tile) {
    std::uint16_t* cells = game->world.Cells();
    ASSERT_NE(cells, nullptr);
    cells[y * game->world.Width() + x] = tile;
  }
  // The ranges of the draws made since the log was cleared, as "min-max" words.
  static std::string DrawRanges() {
    std::string out;
    for (const RandomDraw& d : GetRandomLog()) {
      if (!out.empty()) out += ' ';
      out += std::to_string(d.min) + "-" + std::to_string(d.max);
    }
    return out;
  }
  // What the main display shows since it was last cleared, without the empty row the
  // cursor stands on.
  std::string Said() const {
    std::string text = AllText();
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }
};
