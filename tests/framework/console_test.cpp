/*
 * Drives the console's printing, line and number entry, yes/no questions, page pauses and display
 * switching. Keys are queued with ScriptKeys before the call that will wait for them, and the
 * result is read back from the display's text. ScriptStepsLeft shows how many queued steps a call
 * consumed, which proves whether it waited. Cases that share a test empty the script between them,
 * so a leftover key cannot answer the next question.
 */
#include "framework/console.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/shared_buffers.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/text_input.h"
#include "platform/caret.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/system.h"
#include "support/console_fixture.h"

namespace {

class ConsoleLayerTest : public ConsoleTest {
 protected:
  // Drops what a case left in the script, so the next case starts clean.
  void DrainScript() {
    while (plat::ScriptStepsLeft() > 0) APumpMessage();
  }
};

TEST_F(ConsoleLayerTest, FormattedOutputIsCutToTheMessageBuffer) {
  const std::string longText(600, 'x');
  PrintMessage("%s", longText.c_str());
  std::string all = AllText();
  // One byte of the buffer goes to the terminating zero.
  EXPECT_EQ(std::count(all.begin(), all.end(), 'x'), kMessageBufferSize - 1);
  PrintPrompt("%s", longText.c_str());
  all = AllText();
  // The first output is still in the text, so the count doubles.
  EXPECT_EQ(std::count(all.begin(), all.end(), 'x'), 2 * (kMessageBufferSize - 1));
}

TEST_F(ConsoleLayerTest, FormattedOutputMayQuoteTheMessageBuffer) {
  PrintMessage("first %d", 1);
  // The argument points into the buffer that receives the formatted text, so the old contents must
  // survive until they have been read.
  PrintMessage("again: %s!", GetMessageBuffer());
  EXPECT_TRUE(ShowsLine("again: first 1!"));
}

TEST_F(ConsoleLayerTest, OutputFunctions) {
  // A null format in a direct call would draw a compiler warning; a plain function pointer carries
  // no format check.
  int (*printWithoutFormatCheck)(const char*, ...) = PrintMessage;
  PrintPrompt("CMD: ");
  PrintMessage("%s %d", "go", 3);
  printWithoutFormatCheck(nullptr);  // an empty line
  PrintText("100% sure");
  PrintLines("A\n\nB");
  PrintChar('!');
  PrintNewLine();
  PrintMessageClipped("%s", std::string(90, 'c').c_str());
  // PrintLines leaves the cursor behind its last line, so the '!' follows B directly. The clipped
  // message keeps 80 of its 90 characters.
  EXPECT_EQ(AllText(), "CMD: go 3\n\n100% sure\nA\n\nB!\n" + std::string(80, 'c') + "\n");
}

TEST_F(ConsoleLayerTest, AutoPauseFollowsTheCurrentDisplay) {
  EXPECT_EQ(GetTextAutoPause(), 0);
  // Any setting is not kept as given: 5 reads back as 1.
  SetTextAutoPause(5);
  EXPECT_EQ(GetTextAutoPause(), 1);
  EXPECT_EQ(display->GetAutoPause(), 1);
}

TEST_F(ConsoleLayerTest, LineInputsClampTheirMaximumToTheBuffer) {
  // A paste of 1023 characters into a line of 512 (or none) asked: 511 and the zero fit.
  plat::SetClipboardText(std::string(2000, 'p'));
  for (int max : {512, 0, -1, 4000}) {
    ScriptKeys("{^V}");
    EXPECT_EQ(std::strlen(InputLineEdit(max)), 511u) << max;
    PrintNewLine();
    DrainScript();
  }
  // Four keys more than the 511 that fit.
  ScriptKeys(std::string(515, 'q'));
  EXPECT_EQ(std::strlen(InputLine(512)), 511u);
}

TEST_F(ConsoleLayerTest, NumberInputs) {
  // A result of 0 means an empty line that left the variable alone; 1 means something was stored,
  // even if not the number typed. The types treat large numbers differently. An int stops at its
  // maximum, bytes and words become 0, and a short keeps its low 16 bits: 70000 - 65536 = 4464,
  // 40000 - 65536 = -25536, and -32769 + 65536 = 32767.
  struct Case {
    const char* typed;
    char kind;  // i int, s short, w word, b byte
    long long before;
    int result;
    long long after;
  } cases[] = {
      {"", 'i', 77, 0, 77},           // an empty line keeps the value
      {"12ab", 'i', 0, 1, 12},
      {"  -7", 'i', 0, 1, -7},
      {"abc", 'i', 5, 1, 0},          // no digits gives 0
      {"99999999999", 'i', 0, 1, 2147483647},
      {"300", 'b', 9, 1, 0},          // out of range stores 0
      {"255", 'b', 9, 1, 255},
      {"", 'b', 9, 0, 9},
      {"-1", 'w', 9, 1, 0},
      {"65535", 'w', 9, 1, 65535},
      {"70000", 's', 0, 1, 4464},     // the low 16 bits, signed
      {"-32769", 's', 0, 1, 32767},
      {"40000", 's', 0, 1, -25536},
  };
  for (const Case& c : cases) {
    ScriptKeys(std::string(c.typed) + "{RETURN}");
    long long after = 0;
    int result = 0;
    if (c.kind == 'i') {
      std::int32_t v = static_cast<std::int32_t>(c.before);
      result = InputInt(&v);
      after = v;
    } else if (c.kind == 's') {
      std::int16_t v = static_cast<std::int16_t>(c.before);
      result = InputShort(&v);
      after = v;
    } else if (c.kind == 'w') {
      std::uint16_t v = static_cast<std::uint16_t>(c.before);
      result = InputWord(&v);
      after = v;
    } else {
      std::uint8_t v = static_cast<std::uint8_t>(c.before);
      result = InputByte(&v);
      after = v;
    }
    EXPECT_EQ(result, c.result) << c.kind << " '" << c.typed << "'";
    EXPECT_EQ(after, c.after) << c.kind << " '" << c.typed << "'";
    DrainScript();
  }
}

TEST_F(ConsoleLayerTest, YesNoQuestions) {
  // AskYesNo takes Escape for no, and AskQuit takes q for no, whereas WaitYesNo reads on until y
  // or n arrives.
  struct Case {
    int (*ask)();
    const char* keys;
    int result;
    const char* shown;
  } cases[] = {
      {AskYesNo, "y", 1, "YES"},
      {AskYesNo, "n", 0, "NO"},
      {AskYesNo, "{ESCAPE}", 0, "NO"},
      {WaitYesNo, "ax{ESCAPE}y", 1, "YES"},  // other keys are ignored
      {WaitYesNo, "{F5}n", 0, "NO"},
      {AskQuit, "Y", 1, "Are you sure you want to quit? YES"},
      {AskQuit, "q", 0, "Are you sure you want to quit? NO"},
  };
  for (const Case& c : cases) {
    ScriptKeys(c.keys);
    EXPECT_EQ(c.ask(), c.result) << c.keys;
    // The answer ends its line, so it stands in the row above the cursor.
    EXPECT_EQ(ScreenLines()[display->GetCursorRow() - 1], c.shown) << c.keys;
    EXPECT_EQ(plat::ScriptStepsLeft(), 0u) << c.keys;
    DrainScript();
  }
}

TEST_F(ConsoleLayerTest, QuittingAnswersEveryQuestionNo) {
  // The close is only queued here. InputKey has to process it before the quitting state is set.
  plat::ScriptClose();
  EXPECT_EQ(InputKey(), 0);
  ASSERT_EQ(AIsQuitting(), 1);
  EXPECT_EQ(WaitYesNo(), 0);
  EXPECT_EQ(AllText(), "");  // WaitYesNo says nothing while quitting
  EXPECT_EQ(AskYesNo(), 0);
  EXPECT_TRUE(ShowsLine("NO"));
  EXPECT_EQ(PressAnyKey(), 1);
  EXPECT_STREQ(InputLine(0), "");
}

TEST_F(ConsoleLayerTest, InputKeyEchoPrintsCharacterKeys) {
  // The key arrives as its upper-case code, so a typed k is echoed as K. Escape is returned but
  // prints nothing.
  ScriptKeys("k{ESCAPE}7");
  EXPECT_EQ(InputKeyEcho(), 'K');
  EXPECT_EQ(InputKeyEcho(), plat::kVkEscape);
  EXPECT_EQ(InputKeyEcho(), '7');
  EXPECT_EQ(AllText(), "K7");
}

TEST_F(ConsoleLayerTest, PagePauseAnsweredWithQRunsTheRestThrough) {
  SetTextAutoPause(1);
  // Sixty lines would pause more than once, yet only one key is queued, so q has to suspend the
  // later pauses.
  ScriptKeys("q");
  for (int i = 0; i < 60; ++i) PrintMessage("line %d", i);
  EXPECT_EQ(display->GetAutoPause(), 2);  // suspended
  EXPECT_FALSE(ShowsText("[Press any key"));  // the prompt was erased
  EXPECT_TRUE(ShowsLine("line 59"));
  DrainScript();
  ScriptKeys("a");
  InputKey();  // the next wait turns paging back on
  EXPECT_EQ(display->GetAutoPause(), 1);
}

TEST_F(ConsoleLayerTest, PagePauseWaitsEveryPage) {
  SetTextAutoPause(1);
  ScriptKeys(" ");
  // Queued between the two spaces, the check runs after the first pause is answered and while the
  // second prompt stands in the bottom row.
  plat::ScriptCheck([this] { EXPECT_EQ(ScreenLines()[24], "[Press any key to continue]"); });
  ScriptKeys(" z");
  for (int i = 0; i < 50; ++i) PrintMessage("line %d", i);
  // Only the z is left.
  EXPECT_EQ(plat::ScriptStepsLeft(), 1u);  // two pauses, each answered
  EXPECT_EQ(display->GetAutoPause(), 1);
}

TEST_F(ConsoleLayerTest, PressAnyKey) {
  PrintPrompt("Done.");
  ScriptKeys("q");
  // q is reported as 2, other keys as 1.
  EXPECT_EQ(PressAnyKey(), 2);
  EXPECT_EQ(AllText(), "Done.");  // the prompt is erased and the cursor is back
  EXPECT_EQ(display->GetCursorCol(), 5);
  ScriptKeys("x");
  EXPECT_EQ(PressAnyKey(), 1);
}

TEST_F(ConsoleLayerTest, PressAnyKeyIsSkippedOnAFreshPage) {
  SetTextAutoPause(1);
  ScriptKeys("a");
  InputKey();  // a key wait resets the page count
  DrainScript();
  // Nothing was printed since the last key, so the call returns although no key is queued.
  EXPECT_EQ(PressAnyKey(), 1);
  EXPECT_EQ(plat::ScriptStepsLeft(), 0u);
  EXPECT_FALSE(AIsQuitting());
  PrintMessage("one line");
  ScriptKeys("bz");
  EXPECT_EQ(PressAnyKey(), 1);
  // One printed line was enough to make it wait again: b was taken and z remains.
  EXPECT_EQ(plat::ScriptStepsLeft(), 1u);  // this time it waited
}

TEST_F(ConsoleLayerTest, SwitchTextDisplay) {
  EXPECT_EQ(SwitchTextDisplay(nullptr), 0);
  PrintMessage("kept");
  // Choosing the display already in use must not clear its text.
  EXPECT_EQ(SwitchTextDisplay(display), 1);
  EXPECT_EQ(GetTextDisplay(), display);
  EXPECT_EQ(ScreenLines()[0], "kept");

  CTextDisplay other;
  other.SetWindow(window, 0, 0);
  other.SetTextSize(40, 10);
  ASSERT_EQ(other.InitBuffer(10), 1);
  other.SetCaretEnabled(1);
  EXPECT_EQ(SwitchTextDisplay(&other), 1);
  EXPECT_EQ(GetTextDisplay(), &other);
  EXPECT_EQ(input->GetDisplay(), &other);
  PrintMessage("elsewhere");
  EXPECT_EQ(other.GetRowText(0).substr(0, 9), "elsewhere");
  EXPECT_TRUE(ShowsLine("kept"));  // the old ring is kept
  EXPECT_EQ(plat::GetCaretState().window, window);
  // other is destroyed at the end of this test, so it must not remain the current display.
  SwitchTextDisplay(display);
}

TEST_F(ConsoleLayerTest, InputModeInForce) {
  // A configured mode other than 0 overrides the one asked for. With 0 the caller decides, and if
  // the caller asks for 0 too, mode 1 applies.
  struct Case {
    int global, asked, inForce;
  } cases[] = {{0, 0, 1}, {0, 2, 2}, {3, 1, 3}, {1, 3, 1}};
  for (const Case& c : cases) {
    SetInputMode(c.global);
    EXPECT_EQ(GetInputMode(c.asked), c.inForce);
  }
}

TEST_F(ConsoleLayerTest, LineInputFollowsTheInputMode) {
  struct Case {
    int global, asked;
    const char* expected;
  } cases[] = {
      {0, 1, "abcX"},  // simple entry: Home and End are ignored
      {1, 3, "abcX"},
      {2, 1, "Xbc"},   // overtype
      {3, 1, "Xabc"},  // the configured INSERT overrides the caller
      {0, 3, "Xabc"},
  };
  for (const Case& c : cases) {
    SetInputMode(c.global);
    // X is typed after Home, so its place in the result tells the three modes apart.
    ScriptKeys("abc{HOME}X{END}{RETURN}");
    EXPECT_STREQ(InputLineMode(80, c.asked), c.expected) << c.global << " " << c.asked;
    DrainScript();
  }
}

TEST_F(ConsoleLayerTest, EditStringWithPrefill) {
  // Wherever the result is 0, the returned string is empty. In the "Bab" case two steps left put
  // the cursor on the o, and the a overwrites it; inserting would have given "Baob".
  struct Case {
    int (*edit)(char**, const char*);
    const char* prefill;
    const char* keys;
    int result;
    const char* expected;
  } cases[] = {
      {EditString, "Bob", "{BACK}x{RETURN}", 1, "Box"},
      {EditString, nullptr, "{RETURN}", 0, ""},
      {EditString, "Bob", "{ESCAPE}{RETURN}", 0, ""},
      {EditStringEx, "Bob", "{LEFT}{LEFT}a{END}{RETURN}", 1, "Bab"},
      {EditStringEx, "Bob", "{HOME}{RETURN}", 0, ""},
      // An offered default: typing replaces it, Return keeps it, a cursor or editing key first
      // edits it.
      {EditStringOffered, "hero", "hero{RETURN}", 1, "hero"},
      {EditStringOffered, "hero", "{RETURN}", 1, "hero"},
      {EditStringOffered, "hero", "{LEFT}{END}s{RETURN}", 1, "heros"},
      {EditStringOffered, "hero", "{BACK}a{RETURN}", 1, "hera"},
      {EditStringOffered, nullptr, "a{RETURN}", 1, "a"},
  };
  for (const Case& c : cases) {
    ScriptKeys(c.keys);
    char* result = nullptr;
    EXPECT_EQ(c.edit(&result, c.prefill), c.result) << c.keys;
    // The result points into the shared input buffer and is not a copy, so the next line read
    // overwrites it.
    ASSERT_EQ(result, GetInputBuffer());
    EXPECT_STREQ(result, c.expected) << c.keys;
    DrainScript();
  }
  // The configured insert mode wins over the mode 1 passed below, so X goes in front of Bob.
  SetInputMode(3);
  ScriptKeys("{HOME}X{END}{RETURN}");
  char* result = nullptr;
  EXPECT_EQ(EditStringMode(&result, "Bob", 1), 1);
  EXPECT_STREQ(result, "XBob");
  DrainScript();

  // The line typed last, or a part of it, may be the prefill.
  ScriptKeys("{END}y{RETURN}");
  // The buffer holds "XBob", so the prefill is "Bob" inside the very memory being edited. It has
  // to be taken over before the buffer is rewritten.
  EXPECT_EQ(EditStringEx(&result, GetInputBuffer() + 1), 1);
  EXPECT_STREQ(result, "Boby");
  DrainScript();

  // The default typed over leaves nothing of itself on the screen.
  display->Clear();
  // Shorter than the default on purpose: any remains of "hero" would show behind the two letters.
  ScriptKeys("ab{RETURN}");
  EXPECT_EQ(EditStringOffered(&result, "hero"), 1);
  EXPECT_EQ(AllText(), "ab\n");
}

}  // namespace
