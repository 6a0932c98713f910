// The game object's way out of a zoom map: the victory over the whole group with its reward,
// the return to the main map both victory and retreat take, and the zoom map's items brought
// to the party's cell.
#include <cstdint>
#include <memory>

#include "commands/party_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "rules/container_use.h"

namespace {

// Kind of a group treasure: the spoils of a fight.
constexpr int kTreasureKill = 2;

}  // namespace

// A facing of 255 means none is held, so a second call changes nothing. It must run before
// ExitZoomMap, which carries world.facing over the loading of the main map.
void CGame::RestoreZoomFacing() {
  if (zoom.facing == 255) return;
  world.facing = zoom.facing;
  zoom.facing = 255;
}

// Returns 2 while the fight is not won, 1 once the victory is dealt with and 0 when a step fails.
// turnFlag goes on to ResumeMainMap and decides whether a player turn starts there.
int CGame::ZoomAttackResult(int turnFlag) {
  // A group size a script set on a main map makes no zoom map to win: "victory" there would
  // leave the map unsaved and carry its items off.
  if (!turn.inZoomMap || turn.zmGroupSize == 0 || turn.defeatedHostiles < turn.zmGroupSize) return 2;
  PrintMessage("Victory!");
  RestoreZoomFacing();
  // The spoils lying on the zoom map are taken out before ExitZoomMap loads another map. They are
  // held here until TransferItemList can add them to the main map's list.
  CItemListPtr items = std::move(world.items);
  world.mapFlags |= kMapFlagKeepUndo;
  if (!ExitZoomMap()) return 0;
  turn.zmGroupSize = 0;
  // The encounter's id is a position in the main map's creature list, so this lookup has to wait
  // until ExitZoomMap has brought that map back.
  CCreatureList* creatures = world.creatures.get();
  CGCreature* encounter = creatures ? creatures->At(zoom.encounterCreature) : nullptr;
  if (!encounter) return 0;
  // What the reward needs is read while the creature still exists.
  const bool rewards = !(encounter->stateFlags & kCreatureNoGroupRewards);
  const CGCreatureDef* def =
      encounter->def ? encounter->def : ListItemAt<CGCreatureDef>(scenario.creatureDefs.get(), encounter->defId);
  const std::uint16_t treasure = def ? def->egTreasure : 0;
  CGVehicle* left = nullptr;
  if (!RemoveCreatureLeaveVehicle(encounter, &left)) return 0;
  zoom.encounterCreature = 0;
  if (rewards && treasure) {
    CGContainerSpec cargo;
    // into stays null unless the removed creature leaves a vehicle with a cargo hold; only then is
    // the treasure directed into that hold.
    const CGContainerSpec* into = nullptr;
    if (left && left->def && left->def->cargoCapacity > 0) {
      PrintMessage("Cargo:");
      cargo.contents = GetVehicleContainer(left);
      cargo.capacity = left->def->cargoCapacity;
      into = &cargo;
    }
    if (!GiveTreasure(treasure, nullptr, kTreasureKill, into)) {
      if (settings.messageLevel == 1) PrintNewLine();
      PrintMessage("WARNING (ZoomAttackResult): Could not apply group treasure");
    }
  }
  CGProcessTCRevList();
  // By now world.items belongs to the main map and the party is back on its cell, which are the
  // target and the place the transfer uses.
  TransferItemList(items.release());
  if (CheckWin()) return 1;
  PlaceActiveCreature();
  DrawStatusPanel();
  ResumeMainMap(turnFlag);
  world.firstTurn = 0;
  return 1;
}

// The start script runs before the redraw, so what it changes is on the screen at once. With
// nextTurn zero the map is shown but no turn begins.
void CGame::ResumeMainMap(int nextTurn) {
  if (world.mapData && world.mapData->startScript) RunScriptByID(world.mapData->startScript, kScriptTypeStart);
  RedrawAll();
  if (displays.dark) PrintMessage("IT'S DARK!");
  if (nextTurn) {
    CheckRunTurnScript();
    StartPlayerTurn();
  }
}

// Shared by victory and by AbandonZoomMap. The return point is the one OpenZoomMap pushed; it is
// read before it is popped, and a map id of 0 means there is none.
int CGame::ExitZoomMap() {
  if (turn.party) {
    if (turn.splitTurn) RestoreOffmapPM(turn.party.get());
    ClearPMDelayed(turn.party.get());
  } else if (turn.currentPC && turn.currentPC->creature) {
    turn.currentPC->creature->delay = 0;
  }
  std::uint16_t mapId = 0, x = 0, y = 0;
  GetExitMap(&mapId, &x, &y);
  if (mapId == 0) return 0;
  PopExitMap();
  world.borderDirection = 255;
  world.itemSecurityArmed = 0;
  turn.inZoomMap = 0;
  const std::uint8_t facing = world.facing;
  if (!LoadMap(mapId)) return 0;
  // The coordinates are unsigned, so only the upper bound needs a test: on a map 40 wide, x = 39
  // is taken and x = 40 leaves partyX as it stands after LoadMap.
  if (x < world.Width()) world.partyX = x;
  if (y < world.Height()) world.partyY = y;
  world.facing = facing;
  DisplayMove(world.partyX, world.partyY);
  // EnterZoomMap parked the party's vehicle here. zmVehicle keeps owning it until boarding
  // succeeds, so a failure does not lose it.
  if (CGVehicle* vehicle = turn.zmVehicle.get()) {
    if (!BoardVehicle(vehicle)) return 0;
    (void)turn.zmVehicle.release();  // boarded: the party's now
  }
  world.mapFlags |= kMapFlagCreaturesMove;
  if (world.mapData && (world.mapData->flags & kMapDataDoTriggers)) world.arrivalCode = kArrivalTriggers;
  turn.skipTurns = 0;
  turn.fastSkipTurns = 0;
  return 1;
}

// Takes ownership of the list and returns 1 in every case, even for a null list or when items are
// lost; problems are only reported.
int CGame::TransferItemList(CItemList* items) {
  constexpr const char* kRoutine = "TransferItemList";
  CItemListPtr old(items);
  if (!old) return 1;
  CItemList* target = world.items.get();
  if (!target) {
    DebugText("WARNING (%s): Target item list undefined", kRoutine);
    return 1;
  }
  // One test serves the whole list, because each item would land on the party's cell.
  const bool lost = IsItemDropBlocked(world.partyX, world.partyY);
  for (int pos = 1; pos <= old->capacity; ++pos) {
    std::unique_ptr<CGItem> item(old->At(pos));
    if (!item) continue;
    // Until its slot is cleared, the old list still points to the item. If clearing fails, the
    // local owner lets go, so the item is not deleted twice.
    if (!old->SetAt(pos, nullptr)) {
      PrintMessage("ERROR (%s): Could not remove item %d from old list", kRoutine, item->id);
      (void)item.release();
      continue;
    }
    int slot = 0;
    if (!lost && !target->AddFree(&slot, item.get())) {
      PrintMessage("ERROR (%s): Could not add item %d to current list", kRoutine, item->id);
    } else if (!lost) {
      CGItem* moved = item.release();
      // The id must follow the slot in the new list: an item from slot 3 that lands in slot 12
      // becomes item 12. PushItemToMap comes last, since it needs the new id and position.
      moved->id = static_cast<std::uint16_t>(slot);
      moved->x = static_cast<std::int16_t>(world.partyX);
      moved->y = static_cast<std::int16_t>(world.partyY);
      if (!PushItemToMap(moved)) PrintMessage("ERROR (%s): Could not push item %d to map", kRoutine, slot);
      continue;
    }
    // Reached when the cell takes no items or the list had no room. The item is deleted at the end
    // of this pass, and a quantity below 1 is reported as 1.
    const char* name = item->def && item->def->name ? item->def->name : "";
    PrintMessage("%d %s have been lost", item->quantity < 1 ? 1 : item->quantity, name);
  }
  return 1;
}
