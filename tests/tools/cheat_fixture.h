// Fixture of the cheat tests: Wren on a copy of the demo with CHEAT in its scenario1.dat and
// the cheat scripts and key map of tests/fixtures/cheat laid over it.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "framework/text_display.h"
#include "game/game.h"
#include "support/walker_game_fixture.h"

class CheatGameTest : public WalkerGameTest {
 protected:
  void SetUp() override {
    WalkerGameTest::SetUp();
    for (const char* name : {"keymap.dat", "script-chtinv.dat", "script-chtipcA.dat", "script-test.dat"})
      WriteTextFile(std::string("DATA1/") + name, ReadTextFile(FixturePath(std::string("cheat/") + name)));
    WriteTextFile("DATA1/scenario1.dat", ReadTextFile("DATA1/scenario1.dat") + "\nCHEAT\n");
  }
  CGame* StartCheats(const std::string& map1 = "") {
    CGame* started = StartWalker(map1);
    if (started) display->Clear();
    return started;
  }
  // One F12 with the keys it reads: what it printed.
  std::string Cheat(const std::string& keys) {
    display->Clear();
    ScriptKeys(keys);
    EXPECT_EQ(game->CheatMenu(), 1) << AllText();
    return AllText();
  }
};
