/*
 * Runs a table of texts through ScriptStateFromText and compares the resulting states.
 */
#include "script/script_state.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(ScriptStateTest, WordsAndNumbers) {
  // Numbers keep their low 32 bits: 4294967297 is 2^32 + 1 and gives 1.
  const std::pair<const char*, int> cases[] = {{"NORM", 0}, {"ERROR", 1}, {"ABORT", 2}, {"INC", 3},
                                               {"TRM", 4},  {"norm", 0},  {"7", 7},     {"x", 0},
                                               {"-2", -2},  {" 3x", 3},   {"4294967297", 1},
                                               {"99999999999999999999", -1}};
  for (const auto& [text, state] : cases) EXPECT_EQ(ScriptStateFromText(text), state) << text;
}

}  // namespace
