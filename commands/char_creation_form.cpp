/*
 * Draws the character form on the current text display and gives the full-screen interfaces the
 * means to write into it. DrawCCForm prints the labels and lists and records in the layout where
 * each entry begins, so it must run before a position from that layout is used. MoveToCCField then
 * turns a position into cursor and margin, and WriteCCField and ShowCCPoints build on it. The
 * display is looked up anew in each call, so positions hold only while the same display stays
 * current.
 */
#include "commands/char_creation_form.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/console.h"
#include "framework/text_display.h"
#include "game/game.h"

namespace {

constexpr const char* kPointsLabel = "POINTS LEFT TO DISTRIBUTE :   ";
// All six are 15 characters long, so the entries line up in one column and the first label can set
// the margin for the rest.
constexpr const char* kAttributeLabels[6] = {"STRENGTH.......", "AGILITY........", "STAMINA........",
                                             "CHARISMA.......", "WISDOM.........", "INTELLIGENCE..."};
constexpr const char* kChoiceLabels[4] = {" M/F-", "RACE-", "TYPE-", "NAME-"};
constexpr const char* kVerifyLabel = "SATISFACTORY (Y/N)-";
constexpr int kPointsWidth = 5;

CCFieldPos Here(CTextDisplay* d) {
  CCFieldPos pos;
  d->GetCursor(&pos.row, &pos.col);
  return pos;
}

}  // namespace

int DrawCCForm(CGame* game, CCFormLayout* layout) {
  CTextDisplay* d = GetTextDisplay();
  if (!game || !layout || !d) return 0;
  CVPIListOf<CGClassDef>* races = game->scenario.races.get();
  CVPIListOf<CGClassDef>* classes = game->scenario.classes.get();
  if (!races || !classes) return 0;

  d->Clear();
  d->PrintAtFraction(0.5f, "PLAYER GENERATION :", 1);
  d->NewLine();
  // The points field is the last two of the label's three trailing blanks.
  const int pointsCol = d->GetColumnForText(0.5f, kPointsLabel);
  // The row is read before the label is printed, since that print ends the line. The label is 30
  // characters long, so the field starts 28 columns after the label's start.
  layout->points = {static_cast<std::int16_t>(d->GetRingRow()),
                    static_cast<std::int16_t>(pointsCol + static_cast<int>(std::strlen(kPointsLabel)) - 2)};
  d->PrintAtFraction(0.5f, kPointsLabel, 1);
  d->NewLine();

  d->SetMarginForText(0.5f, kAttributeLabels[0]);
  for (int i = 0; i < 6; ++i) {
    d->Print(kAttributeLabels[i], 0);
    // Read between the label and the line end, while the cursor still stands where the entry
    // begins.
    layout->attributes[i] = Here(d);
    d->NewLine();
  }
  d->NewLine();
  d->SetMarginForText(0.5f, kChoiceLabels[0]);
  // Must keep the order of kChoiceLabels, as one index serves both.
  CCFieldPos* choices[4] = {&layout->gender, &layout->race, &layout->type, &layout->name};
  for (int i = 0; i < 4; ++i) {
    d->Print(kChoiceLabels[i], 0);
    *choices[i] = Here(d);
    d->NewLine();
  }
  d->NewLine();
  d->PrintAtFraction(0.5f, kVerifyLabel, 0);
  layout->verify = Here(d);
  d->NewLine();
  d->NewLine();

  // Races at a quarter of the width, classes at three quarters on the same rows.
  const int listsRow = d->GetRingRow();
  d->SetMarginFraction(0.25f);
  d->Print("RACES:", 1);
  // ListClassDefs prints to the current display, so this margin indents its lines one column under
  // the heading.
  d->SetColumnMargin(d->GetMargin() + 1);
  game->ListClassDefs(races);
  d->SetRingRow(listsRow);
  d->SetMarginFraction(0.75f);
  d->Print("CLASSES:", 1);
  d->SetColumnMargin(d->GetMargin() + 1);
  game->ListClassDefs(classes);
  return 1;
}

int MoveToCCField(CCFieldPos pos) {
  CTextDisplay* d = GetTextDisplay();
  if (!d) return 0;
  // The result is kept rather than returned at once, so the margin is set even when the row is
  // refused.
  const int rowSet = d->SetRingRow(pos.row);
  // The margin is where erasing stops: at the field, not at the lists' column.
  return d->SetColumnMargin(pos.col) && rowSet;
}

// Only the cells under the text change, so callers pad with blanks to cover a longer old value.
int WriteCCField(CCFieldPos pos, const char* text) {
  CTextDisplay* d = GetTextDisplay();
  if (!d || !MoveToCCField(pos)) return 0;
  return d->PrintClipped(text, 0);
}

int ShowCCPoints(CCFieldPos pos, int points, int enhanced) {
  CTextDisplay* d = GetTextDisplay();
  if (!d || !MoveToCCField(pos)) return 0;
  char text[16];
  // With 7 points left the enhanced form gets "07   " and the traditional one "07".
  std::snprintf(text, sizeof text, enhanced ? "%-5.2d" : "%.2d", points);
  // The marks of an earlier, longer value would turn the colours inside this one.
  const int width = std::max(kPointsWidth, static_cast<int>(std::strlen(text))) + 1;
  for (int i = 0; i < width && d->SetColumn(pos.col + i); ++i) d->MarkAttribute(0);
  WriteCCField(pos, "     ");
  MoveToCCField(pos);
  d->MarkAttribute(1);
  d->PrintClipped(text, 0);
  d->MarkAttribute(1);
  return 1;
}
