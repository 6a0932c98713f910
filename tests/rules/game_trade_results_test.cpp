// One trade record handed to the demo's character: what each kind changes and what fails.
#include <gtest/gtest.h>

#include <string>

#include "data/byte_list.h"
#include "data/store_item.h"
#include "data/vehicle.h"
#include "trade_fixture.h"

namespace {

class GameTradeResultsTest : public TradeTest {
 protected:
  int Give(std::uint8_t kind, std::uint16_t id, std::int32_t quantity) {
    display->Clear();
    CGStoreItem record;
    record.kind = kind;
    record.id = id;
    record.quantity = quantity;
    return game->GiveResult(&record);
  }
  std::uint8_t Flag(int n) const {
    std::uint8_t value = 0;
    pc->flags->Get(n, &value);
    return value;
  }
};

TEST_F(GameTradeResultsTest, EachKindChangesItsOwnPart) {
  EXPECT_EQ(Give(0, 5, 5), 1);
  EXPECT_EQ(Give(kTradeItem, kTorchItem, 3), 1);
  EXPECT_EQ(pc->inventory->GetInvQuantity(kTorchItem), 5);
  EXPECT_EQ(Give(kTradeFlag, 40, 0), 1);
  EXPECT_EQ(Flag(40), 1);
  EXPECT_EQ(AllText(), "");

  // Hit points beyond the maximum, but never past the 16-bit field.
  pc->creature->hp = 12;
  EXPECT_EQ(Give(kTradeXHP, 0, 30), 1);
  EXPECT_EQ(pc->creature->hp, 42);
  EXPECT_EQ(Give(kTradeXHP, 0, 40000), 1);
  EXPECT_EQ(pc->creature->hp, 32767);

  EXPECT_EQ(Give(kTradeFlag, 300, 0), 0);
  EXPECT_EQ(AllText(), "ERROR (GiveResult): Could not set flag 300\n");
  const std::int16_t agility = pc->attributes[1];
  EXPECT_EQ(Give(kTradeAttrib, 1, 2), 1);
  EXPECT_EQ(pc->attributes[1], agility + 2);
  EXPECT_EQ(Give(kTradeAttrib, 6, 2), 0);
  EXPECT_EQ(AllText(), "ERROR (AdjustAttrib): Invalid type 6\n");
  // A vehicle is boarded at once; one without a definition cannot be made.
  EXPECT_EQ(Give(kTradeVehicle, 9, 1), 0);
  EXPECT_EQ(AllText(), "ERROR (SetUpVehicle): Could not get definition 9\n");
  EXPECT_EQ(pc->vehicle, nullptr);
  EXPECT_EQ(Give(kTradeVehicle, 1, 1), 1);
  ASSERT_NE(pc->vehicle, nullptr);
  EXPECT_EQ(pc->vehicle->defId, 1);
  EXPECT_EQ(game->turn.partyTile, 14) << "the boat's tile";
  EXPECT_EQ(Give(6, 1, 1), 0);
  EXPECT_EQ(AllText(), "ERROR: Item undefined\n");
  EXPECT_EQ(game->GiveResult(nullptr), 0);
}

}  // namespace
