// The game object's judgement of a creature's attitude towards the party, by its AI state.
#include "data/creature.h"
#include "game/game.h"

namespace {

// HOSTILE, RETREAT, ENRAGED, ATTACK, escaped, CORNERED.
constexpr std::uint8_t kHostileStates[] = {3, 6, 7, 8, 10, 11};

}  // namespace

int CGame::IsNonHostile(const CGCreature* creature) const {
  if (!creature) return 1;
  for (std::uint8_t state : kHostileStates)
    if (creature->aiMode == state) return 0;
  return 1;
}
