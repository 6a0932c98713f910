// Small rules of items in an inventory: how charges of incoming units combine, the kind and
// the hand count of an item, whether it is equipped, and the filter codes of the listings.
#pragma once

class CGCreatureDef;
class CGItem;
class CGItemDef;
class CGPC;

// Filter codes of the listings and selections (other codes: items of that type).
constexpr int kFilterAll = 0;
constexpr int kFilterWeapons = 6;      // the weapon flag
constexpr int kFilterArmour = 7;       // the armour flag
constexpr int kFilterShields = 8;
constexpr int kFilterOther = 18;       // neither weapon, armour, core, shield nor spell
constexpr int kFilterUsable = 19;      // vehicles and script items
constexpr int kFilterReadyable = 20;   // weapons, shields and ammunition

// Folds the charges of an incoming partial unit into the item: when the used charges of
// both add up to a whole unit, one unit fewer comes in (*units - 1). 1, 0 without inputs.
int CombineItemCharges(int* units, CGItem* item, int charges);
// The item type; for type 0, 6 for the weapon flag alone, 7 for the armour flag alone.
int GetItemKind(const CGItemDef* def);
int IsItemTwoHanded(const CGItemDef* def);
// 1 when the item is the PC's weapon, armour, shield or ammunition.
int IsItemEquipped(const CGItem* item, const CGPC* pc);
// Whether a definition passes a listing filter.
int ItemPassesFilter(const CGItemDef* def, int filter);
// Adds the bonuses of readied ammunition to fighting values a weapon has set.
void AddAmmoBonuses(CGCreatureDef* fighting, const CGItemDef* ammo);
