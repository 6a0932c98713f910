// The cheat menu's party actions: a member added from a character file, the party's size
// changed, and the party split or gathered without the rules the player's command keeps.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "commands/directions.h"
#include "data/pc.h"
#include "framework/console.h"
#include "game/game.h"
#include "platform/paths.h"
#include "tools/cheat_actions.h"
#include "tools/cheat_input.h"

// Works on the party list through typed prompts and reports the outcome by its return value: 0 for
// a refusal or failure, 1 for a finished or cancelled action or a missing party, 2 when the shrink
// question is answered no. Adding and resizing share the list in game.turn.party, whose slots
// count from 1. A resize changes the list first and the stored party size after it, so a failed
// resize leaves the two in step. Splitting is a toggle that turn.splitTurn decides.
int CheatPartyAdd(CGame& game, CCheatRun&) {
  CVPListOf<CGPC>* party = game.turn.party.get();
  if (!party) {
    PrintMessage("No party!");
    return 1;
  }
  PrintPrompt("File? ");
  char* typed = nullptr;
  if (!EditStringEx(&typed, nullptr) || !typed) return 1;
  // A typed name stays inside the game directory.
  std::string path;
  const bool named = plat::JoinContainedPath("", typed, &path) != 0;
  std::unique_ptr<CGPC> member(named ? game.LoadMemberFromFile(path.c_str()) : nullptr);
  if (!member) {
    PrintMessage("Failed to load");
    return 0;
  }
  int slot = 0;
  // The unique_ptr still owns the member here, so a full party frees it on return.
  if (!party->AddFree(&slot, member.get())) {
    PrintMessage("Failed to add new char (reached party maximum of %d?)", game.settings.party);
    return 0;
  }
  // From here the party list owns the member, and the pointer serves only to set the ID.
  CGPC* added = member.release();
  std::int32_t id = 0;
  if (!CheatAskNumber("ID (0 for none)? ", &id)) {
    PrintMessage("ID unchanged from %d", added->pcId);
  } else {
    if (!CheatValueFits(id, 0, UINT16_MAX)) return 0;
    added->pcId = static_cast<std::uint16_t>(id);
  }
  PrintMessage("Done");
  return 1;
}

int CheatPartyMax(CGame& game, CCheatRun&) {
  CVPListOf<CGPC>* party = game.turn.party.get();
  PrintMessage("Current max party size: %d", game.settings.party);
  std::int32_t size = 0;
  if (!CheatAskNumber("New value? ", &size) || size == 0) return 1;
  if (!CheatValueFits(size, 0, 255)) return 0;
  // Only a smaller size needs the question. With a size of 6 and a new value of 4, slots 5 and 6
  // must be empty.
  if (size < game.settings.party) {
    PrintMessage(
        "This will reduce the party size which will cause problems for any existing party members that are beyond "
        "the new limit (including leaking memory).  Any such party members should first be removed or deleted.");
    PrintPrompt("Are you sure that you wish to proceed? ");
    if (!AskYesNo()) return 2;
    // A member beyond the new size would be dropped from the list and lost: refused.
    for (int slot = size + 1; party && slot <= party->GetCount(); ++slot)
      if (party->At(slot)) return 0;
  }
  if (party && !party->Resize(size)) return 0;
  game.SetPartySlots(static_cast<std::uint8_t>(size));
  PrintMessage("Done");
  return 1;
}

int CheatPartySplit(CGame& game, CCheatRun&) {
  if (!game.turn.party) {
    PrintMessage("No party!");
    return 1;
  }
  if (game.turn.splitTurn) {
    PrintMessage("UNSPLIT");
    if (!game.RestoreActiveChar()) return 0;
    game.RedrawAll();
    game.FlashActiveMember();
    return 1;
  }
  PrintPrompt("SPLIT -- ");
  int direction = 0;
  if (!PromptDirCode(&direction)) return 1;
  return game.SplitPartyShow(static_cast<std::uint8_t>(direction));
}
