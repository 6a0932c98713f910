// A repair store on its own: which vehicles it lists, the limits of its work, and what the
// PC's money pays for, with scripted keys.
#include "rules/repair_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/text_display.h"
#include "rules_fixture.h"
#include "support/console_fixture.h"
#include "support/item_defs.h"

namespace {

// Drives the repair dialogue of a store with scripted keys and checks the text, the hull and the
// money left. Each test places vehicles around a character standing at 10, 10, and may put one
// inside a carried item. The store's settings are then changed between runs to cover the class
// filter, the percentage limits, the prices and the custom texts. Boat and canoe share the number
// 1 because vehicle and item definitions are numbered separately.
enum : int { kBoatDef = 1, kSkyshipDef, kCanoeItem = 1 };

class RepairStoreTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    CGVehicleDef* boat = defs.AddVehicle(kBoatDef, "Boat");
    boat->hp = 20;
    boat->vehicleClass = 1;
    CGVehicleDef* sky = defs.AddVehicle(kSkyshipDef, "Skyship");
    sky->hp = 40;
    sky->vehicleClass = 2;
    // The reference ties the canoe item to the boat definition, so a carried canoe is a boat of
    // the same class and hull.
    defs.Add(kCanoeItem, "Canoe", kItemVehicle)->refId = kBoatDef;
    ASSERT_EQ(vehicles.Init(4), 1);
    ASSERT_EQ(inventory.items.Init(4), 1);
    inventory.itemDefs = &defs.items;
    store.pricePerPoint = 5;
  }
  void TearDown() override {
    // Place allocates the vehicles and the fixture owns them. Positions count from 1, and empty
    // ones are null.
    for (int pos = 1; pos <= vehicles.capacity; ++pos) delete vehicles.At(pos);
    RulesTest::TearDown();
  }
  // The hull is set before Init and survives it, as the 12/20 in the listing shows.
  CGVehicle* Place(int pos, int def, int x, int y, int hp) {
    auto* vehicle = new CGVehicle;
    vehicle->hp = static_cast<std::int16_t>(hp);
    vehicle->Init(static_cast<std::uint16_t>(pos), defs.vehicles.At(def));
    vehicle->x = static_cast<std::int16_t>(x);
    vehicle->y = static_cast<std::int16_t>(y);
    vehicles.SetAt(pos, vehicle);
    return vehicle;
  }
  // The keys must be queued before the dialogue starts, since it reads them as it runs. A null
  // money pointer stands for a character without any currency.
  int Repair(const std::string& keys, std::int32_t* money) {
    ScriptKeys(keys);
    return store.RepairDialogue(money, 1.0f, &vehicles, &inventory, 10, 10);
  }
  TestItemDefs defs;
  CVPListOf<CGVehicle> vehicles;
  CGInventory inventory;
  CGRepairStore store;
};

TEST_F(RepairStoreTest, TheMapsVehiclesAndThoseCarriedAreListedByClass) {
  // Offsets are taken from the character: 13 - 10 is 3 east, and y 8 is 2 north of 10, so y grows
  // to the south.
  Place(1, kBoatDef, 13, 8, 12);
  Place(2, kSkyshipDef, 10, 10, 40);
  Place(3, kBoatDef, 7, 14, 20)->state = 1;  // gone
  CGItem* canoe = inventory.GetCreateItem(kCanoeItem);
  canoe->quantity = 1;
  auto* carried = new CGVehicle;
  carried->hp = 5;
  // The carried vehicle is not in the map's list; it is found through the contents of the canoe
  // and is shown as "(inventory)" in place of a direction.
  carried->Init(0, defs.vehicles.At(kBoatDef));
  canoe->SetContents(kItemVehicle, carried);

  std::int32_t money = 0;
  // The third map vehicle is gone, so three are listed and 4 is out of range. The dialogue still
  // returns 1.
  EXPECT_EQ(Repair("4{RETURN}", &money), 1);
  EXPECT_EQ(AllText(),
            "Vehicles:\n"
            "1: Boat 12/20 (3E 2N)\n"
            "2: Skyship 40/40 (0W 0N)\n"
            "3: Boat 5/20 (inventory)\n"
            "Which? 4\n"
            "Invalid selection\n");

  display->Clear();
  store.types = std::make_unique<CBListEx>();
  ASSERT_EQ(store.types->Init(1), 1);
  // Only class 2 is accepted now, which drops both boats, the carried one included.
  store.types->data[0] = 2;
  store.invalidText = "Pick one I can see.";
  EXPECT_EQ(Repair("", &money), 1);  // one left: taken without a question
  EXPECT_EQ(AllText(), "Vehicles:\n1: Skyship 40/40 (0W 0N)\nNot damaged\n");

  display->Clear();
  // No vehicle has class 7, so the store's own text for an empty list is printed.
  store.types->data[0] = 7;
  store.noneText = "Nothing of yours here.";
  EXPECT_EQ(Repair("", &money), 1);
  EXPECT_EQ(AllText(), "Vehicles:\nNothing of yours here.\n");
}

TEST_F(RepairStoreTest, MoneyPaysForWhatItCanAndTheLimitsHold) {
  CGVehicle* boat = Place(1, kBoatDef, 10, 11, 10);
  // A second vehicle makes the dialogue ask which one, so each key script starts with a choice.
  Place(2, kSkyshipDef, 10, 12, 40);
  struct Case {
    const char* name;
    std::uint8_t minPercent;
    std::int16_t maxPercent;
    std::int32_t money;  // -1: no currency at all
    const char* keys;
    int hullAfter;
    std::int32_t moneyAfter;
    const char* lastLine;
  } cases[] = {
      {"paid in full", 0, 0, 100, "1{RETURN}Y", 20, 50, "Done"},
      {"declined", 0, 0, 100, "1{RETURN}N", 10, 100, "Cost: 50, pay? NO"},
      {"6 points for 30 of 10 at 5", 0, 0, 30, "1{RETURN}YY", 16, 0, "Done"},
      {"partial work declined", 0, 0, 30, "1{RETURN}YN", 10, 30, "Cancelled"},
      {"no money", 0, 0, 0, "1{RETURN}Y", 10, 0, "You don't have that much! (costs 50, you have 0)"},
      {"no currency", 0, 0, -1, "1{RETURN}Y", 10, -1, "You don't have that much! (costs 50, you have no currency)"},
      {"too little for one point", 0, 0, 4, "1{RETURN}Y", 10, 4, "You don't have that much! (costs 50, you have 4)"},
      {"MINP refuses a wreck", 60, 0, 100, "1{RETURN}", 10, 100, "None"},
      {"MAXP stops short", 0, 75, 100, "1{RETURN}Y", 15, 75, "Done"},
      {"MAXP already reached", 0, 50, 100, "1{RETURN}", 10, 100, "No more can be done"},
      {"no choice", 0, 0, 100, "{RETURN}", 10, 100, "None"},
  };
  // Full repair is 10 points at 5, so 50. With 30 in hand, 6 points are offered after a second
  // question and the hull ends at 16. The boat stands at 50 percent, so a minimum of 60 refuses
  // it. A maximum of 75 stops at 15 of 20, costing 25. A limit of 0 does not restrict the work.
  for (const Case& c : cases) {
    display->Clear();
    // The hull is put back first, because a paid case leaves the boat repaired.
    boat->hp = 10;
    store.minPercent = c.minPercent;
    store.maxPercent = c.maxPercent;
    std::int32_t money = c.money;
    EXPECT_EQ(Repair(c.keys, c.money < 0 ? nullptr : &money), 1) << c.name;
    EXPECT_EQ(boat->hp, c.hullAfter) << c.name;
    EXPECT_EQ(money, c.moneyAfter) << c.name;
    std::string text = AllText();
    // The final newline is dropped so that the search for the last one finds the start of the last
    // line.
    text.pop_back();
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), c.lastLine) << c.name << "\n" << AllText();
  }
  display->Clear();
  std::int32_t money = 30;
  EXPECT_EQ(Repair("1{RETURN}YY", &money), 1);
  EXPECT_TRUE(ShowsLine("Partial work for 30? YES")) << AllText();
}

TEST_F(RepairStoreTest, CostQuestionsFromDataAreFormatsOnlyForTheCost) {
  // With a single vehicle there is no choice to make, so the keys are only the two answers.
  Place(1, kBoatDef, 10, 11, 10);
  store.SetVerifyText("That is %d gold, 100%% sure? ");
  store.SetPartialText("%s for %d? ");  // no format of the cost: printed as it stands
  store.yesText = "Mended.";
  std::int32_t money = 20;
  // The money pays for 4 of the 10 points, which leads to the partial question and leaves 0.
  EXPECT_EQ(Repair("YY", &money), 1);
  EXPECT_TRUE(ShowsLine("That is 50 gold, 100% sure? YES")) << AllText();
  EXPECT_TRUE(ShowsLine("%s for %d? YES"));
  EXPECT_TRUE(ShowsLine("Mended."));
  EXPECT_EQ(money, 0);
  // Price factor and modifier; work past the 16-bit hull never wraps it.
  store.priceMod = 0.5f;
  // 50 x 0.5 x 0.9 is 22.5 and comes out as 23. A price above 0 never falls below 1, while a price
  // of 0 stays 0.
  EXPECT_EQ(store.GetPrice(50, 0.9f), 23);
  EXPECT_EQ(store.GetPrice(1, 0.1f), 1);
  EXPECT_EQ(store.GetPrice(0, 1.0f), 0);
  // The definition allows more hull than the vehicle's 16-bit field can hold, so the repair must
  // stop at 32767.
  defs.vehicles.At(kBoatDef)->hp = 60000;
  display->Clear();
  money = 1000000;
  store.pricePerPoint = 0;
  EXPECT_EQ(Repair("Y", &money), 1);
  EXPECT_EQ(vehicles.At(1)->hp, INT16_MAX) << AllText();
  EXPECT_EQ(store.RepairDialogue(&money, 0.0f, &vehicles, &inventory, 0, 0), 0);
}

}  // namespace
