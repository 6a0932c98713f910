// BOARD on the game object: the vehicle or boardable creature on the party's square taken
// aboard, the craft left behind stored in the inventory or in the new vehicle's hold, or the
// BOARD message of the square's tile. Every refusal comes before anything changes, and a step
// that fails puts the character back aboard what it rode.
#include <cstdint>
#include <memory>

#include "commands/item_command_steps.h"
#include "commands/party_menu.h"
#include "data/container.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/effect.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/game_displays.h"
#include "game/qmap.h"
#include "rules/rule_utils.h"

namespace {

enum class CCraftStore { kNone, kInventory, kCargo };

// What BOARD takes aboard: a vehicle of the map, or the vehicle a creature turns into.
struct CBoardTarget {
  CGCreature* creature = nullptr;
  CGVehicle* vehicle = nullptr;
  CGVehicleDef* def = nullptr;
  CGItem* creatureKey = nullptr;  // the held items the two definitions ask for
  CGItem* vehicleKey = nullptr;
};

// Where the old craft went, so that a failed boarding can take it out again.
struct CStoredCraft {
  CCraftStore store = CCraftStore::kNone;
  CGItem* item = nullptr;
  CIContainer* hold = nullptr;
  int capacity = 0;
};

// A vehicle's name stays on the line of "BOARD " until the next message ends it; a refusal
// right after "BOARD " stands on that line.
class CEchoLine {
 public:
  void Opened() { open_ = true; }
  void End() {
    if (open_) PrintNewLine();
    open_ = false;
  }
  void Break() {
    PrintNewLine();
    open_ = false;
  }

 private:
  bool open_ = false;
};

CGItem* HeldItem(const CGPC* pc, std::uint16_t id) {
  CGItem* item = pc && pc->inventory ? pc->inventory->GetItem(id) : nullptr;
  return item && item->quantity > 0 ? item : nullptr;
}

int Refuse(CGame& game, CEchoLine& line, const char* text) {
  line.End();
  PrintMessage("%s", text);
  return game.ShowCommandPrompt();
}

// The BOARD effect of a tile (itself or in its MULTI list) answers with its message.
int BoardTileMessage(CGame& game, CEchoLine& line, std::uint16_t tile) {
  CGEffect* effect = nullptr;
  GetEffectByGID(&effect, tile ? game.GetTileEffect(tile) : nullptr, kEffectBoard, game.scenario.effects.get());
  if (!effect || !effect->message) return Refuse(game, line, "WHAT?");
  PrintNewLine();
  PrintMessage("%s", effect->message);
  return game.EndPlayerTurn();
}

// A boardable creature's vehicle, and the held items that both definitions ask for. 0 when
// the player has to be told "WHAT?".
int CheckBoardable(CGame& game, CBoardTarget* target) {
  const CGPC* pc = game.turn.currentPC;
  if (target->creature) {
    const CGCreatureDef* def = target->creature->def;
    if (!def || !(def->boardFlags & kBoardable) || !def->board[0]) return 0;
    target->def = ListItemAt<CGVehicleDef>(game.scenario.vehicleDefs.get(), def->board[0]);
    if (!target->def) return 0;
    if (def->board[1] && !(target->creatureKey = HeldItem(pc, def->board[1]))) return 0;
  } else {
    target->def = target->vehicle->def;
    if (!target->def) return 0;
  }
  return !target->def->items[0] || (target->vehicleKey = HeldItem(pc, target->def->items[0]));
}

// The question where the old craft goes. 1 with the choice, 2 refused (the prompt shown), 0
// an error.
int AskCraftStore(CGame& game, const CBoardTarget& target, CStoredCraft* stored) {
  CGPC* pc = game.turn.currentPC;
  const std::uint16_t craftId = pc->vehicle->def->itemDef;
  MainAutoPauseOff(game);
  PrintMessage("Store craft:");
  PrintMessage("I: Inventory");
  PrintMessage("C: Cargo");
  PrintPrompt("Where? ");
  game.TextPause();
  const int key = InputKey();
  if (key == LetterKey('C')) {
    PrintMessage("CARGO");
    stored->capacity = target.def->cargoCapacity;
    if (stored->capacity <= 0) {
      PrintMessage("No cargo capacity");
      game.ShowCommandPrompt();
      return 2;
    }
    const CGItemDef* craftDef = ListItemAt<CGItemDef>(game.scenario.itemDefs.get(), craftId);
    if (!craftDef) {
      PrintMessage("ERROR (Board): Could not get item object for secondary vehicle");
      return 0;
    }
    // A vehicle still to be made from a creature has an empty hold.
    CIContainer empty;
    const CIContainer* hold = target.vehicle ? target.vehicle->cargo : nullptr;
    if ((hold ? hold : &empty)->GetOverflow(craftDef, 1, stored->capacity) > 0) {
      PrintMessage("There is not enough room");
      game.ShowCommandPrompt();
      return 2;
    }
    stored->store = CCraftStore::kCargo;
    return 1;
  }
  if (key == LetterKey('I')) {
    PrintMessage("INVENTORY");
    stored->item = pc->inventory ? pc->inventory->GetCreateItem(craftId) : nullptr;
    if (!stored->item) {
      PrintMessage("ERROR (Board): Could not get item object for secondary vehicle");
      return 0;
    }
    if (game.OverMaxInvItem(stored->item, 1) > 0) {
      game.ShowCommandPrompt();
      return 2;
    }
    stored->store = CCraftStore::kInventory;
    return 1;
  }
  PrintMessage("NONE");
  PrintMessage("Aborted!");
  game.ShowCommandPrompt();
  return 2;
}

// The old craft into its store: 1, or 0 after the ERROR line with the craft still the caller's.
int StoreCraft(CGame& game, CGVehicle* old, CGVehicle* boarding, CStoredCraft* stored) {
  if (stored->store == CCraftStore::kInventory) {
    CGItem* item = game.ApplyIncInvItem(stored->item, 1, 0, old);
    if (!item) {
      if (stored->item->CarriedVehicle() == old) (void)stored->item->TakeContents();
      PrintMessage("ERROR (Board): Could not apply inventory item");
      return 0;
    }
    // An item that is no VEHICLE kept no vehicle: it carries this one all the same.
    if (item->CarriedVehicle() != old) item->SetContents(kItemVehicle, old);
    return 1;
  }
  if (stored->store == CCraftStore::kCargo) {
    const std::uint16_t craftId = old->def ? old->def->itemDef : 0;
    stored->hold = game.GetVehicleContainer(boarding);
    stored->item = stored->hold ? game.CreateContainerItem(stored->hold, stored->capacity, craftId, 1) : nullptr;
    if (!stored->item) {
      PrintMessage("ERROR (Board): Could not create cargo item");
      return 0;
    }
    stored->item->SetContents(kItemVehicle, old);
    return 1;
  }
  PrintMessage("ERROR (Board): Undefined storage for secondary vehicle");
  return 0;
}

// Takes the stored craft out again; the caller boards it.
void UnstoreCraft(CGame& game, CStoredCraft* stored) {
  if (!stored->item) return;
  (void)stored->item->TakeContents();
  if (stored->store == CCraftStore::kInventory) {
    game.RemoveInvItemOne(stored->item);
  } else if (stored->hold && stored->hold->contents.GetAt(0) == stored->item) {
    delete stored->hold->Remove(0, stored->capacity);  // the head is the item just added
  }
}

// A step's answer when BOARD goes on.
constexpr int kBoardGoesOn = -1;

// The top object of the party's square becomes the target: kBoardGoesOn, or the command's
// answer (a refusal, or a tile's BOARD message).
int ReadBoardSquare(CGame& game, CEchoLine& line, const CGPC* pc, CBoardTarget* target) {
  const CQMapEntry* top = game.GetQMapObjectAt(game.world.partyX, game.world.partyY, 0, 0);
  if (top && top->kind == kQMapCreature) {
    target->creature = game.GetQMapCreature(top);
    if (!target->creature) return Refuse(game, line, "WHAT?");
    const CGCreatureDef* def = target->creature->def;
    if (def && (def->boardFlags & kBoardTile))
      return BoardTileMessage(game, line, game.displays.displayType == kDisplayFirstPerson ? def->vtile : def->tile);
  } else if (top && top->kind == kQMapVehicle) {
    target->vehicle = game.GetQMapVehicle(top);
    if (!target->vehicle) return Refuse(game, line, "WHAT?");
    PrintPrompt("%s", target->vehicle->GetName());
    line.Opened();
  } else if (!top && !pc->vehicle) {
    return BoardTileMessage(game, line, game.GetTileId(game.world.partyX, game.world.partyY));
  }
  return kBoardGoesOn;
}

// Out of the old craft (nullptr: none), which goes into its store, and aboard the new one.
// 1, or 0 after the ERROR line with the character back aboard the old craft.
int SwapCraft(CGame& game, CGVehicle* old, CGVehicle* boarding, CStoredCraft* stored) {
  if (old) {
    if (!game.ExitVehicle()) {
      PrintMessage("ERROR (Board): Exit failed");
      return 0;
    }
    if (!StoreCraft(game, old, boarding, stored)) {
      game.BoardVehicle(old);
      return 0;
    }
  }
  if (!game.BoardVehicle(boarding)) {
    if (old) {
      UnstoreCraft(game, stored);
      game.BoardVehicle(old);
    }
    PrintMessage("ERROR (Board): Board failed");
    return 0;
  }
  return 1;
}

// What was boarded leaves the map: the creature, or the map's vehicle, whose owners are
// provoked. 1/0.
int TakeOffMap(CGame& game, const CBoardTarget& target) {
  if (target.creature) {
    game.UseItemCharge(target.creatureKey);
    return game.RemoveCreature(target.creature) ? 1 : 0;
  }
  CGVehicle* vehicle = target.vehicle;
  if (vehicle->defender) {
    ProvokeOwnerGroup(game, vehicle->defender);
    vehicle->defender = 0;
  }
  game.RemoveQMapObjectAt(vehicle->x, vehicle->y, kQMapVehicle, vehicle->id);
  CGameMapState& world = game.world;
  if (world.vehicles && world.vehicles->At(vehicle->id) == vehicle) world.vehicles->SetAt(vehicle->id, nullptr);
  return 1;
}

}  // namespace

int CGame::Board() {
  if (!turn.running) return 1;
  PrintPrompt("BOARD ");
  CEchoLine line;
  if (turn.splitTurn) {
    if (!UnsplitPartyValid()) {
      line.Break();
      PrintMessage("You must gather your party before you can board");
      return ShowCommandPrompt();
    }
    RestoreActiveChar();
  }
  CGPC* pc = turn.currentPC;
  if (!pc) return Refuse(*this, line, "WHAT?");

  CBoardTarget target;
  const int square = ReadBoardSquare(*this, line, pc, &target);
  if (square != kBoardGoesOn) return square;
  const bool candidate = target.creature || target.vehicle;
  CGVehicle* old = pc->vehicle;
  if (old && (!candidate || !old->def || !old->def->itemDef)) {
    line.Break();
    PrintMessage("THINK AGAIN %s", ActiveMemberName(*this));
    return ShowCommandPrompt();
  }
  if (!candidate || !CheckBoardable(*this, &target)) return Refuse(*this, line, "WHAT?");

  CStoredCraft stored;
  if (old) {
    line.Break();
    const int asked = AskCraftStore(*this, target, &stored);
    if (asked != 1) return asked == 2 ? 1 : 0;
  }

  std::unique_ptr<CGVehicle> made;
  CGVehicle* boarding = target.vehicle;
  if (target.creature) {
    made.reset(CreateVehicle(target.creature->def->board[0]));
    if (!made) return 0;
    boarding = made.get();
    line.End();
    PrintMessage("%s", target.creature->def->name ? target.creature->def->name : "");
  } else {
    line.End();
  }

  if (!SwapCraft(*this, old, boarding, &stored)) return 0;
  (void)made.release();  // the character's now
  if (!TakeOffMap(*this, target)) return 0;
  UseItemCharge(target.vehicleKey);
  displays.redrawNeeded = 1;
  return EndPlayerTurn();
}
