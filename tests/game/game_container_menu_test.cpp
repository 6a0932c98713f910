// The container dialogue by scripted keys: putting in past the room, refusals, taking part of
// a stock, combining, splitting, reordering and destroying, the steps a container does not
// allow; after every step the running weight is what the contents weigh.
#include <gtest/gtest.h>

#include "game_items_fixture.h"
#include "rules/container_use.h"

namespace {

class GameContainerMenuTest : public GameItemsTest {
 protected:
  int Use(const std::string& keys, int markSecurity = 0, const CGContainerUse* options = nullptr) {
    ScriptKeys(keys);
    return game.UseContainer(&box, kRoom, markSecurity, options);
  }
  static constexpr int kRoom = 1500;  // three rations
  CIContainer box;
};

TEST_F(GameContainerMenuTest, FiveUnitsIntoRoomForThree) {
  const std::int32_t carried = pc->weight;
  EXPECT_EQ(Use("P2{RETURN}5{RETURN}{RETURN}", 1), 1);
  EXPECT_EQ(AllText(),
            "L: List content\nP: Put in content\nT: Take from content\nC: Combine items\nS: Split items\n"
            "R: Reorder item\nM: Display menu\n(<RETURN> to exit)\n"
            "Option? Put\n"
            "0: None\n1: Gold Coins (10)\n2: Rations (5)\n3: Short Sword (1)\n4: Torch (2)\n"
            "Which? 2\nYou own 5; move how many? 5\n"
            "Could not put 2 Rations (too heavy)\n"
            "Option (M for menu)?\n");
  EXPECT_EQ(Contents(box), "2:3");
  EXPECT_EQ(box.weight, 1500);
  EXPECT_TRUE(WeightKept(box));
  EXPECT_EQ(Held(kRations), 2);
  EXPECT_EQ(pc->weight, carried - 1500);
  const auto* put = static_cast<const CGItem*>(box.contents.head->item);
  EXPECT_TRUE(put->itemFlags & kItemSecCheck);
  // Full now: nothing more goes in, and nothing at all of what weighs.
  display->Clear();
  EXPECT_EQ(Use("P2{RETURN}1{RETURN}{RETURN}"), 1);
  EXPECT_TRUE(ShowsLine("There is not enough room"));
  EXPECT_EQ(Held(kRations), 2);
}

TEST_F(GameContainerMenuTest, RefusalsChangeNothing) {
  Content(box, kTorch, 1);
  Content(box, kBoat, 1);
  Content(box, kRations, 1);
  const struct {
    const char* keys;
    const char* line;
  } cases[] = {
      {"P3{RETURN}", "In use!  You may not move this item."},
      {"C1{RETURN}1{RETURN}", "You must choose different items of the same type"},
      {"C2{RETURN}", "You may not combine vehicles"},
      {"C1{RETURN}3{RETURN}", "You may not combine these items; they must be the same type"},
      {"S1{RETURN}", "You may only split an item with a quantity of 2 or more"},
      {"R1{RETURN}7{RETURN}", "None"},
  };
  for (const auto& c : cases) {
    display->Clear();
    EXPECT_EQ(Use(std::string(c.keys) + "{RETURN}"), 1) << c.keys;
    EXPECT_TRUE(ShowsLine(c.line)) << c.keys << "\n" << AllText();
    EXPECT_EQ(Contents(box), "2:1 5:1 4:1") << c.keys;
    EXPECT_TRUE(WeightKept(box)) << c.keys;
  }
  EXPECT_EQ(Held(kSword), 1);
  // An empty answer or a number that chooses nothing goes back to the menu.
  display->Clear();
  EXPECT_EQ(Use("T{RETURN}D{RETURN}"), 1);
  EXPECT_TRUE(ShowsText("Option? Take\n0: None\n1: 1 Rations\n2: 1 Boat\n3: 1 Torch\nWhich?\nOption (M for menu)?\n"))
      << AllText();
}

TEST_F(GameContainerMenuTest, TakingPartOfAStock) {
  Content(box, kTorch, 3, 2);
  pc->weightCapacity = pc->weight + 2000;  // two torches more
  EXPECT_EQ(Use("T1{RETURN}{RETURN}"), 1);
  EXPECT_TRUE(ShowsLine("Could not get 1 Torch (too heavy)"));
  EXPECT_EQ(Contents(box), "4:1");
  EXPECT_EQ(Held(kTorch), 4);
  EXPECT_EQ(pc->inventory->GetItem(kTorch)->charges, 4);  // a part moves with full charges
  EXPECT_TRUE(WeightKept(box));
  // The last one, with its used charges, once there is room.
  pc->weightCapacity += 1000;
  EXPECT_EQ(Use("T1{RETURN}{RETURN}"), 1);
  EXPECT_EQ(Contents(box), "");
  EXPECT_EQ(box.weight, 0);
  EXPECT_EQ(Held(kTorch), 5);  // its two used charges make the held stock's one partly used unit
  EXPECT_EQ(pc->inventory->GetItem(kTorch)->charges, 2);
}

TEST_F(GameContainerMenuTest, CombiningFoldsCharges) {
  Content(box, kTorch, 1, 2);
  Content(box, kTorch, 2, 1);
  Content(box, kRations, 2);
  const std::int32_t full = box.weight;
  // 2 + 3 used charges make one whole torch: it is gone, and its weight.
  EXPECT_EQ(Use("C2{RETURN}3{RETURN}{RETURN}"), 1);
  EXPECT_TRUE(ShowsText("Option? Combine\nSource:\n0: None\n")) << AllText();
  EXPECT_TRUE(ShowsText("Which? 2\nDestination:\n0: None\n")) << AllText();
  EXPECT_EQ(Contents(box), "2:2 4:2");
  EXPECT_EQ(static_cast<const CGItem*>(box.contents.GetAt(1))->charges, 3);
  EXPECT_EQ(box.weight, full - 1000);
  EXPECT_TRUE(WeightKept(box));
}

TEST_F(GameContainerMenuTest, SplittingReorderingAndDestroying) {
  Content(box, kGold, 5);
  Content(box, kTorch, 1);
  Content(box, kRations, 3);
  const CGContainerUse destroy{1, 1};
  EXPECT_EQ(Use("S3{RETURN}5{RETURN}S3{RETURN}2{RETURN}R4{RETURN}1{RETURN}R2{RETURN}2{RETURN}D2{RETURN}Y{RETURN}",
                0, &destroy),
            1);
  EXPECT_TRUE(ShowsLine("You may only split up to 4")) << AllText();
  EXPECT_TRUE(ShowsText("Option (M for menu)? Destroy\n")) << AllText();
  EXPECT_TRUE(ShowsText("Are you sure? YES")) << AllText();
  // Split: 1:2 2:3 4:1 1:3; reorder the fourth to the head: 1:3 1:2 2:3 4:1; the second
  // to itself changes nothing; destroy the second.
  EXPECT_EQ(Contents(box), "1:3 2:3 4:1");
  EXPECT_TRUE(WeightKept(box));
  display->Clear();
  EXPECT_EQ(Use("D1{RETURN}N"), 1);
  EXPECT_EQ(Contents(box), "1:3 2:3 4:1");
}

// A key the menu does not offer ends the dialogue, T and D among them when not allowed; M
// shows the menu again.
TEST_F(GameContainerMenuTest, StepsNotAllowedEndTheDialogue) {
  const CGContainerUse none{0, 0};
  EXPECT_EQ(Use("MT", 0, &none), 1);
  EXPECT_EQ(AllText(),
            "L: List content\nP: Put in content\nC: Combine items\nS: Split items\nR: Reorder item\n"
            "M: Display menu\n(<RETURN> to exit)\nOption? Menu\n"
            "L: List content\nP: Put in content\nC: Combine items\nS: Split items\nR: Reorder item\n"
            "M: Display menu\n(<RETURN> to exit)\nOption?\n");
  display->Clear();
  Content(box, kRations, 2);
  EXPECT_EQ(Use("LD"), 1);
  EXPECT_TRUE(ShowsText("Option? List\n1: 2 Rations\nWeight: 1/1.5\nOption (M for menu)?\n")) << AllText();
  EXPECT_EQ(game.UseContainer(nullptr, 0, 0, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (UseContainer): Missing parameter"));
}

}  // namespace
