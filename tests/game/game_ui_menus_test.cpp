// The in-game menus as units (a game object without its later modules): the options menu,
// its advanced options, the end menu; and what the message handler does with timer ticks,
// keys during a timed pause and the text-only switch.
#include <memory>
#include <string>

#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/text_input.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "game/game_ui_control.h"
#include "platform/headless.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "support/console_fixture.h"

namespace {

// A CGameUI with no more than its control block, a game and the fixture's main display filled in,
// so a menu can be called directly. A menu call takes its keys from the script and returns when it
// ends, so each test queues keys first, calls the menu, then looks at what was printed and at the
// state of ui.
class GameUIMenusTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // The debug switch lives outside the CGameUI object. Without a reset here and in TearDown, a
    // test that turns it on would print markers into the next one.
    ResetDebugOutput();
    ui.control = std::make_unique<CGameUIControl>();
    ui.control->mode = kUIModeOverhead;
    ui.game = std::make_unique<CGame>();
    ui.textDisplay.reset(display);  // borrowed from the fixture
  }
  void TearDown() override {
    // The display belongs to the fixture, so it is released and not deleted. The comparison leaves
    // alone a display that a test made itself, which ui then has to free.
    if (ui.textDisplay.get() == display) (void)ui.textDisplay.release();
    owned.reset();
    ResetDebugOutput();
    ConsoleTest::TearDown();
  }
  std::unique_ptr<CGameUI> owned = std::make_unique<CGameUI>();
  // Declared after owned because members are initialised in the order of declaration. The
  // reference dangles once TearDown has reset owned, so nothing may use ui after that.
  CGameUI& ui = *owned;
};

TEST_F(GameUIMenusTest, OptionsMenuListsEveryItem) {
  // X picks none of the items, so the menu returns with its whole list still on the display.
  ScriptKeys("X");
  ui.OptionsMenu();
  for (const char* line : {"OPTIONS", "*** Options ***", "Q: Quit Game", "M: Quit to Main Menu", "S: Save Game",
                           "L: Load Game", "R: Restart Game (from current save)", "N: Toggle Sound",
                           "A: Toggle Animation", "P: Toggle Text Pause", "V: Set Verbosity", "I: Inventory options",
                           "K: Reorder Known Spell List", "F1: Output help to text file", "F2: Advanced options"})
    EXPECT_TRUE(ShowsLine(line)) << line << "\n" << AllText();
  EXPECT_FALSE(ShowsText("ERROR"));
}

TEST_F(GameUIMenusTest, OptionsMenuKeys) {
  struct Case {
    const char* keys;
    const char* shown;
  };
  // A name in braces is one key. "{F2}R" opens the advanced options and takes R there, while a
  // plain "R" restarts the game and needs the Y that follows to confirm it.
  const Case cases[] = {
      {"N", "> Toggle Sound On/Off\nSound off\nCMD:"},
      {"P", "> Toggle Text Pause On/Off\nText pause on\nCMD:"},
      {"I{RETURN}", "Inventory options\n*** Inventory Options ***"},
      {"K", "Reorder Known Spell List\nComplex spells are not defined\nCMD:"},
      {"S{RETURN}", "Please enter save name:\nCancelled"},
      {"L{RETURN}", "Please enter save name:\nCancelled"},
      // No current save to restart from: the character's file is missing.
      {"RY", "ERROR (Create PC): Could not load PC"},
      {"{F2}R", "Toggle Redraw DBG\nRedraw debug on\nCMD:"},
      {"{F2}W", "Failed to initialize FSB mode"},
      {"{F2}B1{RETURN}", "> 1\n!!! BUG FIX OPTION: REMOVE INVALID EXIT POINT !!!\n\nYou have no exit maps"},
      {"{F1}{RETURN}", "Output help to text file\n- Empty to exit"},
  };
  ToggleDebugOutput();  // the markers say which routine a key reached
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // An empty display for each case, so a match cannot come from text that an earlier case
    // printed.
    display->Clear();
    ScriptKeys(c.keys);
    ui.OptionsMenu();
    EXPECT_TRUE(ShowsText(c.shown)) << AllText();
    // No item here may free the game, not even the restart that fails.
    EXPECT_NE(ui.game, nullptr);
  }
}

TEST_F(GameUIMenusTest, OptionsMenuItemsShowTheCommandPromptOnceAtMost) {
  struct Case {
    const char* keys;
    const char* echo;  // the item's own line
    int prompts;       // "CMD:" lines after it: the save and load items show their own, W none
  };
  const Case cases[] = {
      {"A", "Toggle Animation", 1},
      {"L{RETURN}", "Load Game", 1},
      {"MN", "Main Menu", 1},
      {"QN", "Quit", 1},
      {"RN", "Restart", 1},
      {"S{RETURN}", "Save Game", 1},
      {"V{RETURN}", "Set Verbosity (current 2)", 1},
      {"X", "", 1},
      {"{F2}D", "Toggle DBG", 1},
      {"{F2}W", "Toggle Draw Mode", 0},
      {"{F2}X", "", 1},
      {"{F2}B{RETURN}", "*** Bug Fix Options ***", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    display->Clear();
    ScriptKeys(c.keys);
    ui.OptionsMenu();
    if (*c.echo) {
      EXPECT_TRUE(ShowsText(c.echo)) << AllText();
    }
    const std::string text = AllText();
    int prompts = 0;
    // The search goes on one character after each hit, so every prompt is counted and the loop
    // ends at npos.
    for (std::size_t at = text.find("CMD:"); at != std::string::npos; at = text.find("CMD:", at + 1)) ++prompts;
    EXPECT_EQ(prompts, c.prompts) << text;
    // "{F2}D" leaves the debug messages on, and their markers would mix with the text of the cases
    // after it.
    ResetDebugOutput();
  }
}

TEST_F(GameUIMenusTest, AnimationAndVerbosityChangeTheGame) {
  ScriptKeys("A");
  ui.OptionsMenu();
  EXPECT_EQ(ui.game->GetAnimate(), 0);
  EXPECT_TRUE(ShowsLine("Animation: 0")) << AllText();

  ScriptKeys("V3{RETURN}");
  ui.OptionsMenu();
  EXPECT_TRUE(ShowsLine("> Set Verbosity (current 2)")) << AllText();
  EXPECT_EQ(ui.game->GetMessageLevel(), 3);
  EXPECT_TRUE(ShowsLine("Done"));

  // The "Done" of the accepted level 3 is still on the display and would hide whether level 7
  // printed one.
  display->Clear();
  ScriptKeys("V7{RETURN}");
  ui.OptionsMenu();
  // 7 is refused without a confirmation, and the level chosen before stays.
  EXPECT_EQ(ui.game->GetMessageLevel(), 3);
  EXPECT_FALSE(ShowsLine("Done"));
}

TEST_F(GameUIMenusTest, AdvancedOptionsToggleDebugMessages) {
  // D means the debug switch only inside the advanced options, hence F2 first. SetUp left the
  // switch off, so one press turns it on.
  ScriptKeys("{F2}D");
  ui.OptionsMenu();
  EXPECT_EQ(IsDebugOutputOn(), 1);
  EXPECT_TRUE(ShowsLine("DBG ON")) << AllText();
}

TEST_F(GameUIMenusTest, MainMenuAndQuitFromOptionsAskFirst) {
  ScriptKeys("MN");
  ui.OptionsMenu();
  EXPECT_NE(ui.game, nullptr);
  ScriptKeys("MY");
  ui.OptionsMenu();
  EXPECT_EQ(ui.game, nullptr) << "the game is freed";
  EXPECT_EQ(ui.GetMode(), kUIModeMainMenu);
  EXPECT_FALSE(AIsQuitting());

  // The confirmed M has freed the game, so the quit item gets a new one to run with.
  ui.game = std::make_unique<CGame>();
  ScriptKeys("QY");
  ui.OptionsMenu();
  EXPECT_TRUE(AIsQuitting());
}

TEST_F(GameUIMenusTest, EndMenuOffersSaveOnlyWhenAllowed) {
  ui.control->endMenuRequest = 1;
  ui.control->endMenuSaveAllowed = 0;
  // S is not on offer, so the menu reads on and takes Q. No Y follows: unlike the options menu,
  // the end menu quits without asking.
  ScriptKeys("SQ");
  ui.CheckEndMenu();
  EXPECT_TRUE(ShowsLine("*** End Menu ***")) << AllText();
  EXPECT_TRUE(ShowsLine("L: Load game"));
  EXPECT_FALSE(ShowsLine("S: Save game"));
  EXPECT_FALSE(ShowsText("Save Game")) << "S only prints a new line";
  EXPECT_TRUE(ShowsLine("> Quit"));
  EXPECT_TRUE(AIsQuitting());
  // CheckEndMenu uses the request up, so a second call would not show the menu again for the same
  // request.
  EXPECT_EQ(ui.control->endMenuRequest, 0);
}

TEST_F(GameUIMenusTest, EndMenuSavesAndRepeatsThenLeavesForTheMainMenu) {
  ui.control->endMenuSaveAllowed = 1;
  // One call eats the whole script: S with an empty name cancels the save, R fails, F12 does
  // nothing without cheats, and the menu returns after each. M then leaves at once, with no
  // question to answer.
  ScriptKeys("S{RETURN}R{F12}M");
  ui.EndMenu();
  EXPECT_TRUE(ShowsLine("S: Save game")) << AllText();
  EXPECT_TRUE(ShowsText("Please enter save name:\nCancelled"));
  // A restart that fails and a debug exit without cheats both show the menu again.
  EXPECT_TRUE(ShowsText("ERROR (Create PC): Could not load PC"));
  EXPECT_FALSE(ShowsText("(DEBUG EXIT)"));
  EXPECT_TRUE(ShowsLine("> Main Menu"));
  EXPECT_EQ(ui.game, nullptr);
  EXPECT_EQ(ui.GetMode(), kUIModeMainMenu);
  EXPECT_FALSE(AIsQuitting());
}

// With CHEAT in the configuration F12 leaves the end menu for the game.
TEST_F(GameUIMenusTest, EndMenuDebugExitWithCheats) {
  ui.game->settings.cheatsEnabled = 1;
  ScriptKeys("{F12}");
  ui.EndMenu();
  EXPECT_TRUE(ShowsLine("> (DEBUG EXIT)")) << AllText();
  EXPECT_NE(ui.game, nullptr);
  EXPECT_FALSE(AIsQuitting());
}

TEST_F(GameUIMenusTest, QuitAndSaveStopsWhenTheSaveFails) {
  // A game without a character cannot be saved.
  ScriptKeys("Y");
  // With 0 the game is saved before quitting. The save fails, so Quit returns 0 in spite of the Y.
  EXPECT_EQ(ui.Quit(0), 0);
  EXPECT_TRUE(ShowsLine("QUIT AND SAVE")) << AllText();
  ScriptKeys("Y");
  // With 1 no save is tried, so the same game without a character can quit.
  EXPECT_EQ(ui.Quit(1), 1);
  EXPECT_TRUE(ShowsLine("QUIT"));
  EXPECT_TRUE(AIsQuitting());
}

TEST_F(GameUIMenusTest, TimerTicksCountToTheMaximumInclusive) {
  ui.timerCountMax = 5;
  ui.control->mode = kUIModeMainMenu;
  std::string seen;
  for (int i = 0; i < 8; ++i) {
    // The counter is read before each tick. With a maximum of 5 it runs 0 to 5 and then starts at
    // 0 again, so the period is six ticks, and eight readings end in 0, 1.
    seen += std::to_string(ui.GetAnimationCounter());
    plat::LResult result = 0;
    EXPECT_EQ(ui.HandleMessage(window, plat::kMsgTimer, 1, 0, &result), 1);
  }
  EXPECT_EQ(seen, "01234501");
}

TEST_F(GameUIMenusTest, KeysAndCloseDuringATimedPauseAreDropped) {
  ui.control->mode = kUIModeMainMenu;
  // Messages that the shell serves during the pause now reach ui, as they do in the running
  // program.
  ASetMessageHandler(&ui);
  ScriptKeys("Q");
  plat::ScriptClose();
  // The pause serves both the scripted Q and the close request. Were they passed on, Q would ask
  // its question and the close would destroy the window.
  ASSERT_EQ(ASleep(100), 1);
  EXPECT_FALSE(ShowsText("Are you sure")) << AllText();
  EXPECT_EQ(plat::IsWindow(window), 1);
  EXPECT_FALSE(AIsQuitting());
  // The shell must let go of ui before TearDown frees it.
  ASetMessageHandler(nullptr);
}

TEST_F(GameUIMenusTest, TextOnlyAndBackKeepsTheMainDisplaysRows) {
  (void)ui.textDisplay.release();
  ui.tdColumns = 120;
  ui.tdPosX = 512;
  // A ring of 10 rows is smaller than the text-only view, so that switch grows it.
  for (const int ringRows : {100, 10}) {
    SCOPED_TRACE(ringRows);
    ui.input.reset();
    // The display is built anew in each round so that the ring size set next takes effect.
    ui.textDisplay.reset();
    ui.tdRingRows = static_cast<std::int16_t>(ringRows);
    ASSERT_EQ(ui.CreateTextDisplay(), 1);
    SetConsoleInput(input);  // the game's markers print elsewhere
    CTextDisplay* main = ui.GetMainDisplay();
    const int narrow = main->GetColumns();
    for (int i = 0; i <= 30; ++i) main->Print(("line " + std::to_string(i)).c_str(), 1);
    auto shown = [main] {
      std::string rows;
      for (int r = 0; r < main->GetRows(); ++r) {
        std::string text = main->GetVisibleRowText(r);
        // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row
        // is erased and just the "|" remains.
        text.erase(text.find_last_not_of(' ') + 1);
        rows += text + "|";
      }
      return rows;
    };
    const std::string before = shown();
    ASSERT_EQ(ui.ToggleTextOnly(), 1);
    EXPECT_GT(main->GetColumns(), narrow) << "text-only gets the whole width";
    EXPECT_EQ(main->GetOriginX(), 0);
    // The wide view may show more rows than the narrow one, so the old rows have to appear in it
    // as one unbroken run, not as its whole content.
    EXPECT_NE(shown().find(before), std::string::npos) << "the same last lines, in order:\n" << shown();
    ASSERT_EQ(ui.ToggleTextOnly(), 1);
    EXPECT_EQ(main->GetColumns(), narrow);
    EXPECT_EQ(main->GetOriginX(), 512);
    EXPECT_EQ(shown(), before);
    main->Print("next", 1);
    EXPECT_NE(shown().find("line 30|next|"), std::string::npos) << shown();
  }
}

}  // namespace
