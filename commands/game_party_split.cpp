// The game object's split party: the members spread out beside the leader, drawn on the map
// while they act one by one, and gathered again under the character who was active before.
#include <cstdint>
#include <cstdlib>

#include "commands/directions.h"
#include "commands/party_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "display/map_display.h"
#include "framework/console.h"
#include "game/game.h"

int CGame::SplitParty(std::uint8_t direction) {
  CPartyList* party = turn.party.get();
  CGPC* active = turn.currentPC;
  if (!party || turn.splitTurn || (active && active->vehicle) || party->GetCount() < 2) return 2;
  CGPC* leader = nullptr;
  int leaderSlot = 0, wrapped = 0;
  if (!GetNextPartyMember(party, 1, &leader, &leaderSlot, &wrapped)) return 0;
  if (!leader) return 2;
  turn.savedActiveSlot = static_cast<std::uint8_t>(GetPartyPos(party, active));
  turn.splitTurn = static_cast<std::uint8_t>(leaderSlot);
  if (leader != active) ActivateMember(leader);

  // Members fan out along the line across the direction, alternating sides: k = 0, 1, 2, 3
  // stand at offsets 0, -1, +1, -2 (north); the dead are placed too, so the spacing stays.
  const int px = world.partyX, py = world.partyY;
  int k = 0;
  for (int slot = 1; slot <= party->GetCount(); ++slot) {
    CGPC* member = party->At(slot);
    if (!member || !member->creature) continue;
    const int f = (k + 1) / 2;
    const int side = k % 2 == 0 ? f : -f;
    int x = px, y = py;
    switch (direction) {
      case kDirNorth: x = px + side; break;
      case kDirSouth: x = px - side; break;
      case kDirEast: y = py + side; break;
      case kDirWest: y = py - side; break;
      default: break;
    }
    if (x < 0 || x >= world.Width()) x = px;
    if (y < 0 || y >= world.Height()) y = py;
    const int capability = member->creature->def ? member->creature->def->terrain : 0;
    if (IsPosBlocked(capability, x, y)) {
      x = px;
      y = py;
    }
    member->creature->x = static_cast<std::int16_t>(x);
    member->creature->y = static_cast<std::int16_t>(y);
    ++k;
  }
  // The party stands where its active member does.
  world.partyX = leader->creature->x;
  world.partyY = leader->creature->y;
  return 1;
}

int CGame::SplitPartyShow(std::uint8_t direction) {
  const int x = world.partyX, y = world.partyY;
  const int split = SplitParty(direction);
  if (split != 1) return split;
  if ((world.partyX != x || world.partyY != y) && !DisplayMoveLocked(world.partyX, world.partyY)) return 0;
  RedrawAll();
  FlashActiveMember();
  return 1;
}

int CGame::RestoreActiveChar() {
  turn.splitTurn = 0;
  const int saved = turn.savedActiveSlot;
  turn.savedActiveSlot = 0;
  if (!saved || !turn.party) return 1;
  CGPC* member = nullptr;
  int slot = 0, wrapped = 0;
  GetNextPartyMember(turn.party.get(), saved, &member, &slot, &wrapped);
  if (!member) {
    PrintMessage("WARNING: Could not restore original active character %d", saved);
    return 1;
  }
  CGPC* active = turn.currentPC;
  if (member == active) return 1;
  if (active && active->creature) {
    member->creature->x = active->creature->x;
    member->creature->y = active->creature->y;
  }
  return ActivateMember(member);
}

int CGame::UnsplitPartyValid() {
  const int count = turn.party ? turn.party->GetCount() : 0;
  if (count <= 0) {
    PrintMessage("ERROR (UnsplitPartyValid): Could not get party size");
    return 0;
  }
  const CGCreature* self = turn.currentPC ? turn.currentPC->creature : nullptr;
  if (!self) return 0;
  for (int slot = 1; slot <= count; ++slot) {
    const CGPC* member = turn.party->At(slot);
    if (!member || !member->creature || member->creature->hp <= 0) continue;
    if (std::abs(member->creature->x - self->x) > count || std::abs(member->creature->y - self->y) > count) return 0;
  }
  return 1;
}

int CGame::DrawPartyMembers() {
  CMDisplay* d = displays.overhead;
  if (!d || !turn.party) return 1;
  // Last slot first: an earlier slot on the same square is drawn over it.
  for (int slot = turn.party->GetCount(); slot >= 1; --slot) {
    const CGPC* member = turn.party->At(slot);
    if (!member || !member->creature || !member->creature->def || member->creature->state == 1) continue;
    d->SetScreenTileAt(member->creature->x, member->creature->y, member->creature->def->tile);
  }
  return 1;
}
