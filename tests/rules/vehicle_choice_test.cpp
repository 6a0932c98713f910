// Choosing one of the map's vehicles: the three listing forms with their offsets, the n-th
// vehicle of a mode, the question, and the cargo count.
#include "rules/vehicle_choice.h"

#include <gtest/gtest.h>

#include "data/container.h"
#include "data/item.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "rules_fixture.h"

namespace {

// Holds a boat at position 1, a raft at 2 and a boat at 4 that is off the map; position 3 stays
// empty, so listings must cope with a gap.
class VehicleChoiceTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    ASSERT_EQ(vehicles.Init(4), 1);
    boatDef.SetName("Boat");
    boatDef.hp = 20;
    boatDef.cargoCapacity = 50000;
    raftDef.SetName("Raft");
    Place(1, &boatDef, 12, 30)->hp = 15;
    Place(2, &raftDef, 8, 33);
    CGVehicle* hidden = Place(4, &boatDef, 1, 1);
    hidden->state = 1;  // off the map
  }
  void TearDown() override {
    // Deleting the null pointer of the empty position 3 does nothing, so the loop needs no test.
    for (int pos = 1; pos <= vehicles.capacity; ++pos) delete vehicles.At(pos);
    RulesTest::TearDown();
  }
  CGVehicle* Place(int pos, CGVehicleDef* def, int x, int y) {
    auto* v = new CGVehicle;
    v->Init(static_cast<std::uint16_t>(pos), def);
    v->x = static_cast<std::int16_t>(x);
    v->y = static_cast<std::int16_t>(y);
    vehicles.SetAt(pos, v);
    return v;
  }
  CVPListOf<CGVehicle> vehicles;
  CGVehicleDef boatDef;
  CGVehicleDef raftDef;
};

TEST_F(VehicleChoiceTest, ListsByModeWithOffsets) {
  auto* cargo = new CIContainer;
  cargo->weight = 2500;
  vehicles.At(1)->cargo = cargo;
  EXPECT_EQ(ListVehicles(&vehicles, kVehiclesWithHull, 10, 31), 1);
  EXPECT_EQ(ListVehicles(&vehicles, kVehiclesWithCargo, 10, 31), 1);
  EXPECT_EQ(ListVehicles(&vehicles, 0, 10, 31), 2);
  // Offsets are vehicle minus viewer: the boat gives 12 - 10 = 2 east and 30 - 31 = -1, one north,
  // so y grows southwards. Cargo is shown in thousands: 2500 of 50000 becomes 2.5/50.
  EXPECT_EQ(AllText(),
            "1: Boat 15/20 (2E 1N)\n"
            "1: Boat 2.5/50 (2E 1N)\n"
            "1: Boat (2E 1N)\n2: Raft (2W 2S)\n");
  EXPECT_EQ(GetNthVehicle(&vehicles, 0, 2), vehicles.At(2));
  // Only boat 1 was listed with cargo, so this mode has no second vehicle.
  EXPECT_EQ(GetNthVehicle(&vehicles, kVehiclesWithCargo, 2), nullptr);
}

TEST_F(VehicleChoiceTest, TheChoiceAsksWhich) {
  // The keys are queued before the call because the question reads them. On the raft's own square
  // both offsets are 0, shown as W and N.
  ScriptKeys("2{RETURN}");
  EXPECT_EQ(SelectVehicleAt(&vehicles, 0, 8, 33), vehicles.At(2));
  EXPECT_TRUE(ShowsText("2: Raft (0W 0N)\nWhich? 2"));
  // An empty list asks nothing: the message appears and null comes back at once.
  CVPListOf<CGVehicle> none;
  EXPECT_EQ(SelectVehicleAt(&none, 0, 0, 0), nullptr);
  EXPECT_TRUE(ShowsLine("You have no vehicles here!"));
}

TEST_F(VehicleChoiceTest, CargoIsCountedByItem) {
  EXPECT_EQ(GetCargoCountByID(vehicles.At(1), 2), 0);
  auto* cargo = new CIContainer;
  vehicles.At(1)->cargo = cargo;
  // Two separate items of the same definition are added up by quantity, 3 + 4 = 7, not counted as
  // two.
  for (int quantity : {3, 4}) {
    auto* item = new CGItem;
    item->defId = 2;
    item->quantity = quantity;
    cargo->Add(item, 0);
  }
  EXPECT_EQ(GetCargoCountByID(vehicles.At(1), 2), 7);
  EXPECT_EQ(GetCargoCountByID(nullptr, 2), 0);
}

}  // namespace
