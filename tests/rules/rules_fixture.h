// Fixture of the rules tests: the console of ConsoleTest, random draws and debug output as at
// load, so scripted draws and their log start clean.
#pragma once
#include "framework/debug_output.h"
#include "framework/random.h"
#include "support/console_fixture.h"

// One file of a table of reader faults: does it still give a table, and which line it prints.
struct LoadCase {
  const char* name;
  const char* text;
  bool loads;
  const char* message;
};

class RulesTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    ResetRandom();
    ResetDebugOutput();
  }
  void TearDown() override {
    EXPECT_EQ(GetRandomScriptErrors(), "");
    ResetDebugOutput();
    ResetRandom();
    ConsoleTest::TearDown();
  }
};
