// The screen both full-screen creation forms share: the labels, the lists of races and
// classes, and where each entry's field lies.
#pragma once
#include <cstdint>

class CGame;

// A field's place in the current display's ring.
struct CCFieldPos {
  std::int16_t row = 0;
  std::int16_t col = 0;
};

struct CCFormLayout {
  CCFieldPos points;
  CCFieldPos attributes[6];  // in screen order
  CCFieldPos gender;
  CCFieldPos race;
  CCFieldPos type;  // the class
  CCFieldPos name;
  CCFieldPos verify;
};

// Clears the current display and draws the form; 1, or 0 when the scenario has no race or
// no class list.
int DrawCCForm(CGame* game, CCFormLayout* layout);
// Puts the cursor on a field of the current display, the field's column as the margin.
int MoveToCCField(CCFieldPos pos);
// Writes text at a field (cut at the right edge); the cursor ends after it.
int WriteCCField(CCFieldPos pos, const char* text);
// The points left in reverse video over the field's five cells: "%.2d" on the traditional
// form, "%-5.2d" on the enhanced one.
int ShowCCPoints(CCFieldPos pos, int points, int enhanced);
