// The game object's look-ups of party members: the living member of a slot and the member
// standing at a position.
#include "commands/party_list.h"
#include "data/creature.h"
#include "data/pc.h"
#include "game/game.h"

namespace {

bool LiveInPlay(const CGPC* member) {
  const CGCreature* self = member ? member->creature : nullptr;
  return self && self->state != 1 && self->hp > 0;
}

}  // namespace

CGPC* CGame::GetLivePartyMember(int slot) {
  CGPC* member = GetPartyMember(turn.party.get(), slot);
  return LiveInPlay(member) ? member : nullptr;
}

CGPC* CGame::GetPartyMemberAt(int x, int y) {
  // The active character stands where the party does; its creature follows at the turn's end.
  const auto at = [&](const CGPC* member) {
    if (member == turn.currentPC) return world.partyX == x && world.partyY == y;
    return member->creature->x == x && member->creature->y == y;
  };
  if (!turn.party) return LiveInPlay(turn.currentPC) && at(turn.currentPC) ? turn.currentPC : nullptr;
  for (int slot = 1; slot <= turn.party->GetCount(); ++slot) {
    CGPC* member = turn.party->At(slot);
    if (LiveInPlay(member) && at(member)) return member;
  }
  return nullptr;
}

int CGame::IsPartyMemberAt(int x, int y) { return GetPartyMemberAt(x, y) ? 1 : 0; }
