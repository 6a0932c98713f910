/*
 * Gives each script test a new game between two resets of the random generator and debug switch,
 * so neither carries over to the next test.
 */
#include "support/script_fixture.h"

#include <algorithm>

#include "framework/debug_output.h"
#include "framework/random.h"

namespace {

void ResetModules() {
  ResetRandom();
  ResetDebugOutput();
}

}  // namespace

void ScriptTest::SetUp() {
  ConsoleTest::SetUp();
  ResetModules();
  game = std::make_unique<CGame>();
}

void ScriptTest::TearDown() {
  game.reset();
  ResetModules();
  ConsoleTest::TearDown();
}

void ScriptTest::WriteScript(int id, const std::string& lines, int capacity) {
  // Counts line breaks, not lines: "10 A\n20 B" gives a capacity of 1, so the last line needs its
  // break too.
  if (capacity == 0) capacity = static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
  WriteTextFile("DATA1/script" + std::to_string(id) + ".dat", "SCRIPT: " + std::to_string(capacity) + "\n" + lines);
}

std::string ScriptTest::Printed() const {
  std::string text = AllText();
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}
