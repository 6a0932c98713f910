// The application object's three text displays (main, full-screen, sidebar) and the font
// chain they share: the first display decides the preset, the others reuse it.
#include <new>

#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/text_display_registry.h"
#include "framework/text_input.h"
#include "game/game_ui.h"

int CGameUI::ApplyDisplayFont(CTextDisplay* display, int fontScale) {
  if (fontPreset != 0) return display->ApplyFontPreset(fontPreset, fontScale);
  int preset = 0;
  const int ok =
      font ? display->ApplyUserFont(font.get(), fontScale, &preset) : display->ApplyDefaultFont(fontScale, &preset);
  if (ok) fontPreset = static_cast<std::uint8_t>(preset);
  return ok;
}

int CGameUI::CreateTextDisplay() {
  textDisplay.reset(new (std::nothrow) CTextDisplay());
  if (!textDisplay) return 0;
  RegisterTextDisplay(textDisplay.get(), "main");
  input.reset(new (std::nothrow) CTextInput(textDisplay.get()));
  if (!input) return 0;
  textDisplay->SetWindow(AGetMainWindow(), tdPosX, tdPosY);
  textDisplay->SetTextSize(tdColumns, tdRows);
  if (!textDisplay->InitBuffer(tdRingRows)) return 0;
  if (!ApplyDisplayFont(textDisplay.get(), tdFontScale)) return 0;
  if (tdAutoPosition && !textDisplay->AutoTextSize(0, 0)) return 0;
  textDisplay->SetPauseCallback(PagePause, 0);
  textDisplay->SetCaretEnabled(1);
  textDisplay->CreateCaret();
  SetConsoleInput(input.get());
  return 1;
}

int CGameUI::CreateFSTextDisplay() {
  fsTextDisplay.reset(new (std::nothrow) CTextDisplay());
  if (!fsTextDisplay) return 0;
  RegisterTextDisplay(fsTextDisplay.get(), "fullscreen");
  fsTextDisplay->SetWindow(AGetMainWindow(), 0, 0);
  fsTextDisplay->SetTextSize(fsColumns, fsRows);
  if (!fsTextDisplay->InitBuffer(fsRingRows)) return 0;
  if (!ApplyDisplayFont(fsTextDisplay.get(), fsFontScale)) return 0;
  if (!fsTextDisplay->AutoTextSize(0, 0)) return 0;
  // After the last resize: the attribute buffer is laid out by the ring.
  if (!fsTextDisplay->InitAttributes()) return 0;
  fsTextDisplay->SetCaretEnabled(1);
  return 1;
}

int CGameUI::CreateSidebar() {
  sbTextDisplay.reset();
  sbTextDisplay.reset(new (std::nothrow) CTextDisplay());
  if (!sbTextDisplay) return 0;
  RegisterTextDisplay(sbTextDisplay.get(), "sidebar");
  sbTextDisplay->SetWindow(AGetMainWindow(), sbPosX, sbPosY);
  sbTextDisplay->SetTextSize(sbColumns, sbRows);
  if (!sbTextDisplay->InitBuffer(sbRows) || !ApplyDisplayFont(sbTextDisplay.get(), sbFontScale) ||
      !sbTextDisplay->InitAttributes()) {
    sbTextDisplay.reset();
    return 0;
  }
  return 1;
}
