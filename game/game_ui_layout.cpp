// The application object's screen layout: window size from fractions of the screen, the map
// area's scale and place, displays centred in it, and the text displays placed below it.
#include "framework/cell_buffer_set.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game_ui.h"

namespace {

// The overhead frame size; 0 without a frame set.
int FrameSize(const CBArraySet* frameSet, int* width, int* height) {
  int cellSize = 0;
  return frameSet && frameSet->GetSize(width, height, &cellSize);
}

}  // namespace

void CGameUI::ApplyRelWindowSize() {
  if (relWindowWidth == 0.0f && relWindowHeight == 0.0f) return;
  int w = 0, h = 0;
  if (!AGetScreenSize(&w, &h)) return;
  if (relWindowWidth != 0.0f) windowWidth = static_cast<int>(relWindowWidth * static_cast<float>(w));
  if (relWindowHeight != 0.0f) windowHeight = static_cast<int>(relWindowHeight * static_cast<float>(h));
}

int CGameUI::TileRationScale() {
  int fw = 0, fh = 0;
  if (!FrameSize(ohFrameSet, &fw, &fh)) {
    PrintMessage("ERROR (TileRationScale): Frameset not created");
    return 0;
  }
  if (scaleRatioX == 0.0f && scaleRatioY == 0.0f) return 1;
  int sw = 0, sh = 0;
  if (!AGetScreenSize(&sw, &sh) || fw <= 0 || fh <= 0) return 0;
  const int a = static_cast<int>(static_cast<float>(sw) * scaleRatioX / static_cast<float>(fw));
  const int b = static_cast<int>(static_cast<float>(sh) * scaleRatioY / static_cast<float>(fh));
  if (a != 0 && a < b)
    scale = a;
  else if (b != 0)
    scale = b;
  return 1;
}

int CGameUI::SetPosition() {
  int fw = 0, fh = 0;
  if (!FrameSize(ohFrameSet, &fw, &fh)) {
    PrintMessage("ERROR (TextAutoPosition): Frameset not created");
    return 0;
  }
  int cw = 0, ch = 0;
  if (!AGetClientSize(&cw, &ch)) {
    PrintMessage("ERROR (SetPosition): Could not get screen size");
    return 0;
  }
  mdWidth = scale * screenWidth * fw;
  mdHeight = scale * screenHeight * fh;
  if (relScreenPosX >= 0.0f) screenPosX = static_cast<int>(static_cast<float>(cw - mdWidth) * relScreenPosX);
  if (relScreenPosY >= 0.0f) screenPosY = static_cast<int>(static_cast<float>(ch - mdHeight) * relScreenPosY);
  return 1;
}

int CGameUI::GetDisplayPosition(int* xOut, int* yOut, int width, int height) {
  if (mdWidth == 0 || mdHeight == 0) {
    PrintMessage("ERROR (GetDisplayPosition): MD size not set");
    return 0;
  }
  // Integer halves truncate toward zero, as the division of a negative difference must.
  const int x = screenPosX + (mdWidth - width) / 2;
  const int y = screenPosY + (mdHeight - height) / 2;
  if (xOut) *xOut = x < 0 ? 0 : x;
  if (yOut) *yOut = y < 0 ? 0 : y;
  return 1;
}

int CGameUI::TextAutoPosition() {
  int fw = 0, fh = 0;
  if (!FrameSize(ohFrameSet, &fw, &fh)) {
    PrintMessage("ERROR (TextAutoPosition): Frameset not created");
    return 0;
  }
  textY = screenPosY + (screenHeight * fh + 1) * scale;
  if (tdAutoPosition) {
    tdPosY = textY;
    if (textDisplay) textDisplay->SetOrigin(tdPosX, tdPosY);
  }
  return 1;
}

int CGameUI::TDSBAutoPosition() {
  if (!sbAutoPosition) return 1;
  sbPosY = textY;
  int cw = 0, ch = 0;
  if (!AGetClientSize(&cw, &ch)) {
    PrintMessage("ERROR (TDSBAutoPosition): Could not get screen size");
    return 0;
  }
  int charW = 0, charH = 0;
  if (sbTextDisplay) sbTextDisplay->GetCellSize(&charW, &charH);
  sidebarX = cw - sbColumns * charW;
  sbPosX = sidebarX;
  if (sbTextDisplay) sbTextDisplay->SetOrigin(sbPosX, sbPosY);
  return 1;
}
