#include "framework/text_input.h"

#include <cstring>
#include <string>

#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "platform/caret.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/system.h"
#include "support/console_fixture.h"

namespace {

// The rows a line of text takes on an 80-column display after Enter, as AllText gives them:
// pieces of 80, an empty row when the text filled its last row exactly, then the empty row
// the cursor went to.
std::string RowsAfterEnter(const std::string& text) {
  std::string rows;
  for (std::size_t i = 0; i < text.size(); i += 80) {
    if (i > 0) rows += '\n';
    std::string row = text.substr(i, 80);
    rows += row.erase(row.find_last_not_of(' ') + 1);
  }
  if (!text.empty() && text.size() % 80 == 0) rows += '\n';
  return rows + "\n";
}

TEST(WordDistanceTest, MovesByWordsOverBlanksAndSlashes) {
  struct Case {
    const char* line;
    int position;
    int left, right;
  } cases[] = {
      {"ab cd/ef", 8, 2, 0},   // from the end: back to "ef"
      {"ab cd/ef", 6, 3, 2},   // at "ef": back over "/" and "cd"; forward to the end
      {"ab cd/ef", 3, 3, 3},   // at "cd": back over the blank and "ab"; forward past "/"
      {"ab cd/ef", 0, 0, 3},   // at the start: nothing to the left
      {"ab  \\cd", 7, 2, 0},   // backslash separates as well
      {"ab  \\cd", 1, 1, 4},   // inside a word: the rest of it and every separator after
      {"ab cd/ef", 9, 0, 0},   // outside the line
      {"a", 1, 0, 0},          // a line shorter than 2
  };
  for (const Case& c : cases) {
    int length = static_cast<int>(std::strlen(c.line));
    EXPECT_EQ(WordLeftDistance(c.line, length, c.position), c.left) << c.line << " @" << c.position;
    EXPECT_EQ(WordRightDistance(c.line, length, c.position), c.right) << c.line << " @" << c.position;
  }
}

class TextInputTest : public ConsoleTest {};

TEST_F(TextInputTest, KeyWaitGetsTheVirtualKey) {
  struct Case {
    int vk, mods, expected;
  } cases[] = {
      {plat::kVkA, plat::kModNone, 'A'},  // letters as upper case whatever Shift says
      {plat::kVkA, plat::kModShift, 'A'},
      {plat::kVk0 + 7, plat::kModNone, '7'},
      {plat::kVkF1 + 4, plat::kModNone, plat::kVkF1 + 4},
      {plat::kVkLeft, plat::kModNone, plat::kVkLeft},
      {plat::kVkUp, plat::kModNone, plat::kVkUp},  // Up without Ctrl is an ordinary key
  };
  for (const Case& c : cases) plat::ScriptKey(c.vk, c.mods);
  for (const Case& c : cases) {
    EXPECT_EQ(input->WaitKey(), c.expected) << c.vk;
    EXPECT_EQ(input->GetMode(), 0);
  }
}

TEST_F(TextInputTest, MessagesWithNothingPendingGoOnToTheModeHandler) {
  struct Case {
    std::uint32_t message;
    int wParam;
    int handled;
  } cases[] = {
      {plat::kMsgKeyDown, plat::kVkA, 0},       {plat::kMsgKeyDown, plat::kVkF1 + 4, 0},
      {plat::kMsgKeyDown, plat::kVkUp, 0},      {plat::kMsgKeyDown, 255, 1},
      {plat::kMsgKeyDown, plat::kVkPrior, 1},   {plat::kMsgKeyUp, plat::kVkA, 1},
      {plat::kMsgKeyUp, plat::kVkF1 + 4, 1},    {plat::kMsgChar, 'a', 1},
      {plat::kMsgPaint, 0, 0},                  {plat::kMsgTimer, 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(input->HandleMessage(c.message, c.wParam), c.handled) << c.message << " " << c.wParam;
}

TEST_F(TextInputTest, FocusMakesAndDestroysTheCaret) {
  EXPECT_EQ(input->HandleMessage(plat::kMsgKillFocus, 0), 1);
  EXPECT_EQ(plat::GetCaretState().window, nullptr);
  EXPECT_EQ(input->HandleMessage(plat::kMsgKillFocus, 0), 1);  // nothing to destroy is no failure
  EXPECT_EQ(input->HandleMessage(plat::kMsgSetFocus, 0), 1);
  EXPECT_EQ(plat::GetCaretState().window, window);
  EXPECT_EQ(AllText(), "");
}

TEST_F(TextInputTest, ModifierStateFollowsKeyDownAndUp) {
  EXPECT_EQ(input->HandleMessage(plat::kMsgKeyDown, plat::kVkShift), 1);
  EXPECT_EQ(input->HandleMessage(plat::kMsgKeyDown, plat::kVkControl), 1);
  EXPECT_EQ(input->IsShiftDown(), 1);
  EXPECT_EQ(input->IsCtrlDown(), 1);
  input->HandleMessage(plat::kMsgKeyUp, plat::kVkShift);
  EXPECT_EQ(input->IsShiftDown(), 0);
  EXPECT_EQ(input->IsCtrlDown(), 1);
  input->HandleMessage(plat::kMsgKeyUp, plat::kVkControl);
  EXPECT_EQ(input->IsCtrlDown(), 0);
}

TEST_F(TextInputTest, ScrollKeysMoveTheEchoDisplayInEveryMode) {
  for (int i = 0; i < 60; ++i) PrintMessage("line %d", i);
  EXPECT_EQ(input->HandleMessage(plat::kMsgKeyDown, plat::kVkPrior), 1);
  EXPECT_EQ(display->GetScrollOffset(), -25);
  input->HandleMessage(plat::kMsgKeyDown, plat::kVkControl);
  EXPECT_EQ(input->HandleMessage(plat::kMsgKeyDown, plat::kVkDown), 1);
  EXPECT_EQ(display->GetScrollOffset(), -24);
  input->HandleMessage(plat::kMsgKeyUp, plat::kVkControl);
  EXPECT_EQ(input->HandleMessage(plat::kMsgKeyDown, plat::kVkNext), 1);
  EXPECT_EQ(display->GetScrollOffset(), 0);
}

TEST_F(TextInputTest, PageUpDuringEntryScrollsBackAndTypingReturns) {
  for (int i = 0; i < 60; ++i) PrintMessage("line %d", i);
  PrintPrompt("NAME: ");
  ScriptKeys("{PAGEUP}");
  plat::ScriptCheck([this] { EXPECT_LT(display->GetScrollOffset(), 0); });
  ScriptKeys("x");
  plat::ScriptCheck([this] {
    EXPECT_EQ(display->GetScrollOffset(), 0);
    EXPECT_EQ(ScreenLines()[24], "NAME: x");
  });
  ScriptKeys("{RETURN}");
  EXPECT_STREQ(InputLineEdit(0), "x");
  EXPECT_EQ(plat::ScriptStepsLeft(), 0u);
}

TEST_F(TextInputTest, SimpleEntry) {
  struct Case {
    const char* keys;
    int max;
    const char* expected;
    const char* shown;  // the entry's row after it ended
  } cases[] = {
      {"abc{RETURN}", 20, "abc", "> abc"},
      {"abc{BACK}d{RETURN}", 20, "abd", "> abd"},
      {"{BACK}ab{RETURN}", 20, "ab", "> ab"},
      {"abc{ESCAPE}de{RETURN}", 20, "de", "> de"},
      {"a{F5}{HOME}{DELETE}{LEFT}b{RETURN}", 20, "ab", "> ab"},  // virtual keys are ignored
      {"abcdef", 4, "abcd", "> abcd"},  // the max ends the entry without a newline
  };
  for (const Case& c : cases) {
    PrintPrompt("> ");
    ScriptKeys(c.keys);
    char buffer[32] = "";
    EXPECT_EQ(input->GetLine(buffer, c.max, 0), 1);
    EXPECT_STREQ(buffer, c.expected) << c.keys;
    EXPECT_TRUE(ShowsLine(c.shown)) << c.keys << "\n" << AllText();
    EXPECT_EQ(input->GetMode(), 0);
    PrintNewLine();  // a fresh row for the next case (the max case leaves the cursor on its row)
    while (plat::ScriptStepsLeft() > 0) APumpMessage();
  }
}

TEST_F(TextInputTest, SimpleEntryAcrossARowBoundary) {
  struct Case {
    const char* keys;
    const char* expected;
  } cases[] = {
      {"abcd{RETURN}", "abcd"},
      {"abcd{BACK}{BACK}{BACK}x{RETURN}", "ax"},
      {"abcd{ESCAPE}xyz{RETURN}", "xyz"},
  };
  const std::string prompt(78, '-');
  for (const Case& c : cases) {
    display->Clear();
    PrintPrompt("%s", prompt.c_str());
    ScriptKeys(c.keys);
    char buffer[16] = "";
    input->GetLine(buffer, 15, 0);
    EXPECT_STREQ(buffer, c.expected);
    EXPECT_EQ(AllText(), RowsAfterEnter(prompt + c.expected)) << c.keys;
    while (plat::ScriptStepsLeft() > 0) APumpMessage();
  }
}

TEST_F(TextInputTest, SimpleEntryShowsThePrefillAndEditsAfterIt) {
  ScriptKeys("{BACK}X{RETURN}");
  char buffer[16] = "name";
  input->GetLine(buffer, 15, 1);
  EXPECT_STREQ(buffer, "namX");
  EXPECT_TRUE(ShowsLine("namX"));

  // A prefill that reaches the next row at a blank, taken back over the row boundary.
  display->Clear();
  const std::string prompt(70, '-');
  PrintPrompt("%s", prompt.c_str());
  ScriptKeys("{BACK}{BACK}{BACK}{BACK}{BACK}{BACK}{BACK}X{RETURN}");
  char wide[16] = "hello world";
  input->GetLine(wide, 15, 1);
  EXPECT_STREQ(wide, "hellX");
  EXPECT_EQ(AllText(), RowsAfterEnter(prompt + "hellX"));
}

// Each case starts after a 75-column prompt, so the line crosses into the next row.
struct EditCase {
  const char* name;
  const char* keys;
  const char* expected;
};

class LineEditorTest : public TextInputTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(LineEditorTest, EditsAcrossARowBoundary) {
  const EditCase& c = GetParam();
  plat::SetClipboardText("XYZ");
  const std::string prompt(75, '-');
  PrintPrompt("%s", prompt.c_str());
  ScriptKeys(c.keys);
  char buffer[64] = "";
  EXPECT_EQ(input->EditLine(buffer, 40, nullptr), 1);
  EXPECT_STREQ(buffer, c.expected);
  // The screen matches the line: nothing stale after it, nothing lost at the row boundary.
  EXPECT_EQ(AllText(), RowsAfterEnter(prompt + c.expected));
  EXPECT_EQ(input->GetMode(), 0);
}

// Once the ring has wrapped, the rows a line reaches into still hold old text.
TEST_P(LineEditorTest, EditsAcrossARowBoundaryOfAWrappedRing) {
  const EditCase& c = GetParam();
  plat::SetClipboardText("XYZ");
  const std::string old(79, 'o');  // one row each
  for (int i = 0; i < 420; ++i) PrintText(old.c_str());
  const std::string prompt(75, '-');
  PrintPrompt("%s", prompt.c_str());
  ScriptKeys(c.keys);
  char buffer[64] = "";
  input->EditLine(buffer, 40, nullptr);
  EXPECT_STREQ(buffer, c.expected);
  const std::string rows = RowsAfterEnter(prompt + c.expected);
  const std::string all = AllText();
  ASSERT_GE(all.size(), rows.size());
  EXPECT_EQ(all.substr(all.size() - rows.size() - 1), "\n" + rows);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditorTest,
    ::testing::Values(
        EditCase{"Typed", "abcdefgh{RETURN}", "abcdefgh"},
        EditCase{"HomeThenEnterDropsTheRest", "abc{HOME}{RETURN}", ""},  // the text after the cursor is dropped
        EditCase{"Overtype", "abcdefgh{LEFT}{LEFT}{LEFT}{LEFT}XY{END}{RETURN}", "abcdXYgh"},  // overtype
        EditCase{"InsertModeToggled", "abcdefgh{LEFT}{LEFT}{LEFT}{LEFT}{^INSERT}XY{END}{RETURN}", "abcdXYefgh"},
        EditCase{"InsertOpensBlanks", "abcdefgh{HOME}{INSERT}{INSERT}{END}{RETURN}", "  abcdefgh"},
        EditCase{"InsertPushesIntoTheNextRow", "abcd{HOME}{INSERT}{INSERT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{END}{RETURN}", "  abcd"},
        EditCase{"Delete", "abcdefgh{HOME}{DELETE}{DELETE}{END}{RETURN}", "cdefgh"},
        EditCase{"Backspace", "abcdefgh{LEFT}{LEFT}{BACK}{BACK}{END}{RETURN}", "abcdgh"},
        EditCase{"DelBlanksInside", "abcdefgh{LEFT}{LEFT}{^BACK}{^BACK}{END}{RETURN}", "abcd  gh"},  // DEL blanks
        EditCase{"DelAtTheEndShortens", "abcdefgh{^BACK}{^BACK}{RETURN}", "abcdef"},  // at the end DEL shortens
        EditCase{"Escape", "abcdefgh{ESCAPE}xy{RETURN}", "xy"},
        EditCase{"EscapeFromTheStart", "abcdefgh{HOME}{ESCAPE}xy{RETURN}", "xy"},
        EditCase{"LeftAndRight", "abcd{LEFT}{LEFT}{LEFT}{LEFT}{LEFT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}e{RETURN}", "abcde"},
        EditCase{"CtrlLeftOnce", "ab cd/ef{^LEFT}X{END}{RETURN}", "ab cd/Xf"},
        EditCase{"CtrlLeftTwice", "ab cd/ef{^LEFT}{^LEFT}X{END}{RETURN}", "ab Xd/ef"},
        EditCase{"CtrlLeftThrice", "ab cd/ef{^LEFT}{^LEFT}{^LEFT}X{END}{RETURN}", "Xb cd/ef"},
        EditCase{"CtrlRightTwice", "ab cd/ef{HOME}{^RIGHT}{^RIGHT}X{END}{RETURN}", "ab cd/Xf"},
        EditCase{"CtrlRightToTheEnd", "ab cd/ef{HOME}{^RIGHT}{^RIGHT}{^RIGHT}X{RETURN}", "ab cd/efX"},
        EditCase{"PasteAppends", "ab{^V}{RETURN}", "abXYZ"},
        EditCase{"PasteOverwrites", "abcdefgh{HOME}{^V}{END}{RETURN}", "XYZdefgh"},
        EditCase{"OtherKeysIgnored", "abcdefgh{F5}{UP}{DOWN}{RETURN}", "abcdefgh"}),  // F5 and plain arrows
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST_F(TextInputTest, TextAfterTheCursorStaysShownWhenTheCursorEntersItsRow) {
  const std::string old(79, 'o');  // one row each
  for (int i = 0; i < 420; ++i) PrintText(old.c_str());
  PrintPrompt("%s", std::string(75, '-').c_str());
  ScriptKeys("abcdefgh{HOME}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}");
  plat::ScriptCheck([this] {
    EXPECT_EQ(ScreenLines()[24], "fgh");
    EXPECT_EQ(display->GetCursorCol(), 1);
  });
  ScriptKeys("{END}{RETURN}");
  char buffer[16] = "";
  input->EditLine(buffer, 15, nullptr);
  EXPECT_STREQ(buffer, "abcdefgh");
}

TEST_F(TextInputTest, EditorShowsThePrefillAndEditsAfterIt) {
  ScriptKeys("{LEFT}{LEFT}X{END}{RETURN}");
  char buffer[16] = "name";
  CLineEditOptions options;
  options.showPrefill = 1;
  input->EditLine(buffer, 15, &options);
  EXPECT_STREQ(buffer, "naXe");
  EXPECT_TRUE(ShowsLine("naXe"));
}

TEST_F(TextInputTest, EditorNeverGrowsALinePastItsMaximum) {
  struct Case {
    const char* clipboard;
    const char* keys;
    const char* expected;
  } cases[] = {
      {"123456", "abcde{^V}{RETURN}", "abcde123"},          // the paste is cut to the room left
      {"123456", "abcdefg{HOME}{^V}{RETURN}", "123456"},     // overwriting needs no room
      {"1", "abcdefg{HOME}{^INSERT}XY{END}", "Xabcdefg"},    // the insert that would overflow is refused
      {"1", "abcdefg{HOME}{INSERT}{INSERT}{END}", " abcdefg"},
  };
  for (const Case& c : cases) {
    plat::SetClipboardText(c.clipboard);
    ScriptKeys(c.keys);
    char buffer[9];
    std::memset(buffer, '#', sizeof buffer);
    input->EditLine(buffer, 8, nullptr);
    EXPECT_STREQ(buffer, c.expected) << c.keys;
    PrintNewLine();
    while (plat::ScriptStepsLeft() > 0) APumpMessage();
  }
}

TEST_F(TextInputTest, PasteOfAnEmptyClipboardDoesNothing) {
  ScriptKeys("ab{^V}c{RETURN}");
  char buffer[16] = "";
  input->EditLine(buffer, 15, nullptr);
  EXPECT_STREQ(buffer, "abc");
}

TEST_F(TextInputTest, EditorMovesAcrossRowsDoNotPageMidLine) {
  display->SetPauseCallback(PagePause, 2);
  SetTextAutoPause(1);
  PrintPrompt("%s", std::string(78, '-').c_str());
  ScriptKeys("abcd{HOME}{END}X{RETURN}");  // a pause at End would take the X
  char buffer[16] = "";
  input->EditLine(buffer, 15, nullptr);
  EXPECT_STREQ(buffer, "abcdX");
  EXPECT_FALSE(ShowsText("[Press any key"));
}

TEST_F(TextInputTest, QuittingEndsEveryWaitWithWhatWasTyped) {
  char buffer[16] = "";
  ScriptKeys("ab");  // then the script runs out and the window is closed
  EXPECT_EQ(input->GetLine(buffer, 15, 0), 1);
  EXPECT_STREQ(buffer, "ab");
  EXPECT_EQ(AIsQuitting(), 1);
  std::strcpy(buffer, "cd");
  CLineEditOptions options;
  options.showPrefill = 1;
  EXPECT_EQ(input->EditLine(buffer, 15, &options), 1);
  EXPECT_STREQ(buffer, "cd");
  EXPECT_EQ(input->WaitKey(), 0);
  int key = 0, isChar = 0;
  EXPECT_EQ(input->CGetStringGetKey(&key, &isChar), 2);
  EXPECT_EQ(input->GetMode(), 0);
}

TEST_F(TextInputTest, KeyPollDoesNotBlock) {
  int key = 0;
  input->StartKeyPoll();
  EXPECT_EQ(input->PollKey(&key), 0);
  plat::ScriptKey(plat::kVkSpace);
  while (input->PollKey(&key) == 0 && !AIsQuitting()) APumpMessage();
  EXPECT_EQ(key, plat::kVkSpace);
  EXPECT_EQ(input->GetMode(), 0);
  EXPECT_EQ(input->PollKey(&key), 0);
}

// A loop that polls between timed pauses (the flight) gets the keys typed while it sleeps;
// without a poll waiting, a pause still takes no input step.
TEST_F(TextInputTest, APollWaitingGetsItsKeyDuringATimedPause) {
  int key = 0;
  plat::ScriptKey(plat::kVkLeft);
  input->StartKeyPoll();
  const std::uint64_t start = plat::NowMs();
  EXPECT_EQ(ASleep(250), 1);
  EXPECT_EQ(plat::NowMs() - start, 250u) << "the pause runs its full length";
  EXPECT_EQ(input->PollKey(&key), 1);
  EXPECT_EQ(key, plat::kVkLeft);

  plat::ScriptKey(plat::kVkRight);
  EXPECT_EQ(ASleep(250), 1);
  EXPECT_EQ(plat::ScriptStepsLeft(), 1u) << "no poll: the key waits";
  input->StartKeyPoll();
  input->StopKeyPoll();
  EXPECT_EQ(ASleep(250), 1);
  EXPECT_EQ(plat::ScriptStepsLeft(), 1u) << "a poll given up takes no key";
  EXPECT_EQ(input->GetMode(), 0);
  EXPECT_EQ(InputKey(), plat::kVkRight);
}

TEST_F(TextInputTest, StepwiseEntryLeavesTheKeysToTheCaller) {
  PrintPrompt("> ");
  ScriptKeys("a{F5}b{BACK}c{RETURN}");
  char buffer[16] = "";
  int length = 0;
  ASSERT_EQ(input->CGetStringInit(buffer, &length, 0), 1);
  std::string seen;
  for (;;) {
    int key = 0, isChar = 0;
    ASSERT_EQ(input->CGetStringGetKey(&key, &isChar), 1);
    if (!isChar) {
      seen += "[vk]";
      continue;
    }
    if (input->CGetStringProcessKey(buffer, &length, key, 1) == 2) break;
  }
  input->CGetStringEnd(buffer, length);
  EXPECT_STREQ(buffer, "ac");
  EXPECT_EQ(seen, "[vk]");
  EXPECT_TRUE(ShowsLine("> ac"));
  EXPECT_EQ(input->GetMode(), 0);
}

TEST_F(TextInputTest, StepwiseEntryReportsMissingParameters) {
  int n = 0;
  char buffer[4] = "";
  EXPECT_EQ(input->CGetStringInit(nullptr, &n, 0), 0);
  EXPECT_EQ(input->CGetStringGetKey(&n, nullptr), 0);
  EXPECT_EQ(input->CGetStringProcessKey(buffer, nullptr, 'a', 1), 0);
  EXPECT_EQ(input->CGetStringEnd(nullptr, 0), 0);
  for (const char* routine : {"CGetStringInit", "CGetStringGetKey", "CGetStringProcessKey", "CGetStringEnd"})
    EXPECT_TRUE(ShowsLine(std::string("ERROR (") + routine + "): Missing parameter(s)")) << routine;
}

}  // namespace
