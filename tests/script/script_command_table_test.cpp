// The command rows: every command has exactly one row, which declares its arguments, and a
// game's own rows change that game alone.
#include "script/script_command_table.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>

#include "data/command_words.h"
#include "game/game.h"
#include "script/engine_commands.h"

namespace {

// The factories refuse a reason with the wrong conversions at compile time; a row written as a
// plain record is held to the same here.
bool TakesOne(const char* format, char conversion) { return ScriptFormatTakesOne(format, conversion); }

// A row's declaration as it must stand for the dispatcher to read it safely.
void ExpectWellDeclared(const ScriptCommandEntry& row, const char* word) {
  const ScriptArgList& args = row.args;
  EXPECT_TRUE(args.declared) << word;
  // Passes when exactly one handler is set: with both the two sides are false, with neither they
  // are both true, and equal sides fail.
  EXPECT_NE(row.handler.game == nullptr, row.handler.engine == nullptr) << word << ": one handler";
  // A game handler takes a CGame&, so its row has to ask for a game, and a row with an engine
  // handler must not.
  EXPECT_EQ((row.needs & kScriptNeedsGame) != 0, row.handler.game != nullptr) << word;
  EXPECT_LE(args.optional, args.count) << word;
  // Options come on top of the fixed arguments, so a row with an option table must also allow more
  // arguments than count.
  if (args.options) {
    EXPECT_TRUE(args.more) << word;
  }
  int amounts = 0;  // the view keeps one
  for (int i = 0; i < args.count; ++i) {
    const ScriptArg& arg = args.fixed[i];
    SCOPED_TRACE(std::string(word) + " argument " + std::to_string(i));
    EXPECT_NE(arg.kind, ScriptArgKind::kNone);
    if (arg.kind == ScriptArgKind::kAmount) {
      ++amounts;
      EXPECT_NE(arg.forms, 0) << "an amount of some form";
      if (arg.reason) {
        // The conversion has to fit what the message quotes: text for an amount or a word, a
        // number for a range or a slot. A mismatch in a printf format is undefined behaviour.
        EXPECT_TRUE(TakesOne(arg.reason, 's')) << arg.reason;
      }
    }
    if (arg.ranged) {
      EXPECT_TRUE(arg.reason == nullptr || TakesOne(arg.reason, 'd')) << arg.reason;
    }
    if (arg.kind == ScriptArgKind::kSlot) {
      const ScriptObjectKind kind = arg.slot;
      EXPECT_TRUE(kind == ScriptObjectKind::kCreature || kind == ScriptObjectKind::kVehicle ||
                  kind == ScriptObjectKind::kLocation || kind == ScriptObjectKind::kItem)
          << "a map object's kind";
      if (arg.reason) {
        EXPECT_TRUE(TakesOne(arg.reason, 'd')) << arg.reason;
      }
    }
    if (arg.kind == ScriptArgKind::kOneOf) {
      // ASSERT returns from this function before the null table is read below. The caller goes on
      // with the next row.
      ASSERT_NE(arg.words, nullptr);
      if (arg.words->invalid) {
        EXPECT_TRUE(TakesOne(arg.words->invalid, 's')) << arg.words->invalid;
      }
    }
  }
  EXPECT_LE(amounts, 1) << word;
  // Places past count must stay empty, which catches a row whose count is smaller than the
  // arguments it lists.
  for (int i = args.count; i < kScriptArgMax; ++i) EXPECT_EQ(args.fixed[i].kind, ScriptArgKind::kNone) << word;
  if (args.options && args.options->invalid) {
    EXPECT_TRUE(TakesOne(args.options->invalid, 's')) << word;
  }
}

// Counts the rows by id over all groups, then compares in both directions. Going through the
// commands finds missing and doubled rows, going through the rows finds those whose id is no
// command.
TEST(ScriptCommandTableTest, EveryCommandHasOneRowThatDeclaresItsArguments) {
  std::map<std::uint16_t, int> rows;
  std::size_t groups = 0;
  const ScriptCommandGroup* const* list = GetScriptCommandGroups(&groups);
  ASSERT_GT(groups, 0u);
  for (std::size_t g = 0; g < groups; ++g) {
    ASSERT_NE(list[g], nullptr);
    for (std::size_t i = 0; i < list[g]->count; ++i) {
      const ScriptCommandEntry& row = list[g]->entries[i];
      ++rows[row.id];
      ExpectWellDeclared(row, GetScriptCommandWord(row.id));
      // Ids up to kLastEngineCommand carry an engine handler and those above it a game handler, so
      // a command on the wrong side of that limit fails here.
      EXPECT_EQ(row.handler.engine != nullptr, row.id <= kLastEngineCommand) << list[g]->name << " " << row.id;
    }
  }
  // The commands are the words' ids, except Test.
  std::map<std::uint16_t, const char*> commands;
  for (std::size_t i = 0; i < kScriptCommandWordCount; ++i) {
    const ScriptCommandWord& word = kScriptCommandWords[i];
    // Keyed by id, so an alias adds no second command. A later word replaces an earlier one of the
    // same id, which matters just for the failure text.
    if (word.id != 186) commands[word.id] = word.word;
  }
  EXPECT_EQ(commands.size(), 184u);
  for (const auto& [id, word] : commands) {
    // For a command without a row, operator[] adds a count of 0, which fails against 1. The added
    // id is a command's, so the reverse check below still holds.
    EXPECT_EQ(rows[id], 1) << word;
    ASSERT_NE(GetScriptCommandRow(id), nullptr) << word;
    EXPECT_EQ(GetScriptCommandRow(id)->id, id) << word;
  }
  for (const auto& [id, count] : rows) EXPECT_TRUE(commands.count(id)) << "row for id " << id;
  // 186 has a word but no row, and 65535 is the largest id the type can hold. Both must give null
  // like the unused ids.
  for (std::uint16_t id : {0, 99, 186, 187, 188, 65535}) EXPECT_EQ(GetScriptCommandRow(id), nullptr) << id;
  EXPECT_STREQ(GetScriptCommandWord(6), "Message") << "the word, not its alias";
  EXPECT_STREQ(GetScriptCommandWord(23), "CMessage");
}

TEST(ScriptCommandTableTest, TheBuiltGroupsHoldNoMarker) {
  // Messages, flags, iterators and calls.
  const std::uint16_t built[] = {23,  24,  25,  26,  27,  85,  91,  115, 125, 126, 156, 157, 158, 71,
                                 72,  73,  74,  75,  76,  77,  78,  98,  119, 120, 100, 101, 102, 103,
                                 104, 105, 106, 107, 149, 150, 151, 152, 153, 154, 179, 180, 181, 183};
  // The loops check just the ids that are listed, so the written count is what reveals one dropped
  // by mistake.
  EXPECT_EQ(std::size(built), 42u);
  // Position and movement, world state, tiles.
  const std::uint16_t placed[] = {28,  30,  31,  32,  37,  122, 29, 79, 80, 81, 82, 83, 84, 123, 124,
                                  145, 147, 148, 155, 159, 160, 33, 34, 35, 36, 39, 40, 41, 42};
  EXPECT_EQ(std::size(placed), 29u);
  // A failed ASSERT leaves the lambda and not the test, so the remaining ids are still checked
  // after a missing row.
  auto expectBuilt = [](std::uint16_t id) {
    const ScriptCommandEntry* row = GetScriptCommandRow(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_TRUE(row->handler.game || row->handler.engine) << GetScriptCommandWord(id);
  };
  for (std::uint16_t id : built) expectBuilt(id);
  for (std::uint16_t id : placed) expectBuilt(id);
}

TEST(ScriptCommandTableTest, TheTargetingAndPartyCommandsAreBuilt) {
  for (std::uint16_t id : {89, 90, 92, 93, 94, 95, 96, 97, 184, 185}) {
    const ScriptCommandEntry* row = GetScriptCommandRow(id);
    // Here ASSERT stands in the test body itself: the first missing row ends the test, before the
    // next line could read through null.
    ASSERT_NE(row, nullptr) << id;
    EXPECT_TRUE(row->handler.game || row->handler.engine) << GetScriptCommandWord(id);
  }
}

TEST(ScriptCommandTableTest, TheDefinitionCommandsAreBuilt) {
  // Both ends count, which makes 17 ids.
  for (std::uint16_t id = 161; id <= 177; ++id) {
    const ScriptCommandEntry* row = GetScriptCommandRow(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_TRUE(row->handler.game || row->handler.engine) << GetScriptCommandWord(id);
  }
}

TEST(ScriptCommandTableTest, TheMapObjectCreatureAndZoomMapCommandsAreBuilt) {
  const std::uint16_t built[] = {38, 43, 44, 45, 46, 47, 51, 130, 48, 49, 50, 52, 53, 55,
                                 56, 68, 70, 178, 57, 58, 59, 60, 61, 62, 63, 64, 65};
  EXPECT_EQ(std::size(built), 27u);
  for (std::uint16_t id : built) {
    const ScriptCommandEntry* row = GetScriptCommandRow(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_TRUE(row->handler.game || row->handler.engine) << GetScriptCommandWord(id);
  }
}

// Serves by its address: the test compares handler.game with it and does not run it.
int Stand(CGame&, CScriptEngine&, const ScriptArgView&) { return 1; }

// One game is changed and the other serves as the control. Rows are compared by address, so an
// untouched game must hand out the very record that GetScriptCommandRow gives.
TEST(ScriptCommandTableTest, AGamesOwnRowsChangeThatGameAlone) {
  CGame game;
  CGame other;
  const ScriptCommandEntry* declared = GetScriptCommandRow(179);
  EXPECT_EQ(game.scriptCommands.Get(179), declared);
  EXPECT_EQ(game.scriptCommands.Get(6), GetScriptCommandRow(6)) << "the engine's rows are read here too";

  // A stand-in handler keeps the declared arguments; a whole row brings its own.
  ASSERT_EQ(game.scriptCommands.SetHandler(179, Stand), 1);
  const ScriptCommandEntry* stand = game.scriptCommands.Get(179);
  ASSERT_NE(stand, nullptr);
  EXPECT_EQ(stand->handler.game, Stand);
  const ScriptCommandEntry row{179, kScriptNeedsMap, Args(kArgU16), Stand};
  // Replaces the row that already has the Stand handler, so an earlier change does not block a
  // later one.
  ASSERT_EQ(game.scriptCommands.Install(row), 1);
  EXPECT_EQ(game.scriptCommands.Get(179)->needs, kScriptNeedsMap);
  EXPECT_EQ(other.scriptCommands.Get(179), declared);
  EXPECT_EQ(GetScriptCommandRow(179), declared);

  // The engine's commands run without a game, ids without a command have none to replace.
  for (std::uint16_t id : {0, 6, 22, 99, 186, 187, 188}) {
    EXPECT_EQ(game.scriptCommands.SetHandler(id, Stand), 0) << id;
    EXPECT_EQ(game.scriptCommands.Install({id, kScriptNeedsGame, Args(), Stand}), 0) << id;
  }
  // The null is what is refused here, since 179 accepted a handler above. A row thus cannot lose
  // its handler this way.
  EXPECT_EQ(game.scriptCommands.SetHandler(179, nullptr), 0);

  // Takes back the handler and the whole row together, and Get gives the common row again.
  game.scriptCommands.Reset();
  EXPECT_EQ(game.scriptCommands.Get(179), declared);
}

// Words are told apart by their first eight letters, and longer ones by the rest too.
TEST(ScriptCommandTableTest, AWordOfATableIsFoundWholeAndWithCase) {
  // Three of the words begin with the same eight characters, "-SETTARG", so they differ only in
  // the rest, while ABCDEFGH is exactly eight long and has no rest. The array is static because a
  // constexpr table can point only to objects with static storage.
  static constexpr ScriptWordEntry kWords[] = {{"-SET", 1},          {"-SETN", 2},         {"-SETTARGET", 3},
                                               {"-SETTARGETVAL", 4}, {"-SETTARGE", 5},     {"ABCDEFGH", 6}};
  constexpr ScriptWordTable table = WordTable(kWords, nullptr);
  // Several misses lie one letter beside a word: -SETTARGETVA is one short of -SETTARGETVAL, and
  // ABCDEFGHI one longer than ABCDEFGH. The value 0 can stand for none because no word in the
  // table has it.
  const struct {
    const char* word;
    int value;  // 0: none
  } cases[] = {{"-SET", 1},           {"-SETN", 2},     {"-SETTARGET", 3}, {"-SETTARGETVAL", 4}, {"-SETTARGE", 5},
               {"ABCDEFGH", 6},       {"-SE", 0},       {"-SETTARGETVA", 0}, {"-SETTARGETVALS", 0}, {"ABCDEFG", 0},
               {"ABCDEFGHI", 0},      {"-set", 0},      {"", 0}};
  for (const auto& c : cases) {
    const ScriptWordEntry* found = table.Find(c.word);
    EXPECT_EQ(found ? found->value : 0, c.value) << c.word;
  }
  EXPECT_EQ(table.Find(nullptr), nullptr);
}

}  // namespace
