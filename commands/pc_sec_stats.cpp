// The limits of a new character's derived combat values.
#include "data/pc.h"
#include "game/game.h"

// Armour class and attack bonus are never negative; a negative damage bonus may take the
// smallest roll down to 0 and no further.
int CGame::ClampPCSecStats(CGPC* pc) {
  if (!pc) return 0;
  std::int16_t* stats = pc->baseStats;  // AC, AB, dice count, sides, damage bonus
  if (stats[0] < 0) stats[0] = 0;
  if (stats[1] < 0) stats[1] = 0;
  if (stats[4] < 0) {
    if (stats[3] == 0)
      stats[4] = 0;
    else if (stats[4] < -stats[2])
      stats[4] = static_cast<std::int16_t>(-stats[2]);
  }
  return 1;
}
