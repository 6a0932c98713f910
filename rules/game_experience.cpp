// The game object's experience: a kill's XP shared among the living party, one character's
// gain and its level-up check.
#include <algorithm>
#include <cstdint>

#include "commands/party_list.h"
#include "commands/status_panel.h"
#include "data/class_def.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/game_settings.h"

int CGame::ApplyKillXP(CGCreature* creature) {
  if (!creature || !creature->def) return 0;
  // A peaceful creature provoked into a fight is no honest kill.
  if ((settings.flags & kGameFlagNoEvilXP) && (creature->stateFlags & kCreaturePeaceful)) return 1;
  return ApplyXP(creature->def->xp);
}

int CGame::XPShare(std::int32_t xp) {
  CPartyList* party = turn.party.get();
  if (!party) return xp;
  int living = 0;
  for (int slot = 1; slot <= party->GetCount(); ++slot)
    if (GetLivePartyMember(slot)) ++living;
  return living ? xp / living : 0;  // the remainder is lost
}

int CGame::ApplyXP(std::int32_t xp) {
  if (GetMessageLevel() == 1) PrintMessage("--EXP.+%.2d", xp);
  CPartyList* party = turn.party.get();
  if (!party) return ApplyXPToPC(turn.currentPC, xp);
  const int slots = party->GetCount();
  if (slots <= 0) {
    PrintMessage("ERROR (ApplyXP): Invalid party size %d", slots);
    return 0;
  }
  const std::int32_t share = XPShare(xp);
  int result = 1;
  for (int slot = 1; slot <= slots; ++slot) {
    CGPC* member = GetLivePartyMember(slot);
    if (member && !ApplyXPToPC(member, share)) result = 0;
  }
  return result;
}

int CGame::ApplyXPToPC(CGPC* pc, std::int32_t xp) {
  if (!pc) {
    PrintMessage("Error (ApplyXP): Missing PC object param");
    return 0;
  }
  const std::int64_t total = static_cast<std::int64_t>(pc->xp) + xp;
  pc->xp = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
  if (pc == turn.currentPC) UpdateStatusValue(kStatusXP, pc->xp);
  // Class 0 is the record of a character without a class.
  if (!pc->classDef || pc->classId == 0) {
    PrintMessage("WARNING (ApplyXP): Could not check level up (no class)");
    return 1;
  }
  if (!pc->classDef->CheckLevelUp(pc)) {
    PrintMessage("Error (ApplyXP): Could not check level up");
    return 0;
  }
  return 1;
}
