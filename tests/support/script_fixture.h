// Fixture for tests that run scripts: the console fixture, a game object on data set 1 of the
// test's directory (with its own command rows), and the random generator and debug switch
// as at load.
#pragma once
#include <memory>
#include <string>

#include "game/game.h"
#include "support/console_fixture.h"

class ScriptTest : public ConsoleTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // DATA1/script<id>.dat: "SCRIPT: <capacity>" (0: the number of lines) and the lines.
  static void WriteScript(int id, const std::string& lines, int capacity = 0);
  // What the text display holds, without the line break that ends its last line.
  std::string Printed() const;
  std::unique_ptr<CGame> game;
};
