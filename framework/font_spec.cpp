// Font description of a text display, and the built-in presets the font chain falls back on.
#include "framework/font_spec.h"

#include "platform/drawing.h"

namespace {

// The faces are never freed: FreeFontSpec must not be called on a preset.
const CFontSpec kPresets[4] = {
    {plat::kSystemFixedFont, const_cast<char*>("Fixedsys"), 15, 0, 0},
    {0, const_cast<char*>("Courier New"), 15, 700, kFontWidthFromBlank},
    {plat::kAnsiFixedFont, const_cast<char*>("Courier"), 13, 700, kFontWidthFromBlank},
    {plat::kSystemFixedFont, const_cast<char*>("Fixedsys"), 15, 0, kFontAnyPitch},
};

}  // namespace

void CFontSpec::Clear() {
  stockFont = 0;
  face = nullptr;
  height = 0;
  weight = 0;
  flags = 0;
}

void FreeFontSpec(CFontSpec* spec) {
  if (spec == nullptr) return;
  delete[] spec->face;
  delete spec;
}

const CFontSpec& GetFontPreset(int n) {
  if (n < 1 || n > 4) n = 1;
  return kPresets[n - 1];
}
