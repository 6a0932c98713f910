// Stores run by the game object on the demo: the rules' worked examples, the PC's money and
// a merchant's credit through a purchase, refusals, and sales out of the inventory.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/npc_def.h"
#include "data/store_item.h"
#include "data/vehicle.h"
#include "framework/vpt_list.h"
#include "rules/repair_store.h"
#include "rules/store.h"
#include "rules/stores_loader.h"
#include "trade_fixture.h"

namespace {

// Plays store visits with scripted keys and checks the text shown, the gold, the merchant's credit
// and what the character holds afterwards. Prices and requirements are changed on the scenario's
// own store objects, so a change stays in force for the later cases of the same test. A few cases
// call the price functions directly, and one talks to a creature instead of visiting a store. Run
// clears the display before each visit, so the checks after it see the text of that visit alone.
class GameStoresTest : public TradeTest {
 protected:
  // Looked up anew on each call through the scenario's store list, so neither helper can be used
  // while that list is moved away.
  CGStore* Tobin() const { return GetBuySellStore(game->scenario.stores.get(), 1); }
  CGRepairStore* Hale() const { return GetRepairStore(game->scenario.stores.get(), 2); }
  // At Tobin's store mode 0 asks whether to buy or sell, 1 goes straight to buying and 2 to
  // selling. The keys must be queued before DoStore, which reads them as it runs. The result is 1
  // for a visit that ran its course, even a refused one, and 0 for an error.
  int Run(int store, int mode, const std::string& keys, CGCreature* merchant = nullptr) {
    display->Clear();
    ScriptKeys(keys);
    return game->DoStore(static_cast<std::uint16_t>(store), merchant, mode);
  }
  // Gives a factor in whole thousandths so that it compares as text. Adding 0.5 before the cut
  // rounds positive values only: 0.9875 becomes 988.
  std::string Number(float value) const { return std::to_string(static_cast<int>(value * 1000 + 0.5f)); }
};

// The cases run in order on one character and one set of stores. The second relies on the INT, CHA
// and PCATTRIBMOD set by the first: a quarter of the 0.05 reduction is 0.0125, which gives 0.9875.
TEST_F(GameStoresTest, TheWorkedExamplesOfTheRules) {
  struct Case {
    const char* name;
    std::function<std::string()> run;
    const char* expected;
  } cases[] = {
      {"INT 10, CHA 10 and PCATTRIBMOD 0: factor 0.95, a 100-gold item for 95",
       [&] {
         pc->attributes[3] = pc->attributes[5] = 10;
         game->settings.pcAttribMod = 0;
         const float factor = game->GetPriceFactor(0);
         return Number(factor) + " " + std::to_string(Tobin()->GetPrice(100, factor, 0));
       },
       "950 95"},
      {"a quarter of INT and CHA counts", [&] { return Number(game->GetPriceFactor(25)); }, "988"},
      {"sold at 50 % with factor 1.0 for 50", [&] { return std::to_string(Tobin()->GetPrice(100, 1.0f, 1)); }, "50"},
      {"sold at 30 %: 100 / 30 is 3.33, not 3",
       [&] {
         // In whole numbers 100 / 30 would be 3, and 100 / 3 would pay 33 gold; keeping the
         // fraction gives 30.
         Tobin()->sellPercent = 30;
         return std::to_string(Tobin()->GetPrice(100, 1.0f, 1));
       },
       "30"},
      {"a price rounds to at least 1",
       [&] {
         // 2 * 0.1 is 0.2, which would round to 0 and make the item free without the floor of 1.
         Tobin()->priceMod = 0.1f;
         return std::to_string(Tobin()->GetPrice(2, 1.0f, 0));
       },
       "1"},
      {"30 gold and a credit of 80 buy a 100-gold item: 20 paid, 10 kept, credit 0",
       [&] {
         PlainPrices();
         Tobin()->priceMod = 1.0f;
         // With the quantity and confirmation prompts off, the item's number is the only input the
         // purchase needs.
         Tobin()->askQuantity = 0;
         Tobin()->verify = 0;
         Tobin()->items[0].price = 100;
         Held(kGoldItem)->quantity = 30;
         // The credit is used up before the gold: 100 - 80 leaves 20 to pay out of 30.
         Creature(kTobin)->credit = 80;
         Run(1, 1, "1{RETURN}", Creature(kTobin));
         return std::string(ShowsLine("You have already paid 80 of 100") ? "paid 80 of 100, " : "") +
                std::to_string(Gold()) + " gold, credit " + std::to_string(Creature(kTobin)->credit) + ", swords " +
                std::to_string(pc->inventory->GetInvQuantity(kSwordItem));
       },
       "paid 80 of 100, 10 gold, credit 0, swords 2"},
      {"10 points at 5 each with 30 gold: 6 points for 30",
       [&] {
         PlainPrices();
         // The hull lacks 10 points, which would cost 50 gold. 30 / 5 pays for 6, so the hull goes
         // from 10 to 16.
         Hale()->pricePerPoint = 5;
         Held(kGoldItem)->quantity = 30;
         Run(2, 0, "YY");
         return std::string(ShowsLine("'For what you have, 30 gold buys a patch. Go on?' YES") ? "offered 30, " : "") +
                "hull " + std::to_string(game->world.vehicles->At(1)->hp) + ", gold " + std::to_string(Gold());
       },
       "offered 30, hull 16, gold 0"},
      {"an NPC with COMBATTALK answers while ENRAGED",
       [&] {
         // This case does not go through Run, so it has to clear the earlier output itself.
         display->Clear();
         Creature(kGuard)->aiMode = 7;
         game->scenario.npcDefs->At(3)->npcFlags |= kNPCCombatTalk;
         game->TalkToCreature(Creature(kGuard));
         return Flat(AllText()).substr(0, 16);
       },
       "Mind the cellar,"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.name << "\n" << AllText();
}

TEST_F(GameStoresTest, StoresThatDoNotExistOrRefuseThePC) {
  EXPECT_EQ(Run(9, 1, ""), 0);
  EXPECT_EQ(AllText(), "ERROR (DoStore): Store 9 undefined\n");
  EXPECT_EQ(Run(0, 1, ""), 0);
  // Moving the list out leaves a null pointer in the scenario, which must give an error rather
  // than a crash. It has to be back before Tobin() is called again below.
  auto stores = std::move(game->scenario.stores);
  EXPECT_EQ(Run(1, 1, ""), 0);
  EXPECT_EQ(AllText(), "ERROR (DoStore): Missing store definitions\n");
  game->scenario.stores = std::move(stores);

  Tobin()->requiredRace = 2;
  Tobin()->raceRefusal = "'Humans only, sorry.'";
  EXPECT_EQ(Run(1, 0, ""), 1);  // the default character is of race 1
  // The race requirement is lifted first, so that the class refusal is the only text left to show.
  Tobin()->requiredRace = 0;
  Tobin()->requiredClass = 2;
  Tobin()->classRefusal = "'Mages only.'";
  EXPECT_EQ(Run(1, 0, ""), 1);
  EXPECT_EQ(AllText(), "'Mages only.'\n");
  Tobin()->requiredClass = 1;
  EXPECT_EQ(Run(1, 0, "B{RETURN}"), 1);
  EXPECT_TRUE(ShowsLine("Buy or sell? BUY")) << AllText();
  EXPECT_EQ(Gold(), 100);
}

// Each case turns the first item on sale into something that cannot be handed over. Gold is not
// reset between cases, so a charge in one would also show in the next.
TEST_F(GameStoresTest, APurchaseThatCannotBeGivenCostsNothing) {
  PlainPrices();
  Tobin()->askQuantity = 0;
  Tobin()->verify = 0;
  struct Case {
    const char* name;
    std::uint8_t kind;
    std::uint16_t id;
    const char* line;
  } cases[] = {
      {"an attribute there is none of", kTradeAttrib, 6, "ERROR (AdjustAttrib): Invalid type 6"},
      {"a vehicle with no definition", kTradeVehicle, 9, "ERROR (SetUpVehicle): Could not get definition 9"},
      {"a kind no store knows", 9, 1, "ERROR: Item undefined"},
      {"an item with no definition", kTradeItem, 999, "ERROR (GetInvItemObj): Could not get item: 999"},
  };
  for (const Case& c : cases) {
    Tobin()->items[0].kind = c.kind;
    Tobin()->items[0].id = c.id;
    Creature(kTobin)->credit = 10;
    EXPECT_EQ(Run(1, 1, "1{RETURN}", Creature(kTobin)), 0) << c.name;
    EXPECT_TRUE(ShowsLine(c.line)) << c.name << "\n" << AllText();
    EXPECT_TRUE(ShowsLine("ERROR (DoStore): Could not give result")) << c.name;
    EXPECT_EQ(Gold(), 100) << c.name;
    EXPECT_EQ(Creature(kTobin)->credit, 10) << c.name;
  }
}

// The default character carries 18750 of 24000 thousandths; a ration weighs 30, and Tobin
// sells them twenty to the lot for 10 gold at plain prices.
TEST_F(GameStoresTest, APurchaseSellsOnlyTheLotsThatFitAndChargesForThem) {
  PlainPrices();
  ASSERT_EQ(pc->weight, 18750);
  // The free weight is 24000 - 18750 = 5250 and a lot weighs 20 * 30 = 600, so eight lots (4800)
  // fit and nine (5400) do not. Nine would cost 90 of the 100 gold, so weight is the limit there,
  // not money.
  struct Case {
    const char* name;
    std::function<void()> setUp;
    const char* keys;
    const char* line;  // what the buyer is told
    std::int32_t gold, rations;
  } cases[] = {
      {"nine lots asked, eight fit: eight sold and paid", [] {}, "4{RETURN}9{RETURN}Y",
       "You can carry only 160 Rations (too heavy)", 20, 280},
      {"not one lot fits: nothing asked, nothing paid", [&] { pc->weight = pc->weightCapacity - 100; },
       "4{RETURN}1{RETURN}", "You cannot carry 20 Rations (too heavy)", 100, 120},
      {"the lot would pass the most a PC may hold", [&] { Held(kRationsItem)->quantity = 390; },
       "4{RETURN}1{RETURN}", "You cannot carry 20 Rations (already have 390 of 400)", 100, 390},
      {"a count that is no number buys nothing", [] {}, "4{RETURN}many{RETURN}", "'Come back any time.'", 100,
       120},
      {"what fits is bought whole", [] {}, "4{RETURN}2{RETURN}Y", "Buy Rations for 20 gold? YES", 80, 160},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Held(kGoldItem)->quantity = 100;
    // Writing the quantity directly does not touch pc->weight. The case with 390 rations therefore
    // still has room by weight and is refused for the count alone, as 410 would pass 400.
    Held(kRationsItem)->quantity = 120;
    pc->weight = 18750;
    // Runs after the resets, which would otherwise overwrite the case's own weight or quantity.
    c.setUp();
    EXPECT_EQ(Run(1, 1, c.keys), 1);
    EXPECT_TRUE(ShowsLine(c.line)) << AllText();
    EXPECT_FALSE(ShowsText("Could not get")) << AllText();
    EXPECT_EQ(Gold(), c.gold);
    EXPECT_EQ(pc->inventory->GetInvQuantity(kRationsItem), c.rations);
    EXPECT_LE(pc->weight, pc->weightCapacity);
  }
  // The map may have no item list at all, so the pointer is tested before the count.
  EXPECT_TRUE(!game->world.items || game->world.items->CountUsed() == 0) << "nothing was left on the floor";
}

TEST_F(GameStoresTest, ASaleMovesTheUnitsAndPaysInGold) {
  PlainPrices();
  EXPECT_EQ(Run(1, 0, "S5{RETURN}2{RETURN}"), 1);
  EXPECT_TRUE(ShowsLine("Buy or sell? SELL")) << AllText();
  EXPECT_TRUE(ShowsLine("How many (you have 2)? 2"));
  EXPECT_TRUE(ShowsLine("You sell 2 Torch for 4"));
  EXPECT_EQ(pc->inventory->GetInvQuantity(kTorchItem), 0);
  EXPECT_EQ(Gold(), 104);
  // Scripts may make a store that does not buy sell: it offers nothing.
  Tobin()->sellPercent = 0;
  // No keys are queued, since the visit must end without asking for anything.
  EXPECT_EQ(Run(1, 2, ""), 1);
  EXPECT_EQ(AllText(), "'Come back any time.'\n");
  // Without a currency item the sale cannot be paid: nothing moves.
  Tobin()->sellPercent = 50;
  delete pc->inventory->items.At(kGoldItem);
  // The slot is cleared after the delete so that the inventory does not keep a pointer to a freed
  // item.
  pc->inventory->items.SetAt(kGoldItem, nullptr);
  EXPECT_EQ(Run(1, 2, "4{RETURN}1{RETURN}"), 0);
  EXPECT_TRUE(ShowsLine("ERROR (Sell): Failed")) << AllText();
  EXPECT_EQ(pc->inventory->GetInvQuantity(kRationsItem), 120);
}

}  // namespace
