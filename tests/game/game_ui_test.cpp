#include "game/game_ui.h"

#include <string>

#include "framework/game_ui_factory.h"
#include "framework/shell.h"
#include "game/game_ui_factory_registration.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "support/headless_test.h"

namespace {

class GameUITest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetShellState();
    RegisterGameUIFactory();
  }
  void TearDown() override {
    SetGameUIFactory(nullptr);
    ResetShellState();
    HeadlessTest::TearDown();
  }
};

TEST_F(GameUITest, ShowsTheTitleAndEscEndsTheProgram) {
  std::string shown;
  plat::ScriptCheck([&] { shown = plat::DumpTextDisplays(); });
  plat::ScriptKey(plat::kVkEscape);
  plat::ScriptCheck([] { ADD_FAILURE() << "the program went on after Esc"; });
  EXPECT_EQ(ExeMain(nullptr, nullptr, ""), 1);
  EXPECT_NE(shown.find("== main ==\nKelvo Framework (v2.0)\n"), std::string::npos) << shown;
  EXPECT_FALSE(plat::IsStuck());
}

TEST_F(GameUITest, ReadsATypedLineAndPrintsItBack) {
  std::string shown;
  plat::ScriptKey(plat::kVkReturn);
  plat::ScriptText("Hello, Kelvo!");
  plat::ScriptKey(plat::kVkReturn);
  plat::ScriptCheck([&] { shown = plat::DumpTextDisplays(); });
  plat::ScriptKey(plat::kVkEscape);
  EXPECT_EQ(ExeMain(nullptr, nullptr, ""), 1);
  EXPECT_NE(shown.find("\n> Hello, Kelvo!\nYou typed: Hello, Kelvo!\n"), std::string::npos) << shown;
}

TEST_F(GameUITest, ClosingTheWindowQuits) {
  plat::ScriptClose();
  EXPECT_EQ(ExeMain(nullptr, nullptr, ""), 1);
  EXPECT_FALSE(plat::IsStuck());
}

}  // namespace
