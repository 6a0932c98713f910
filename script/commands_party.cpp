// Party commands: the walk over the living members, each made active in turn, and Party's
// tests and changes of the party (script/party_options.cpp).
#include <cstdint>
#include <iterator>
#include <new>

#include "commands/party_iterator.h"
#include "commands/party_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/console.h"
#include "game/game.h"
#include "script/party_options.h"
#include "script/script_command_groups.h"
#include "script/script_option_rules.h"

void SwitchActiveMember(CGame& game, CGPC* incoming, bool takePosition) {
  CGPC* outgoing = game.turn.currentPC;
  if (!incoming || !incoming->creature || incoming == outgoing) return;
  if (outgoing && outgoing->creature) {
    CGCreature* self = outgoing->creature;
    self->x = static_cast<std::int16_t>(game.world.partyX);
    self->y = static_cast<std::int16_t>(game.world.partyY);
    if (self->def) self->def->tile = game.turn.partyTile;
  }
  game.ActivateMember(incoming);
  if (takePosition || game.turn.splitTurn) {
    game.PlaceParty(incoming->creature->x, incoming->creature->y);
    game.RequestRedraw();
  }
}

void PrintMemberName(const CGPC* member) {
  const char* name = member && member->creature ? member->creature->GetName() : nullptr;
  PrintMessage("%s:", name ? name : "");
}

namespace {

struct IteratorOptions {
  bool init = false;
  bool checkSplit = false;
  bool pname = false;
  const char* endTag = nullptr;
};

constexpr ScriptOptionRule<IteratorOptions> kIteratorOptions[] = {
    OptionFlag<&IteratorOptions::init>("-INIT"), OptionText<&IteratorOptions::endTag>("-ETAG"),
    OptionFlag<&IteratorOptions::checkSplit>("-CHECKSPLIT"), OptionFlag<&IteratorOptions::pname>("-PNAME")};

// The member who was active when the walk began is active again, the walk goes and the
// script goes on at the end tag (or, without one, with the next line).
int EndPartyWalk(CGame& game, const ScriptArgView& args, const IteratorOptions& o, CPartyIterator* walk) {
  CPartyList* party = game.turn.party.get();
  CGPC* first = walk->first;
  if (game.turn.currentPC != first) game.RequestRedraw();
  const int firstSlot = party && first ? GetPartyPos(party, first) : 0;
  if (firstSlot) {
    CGPC* back = nullptr;
    int slot = 0, wrapped = 0;
    GetNextPartyMember(party, firstSlot, &back, &slot, &wrapped);
    if (back && back != game.turn.currentPC) {
      SwitchActiveMember(game, back, true);
      if (o.pname) PrintMemberName(back);
    }
  }
  game.context.object.Clear();  // frees the walk
  return o.endTag ? args.JumpText(o.endTag) : 1;
}

// A run that leaves the loop early keeps the member it made active last: nothing restores
// the first one then.
int PartyIterator(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  IteratorOptions o;
  if (WalkScriptOptions<kIteratorOptions>(o, args, 0) == kOptionFailed) return 0;
  if (o.init) {
    auto* walk = new (std::nothrow) CPartyIterator;
    if (!walk) return args.FailIn("-INIT", "Could not allocate iterator object");
    walk->position = 1;
    walk->first = game.turn.currentPC;
    game.context.object.Own(walk);
    return 1;
  }
  CPartyIterator* walk = game.context.object.Get<CPartyIterator>();
  if (!walk) return args.Fail("Could not get iterator object");
  CPartyList* party = game.turn.party.get();
  // A split party, or a game without one, walks its one character once.
  if (!party || (o.checkSplit && game.turn.splitTurn)) {
    if (walk->position != 1) return EndPartyWalk(game, args, o, walk);
    if (party) SwitchActiveMember(game, walk->first, false);
    walk->position = 2;
    if (o.pname) PrintMemberName(game.turn.currentPC);
    return 1;
  }
  CGPC* member = nullptr;
  int slot = 0, wrapped = 0;
  if (!GetNextPartyMember(party, walk->position, &member, &slot, &wrapped))
    return args.Fail("Get party member failed");
  if (!member || wrapped) return EndPartyWalk(game, args, o, walk);
  SwitchActiveMember(game, member, false);
  if (o.pname) PrintMemberName(member);
  walk->position = static_cast<std::uint8_t>(slot + 1);
  return 1;
}

int Party(CGame& game, CScriptEngine&, const ScriptArgView& args) { return RunPartyOptions(game, args); }

constexpr ScriptCommandEntry kEntries[] = {
    {kCmdPartyIterator, kScriptNeedsPC, Args(kArgWord).More(), PartyIterator},
    {kCmdParty, kScriptNeedsGame, Args().More(), Party},
};

}  // namespace

const ScriptCommandGroup kPartyCommands = {"party", kEntries, std::size(kEntries)};
