// The game object's party menu behind the P key: choosing the active member, the list, the
// ping, split and unsplit, trading, a member's statistics and the options menu. Only the
// unsplit takes game time.
#include <cstdint>

#include "commands/directions.h"
#include "commands/party_list.h"
#include "commands/party_menu.h"
#include "data/creature.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/text_input.h"
#include "game/game.h"

namespace {

// Reads one key after the PARTY prompt and passes it on: a slot key to the switch of active
// member, a letter to the list, ping, split, trade, statistics or options. The handlers share the
// turn state, above all the party list, the current character and splitTurn. A refused or finished
// step usually goes through EndPartyStep, which prints its text and shows the command prompt,
// while a failure reported by a called method comes back as 0. Unsplit ends the player's turn
// instead.
constexpr std::uint8_t kMapModeNeverSplit = 1;
constexpr std::uint8_t kMapModeOpen = 0;
constexpr std::uint8_t kMapModeOpenToo = 4;

bool InVehicle(const CGame& game) { return game.turn.currentPC && game.turn.currentPC->vehicle; }

// '1'-'9' are slots 1-9, 'A'-'F' slots 10-15; '0' asks; -1 for another key.
int SlotKey(int key) {
  if (key >= '0' && key <= '9') return key - '0';
  // 'C' gives 12. The command letters in PartyCommand all lie above F, so no slot key hides one; a
  // command put on A to F would not be reached.
  if (key >= 'A' && key <= 'F') return key - 'A' + 10;
  return -1;
}

int SetActive(CGame& game, int slotKey) {
  if (!game.turn.party.get()) return EndPartyStep(game, "NO PARTY!");
  // splitTurn and savedActiveSlot hold slot numbers set by SplitParty, and SetActiveChar updates
  // neither, so a switch during a split would leave them naming other members.
  if (game.turn.splitTurn) {
    PrintMessage("SET");
    return EndPartyStep(game, "Not when party is split");
  }
  if (InVehicle(game)) return EndPartyStep(game, "Not when party is in a vehicle");
  PrintPrompt("SET ");
  std::int32_t slot = slotKey;
  if (slotKey == 0) {
    PrintMessage("--");
    ListPartyMembers(game.turn.party.get(), 0);
    if (!AskPartyNumber("Which? ", &slot)) return EndPartyStep(game, nullptr);
  } else {
    PrintPrompt("%d -- ", slotKey);
  }
  // Compared whole: 257 is no slot, never slot 1.
  if (!game.SetActiveChar(slot)) return 0;
  // SetActiveChar returns 1 after "INVALID" too, so a wrong slot or a dead member also ends here
  // with the prompt.
  return EndPartyStep(game, nullptr);
}

int List(CGame& game) {
  if (!game.turn.party.get()) return EndPartyStep(game, "NO PARTY!");
  PrintMessage("LIST");
  PrintMessage("Active: %s", ActiveMemberName(game));
  PrintMessage("%s", game.turn.splitTurn ? "Party: (split)" : "Party: (unsplit)");
  ListPartyMembers(game.turn.party.get(), 1);
  return EndPartyStep(game, nullptr);
}

int Ping(CGame& game) {
  if (!game.turn.party.get()) return EndPartyStep(game, "NO PARTY!");
  PrintMessage("%s", ActiveMemberName(game));
  if (game.turn.splitTurn) game.FlashActiveMember();
  return EndPartyStep(game, nullptr);
}

// Splitting needs closest-enemy targeting, and on the ordinary map modes danger nearby.
bool SplitAllowedHere(CGame& game) {
  if (!game.turn.closestEnemyTargeting) return false;
  const CGMapData* data = game.world.mapData.get();
  // A map without data counts as open, so splitting there still needs danger nearby.
  const std::uint8_t mode = data ? data->hostile : kMapModeOpen;
  if (mode == kMapModeNeverSplit) return false;
  // Range 0 selects the default of 11, and the distance must be below it on both axes: an enemy 10
  // squares off can count, one 11 off cannot.
  if (mode == kMapModeOpen || mode == kMapModeOpenToo) return game.IsDangerNearby(0) == 1;
  return true;
}

int Split(CGame& game) {
  PrintPrompt("SPLIT -- ");
  if (!SplitAllowedHere(game)) return EndPartyStep(game, "NOT HERE!");
  // SplitParty refuses a vehicle as well, but only with the general code 2; testing here gives the
  // reason before a direction is asked.
  if (InVehicle(game)) return EndPartyStep(game, "NOT IN VEHICLE!");
  int direction = 0;
  if (!PromptDirCode(&direction)) return EndPartyStep(game, nullptr);
  const int split = game.SplitPartyShow(static_cast<std::uint8_t>(direction));
  // 0 is a failure and is passed up after the prompt; 2 means the party cannot be split, for
  // example with fewer than two slots.
  if (split == 0) {
    game.ShowCommandPrompt();
    return 0;
  }
  return EndPartyStep(game, split == 2 ? "Could not split party" : nullptr);
}

int Unsplit(CGame& game) {
  PrintMessage("UNSPLIT");
  const CGMapData* data = game.world.mapData.get();
  if (data && data->hostile == kMapModeZoom) return EndPartyStep(game, "NOT HERE!");
  // Each living member must stand within as many squares of the current character, on each axis,
  // as the party has slots: with 4 slots, 4 squares off passes and 5 fails. It must run before the
  // restore, which changes the current character.
  if (!game.UnsplitPartyValid()) return EndPartyStep(game, "You must gather your party before you can unsplit");
  game.RestoreActiveChar();
  game.RedrawAll();
  game.FlashActiveMember();
  return game.EndPlayerTurn();
}

int SplitOrUnsplit(CGame& game) {
  if (!game.turn.party.get()) return EndPartyStep(game, "NO PARTY!");
  return game.turn.splitTurn ? Unsplit(game) : Split(game);
}

int Trade(CGame& game) {
  if (!game.turn.party.get()) return EndPartyStep(game, "NO PARTY!");
  if (game.turn.splitTurn) {
    PrintMessage("TRADE");
    return EndPartyStep(game, "Not when party is split");
  }
  PrintMessage("TRADE FROM --");
  ListPartyMembers(game.turn.party.get(), 0);
  std::int32_t slot = 0;
  // The result can be ignored because slot 0 finds no member, and PartyTakeInv answers that with
  // "NONE!".
  AskPartyNumber("Which? ", &slot);
  if (!game.PartyTakeInv(slot)) return 0;
  return EndPartyStep(game, nullptr);
}

int MemberStats(CGame& game) {
  if (!game.turn.party.get()) return EndPartyStep(game, "NO PARTY!");
  PrintMessage("STATS --");
  ListPartyMembers(game.turn.party.get(), 0);
  std::int32_t slot = 0;
  if (!AskPartyNumber("Which? ", &slot)) return EndPartyStep(game, nullptr);
  CGPC* member = slot >= 1 && slot <= game.turn.party->GetCount() ? game.turn.party->At(slot) : nullptr;
  if (!member || !member->creature) return EndPartyStep(game, "NONE!");
  const CTextInput* input = GetTextInput();
  const bool detailed = input && input->IsCtrlDown();
  int result = 0;
  {
    // Stats and DetailedStats take no member, so the scope makes the chosen one current for the
    // call. The braces end it before the command prompt is shown.
    CurrentMemberScope shown(game, member);
    result = detailed ? game.DetailedStats() : game.Stats();
  }
  // The detailed list ends with its own prompt.
  if (result && !detailed) game.ShowCommandPrompt();
  return result;
}

}  // namespace

int AskPartyNumber(const char* prompt, std::int32_t* value) {
  PrintPrompt("%s", prompt);
  *value = 0;
  return InputInt(value);
}

// The outputs are cleared before the question, so 0 leaves no member and slot 0. After 1 the
// member is not null and the slot is within the list, which callers rely on, but its creature may
// still be missing. The party must not be null.
int ChoosePartyMember(const CPartyList* party, CGPC** member, int* slot) {
  ListPartyMembers(party, 0);
  std::int32_t typed = 0;
  *member = nullptr;
  *slot = 0;
  if (!AskPartyNumber("Which? ", &typed)) return 0;
  *member = typed >= 1 && typed <= party->GetCount() ? party->At(typed) : nullptr;
  if (!*member) {
    PrintMessage("Could not get character %d", typed);
    return 0;
  }
  *slot = typed;
  return 1;
}

int EndPartyStep(CGame& game, const char* text) {
  if (text) PrintMessage("%s", text);
  return game.ShowCommandPrompt();
}

// Gives an empty string instead of null, so the result can go straight to a %s.
const char* MemberName(const CGPC* member) {
  const char* name = member && member->creature ? member->creature->GetName() : nullptr;
  return name ? name : "";
}

const char* ActiveMemberName(const CGame& game) { return MemberName(game.turn.currentPC); }

int CGame::PartyCommand() {
  if (!turn.running) return 1;
  PrintPrompt("PARTY -- ");
  const int key = InputKey();
  if (const int slot = SlotKey(key); slot >= 0) return SetActive(*this, slot);
  switch (key) {
    case 'L': return List(*this);
    case 'P': return Ping(*this);
    case 'S': return SplitOrUnsplit(*this);
    case 'T': return Trade(*this);
    case 'Z': return MemberStats(*this);
    case 'O': return PartyOptionsMenu(*this);
    default: return EndPartyStep(*this, "WHAT?");
  }
}
