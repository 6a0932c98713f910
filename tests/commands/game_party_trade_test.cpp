// Trading in the saved party of the fixtures: Wren takes from Cole whole stacks, parts of
// them, a used torch's charges and what will not fit, never an item in use while its owner
// lives; the units are counted on both sides, weights included, and Wren stays active.
#include <gtest/gtest.h>

#include <string>

#include "commands/party_list.h"
#include "commands/party_menu.h"
#include "data/container.h"
#include "data/creature.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/party_game_fixture.h"

namespace {

// Has Wren take items from another member through PartyTakeInv and compares the printed dialogue,
// both inventories and the weights. Take scripts the keys, checks the result and that Wren is
// still the active member, and returns the flattened text; Units and Held then read either side.
// These constants are item IDs, while the keys typed are positions in the printed list: the torch
// has ID 6 but is chosen with 4.
constexpr int kGold = 1, kRations = 2, kSword = 3, kTorch = 6, kChest = 8;
// Cole's list before anything is taken. The numbers are counted anew each time, so once the gold
// is gone the rations move up from 2 to 1.
const std::string kColesItems = "0: None\n1: Gold Coins (50)\n2: Rations (5)\n3: Short Sword (1)\n4: Torch (3)\n";

class GamePartyTradeTest : public PartyGameTest {
 protected:
  void SetUp() override {
    PartyGameTest::SetUp();
    ASSERT_NE(StartParty(DemoMapFile("")), nullptr) << AllText();
    // Rations as the members' files weigh them: 500 thousandths, at most 99 to a character.
    CGItemDef* rations = game->scenario.itemDefs->At(kRations);
    rations->weight = 500;
    rations->max = 99;
    display->Clear();
  }
  // PartyTakeInv from the slot with the keys typed; what it printed, long lines read whole.
  std::string Take(int slot, const std::string& keys, int result = 1) {
    // The output is cleared before each call, so the returned text belongs to this trade alone.
    display->Clear();
    PlayThroughTheGame();
    ScriptKeys(keys);
    EXPECT_EQ(game->PartyTakeInv(slot), result) << keys;
    EXPECT_EQ(game->turn.currentPC, Member(1)) << keys;
    return Flat(AllText());
  }
  static CGItem* Held(CGPC* pc, int id) { return pc->inventory->GetItem(id); }
  // A missing entry and one with no units both count as 0.
  static int Units(CGPC* pc, int id) {
    const CGItem* item = Held(pc, id);
    return item ? item->quantity : 0;
  }
};

TEST_F(GamePartyTradeTest, WholeAndPartStacksChangeHandsWithTheirWeight) {
  CGPC* wren = Member(1);
  CGPC* cole = Member(4);
  EXPECT_EQ(Take(4, "1{RETURN}50{RETURN}"), Flat(kColesItems + "Which? 1\nThere are 50; move how many? 50\n"));
  // Wren had 10 coins of her own, and the 50 join her stack.
  EXPECT_EQ(Units(wren, kGold), 60);
  EXPECT_EQ(Units(cole, kGold), 0);
  EXPECT_EQ(wren->weight, 60);
  EXPECT_EQ(cole->weight, 8500);

  EXPECT_EQ(Take(4, "1{RETURN}2{RETURN}"),
            Flat("0: None\n1: Rations (5)\n2: Short Sword (1)\n3: Torch (3)\nWhich? 1\nThere are 5; move how many? 2\n"));
  EXPECT_EQ(Units(wren, kRations), 2);
  EXPECT_EQ(Units(cole, kRations), 3);
  // Two rations at 500 make 1000, added to Wren's 60 and taken from Cole's 8500.
  EXPECT_EQ(wren->weight, 60 + 1000);
  EXPECT_EQ(cole->weight, 8500 - 1000);
}

TEST_F(GamePartyTradeTest, AnItemInUseStaysWithItsLivingOwner) {
  CGPC* cole = Member(4);
  // The refusal comes right after the choice, so no count is typed.
  EXPECT_EQ(Take(4, "3{RETURN}"), Flat(kColesItems + "Which? 3\nIn use!  You may not take this item.\n"));
  EXPECT_EQ(Units(cole, kSword), 1);
  cole->creature->hp = 0;
  Take(4, "3{RETURN}");
  EXPECT_EQ(Units(Member(1), kSword), 1) << "the dead need no sword";
  EXPECT_EQ(Units(cole, kSword), 0);
}

TEST_F(GamePartyTradeTest, TheUsedTorchTravelsWithTheWholeStackOnly) {
  CGPC* wren = Member(1);
  CGPC* cole = Member(4);
  // One of Cole's three torches is used and has 40 charges left. A part of the stack is made up of
  // whole torches, so Wren gets two with 100 and the used one stays behind.
  Take(4, "4{RETURN}2{RETURN}");
  EXPECT_EQ(Units(wren, kTorch), 2);
  EXPECT_EQ(Held(wren, kTorch)->charges, 100) << "whole torches";
  EXPECT_EQ(Units(cole, kTorch), 1);
  EXPECT_EQ(Held(cole, kTorch)->charges, 40);
  Take(4, "4{RETURN}");  // the last one: no question
  EXPECT_EQ(Units(wren, kTorch), 3);
  // The stack has one charge value for its used torch, so after merging 2 + 1 it must show 40, or
  // the trade would refill the torch.
  EXPECT_EQ(Held(wren, kTorch)->charges, 40) << "the used one came along";
  EXPECT_EQ(Units(cole, kTorch), 0);
}

// What a chest holds goes with it, unless the taker carries a chest already: one would
// replace the other's contents.
TEST_F(GamePartyTradeTest, AChestBringsItsContentsButNeverOverAnother) {
  CGPC* wren = Member(1);
  CGPC* cole = Member(4);
  auto* coles = new CIContainer;
  // GiveInvItem gives to the active member, who is Wren here.
  ASSERT_EQ(game->GiveInvItem(kChest, 1), 1);
  CGItem* wrensChest = Held(wren, kChest);
  wrensChest->SetContents(kItemIContainer, new CIContainer);
  void* wrensContents = wrensChest->contents;
  {
    // Makes Cole the current member for this block only; Wren has to be current again before Take,
    // which trades on her behalf.
    CurrentMemberScope scope(*game, cole);  // Cole picks up his chest
    ASSERT_EQ(game->GiveInvItem(kChest, 1), 1);
  }
  Held(cole, kChest)->SetContents(kItemIContainer, coles);
  EXPECT_EQ(Take(4, "5{RETURN}"),
            Flat("0: None\n1: Gold Coins (50)\n2: Rations (5)\n3: Short Sword (1)\n4: Torch (3)\n5: Oak Chest (1)\n"
                 "Which? 5\nYou already carry one of these\n"));
  // After the refusal both chests must still hold the very containers they had.
  EXPECT_EQ(wrensChest->contents, wrensContents);
  EXPECT_EQ(Held(cole, kChest)->contents, coles);
  // Wren's chest is emptied and then removed, so that she no longer counts as carrying one.
  wrensChest->SetContents(kItemIContainer, nullptr);
  game->RemoveInvItemQty(wrensChest, 1);
  Take(4, "5{RETURN}");
  EXPECT_EQ(Units(wren, kChest), 1);
  // The item record outlives its last unit: this pointer, taken before the removal, shows the
  // chest that came from Cole.
  EXPECT_EQ(wrensChest->contents, coles);
  // The container now belongs to Wren's chest, so Cole's leftover entry must not point to it as
  // well.
  EXPECT_EQ(Held(cole, kChest)->contents, nullptr);
  EXPECT_EQ(Units(cole, kChest), 0);
}

TEST_F(GamePartyTradeTest, OnlyWhatFitsIsTaken) {
  CGPC* wren = Member(1);
  // 97 + 5 is 102, three over the limit of 99, so two rations move and three stay with Cole.
  ASSERT_EQ(game->GiveInvItem(kRations, 97), 1);
  EXPECT_EQ(Take(4, "2{RETURN}5{RETURN}"),
            Flat(kColesItems + "Which? 2\nThere are 5; move how many? 5\nCould not get 3 Rations (already have 97 of "
                               "99)\nYou are only able to take 2\n"));
  EXPECT_EQ(Units(wren, kRations), 99);
  EXPECT_EQ(Units(Member(4), kRations), 3);
  // Wren is at 99 now, so nothing fits, and the line about how many she can take is left out.
  EXPECT_EQ(Take(4, "2{RETURN}1{RETURN}"),
            Flat("0: None\n1: Gold Coins (50)\n2: Rations (3)\n3: Short Sword (1)\n4: Torch (3)\n"
                 "Which? 2\nThere are 3; move how many? 1\nCould not get 1 Rations (already have 99 of 99)\n"));
  EXPECT_EQ(Units(Member(4), kRations), 3);
}

TEST_F(GamePartyTradeTest, NothingForAWrongSlotItemOrCount) {
  // Slots 0 and 5 lie just outside the party of four, and 51 is one more than Cole has. 4294967297
  // is 2^32 + 1, which would become a valid 1 if cut to 32 bits. These wrong choices still return
  // 1.
  const struct {
    int slot;
    const char* keys;
    std::string text;
  } cases[] = {
      {0, "", "NONE!"},
      {5, "", "NONE!"},
      {1, "", "You cannot trade to yourself!"},
      {4, "{RETURN}", Flat(kColesItems + "Which? NONE!")},
      {4, "0{RETURN}", Flat(kColesItems + "Which? 0 NONE!")},
      {4, "9{RETURN}", Flat(kColesItems + "Which? 9 NONE!")},
      {4, "1{RETURN}{RETURN}", Flat(kColesItems + "Which? 1 There are 50; move how many? NONE!")},
      {4, "1{RETURN}51{RETURN}", Flat(kColesItems + "Which? 1 There are 50; move how many? 51 NONE!")},
      {4, "1{RETURN}4294967297{RETURN}", Flat(kColesItems + "Which? 1 There are 50; move how many? 4294967297 NONE!")},
  };
  for (const auto& c : cases) EXPECT_EQ(Take(c.slot, c.keys), c.text + " ") << c.keys;  // the line break
  EXPECT_EQ(Units(Member(4), kGold), 50);
  game->turn.party.reset();
  // The active member belonged to the party just destroyed, so the pointer is cleared too. Take
  // cannot be used here, as it checks member 1.
  game->turn.currentPC = nullptr;
  display->Clear();
  EXPECT_EQ(game->PartyTakeInv(4), 0);
  EXPECT_EQ(AllText(), "ERROR (PartyTakeInv): No party\n");
}

}  // namespace
