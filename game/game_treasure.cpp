// The game object's treasure: a kill, an opened chest or a script's reward turned into items
// by the scenario's treasure tables, the (Ex) tables when it has them, else the ordinary ones.
#include <cctype>
#include <string>

#include "data/container.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/treasure_ex.h"
#include "framework/console.h"
#include "game/game.h"
#include "rules/container_use.h"
#include "rules/treasure_table.h"

namespace {

// Treasure kinds.
constexpr int kFind = 1;
constexpr int kKill = 2;
constexpr int kOpened = 3;

// The first table runs at depth 0, so tables nest at depths 0 to 63 and a call at depth 64 fails.
constexpr int kMaxTreasureDepth = 64;
// Depth bounds the nesting, not the work: a sub-table given twice that names itself would run
// 2^64 times. One call gives at most this many sub-table applications.
constexpr int kTreasureBudget = 4096;

// A kill is left out, so one that yields nothing gets no "Nothing!" line.
bool ReportsNothing(int kind) { return kind == kFind || kind == kOpened; }

const char* DefName(const CGItemDef* def) { return def && def->name ? def->name : ""; }

std::string LowerName(const CGItemDef* def) {
  std::string name = DefName(def);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

bool IsWeapon(const CGItemDef* def) { return def->kind == kItemWeapon || (def->itemFlags & kItemIsWeapon); }
bool IsArmour(const CGItemDef* def) { return def->kind == kItemArmor || (def->itemFlags & kItemIsArmor); }

// The lines of units given. An (Ex) table names what was found (named); an ordinary one says
// only what kind of thing it was, and always gives the count at the higher levels.
void ReportGiven(const CGame& game, const CGItemDef* def, int units, int kind, int* money, bool named) {
  const char* name = DefName(def);
  if (game.settings.messageLevel != 1) {
    if (named && units == 1)
      PrintMessage("You gain: %s", name);
    else
      PrintMessage("You gain: %s: %d", name, units);
  } else if (kind == kKill) {
    // Currency from a kill is only summed here, so that the caller can print one total after the
    // last entry: 3 and 4 units end as "--GOLD+07".
    if (def->kind == kItemCurrency)
      *money += units;
    else
      PrintPrompt("--%s+%.2d", name, units);
  } else if (kind != kOpened) {
    PrintMessage("You gain: %s", name);
  } else if (def->kind == kItemCurrency) {
    if (named)
      PrintMessage("It contains %s! (%d)", LowerName(def).c_str(), units);
    else
      PrintMessage("It contains %s!", LowerName(def).c_str());
  } else {
    // The weapon test comes first, so an item flagged as both weapon and armour is called a
    // weapon.
    const char* what = IsWeapon(def) ? "a weapon" : IsArmour(def) ? "armour" : units == 1 ? "an item" : "items";
    if (named)
      PrintMessage("It contains %s (%s)", what, name);
    else
      PrintMessage("It contains %s", what);
  }
}

// One run's state, passed by reference through every nested table, so the money sum, the nothing
// flag and the budget cover the whole tree and not one table.
struct ExRun {
  CGame& game;
  int kind;
  int* money;
  int* nothing;
  const CGContainerSpec* container;
  int budget;  // sub-table applications left
};

int ApplyEx(ExRun& run, int depth, int tableId, CGTreasureTableEx* table);

// The units of an E or A entry into the container or the inventory; what does not fit goes
// where the overflow goes. 1, or 0 with the reason printed.
int GiveExItem(ExRun& run, const CGTreasureExEntry& entry, int amount) {
  CGame& game = run.game;
  CGItemDef* def = ListItemAt<CGItemDef>(game.scenario.itemDefs.get(), entry.id);
  // With a container this is a new item that belongs to this function until Add accepts it, hence
  // the deletes on the ways out. Without one it is the item GetInvItemObj returned, which must not
  // be deleted here.
  CGItem* target = nullptr;
  int over = 0;
  if (run.container) {
    target = def ? game.CreateItem(entry.id) : nullptr;
    if (!target) {
      PrintMessage("ERROR (ApplyTreasureTableEx): Could not create item %d", entry.id);
      return 0;
    }
    over = run.container->contents->GetOverflow(def, amount, run.container->capacity);
  } else {
    target = def ? game.GetInvItemObj(entry.id) : nullptr;
    if (!target) {
      PrintMessage("ERROR (ApplyTreasureTableEx): Could not get item %d", entry.id);
      return 0;
    }
    over = game.OverMaxInvItem(target, amount);
  }
  // The overflow is placed first, so a failure here returns before the container or the inventory
  // has received anything from this entry.
  if (over > 0 && !game.PlaceOverflowItem(def, over)) {
    if (run.container) delete target;
    PrintMessage("ERROR (ApplyTreasureTableEx): Could not place overflow item %s", DefName(def));
    return 0;
  }
  *run.nothing = 0;
  // With amount 10 and over 4, four units have gone to the overflow and six are added and
  // reported. The nothing flag is already cleared, so a find that overflows entirely still counts
  // as treasure although no gain line is printed.
  const int added = amount - over;
  if (added <= 0) {
    if (run.container) delete target;
    return 1;
  }
  if (run.container) {
    target->quantity = added;
    if (!run.container->contents->Add(target, run.container->capacity)) {
      delete target;
      PrintMessage("ERROR (ApplyTreasureTableEx): Could not create item %d", entry.id);
      return 0;
    }
  } else if (!game.ApplyIncInvItem(target, added, 0, nullptr)) {
    return 0;
  }
  ReportGiven(game, def, added, run.kind, run.money, true);
  return 1;
}

// For a sub-table entry the amount is a repeat count: 3 applies the table three times, each with
// its own selection or rolls, one level deeper.
int GiveExEntry(ExRun& run, int depth, const CGTreasureExEntry& entry) {
  const int amount = entry.GetAmount();
  // A negative base would take units away: it gives nothing, as 0 does.
  if (amount <= 0) return 1;
  if (entry.kind == kTreasureExSubTable) {
    for (int i = 0; i < amount; ++i) {
      // The budget starts at 4096, so the 4097th sub-table application fails. The table the run
      // starts with is not counted.
      if (--run.budget < 0) {
        PrintMessage("ERROR (ApplyTreasureTableEx): Too many recursive calls");
        return 0;
      }
      if (!ApplyEx(run, depth + 1, entry.id, nullptr)) return 0;
    }
    return 1;
  }
  if (entry.id == 0) return 1;
  return GiveExItem(run, entry, amount);
}

// Gives one table and calls itself through GiveExEntry for sub-tables. A table passed in is used
// as it is, and tableId then serves only for messages. The first failure ends the whole run with
// 0, but what earlier entries gave stays given.
int ApplyEx(ExRun& run, int depth, int tableId, CGTreasureTableEx* table) {
  if (depth >= kMaxTreasureDepth) {
    PrintMessage("ERROR (ApplyTreasureTableEx): Too many recursive calls");
    return 0;
  }
  if (!tableId && !table) {
    PrintMessage("ERROR (ApplyTreasureTableEx): Invalid table");
    return 0;
  }
  // Checked before any entry is given, because GiveExItem and ReportGiven write through these
  // pointers without testing them.
  if (!run.money || !run.nothing) {
    PrintMessage("ERROR (ApplyTreasureTableEx): Missing parameter(s)");
    return 0;
  }
  if (!table) {
    table = run.game.scenario.treasureEx ? run.game.scenario.treasureEx->At(tableId) : nullptr;
    if (!table) {
      PrintMessage("ERROR (ApplyTreasureTableEx): Missing treasure table %d", tableId);
      return 0;
    }
  }
  // A select table gives the single entry it picks. Any other type tries its entries in order,
  // each on its own chance, so several or none may be given.
  if (table->type == kTreasureExSelect) {
    const CGTreasureExEntry* entry = table->SelectEntry();
    if (!entry) {
      PrintMessage("ERROR (ApplyTreasureTableEx): Could not get entry for SELECT table %d", tableId);
      return 0;
    }
    return GiveExEntry(run, depth, *entry);
  }
  for (int i = 0; i < table->size; ++i) {
    const CGTreasureExEntry* entry = table->GetEntry(i);
    if (!entry || entry->kind == 0 || !entry->RollChance()) continue;
    if (!GiveExEntry(run, depth, *entry)) return 0;
  }
  return 1;
}

}  // namespace

// Starts a run and prints its closing line from the money and nothing totals the run leaves
// behind. A failed run returns 0 without that line. With neither an ID nor a table, nothing is
// given and the result is 1.
int CGame::GiveTreasure(int tableId, CGTreasureTableEx* table, int kind, const CGContainerSpec* container) {
  // A container's own table is an (Ex) table: without them the ordinary table of the ID is
  // given instead.
  if (!scenario.treasureEx) return ApplyTreasure(tableId, kind);
  const bool minimum = settings.messageLevel == 1;
  if (tableId || table) {
    int money = 0, nothing = 1;
    if (!ApplyTreasureTableEx(0, tableId, table, kind, &money, &nothing, container)) return 0;
    if (minimum) {
      // Printed even when no money was found, as "--GOLD+00".
      if (kind == kKill) PrintPrompt("--GOLD+%.2d", money);
      if (kind == kOpened && nothing) PrintPrompt("It is empty! ");
    } else if (nothing && ReportsNothing(kind)) {
      PrintMessage("You gain: Nothing!");
    }
    return 1;
  }
  if (ReportsNothing(kind)) {
    if (minimum)
      PrintNewLine();
    else
      PrintMessage("You gain: Nothing!");
  }
  return 1;
}

int CGame::ApplyTreasureTableEx(int depth, int tableId, CGTreasureTableEx* table, int kind, int* moneySum,
                                int* nothingFound, const CGContainerSpec* container) {
  // A container without contents is treated as no container, so its treasure goes to the inventory
  // and GiveExItem can use contents unchecked. Each call gets a fresh budget, whatever depth it is
  // given.
  ExRun run{*this, kind, moneySum, nothingFound, container && container->contents ? container : nullptr,
            kTreasureBudget};
  return ApplyEx(run, depth, tableId, table);
}

// Gives an ordinary table, which has no sub-tables, to the inventory, with the overflow put on the
// ground. Unlike an (Ex) run, a failed entry only sets the result to 0 and the remaining entries
// are still tried.
int CGame::ApplyTreasure(int tableId, int kind) {
  const bool minimum = settings.messageLevel == 1;
  if (tableId == 0) {
    if (ReportsNothing(kind)) {
      if (minimum)
        PrintNewLine();
      else
        PrintMessage("You gain: Nothing!");
    }
    return 1;
  }
  if (!scenario.treasure) {
    if (minimum) PrintNewLine();
    PrintMessage("ERROR (ApplyTreasure): Missing treasure definitions");
    return 0;
  }
  const CGTreasureTable* table = scenario.treasure->At(tableId);
  if (!table) {
    PrintMessage("ERROR (ApplyTreasure): Missing treasure table %d", tableId);
    return 0;
  }
  int result = 1;
  int money = 0;
  bool given = false;
  for (int i = 0; i < table->GetEntryCount(); ++i) {
    const CGTreasureEntry* entry = table->GetEntry(i);
    if (!entry) continue;
    const int amount = CGTreasureTable::Roll(*entry);
    if (amount <= 0) continue;
    CGItem* item = GetInvItemObj(entry->item);
    if (!item || !item->def) {
      PrintMessage("ERROR (ApplyTreasure): Could not get item %d", entry->item);
      result = 0;
      continue;
    }
    const int over = OverMaxInvItem(item, amount);
    if (over > 0 && !CreateGroundItem(entry->item, over)) {
      PrintMessage("ERROR (ApplyTreasure): Could not create ground item %s", DefName(item->def));
      result = 0;
    }
    // With amount 5 and over 2, three units join the inventory; if all five are over, this step is
    // skipped.
    if (amount > over) ApplyIncInvItem(item, amount - over, 0, nullptr);
    given = true;
    ReportGiven(*this, item->def, amount, kind, &money, false);
  }
  if (minimum && kind == kKill)
    PrintPrompt("--GOLD+%.2d", money);
  else if (!given && ReportsNothing(kind))
    PrintMessage("You gain: Nothing!");
  return result;
}
