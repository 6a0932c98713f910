// The game object's roll bonus of the active character: morale and point-counter modifiers,
// spent on every call.
#include "data/pc.h"
#include "data/point_counter_mods.h"
#include "game/game.h"
#include "rules/pc_morale.h"

int CGame::GetPCRollBonus(int target) {
  CGPC* pc = turn.currentPC;
  if (!pc) return 0;
  int bonus = 0;
  if (target != kModAC) {
    const CPCMorale defaults;
    CPCMorale rules = turn.pcMorale ? *turn.pcMorale : defaults;
    bonus += rules.Use(pc);
  }
  if (pc->pointMods && pc->pointMods->head) bonus += pc->pointMods->Consume(static_cast<std::uint8_t>(target));
  return bonus;
}
