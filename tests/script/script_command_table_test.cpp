// The command table: every game command has exactly one entry, a handler or the marker.
#include "script/script_command_table.h"

#include <gtest/gtest.h>

#include <map>

#include "data/command_words.h"
#include "script/engine_commands.h"

namespace {

TEST(ScriptCommandTableTest, EveryGameCommandHasOneEntryAndNothingElseHasOne) {
  std::map<std::uint16_t, int> entries;
  std::size_t groups = 0;
  const ScriptCommandGroup* const* list = GetScriptCommandGroups(&groups);
  ASSERT_GT(groups, 0u);
  for (std::size_t g = 0; g < groups; ++g) {
    ASSERT_NE(list[g], nullptr);
    for (std::size_t i = 0; i < list[g]->count; ++i) {
      ++entries[list[g]->entries[i].id];
      EXPECT_NE(list[g]->entries[i].handler, nullptr) << list[g]->name << " " << list[g]->entries[i].id;
    }
  }
  // The game commands are the words' ids above the engine's own, except Test.
  std::map<std::uint16_t, const char*> commands;
  for (std::size_t i = 0; i < kScriptCommandWordCount; ++i) {
    const ScriptCommandWord& word = kScriptCommandWords[i];
    if (word.id > kLastEngineCommand && word.id != 186) commands[word.id] = word.word;
  }
  EXPECT_EQ(commands.size(), 162u);
  for (const auto& [id, word] : commands) {
    EXPECT_EQ(entries[id], 1) << word;
    EXPECT_NE(GetScriptCommandHandler(id), nullptr) << word;
  }
  for (const auto& [id, count] : entries) EXPECT_TRUE(commands.count(id)) << "entry for id " << id;
  for (std::uint16_t id : {0, 1, 22, 99, 186, 187, 188, 65535}) EXPECT_EQ(GetScriptCommandHandler(id), nullptr) << id;
}

TEST(ScriptCommandTableTest, ATestHandlerReplacesAnEntryUntilTheReset) {
  ScriptCommandHandler test = [](CGame&, CScriptEngine&, CScriptLine&) { return 1; };
  EXPECT_EQ(SetScriptCommandHandler(179, test), ScriptCommandNotBuilt);
  EXPECT_EQ(GetScriptCommandHandler(179), test);
  ResetScriptCommandTable();
  EXPECT_EQ(GetScriptCommandHandler(179), ScriptCommandNotBuilt);
}

}  // namespace
