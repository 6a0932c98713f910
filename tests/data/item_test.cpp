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
// the sanitizers), by the kind it was given as: also for an item without a definition, or
// one whose definition is of another type. A plain pointer is left alone.
TEST(ItemTest, FreeingAnItemDeletesItsContentsByTheirKind) {
  CGItemDef boxDef, toolDef;
  boxDef.kind = kItemIContainer;
  toolDef.kind = kItemTool;
  CGVehicleDef boatDef;
  CGItemDef ropeDef;

  auto* chest = new CGItem;  // not bound yet, as the object-list reader leaves it
  auto* table = new CGTreasureTableEx;
  ASSERT_EQ(table->Init(2), 1);
  chest->SetContents(kItemContainer, table);
  delete chest;

  auto* boatItem = new CGItem;
  auto* boat = new CGVehicle;
  boat->Init(1, &boatDef);  // no hold in its definition: the vehicle still owns its cargo
  boat->ownName = new char[4]{'B', 'o', 'b', 0};
  boat->cargo = new CIContainer;
  auto* rope = new CGItem;
  rope->Init(9, &ropeDef);
  boat->cargo->contents.AddHead(rope);
  boatItem->SetContents(kItemVehicle, boat);
  delete boatItem;

  auto* box = new CGItem;
  box->Init(3, &toolDef);  // a tool given a container's contents by a file
  auto* inside = new CIContainer;
  inside->contents.AddHead(new CGItem);
  inside->contents.AddHead(new CGItem);
  box->SetContents(kItemIContainer, inside);
  // Replacing contents deletes the old ones; taking them hands them over.
  box->SetContents(kItemIContainer, new CIContainer);
  delete static_cast<CIContainer*>(box->TakeContents());
  EXPECT_EQ(box->contentsType, 0);
  delete box;

  CIContainer notOwned;
  auto* other = new CGItem;
  other->Init(4, &boxDef);
  other->contents = &notOwned;
  delete other;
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
