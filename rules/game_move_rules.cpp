// The game object's movement rules of a creature heading (dx, dy) towards or away from its
// target: the straight rules 0 to 3, rule 4 with its remembered detour, and rules 5 and 6
// with their sidesteps. Each tries its steps in order; the first that moves wins.
#include "data/creature.h"
#include "data/creature_def.h"
#include "framework/console.h"
#include "framework/random.h"
#include "game/game.h"

namespace {

// Remembered detours of rule 4: 1 north, 2 east, 3 south, 4 west.
constexpr std::uint8_t kDetourNorth = 1, kDetourEast = 2, kDetourSouth = 3, kDetourWest = 4;
constexpr int kDetourSteps[5][2] = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
// Rule 6 remembers the axis to try first: 1 vertical, any other horizontal.
constexpr std::uint8_t kFirstVertical = 1, kFirstHorizontal = 2;

// One creature's steps: each a NPCMove, with a watch on whether the creature is still there
// afterwards (a moving effect's script may remove it).
class Stepper {
 public:
  Stepper(CGame& game, CGCreature* creature, int slot)
      : game_(game), creature_(creature), list_(game.world.creatures.get()), slot_(slot) {}
  bool Try(int x, int y) { return game_.NPCMove(creature_, x, y) == 1; }
  bool TryBy(int dx, int dy) { return Try(creature_->x + dx, creature_->y + dy); }
  // Whether the creature may still be written to after a move.
  bool Present() const { return list_ == game_.world.creatures.get() && list_ && list_->At(slot_) == creature_; }

 private:
  CGame& game_;
  CGCreature* creature_;
  const CCreatureList* list_;
  int slot_;
};

}  // namespace

int CGame::NPCMoveSimple(CGCreature* creature, int type, int dx, int dy, int adx, int ady) {
  Stepper step(*this, creature, CreatureSlot(creature));
  if (turn.aiDiagonalInForce && dx && dy && step.TryBy(dx, dy)) return 2;
  if (type <= 1 || type >= 7) {
    if (step.TryBy(dx, 0) || step.TryBy(0, dy)) return 2;
    return 1;
  }
  const int vertical = RandomInt(0, 1);
  if (vertical ? (step.TryBy(0, dy) || step.TryBy(dx, 0)) : (step.TryBy(dx, 0) || step.TryBy(0, dy))) return 2;
  if (type == 3) {
    // Sidesteps along the axis with the smaller distance: the choice 1 steps +1, 0 steps -1.
    const int choice = RandomInt(0, 1);
    const bool alongY = ady < adx;
    for (int c : {choice, 1 - choice}) {
      const int d = c ? 1 : -1;
      if (alongY ? step.TryBy(0, d) : step.TryBy(d, 0)) return 2;
    }
  }
  return 1;
}

int CGame::NPCMoveAI4(CGCreature* creature, int dx, int dy, int adx, int ady) {
  if (!creature) return 0;
  Stepper step(*this, creature, CreatureSlot(creature));
  const auto movedClearing = [&](bool moved) {
    if (moved && step.Present()) creature->aiDir = 0;
    return moved;
  };
  if (turn.aiDiagonalInForce && dx && dy && movedClearing(step.TryBy(dx, dy))) return 2;
  // Stages 2 and 3: the choice, then the other; a step back against the memory is skipped.
  const int first = RandomInt(0, 1);
  for (int vertical : {first, 1 - first}) {
    const std::uint8_t memory = creature->aiDir;
    if (vertical) {
      if ((memory == kDetourNorth && dy > 0) || (memory == kDetourSouth && dy < 0)) continue;
      if (movedClearing(step.TryBy(0, dy))) return 2;
    } else {
      if ((memory == kDetourEast && dx < 0) || (memory == kDetourWest && dx > 0)) continue;
      if (movedClearing(step.TryBy(dx, 0))) return 2;
    }
  }
  // Stage 4 keeps to the remembered detour; without one it picks one, and stage 5 takes the
  // other side on the same draw.
  if (creature->aiDir) {
    const std::uint8_t memory = creature->aiDir;
    if (memory > kDetourWest) {
      PrintMessage("ERROR (NPCMoveAI4): Invalid alt dir %d", memory);
      return 0;
    }
    if (step.TryBy(kDetourSteps[memory][0], kDetourSteps[memory][1])) return 2;
    creature->aiDir = 0;
  } else {
    const int choice = RandomInt(0, 1);
    for (int c : {choice, 1 - choice}) {
      std::uint8_t detour = 0;
      if (c)
        detour = ady >= adx ? kDetourEast : kDetourSouth;
      else
        detour = ady < adx ? kDetourNorth : kDetourWest;
      creature->aiDir = detour;
      if (step.TryBy(kDetourSteps[detour][0], kDetourSteps[detour][1])) return 2;
    }
  }
  // Stage 6: one step back along the long axis.
  if (ady < adx ? step.TryBy(-dx, 0) : step.TryBy(0, -dy)) return 2;
  return 1;
}

int CGame::NPCMoveAxes(CGCreature* creature, int dx, int dy, int adx, int ady, int stopOnTerrain) {
  if (!creature || !creature->def) return 0;
  Stepper step(*this, creature, CreatureSlot(creature));
  const int capability = creature->def->terrain;
  bool terrainInTheWay = false;
  // A failed step of stages 1 to 3, tested for terrain when rule 5 asks.
  const auto attempt = [&](int sx, int sy) {
    const int x = creature->x + sx, y = creature->y + sy;
    if (step.Try(x, y)) return true;
    if (stopOnTerrain && IsTileBlocked(x, y, capability, nullptr)) terrainInTheWay = true;
    return false;
  };
  if (turn.aiDiagonalInForce && dx && dy && attempt(dx, dy)) return 2;
  int vertical = 0;
  if (creature->aiDir) {
    vertical = creature->aiDir == kFirstVertical ? 1 : 0;
    creature->aiDir = 0;
  } else {
    vertical = RandomInt(0, 1);
  }
  if (vertical ? (attempt(0, dy) || attempt(dx, 0)) : (attempt(dx, 0) || attempt(0, dy))) return 2;
  if (terrainInTheWay) return 1;
  // Stages 4 and 5: sidesteps across the long axis, the choice first.
  const int choice = RandomInt(0, 1);
  for (int c : {choice, 1 - choice}) {
    const int d = c ? 1 : -1;
    if (adx > ady ? step.TryBy(0, d) : step.TryBy(d, 0)) {
      if (step.Present()) creature->aiDir = adx > ady ? kFirstHorizontal : kFirstVertical;
      return 2;
    }
  }
  return 1;
}

int CGame::NPCMoveAI5(CGCreature* creature, int dx, int dy, int adx, int ady) {
  // The party's allies do not give up on terrain.
  const bool ally = creature && (creature->attackTargets & kAttackTargetPCEnemies);
  return NPCMoveAxes(creature, dx, dy, adx, ady, ally ? 0 : 1);
}

int CGame::NPCMoveAI6(CGCreature* creature, int dx, int dy, int adx, int ady) {
  return NPCMoveAxes(creature, dx, dy, adx, ady, 0);
}
