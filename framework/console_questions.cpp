// The console layer's yes/no questions, the press-any-key pause and the page-pause call-back.
#include "framework/console.h"
#include "framework/text_display.h"

namespace {

constexpr const char* kContinuePrompt = "[Press any key to continue]";
constexpr int kContinuePromptLength = 27;

int AnswerYes(int key) {
  if (key == 'Y') {
    PrintMessage("YES");
    return 1;
  }
  PrintMessage("NO");
  return 0;
}

// The caret is off while the prompt stands, so it does not blink at the prompt's end.
int PromptForKey(CTextDisplay* display) {
  display->HideCaret();
  display->SetCaretEnabled(0);
  display->Print(kContinuePrompt, 0, 0);
  int key = InputKey();
  display->EraseBack(kContinuePromptLength);
  display->SetCaretEnabled(1);
  display->ShowCaret();
  return key == 'Q' ? 2 : 1;
}

}  // namespace

int AskQuit() {
  PrintPrompt("Are you sure you want to quit? ");
  return AnswerYes(InputKey());
}

int AskYesNo() { return AnswerYes(InputKey()); }

int WaitYesNo() {
  for (;;) {
    int key = InputKey();
    if (key == 0) return 0;  // quitting
    if (key == 'Y') {
      PrintMessage("YES");
      return 1;
    }
    if (key == 'N') {
      PrintMessage("NO");
      return 0;
    }
  }
}

int PressAnyKey() {
  CTextDisplay* display = GetTextDisplay();
  if (!display) return InputKey() == 'Q' ? 2 : 1;
  // A page pause or a key wait has just happened: the player is not asked twice.
  if (display->IsPageFresh()) return 1;
  return PromptForKey(display);
}

int PagePause(CTextDisplay* display) {
  if (!display) return 1;
  return PromptForKey(display);
}
