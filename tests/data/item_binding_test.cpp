/*
 * Runs InitLLInv over a linked list of four items that cover a plain item, a carried vehicle, an
 * unknown definition and a missing vehicle, then repeats it without vehicle definitions and
 * without a list. The definitions are looked up by ID in two lists filled beforehand, and results
 * are read from the items and from the display.
 */
#include "data/item_binding.h"

#include <gtest/gtest.h>

#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/vp_linked_list.h"
#include "framework/vp_list.h"
#include "framework/text_display.h"
#include "support/console_fixture.h"

namespace {

class ItemBindingTest : public ConsoleTest {};

// Items bind to their definitions, the vehicle a VEHICLE item carries to its own; what has
// no definition is reported and left unbound, and the rest is still bound.
TEST_F(ItemBindingTest, ContentsBindToTheirDefinitions) {
  // Definitions and items live on the stack, so the lists only borrow them and must be emptied
  // before the test returns.
  CGItemDef torch, boatItem;
  torch.id = 1;
  torch.charges = 50;
  boatItem.id = 2;
  boatItem.kind = kItemVehicle;
  CGVehicleDef boat;
  boat.id = 1;
  boat.hp = 20;
  CVPList itemDefs, vehicleDefs;
  itemDefs.Init(2);
  itemDefs.SetAt(1, &torch);
  itemDefs.SetAt(2, &boatItem);
  vehicleDefs.Init(1);
  vehicleDefs.SetAt(1, &boat);

  CGItem a, b, c, d;
  a.id = 1;
  a.defId = 1;
  b.id = 2;
  b.defId = 2;
  // Unlike the items, the vehicle is on the heap: SetContents hands it to b, which deletes it.
  auto* carried = new CGVehicle;
  carried->defId = 1;
  b.SetContents(kItemVehicle, carried);
  c.id = 3;
  c.defId = 9;
  d.id = 4;
  d.defId = 2;  // a VEHICLE item without its vehicle
  CVPLinkedList list;
  // Adding after the tail keeps the order a, b, c, d.
  for (CGItem* item : {&a, &b, &c, &d}) list.AddPos(item, list.GetTail());

  EXPECT_EQ(InitLLInv(&list, &itemDefs, &vehicleDefs), 1);
  EXPECT_EQ(a.def, &torch);
  EXPECT_EQ(a.charges, 50);
  EXPECT_EQ(carried->def, &boat);
  EXPECT_EQ(carried->hp, 20);
  EXPECT_EQ(c.def, nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (InitLLInv, item 3): Could not apply item - no definition for 9")) << AllText();
  EXPECT_TRUE(ShowsLine("ERROR (InitLLInv, item 4): Vehicle missing object reference"));

  // Without this, messages of the first call could satisfy the checks that follow.
  display->Clear();
  EXPECT_EQ(InitLLInv(&list, &itemDefs, nullptr), 1);
  EXPECT_TRUE(ShowsLine("ERROR (InitLLInv): Could not apply vehicle - no definitions"));
  // A missing list fails the call, while missing vehicle definitions above did not.
  EXPECT_EQ(InitLLInv(nullptr, &itemDefs, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (InitLLInv): Missing parameter (item list)"));
  list.FreeNodes();
  itemDefs.Init(0);
  vehicleDefs.Init(0);
}

}  // namespace
