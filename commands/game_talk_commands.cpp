// TALK and OFFER GOLD on the game object: a conversation with the creature beside the party
// (or beyond a counter), and gold offered to a creature for what its NPC definition gives.
#include <cstdint>

#include "commands/directions.h"
#include "commands/item_command_steps.h"
#include "data/byte_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/effect.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/npc_def.h"
#include "data/pc.h"
#include "data/store_item.h"
#include "framework/console.h"
#include "framework/percent_check.h"
#include "game/game.h"

namespace {

int PCFlagSet(const CGPC* pc, std::uint16_t flag) {
  std::uint8_t value = 0;
  return flag && pc && pc->flags && pc->flags->Get(flag, &value) && value != 0;
}

int ThankYou(CGame& game) {
  PrintMessage("Thank you very much!");
  return game.EndPlayerTurn();
}

// What the offer gives once the gold has changed hands. 1, 0 on an error.
int AnswerOffer(CGame& game, const CGNPCOffer* offer, std::int64_t amount) {
  const CGPC* pc = game.turn.currentPC;
  if (!offer || amount < offer->minGold || PCFlagSet(pc, offer->onceFlag)) return ThankYou(game);
  const bool flagged = !offer->requiredFlag || PCFlagSet(pc, offer->requiredFlag);
  if (!flagged || (offer->chance && !PercentCheck(offer->chance))) {
    if (!offer->refuseMessage) return ThankYou(game);
    PrintMessage("%s", offer->refuseMessage);
    return game.EndPlayerTurn();
  }
  if (offer->acceptMessage) PrintMessage("%s", offer->acceptMessage);
  if (offer->kind) {
    CGStoreItem result;
    result.kind = static_cast<std::uint8_t>(offer->kind);
    result.id = offer->id;
    result.quantity = offer->amount;
    if (!game.GiveResult(&result)) return 0;
  }
  if (offer->onceFlag) {
    CGStoreItem once;
    once.kind = kTradeFlag;
    once.id = offer->onceFlag;
    if (!game.GiveResult(&once)) return 0;
  }
  return game.EndPlayerTurn();
}

}  // namespace

int CGame::Talk() {
  if (!turn.running) return 1;
  PrintPrompt("TALK -- ");
  int dx = 0, dy = 0, cancelled = 0;
  GetDirection(&dx, &dy, &cancelled, 0);
  if (cancelled) return ShowCommandPrompt();
  const int x = world.partyX + dx, y = world.partyY + dy;
  CGCreature* creature = GetCreatureAt(x, y, 1);
  // Across a counter the one behind it answers; a square beyond the map's edge is reached
  // only through a wrapping border.
  if (!creature && TileEffectOfKind(*this, x, y, kEffectCounter)) creature = GetCreatureAt(x + dx, y + dy, 1);
  if (!creature) {
    PrintNewLine();
    PrintMessage("FUNNY, NO RESPONSE!");
    return EndPlayerTurn();
  }
  PrintMessage(" -- %s", creature->GetName() ? creature->GetName() : "");
  if (!TalkToCreature(creature)) return 0;
  return EndPlayerTurn();
}

int CGame::OfferGold() {
  if (!turn.running || !settings.offer) return 1;
  PrintPrompt("OFFER GOLD DIRECT-");
  int dx = 0, dy = 0, cancelled = 0;
  GetDirection(&dx, &dy, &cancelled, 1);
  if (cancelled) return ShowCommandPrompt();
  CGCreature* creature = GetCreatureAt(world.partyX + dx, world.partyY + dy, 1);
  if (!creature) {
    PrintNewLine();
    PrintMessage("OFFER TO WHOM?");
    return ShowCommandPrompt();
  }
  PrintMessage(" -- %s", creature->def && creature->def->name ? creature->def->name : "");
  PrintPrompt("How much (*%d)? ", settings.offer);
  std::int32_t typed = 0;
  InputInt(&typed);
  // A number below 1 offers nothing, and the product is counted wide: a typed sign or
  // overflow never turns the offer into gold received.
  if (typed < 1) return ShowCommandPrompt();
  const std::int64_t amount = static_cast<std::int64_t>(typed) * settings.offer;
  CGItem* gold = turn.currentPC && turn.currentPC->inventory ? turn.currentPC->inventory->FindByType(kItemCurrency)
                                                             : nullptr;
  if (!gold || gold->quantity < amount) {
    PrintMessage("You don't have that much!");
    return ShowCommandPrompt();
  }
  // The creature keeps the gold whatever it answers.
  RemoveInvItemQty(gold, static_cast<int>(amount));
  UpdateStatusForItem(gold);
  return AnswerOffer(*this, creature->npcDef ? creature->npcDef->offer : nullptr, amount);
}
