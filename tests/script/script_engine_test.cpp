/*
 * Drives a CScriptEngine on its own, with no game around it. Each test builds its script in
 * memory, attaches it, steps, jumps or looks something up, and then reads the engine's public
 * fields. The test keeps ownership of the script while the engine holds the bare pointer, whereas
 * the engine's prompts and keyword list are its own to free. Values held by Def lines live in the
 * script's lines, so they need an attached script; keywords need none.
 */
#include "script/script_engine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/text_utils.h"
#include "framework/vpi_list.h"
#include "data/script_file.h"
#include "data/script_line.h"

namespace {

// Serves a new engine and one after Reset alike, so both must agree field by field. A failed
// ASSERT leaves this helper only; the calling test goes on.
void ExpectDefaults(const CScriptEngine& engine) {
  EXPECT_EQ(engine.script, nullptr);
  EXPECT_EQ(engine.lineCount, 0);
  EXPECT_EQ(engine.nextPos, 0);
  EXPECT_EQ(engine.currentPos, 0);
  EXPECT_EQ(engine.done, 0);
  EXPECT_EQ(engine.steps, 0);
  EXPECT_EQ(engine.safetyLimit, 100);
  EXPECT_EQ(engine.waitTurns, 0);
  EXPECT_EQ(engine.keyWordCapacity, 0);
  EXPECT_EQ(engine.keyWords, nullptr);
  ASSERT_NE(engine.prompt, nullptr);
  EXPECT_STREQ(engine.prompt, "> ");
  ASSERT_NE(engine.noMatch, nullptr);
  EXPECT_STREQ(engine.noMatch, "Huh?");
  EXPECT_EQ(engine.resultState, 0);
  EXPECT_EQ(engine.prevState, 0);
  EXPECT_EQ(engine.pendingTag, 0);
}

// An attached script of n empty line slots: the engine takes its capacity as the line count.
std::unique_ptr<CScript> ScriptOf(int n) {
  auto script = std::make_unique<CScript>();
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so need a
  // void function.
  EXPECT_EQ(script->Init(n, 0), 1);
  return script;
}

TEST(ScriptEngineTest, ResetPutsEveryFieldBackAndFreesWhatItOwns) {
  CScriptEngine engine;
  ExpectDefaults(engine);

  auto script = ScriptOf(3);
  // From here each field gets a value unlike its default, so one that Reset skipped would show up.
  engine.Attach(script.get());
  engine.nextPos = 2;
  engine.currentPos = 1;
  engine.done = 1;
  engine.steps = 7;
  engine.safetyLimit = 500;
  engine.waitTurns = 3;
  engine.keyWords = std::make_unique<ScriptKeyWord[]>(2);
  engine.keyWordCapacity = 2;
  ASSERT_EQ(engine.keyWords[0].Set("HELLO", 10), 1);
  // The prompt is replaced through its pointer, so Reset has to put the default text back as well
  // as release this one.
  ASSERT_EQ(UpdateAllocString(&engine.prompt, "Your answer? "), 1);
  ASSERT_EQ(UpdateAllocString(&engine.noMatch, "What?"), 1);
  engine.resultState = 3;
  engine.prevState = 1;
  engine.pendingTag = 12;

  engine.Reset();
  ExpectDefaults(engine);
}

TEST(ScriptEngineTest, AttachRaisesTheSafetyLimitToTheLineCount) {
  struct Case {
    int lines;
    std::int16_t limitBefore;
    std::int16_t limitAfter;
  };
  // The limit becomes the larger of the two numbers: 150 lines lift 100 to 150 but leave 300
  // alone.
  const Case cases[] = {
      {50, 100, 100},   // a short script keeps the default
      {150, 100, 150},  // a long one may run each of its lines once
      {150, 300, 300},  // a limit already higher stays
      {0, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    CScriptEngine engine;
    engine.safetyLimit = c.limitBefore;
    auto script = ScriptOf(c.lines);
    engine.Attach(script.get());
    EXPECT_EQ(engine.script, script.get());
    EXPECT_EQ(engine.lineCount, c.lines);
    EXPECT_EQ(engine.safetyLimit, c.limitAfter);
  }
}

TEST(ScriptEngineTest, DetachKeepsTheRunState) {
  CScriptEngine engine;
  auto script = ScriptOf(150);
  engine.Attach(script.get());
  engine.nextPos = 9;
  engine.resultState = 1;

  // Detaching clears the script pointer and nothing else, so a lineCount above 0 does not mean
  // that a script is attached.
  engine.Attach(nullptr);
  EXPECT_EQ(engine.script, nullptr);
  EXPECT_EQ(engine.lineCount, 150);
  EXPECT_EQ(engine.safetyLimit, 150);
  EXPECT_EQ(engine.nextPos, 9);
  EXPECT_EQ(engine.resultState, 1);
}

TEST(ScriptEngineTest, KeyWordsKeepTheirOwnCopies) {
  CScriptEngine engine;
  engine.keyWords = std::make_unique<ScriptKeyWord[]>(3);
  engine.keyWordCapacity = 3;
  {
    // The words of a script line that is freed before the conversation ends.
    auto word = std::make_unique<std::string>("YES");
    ASSERT_EQ(engine.keyWords[0].Set(word->c_str(), 20), 1);
    // A different address proves the copy; the word read back after this block would otherwise
    // point into a freed string.
    EXPECT_NE(engine.keyWords[0].word, word->c_str());
    ASSERT_EQ(engine.keyWords[1].Set("Y*", 30), 1);
  }
  EXPECT_STREQ(engine.keyWords[0].word, "YES");
  EXPECT_EQ(engine.keyWords[0].tag, 20);

  // Retagging with a longer word replaces the copy; the old one is freed.
  ASSERT_EQ(engine.keyWords[1].Set("YELLOW", 31), 1);
  EXPECT_STREQ(engine.keyWords[1].word, "YELLOW");
  EXPECT_EQ(engine.keyWords[1].tag, 31);
  EXPECT_EQ(engine.keyWords[2].word, nullptr);  // slots are empty until filled
  // The engine's destructor frees the list and its words: the leak checker watches this.
}

// A script of the given lines (line ID, command id, arguments) in a list of capacity slots.
struct LineSpec {
  std::int16_t lineId;
  std::uint16_t command;
  std::vector<const char*> args;
};

// Fills the slots from 0 in the order given and leaves the rest empty. The caller owns the result
// and frees it with DeleteScript.
CScript* MakeScript(int capacity, const std::vector<LineSpec>& lines) {
  auto* script = new CScript;
  EXPECT_EQ(script->Init(capacity, 0), 1);
  int slot = 0;
  for (const LineSpec& spec : lines) {
    auto* line = new CScriptLine;
    line->SetCommandID(spec.command);
    EXPECT_EQ(line->InitArgs(static_cast<int>(spec.args.size())), 1);
    for (std::size_t i = 0; i < spec.args.size(); ++i) line->SetArgCopy(static_cast<int>(i), spec.args[i]);
    // The line passes to the script here; nothing in this helper deletes it.
    EXPECT_EQ(script->SetAt(slot++, spec.lineId, line), 1);
  }
  return script;
}

constexpr std::uint16_t kDef = 20;
constexpr std::uint16_t kMessage = 6;

TEST(ScriptEngineTest, JumpsWithoutAScriptOnlyNoteTheirTag) {
  CScriptEngine engine;
  EXPECT_EQ(engine.GotoTag(12), 1);
  EXPECT_EQ(engine.pendingTag, 12);
  // The letter before the number is dropped, so "N14" notes 14 in place of the earlier 12.
  EXPECT_EQ(engine.GotoTagStr("N14"), 1);
  EXPECT_EQ(engine.pendingTag, 14);
  EXPECT_EQ(engine.done, 0);
  EXPECT_EQ(engine.GotoTagStr("P0"), 1);  // tag 0 ends the script, with or without one
  EXPECT_EQ(engine.done, 1);
}

TEST(ScriptEngineTest, AnEmptySlotEndsTheScript) {
  std::unique_ptr<CScript, void (*)(CScript*)> script(MakeScript(3, {{10, 1, {}}}), DeleteScript);
  CScriptEngine engine;
  engine.Attach(script.get());
  EXPECT_EQ(engine.Step(), nullptr);  // NOOP runs in the engine
  EXPECT_EQ(engine.done, 0);
  // The second step meets slot 1, which is empty: done is set, while currentPos stays on slot 0,
  // the last line that ran.
  EXPECT_EQ(engine.Step(), nullptr);
  EXPECT_EQ(engine.done, 1);
  EXPECT_EQ(engine.currentPos, 0);
}

TEST(ScriptEngineTest, DefLinesHoldValuesForDollarArguments) {
  // Line ID 10 occurs twice and the first one wins, so "shadowed" is not found.
  std::unique_ptr<CScript, void (*)(CScript*)> script(
      MakeScript(4, {{10, kDef, {"first", "second"}},
                     {20, kMessage, {"$10", "$30", "$0", "$", "plain"}},
                     {30, kMessage, {"not a def"}},
                     {10, kDef, {"shadowed"}}}),
      DeleteScript);
  CScriptEngine engine;
  EXPECT_EQ(engine.GetDefArg(10, 0), nullptr);  // no script yet
  engine.Attach(script.get());
  EXPECT_STREQ(engine.GetDefArg(10, 1), "second");
  EXPECT_EQ(engine.GetDefArg(10, 2), nullptr);
  EXPECT_EQ(engine.GetDefArg(30, 0), nullptr);  // not a Def line
  EXPECT_EQ(engine.GetDefArg(0, 0), nullptr);
  EXPECT_EQ(engine.GetDefArg(77, 0), nullptr);

  const CScriptLine* line = engine.GetLine(20);
  ASSERT_NE(line, nullptr);
  EXPECT_STREQ(engine.ResolveArg(line, 0), "first");
  EXPECT_STREQ(engine.ResolveArg(line, 1), "$30");
  EXPECT_STREQ(engine.ResolveArg(line, 2), "$0");
  EXPECT_STREQ(engine.ResolveArg(line, 3), "$");
  EXPECT_STREQ(engine.ResolveArg(line, 4), "plain");
  EXPECT_EQ(engine.ResolveArg(line, 5), nullptr);

  char kept[] = "copied";
  // The last argument chooses ownership: 1 stores a copy, 0 keeps the very string passed, which
  // therefore comes from AllocString and is not freed here.
  EXPECT_EQ(engine.SetDefArg(10, 0, kept, 1), 1);
  EXPECT_STREQ(engine.GetDefArg(10, 0), "copied");
  EXPECT_NE(engine.GetDefArg(10, 0), kept);
  EXPECT_EQ(engine.SetDefArg(10, 1, AllocString("taken"), 0), 1);
  // The line still holds "$10"; the lookup happens at each call, so it sees the new value.
  EXPECT_STREQ(engine.ResolveArg(line, 0), "copied");
  EXPECT_STREQ(engine.GetDefArg(10, 1), "taken");
  EXPECT_EQ(engine.SetDefArg(30, 0, kept, 1), 0);
  EXPECT_EQ(engine.SetDefArg(10, 2, kept, 1), 0);
}

TEST(ScriptEngineTest, KeyWordsMatchWithoutCaseAndUpToAStar) {
  struct Case {
    const char* keyword;
    const char* input;
    bool matches;
  };
  // Comparison stops at the star: "HEL*" needs three matching letters, and "H*LLO" accepts "Hxyz"
  // because what follows the star is ignored. The split literals keep the letter b from being read
  // as another hex digit of the escape.
  const Case cases[] = {
      {"HELLO", "hello", true},  {"HELLO", "hell", false}, {"HELLO", "hellothere", false},
      {"HEL*", "hel", true},     {"HEL*", "Help me", true}, {"HEL*", "he", false},
      {"*", "", true},           {"H*LLO", "Hxyz", true},   {"", "", true},
      {"Y", "y", true},          {"\xC4" "B", "\xE4" "b", false},  // only ASCII letters fold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.keyword) + " / " + c.input);
    CScriptEngine engine;
    ASSERT_EQ(engine.AddKeyWord(c.keyword, 7), 1);
    // The result is the keyword's tag, with 0 for no match.
    EXPECT_EQ(engine.FindKeyWord(c.input), c.matches ? 7 : 0);
  }
  CScriptEngine engine;
  EXPECT_EQ(engine.FindKeyWord("anything"), 0);  // no list
  EXPECT_EQ(engine.AddKeyWord("a", 1), 1);
  EXPECT_EQ(engine.keyWordCapacity, 64);  // made by the first keyword
  // A list exists by now, so this 0 comes from the null input.
  EXPECT_EQ(engine.FindKeyWord(nullptr), 0);
}

}  // namespace
