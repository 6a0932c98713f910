// The player's fighting commands on the game object: the overhead attack, the first-person
// attack on the square ahead, and firing the current vehicle's weapon.
#include <cstdint>

#include "data/container.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "game/game.h"
#include "rules/item_rules.h"

namespace {

constexpr std::uint16_t kMeleeMissSound = 4;
constexpr std::uint16_t kMeleeHitSound = 5;

// What a vehicle-weapon shot borrows from the character and the game: the fighting values
// of the character's own creature definition, the character's ammunition need and the two
// attack-mode flags. The destructor puts all of it back, on every way out of the shot.
class CVehicleShotGuard {
 public:
  CVehicleShotGuard(CGame& game, CGPC* pc) : game_(game), pc_(pc), def_(pc->creature->def) {
    creature_ = pc->creature;
    ab_ = def_->ab;
    for (int i = 0; i < 3; ++i) dice_[i] = def_->dice[i];
    range_ = def_->range;
    rangeColor_ = def_->rangeColor;
    attackDelay_ = def_->attackDelay;
    arEffect_ = def_->arEffect;
    ammoRequired_ = pc->ammoRequired;
    zoomAttackMode_ = game.turn.zoomAttackMode;
    vehicleWeapon_ = game.turn.vehicleWeapon;
  }
  ~CVehicleShotGuard() {
    // A kill script may have changed the active character: only the records still in place
    // are written (the pointers are compared, never read, when they went).
    CGPC* pc = game_.turn.currentPC;
    if (pc == pc_ && pc->creature == creature_ && creature_->def == def_) {
      def_->ab = ab_;
      for (int i = 0; i < 3; ++i) def_->dice[i] = dice_[i];
      def_->range = range_;
      def_->rangeColor = rangeColor_;
      def_->attackDelay = attackDelay_;
      def_->arEffect = arEffect_;
      pc->ammoRequired = ammoRequired_;
    }
    game_.turn.zoomAttackMode = zoomAttackMode_;
    // Set only for the shot itself.
    game_.turn.vehicleWeapon = zoomAttackMode_ ? 0 : vehicleWeapon_;
  }
  CVehicleShotGuard(const CVehicleShotGuard&) = delete;
  CVehicleShotGuard& operator=(const CVehicleShotGuard&) = delete;

 private:
  CGame& game_;
  CGPC* pc_;
  CGCreatureDef* def_;
  CGCreature* creature_ = nullptr;
  std::uint16_t ab_ = 0;
  std::uint16_t dice_[3] = {0, 0, 0};
  std::uint16_t range_ = 0;
  std::uint16_t rangeColor_ = 0;
  std::uint8_t attackDelay_ = 0;
  std::uint16_t arEffect_ = 0;
  std::uint8_t ammoRequired_ = 0;
  std::uint8_t zoomAttackMode_ = 0;
  std::uint8_t vehicleWeapon_ = 0;
};

// The weapon's values, then the ammunition's bonuses (ammo nullptr: none), over the
// character's own fighting values.
void OverlayVehicleWeapon(CGCreatureDef* d, const CGItemDef* weapon, const CGItemDef* ammo) {
  d->ab = static_cast<std::uint16_t>(d->ab + weapon->weaponAb);
  d->dice[0] = static_cast<std::uint16_t>(d->dice[0] + weapon->weaponDice[0]);
  d->dice[1] = static_cast<std::uint16_t>(d->dice[1] + weapon->weaponDice[1]);
  d->dice[2] = static_cast<std::uint16_t>(static_cast<std::int16_t>(d->dice[2]) * weapon->damageMult / 100 +
                                          weapon->weaponDice[2]);
  d->range = weapon->weaponRange;
  d->rangeColor = weapon->weaponRangeColor;
  d->attackDelay = weapon->weaponDelay;
  d->arEffect = weapon->effect;
  if (ammo) AddAmmoBonuses(d, ammo);
}

CGItemDef* ItemDef(const CGame& game, int id) {
  return game.scenario.itemDefs && id > 0 ? game.scenario.itemDefs->At(id) : nullptr;
}

// One unit of the ammunition out of the vehicle's hold, the entry with its last unit.
void SpendCargoAmmo(CGVehicle* vehicle, std::uint16_t ammo) {
  CIContainer* cargo = vehicle ? vehicle->cargo : nullptr;
  if (!cargo || !vehicle->def) return;
  int position = 0;
  CGItem* item = cargo->FindByID(ammo, &position);
  if (!item || item->quantity < 1) return;
  const int capacity = vehicle->def->cargoCapacity;
  if (item->quantity == 1)
    cargo->DecDelItemNC(item, position, capacity);
  else
    cargo->DecItem(item, 1, capacity);
}

}  // namespace

int CGame::Attack() {
  if (!turn.running) return 1;
  PrintPrompt("%s", GetMessageLevel() >= 4 ? "ATTACK -- " : "ATTACK--");
  sound.missSound = kMeleeMissSound;
  sound.hitSound = kMeleeHitSound;
  const CGCreatureDef* def = ActiveCreature() ? ActiveCreature()->def : nullptr;
  const bool ranged = world.mapData && world.mapData->rangedAttack && def && static_cast<std::int16_t>(def->range) > 1;
  const int result = ranged ? SelectAttackTarget(nullptr) : AttackDirection();
  if (result == 0) return 0;
  if (result == 1) return 1;
  // Read again: the fight may have changed the character.
  def = ActiveCreature() ? ActiveCreature()->def : nullptr;
  if (def && def->attackDelay) turn.skipTurns = def->attackDelay;
  return EndPlayerTurn();
}

int CGame::AttackAhead() {
  if (!turn.running) return 1;
  int dx = 0, dy = 0;
  GetFacingOffset(&dx, &dy, 1);
  PrintPrompt("ATTACK");
  sound.missSound = kMeleeMissSound;
  sound.hitSound = kMeleeHitSound;
  const int result = PCAttackPos(world.partyX + dx, world.partyY + dy, 0);
  if (result == 0) return 0;
  if (result == 1) return 1;
  return EndPlayerTurn();
}

int CGame::Fire() {
  if (!turn.running) return 1;
  PrintPrompt("FIRE ");
  CGPC* pc = turn.currentPC;
  CGVehicle* vehicle = pc ? pc->vehicle : nullptr;
  if (!vehicle || !vehicle->def || !vehicle->def->weapon) {
    PrintMessage("WHAT?");
    return ShowCommandPrompt();
  }
  const CGItemDef* weapon = ItemDef(*this, vehicle->def->weapon);
  if (!weapon) {
    PrintNewLine();
    PrintMessage("ERROR (Fire): Could not get definition object (%d)", vehicle->def->weapon);
    return 0;
  }
  if (!pc->creature || !pc->creature->def) {
    PrintNewLine();
    PrintMessage("ERROR (Fire): No active character");
    return 0;
  }
  const CGItemDef* ammo = nullptr;
  if (weapon->ammoClass) {
    ammo = ItemDef(*this, vehicle->ammo);
    if (!ammo || ammo->ammoClass != weapon->ammoClass) {
      PrintNewLine();
      PrintMessage("Ammo not readied!");
      return ShowCommandPrompt();
    }
    const CGItem* held = vehicle->def->cargoCapacity > 0 && vehicle->cargo ? vehicle->cargo->FindByID(ammo->id, nullptr)
                                                                             : nullptr;
    if (!held || held->quantity < 1) {
      PrintNewLine();
      PrintMessage("Out of ammo!");
      return ShowCommandPrompt();
    }
  }
  const bool direct = static_cast<std::int16_t>(weapon->weaponRange) < 2;
  PrintPrompt("%s", direct ? "DIRECT-" : "TARGET-");
  sound.missSound = weapon->sounds[0] ? weapon->sounds[0] : kMeleeMissSound;
  sound.hitSound = weapon->sounds[1] ? weapon->sounds[1] : kMeleeHitSound;
  const std::uint16_t ammoId = ammo ? ammo->id : 0;
  const std::uint8_t delay = weapon->weaponDelay;
  int result = 0;
  {
    CVehicleShotGuard guard(*this, pc);
    OverlayVehicleWeapon(pc->creature->def, weapon, ammo);
    // The vehicle's own ammunition was checked above: the character's is not asked for.
    pc->ammoRequired = 0;
    if (turn.zoomAttackMode) {
      turn.zoomAttackMode = 0;
      turn.vehicleWeapon = 1;
    }
    result = direct ? AttackDirection() : SelectAttackTarget("FIRE");
  }
  if (result == 0) return 0;
  if (result == 1) return 1;
  // The shot may have changed the character or its vehicle: the hold is looked up again.
  if (ammoId && turn.currentPC) SpendCargoAmmo(turn.currentPC->vehicle, ammoId);
  if (delay) turn.skipTurns = delay;
  return EndPlayerTurn();
}
