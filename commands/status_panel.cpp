// The game object's status panel: the active character's vital numbers on the side bar,
// drawn whole after each world turn or one field at a time after a change.
#include "commands/status_panel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/text_display.h"
#include "game/game.h"

namespace {

constexpr int kNumberColumn = 5;  // labels take columns 0 to 4
constexpr int kMarkEndColumn = 9;  // the second reverse-video mark: the stretch ends before it
constexpr int kMarkedDigits = kMarkEndColumn - kNumberColumn;
constexpr char kFieldBlanks[] = "     ";
constexpr char kLineBlanks[] = "          ";
constexpr std::int32_t kFoodFull = 100;  // food shows reversed below this

constexpr const char* kWindWords[] = {"WIND=NONE ", "WIND=NORTH", "WIND=EAST ",
                                      "WIND=SOUTH", "WIND=WEST ", "WIND=CALM "};
constexpr int kWindWordCount = static_cast<int>(sizeof kWindWords / sizeof kWindWords[0]);

// "%.4d", or the thousands and a K above 99999. The thousands stop at 9999: five digits and
// the K would run past the field into the next row of a ten-column side bar.
void FormatStatusNumber(std::int32_t value, char (&out)[16]) {
  if (value > 99999)
    std::snprintf(out, sizeof out, "%.4dK", std::min(value / 1000, 9999));
  else
    std::snprintf(out, sizeof out, "%.4d", value);
}

// The number field blanked from the cursor, the cursor back at its start and the number's
// text in out.
void OpenNumberField(CTextDisplay* bar, std::int32_t value, char (&out)[16]) {
  FormatStatusNumber(value, out);
  bar->PrintClipped(kFieldBlanks);
  bar->SetColumn(kNumberColumn);
}

// The cursor to a panel row; false when the side bar has no such row, so that a short side
// bar keeps its top rows instead of scrolling them away.
bool ToPanelRow(CTextDisplay* bar, int row, int column) {
  if (row >= bar->GetRows() || row >= bar->GetRingRows()) return false;
  bar->SetRingRowColumn(row, column);
  return true;
}

// Marks come in pairs, at columns 5 and 9; a side bar too narrow for both shows none, so the
// display's colours never stay swapped.
bool HasMarkColumns(const CTextDisplay* bar) { return bar->GetColumns() > kMarkEndColumn; }

// Ten blanks from column 0 of the cursor's row, and no reverse-video marks left on it.
void BlankPanelLine(CTextDisplay* bar) {
  bar->SetColumn(0);
  bar->PrintClipped(kLineBlanks);
  if (!HasMarkColumns(bar)) return;
  bar->SetColumn(kNumberColumn);
  bar->MarkAttribute(0);
  bar->SetColumn(kMarkEndColumn);
  bar->MarkAttribute(0);
}

const CGCreature* OwnCreature(const CGame& game) {
  return game.turn.currentPC ? game.turn.currentPC->creature : nullptr;
}

std::int32_t MaxHP(const CGame& game) {
  const CGCreature* creature = OwnCreature(game);
  return creature && creature->def ? creature->def->hp : 0;
}

// The current vehicle when its hull replaces the H.P. row.
const CGVehicle* HullVehicle(const CGame& game) {
  const CGVehicle* vehicle = game.turn.currentPC ? game.turn.currentPC->vehicle : nullptr;
  return vehicle && vehicle->def && vehicle->def->hp > 0 ? vehicle : nullptr;
}

// The quantity of the first inventory item of a type, held or not.
std::int32_t FirstItemQuantity(const CGame& game, int type) {
  const CGPC* pc = game.turn.currentPC;
  const CGItem* item = pc && pc->inventory ? pc->inventory->FindByType(type) : nullptr;
  return item ? item->quantity : 0;
}

// The rows of lines 4 and 5 that show a code; the count of rows written to out.
int RowsShowing(const CGame& game, std::uint8_t code, int (&out)[2]) {
  int n = 0;
  if (game.settings.sbField4 == code) out[n++] = kStatusRowLine4;
  if (game.settings.sbField5 == code) out[n++] = kStatusRowLine5;
  return n;
}

}  // namespace

int CGame::DrawStatusPanel() {
  CTextDisplay* bar = displays.sidebarText;
  const CGPC* pc = turn.currentPC;
  if (!bar || !pc) return 1;
  if (ToPanelRow(bar, kStatusRowHP, 0)) {
    bar->PrintClipped("H.P.=");
    if (const CGVehicle* vehicle = HullVehicle(*this))
      DrawStatusCompared(vehicle->hp, vehicle->def->hp);
    else
      DrawStatusCompared(OwnCreature(*this) ? OwnCreature(*this)->hp : 0, MaxHP(*this));
  }
  if (ToPanelRow(bar, kStatusRowFood, 0)) {
    bar->PrintClipped("FOOD=");
    DrawStatusCompared(FirstItemQuantity(*this, kItemFood), kFoodFull);
  }
  if (ToPanelRow(bar, kStatusRowXP, 0)) {
    bar->PrintClipped("EXP.=");
    DrawStatusNumber(pc->xp);
  }
  if (ToPanelRow(bar, kStatusRowGold, 0)) {
    bar->PrintClipped("GOLD=");
    DrawStatusNumber(FirstItemQuantity(*this, kItemCurrency));
  }
  if (ToPanelRow(bar, kStatusRowLine4, 0)) DrawStatusLine(settings.sbField4);
  if (ToPanelRow(bar, kStatusRowLine5, 0)) DrawStatusLine(settings.sbField5);
  return 1;
}

int CGame::DrawStatusLine(std::uint8_t code) {
  CTextDisplay* bar = displays.sidebarText;
  const CGPC* pc = turn.currentPC;
  if (!bar || !pc) return 1;
  // A line with nothing to show is blanked: what it showed before (the wind before the wind
  // was switched off, another character's SP) would stay on the panel.
  if (code == kStatusTorches) {
    bar->PrintClipped("TRCH=");
    DrawStatusNumber(FirstItemQuantity(*this, kItemLight));
  } else if (code == kStatusWind && settings.wind && turn.currentWind < kWindWordCount) {
    bar->PrintClipped(kWindWords[turn.currentWind]);
  } else if (code == kStatusSP && pc->maxSp != 0) {
    bar->PrintClipped("S.P.=");
    DrawStatusCompared(pc->sp, pc->maxSp);
  } else {
    BlankPanelLine(bar);
  }
  return 1;
}

int CGame::DrawStatusNumber(std::int32_t value) {
  CTextDisplay* bar = displays.sidebarText;
  if (!bar) return 1;
  char text[16];
  OpenNumberField(bar, value, text);
  bar->PrintClipped(text);
  return 1;
}

int CGame::DrawStatusCompared(std::int32_t value, std::int32_t maximum) {
  CTextDisplay* bar = displays.sidebarText;
  if (!bar) return 1;
  char text[16];
  OpenNumberField(bar, value, text);
  if (!HasMarkColumns(bar)) {
    bar->PrintClipped(text);
    return 1;
  }
  const int mark = value < maximum ? 1 : 0;
  bar->MarkAttribute(mark);
  // What stands from column 9 on (a K, the last digit of a negative value) is written after
  // the closing mark, so it looks the same now as when the row is redrawn.
  const int length = static_cast<int>(std::strlen(text));
  bar->PrintClipped(text, 0, std::min(length, kMarkedDigits));
  bar->SetColumn(kMarkEndColumn);
  bar->MarkAttribute(mark);
  if (length > kMarkedDigits) bar->PrintClipped(text + kMarkedDigits);
  return 1;
}

int CGame::DrawStatusValue(std::uint8_t row, std::int32_t value) {
  CTextDisplay* bar = displays.sidebarText;
  if (!bar || !ToPanelRow(bar, row, kNumberColumn)) return 1;
  if (row == kStatusRowHP) return DrawStatusCompared(value, MaxHP(*this));
  if (row == kStatusRowFood) return DrawStatusCompared(value, kFoodFull);
  return DrawStatusNumber(value);
}

int CGame::UpdateStatusValue(std::uint8_t code, std::int32_t value) {
  CTextDisplay* bar = displays.sidebarText;
  const CGPC* pc = turn.currentPC;
  if (!bar || !pc) return 1;
  int rows[2];
  const int lines = RowsShowing(*this, code, rows);
  switch (code) {
    case kStatusHP:
      if (!HullVehicle(*this)) DrawStatusValue(kStatusRowHP, value);
      break;
    case kStatusFood:
      DrawStatusValue(kStatusRowFood, value);
      break;
    case kStatusXP:
      DrawStatusValue(kStatusRowXP, value);
      break;
    case kStatusGold:
      DrawStatusValue(kStatusRowGold, value);
      break;
    case kStatusVehicleHull:
      if (const CGVehicle* vehicle = HullVehicle(*this)) {
        if (ToPanelRow(bar, kStatusRowHP, kNumberColumn)) DrawStatusCompared(value, vehicle->def->hp);
      }
      break;
    case kStatusTorches:
      for (int i = 0; i < lines; ++i)
        if (ToPanelRow(bar, rows[i], kNumberColumn)) DrawStatusNumber(value);
      break;
    case kStatusWind:
      // The wind line shows a word: the value is the direction.
      for (int i = 0; i < lines; ++i)
        if (settings.wind && value >= 0 && value < kWindWordCount && ToPanelRow(bar, rows[i], 0))
          bar->PrintClipped(kWindWords[value]);
      break;
    case kStatusSP:
      // Without maximum SP the line shows no SP.
      for (int i = 0; i < lines; ++i)
        if (pc->maxSp != 0 && ToPanelRow(bar, rows[i], kNumberColumn)) DrawStatusCompared(value, pc->maxSp);
      break;
    default:
      break;
  }
  return 1;
}

int CGame::ClearStatusLine(std::uint8_t code) {
  if (code < kStatusTorches || code > kStatusSP) return 0;
  CTextDisplay* bar = displays.sidebarText;
  if (!bar) return 1;
  int rows[2];
  const int lines = RowsShowing(*this, code, rows);
  for (int i = 0; i < lines; ++i)
    if (ToPanelRow(bar, rows[i], 0)) BlankPanelLine(bar);
  return 1;
}

int CGame::UpdateStatusForItem(CGItem* item) {
  if (!item || !item->def) return 1;
  // The panel shows the first item of each type, which need not be this one.
  const int type = item->def->kind;
  if (type == kItemCurrency) return UpdateStatusValue(kStatusGold, FirstItemQuantity(*this, type));
  if (type == kItemFood) return UpdateStatusValue(kStatusFood, FirstItemQuantity(*this, type));
  if (type == kItemLight) return UpdateStatusValue(kStatusTorches, FirstItemQuantity(*this, type));
  return 1;
}
