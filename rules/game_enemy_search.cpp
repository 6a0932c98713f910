// The game object's enemy search of the closest-enemy attack mode: rings of cells around the
// searcher, nearest first, each cell judged by whom the searcher attacks and whom the
// creature on it attacks.
#include <algorithm>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/map_border.h"
#include "data/pc.h"
#include "game/game.h"
#include "game/qmap.h"

namespace {

bool Attacks(const CGCreature* creature, std::uint8_t targets) { return creature->attackTargets & targets; }

// A coordinate off the map comes back through a wrapping edge, once; false when it cannot.
bool WrapOnce(int* value, int size, const CMapBorder* low, const CMapBorder* high) {
  if (*value < 0 && low && low->action == kBorderActionWrap)
    *value += size;
  else if (*value >= size && high && high->action == kBorderActionWrap)
    *value -= size;
  return *value >= 0 && *value < size;
}

}  // namespace

CGCreature* CGame::FindEnemy(CGCreature* searcher, int* isParty) {
  if (isParty) *isParty = 0;
  if (!searcher || !world.qmap) return nullptr;
  int distance = turn.findEnemyDistInForce;
  if (searcher->aiMode == kAIHostile && searcher->aiDist > 0 && searcher->aiDist < distance)
    distance = searcher->aiDist;
  // Beyond twice the larger side every ring only wraps over cells already searched.
  distance = std::min(distance, 2 * std::max(world.Width(), world.Height()));
  if (distance <= 0) return nullptr;

  // Most cells of a ring hold nobody: those are passed by a look at the quality map, and only
  // a cell that may give someone goes through the rules.
  const CMapBorder* const west = GetEdgeBorder(3);
  const CMapBorder* const east = GetEdgeBorder(1);
  const CMapBorder* const north = GetEdgeBorder(0);
  const CMapBorder* const south = GetEdgeBorder(2);
  const bool attacksParty = Attacks(searcher, kAttackTargetAll | kAttackTargetPCs);
  const CQMap& qmap = *world.qmap;
  CGCreature* found = nullptr;
  bool ringInside = false;  // no cell of the ring needs wrapping
  const auto probe = [&](int x, int y) {
    if (!ringInside && (!WrapOnce(&x, world.Width(), west, east) || !WrapOnce(&y, world.Height(), north, south)))
      return false;
    const bool partyThere = attacksParty && ((x == world.partyX && y == world.partyY) || turn.splitTurn);
    if (!partyThere && qmap.IsEmpty(x, y)) return false;
    found = JudgeEnemyAt(searcher, x, y, isParty);
    return found != nullptr;
  };
  const int x = searcher->x, y = searcher->y;
  for (int b = 1; b <= distance; ++b) {
    ringInside = x - b >= 0 && y - b >= 0 && x + b < world.Width() && y + b < world.Height();
    if (probe(x, y - b) || probe(x + b, y) || probe(x, y + b) || probe(x - b, y)) return found;
    // The square ring in four runs of 2b cells from its corners, each without its middle.
    const int runs[4][4] = {{x - b, y - b, 1, 0}, {x + b, y - b, 0, 1}, {x + b, y + b, -1, 0}, {x - b, y + b, 0, -1}};
    for (const auto& run : runs) {
      for (int i = 0; i < 2 * b; ++i) {
        if (i != b && probe(run[0] + i * run[2], run[1] + i * run[3])) return found;
      }
    }
  }
  return nullptr;
}

CGCreature* CGame::CheckEnemyAt(CGCreature* searcher, int x, int y, int* isParty) {
  if (isParty) *isParty = 0;
  if (!searcher || !WrapOnce(&x, world.Width(), GetEdgeBorder(3), GetEdgeBorder(1)) ||
      !WrapOnce(&y, world.Height(), GetEdgeBorder(0), GetEdgeBorder(2)))
    return nullptr;
  return JudgeEnemyAt(searcher, x, y, isParty);
}

CGCreature* CGame::JudgeEnemyAt(CGCreature* searcher, int x, int y, int* isParty) {
  if (isParty) *isParty = 0;
  const bool attacksParty = Attacks(searcher, kAttackTargetAll | kAttackTargetPCs);
  if (attacksParty) {
    CGCreature* partyCreature = turn.currentPC ? turn.currentPC->creature : nullptr;
    if (partyCreature && x == world.partyX && y == world.partyY) {
      if (isParty) *isParty = 1;
      return partyCreature;
    }
    if (turn.splitTurn) {
      CGPC* member = GetPartyMemberAt(x, y);
      if (member && member != turn.currentPC) {
        if (isParty) *isParty = 1;
        return member->creature;
      }
    }
  }
  CGCreature* other = GetCreatureAt(x, y, 0);
  // On a small wrapping map a ring can come round to the searcher's own cell.
  if (!other || other == searcher || !other->def) return nullptr;
  if ((Attacks(searcher, kAttackTargetAll) && !Attacks(other, kAttackTargetAll)) ||
      (Attacks(searcher, kAttackTargetDefenders) && (other->creatureFlags & kCreatureDefender)) ||
      (attacksParty && Attacks(other, kAttackTargetPCEnemies)))
    return other;
  if (searcher->targetGroup && searcher->targetGroup == other->groupId) return other;
  if (IsNonHostile(other)) return nullptr;
  if (Attacks(other, kAttackTargetAll) ||
      ((searcher->creatureFlags & kCreatureDefender) && Attacks(other, kAttackTargetDefenders)) ||
      (Attacks(searcher, kAttackTargetPCEnemies) && Attacks(other, kAttackTargetPCs)))
    return other;
  return nullptr;
}
