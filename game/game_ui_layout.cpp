// The application object's screen layout: window size from fractions of the screen, the map
// area's scale and place, displays centred in it, and the text displays placed below it.
// Products are formed in 64 bits or in double and cut to the window before they are kept,
// so no setting, however large, wraps a position.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/cell_buffer_set.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game_ui.h"

namespace {

constexpr std::int64_t kMaxPixels = CGameUI::kMaxWindowPixels;

// The overhead frame size; 0 without a frame set.
int FrameSize(const CBArraySet* frameSet, int* width, int* height) {
  int cellSize = 0;
  return frameSet && frameSet->GetSize(width, height, &cellSize);
}

// A position cut to the window's reach, either side of its origin: what a 16-bit text
// origin and every display position can hold.
int WithinWindow(std::int64_t v) { return static_cast<int>(std::clamp(v, -kMaxPixels, kMaxPixels)); }
int WithinWindow(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), -static_cast<double>(kMaxPixels), static_cast<double>(kMaxPixels)));
}

// a x b x c without wrapping: a magnitude beyond the window comes back as one just beyond it.
std::int64_t Product(std::int64_t a, std::int64_t b, std::int64_t c) {
  const double exact = static_cast<double>(a) * static_cast<double>(b) * static_cast<double>(c);
  if (exact > static_cast<double>(kMaxPixels)) return kMaxPixels + 1;
  if (exact < -static_cast<double>(kMaxPixels)) return -kMaxPixels - 1;
  return a * b * c;
}

}  // namespace

void CGameUI::ApplyRelWindowSize() {
  if (relWindowWidth == 0.0f && relWindowHeight == 0.0f) return;
  int w = 0, h = 0;
  if (!AGetScreenSize(&w, &h)) return;
  if (relWindowWidth != 0.0f) windowWidth = WithinWindow(static_cast<double>(relWindowWidth) * w);
  if (relWindowHeight != 0.0f) windowHeight = WithinWindow(static_cast<double>(relWindowHeight) * h);
}

int CGameUI::TileRationScale() {
  int fw = 0, fh = 0;
  if (!FrameSize(ohFrameSet.get(), &fw, &fh)) {
    PrintMessage("ERROR (TileRationScale): Frameset not created");
    return 0;
  }
  if (scaleRatioX == 0.0f && scaleRatioY == 0.0f) return 1;
  int sw = 0, sh = 0;
  if (!AGetScreenSize(&sw, &sh) || fw <= 0 || fh <= 0) return 0;
  // In single precision, as the design computes it; a scale is at most the window's width.
  const int a = WithinWindow(static_cast<double>(static_cast<float>(sw) * scaleRatioX / static_cast<float>(fw)));
  const int b = WithinWindow(static_cast<double>(static_cast<float>(sh) * scaleRatioY / static_cast<float>(fh)));
  if (a != 0 && a < b)
    scale = a;
  else if (b != 0)
    scale = b;
  return 1;
}

int CGameUI::SetPosition() {
  int fw = 0, fh = 0;
  if (!FrameSize(ohFrameSet.get(), &fw, &fh)) {
    PrintMessage("ERROR (TextAutoPosition): Frameset not created");
    return 0;
  }
  int cw = 0, ch = 0;
  if (!AGetClientSize(&cw, &ch)) {
    PrintMessage("ERROR (SetPosition): Could not get screen size");
    return 0;
  }
  const std::int64_t w = Product(scale, screenWidth, fw);
  const std::int64_t h = Product(scale, screenHeight, fh);
  if (w > kMaxPixels || h > kMaxPixels) {
    PrintMessage("ERROR (SetPosition): Map area of %d x %d tiles at scale %d is larger than %d x %d pixels",
                 screenWidth, screenHeight, scale, kMaxWindowPixels, kMaxWindowPixels);
    return 0;
  }
  mdWidth = static_cast<std::int32_t>(w);
  mdHeight = static_cast<std::int32_t>(h);
  if (relScreenPosX >= 0.0f) screenPosX = WithinWindow(static_cast<double>(cw - mdWidth) * relScreenPosX);
  if (relScreenPosY >= 0.0f) screenPosY = WithinWindow(static_cast<double>(ch - mdHeight) * relScreenPosY);
  return 1;
}

int CGameUI::GetDisplayPosition(int* xOut, int* yOut, std::int64_t width, std::int64_t height) {
  if (mdWidth == 0 || mdHeight == 0) {
    PrintMessage("ERROR (GetDisplayPosition): MD size not set");
    return 0;
  }
  if (width < 0 || height < 0) {
    PrintMessage("ERROR (GetDisplayPosition): Invalid display size %lld x %lld", static_cast<long long>(width),
                 static_cast<long long>(height));
    return 0;
  }
  // A display larger than any window is not placed (its buffers would not fit in memory).
  if (width > kMaxPixels || height > kMaxPixels) {
    PrintMessage("ERROR (GetDisplayPosition): Display of %lld x %lld pixels is larger than %d x %d",
                 static_cast<long long>(width), static_cast<long long>(height), kMaxWindowPixels, kMaxWindowPixels);
    return 0;
  }
  // Integer halves truncate toward zero, as the division of a negative difference must.
  const std::int64_t x = screenPosX + (mdWidth - width) / 2;
  const std::int64_t y = screenPosY + (mdHeight - height) / 2;
  if (xOut) *xOut = WithinWindow(std::max<std::int64_t>(x, 0));
  if (yOut) *yOut = WithinWindow(std::max<std::int64_t>(y, 0));
  return 1;
}

int CGameUI::TextAutoPosition() {
  int fw = 0, fh = 0;
  if (!FrameSize(ohFrameSet.get(), &fw, &fh)) {
    PrintMessage("ERROR (TextAutoPosition): Frameset not created");
    return 0;
  }
  textY = WithinWindow(screenPosY + (static_cast<double>(screenHeight) * fh + 1) * scale);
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
  sidebarX = WithinWindow(cw - std::int64_t{sbColumns} * charW);
  sbPosX = sidebarX;
  if (sbTextDisplay) sbTextDisplay->SetOrigin(sbPosX, sbPosY);
  return 1;
}
