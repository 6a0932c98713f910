#include "data/item.h"

#include <gtest/gtest.h>

#include "data/container.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/location.h"
#include "data/location_def.h"
#include "data/treasure_ex.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"

namespace {

TEST(ItemTest, InitTakesTheDefinitionsChargesWhenUnset) {
  CGItemDef def;
  def.id = 6;
  def.charges = 100;
  CGItem torch;
  ASSERT_EQ(torch.Init(6, &def), 1);
  EXPECT_EQ(torch.defId, 6);
  EXPECT_EQ(torch.charges, 100);
  CGItem used;
  used.charges = 40;
  used.Init(6, &def);
  EXPECT_EQ(used.charges, 40);
}

// Each owned kind of contents is deleted with its item (a leak or a wrong delete fails
// the sanitizers); other types leave the pointer alone.
TEST(ItemTest, FreeingAnItemDeletesItsContentsByType) {
  CGItemDef chestDef, boatItemDef, boxDef, toolDef;
  chestDef.kind = kItemContainer;
  boatItemDef.kind = kItemVehicle;
  boxDef.kind = kItemIContainer;
  toolDef.kind = kItemTool;
  CGVehicleDef boatDef;
  boatDef.cargoCapacity = 5000;
  CGItemDef ropeDef;

  auto* chest = new CGItem;
  chest->Init(1, &chestDef);
  auto* table = new CGTreasureTableEx;
  table->entries = new CGTreasureExEntry[2];
  table->size = 2;
  chest->contents = table;
  delete chest;

  auto* boatItem = new CGItem;
  boatItem->Init(2, &boatItemDef);
  auto* boat = new CGVehicle;
  boat->Init(1, &boatDef);
  boat->ownName = new char[4]{'B', 'o', 'b', 0};
  boat->cargo = new CIContainer;
  auto* rope = new CGItem;
  rope->Init(9, &ropeDef);
  boat->cargo->contents.AddHead(rope);
  boatItem->contents = boat;
  delete boatItem;

  auto* box = new CGItem;
  box->Init(3, &boxDef);
  auto* inside = new CIContainer;
  inside->contents.AddHead(new CGItem);
  inside->contents.AddHead(new CGItem);
  box->contents = inside;
  delete box;

  CIContainer notOwned;
  auto* tool = new CGItem;
  tool->Init(4, &toolDef);
  tool->contents = &notOwned;
  delete tool;
}

TEST(ItemTest, VehicleAndLocationNamesAndBindings) {
  CGVehicleDef def;
  def.SetName("Boat");
  def.hp = 20;
  CGVehicle boat;
  ASSERT_EQ(boat.Init(1, &def), 1);
  EXPECT_EQ(boat.hp, 20);
  EXPECT_STREQ(boat.GetName(), "Boat");
  boat.ownName = new char[7]{'H', 'e', 'r', 'o', 'n', '!', 0};
  EXPECT_STREQ(boat.GetName(), "Heron!");

  CGLocationDef locDef;
  locDef.SetName("Harrowmere");
  locDef.id = 1;
  CGLocation town;
  ASSERT_EQ(town.Init(4, &locDef), 1);
  EXPECT_EQ(town.defId, 1);
  EXPECT_STREQ(town.GetName(), "Harrowmere");
  EXPECT_EQ(town.targetFacing, 255);
  EXPECT_EQ(town.targetX, -1);
}

}  // namespace
