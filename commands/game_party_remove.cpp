// The party menu's removal of a member, who stays behind on the map as a creature of its
// creature type holding its PC record (written to "pcid%d.dat" at the next save), until a
// script takes it back. The creature is built whole before it is placed, and every step is
// undone when a later one fails: the record always has exactly one owner.
#include <cstdint>
#include <memory>
#include <new>

#include "commands/party_list.h"
#include "commands/party_menu.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "framework/vpi_list.h"
#include "game/game.h"
#include "game/game_object_making.h"
#include "platform/faults.h"

namespace {

const char kDeleteInstead[] = "You may delete it from the party (although it will be lost if you do so)";
constexpr int kCreatureListGrowth = 10;

// The reason the map refuses a removal, or nullptr.
const char* MapRefusal(CGame& game) {
  if (!game.turn.party.get()) return "No party";
  if (game.turn.splitTurn) return "Not when party is split";
  const CGMapData* data = game.world.mapData.get();
  if (!data || !data->saveAllowed) return "Not here (this map is not saved)";
  if (!game.turn.closestEnemyTargeting) return "Not here";
  if (game.IsDangerNearby(0)) return "Not when danger nearby";
  return nullptr;
}

// Prints why the member cannot be removed; true when it can.
bool MemberRemovable(CGame& game, const CGPC* member) {
  if (member->pcId == 0) {
    PrintMessage("You may not remove a main character");
    PrintMessage("%s", kDeleteInstead);
    return false;
  }
  if (member == game.turn.currentPC) {
    PrintMessage("You may not remove the active character");
    return false;
  }
  const CGCreature* self = member->creature;
  if (!self || self->defId == 0) {
    PrintMessage("This character cannot be removed from the party (missing creature type ID)");
    PrintMessage("%s", kDeleteInstead);
    return false;
  }
  if (self->hp < 1 || self->poisonEffect != 0) {
    PrintMessage(
        "This character is dead or going to die without help and therefore cannot be removed from the party");
    PrintMessage("%s", kDeleteInstead);
    return false;
  }
  if (game.IsPCIDTaken(member->pcId, member)) {
    PrintMessage("Another character carries the same ID (%d); this character cannot be removed from the party",
                 member->pcId);
    return false;
  }
  return true;
}

// The waiting creature, off the map: a creature of the member's type and NPC definition
// with a private copy of the type's definition. nullptr after the failing step's line.
CGCreature* BuildWaitingCreature(CGame& game, const CGPC* member) {
  std::unique_ptr<CGCreature> creature(plat::HitFault(plat::FaultSite::kPartyRemoveCreature)
                                           ? nullptr
                                           : game.CreateCreature(member->creature->defId, member->creature->npcDefId));
  if (!creature) {
    PrintMessage("ERROR: Could not add creature to map");
    return nullptr;
  }
  std::unique_ptr<CGCreatureDef> def(
      plat::HitFault(plat::FaultSite::kPartyRemoveDefinition) ? nullptr : new (std::nothrow) CGCreatureDef);
  if (!def) {
    PrintMessage("ERROR: Could not create def object");
    return nullptr;
  }
  if (plat::HitFault(plat::FaultSite::kPartyRemoveCopy) || !CopyCreatureDef(creature->def, def.get())) {
    PrintMessage("ERROR: Copy def failed");
    return nullptr;
  }
  creature->def = def.release();
  creature->stateFlags |= kCreatureOwnsDef | kCreatureSavesPC | kCreatureMet;
  return creature.release();
}

}  // namespace

int RemovePartyMember(CGame& game) {
  PrintMessage("R");
  if (const char* refusal = MapRefusal(game)) return EndPartyStep(game, refusal);
  CPartyList* party = game.turn.party.get();
  CGPC* member = nullptr;
  int slot = 0;
  if (!ChoosePartyMember(party, &member, &slot)) return EndPartyStep(game, nullptr);
  if (!MemberRemovable(game, member)) return EndPartyStep(game, nullptr);
  PrintPrompt("Are you sure you wish to remove %s from the party? ", MemberName(member));
  if (!AskYesNo()) return EndPartyStep(game, nullptr);

  CGCreature* built = BuildWaitingCreature(game, member);
  if (!built) return EndPartyStep(game, nullptr);
  // Placed last; a failed placing frees the creature with its definition, which holds no PC yet.
  const int x = game.world.partyX, y = game.world.partyY;
  CGCreature* placed = nullptr;
  if (plat::HitFault(plat::FaultSite::kPartyRemovePlace))
    delete built;
  else
    placed = CreateApplyObject(game, game.world.creatures.get(), [built] { return built; }, x, y, kCreatureListGrowth,
                               &CGame::PushCreatureToMap, "CreateApplyCreature", "creature");
  if (!placed) {
    PrintMessage("ERROR: Could not add creature to map");
    return EndPartyStep(game, nullptr);
  }
  placed->homeX = placed->x;
  placed->homeY = placed->y;
  if (plat::HitFault(plat::FaultSite::kPartyRemoveSlot) || !party->SetAt(slot, nullptr)) {
    game.RemoveCreature(placed);
    return EndPartyStep(game, "Could not remove character from party");
  }
  // The definition owns the record from here on, and the next save writes it.
  placed->def->pc = member;
  placed->def->defFlags |= kDefCarriesPC;
  game.turn.partyFileFlags |= kPartyFileSaveCreaturePCs;
  return EndPartyStep(game, "Done");
}
