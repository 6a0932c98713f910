// The item commands on the harness's map: gifts to a total and past what can be carried,
// offers taken (never more than offered, never given back), the script object read by its
// kind, stored sums checked before a unit goes, and InventorySelect's menus and sales.
#include <gtest/gtest.h>

#include <string>

#include "data/byte_list.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "game/game.h"
#include "game/qmap.h"
#include "support/pc_holdings_fixture.h"
#include "support/script_command_fixture.h"

namespace {

#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"
#define JUMP_OR_NOT "20 Message no\n30 Message yes\n"

// The walker holds n Silver Rings (item 9).
auto Rings(int n) {
  return [n](ScriptCommandTest& t) { HoldExactly(t, 9, n); };
}
auto RingsLeft(int n) {
  return [n](ScriptCommandTest& t) { EXPECT_EQ(HeldCount(t, 9), n); };
}

const std::string kLongFormat(600, 'x');
const std::string kLongMenu = "10 InventorySelect -MENU " + kLongFormat + " Which? 9\n";
// 3 + 508 characters, in the display's rows of 80.
const std::string kLongMenuShown = [] {
  std::string shown = "1: " + std::string(77, 'x') + "\n";
  for (int row = 0; row < 5; ++row) shown += std::string(80, 'x') + "\n";
  return shown + std::string(31, 'x') + "\nWhich?";
}();

const ScriptCase kCases[] = {
    // GiveItem: -TOTAL gives what is missing of the total; nothing when it is held.
    {.name = "GiveItemTotalTopsUp", .script = "10 GiveItem 9 3 -TOTAL -SHOW\n", .in = {.setUp = Rings(2)},
     .out = {.printed = "You gain: Silver Ring: 1", .check = RingsLeft(3)}},
    {.name = "GiveItemTotalAlreadyHeld", .script = "10 GiveItem 9 3 -TOTAL -SHOW\n", .in = {.setUp = Rings(3)},
     .out = {.printed = "", .check = RingsLeft(3)}},
    {.name = "GiveItemInvalidQuantityGivesOne", .script = "10 GiveItem 9 -X\n", .in = {.setUp = Rings(0)},
     .out = {.printed = "SCRIPT ERROR (GiveItem): Invalid quantity -X", .check = RingsLeft(1)}},
    // Past what she can carry the rest lies on the ground at her feet.
    {.name = "GiveItemSurplusToTheGround", .script = "10 GiveItem 4 100000\n",
     .out = {.check = [](ScriptCommandTest& t) {
       EXPECT_GT(HeldCount(t, 4), 0);
       EXPECT_LT(HeldCount(t, 4), 100000);
       const CGame& game = t.Game();
       const CQMapEntry* top = game.world.qmap->GetHead(game.world.partyX, game.world.partyY, 0);
       ASSERT_NE(top, nullptr);
       EXPECT_EQ(top->kind, kQMapItem);
     }}},
    // A stock already past its maximum takes none of a gift, and no more than the gift lands.
    {.name = "GiveItemPastMaximumLandsOnlyTheGift", .script = "10 GiveItem 9 2\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
       HoldExactly(t, 9, 8);
       HeldBy(t, 9)->def->max = 5;
     }},
     .out = {.check = [](ScriptCommandTest& t) {
       EXPECT_EQ(HeldCount(t, 9), 8);
       const CGame& game = t.Game();
       const CQMapEntry* top = game.world.qmap->GetHead(game.world.partyX, game.world.partyY, 0);
       ASSERT_NE(top, nullptr);
       ASSERT_EQ(top->kind, kQMapItem);
       const CGItem* landed = game.world.items->At(top->index);
       ASSERT_NE(landed, nullptr);
       EXPECT_EQ(landed->quantity, 2);
     }}},
    // A quantity times the amount value past 2^31 - 1 gives nothing; below 1 nothing either.
    {.name = "GiveItemHugeProductGivesNothing", .script = "10 GiveItem 9 100000 -QMULT\n",
     .in = {.amount = 100000, .setUp = Rings(0)}, .out = {.printed = "", .check = RingsLeft(0)}},
    {.name = "GiveItemNegativeAmountGivesNothing", .script = "10 GiveItem 9 -QSA\n",
     .in = {.amount = -4, .setUp = Rings(0)}, .out = {.printed = "", .check = RingsLeft(0)}},

    // TakeItem OFFER: an offer below the quantity jumps and is what is taken.
    {.name = "TakeItemOfferedFourOfTen", .script = "10 TakeItem 9 6 30 OFFER\n" JUMP_OR_NOT,
     .in = {.keys = "4{RETURN}", .setUp = Rings(10)}, .out = {.printed = "4\nyes", .check = RingsLeft(6)}},
    {.name = "TakeItemOfferedMinusFiveTakesNothing", .script = "10 TakeItem 9 6 30 OFFER\n" JUMP_OR_NOT,
     .in = {.keys = "-5{RETURN}", .setUp = Rings(10)}, .out = {.printed = "-5\nyes", .check = RingsLeft(10)}},
    {.name = "TakeItemOfferedNothing", .script = "10 TakeItem 9 6 30 OFFER\n" JUMP_OR_NOT,
     .in = {.keys = "0{RETURN}", .setUp = Rings(10)}, .out = {.printed = "0\nyes", .check = RingsLeft(10)}},
    {.name = "TakeItemTooFewJumps", .script = "10 TakeItem 9 4 30\n" JUMP_OR_NOT, .in = {.setUp = Rings(3)},
     .out = {.printed = "yes", .check = RingsLeft(3)}},
    // Past 2^31 - 1 is more than anyone holds.
    {.name = "TakeItemHugeProductIsTooFew", .script = "10 TakeItem 9 100000 30 -QMULT\n" JUMP_OR_NOT,
     .in = {.amount = 100000, .setUp = Rings(5)}, .out = {.printed = "yes", .check = RingsLeft(5)}},
    {.name = "TakeItemExShownAndStored", .script = "10 TakeItemEx 9 -Q 2 -QSETSA -SHOW\n",
     .in = {.setUp = Rings(5)}, .out = {.printed = "You lose: Silver Ring: 2", .amount = 2, .check = RingsLeft(3)}},
    {.name = "TakeItemExTargetOfAnotherKindHoldsNone", .script = "10 TakeItemEx TARGET -TAG 30\n" JUMP_OR_NOT,
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().context.object.Set(BoardBoat(t, 5)); }},
     .out = {.printed = "yes", .slot = ScriptObjectKind::kVehicle}},

    // CCheckItem 0 reads the script object: an item's quantity, nothing of a vehicle.
    {.name = "CCheckItemObjectItem", .script = "10 CCheckItem 0 >= 2 30\n" JUMP_OR_NOT,
     .in = {.setUp = [](ScriptCommandTest& t) {
       HoldExactly(t, 9, 2);
       t.Game().context.object.Set(HeldBy(t, 9));
     }},
     .out = {.printed = "yes", .slot = ScriptObjectKind::kItem}},
    {.name = "CCheckItemObjectVehicleIsNoItem", .script = "10 CCheckItem -QUANTITY 0 == 0 30\n" JUMP_OR_NOT,
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().context.object.Set(BoardBoat(t, 5)); }},
     .out = {.printed = "yes", .slot = ScriptObjectKind::kVehicle}},
    {.name = "CheckItemJumpsWhenHeld", .script = "10 CheckItem 9 2 30\n" JUMP_OR_NOT, .in = {.setUp = Rings(2)},
     .out = {.printed = "yes"}},

    // AccumOfferItem: the four flags and the sum are checked before a unit goes.
    {.name = "AccumOfferItemAddsTheOffer", .script = "10 AccumOfferItem 9 61 30\n" JUMP_OR_NOT,
     .in = {.flags = {{61, 5}}, .keys = "3{RETURN}", .setUp = Rings(4)},
     .out = {.printed = "3\nno\nyes", .flags = {{61, 8}}, .check = RingsLeft(1)}},
    {.name = "AccumOfferItemPastTheListTakesNothing", .script = "10 AccumOfferItem 9 62 30\n",
     .in = {.keys = "3{RETURN}", .setUp = Rings(4)},
     .out = {.printed = FAILED("3\nSCRIPT ERROR (AccumOfferItem): Could not get flag", 0), .ran = 0,
             .check = RingsLeft(4)}},
    {.name = "AccumOfferItemPast32BitsTakesNothing", .script = "10 AccumOfferItem 9 61 30\n",
     .in = {.flags = {{61, 255}, {62, 255}, {63, 255}, {64, 127}}, .keys = "3{RETURN}", .setUp = Rings(4)},
     .out = {.printed = FAILED("3\nSCRIPT ERROR (AccumOfferItem): Could not set flag", 0), .ran = 0,
             .check = RingsLeft(4)}},

    // InventorySelect: menus of what is held, a sale paid before the units go.
    {.name = "InventorySelectNoneShownJumps",
     .script = "10 InventorySelect -ITAG 30 -MENU $ITEM Which? 9 12\n" JUMP_OR_NOT, .in = {.setUp = Rings(0)},
     .out = {.printed = "(none)\nyes"}},
    {.name = "InventorySelectSellsLotsOfThree",
     .script = "10 InventorySelect -FIELDS ID PRICE QUANTITY -MENU \"$ITEM x$QUANTITY for $PRICE\" Which? 9 10 3 "
               "-SELL\n",
     .in = {.keys = "1{RETURN}2{RETURN}", .setUp = Rings(7)},
     .out = {.check = [](ScriptCommandTest& t) {
       EXPECT_EQ(HeldCount(t, 9), 1);
       EXPECT_TRUE(t.Shows("How many (you have 2)? 2"));
     }}},
    {.name = "InventorySelectEquippedLastLotNotSold",
     .script = "10 InventorySelect -FIELDS ID PRICE -MENU $ITEM Which? 9 10 -SELL\n",
     .in = {.keys = "1{RETURN}", .setUp = [](ScriptCommandTest& t) {
       HoldExactly(t, 9, 1);
       t.Walker().fifthSlot = 9;
     }},
     .out = {.ran = 0, .check = [](ScriptCommandTest& t) {
       EXPECT_TRUE(t.Shows("In use!  You may not sell this item."));
       EXPECT_EQ(HeldCount(t, 9), 1);
     }}},
    // A payment past 2^31 - 1 cannot be given: the rings stay.
    {.name = "InventorySelectFailedPaymentKeepsTheItem",
     .script = "10 InventorySelect -FIELDS ID PRICE -MENU $ITEM Which? 9 2000000000 -SELL\n",
     .in = {.keys = "1{RETURN}2{RETURN}", .setUp = Rings(2)},
     .out = {.ran = 0, .check = [](ScriptCommandTest& t) {
       EXPECT_TRUE(t.Shows("SCRIPT ERROR (InventorySelect -SELL): Could not give payment"));
       EXPECT_EQ(HeldCount(t, 9), 2);
       EXPECT_EQ(HeldCount(t, 1), 100);
     }}},
    // The line with its number is cut at 511 characters.
    {.name = "InventorySelectLongLineIsCut", .script = kLongMenu.c_str(),
     .in = {.keys = "{RETURN}", .setUp = Rings(1)}, .out = {.printed = kLongMenuShown.c_str()}},
    {.name = "InventorySelectGotoTagWithoutTagField",
     .script = "10 InventorySelect -MENU $ITEM Which? 9 -GOTOTAG\n", .in = {.keys = "1{RETURN}", .setUp = Rings(1)},
     .out = {.ran = 0, .check = [](ScriptCommandTest& t) {
       EXPECT_TRUE(t.Shows("SCRIPT ERROR (InventorySelect -GOTOTAG): Invalid tag 0"));
     }}},

    // SetItem, Ready, Wear.
    {.name = "SetItemInventoryCharges", .script = "10 SetItem INV 9 -CHARGES 7 -QUANTITY 4\n", .in = {.setUp = Rings(1)},
     .out = {.check = [](ScriptCommandTest& t) {
       EXPECT_EQ(HeldBy(t, 9)->charges, 7);
       EXPECT_EQ(HeldCount(t, 9), 4);
     }}},
    {.name = "SetItemTargetOfAnotherKind", .script = "10 SetItem TARGET -CHARGES 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetItem TARGET): Could not get item from script target object", 0),
             .ran = 0}},
    {.name = "ReadyAndWear", .script = "10 GiveItem 3\n20 GiveItem 4\n30 Ready 3\n40 Wear 4\n",
     .out = {.check = [](ScriptCommandTest& t) {
       EXPECT_EQ(t.Walker().weapon, 3);
       EXPECT_EQ(t.Walker().armor, 4);
     }}},
};
SCRIPT_COMMAND_CASES(ItemCommandsTest, kCases);

}  // namespace
