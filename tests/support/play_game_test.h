// Fixture for tests that play the demo's game: the application object takes every message
// and owns the fixture's input, and the game gets a test character, Wren, who walks with the
// demo's walker class (terrain group 1000) and carries nothing.
#pragma once
#include <string>

#include "support/demo_game_test.h"

class CGPC;

class PlayGameTest : public DemoGameTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Builds the game, gives it Wren, and starts it; map1 as for StartDemo.
  CGame* StartWalker(const std::string& map1 = "");
  // Scripts the keys (as ScriptKeys) and serves messages until the script is used up.
  void Play(const std::string& keys);
  CGPC* Wren() const;
};
