/*
 * Builds a console on a headless window for each test and reads back what was printed. SetUp joins
 * the window, text display, input object and a shared message handler, and TearDown takes them
 * apart from the handler inwards. Key scripts feed the headless platform, while the reading
 * methods walk the display's ring of rows and trim each row before comparing or joining it.
 */
#include "support/console_fixture.h"

#include "framework/console.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "framework/message_handler.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/text_display_registry.h"
#include "framework/text_input.h"

namespace {

// Unwritten cells may come back as NUL characters, so both those and blanks are cut from the end.
std::string TrimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

// Stands in for the application object: the input object sees every message first, and the
// window's destruction (the script's closing step) raises the quit request.
class ConsoleTestHandler : public CMessageHandler {
 public:
  CTextInput* input = nullptr;
  int HandleMessage(plat::WindowHandle, std::uint32_t message, plat::WParam wParam, plat::LParam,
                    plat::LResult* result) override {
    // A message the input object takes stops here with result 0; the rest go on, with 0 returned
    // as not handled.
    if (input && input->HandleMessage(message, wParam)) {
      *result = 0;
      return 1;
    }
    if (message == plat::kMsgDestroy) AQuit();
    return 0;
  }
};

// One object serves all tests and outlives them, so its input pointer has to be cleared before
// that input is deleted.
ConsoleTestHandler& Handler() {
  static ConsoleTestHandler handler;
  return handler;
}

}  // namespace

void ScriptKeys(const std::string& keys) {
  std::size_t i = 0;
  while (i < keys.size()) {
    // A brace that is never closed is typed as ordinary text.
    std::size_t close = keys[i] == '{' ? keys.find('}', i) : std::string::npos;
    if (close == std::string::npos) {
      // The search starts after position i, so an unclosed brace still moves the loop on. For
      // "ab{F5}" the text "ab" goes first, then the key from index 2.
      std::size_t next = keys.find('{', i + 1);
      if (next == std::string::npos) next = keys.size();
      plat::ScriptText(std::string_view(keys).substr(i, next - i));
      i = next;
      continue;
    }
    std::string name = keys.substr(i + 1, close - i - 1);
    int mods = plat::kModNone;
    if (!name.empty() && name[0] == '^') {
      mods = plat::kModCtrl;
      name.erase(0, 1);
    }
    int vk = plat::KeyCodeFromName(name.c_str());
    EXPECT_NE(vk, 0) << "unknown key name " << name;
    plat::ScriptKey(vk, mods);
    i = close + 1;
  }
}

void ConsoleTest::SetUp() {
  HeadlessTest::SetUp();
  ResetShellState();
  ResetConsole();
  ASSERT_EQ(ACreateMainWindow(0, 0, 1024, 600), 1);
  window = AGetMainWindow();
  display = new CTextDisplay;
  display->SetWindow(window, 0, 0);
  display->SetTextSize(80, 25);
  ASSERT_EQ(display->InitBuffer(400), 1);
  display->ApplyDefaultFont(1, nullptr);
  display->SetPauseCallback(PagePause, 0);
  display->SetPauseLinesFromRows();
  display->SetCaretEnabled(1);
  display->CreateCaret();
  RegisterTextDisplay(display, "main");
  input = new CTextInput(display);
  Handler().input = input;
  ASetMessageHandler(&Handler());
  SetConsoleInput(input);
  SetTextAutoPause(0);
}

void ConsoleTest::TearDown() {
  // The handler and the console let go of the input before it is deleted, and the input goes
  // before the display it was built on.
  ASetMessageHandler(nullptr);
  Handler().input = nullptr;
  ResetConsole();
  delete input;
  input = nullptr;
  delete display;
  display = nullptr;
  ResetShellState();
  HeadlessTest::TearDown();
}

std::vector<std::string> ConsoleTest::ScreenLines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < display->GetRows(); ++i) lines.push_back(TrimRight(display->GetVisibleRowText(i)));
  return lines;
}

std::string ConsoleTest::AllText() const {
  // The ring rows in use end at the cursor's row; once the ring has wrapped, every row is in use.
  int ringRows = display->GetRingRows();
  int used = display->GetLinesUsed();
  int last = display->GetRingRow();
  // C++ keeps the sign in %, so the ring size is added before the second one: with 400 rows, last
  // 2 and used 5, -2 becomes 398.
  int first = ((last - used + 1) % ringRows + ringRows) % ringRows;
  std::string text;
  for (int i = 0; i < used; ++i) {
    if (i > 0) text += '\n';
    text += TrimRight(display->GetRowText((first + i) % ringRows));
  }
  return text;
}

bool ConsoleTest::ShowsLine(const std::string& line) const {
  int ringRows = display->GetRingRows();
  int used = display->GetLinesUsed();
  int last = display->GetRingRow();
  // Walks back from the newest row.
  for (int i = 0; i < used; ++i) {
    if (TrimRight(display->GetRowText(((last - i) % ringRows + ringRows) % ringRows)) == line) return true;
  }
  return false;
}

std::string Flat(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n';
    // Leading blanks vanish, but a trailing run leaves one blank: "a \n b\n" becomes "a b ". Both
    // sides of a comparison therefore need to go through Flat.
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  return out;
}

bool ConsoleTest::ShowsText(const std::string& part) const { return AllText().find(part) != std::string::npos; }
