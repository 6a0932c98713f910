// Reads the input as main.cfg into a fresh application object, as at start-up before any
// text display exists, then lays out a map area with it: whatever the lines, every value
// taken stays within what the layout holds, and no layout step overflows (the sanitizers
// are fatal in the fuzz build).
#include <cmath>
#include <cstdint>
#include <memory>

#include "framework/cell_buffer_set.h"
#include "framework/font_spec.h"
#include "fuzz/fuzz_console.h"
#include "game/game_ui.h"

namespace {

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

bool Within(std::int64_t v, std::int64_t lo, std::int64_t hi) { return v >= lo && v <= hi; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzWindow();
  if (!WriteFuzzInput("DATA1/main.cfg", data, size)) return 0;
  CGameUI ui;
  ui.ReadConfig(nullptr);

  constexpr int kMax = CGameUI::kMaxWindowPixels;
  for (int v : {ui.windowWidth, ui.windowHeight, ui.scale, ui.fpScale, ui.vmScale, ui.tdPosX, ui.tdPosY, ui.sbPosX,
                ui.sbPosY, ui.screenPosX, ui.screenPosY, ui.screenWidth, ui.screenHeight})
    Check(Within(v, 0, kMax));
  for (float f : {ui.relWindowWidth, ui.relWindowHeight, ui.scaleRatioX, ui.scaleRatioY, ui.relScreenPosX,
                  ui.relScreenPosY})
    Check(std::isfinite(f) && f <= 1.0f);
  const int height = ui.font && ui.font->height > 15 ? ui.font->height : 15;
  for (int s : {ui.tdFontScale, ui.fsFontScale, ui.sbFontScale}) Check(s >= 1 && height * s <= CGameUI::kMaxCharPixels);
  // Every ring fits the 16-bit count of its display.
  Check(ui.tdColumns * ui.tdRingRows <= 32767 && ui.sbColumns * ui.sbRows <= 32767);
  Check(ui.fsColumns * ui.fsRingRows <= 32767);
  Check(ui.dataSet >= 1);

  // The layout on the data set's frames; 64 x 64 like the view map's. One set serves every
  // input: making its ID index costs more than the rest of the input; lent, never freed.
  static CBArraySet* const frames = [] {
    auto* set = new CBArraySet;
    if (!set->Init(64, 64, 4, 1, 0)) __builtin_trap();
    return set;
  }();
  ui.ohFrameSet.reset(frames);
  struct GiveBack {
    CGameUI& ui;
    ~GiveBack() { (void)ui.ohFrameSet.release(); }
  } giveBack{ui};
  ui.ApplyRelWindowSize();
  ui.TileRationScale();
  if (ui.SetPosition()) {
    Check(ui.mdWidth <= kMax && ui.mdHeight <= kMax);
    int x = 0, y = 0;
    ui.GetDisplayPosition(&x, &y, std::int64_t{ui.vmScale} * 64 * 64, std::int64_t{ui.scale} * 258);
    Check(Within(x, 0, kMax) && Within(y, 0, kMax));
  }
  ui.TextAutoPosition();
  Check(Within(ui.textY, -kMax, kMax));
  return 0;
}
