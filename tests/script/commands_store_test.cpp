// The store and cargo commands on the harness's map: payments that use and keep a merchant's
// credit (never past its 16-bit field), prices below 1 and message texts read as formats of
// numbers only, amounts asked of the player, and cargo sold only when the hold still has it.
#include <gtest/gtest.h>

#include "data/container.h"
#include "data/creature.h"
#include "data/item.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "game/game.h"
#include "support/pc_holdings_fixture.h"
#include "support/script_command_fixture.h"

namespace {

#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"
#define JUMP_OR_NOT "20 Message no\n30 Message yes\n"

// Money (item 1) and the merchant's credit.
auto Money(int gold, int credit) {
  return [gold, credit](ScriptCommandTest& t) {
    HoldExactly(t, 1, gold);
    Merchant(t, static_cast<std::int16_t>(credit));
  };
}
auto Left(int gold, int credit) {
  return [gold, credit](ScriptCommandTest& t) {
    EXPECT_EQ(HeldCount(t, 1), gold);
    EXPECT_EQ(static_cast<std::int16_t>(t.Game().context.creature->credit), credit);
  };
}

// In the Boat with 10 Rations (item 2) picked by SelectCargo as its first cargo item.
auto PickedRations(int amount) {
  return [amount](ScriptCommandTest& t) {
    CGVehicle* boat = BoardBoat(t, 20, 2, 10);
    t.Game().context.object.Set(boat);
    t.Game().context.number = 1;
    t.Game().context.amount = amount;
  };
}
auto RationsAboard(int units) {
  return [units](ScriptCommandTest& t) {
    int position = 0;
    const CGItem* item = t.Walker().vehicle->cargo->GetNth(0, 1, &position);
    EXPECT_EQ(item ? item->quantity : 0, units);
  };
}

const ScriptCase kCases[] = {
    // Pay: credit first, then money.
    {.name = "PayUsesCreditThenMoney", .script = "10 Pay 100 0 -EXACT\n", .in = {.setUp = Money(60, 50)},
     .out = {.printed = "You have already paid 50 of 100.", .check = Left(10, 0)}},
    {.name = "PayFromCreditAlone", .script = "10 Pay 100 0 -EXACT -BASIC\n", .in = {.setUp = Money(60, 120)},
     .out = {.printed = "", .check = Left(60, 20)}},
    {.name = "PayCheckOnlyChangesNothing", .script = "10 Pay 50 30 -EXACT -CHECKONLY\n" JUMP_OR_NOT,
     .in = {.setUp = Money(60, 0)}, .out = {.printed = "no\nyes", .check = Left(60, 0)}},
    {.name = "PayCheckOnlyShortJumps", .script = "10 Pay 500 30 -EXACT -CHECKONLY -MPARTIAL NONE\n" JUMP_OR_NOT,
     .in = {.setUp = Money(60, 0)},
     .out = {.printed = "You don't have that much (costs 500, you have 60).\nyes", .check = Left(60, 0)}},
    // A price below 1 takes nothing and leaves the credit alone.
    {.name = "PayNegativePriceTakesNothing", .script = "10 Pay -5 0 -EXACT\n", .in = {.setUp = Money(60, 10)},
     .out = {.check = Left(60, 10)}},
    // The price factor of the walker's attributes lowers the price, rounded.
    {.name = "PayAtThePriceFactor", .script = "10 Pay 100 0 -BASIC\n", .in = {.setUp = Money(200, 0)},
     .out = {.check = [](ScriptCommandTest& t) {
       const auto price = static_cast<int>(t.Game().GetPriceFactor(0) * 100 + 0.5f);
       EXPECT_EQ(HeldCount(t, 1), 200 - price);
     }}},
    // The credit holds 32,767 at most: the rest of a partial payment stays with the PC.
    {.name = "PayPartOf40000", .script = "10 Pay 50000 30 -EXACT\n" JUMP_OR_NOT,
     .in = {.keys = "Y", .setUp = Money(40000, 0)},
     .out = {.check = [](ScriptCommandTest& t) {
       Left(40000 - 32767, 32767)(t);
       EXPECT_TRUE(t.Shows("yes"));
     }}},
    // A script's text is a format of numbers only.
    {.name = "PayLowTextKeepsOtherConversions", .script = "10 Pay 500 0 -EXACT -MLOW \"%s%n costs %d\" -MPARTIAL NONE\n",
     .in = {.setUp = Money(60, 0)}, .out = {.printed = "%s%n costs 500"}},
    {.name = "PayTextOfADefLine", .script = "5 Def \"Only %d, please.\"\n10 Pay 500 0 -EXACT -MLOW $5 -MPARTIAL NONE\n",
     .in = {.setUp = Money(60, 0)}, .out = {.printed = "Only 500, please."}},
    {.name = "PayOptionWithoutValue", .script = "10 Pay 5 0 -PMP\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Pay -PMP): Argument underrun", 0), .ran = 0}},
    {.name = "BuyInvalidOption", .script = "10 Buy 1 -STEAL\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Buy): Invalid option: -STEAL", 0), .ran = 0}},

    // SelectAmount.
    {.name = "SelectAmountReadsANumber", .script = "10 SelectAmount 30 \"How many? \"\n",
     .in = {.amount = 2, .keys = "7{RETURN}"}, .out = {.amount = 7}},
    {.name = "SelectAmountEmptyJumps", .script = "10 SelectAmount 30\n" JUMP_OR_NOT,
     .in = {.amount = 2, .keys = "{RETURN}"}, .out = {.printed = "yes", .amount = 2}},

    // GiveCargo without a vehicle here jumps; SelectCargo picks with an ID of 0.
    {.name = "GiveCargoNoVehicleJumps", .script = "10 GiveCargo 2 5 30\n" JUMP_OR_NOT,
     .out = {.check = [](ScriptCommandTest& t) {
       EXPECT_TRUE(t.Shows("You have no vehicles here!"));
       EXPECT_TRUE(t.Shows("yes"));
     }}},
    {.name = "GiveCargoNegativeLoadsNothing", .script = "10 GiveCargo 2 -5 30\n" JUMP_OR_NOT,
     .out = {.printed = "no\nyes"}},

    // SellSelectedCargo: needs SelectCargo's pick; pays, then the hold loses the goods.
    {.name = "SellSelectedCargoWithoutSelectCargo", .script = "10 SellSelectedCargo 10 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SellSelectedCargo): SelectCargo has not been run", 0), .ran = 0}},
    {.name = "SellSelectedCargoPart", .script = "10 SellSelectedCargo 10 30 -EXACT\n",
     .in = {.keys = "4{RETURN}Y", .setUp = PickedRations(10)},
     .out = {.printed = "How many (you have 10)? 4\nOne of those is worth 10, so for 4 that is 40.  Sell? YES",
             .number = 0, .check = [](ScriptCommandTest& t) {
       EXPECT_EQ(HeldCount(t, 1), 140);
       RationsAboard(6)(t);
     }}},
    {.name = "SellSelectedCargoAllAndThenAgain", .script = "10 SellSelectedCargo 10 30 -EXACT\n20 SellSelectedCargo 10 30\n",
     .in = {.keys = "10{RETURN}Y", .setUp = PickedRations(10)},
     .out = {.ran = 0, .check = [](ScriptCommandTest& t) {
       EXPECT_TRUE(t.Shows("SCRIPT ERROR (SellSelectedCargo): SelectCargo has not been run"));
       EXPECT_EQ(HeldCount(t, 1), 200);
       EXPECT_EQ(t.Walker().vehicle->cargo->GetNth(0, 1, nullptr), nullptr);
     }}},
    // An amount value raised past what the hold has sells nothing.
    {.name = "SellSelectedCargoAfterARaisedAmount", .script = "10 SellSelectedCargo 10 30 -EXACT\n",
     .in = {.keys = "12{RETURN}Y", .setUp = PickedRations(12)},
     .out = {.ran = 0, .slot = ScriptObjectKind::kVehicle, .check = [](ScriptCommandTest& t) {
       EXPECT_TRUE(t.Shows("SCRIPT ERROR (SellSelectedCargo): Could not decrement quantity of item 1"));
       EXPECT_EQ(HeldCount(t, 1), 100);
       RationsAboard(10)(t);
     }}},
    {.name = "SellSelectedCargoPaymentPast32Bits", .script = "10 SellSelectedCargo 1000000000 30 -EXACT\n",
     .in = {.keys = "5{RETURN}Y", .setUp = PickedRations(10)},
     .out = {.ran = 0, .slot = ScriptObjectKind::kVehicle, .check = [](ScriptCommandTest& t) {
       EXPECT_TRUE(t.Shows("SCRIPT ERROR (SellSelectedCargo): Could not give payment"));
       EXPECT_EQ(HeldCount(t, 1), 100);
       RationsAboard(10)(t);
     }}},
    {.name = "SellSelectedCargoDeclined", .script = "10 SellSelectedCargo 10 30 -EXACT\n" JUMP_OR_NOT,
     .in = {.keys = "N", .setUp = PickedRations(1)},
     .out = {.slot = ScriptObjectKind::kVehicle, .check = [](ScriptCommandTest& t) {
       EXPECT_TRUE(t.Shows("yes"));
       RationsAboard(10)(t);
     }}},
};
SCRIPT_COMMAND_CASES(StoreCommandsTest, kCases);

}  // namespace
