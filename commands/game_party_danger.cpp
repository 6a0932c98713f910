// The game object's danger test that guards saving, removing a member and splitting on open
// maps: an enemy close to the party that can see it.
#include <cstdlib>

#include "data/creature.h"
#include "game/game.h"

namespace {

constexpr int kDefaultDangerRange = 11;

}  // namespace

int CGame::IsDangerNearby(std::int16_t range) {
  const int reach = range > 0 ? range : kDefaultDangerRange;
  const CCreatureList* creatures = world.creatures.get();
  const int px = world.partyX, py = world.partyY;
  for (int pos = 1; creatures && pos <= creatures->GetCount(); ++pos) {
    const CGCreature* creature = creatures->At(pos);
    // Cheap tests first: the sight line is what costs.
    if (!creature || creature->state == 1) continue;
    if (std::abs(creature->x - px) >= reach || std::abs(creature->y - py) >= reach) continue;
    if (IsPeacefulTarget(creature)) continue;
    int sight = 1;
    CheckLOS(&sight, creature->x, creature->y, px, py);
    if (sight != 2) return 1;
  }
  return 0;
}
