// The contents of a container: what fits by weight, adding and removing with the running
// weight, and the listings and look-ups.
#include "data/container.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/vehicle.h"
#include "support/console_fixture.h"
#include "support/item_defs.h"

namespace {

// Gives each test an empty box and four definitions whose weights make the sums easy to follow:
// 500 for Rations, 3 for an Anvil, and 0 for the Feather and the Boat.
class ContainerTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    defs.Add(1, "Rations", kItemFood, 500);
    defs.Add(2, "Feather", kItemTool, 0);
    defs.Add(3, "Anvil", kItemTool, 3);
    defs.Add(4, "Boat", kItemVehicle, 0);
  }
  // The caller owns the new item until a container accepts it. The id must be one that SetUp has
  // defined.
  CGItem* Made(int id, int quantity) {
    auto* item = new CGItem;
    item->Init(static_cast<std::uint16_t>(id), defs.Get(id));
    item->quantity = quantity;
    return item;
  }
  // Declared before the box so that it is destroyed after it: items still in the box keep pointing
  // to these definitions until they are gone.
  TestItemDefs defs;
  CIContainer box;
};

TEST_F(ContainerTest, OverflowAndAddByWeight) {
  // A capacity of 0 means no limit. In the partial fit, 5 Rations weigh 2500 against 1500, so 3
  // fit and 2 are over, and Add then refuses the whole stack instead of splitting it. In the last
  // case the total weight needs 64 bits: INT32_MAX / 3 anvils fit and the rest are over.
  const struct {
    const char* what;
    int id;  // 0: no definition
    int quantity;
    int capacity;
    std::int32_t held;  // weight already held
    int overflow;
    int added;
  } cases[] = {
      {"no definition", 0, 5, 1000, 0, 0, 1},
      {"unlimited", 1, 50, 0, 0, 0, 1},
      {"weightless", 2, 1000, 1000, 900, 0, 1},
      {"all fit", 1, 2, 1500, 0, 0, 1},
      {"partial fit", 1, 5, 1500, 0, 2, 0},
      {"exactly full", 1, 3, 1500, 0, 0, 1},
      {"held above the capacity", 1, 4, 1500, 2000, 4, 0},
      {"a weight past 32 bits", 3, INT32_MAX, INT32_MAX, 0, INT32_MAX - INT32_MAX / 3, 0},
  };
  for (const auto& c : cases) {
    // The box is set up anew for each case, and then the held weight is written directly, without
    // items to account for it.
    box.Init();
    box.weight = c.held;
    const CGItemDef* def = c.id ? defs.Get(c.id) : nullptr;
    EXPECT_EQ(box.GetOverflow(def, c.quantity, c.capacity), c.overflow) << c.what;
    CGItem* item = Made(c.id ? c.id : 1, c.quantity);
    // The item is made from a real definition and loses it only now, because Add has to cope with
    // an item that has none.
    if (!c.id) item->def = nullptr;
    const int added = box.Add(item, c.capacity);
    EXPECT_EQ(added, c.added) << c.what;
    if (!added) {
      // A refused item was not taken over, so it is deleted here. An accepted one belongs to the
      // box.
      delete item;
      EXPECT_EQ(box.weight, c.held) << c.what;
    } else if (c.capacity == 0) {
      EXPECT_EQ(box.weight, c.held) << c.what << ": no capacity, no weight kept";
    } else {
      EXPECT_EQ(box.weight, c.held + static_cast<std::int64_t>(def ? def->weight : 0) * c.quantity) << c.what;
    }
  }
}

TEST_F(ContainerTest, RemovingKeepsTheWeightAndRepairsIt) {
  ASSERT_EQ(box.Add(Made(1, 2), 5000), 1);
  ASSERT_EQ(box.Add(Made(3, 4), 5000), 1);  // the head
  // Two Rations and four Anvils: 2 * 500 + 4 * 3 = 1012.
  EXPECT_EQ(box.weight, 1012);
  EXPECT_EQ(box.DecItem(static_cast<CGItem*>(box.contents.GetAt(0)), 5, 5000), 0);  // only 4 held
  // Three anvils take 9 off the weight. The refused call before it changed nothing, or the sum
  // would not come to 1003.
  EXPECT_EQ(box.DecItem(static_cast<CGItem*>(box.contents.GetAt(0)), 3, 5000), 1);
  EXPECT_EQ(box.weight, 1003);
  // With two entries only positions 0 and 1 exist. Either side of them gives null and no message.
  EXPECT_EQ(box.Remove(-1, 5000), nullptr);
  EXPECT_EQ(box.Remove(2, 5000), nullptr);
  // A weight that was written too low is recomputed when a removal takes it below 0.
  box.weight = 100;
  // Taking 1000 from 100 would leave -900, so the weight is counted again from what remains, one
  // Anvil of 3. The removed item passes to the caller, who deletes it.
  CGItem* rations = box.Remove(1, 5000);
  ASSERT_NE(rations, nullptr);
  EXPECT_EQ(rations->quantity, 2);
  delete rations;
  EXPECT_EQ(box.weight, 3);
  EXPECT_EQ(box.weight, box.RecalcWeight());
  CGItem* anvil = static_cast<CGItem*>(box.contents.GetAt(0));
  // The item and the position must agree. The Anvil is at 0, so asking for it at 1 is refused and
  // it stays in the box.
  EXPECT_EQ(box.DecDelItemNC(anvil, 1, 5000), 0);  // not at that position
  // The last one of a stack is removed and deleted together with its entry, so the anvil pointer
  // must not be used after this.
  EXPECT_EQ(box.DecDelItemNC(anvil, 0, 5000), 1);
  EXPECT_EQ(box.contents.head, nullptr);
  EXPECT_EQ(box.weight, 0);
  CGItem* two = Made(1, 2);
  ASSERT_EQ(box.Add(two, 0), 1);
  // Only a stack of exactly one can go this way, so a quantity of 2 is refused and the item stays.
  EXPECT_EQ(box.DecDelItemNC(two, 0, 0), 0);
  EXPECT_EQ(Flat(AllText()),
            "ERROR (CIContainer::Remove): Container weight has attempted to drop to -900; recalculating "
            "ERROR (CIContainer::DecDelItemNC): Content remove of item object failed "
            "ERROR (CIContainer::DecDelItemNC): Cannot decrement item with quantity 2 ");
}

TEST_F(ContainerTest, ListingsAndLookUps) {
  CGItem* boat = Made(4, 1);
  auto* vehicle = new CGVehicle;
  vehicle->ownName = new char[8]{"Gull"};
  boat->SetContents(kItemVehicle, vehicle);
  // Add puts each item at the head, so the list runs opposite to these calls: 2 Rations, the Boat,
  // 3 Rations.
  ASSERT_EQ(box.Add(Made(1, 3), 0), 1);
  ASSERT_EQ(box.Add(boat, 0), 1);
  ASSERT_EQ(box.Add(Made(1, 2), 0), 1);
  EXPECT_EQ(box.List(), 3);
  // The second argument is added to the running number, and only matches are counted: the entries
  // at positions 0 and 2 show as 11 and 12.
  EXPECT_EQ(box.ListType(kItemFood, 10), 2);
  EXPECT_EQ(AllText(),
            "1: 2 Rations\n2: 1 Boat (Gull)\n3: 3 Rations\n"
            "11: 2 Rations\n12: 3 Rations\n");
  int position = -1;
  // The count of matches starts at 1 but the position at 0, so the second food item is found at
  // position 2, behind the Boat.
  EXPECT_EQ(box.GetNth(kItemFood, 2, &position), box.contents.GetAt(2));
  EXPECT_EQ(position, 2);
  EXPECT_EQ(box.GetNth(0, 4, nullptr), nullptr);
  EXPECT_EQ(box.FindByID(4, &position), boat);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(box.FindByID(3, nullptr), nullptr);
  // Quantities are added up, not entries: 3 + 2 Rations make 5.
  EXPECT_EQ(box.CountByID(1), 5);
}

}  // namespace
