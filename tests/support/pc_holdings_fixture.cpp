/*
 * Changes the walker of a started game directly, so that a script command under test finds the
 * items, vehicle, creature or class it needs. The game must be running before any of these helpers
 * is called.
 */
#include "support/pc_holdings_fixture.h"

#include <new>

#include "data/class_def.h"
#include "data/creature.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "data/word_list.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "support/script_command_fixture.h"

CGItem* HeldBy(ScriptCommandTest& t, int id) {
  CGInventory* inventory = t.Walker().inventory;
  return inventory ? inventory->GetItem(id) : nullptr;
}

int HeldCount(ScriptCommandTest& t, int id) {
  const CGItem* item = HeldBy(t, id);
  // An instance may remain with no units left, which counts the same as no instance.
  return item && item->quantity > 0 ? item->quantity : 0;
}

void HoldExactly(ScriptCommandTest& t, int id, int units) {
  const int held = HeldCount(t, id);
  // Just the difference is moved: holding 3, a wish for 5 gives 2 and a wish for 1 removes 2.
  // Equal counts change nothing.
  if (units > held) t.Game().GiveInvItem(id, units - held);
  if (units < held) t.Game().RemoveInvItemQty(HeldBy(t, id), held - units);
}

CGVehicle* BoardBoat(ScriptCommandTest& t, int hull, int cargoItem, int cargoUnits) {
  CGame& game = t.Game();
  auto* vehicle = new (std::nothrow) CGVehicle;
  vehicle->hp = static_cast<std::int16_t>(hull);
  vehicle->Init(90, ListItemAt<CGVehicleDef>(game.scenario.vehicleDefs.get(), 1));
  // The earlier vehicle is freed here, so pointers from a previous BoardBoat are dead.
  delete t.Walker().vehicle;
  t.Walker().vehicle = vehicle;
  if (cargoUnits > 0) game.GiveCargo(vehicle, cargoItem, cargoUnits);
  return vehicle;
}

CGCreature* Merchant(ScriptCommandTest& t, std::int16_t credit) {
  CGame& game = t.Game();
  CGCreature* rat = game.world.creatures ? game.world.creatures->At(1) : nullptr;
  // The field is unsigned: a credit of -1 is stored as 65535.
  if (rat) rat->credit = static_cast<std::uint16_t>(credit);
  game.context.creature = rat;
  return rat;
}

void MakeMage(ScriptCommandTest& t, int level, int sp, int maxSp) {
  CGPC& pc = t.Walker();
  pc.classId = 2;
  pc.classDef = t.Game().scenario.classes->Get(2);
  pc.level = level;
  pc.sp = static_cast<std::int16_t>(sp);
  pc.maxSp = static_cast<std::int16_t>(maxSp);
  if (!pc.spells) pc.spells = new (std::nothrow) CWArray;
  // The check keeps a second call from listing the spell twice.
  if (!pc.spells->Contains(1)) pc.spells->Add(1);
}
