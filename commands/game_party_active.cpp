// The game object's active party member: the one switch every change of active member goes
// through, the choice of a slot, and the party list made around the current character.
#include <new>

#include "commands/party_list.h"
#include "commands/status_panel.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/console.h"
#include "game/game.h"

int CGame::ActivateMember(CGPC* member) {
  if (!member || !member->creature) return 0;
  // The scenario's flags belong to whoever is active: they travel with the switch.
  if (turn.currentPC && turn.currentPC != member) SwapPCFlags(turn.currentPC, member);
  turn.currentPC = member;
  if (member->creature->def) turn.partyTile = member->creature->def->tile;
  DrawStatusPanel();
  if (member->maxSp == 0) ClearStatusLine(kStatusSP);
  return 1;
}

int CGame::SetActiveChar(int slot) {
  CPartyList* party = turn.party.get();
  if (!party) {
    PrintMessage("ERROR (SetActiveChar): No party");
    return 0;
  }
  const int count = party->GetCount();
  if (count <= 0) {
    PrintMessage("ERROR (SetActiveChar): Invalid party size %d", count);
    return 0;
  }
  CGPC* member = slot >= 1 && slot <= count ? party->At(slot) : nullptr;
  if (!member || !member->creature || member->creature->hp <= 0) {
    PrintMessage("INVALID");
    return 1;
  }
  const char* name = member->creature->GetName();
  PrintMessage("%s", name ? name : "");
  ActivateMember(member);
  RedrawAll();
  return 1;
}

int CGame::CreateParty() {
  if (turn.party || settings.party == 0) return 1;
  turn.party.reset(new (std::nothrow) CPartyList);
  if (!turn.party || !turn.party->Init(settings.party)) {
    PrintMessage("ERROR (CreateParty): Failed to create party object");
    turn.party.reset();
    return 0;
  }
  // The single character becomes the first member.
  turn.party->SetAt(1, turn.soloPC.release());
  return 1;
}
