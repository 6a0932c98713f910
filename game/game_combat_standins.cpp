// Stand-ins of combat's placement test, living-member look-up and group-retreat threshold,
// which the encounters and zoom maps call: the same routines as the combat module's, kept
// until that module is merged, when this file goes.
#include "commands/party_list.h"
#include "data/creature.h"
#include "data/pc.h"
#include "framework/number_utils.h"
#include "game/game.h"
#include "rules/group_retreat.h"

int CGame::IsPlacementBlocked(int capability, int x, int y) {
  int empty = 1;
  if (IsQMapObjectBlocking(&empty, x, y, capability, 1, nullptr)) return 1;
  if (empty && IsTileBlocked(x, y, capability, nullptr)) return 1;
  return x == world.partyX && y == world.partyY ? 1 : 0;
}

CGPC* CGame::GetLivePartyMember(int slot) {
  CGPC* member = GetPartyMember(turn.party, slot);
  const CGCreature* self = member ? member->creature : nullptr;
  return self && self->state != 1 && self->hp > 0 ? member : nullptr;
}

std::int16_t CalcGroupRetreatThreshold(int count, int percent) {
  const float share = PercentOfFloat(static_cast<float>(count), static_cast<float>(100 - percent));
  return static_cast<std::int16_t>(TruncToInt(share + 0.99f));
}
