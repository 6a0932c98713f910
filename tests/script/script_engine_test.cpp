#include "script/script_engine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "framework/text_utils.h"
#include "framework/vpi_list.h"

namespace {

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
std::unique_ptr<CVPIList> ScriptOf(int n) {
  auto script = std::make_unique<CVPIList>();
  EXPECT_EQ(script->Init(n, 0), 1);
  return script;
}

TEST(ScriptEngineTest, ResetPutsEveryFieldBackAndFreesWhatItOwns) {
  CScriptEngine engine;
  ExpectDefaults(engine);

  auto script = ScriptOf(3);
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

}  // namespace
