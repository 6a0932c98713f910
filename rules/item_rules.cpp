// CombineItemCharges, the item kind, two-handed and equipped tests, listing filters.
#include "rules/item_rules.h"

#include "data/creature_def.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "framework/console.h"

// Works with used charges rather than remaining ones. With 10 to a unit, 4 left in the item and 3
// in the incoming unit, 6 + 7 = 13 are used: one unit fewer comes in and the item keeps 10 - 3 =
// 7.
int CombineItemCharges(int* units, CGItem* item, int charges) {
  if (!units || !item || !item->def) {
    PrintMessage("ERROR (CombineItemCharges): Missing parameter(s)");
    return 0;
  }
  const int full = item->def->charges;
  if (charges == 0 || full <= 0) return 1;
  // A charge count of 0 or less adds no used charges, so an item at 0 taking in a unit with 3 of
  // 10 ends at 3.
  int used = (item->charges > 0 ? full - item->charges : 0) + (charges > 0 ? full - charges : 0);
  if (used >= full) {
    --*units;
    used -= full;
  }
  item->charges = static_cast<std::int16_t>(full - used);
  return 1;
}

// A kind set in the definition wins over the flags. With both flags set, or neither, the answer is
// 0.
int GetItemKind(const CGItemDef* def) {
  if (!def) return 0;
  if (def->kind != 0) return def->kind;
  const bool weapon = def->itemFlags & kItemIsWeapon;
  const bool armour = def->itemFlags & kItemIsArmor;
  if (weapon && !armour) return kItemWeapon;
  if (armour && !weapon) return kItemArmor;
  return 0;
}

int IsItemTwoHanded(const CGItemDef* def) { return def && (def->itemFlags & kItemTwoHanded) ? 1 : 0; }

int IsItemEquipped(const CGItem* item, const CGPC* pc) {
  if (!item || !pc) return 0;
  const int id = item->defId;
  // ID 0 is ruled out first, as it would otherwise match any slot that holds 0.
  return id != 0 && (id == pc->weapon || id == pc->armor || id == pc->shield || id == pc->ammo) ? 1 : 0;
}

int ItemPassesFilter(const CGItemDef* def, int filter) {
  if (!def) return 0;
  const int type = def->kind;
  const int flags = def->itemFlags;
  switch (filter) {
    case kFilterAll:
      return 1;
    case kFilterWeapons:
      return flags & kItemIsWeapon ? 1 : 0;
    case kFilterArmour:
      return flags & kItemIsArmor ? 1 : 0;
    case kFilterShields:
      return type == kItemShield;
    case kFilterOther:
      return !(flags & (kItemIsWeapon | kItemIsArmor | kItemCore)) && type != kItemShield && type != kItemSpell;
    case kFilterUsable:
      return type == kItemVehicle || type == kItemScript;
    case kFilterReadyable:
      return (flags & kItemIsWeapon) || type == kItemShield || type == kItemAmmo;
    default:
      // Any code without a case above is compared with the definition's own kind, not with the one
      // GetItemKind derives from flags.
      return type == filter;
  }
}

// Attack bonus, dice[2] and range are added, so a second call on the same values adds them again.
// Colour and effect replace the weapon's only when the ammunition has one.
void AddAmmoBonuses(CGCreatureDef* d, const CGItemDef* ammo) {
  d->ab = static_cast<std::uint16_t>(d->ab + ammo->weaponAb);
  d->dice[2] = static_cast<std::uint16_t>(d->dice[2] + ammo->weaponDice[2]);
  d->range = static_cast<std::uint16_t>(d->range + ammo->weaponRange);
  if (ammo->weaponRangeColor) d->rangeColor = ammo->weaponRangeColor;
  if (ammo->effect) d->arEffect = ammo->effect;
}
