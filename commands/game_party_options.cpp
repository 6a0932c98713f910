// The party menu's options: reorder the slots, disband the party, create it, and delete a
// member for good (the removal to the map is game_party_remove.cpp).
#include <cstdint>

#include "commands/party_list.h"
#include "commands/party_menu.h"
#include "data/creature.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/number_utils.h"
#include "game/game.h"

namespace {

// A slot typed for the reorder: 0 for an empty line, -1 (after "NONE!") for no slot.
int AskReorderSlot(const char* prompt, int count) {
  std::int32_t slot = 0;
  if (!AskPartyNumber(prompt, &slot)) return 0;
  if (slot < 1 || slot > count) {
    PrintMessage("NONE!");
    return -1;
  }
  return slot;
}

int Reorder(CGame& game) {
  PrintMessage("O");
  CPartyList* party = game.turn.party.get();
  if (!party) return EndPartyStep(game, "No party");
  // splitTurn and savedActiveSlot are slot numbers, so a reorder during a split would make them
  // point at other members.
  if (game.turn.splitTurn) return EndPartyStep(game, "Not when party is split");
  const int count = party->GetCount();
  if (count <= 0) {
    PrintMessage("ERROR: Could not get party size");
    return 0;
  }
  if (!party->items) {
    PrintMessage("ERROR: GetList failed");
    return 0;
  }
  ListPartyMembers(party, 0);
  const int from = AskReorderSlot("Move which? ", count);
  if (from <= 0) return EndPartyStep(game, nullptr);
  const int to = AskReorderSlot("To where? ", count);
  if (to <= 0) return EndPartyStep(game, nullptr);
  // Slots count from 1 and the array from 0: moving slot 3 to slot 1 passes 2 and 0. Only pointers
  // move, so the active character stays active whatever slot it lands in.
  if (!MoveArrayElementPtr(party->items, count, from - 1, to - 1)) return EndPartyStep(game, "Failed");
  ListPartyMembers(party, 0);
  return EndPartyStep(game, nullptr);
}

int Disband(CGame& game) {
  PrintMessage("D");
  CPartyList* party = game.turn.party.get();
  if (!party) return EndPartyStep(game, "No party to disband");
  if (game.turn.splitTurn) return EndPartyStep(game, "Not when party is split");
  if (CountActivePM(party) >= 2) return EndPartyStep(game, "You must first remove or delete all but one character");
  PrintPrompt("Disband party? ");
  if (!AskYesNo()) return EndPartyStep(game, nullptr);
  CGPC* kept = nullptr;
  int slot = 0, wrapped = 0;
  GetNextPartyMember(party, 1, &kept, &slot, &wrapped);
  // Nothing has changed up to here, so giving up leaves the party as it was.
  if (!kept) return EndPartyStep(game, "Could not get main character; aborted");
  // The switch comes before the list is destroyed, so that currentPC does not stay on another
  // member, and it carries the scenario's flags over to the kept character.
  if (kept != game.turn.currentPC) game.ActivateMember(kept);
  // The list owns its members, so the kept record is taken out of its slot before the list is
  // destroyed; otherwise the list and the solo character would both hold it.
  if (!party->SetAt(slot, nullptr)) return EndPartyStep(game, "Could not remove main char from party; disband aborted");
  // The one character left is no member any more.
  game.turn.SetSoloPC(kept);
  game.turn.party.reset();
  // The files stay on disk for now. DeletePartyFiles removes them while this flag is set, and
  // drops the flag untouched if a party exists again by then.
  game.turn.partyFileFlags |= kPartyFileDelete;
  game.RedrawAll();
  return EndPartyStep(game, "Done");
}

int Create(CGame& game) {
  PrintMessage("C");
  if (game.turn.party.get()) return EndPartyStep(game, "Party already exists");
  PrintMessage("NOTE: This is entirely optional and is not required in order to allow new party members to join.");
  PrintPrompt("Create party? ");
  if (!AskYesNo()) return EndPartyStep(game, nullptr);
  if (!game.CreateParty()) {
    PrintMessage("ERROR: Could not create party");
    return 0;
  }
  // CreateParty also returns 1 when settings.party is 0 and no list was made, so the party itself
  // is tested to pick the text.
  return EndPartyStep(game, game.turn.party ? "Done" : "Party not created");
}

// PC ID 0 marks a main character, and several members may have it. The dead are counted too.
int CountMainCharacters(const CPartyList* party) {
  int count = 0;
  for (int slot = 1; slot <= party->GetCount(); ++slot)
    if (const CGPC* member = party->At(slot); member && member->pcId == 0) ++count;
  return count;
}

int Delete(CGame& game) {
  PrintMessage("X");
  CPartyList* party = game.turn.party.get();
  if (!party) return EndPartyStep(game, "No party");
  CGPC* member = nullptr;
  int slot = 0;
  if (!ChoosePartyMember(party, &member, &slot)) return EndPartyStep(game, nullptr);
  // With two main characters one may go; with a single one the count is 1 and the deletion is
  // refused.
  if (member->pcId == 0 && CountMainCharacters(party) < 2)
    return EndPartyStep(game, "You may not delete the last main character");
  // currentPC points at this record, so deleting it would leave the game with a dangling active
  // character.
  if (member == game.turn.currentPC) return EndPartyStep(game, "You may not delete the active character");
  PrintMessage(
      "!!!WARNING: This option is for special purposes only.  It will not only remove the character from the "
      "party, but it will be PERMANENTLY DELETED.  Use the Remove option instead to allow the character to "
      "potentially rejoin the party again later.");
  PressAnyKey();
  PrintPrompt("Are you sure you wish to delete %s from the party? ", MemberName(member));
  if (!AskYesNo()) return EndPartyStep(game, nullptr);
  // The slot is emptied before the record is freed, so the list does not keep a pointer to a
  // deleted member. If that fails, the member stays in the party undeleted.
  if (!party->SetAt(slot, nullptr)) {
    PrintMessage("ERROR: Could not remove character from party");
    return EndPartyStep(game, nullptr);
  }
  delete member;
  return EndPartyStep(game, "Done");
}

}  // namespace

int PartyOptionsMenu(CGame& game) {
  PrintMessage("OPTIONS");
  PrintMessage("O: Reorder party");
  PrintMessage("R: Remove character from party");
  PrintMessage("D: Disband party");
  PrintMessage("C: Create party");
  PrintMessage("X: Delete character from party");
  PrintPrompt("Which? ");
  switch (InputKey()) {
    case 'O': return Reorder(game);
    case 'R': return RemovePartyMember(game);
    case 'D': return Disband(game);
    case 'C': return Create(game);
    case 'X': return Delete(game);
    default:
      // No option has echoed its letter here, so the open "Which? " line is ended before the
      // command prompt appears.
      PrintNewLine();
      return game.ShowCommandPrompt();
  }
}
