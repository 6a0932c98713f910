// Fixture of the rules tests: the console of ConsoleTest, random draws and debug output as at
// load, so scripted draws and their log start clean.
#pragma once
#include "framework/debug_output.h"
#include "framework/random.h"
#include "support/console_test.h"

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
