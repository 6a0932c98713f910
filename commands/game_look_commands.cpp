// The player's LOOK on the game object: the overhead and first-person prompts, and the
// description of one square that scripts and the cheat menu use as well.
#include <cstdint>
#include <vector>

#include "commands/directions.h"
#include "commands/party_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/effect.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/location.h"
#include "data/location_def.h"
#include "data/npc_def.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/qmap.h"
#include "platform/keys.h"
#include "rules/rule_utils.h"

namespace {

// Describes one square in text. Look and LookAhead turn a key into an offset from the party's
// square and pass the resulting square to LOOK, which copies the object stack there, skips hidden
// entries, hands each remaining one to the Describe helper for its kind, and finishes at the
// command prompt without ending the player's turn. A single ShownCount runs through the whole
// description, so split-party members and stack objects share the separators, and the tile's own
// name appears when nothing else was described.
constexpr std::uint8_t kAttacksPCEnemies = 0x08;  // the party's ally

void PrintConditions(const CGCreature* c) {
  if (c->delay) PrintMessage("Delayed");
  if (c->sleepEffect) PrintMessage("Sleeping");
  if (c->armsParalyzed) PrintMessage("Attacks immobilized");
  if (c->legsParalyzed) PrintMessage("Movement immobilized");
}

// The behaviour a creature shows while it can act.
void PrintBehaviour(const CGCreature* c) {
  // DescribeCreature has already printed the delay or sleep through PrintConditions, so no
  // behaviour line follows them.
  if (c->delay || c->sleepEffect) return;
  switch (c->aiMode) {
    case kAIStatic:
      // Staying and retreating depend on the legs, attacking on the arms: a creature with
      // paralyzed legs can still be shown as attacking, but not as retreating.
      if (!c->legsParalyzed) PrintMessage("Behavior: Staying in place");
      break;
    case kAIRetreat:
    case kAICornered:
      if (!c->legsParalyzed) PrintMessage("Behavior: Retreating");
      break;
    case kAIEnraged:
    case kAIAttack:
      if (!c->armsParalyzed) PrintMessage("Behavior: Attacking");
      break;
    default:
      break;
  }
}

void PrintName(const char* name, std::int32_t quantity) {
  PrintPrompt("%s", name && *name ? name : "NOTHING!");
  // The name left its line open, so this either closes it or adds the count: a quantity of 0 or 1
  // shows the bare name, 5 adds " (5)".
  if (quantity < 2)
    PrintNewLine();
  else
    PrintMessage(" (%d)", quantity);
}

void PrintLook(const char* look) {
  if (look) PrintMessage("%s", look);
}

// Every description after the first is set apart by "-- ".
class ShownCount {
 public:
  void Next() {
    // The test sees the count before the increment, so the first call prints nothing and later
    // ones print the separator.
    if (shown_++) PrintPrompt("-- ");
  }
  bool Any() const { return shown_ != 0; }

 private:
  int shown_ = 0;
};

// The split party's other living members standing at (x, y).
void DescribeMembersAt(const CGame& game, std::int32_t x, std::int32_t y, ShownCount* shown) {
  const CPartyList* party = game.turn.party.get();
  // Party slots count from 1, so the last slot equals GetCount().
  for (int slot = 1; slot <= party->GetCount(); ++slot) {
    const CGPC* member = GetPartyMember(party, slot);
    // The member whose turn it is becomes a null creature here and is dropped by the next test
    // along with empty slots.
    const CGCreature* c = member && member != game.turn.currentPC ? member->creature : nullptr;
    if (!c || c->x != x || c->y != y || c->hp <= 0) continue;
    shown->Next();
    PrintMessage("%s (%d/%d)", c->GetName() ? c->GetName() : "", c->hp, c->def ? c->def->hp : 0);
    PrintConditions(c);
  }
}

void DescribeCreature(const CGCreature* c) {
  PrintName(c->GetName(), 1);
  // An NPC's own look text wins over the one its creature definition gives.
  PrintLook(c->npcDef && c->npcDef->look ? c->npcDef->look : c->def ? c->def->look : nullptr);
  const int percent = c->def ? CalcPercent(c->hp, c->def->hp) : 0;
  // A missing definition leaves the percentage at 0, which drops the line.
  if (percent) PrintMessage("HP: %d%%", percent);
  if (c->attackTargets & kAttacksPCEnemies) PrintMessage("Ally");
  PrintConditions(c);
  PrintBehaviour(c);
}

void DescribeVehicle(const CGVehicle* v) {
  PrintName(v->GetName(), 1);
  PrintLook(v->def ? v->def->look : nullptr);
  // A vehicle whose definition has 0 hit points gets no HP line.
  if (v->def && v->def->hp) PrintMessage("HP: %d/%d", v->hp, v->def->hp);
}

void DescribeLocation(const CGLocation* l) {
  PrintName(l->GetName(), 1);
  PrintLook(l->def ? l->def->look : nullptr);
}

// The item's words; its look script is the caller's.
void DescribeItem(const CGItem* item, bool weightsInUse) {
  PrintName(item->def ? item->def->name : nullptr, item->quantity);
  PrintLook(item->def ? item->def->look : nullptr);
  if (weightsInUse && item->def && item->def->weight) {
    // A quantity below 1 is weighed as one unit. The total is divided by 1000 for display: weight
    // 250 with quantity 3 prints 0.75.
    const double units = item->quantity < 1 ? 1.0 : static_cast<double>(item->quantity);
    PrintMessage("Weight: %g", static_cast<double>(item->def->weight) * units / 1000.0);
  }
}

}  // namespace

int CGame::Look() {
  if (!turn.running) return 1;
  PrintPrompt("LOOK -- ");
  int dx = 0, dy = 0, cancelled = 0;
  GetDirection(&dx, &dy, &cancelled, 1);
  if (cancelled) return ShowCommandPrompt();
  PrintPrompt(" -- ");
  return LOOK(world.partyX + dx, world.partyY + dy);
}

int CGame::LookAhead() {
  if (!turn.running) return 1;
  PrintPrompt("LOOK -- ");
  const int key = InputKey();
  int dx = 0, dy = 0, cancelled = 0;
  // Looking behind is not offered in the first-person view.
  if (key == plat::kVkDown)
    KeyToDirection(&dx, &dy, &cancelled, 0);
  else
    PromptRelDirection(&dx, &dy, &cancelled, key, world.facing);
  if (cancelled) return ShowCommandPrompt();
  PrintPrompt(" -- ");
  return LOOK(world.partyX + dx, world.partyY + dy);
}

// Goes from the object's tile to the tile's group and searches that group's effects for
// kEffectHidden. An object without a tile or group, or a scenario without effects, counts as not
// hidden.
int CGame::TileHidden(int kind, int index) {
  std::uint16_t tile = 0;
  GetObjectTile(&tile, kind, index);
  const std::uint16_t group = tile ? GetTileGroup(tile) : 0;
  if (!group || !scenario.effects) return 0;
  CGEffect* hidden = nullptr;
  GetEffectByGID(&hidden, scenario.effects->At(group), static_cast<std::int16_t>(kEffectHidden),
                 scenario.effects.get());
  return hidden ? 1 : 0;
}

int CGame::RunItemLookScript(CGItem* item) {
  // The ID is copied first because the item is not read again once the script has run, yet the
  // failure message still needs the number.
  const std::uint16_t script = item->refId2;
  if (!script) {
    PrintMessage("ERROR (LOOK): Script ID missing");
    return 0;
  }
  context.object.Set(item);
  context.targetX = item->x;
  context.targetY = item->y;
  // The item's own parameter overrides its definition's, but 0 means unset: 0 on the item with 7
  // on the definition passes 7.
  context.sflag = item->param ? item->param : item->def ? item->def->param : 0;
  const int ran = RunScriptByID(script, kScriptTypeLook);
  // Cleared whether or not the script succeeded, so the parameter does not carry over into a later
  // script.
  context.sflag = 0;
  if (ran) return 1;
  PrintMessage("ERROR (LOOK): Script %d failed", script);
  return 0;
}

int CGame::LOOK(std::int32_t x, std::int32_t y) {
  // Darkness is tested before anything else, so it conceals party members as well as objects and
  // the tile.
  if (displays.dark) {
    PrintMessage("DARKNESS!");
    return ShowCommandPrompt();
  }
  ShownCount shown;
  if (turn.splitTurn && turn.party) DescribeMembersAt(*this, x, y, &shown);

  // The stack from the top down, taken before anything is described: a look script may
  // change the map's objects while it runs.
  std::vector<CQMapEntry> stack;
  // Entries are copied by value and followed through next until it is 0; the size cap ends the
  // walk even if the links form a loop.
  for (const CQMapEntry* entry = GetQMapObjectAt(x, y, 0, 1); entry && stack.size() < 65535;
       entry = entry->next && world.qmap ? world.qmap->GetEntry(entry->next, 0, 0) : nullptr)
    stack.push_back(*entry);
  bool scriptRan = false;
  for (const CQMapEntry& entry : stack) {
    if (entry.kind < kQMapCreature || entry.kind > kQMapItem) {
      PrintMessage("ERROR (LOOK): Invalid object type %d", entry.kind);
      return 0;
    }
    // Objects are looked up anew for each entry instead of being gathered with the stack, since a
    // pointer taken earlier could outlive its object once a look script has run.
    const CGCreature* c = GetQMapCreature(&entry);
    const CGVehicle* v = GetQMapVehicle(&entry);
    const CGLocation* l = GetQMapLocation(&entry);
    CGItem* item = GetQMapItem(&entry);
    // Until a script has run, an entry with no object behind it is an error that ends the command.
    if (!c && !v && !l && !item) {
      if (scriptRan) continue;  // the script took it away
      PrintMessage("ERROR (LOOK): Object %d of type %d is missing", entry.index, entry.kind);
      return 0;
    }
    // Both hidden tests come before shown.Next(), so a hidden object leaves no stray separator and
    // a square holding nothing else still shows its tile name.
    if (item && item->def && (item->def->itemFlags & kItemHidden)) continue;
    if (TileHidden(entry.kind, entry.index)) continue;
    shown.Next();
    if (c) {
      DescribeCreature(c);
    } else if (v) {
      DescribeVehicle(v);
    } else if (l) {
      DescribeLocation(l);
    } else {
      DescribeItem(item, settings.weightsInUse);
      if (item->itemFlags & kItemLookScript) {
        // A failed look script has printed its own error, and the rest of the stack is left
        // undescribed.
        if (!RunItemLookScript(item)) return 0;
        scriptRan = true;
      }
    }
  }

  if (!shown.Any()) {
    // GetTileLinked takes the coordinates by pointer, so it gets copies.
    int tx = x, ty = y;
    std::uint16_t tile = 0;
    GetTileLinked(&tx, &ty, &tile);
    const char* name = tile ? GetTileName(tile) : nullptr;
    PrintMessage("%s", name ? name : "NOTHING!");
  }
  return ShowCommandPrompt();
}
