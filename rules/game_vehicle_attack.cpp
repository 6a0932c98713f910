// The game object's attack of a creature on the party's vehicle across terrain the creature
// cannot enter: no attack roll, the dice straight off the hull.
#include <algorithm>
#include <cstdint>

#include "commands/status_panel.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "game/game.h"
#include "rules/dice_roll.h"

namespace {

constexpr std::uint16_t kCreatureHitSound = 7;

}  // namespace

// Looks for a tile in the creature's way that its terrain capability cannot enter, and strikes the
// vehicle only when one is found. The return is 1 on every path, so a caller cannot tell from it
// whether an attack took place.
int CGame::CheckAttackVehicle(CGCreature* creature, int dx, int dy) {
  CGVehicle* vehicle = turn.currentPC ? turn.currentPC->vehicle : nullptr;
  if (!creature || !creature->def || !vehicle || !vehicle->def || vehicle->def->hp == 0 || vehicle->hp <= 0) return 1;
  if (creature->attackTargets & kAttackTargetPCEnemies) return 1;
  const int capability = creature->def->terrain;
  // The diagonal (with diagonal moves on), then along x, then along y.
  const bool diagonal = turn.aiDiagonalInForce && dx && dy;
  const int steps[3][2] = {{dx, dy}, {dx, 0}, {0, dy}};
  int bx = 0, by = 0;
  bool blocked = false;
  // With dx 1, dy -1 and diagonals on, the offsets tried are (1,-1), (1,0) and (0,-1); otherwise
  // the loop starts at the second. It stops at the first blocked tile, so bx and by still hold
  // that tile for the hit effect below.
  for (int i = diagonal ? 0 : 1; i < 3 && !blocked; ++i) {
    bx = creature->x + steps[i][0];
    by = creature->y + steps[i][1];
    blocked = IsTileBlocked(bx, by, capability, nullptr);
  }
  if (!blocked) return 1;

  const char* name = creature->def->name ? creature->def->name : "";
  const char* vehicleName = vehicle->def->name ? vehicle->def->name : "";
  const int level = GetMessageLevel();
  if (level >= 4)
    PrintPrompt("%s attacks %s!", name, vehicleName);
  else if (level >= 2)
    PrintPrompt("%s ATTACKS %s", name, vehicleName);
  // Set before the hit effect is shown, so the sound number is already in place during that call.
  sound.hitSound = kCreatureHitSound;
  ShowHitFXAt(bx, by);
  const CGCreatureDef* def = creature->def;
  const int damage = DiceRoll(static_cast<std::int16_t>(def->dice[0]), static_cast<std::int16_t>(def->dice[1]),
                              static_cast<std::int16_t>(def->dice[2]));
  // The hull may go below zero: 3 points less 10 damage leaves -7, and later calls then stop at
  // the hull test above.
  vehicle->hp = static_cast<std::int16_t>(std::clamp(vehicle->hp - damage, -32768, 32767));
  if (level == 2) PrintMessage(" (HP:%d)", vehicle->hp);
  if (level >= 3) {
    PrintNewLine();
    PrintMessage("Damage: %d  HP: %d/%d", damage, vehicle->hp, vehicle->def->hp);
  }
  UpdateStatusValue(kStatusVehicleHull, vehicle->hp);
  return 1;
}
