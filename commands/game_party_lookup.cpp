// The game object's look-ups of party members: the living member of a slot, the member
// standing at a position, and the PC IDs members and waiting members carry.
#include "commands/party_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "game/game.h"
#include "game/map_buffer.h"

namespace {

// Finds members in two ways. Look-ups by slot or position accept a member only while its creature
// has hit points and is not in state 1, and the position search falls back to the current
// character when there is no party. The search by PC ID ignores health and covers the party slots,
// the creatures on the map and those in the buffered maps.
bool LiveInPlay(const CGPC* member) {
  const CGCreature* self = member ? member->creature : nullptr;
  return self && self->state != 1 && self->hp > 0;
}

// The flag decides whether the definition's record counts; the result can still be null with the
// flag set, so callers test it.
const CGPC* CarriedPC(const CGCreature* creature) {
  const CGCreatureDef* def = creature ? creature->def : nullptr;
  return def && (def->defFlags & kDefCarriesPC) ? def->pc : nullptr;
}

bool ListCarriesID(const CCreatureList* creatures, std::uint16_t pcId, const CGPC* except) {
  for (int pos = 1; creatures && pos <= creatures->GetCount(); ++pos)
    if (const CGPC* pc = CarriedPC(creatures->At(pos)); pc && pc != except && pc->pcId == pcId) return true;
  return false;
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
    // The creature is used unchecked, so LiveInPlay has to come first, as it does in both calls
    // below.
    return member->creature->x == x && member->creature->y == y;
  };
  if (!turn.party) return LiveInPlay(turn.currentPC) && at(turn.currentPC) ? turn.currentPC : nullptr;
  // When members share a square the lowest slot wins, the same one DrawPartyMembers leaves on top.
  for (int slot = 1; slot <= turn.party->GetCount(); ++slot) {
    CGPC* member = turn.party->At(slot);
    if (LiveInPlay(member) && at(member)) return member;
  }
  return nullptr;
}

int CGame::IsPartyMemberAt(int x, int y) { return GetPartyMemberAt(x, y) ? 1 : 0; }

// A waiting member's file is named by its ID alone, so two records with one ID would write the
// same file. The exception is compared by pointer, so a member does not clash with itself.
bool CGame::IsPCIDTaken(std::uint16_t pcId, const CGPC* except) const {
  const CPartyList* party = turn.party.get();
  for (int slot = 1; party && slot <= party->GetCount(); ++slot)
    if (const CGPC* other = party->At(slot); other && other != except && other->pcId == pcId) return true;
  if (ListCarriesID(world.creatures.get(), pcId, except)) return true;
  const CMapBufferList* buffers = world.memoryBuffers.get();
  // Buffers count from 0, unlike party slots and creature positions, which count from 1.
  for (int slot = 0; buffers && slot < buffers->GetCount(); ++slot) {
    const CGMapBuffer* buffer = buffers->GetAt(slot);
    if (buffer && ListCarriesID(buffer->creatures.get(), pcId, except)) return true;
  }
  return false;
}
