// The game object's equipment rules: readying a weapon, shield or ammunition and wearing
// armour copy the item's values into the active character's own creature definition.
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "rules/item_rules.h"

namespace {

constexpr int kReadyWeapon = 6;
constexpr int kReadyShield = 8;
constexpr int kReadyAmmo = 9;

// The fighting values of bare hands: the PC's own base values, no range or effects.
void ApplyBareHands(CGPC* pc) {
  CGCreatureDef* d = pc->creature->def;
  d->ab = static_cast<std::uint16_t>(pc->baseStats[1]);
  d->dice[0] = static_cast<std::uint16_t>(pc->baseStats[2]);
  d->dice[1] = static_cast<std::uint16_t>(pc->baseStats[3]);
  d->dice[2] = static_cast<std::uint16_t>(pc->baseStats[4]);
  d->range = 0;
  d->rangeColor = 0;
  d->attackDelay = 0;
  d->arEffect = 0;
  pc->ammoRequired = 0;
}

// The weapon's values, and the bonuses of ammunition of its class (ammo nullptr: none).
void ApplyWeapon(CGPC* pc, const CGItemDef* weapon, const CGItemDef* ammo) {
  CGCreatureDef* d = pc->creature->def;
  d->ab = static_cast<std::uint16_t>(weapon->weaponAb + pc->baseStats[1]);
  d->dice[0] = weapon->weaponDice[0];
  d->dice[1] = weapon->weaponDice[1];
  d->dice[2] = static_cast<std::uint16_t>(pc->baseStats[4] * weapon->damageMult / 100 + weapon->weaponDice[2]);
  d->range = weapon->weaponRange;
  d->rangeColor = weapon->weaponRangeColor;
  d->attackDelay = weapon->weaponDelay;
  d->arEffect = weapon->effect;
  pc->ammoRequired = weapon->ammoClass;
  if (ammo) AddAmmoBonuses(d, ammo);
}

void AddArmour(CGPC* pc, int armour) {
  CGCreatureDef* d = pc->creature->def;
  d->ac = static_cast<std::uint16_t>(d->ac + armour);
}

// The definition of an equipped item; nullptr with the ERROR line of routine.
const CGItemDef* EquippedDef(const CVPList* defs, int id, const char* routine) {
  const CGItemDef* def = ListItemAt<CGItemDef>(defs, id);
  if (!def) PrintMessage("ERROR (%s): Could not get definition object (%d)", routine, id);
  return def;
}

}  // namespace

int CGame::DoReady(CGItemDef* item, int kind) {
  CGPC* pc = turn.currentPC;
  if (!pc || !pc->creature || !pc->creature->def) return 0;
  const CVPList* defs = scenario.itemDefs.get();
  // Ammunition counts only while its class is the readied weapon's (a weapon without a class
  // fires none).
  auto matchingAmmo = [&](const CGItemDef* weapon) -> const CGItemDef* {
    if (!pc->ammo || !weapon->ammoClass || pc->ammoReadied != weapon->ammoClass) return nullptr;
    return ListItemAt<CGItemDef>(defs, pc->ammo);
  };
  switch (kind) {
    case kReadyWeapon: {
      if (!item) {
        if (pc->weapon) ApplyBareHands(pc);
        pc->weapon = 0;
        return 1;
      }
      if (IsItemTwoHanded(item) && pc->shield) {
        const CGItemDef* shield = EquippedDef(defs, pc->shield, "Ready");
        if (!shield) return 0;
        AddArmour(pc, -shield->armor);
        pc->shield = 0;
      }
      pc->weapon = item->id;
      ApplyWeapon(pc, item, matchingAmmo(item));
      return 1;
    }
    case kReadyShield: {
      const CGItemDef* shield = pc->shield ? EquippedDef(defs, pc->shield, "Ready") : nullptr;
      const CGItemDef* weapon = item && pc->weapon ? EquippedDef(defs, pc->weapon, "Ready") : nullptr;
      if ((pc->shield && !shield) || (item && pc->weapon && !weapon)) return 0;
      if (shield) AddArmour(pc, -shield->armor);
      pc->shield = 0;
      if (!item) return 1;
      if (weapon && IsItemTwoHanded(weapon)) {
        ApplyBareHands(pc);
        pc->weapon = 0;
      }
      pc->shield = item->id;
      AddArmour(pc, item->armor);
      return 1;
    }
    case kReadyAmmo: {
      const CGItemDef* weapon = pc->weapon ? EquippedDef(defs, pc->weapon, "Ready") : nullptr;
      if (pc->weapon && !weapon) return 0;
      pc->ammo = item ? item->id : 0;
      pc->ammoReadied = item ? item->ammoClass : 0;
      // The weapon's values are made again whenever the ammunition changes, so that a bonus
      // of ammunition no longer readied (or of another class) never stays behind.
      if (weapon) ApplyWeapon(pc, weapon, matchingAmmo(weapon));
      return 1;
    }
    default:
      PrintMessage("ERROR (DoReady): Invalid type (%d)", kind);
      return 0;
  }
}

int CGame::DoWear(CGItemDef* armour) {
  CGPC* pc = turn.currentPC;
  if (!pc || !pc->creature || !pc->creature->def) return 0;
  if (pc->armor) {
    const CGItemDef* worn = EquippedDef(scenario.itemDefs.get(), pc->armor, "DoWear");
    if (!worn) return 0;
    AddArmour(pc, -worn->armor);
  }
  pc->armor = armour ? armour->id : 0;
  if (armour) AddArmour(pc, armour->armor);
  return 1;
}
