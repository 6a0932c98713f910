// Font description of a text display, and the built-in presets the font chain falls back on.
#pragma once
#include <cstdint>

struct CFontSpec {
  std::uint8_t stockFont = 0;  // stock font index, 0 for none
  char* face = nullptr;        // face name; heap text (new[]) owned by this description, or NULL
  std::uint8_t height = 0;     // pixels before scaling
  std::int16_t weight = 0;
  std::uint8_t flags = 0;      // kFontWidthFromBlank | kFontAnyPitch

  // Zeroes all five fields; does not free the face (FreeFontSpec does).
  void Clear();
};

// Cell width from the advance of a blank rather than the widest character.
constexpr std::uint8_t kFontWidthFromBlank = 1;
// Accept the font even when it does not report a fixed pitch.
constexpr std::uint8_t kFontAnyPitch = 2;

// Frees the face text and the description itself (made with new). NULL does nothing.
void FreeFontSpec(CFontSpec* spec);

// Preset n (1..4; any other n gives preset 1). The face points at static text.
const CFontSpec& GetFontPreset(int n);
