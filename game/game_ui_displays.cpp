// The application object's three text displays (main, full-screen, sidebar) and the font
// chain they share: the first display decides the preset, the others reuse it.
#include <cstdint>
#include <new>
#include <string>

#include "framework/console.h"
#include "framework/font_spec.h"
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

// Room that a FONT's cell must leave: the main menu's fixed lines on the full-screen display,
// and one cell of the console from its origin (an origin outside the window is the layout's
// own choice). Either missing leaves a blank window; the refusal is read before the menu.
int CGameUI::KeepFontWithinWindow() {
  if (!font || fontPreset != 0 || !textDisplay || !fsTextDisplay) return 1;
  int width = 0, height = 0;
  if (!AGetClientSize(&width, &height)) return 1;
  int menuColumns = 0, menuRows = 0;
  MainMenuSize(&menuColumns, &menuRows);
  int cellW = 0, cellH = 0;
  fsTextDisplay->GetCellSize(&cellW, &cellH);
  const std::string window = std::to_string(width) + " x " + std::to_string(height);
  std::string why;
  const std::int64_t menuW = std::int64_t{menuColumns} * cellW, menuH = std::int64_t{menuRows} * cellH;
  if (menuW > width || menuH > height) {
    why = "at scale " + std::to_string(fsFontScale) + " the main menu needs " + std::to_string(menuW) + " x " +
          std::to_string(menuH) + " pixels, and the window is " + window;
  } else if (tdPosX < width && tdPosY < height) {
    textDisplay->GetCellSize(&cellW, &cellH);
    if (cellW > width - tdPosX || cellH > height - tdPosY)
      why = "at scale " + std::to_string(tdFontScale) + " a console character of " + std::to_string(cellW) + " x " +
            std::to_string(cellH) + " pixels at (" + std::to_string(tdPosX) + ", " + std::to_string(tdPosY) +
            ") does not fit the window of " + window;
  }
  if (why.empty()) return 1;
  ++configErrorsFound;
  pendingErrors.push_back("ERROR: Font \"" + std::string(font->face ? font->face : "") + "\" " +
                          std::to_string(font->height) + " refused: " + why + "; the default font is used");
  font.reset();
  if (!ApplyDisplayFont(textDisplay.get(), tdFontScale)) return 0;
  if (tdAutoPosition && !textDisplay->AutoTextSize(0, 0)) return 0;
  if (!ApplyDisplayFont(fsTextDisplay.get(), fsFontScale) || !fsTextDisplay->AutoTextSize(0, 0)) return 0;
  return fsTextDisplay->InitAttributes();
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
