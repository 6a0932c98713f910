#include "game/game_ui.h"

#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/text_display_registry.h"
#include "framework/text_input.h"
#include "platform/keys.h"

namespace {
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 650;
constexpr int kRingRows = 200;
}  // namespace

CGameUI::CGameUI() = default;

CGameUI::~CGameUI() {
  ASetMessageHandler(nullptr);
  SetConsoleInput(nullptr);
  SetConsoleDisplay(nullptr);
  input_.reset();
  mainDisplay_.reset();
}

void CGameUI::SetConfigPath(const char* path) { configPath_ = path ? path : ""; }

int CGameUI::Start() {
  if (!ACreateMainWindow(0, 0, kWindowWidth, kWindowHeight)) {
    AMessageBox("ERROR: Could not create main window");
    return 0;
  }
  auto display = std::make_unique<CTextDisplay>();
  display->SetWindow(AGetMainWindow(), 0, 0);
  display->SetTextSize(kWindowWidth / 8, kWindowHeight / 16);
  int preset = 0;
  if (!display->ApplyDefaultFont(1, &preset) || !display->AutoTextSize(0, 0) || !display->InitBuffer(kRingRows)) {
    AMessageBox("ERROR: Could not create text display");
    return 0;
  }
  display->SetCaretEnabled(1);
  display->CreateCaret();
  RegisterTextDisplay(display.get(), "main");
  mainDisplay_ = std::move(display);
  input_ = std::make_unique<CTextInput>(mainDisplay_.get());
  SetConsoleInput(input_.get());
  ASetMessageHandler(this);
  PrintText(kMainWindowTitle);
  PrintText("Press Enter to type a line, Esc to quit.");
  return 1;
}

int CGameUI::HandleMessage(plat::WindowHandle /*window*/, std::uint32_t message, plat::WParam wParam,
                           plat::LParam /*lParam*/, plat::LResult* result) {
  *result = 0;
  if (message != plat::kMsgDestroy && message != plat::kMsgClose && AGetSleepDepth() == 0 && input_ &&
      input_->HandleMessage(message, wParam))
    return 1;
  switch (message) {
    case plat::kMsgDestroy:
      AQuit();
      return 1;
    case plat::kMsgPaint:
      if (mainDisplay_) mainDisplay_->Redraw();
      AValidatePaint();
      return 1;
    case plat::kMsgKeyDown:
    case plat::kMsgKeyUp:
    case plat::kMsgChar:
    case plat::kMsgClose:
      // Input typed during a timed pause is dropped, never queued for later.
      if (AGetSleepDepth() > 0) return 1;
      if (message == plat::kMsgKeyDown && wParam == plat::kVkEscape) {
        AQuit();
        return 1;
      }
      if (message == plat::kMsgKeyDown && wParam == plat::kVkReturn) {
        PrintPrompt("> ");
        const char* line = InputLine(0);
        if (!AIsQuitting()) PrintMessage("You typed: %s", line);
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}
