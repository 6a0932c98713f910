// The player's information screens on the game object: the statistics summary on the
// full-screen display in the scenario's layout, the detailed statistics and the inventory
// listing on the main display.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data/class_def.h"
#include "data/container.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/effect.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/point_counter_mods.h"
#include "data/power.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "rules/pc_morale.h"
#include "rules/inventory_listing.h"
#include "rules/pc_resistance_listing.h"

namespace {

// Equipment slots and listing filters of the inventory module.
constexpr int kSlotWeapon = 6;
constexpr int kSlotArmour = 7;
constexpr int kSlotShield = 8;
constexpr int kSlotAmmo = 9;
constexpr int kSlotSpell = 10;
// Filters go to ListInvItemsByType and slots to GetEquippedItemName. Some numbers match, but the
// two sets are not interchangeable.
constexpr int kFilterWeapons = 6;
constexpr int kFilterArmour = 7;
constexpr int kFilterShields = 8;
constexpr int kFilterSpells = kItemSpell;
constexpr int kFilterOtherItems = 18;
constexpr int kListOnOneLine = 2;

// Declared apart from its definition to carry the attribute, which lets the compiler check the
// arguments against the format.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The result is cut at 255 characters, as vsnprintf keeps the last byte of the buffer for the
// terminator.
std::string Format(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Rows of a screen being laid out: text placed at columns, then printed in order.
class ScreenRows {
 public:
  // A display that reports no usable width is laid out as 80 columns.
  explicit ScreenRows(int width) : width_(width > 0 ? width : 80) {}
  int Count() const { return static_cast<int>(rows_.size()); }
  // Creates missing rows and pads a short line with spaces up to the column: "ABC" with "XY" put
  // at column 5 becomes "ABC  XY". A position outside the width is ignored, and text past the
  // right edge is cut.
  void Put(int row, int col, const std::string& text) {
    if (row < 0 || col < 0 || col >= width_) return;
    if (row >= Count()) rows_.resize(static_cast<std::size_t>(row) + 1);
    std::string& line = rows_[static_cast<std::size_t>(row)];
    if (static_cast<int>(line.size()) < col) line.resize(static_cast<std::size_t>(col), ' ');
    // Overwrites whatever already stands there, so where a long left-hand text meets a right-hand
    // block, the one put later wins.
    line.replace(static_cast<std::size_t>(col), text.size(), text);
    if (static_cast<int>(line.size()) > width_) line.resize(static_cast<std::size_t>(width_));
  }
  // Goes below the last row that exists, including rows created by Put; an empty text therefore
  // makes a blank line.
  void Add(const std::string& text) { Put(Count(), 0, text); }
  // The column a block as wide as sample starts at: right-aligned, or centred in the free width.
  int Right(const char* sample) const { return Clamp(width_ - static_cast<int>(std::string(sample).size())); }
  // On 80 columns an 11-character sample starts at (80 - 11) / 2 = 34. The x letters in a sample
  // reserve room for the digits of the value.
  int Centre(const char* sample) const { return Clamp((width_ - static_cast<int>(std::string(sample).size())) / 2); }
  // Clipped: a row as wide as the display must not wrap into an empty one.
  void Print() {
    CTextDisplay* display = GetTextDisplay();
    for (const std::string& line : rows_)
      if (display) display->PrintClipped(line.c_str(), 1);
    // Emptied even without a display, so row numbers start from 0 again for the next block.
    rows_.clear();
  }

 private:
  // A sample wider than the display would give a negative column, which Put ignores; column 0
  // keeps the text visible.
  static int Clamp(int col) { return col < 0 ? 0 : col; }
  int width_;
  std::vector<std::string> rows_;
};

// Null stands for a missing table or an id below 1 as well as for a failed lookup, so callers need
// one test only.
const CGItemDef* ItemDef(const CScenarioTables& scenario, int id) {
  return scenario.itemDefs && id > 0 ? scenario.itemDefs->At(id) : nullptr;
}

const char* ItemDefName(const CScenarioTables& scenario, int id) {
  const CGItemDef* def = ItemDef(scenario, id);
  return def && def->name ? def->name : "None";
}

bool TwoHanded(const CScenarioTables& scenario, int id) {
  const CGItemDef* def = ItemDef(scenario, id);
  return def && (def->itemFlags & kItemTwoHanded);
}

// The caller must pass a character; a missing inventory or an empty slot counts as 0.
std::int32_t HeldQuantity(const CGPC* pc, int id) {
  const CGItem* item = pc->inventory && id > 0 ? pc->inventory->GetItem(id) : nullptr;
  return item ? item->quantity : 0;
}

std::int32_t QuantityOfType(const CGPC* pc, int type) {
  return pc->inventory ? pc->inventory->GetInvQuantityByType(type) : 0;
}

// The same item can lie in several stacks, so all of the cargo is walked and matching quantities
// are added. The sum is kept in 64 bits and limited at the end, so it cannot overflow on the way.
std::int32_t CargoCount(const CGVehicle* vehicle, int id) {
  std::int64_t count = 0;
  if (vehicle->cargo)
    for (const CVPLinkedList::Node* node = vehicle->cargo->contents.head; node; node = node->next) {
      const auto* item = static_cast<const CGItem*>(node->item);
      if (item && item->defId == id) count += item->quantity;
    }
  return count > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(count);
}

const char* NameOf(const CGCreature* c) { return c->GetName() ? c->GetName() : ""; }

// The one-line listing ends the line itself.
void ListLine(CGame& game, const char* label, int filter) {
  PrintPrompt("%s", label);
  game.ListInvItemsByType(filter, kListOnOneLine);
}

}  // namespace

// What a layout of the summary draws from: the character with its creature and its words,
// and the rows being laid out on the full-screen display.
struct CStatsScreen {
  // The pointers are borrowed from the game and filled in by Stats before a layout runs; the
  // layouts use pc, self and def without testing them.
  explicit CStatsScreen(int width) : rows(width) {}
  CGPC* pc = nullptr;
  const CGCreature* self = nullptr;
  const CGCreatureDef* def = nullptr;
  const char* gender = nullptr;
  const char* race = nullptr;
  const char* className = nullptr;
  ScreenRows rows;
};

// Switches to the full-screen display, draws the chosen layout, waits for a key and then rebuilds
// the normal view. Without a full-screen display the output goes to whichever display is current.
int CGame::Stats() {
  if (!turn.running) return 1;
  CGPC* pc = turn.currentPC;
  if (!pc || !pc->creature || !pc->creature->def) return ShowCommandPrompt();
  // Checked before any display is blanked or switched, so the error shows on the normal screen and
  // nothing needs restoring.
  if (settings.statsLayout > 1) {
    PrintMessage("ERROR (Stats): Invalid type %d", settings.statsLayout);
    return 0;
  }
  CTextDisplay* main = displays.mainText;
  CTextDisplay* screen = displays.fullScreenText;
  if (main) main->ResetScroll();
  BlankDisplay();
  if (displays.sidebarText) displays.sidebarText->Blank();
  if (screen) {
    SwitchTextDisplay(screen);
    screen->Clear();
    screen->HideCaret();
    // Without auto-pause a long summary runs through to its end; the view is then scrolled back to
    // the top before the key wait.
    screen->SetAutoPause(0);
  }

  CStatsScreen stats(screen ? screen->GetColumns() : 80);
  stats.pc = pc;
  stats.self = pc->creature;
  stats.def = stats.self->def;
  stats.gender = GetClassName(scenario.genders.get(), pc->genderId);
  stats.race = GetClassName(scenario.races.get(), pc->raceId);
  stats.className = GetClassName(scenario.classes.get(), pc->classId);
  if (settings.statsLayout == 0)
    ShowClassicStats(stats);
  else
    ShowCompactStats(stats);
  // Both layouts have printed their rows by now, so this line follows them on the screen.
  ListLine(*this, "ITEMS: ", kFilterOtherItems);

  if (screen) screen->ScrollToTop();
  InputKey();
  // Output goes back to the main display before the redraws, so later messages do not land on the
  // hidden screen.
  if (main) SwitchTextDisplay(main);
  SetMapUIMode();
  RedrawAll();
  if (main) main->Redraw();
  DrawStatusPanel();
  return 1;
}

// Works with fixed row numbers: the three Add calls fill rows 0 to 2, equipment takes 3 to 5 and
// attributes 7 and 8. Adding or removing a row above means renumbering those below.
void CGame::ShowClassicStats(CStatsScreen& stats) {
  const CGPC* pc = stats.pc;
  ScreenRows& rows = stats.rows;
  rows.Add(NameOf(stats.self));
  rows.Add(Format("A level %d %s %s %s", pc->level, stats.gender, stats.race, stats.className));
  rows.Add("");
  // Thirteen characters, so on 80 columns the block starts at column 67.
  const int right = rows.Right("TORCHES-xxxxx");
  rows.Put(3, 0, Format("WEAPON: %s", GetEquippedItemName(kSlotWeapon)));
  rows.Put(4, 0, Format("ARMOUR: %s", GetEquippedItemName(kSlotArmour)));
  rows.Put(5, 0, Format(" SPELL: %s", GetEquippedItemName(kSlotSpell)));
  rows.Put(3, right, Format("TORCHES-%d", QuantityOfType(pc, kItemLight)));
  rows.Put(4, right, Format("   KEYS-%d", QuantityOfType(pc, kItemKey)));
  rows.Put(5, right, Format("  TOOLS-%d", QuantityOfType(pc, kItemTool)));
  // Row 5 exists by now, so this becomes row 6, the gap before the attributes.
  rows.Add("");
  const int centre = rows.Centre(" STAMINA-xx");
  const int rightAttr = rows.Right("WISDOM-xx");
  // The order in the array is strength, agility, stamina, intelligence, wisdom, charisma; the
  // screen places them differently, hence the mixed indexes.
  rows.Put(7, 0, Format("STRENGTH-%d", pc->attributes[0]));
  rows.Put(8, 0, Format(" AGILITY-%d", pc->attributes[1]));
  rows.Put(7, centre, Format(" STAMINA-%d", pc->attributes[2]));
  rows.Put(8, centre, Format("CHARISMA-%d", pc->attributes[5]));
  rows.Put(7, rightAttr, Format("WISDOM-%d", pc->attributes[4]));
  rows.Put(8, rightAttr, Format("INTEL.-%d", pc->attributes[3]));
  rows.Add("");
  // Rows are only held in memory until this call, while ListLine writes at once; printing later
  // would put the lists above the rows.
  rows.Print();
  ListLine(*this, "WEAPONS: ", kFilterWeapons);
  ListLine(*this, "ARMOUR: ", kFilterArmour);
  ListLine(*this, "SPELLS: ", kFilterSpells);
}

// Prints in two batches, because the condition line between them is written straight to the
// display. Optional lines make the row count vary, so positions in the second batch are taken from
// Count and not fixed.
void CGame::ShowCompactStats(CStatsScreen& stats) {
  CGPC* pc = stats.pc;
  const CGCreature* self = stats.self;
  const CGCreatureDef* def = stats.def;
  ScreenRows& rows = stats.rows;
  rows.Add(NameOf(self));
  rows.Put(1, 0, Format("%s %s %s", stats.gender, stats.race, stats.className));
  const std::string level = Format("LVL: %d  EXP: %d", pc->level, pc->xp);
  rows.Put(1, rows.Right(level.c_str()), level);
  rows.Add("");
  // The heading must be out before the HP line is written directly; it also restarts the row count
  // at 0.
  rows.Print();
  PrintPrompt("HP: %d/%d  CONDITION:", self->hp, def->hp);
  ShowConditionLine(pc->creature);

  rows.Add(Format("AC: %d  ATTACK: %d (%dd%d+%d)", def->ac, def->ab, def->dice[0], def->dice[1], def->dice[2]));
  // An ordinary attack of range 1 without delay needs no line.
  if (def->range > 1 || def->attackDelay) rows.Add(Format("RANGE: %d  DELAY: %d", def->range, def->attackDelay));
  if (pc->maxSp) rows.Add(Format("SP: %d/%d", pc->sp, pc->maxSp));
  if (settings.weightsInUse) {
    // Weights are stored in thousandths and divided as integers: 12750 shows as 12 here, while the
    // detailed statistics show 12.75.
    const std::string weight = Format("WEIGHT: %d/%d", pc->weight / 1000, pc->weightCapacity / 1000);
    // Shares the last row added, whichever of SP, RANGE or AC that is; the AC row is always there,
    // so the index cannot be negative.
    rows.Put(rows.Count() - 1, rows.Right(weight.c_str()), weight);
  }
  rows.Add("");
  // The character's own vehicle comes first, then the one held for the turn. The detailed
  // statistics look only at the character's own.
  const CGVehicle* vehicle = pc->vehicle ? pc->vehicle : turn.zmVehicle.get();
  if (vehicle) {
    std::string line = Format("VEHICLE: %s", vehicle->GetName() ? vehicle->GetName() : "");
    if (vehicle->def && vehicle->def->hp) line += Format("  HP: %d/%d", vehicle->hp, vehicle->def->hp);
    // A negative value means that there is no vehicle AC to show; 0 is a real value.
    if (pc->vehicleAc >= 0) line += Format("  AC: %d", pc->vehicleAc);
    rows.Add(line);
    rows.Add(Format("AMMO: %s (%d)", ItemDefName(scenario, vehicle->ammo), CargoCount(vehicle, vehicle->ammo)));
  }
  // Remembered so that gold, food and torches stand beside the equipment, however many lines came
  // before.
  const int top = rows.Count();
  rows.Add(Format("WEAPON: %s%s", GetEquippedItemName(kSlotWeapon), TwoHanded(scenario, pc->weapon) ? " (2H)" : ""));
  if (pc->ammo) rows.Add(Format("AMMO: %s (%d)", GetEquippedItemName(kSlotAmmo), HeldQuantity(pc, pc->ammo)));
  rows.Add(Format("ARMOUR: %s", GetEquippedItemName(kSlotArmour)));
  if (pc->shield) rows.Add(Format("SHIELD: %s", GetEquippedItemName(kSlotShield)));
  if (pc->fifthSlot) rows.Add(Format(" SPELL: %s", GetEquippedItemName(kSlotSpell)));
  const int right = rows.Right("TORCHES: xxxxx");
  rows.Put(top, right, Format("   GOLD: %d", QuantityOfType(pc, kItemCurrency)));
  rows.Put(top + 1, right, Format("   FOOD: %d", QuantityOfType(pc, kItemFood)));
  // With only weapon and armour listed there are two equipment rows, and this call creates the
  // third.
  rows.Put(top + 2, right, Format("TORCHES: %d", QuantityOfType(pc, kItemLight)));
  // Leaves one blank row. If top is 3 and only weapon and armour are shown, the torches take row
  // 5, Count is 6 and the attributes start on row 7.
  const int attrRow = rows.Count() + 1;
  const int centre = rows.Centre("AGILITY: xx");
  const int rightAttr = rows.Right("CHARISMA: xx");
  rows.Put(attrRow, 0, Format("STRENGTH: %d", pc->attributes[0]));
  rows.Put(attrRow + 1, 0, Format("  INTEL.: %d", pc->attributes[3]));
  rows.Put(attrRow, centre, Format("AGILITY: %d", pc->attributes[1]));
  rows.Put(attrRow + 1, centre, Format(" WISDOM: %d", pc->attributes[4]));
  rows.Put(attrRow, rightAttr, Format(" STAMINA: %d", pc->attributes[2]));
  rows.Put(attrRow + 1, rightAttr, Format("CHARISMA: %d", pc->attributes[5]));
  rows.Add("");
  rows.Print();
  ListLine(*this, "WEAPONS: ", kFilterWeapons);
  ListLine(*this, "ARMOUR: ", kFilterArmour);
  // Shields and spells are listed only when some are held; weapons and armour get their line in
  // any case.
  if (QuantityOfType(pc, kItemShield)) ListLine(*this, "SHIELDS: ", kFilterShields);
  if (QuantityOfType(pc, kItemSpell)) ListLine(*this, "SPELLS: ", kFilterSpells);
}

// Writes line by line to the current display, without the full-screen switch or key wait of Stats,
// and returns through the command prompt. Lines for things the character lacks, such as spell
// points or a shield, are left out.
int CGame::DetailedStats() {
  if (!turn.running) return 1;
  CGPC* pc = turn.currentPC;
  PrintMessage("Stats:");
  PrintNewLine();
  if (!pc || !pc->creature || !pc->creature->def) return ShowCommandPrompt();
  CGCreature* self = pc->creature;
  const CGCreatureDef* def = self->def;
  PrintMessage("Name: %s", NameOf(self));
  PrintMessage("Class: %s", GetClassName(scenario.classes.get(), pc->classId));
  PrintMessage("Race: %s", GetClassName(scenario.races.get(), pc->raceId));
  PrintMessage("Gender: %s", GetClassName(scenario.genders.get(), pc->genderId));
  PrintPrompt("Condition:");
  ShowConditionLine(self);
  PrintMessage("HP: %d/%d", self->hp, def->hp);
  PrintMessage("LVL and XP: %d %d", pc->level, pc->xp);
  PrintMessage("Attributes: %d %d %d %d %d %d", pc->attributes[0], pc->attributes[1], pc->attributes[2],
               pc->attributes[3], pc->attributes[4], pc->attributes[5]);
  PrintMessage("AC: %d  Attack: %d (%dd%d+%d)", def->ac, def->ab, def->dice[0], def->dice[1], def->dice[2]);
  if (def->range > 1 || def->attackDelay) PrintMessage("Range: %d  Delay: %d", def->range, def->attackDelay);
  const CGEffect* attackEffect = scenario.effects && def->arEffect ? scenario.effects->At(def->arEffect) : nullptr;
  // An attack effect is named only if it is of the power kind; other kinds give null and no line.
  const CGPower* attackPower = attackEffect && attackEffect->kind == kEffectPower ? attackEffect->GetPower() : nullptr;
  if (attackPower) PrintMessage("Attack effect: %s", attackPower->name ? attackPower->name : "");
  PrintMessage("Saves: %d %d %d", def->saves[0], def->saves[1], def->saves[2]);
  if (pc->maxSp) PrintMessage("SP: %d/%d", pc->sp, pc->maxSp);
  if (turn.pcMorale) turn.pcMorale->Display(pc);
  // Dividing by 1000.0 keeps the fraction, and %g drops trailing zeros, so 12000 prints as 12.
  if (settings.weightsInUse)
    PrintMessage("Weight: %g/%g", pc->weight / 1000.0, pc->weightCapacity / 1000.0);
  PrintMessage("Weapon: %s%s", GetEquippedItemName(kSlotWeapon), TwoHanded(scenario, pc->weapon) ? " (2H)" : "");
  PrintMessage("Ammo: %s (%d)", GetEquippedItemName(kSlotAmmo), HeldQuantity(pc, pc->ammo));
  PrintMessage("Armor: %s", GetEquippedItemName(kSlotArmour));
  if (pc->shield) PrintMessage("Shield: %s", GetEquippedItemName(kSlotShield));
  if (pc->fifthSlot) PrintMessage("Spell: %s", GetEquippedItemName(kSlotSpell));
  if (const CGVehicle* vehicle = pc->vehicle) {
    PrintMessage("Vehicle: %s", vehicle->GetName() ? vehicle->GetName() : "");
    const bool hull = vehicle->def && vehicle->def->hp;
    if (hull) PrintPrompt("VHP: %d/%d  ", vehicle->hp, vehicle->def->hp);
    // The VHP text leaves its line open. The VAC message closes it, or else a bare new line does;
    // with neither value there is nothing to close.
    if (pc->vehicleAc >= 0)
      PrintMessage("VAC: %d", pc->vehicleAc);
    else if (hull)
      PrintNewLine();
    PrintMessage("VAMMO: %s (%d)", ItemDefName(scenario, vehicle->ammo), CargoCount(vehicle, vehicle->ammo));
  }
  if (pc->pointMods) DisplayPointCounterMods(pc->pointMods);
  if (pc->resistances) DisplayChargeResistances(pc->resistances);
  if (turn.lightPoints > 0) PrintMessage("Light: %d", turn.lightPoints);
  PrintNewLine();
  return ShowCommandPrompt();
}

int CGame::ShowInventory() {
  if (!turn.running) return 1;
  const CGPC* pc = turn.currentPC;
  // Called without a character too, with a null inventory; only the weight line below needs one.
  DisplayInventory(pc ? pc->inventory : nullptr, settings.weightsInUse, turn.invOrder.get());
  if (pc && settings.weightsInUse) {
    PrintMessage("Weight: %g/%g", pc->weight / 1000.0, pc->weightCapacity / 1000.0);
    PrintNewLine();
  }
  return ShowCommandPrompt();
}
