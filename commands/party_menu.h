// The steps of the party menu (CGame::PartyCommand) kept in their own files: the options
// menu, the removal of a member who then waits on the map, and what the menus share. Each
// menu step ends with the command prompt and gives 1, or 0 after an internal error.
#pragma once
#include <cstdint>

#include "commands/party_list.h"
#include "game/game.h"

class CGPC;

// game_party_options.cpp: reorder, remove, disband, create, delete.
int PartyOptionsMenu(CGame& game);
// game_party_remove.cpp.
int RemovePartyMember(CGame& game);

// The prompt, then a number typed at full width; 0 for an empty line (*value 0).
int AskPartyNumber(const char* prompt, std::int32_t* value);
// The member list, "Which? " and a slot typed whole: 1 with the member and its slot; 0 for
// an empty line, or after "Could not get character %d".
int ChoosePartyMember(const CPartyList* party, CGPC** member, int* slot);
// The text (nullptr: none) as a line, then the command prompt; 1.
int EndPartyStep(CGame& game, const char* text);
// A member's shown name, "" for none; the active member's.
const char* MemberName(const CGPC* member);
const char* ActiveMemberName(const CGame& game);

// The member is current for one look or one removal; the active character comes back when
// the scope ends, on every path, and the status panel is drawn for it again.
class CurrentMemberScope {
 public:
  CurrentMemberScope(CGame& game, CGPC* member) : game_(game), active_(game.turn.currentPC) {
    game.turn.currentPC = member;
  }
  ~CurrentMemberScope() {
    game_.turn.currentPC = active_;
    game_.DrawStatusPanel();
  }
  CurrentMemberScope(const CurrentMemberScope&) = delete;
  CurrentMemberScope& operator=(const CurrentMemberScope&) = delete;

 private:
  CGame& game_;
  CGPC* active_;
};
