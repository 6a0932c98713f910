// The options of Party: tests of the party that jump, the member a line selects and what is
// done with it, new characters taken into the party, and members placed by a Def line.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "commands/party_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "data/script_line.h"
#include "framework/console.h"
#include "game/game.h"
#include "platform/keys.h"
#include "platform/paths.h"
#include "script/party_options.h"
#include "script/script_dispatch.h"
#include "script/script_option_rules.h"
#include "script/script_state.h"

namespace {

// What the options of one line share.
struct PartyLine {
  CGame& game;
  // Null at the start of each line. The options that use it test it first, because a line may name
  // them before anything has been selected.
  CGPC* selected = nullptr;  // by -ADDPC, -GETPPC, -GETTARGETPOSPC and -SELECT
  std::uint8_t startSlot = 1;  // of -MOVEBYDEF
  // Asked of the game each time instead of being kept, because -ADDPC can create the party halfway
  // through a line.
  CPartyList* Party() const { return game.turn.party.get(); }
};

using PartyRule = int (*)(PartyLine&, const ScriptArgView&, const ScriptOptionWalk&);

// An option that acts on the party: without one the command is done.
template <PartyRule Rule>
int WithParty(PartyLine& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // Ending is not failing: the options further right are skipped, but RunPartyOptions still
  // returns 1.
  return p.Party() ? Rule(p, args, option) : kOptionEnd;
}

// A tag text with its "!": whether it was there, and the tag without it.
const char* TagOf(const char* text, bool* negated) {
  *negated = text[0] == '!';
  return *negated ? text + 1 : text;
}

// The jump is made and the options further right still run, so a later one can act, or jump again.
// JumpEnd stops the line instead. In both, a refused tag fails the line.
int JumpGoOn(const ScriptOptionWalk& option, const char* tag) {
  return option.JumpText(tag) ? kOptionGoOn : kOptionFailed;
}
int JumpEnd(const ScriptOptionWalk& option, const char* tag) {
  return option.JumpText(tag) ? kOptionEnd : kOptionFailed;
}

// The creature an ID names, 0 the current one.
CGCreature* CreatureOf(CGame& game, std::uint16_t id) {
  // The cast relies on asking for the creature kind; another kind passed here would make it wrong.
  return static_cast<CGCreature*>(GetScriptSlotObject(game, ScriptObjectKind::kCreature, id));
}

// --- placing members ---------------------------------------------------------------------------

// Every pair is checked before any member moves: a bad one leaves the party as it stood.
int MoveByDef(PartyLine& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const std::uint16_t id = args.U16(option.At());
  // An engine can be without a script, and then there are no lines to look in.
  const CScriptLine* line = args.Engine().script ? args.Engine().GetLine(id) : nullptr;
  if (!line) return option.Fail("Invalid DEF tag %d", id);
  const int count = line->argCount;
  // The Def line holds x and y in turn, so it needs an even count and at least one pair.
  if (count < 2 || count % 2) return option.Fail("Low or uneven number of args: %d", count);
  const int width = p.game.world.Width(), height = p.game.world.Height();
  for (int i = 0; i < count; i += 2) {
    const int x = args.NumberIn(line->args[i], ScriptArgKind::kS16), y = args.NumberIn(line->args[i + 1], ScriptArgKind::kS16);
    // NumberIn returns a plain number even for a refused text; one test after both reads covers x
    // and y.
    if (args.Failed()) return kOptionFailed;
    if (x < 0 || x >= width) return option.Fail("Width out of range (%d, width %d)", x, width);
    if (y < 0 || y >= height) return option.Fail("Height out of range (%d, height %d)", y, height);
  }
  CPartyList* party = p.Party();
  int position = p.startSlot;
  // Stops at whichever runs out first, the pairs or the slots; surplus pairs are ignored and
  // members without a pair stay where they are.
  for (int i = 0; i < count && position <= party->GetCount(); i += 2) {
    CGPC* member = nullptr;
    int slot = 0, wrapped = 0;
    if (!GetNextPartyMember(party, position, &member, &slot, &wrapped)) return option.Fail("Get party member failed");
    // A wrapped search has come round to the front of the party, and going on would move a member
    // that already has its place.
    if (!member || wrapped) break;
    // Read a second time from the same text that passed the first loop. It was read as a 16-bit
    // number, so the cast loses nothing.
    member->creature->x = static_cast<std::int16_t>(args.NumberIn(line->args[i], ScriptArgKind::kS16));
    member->creature->y = static_cast<std::int16_t>(args.NumberIn(line->args[i + 1], ScriptArgKind::kS16));
    // Continues behind the slot found, not behind the last position, so an empty slot uses up no
    // pair: with members in slots 1 and 3, the first pair goes to slot 1 and the second to slot 3.
    position = slot + 1;
  }
  return kOptionGoOn;
}

// Takes effect only for a -MOVEBYDEF further right on the same line, since each option acts as it
// is read.
int StartChar(PartyLine& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  p.startSlot = args.U8(option.At());
  return kOptionGoOn;
}

// --- new members ------------------------------------------------------------------------------

// The character from the file the source names. A creature whose definition holds a waiting
// member's record gives that record up only once a slot is free for it (a scenario without a
// party has none): refused, it would be lost.
int LoadNewMember(PartyLine& p, const ScriptArgView& args, const ScriptOptionWalk& option, std::uint16_t pcId,
                  std::unique_ptr<CGPC>* loaded) {
  CGame& game = p.game;
  const char* source = args.Text(option.At());
  std::string path;
  // "SAVED" means the current creature's own character: the record its definition carries if there
  // is one, otherwise the file for pcId. Any other word is a file name below the data set's
  // directory.
  if (std::strcmp(source, "SAVED") == 0) {
    CGCreature* creature = game.context.creature;
    CGCreatureDef* def = creature ? creature->def : nullptr;
    if (def && (def->defFlags & kDefCarriesPC) && def->pc) {
      // Goes on with loaded still empty; AddPC takes the empty pointer as "no room" and prints its
      // message, and the record stays with the definition.
      if (!p.Party() || p.Party()->CountUsed() >= p.Party()->GetCount()) return kOptionGoOn;
      // Ownership moves here. The pointer and the flag must both be cleared, or the definition
      // would still claim a record that now belongs to the caller.
      loaded->reset(def->pc);
      def->pc = nullptr;
      def->defFlags = static_cast<std::uint8_t>(def->defFlags & ~kDefCarriesPC);
      return kOptionGoOn;
    }
    char buffer[512];
    game.GetCreaturePCPath(buffer, sizeof buffer, pcId);
    path = buffer;
  } else {
    // Data set 2 reads from DATA2.
    const std::string directory = "DATA" + std::to_string(game.dataSet);
    if (!plat::JoinContainedPath(directory.c_str(), source, &path))
      return option.Fail("Failed to load %s", (directory + "/" + source).c_str());
  }
  loaded->reset(game.LoadMemberFromFile(path.c_str()));
  return *loaded ? kOptionGoOn : option.Fail("Failed to load %s", path.c_str());
}

int AddPC(PartyLine& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  CGame& game = p.game;
  // Listed without WithParty because this option makes the party it needs.
  if (!game.CreateParty()) return option.Fail("Could not create party");
  const std::uint16_t pcId = args.U16(option.At() + 1);
  if (pcId == 0) return option.Fail("An ID is required");
  const bool saved = std::strcmp(args.Text(option.At()), "SAVED") == 0;
  if (saved && !game.context.creature) return option.Fail("No current creature");
  const CGCreatureDef* def = saved ? game.context.creature->def : nullptr;
  // Only looked at here; LoadNewMember is what takes it out of the definition.
  const CGPC* waiting = def && (def->defFlags & kDefCarriesPC) ? def->pc : nullptr;
  // The ID is checked before loading, because loading can take the waiting record out of its
  // definition. Refused here, that record is untouched.
  if (game.IsPCIDTaken(pcId, waiting)) return option.Fail("ID %d in use", pcId);
  std::unique_ptr<CGPC> member;
  if (LoadNewMember(p, args, option, pcId, &member) == kOptionFailed) return kOptionFailed;
  CPartyList* party = p.Party();
  int slot = 0;
  // AddFree gets a plain pointer while member stays the owner, so a character that finds no slot
  // is deleted on return.
  if (!member || !party || !party->AddFree(&slot, member.get())) {
    PrintMessage(
        "PARTY SYSTEM: Failed to add new character.  If you have reached this scenario's party maximum (%d), you may "
        "be able to remove a character and try again.",
        game.settings.party);
    // Not an error exit: the state is set, the rest of the line is skipped and the command returns
    // 1.
    args.Engine().resultState = kScriptInc;
    return kOptionEnd;
  }
  // The party holds the character from here on, so the local owner has to let go or it would be
  // deleted at the end of the function.
  CGPC* added = member.release();
  // While the party is split its members have positions of their own, and the newcomer starts
  // where the party stands.
  if (game.turn.splitTurn) {
    added->creature->x = static_cast<std::int16_t>(game.world.partyX);
    added->creature->y = static_cast<std::int16_t>(game.world.partyY);
  }
  // The ID from the line replaces whatever the loaded record brought along.
  added->pcId = pcId;
  // Lets later options work on the newcomer, as in "-ADDPC SAVED 7 -SETACHAR".
  p.selected = added;
  return kOptionGoOn;
}

// Tests for the party itself, so that a missing one is reported as an error instead of quietly
// ending the line as WithParty does.
int CToPC(PartyLine& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (!p.Party()) return option.Fail("No party");
  const std::uint16_t id = args.U16(option.At());
  const CGCreature* creature = CreatureOf(p.game, id);
  if (!creature) return option.Fail("Could not get creature: %d", id);
  const int slot = args.U8(option.At() + 1);
  // Slot 0 stands for the selected member, so "-ADDPC SAVED 7 -CTOPC 0 0" gives the new member the
  // definition IDs of the current creature.
  CGPC* member = slot ? GetPartyMember(p.Party(), slot) : p.selected;
  if (!member || !member->creature) return option.Fail("Could not get party member: %d", slot);
  member->creature->defId = creature->defId;
  member->creature->npcDefId = creature->npcDefId;
  return kOptionGoOn;
}

// --- tests ----------------------------------------------------------------------------------

int CheckSavesPC(PartyLine& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const std::uint16_t id = args.U16(option.At());
  const CGCreature* creature = CreatureOf(p.game, id);
  if (!creature) return option.Fail("Could not get creature: %d", id);
  return creature->stateFlags & kCreatureSavesPC ? JumpGoOn(option, args.Text(option.At() + 1)) : kOptionGoOn;
}
// Cannot go through WithParty: having no party is one of its two answers, and the options after it
// must still run.
int Check(PartyLine& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  return p.Party() ? JumpGoOn(option, args.Text(option.At())) : kOptionGoOn;
}
// STOP in place of the tag ends the command.
int CheckSplit(PartyLine& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  bool negated = false;
  const char* tag = TagOf(args.Text(option.At()), &negated);
  // A plain tag jumps while the party is split, a tag with "!" while it is not. The "!" is removed
  // before the STOP test, so "!STOP" ends the line when there is no split.
  if ((p.game.turn.splitTurn != 0) == negated) return kOptionGoOn;
  return std::strcmp(tag, "STOP") == 0 ? kOptionEnd : JumpGoOn(option, tag);
}
int CheckID(PartyLine& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  return FindPMByID(p.Party(), args.U16(option.At())) ? JumpGoOn(option, args.Text(option.At() + 1)) : kOptionGoOn;
}
// A jump here ends the line, unlike the one of -CHECKID, so the options after it run only when the
// test did not hold.
int CheckPC(PartyLine& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  bool negated = false;
  const char* tag = TagOf(args.Text(option.At()), &negated);
  return (p.selected != nullptr) != negated ? JumpEnd(option, tag) : kOptionGoOn;
}
int CheckIsAChar(PartyLine& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // The null test matters: with nobody selected and nobody active the two pointers would be equal.
  return p.selected && p.selected == p.game.turn.currentPC ? JumpEnd(option, args.Text(option.At())) : kOptionGoOn;
}

// --- the active character and its creature -------------------------------------------------------

int PName(PartyLine& p, const ScriptArgView&, const ScriptOptionWalk&) {
  PrintMemberName(p.game.turn.currentPC);
  return kOptionGoOn;
}
int SetAmount(PartyLine& p, const ScriptArgView&, const ScriptOptionWalk&) {
  p.game.SetScriptAmount(CountActivePM(p.Party()));
  return kOptionGoOn;
}
// Copies tile, position and delay from the active character's creature to the party. UpdateAChar
// copies the same values the other way, so running the wrong one of the pair overwrites the newer
// set.
int SetUpAChar(PartyLine& p, const ScriptArgView&, const ScriptOptionWalk&) {
  const CGPC* pc = p.game.turn.currentPC;
  const CGCreature* self = pc ? pc->creature : nullptr;
  if (!self) return kOptionGoOn;
  // A creature without a definition has no tile to give; its position and delay are still taken
  // over.
  if (self->def) p.game.SetPartyTile(self->def->tile);
  p.game.PlaceParty(self->x, self->y);
  p.game.SetSkipTurns(self->delay);
  p.game.RequestRedraw();
  return kOptionGoOn;
}
int UpdateAChar(PartyLine& p, const ScriptArgView&, const ScriptOptionWalk&) {
  const CGPC* pc = p.game.turn.currentPC;
  CGCreature* self = pc ? pc->creature : nullptr;
  if (!self) return kOptionGoOn;
  if (self->def) self->def->tile = p.game.turn.partyTile;
  self->x = static_cast<std::int16_t>(p.game.world.partyX);
  self->y = static_cast<std::int16_t>(p.game.world.partyY);
  self->delay = p.game.turn.skipTurns;
  return kOptionGoOn;
}
int GetPPC(PartyLine& p, const ScriptArgView&, const ScriptOptionWalk&) {
  p.selected = GetPrimaryPM(p.Party());
  return kOptionGoOn;
}
int GetTargetPosPC(PartyLine& p, const ScriptArgView&, const ScriptOptionWalk&) {
  p.selected = p.game.GetPartyMemberAt(p.game.context.targetX, p.game.context.targetY);
  return kOptionGoOn;
}
// Through the party's one switch, so the flags and the tile follow.
int MakeActive(CGame& game, CGPC* member) {
  // A member who is already active changes nothing, and neither does a refused switch; in both
  // cases the line goes on without a redraw.
  if (member != game.turn.currentPC && game.ActivateMember(member)) game.RequestRedraw();
  return kOptionGoOn;
}
int SetAChar(PartyLine& p, const ScriptArgView&, const ScriptOptionWalk&) {
  return p.selected ? MakeActive(p.game, p.selected) : kOptionEnd;
}
int ACharToTarget(PartyLine& p, const ScriptArgView&, const ScriptOptionWalk&) {
  p.game.context.object.Set(p.game.turn.currentPC);
  return kOptionGoOn;
}
// Only a member of this party: the slot may hold a character that has left it.
int TargetToAChar(PartyLine& p, const ScriptArgView&, const ScriptOptionWalk&) {
  CGPC* pc = p.game.context.object.Get<CGPC>();
  // Position 0 means not in the party. The active character is accepted without being looked up
  // there.
  if (!pc || (pc != p.game.turn.currentPC && GetPartyPos(p.Party(), pc) == 0)) return kOptionEnd;
  return MakeActive(p.game, pc);
}
int SetCreature(PartyLine& p, const ScriptArgView&, const ScriptOptionWalk&) {
  if (!p.selected) return kOptionEnd;
  p.game.SetScriptCreature(p.selected->creature);
  return kOptionGoOn;
}

// 1-9 and A-F name slots 1 to 15, 0 asks from the list; another key may be a keyword.
int Select(PartyLine& p, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const int key = InputKey();
  int slot = 0;
  if (key >= '1' && key <= '9') {
    slot = key - '0';
  } else if (key >= 'A' && key <= 'F') {
    // "A" is slot 10 and "F" is slot 15.
    slot = key - 'A' + 10;
  } else if (key == '0') {
    PrintNewLine();
    ListPartyMembers(p.Party(), 0);
    PrintPrompt("Which? ");
    // A typed number can reach slots beyond 15, which the single keys cannot. If none is entered
    // the line ends with the earlier selection unchanged.
    std::uint8_t typed = 0;
    if (!InputByte(&typed)) return kOptionEnd;
    p.selected = GetPartyMember(p.Party(), typed);
    return kOptionGoOn;
  } else {
    // Keys outside 33 to 126 become an empty text and are not looked up.
    const char text[2] = {static_cast<char>(key > 32 && key < 127 ? key : 0), 0};
    const std::uint16_t tag = text[0] ? args.Engine().FindKeyWord(text) : 0;
    // A key that is no keyword leaves the selection as it was, and the next option runs.
    if (!tag) return kOptionGoOn;
    return option.Jump(tag) ? kOptionEnd : kOptionFailed;
  }
  PrintMessage("%d", slot);
  p.selected = GetPartyMember(p.Party(), slot);
  return kOptionGoOn;
}

// Rows without WithParty run even when there is no party, so their routines must cope with that.
// The value counts decide which arguments belong to an option and which word is read as the next
// one.
constexpr ScriptOptionRule<PartyLine> kPartyOptions[] = {
    {"-MOVEBYDEF", Values(kArgTag), WithParty<MoveByDef>},
    {"-STARTCHAR", Values(kArgU8), WithParty<StartChar>},
    {"-ADDPC", Values(kArgWord, kArgU16), AddPC},
    {"-CTOPC", Values(kArgU16, kArgU8), CToPC},
    {"-CHECKSAVESPC", Values(kArgU16, kArgTagText), CheckSavesPC},
    {"-CHECK", 1, Check},
    {"-CHECKSPLIT", 1, CheckSplit},
    {"-CHECKID", Values(kArgU16, kArgTagText), CheckID},
    {"-CHECKPC", 1, CheckPC},
    {"-CHECKISACHAR", 1, CheckIsAChar},
    {"-PNAME", 0, WithParty<PName>},
    {"-SETAMOUNT", 0, WithParty<SetAmount>},
    {"-SETUPACHAR", 0, SetUpAChar},
    {"-UPDATEACHAR", 0, UpdateAChar},
    {"-GETPPC", 0, WithParty<GetPPC>},
    {"-GETTARGETPOSPC", 0, WithParty<GetTargetPosPC>},
    {"-SETACHAR", 0, WithParty<SetAChar>},
    {"-ACHARTOTARGET", 0, WithParty<ACharToTarget>},
    {"-TARGETTOACHAR", 0, WithParty<TargetToAChar>},
    {"-SETCREATURE", 0, SetCreature},
    {"-SELECT", 0, WithParty<Select>},
};

}  // namespace

int RunPartyOptions(CGame& game, const ScriptArgView& args) {
  // Built anew for each command, so a selection or start slot does not carry over to the next
  // Party line.
  PartyLine line{game};
  return WalkScriptOptions<kPartyOptions>(line, args, 0) != kOptionFailed;
}
