// A buy/sell store on its own: prices, choosing and paying for a lot with money and a
// merchant's credit, and buying back from a PC, with scripted keys.
#include "rules/store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/creature.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "framework/text_display.h"
#include "rules_fixture.h"
#include "support/console_fixture.h"
#include "support/item_defs.h"

namespace {

// Runs a store of three lots through pricing, buying, access and selling, with keys scripted
// before a call and the console read after it. BuyWith and SellWith queue the keys and call the
// store, whose answers land in result and in the sum passed by pointer. Buy takes the money itself
// and books credit on the merchant, while Sell reports the lot and the sum and leaves the
// inventory alone. Within a test the store keeps its settings, so later blocks build on what
// earlier ones changed.
enum : int { kGold = 1, kRations, kSword, kTorch };

class StoreTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    ASSERT_EQ(store.Init(4), 1);
    // A price is for the whole lot: five rations cost 10 together. The player counts lots from 1
    // but store.items counts from 0, so choice 2 is items[1], and the tests below use both.
    store.AddItem(kTradeItem, kSword, 30, 1, "Short Sword", "'Mind the edge.'");
    store.AddItem(kTradeItem, kRations, 10, 5, "Rations", nullptr);
    store.AddItem(kTradeFlag, 9, 100, 1, "Town pass", nullptr);
    // The three messages mark how a visit ended: exitMessage when no valid lot or count was
    // chosen, yesMessage after a purchase, noMessage after N at the verify question.
    store.exitMessage = "'Come again.'";
    store.yesMessage = "'Done.'";
    store.noMessage = "'As you like.'";
    store.sellPercent = 50;
  }
  // Chooses lot with keys, then runs Buy with money at factor 1.
  bool BuyWith(const std::string& keys, std::int32_t* money, CGCreature* merchant = nullptr) {
    ScriptKeys(keys);
    return store.Buy(&result, money, 1.0f, merchant);
  }
  CGStore store;
  CGStoreItem result;
};

TEST_F(StoreTest, PricesFollowTheFactorTheModifierAndTheSellShare) {
  // Some rows worked out: 5 x 1.05 is 5.25 and becomes 5; 2 x 0.1 is 0.2 and is raised to 1; 4 x
  // 1.05 is 4.2, of which half is sold for 2. A base of 0 stays 0, and so does a sale at 0
  // percent, in spite of the minimum of 1.
  struct Case {
    const char* name;
    std::uint8_t usePriceMod;
    float priceMod;
    std::uint8_t sellPercent;
    std::int32_t base;
    float factor;
    int sell;
    int price;
  } cases[] = {
      {"factor 0.95", 1, 1.0f, 50, 100, 0.95f, 0, 95},
      {"factor not used", 0, 1.0f, 50, 100, 0.95f, 0, 100},
      {"modifier", 1, 1.5f, 50, 100, 1.0f, 0, 150},
      {"rounded half up", 1, 1.0f, 50, 5, 1.05f, 0, 5},
      {"at least 1", 1, 0.1f, 50, 2, 1.0f, 0, 1},
      {"nothing costs nothing", 1, 1.0f, 50, 0, 1.0f, 0, 0},
      {"a negative modifier", 1, -2.0f, 50, 10, 1.0f, 0, 1},
      {"past 32 bits", 1, 1e12f, 50, 100, 1.0f, 0, INT32_MAX},
      {"sold at 50 %", 1, 1.0f, 50, 100, 1.0f, 1, 50},
      {"sold at 30 %: 100 / 30 in floating point", 1, 1.0f, 30, 100, 1.0f, 1, 30},
      {"sold with the factor", 1, 1.0f, 50, 4, 1.05f, 1, 2},
      {"sold at least for 1", 1, 1.0f, 1, 1, 1.0f, 1, 1},
      {"a store that does not buy", 1, 1.0f, 0, 100, 1.0f, 1, 0},
      {"sold with a zero modifier", 1, 0.0f, 50, 100, 1.0f, 1, 1},
  };
  for (const Case& c : cases) {
    // The rows share one store, so each sets all three fields and depends on no earlier row.
    store.usePriceMod = c.usePriceMod;
    store.priceMod = c.priceMod;
    store.sellPercent = c.sellPercent;
    EXPECT_EQ(store.GetPrice(c.base, c.factor, c.sell), c.price) << c.name;
  }
}

TEST_F(StoreTest, ALotIsChosenFromTheListPricedAndPaidFor) {
  store.listHeader = "Wares:";
  std::int32_t money = 100;
  // No verify prompt has been set, so the lot number is the only input and the expected text has
  // no second question.
  ASSERT_TRUE(BuyWith("2{RETURN}", &money));
  EXPECT_EQ(money, 90);
  EXPECT_EQ(result.kind, kTradeItem);
  EXPECT_EQ(result.id, kRations);
  EXPECT_EQ(result.quantity, 5);
  EXPECT_EQ(AllText(),
            "Wares:\n"
            "1: 1 Short Sword for 30\n"
            "2: 5 Rations for 10\n"
            "3: 1 Town pass for 100\n"
            "? 2\n"
            "'Done.'\n");
}

TEST_F(StoreTest, CountsBelowOneOrPast32BitsAreRefusedAndCostNothing) {
  store.askQuantity = 1;
  store.verify = 0;
  struct Case {
    const char* typed;
    bool bought;
    std::int32_t moneyAfter;
    std::int32_t quantity;
  } cases[] = {
      {"-1", false, 1000, 0},
      {"0", false, 1000, 0},
      {"", false, 1000, 0},
      {"99999999999", false, 1000, 0},  // the count saturates; its price would not fit
      {"3", true, 970, 15},
  };
  for (const Case& c : cases) {
    display->Clear();
    // Cleared for each row, so that a refused purchase which still wrote a quantity would show.
    result.quantity = 0;
    std::int32_t money = 1000;
    // The first number picks the lot, the second is how many lots. A count of 3 costs 3 x 10,
    // leaving 970 of 1000, and yields 3 x 5 = 15 rations.
    EXPECT_EQ(BuyWith("2{RETURN}" + std::string(c.typed) + "{RETURN}", &money), c.bought) << c.typed;
    EXPECT_EQ(money, c.moneyAfter) << c.typed;
    EXPECT_EQ(result.quantity, c.quantity) << c.typed;
    EXPECT_EQ(ShowsLine("'Come again.'"), !c.bought) << c.typed << "\n" << AllText();
  }
  // A lot whose quantity times the count passes 32 bits is refused as well.
  store.items[1].quantity = 1 << 30;
  std::int32_t money = 1000;
  // Two lots of 2^30 units make 2^31, one more than a signed 32-bit number holds. They cost only
  // 20 of the 1000, so the refusal cannot come from lack of money.
  EXPECT_FALSE(BuyWith("2{RETURN}2{RETURN}", &money));
  EXPECT_EQ(money, 1000);
}

TEST_F(StoreTest, TheVerifyPromptIsAFormatOnlyInItsOwnOrder) {
  store.askQuantity = 1;
  // The values a prompt may use are the name, the total price and the units in a lot, in that
  // order. SetVerifyPrompt records in verifyPromptFits whether the text keeps to them.
  store.SetVerifyPrompt("Buy %s: %d gold for %d lots of %d? ");  // one value too many
  EXPECT_EQ(store.verifyPromptFits, 0);
  store.SetVerifyPrompt("%d %s");
  std::int32_t money = 100;
  EXPECT_FALSE(BuyWith("1{RETURN}2{RETURN}N", &money));
  // A prompt in the wrong order is printed as plain text with its percent signs, followed by the
  // echoed answer. Used as a format, it would read a number where the name is passed.
  EXPECT_TRUE(ShowsLine("%d %sNO")) << AllText();
  EXPECT_TRUE(ShowsLine("'As you like.'"));
  EXPECT_EQ(money, 100);

  display->Clear();
  store.SetVerifyPrompt("Buy %s for %d (%d a lot)? ");
  EXPECT_TRUE(BuyWith("2{RETURN}2{RETURN}Y", &money));
  // 20 is the total for two lots, but 5 is the size of one lot; the 10 units bought appear only in
  // result.
  EXPECT_TRUE(ShowsLine("Buy Rations for 20 (5 a lot)? YES")) << AllText();
  EXPECT_EQ(money, 80);
  EXPECT_EQ(result.quantity, 10);
}

TEST_F(StoreTest, ChoicesOutsideTheListAndStoresWithoutSelection) {
  std::int32_t money = 100;
  // With three lots, 0 and 4 lie just outside the valid choices. None of the four inputs may cost
  // anything, which the 70 left after the next purchase confirms.
  for (const char* typed : {"0", "4", "", "x"}) {
    display->Clear();
    EXPECT_FALSE(BuyWith(std::string(typed) + "{RETURN}", &money)) << typed;
    EXPECT_TRUE(ShowsLine("'Come again.'")) << typed;
  }
  // Without selection the first lot is taken, with no list and no question.
  display->Clear();
  store.select = 0;
  store.verify = 0;
  EXPECT_TRUE(BuyWith("", &money));
  EXPECT_EQ(result.id, kSword);
  EXPECT_EQ(money, 70);
  EXPECT_EQ(AllText(), "'Mind the edge.'\n'Done.'\n");
  // A menu prompt replaces the list, line by line.
  display->Clear();
  store.select = 1;
  store.menuPrompt = "1) a sword\n2) bread";
  EXPECT_TRUE(BuyWith("1{RETURN}", &money));
  EXPECT_TRUE(ShowsLine("1) a sword"));
  EXPECT_TRUE(ShowsLine("2) bread? 1")) << AllText();  // the last line is the question
  EXPECT_FALSE(ShowsText("for 30"));

  display->Clear();
  // Both calls fail on their arguments before a key is read. A factor of 0 counts as out of range,
  // not as a way to give goods away.
  EXPECT_FALSE(store.Buy(nullptr, &money, 1.0f, nullptr));
  EXPECT_FALSE(store.Buy(&result, &money, 0.0f, nullptr));
  EXPECT_EQ(AllText(),
            "ERROR (CGStore::Buy): Missing parameter\n"
            "ERROR (CGStore::Buy): Price modifer out of range\n");
}

TEST_F(StoreTest, AMerchantKeepsPartPaymentsAsCredit) {
  store.useCredit = 1;
  store.verify = 0;
  CGCreature merchant;
  // Short of money: the PC may pay part now.
  std::int32_t money = 20;
  // Buy returns false although money changes hands: the 20 goes to the merchant as credit, and the
  // lot is not handed over until all 30 is paid.
  EXPECT_FALSE(BuyWith("1{RETURN}Y", &money, &merchant));
  EXPECT_EQ(money, 0);
  EXPECT_EQ(merchant.credit, 20);
  EXPECT_TRUE(ShowsLine("You don't have that much! (costs 30, you have 20)")) << AllText();
  EXPECT_TRUE(ShowsLine("Would you like to pay for some of that now? YES"));

  // The credit shows in the list and counts as money.
  display->Clear();
  money = 15;
  // The credit of 20 is used first, so only 10 of the 15 is taken and 5 remains.
  EXPECT_TRUE(BuyWith("1{RETURN}", &money, &merchant));
  EXPECT_EQ(money, 5);
  EXPECT_EQ(merchant.credit, 0);
  EXPECT_TRUE(ShowsLine("Credit: 20")) << AllText();
  EXPECT_TRUE(ShowsLine("You have already paid 20 of 30"));

  // Credit beyond the price stays owed.
  merchant.credit = 50;
  money = 0;
  EXPECT_TRUE(BuyWith("1{RETURN}", &money, &merchant));
  EXPECT_EQ(merchant.credit, 20);

  // The credit is narrower than money: what it cannot hold stays with the PC.
  merchant.credit = 65500;
  money = 100;
  store.items[0].price = 70000;
  // Credit and money make 65600, short of 70000, so part payment is offered. The credit has room
  // for 65535 - 65500 = 35, so only 35 of the 100 is taken.
  EXPECT_FALSE(BuyWith("1{RETURN}Y", &money, &merchant));
  EXPECT_EQ(merchant.credit, 65535);
  EXPECT_EQ(money, 65);

  // No prepayment at a store without credit, or with no money.
  store.useCredit = 0;
  display->Clear();
  // The merchant still holds a credit of 65535, but with useCredit off it is neither shown nor
  // counted. No Y is scripted, since no question may come.
  EXPECT_FALSE(BuyWith("1{RETURN}", &money, &merchant));
  EXPECT_FALSE(ShowsText("Would you like"));
  EXPECT_FALSE(ShowsText("already paid"));
}

TEST_F(StoreTest, AccessByClassAndRace) {
  store.requiredClass = 2;
  store.classRefusal = "Only mages may enter.";
  store.requiredRace = 3;
  store.raceRefusal = "No humans.";
  // The arguments are class, then race. Each of the two refusals prints just its own message, and
  // a requirement of 0 admits everyone.
  EXPECT_EQ(store.CheckAccess(1, 3), 0);
  EXPECT_EQ(store.CheckAccess(2, 1), 0);
  EXPECT_EQ(store.CheckAccess(2, 3), 1);
  store.requiredClass = store.requiredRace = 0;
  EXPECT_EQ(store.CheckAccess(7, 7), 1);
  EXPECT_EQ(AllText(), "Only mages may enter.\nNo humans.\n");

  display->Clear();
  ScriptKeys("SB");
  EXPECT_EQ(store.AskBuyOrSell(), 2);
  EXPECT_EQ(store.AskBuyOrSell(), 1);
  EXPECT_EQ(AllText(), "Buy or sell? SELL\nBuy or sell? BUY\n");
}

// Adds a PC with an inventory and item definitions to the store, for the selling tests. As defs is
// declared before pc, the definitions outlive the inventory that points to them.
class StoreSaleTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    defs.Add(kGold, "Gold Coins", kItemCurrency);
    defs.Add(kRations, "Rations", kItemFood);
    defs.Add(kSword, "Short Sword", kItemWeapon);
    ASSERT_EQ(pc.Init(), 1);
    ASSERT_EQ(pc.inventory->items.Init(8), 1);
    pc.inventory->itemDefs = &defs.items;
  }
  // Sets the number held instead of adding to it, so a test can call it again for the same item.
  void Hold(int id, std::int32_t units) { pc.inventory->GetCreateItem(id)->quantity = units; }
  int SellWith(const std::string& keys) {
    ScriptKeys(keys);
    paid = 0;
    return store.Sell(&result, &paid, 1.0f, &pc);
  }
  TestItemDefs defs;
  CGPC pc;
  std::int32_t paid = 0;
};

TEST_F(StoreSaleTest, ThePCSellsWholeLotsOfWhatItHolds) {
  store.sellHeader = "I buy:";
  Hold(kRations, 17);
  // 17 rations are three whole lots of five, and the two left over cannot be sold. At 50 percent a
  // lot brings 5, so two lots bring 10. The Town pass is no item and is missing from the list.
  EXPECT_EQ(SellWith("2{RETURN}2{RETURN}"), 1);
  EXPECT_EQ(AllText(),
            "I buy:\n"
            "1: 1 Short Sword for 15\n"
            "2: 5 Rations for 5\n"
            "? 2\n"
            "How many (you have 3)? 2\n"
            "You sell 10 Rations for 10\n");
  EXPECT_EQ(result.quantity, 10);
  EXPECT_EQ(paid, 10);
  EXPECT_EQ(pc.inventory->GetInvQuantity(kRations), 17) << "the inventory is the game's to change";
}

TEST_F(StoreSaleTest, RefusedSales) {
  Hold(kSword, 1);
  // The only sword held is the readied one, so choosing it must be refused.
  pc.weapon = kSword;
  struct Case {
    const char* keys;
    std::int32_t rations;
    const char* line;
  } cases[] = {
      {"2{RETURN}", 0, "You don't have any!"},
      {"2{RETURN}", 3, "You don't have enough!"},
      {"2{RETURN}5{RETURN}", 10, "You don't have that many!"},
      {"2{RETURN}0{RETURN}", 10, "'Come again.'"},
      {"2{RETURN}{RETURN}", 10, "'Come again.'"},
      {"3{RETURN}", 10, "'Come again.'"},  // not an item: not offered
      {"1{RETURN}", 10, "In use!  You may not sell this item."},
  };
  for (const Case& c : cases) {
    display->Clear();
    Hold(kRations, c.rations);
    // 2 means that no sale took place, while 0 is returned for bad arguments. Three rations are
    // less than one lot of five; ten are two lots, so asking for five is too many.
    EXPECT_EQ(SellWith(c.keys), 2) << c.keys << " " << c.line;
    EXPECT_TRUE(ShowsLine(c.line)) << AllText();
    EXPECT_FALSE(ShowsText("You sell")) << AllText();
  }
  // A second sword that is not the readied one may go.
  display->Clear();
  Hold(kSword, 2);
  EXPECT_EQ(SellWith("1{RETURN}1{RETURN}"), 1);
  EXPECT_TRUE(ShowsLine("You sell 1 Short Sword for 15")) << AllText();
}

TEST_F(StoreSaleTest, AStoreThatDoesNotBuyOffersNothing) {
  Hold(kRations, 10);
  store.sellPercent = 0;
  // The empty script shows that Sell leaves before asking anything.
  EXPECT_EQ(SellWith(""), 2);
  EXPECT_EQ(AllText(), "'Come again.'\n");
  // Neither does one without item lots.
  display->Clear();
  store.sellPercent = 50;
  store.count = 0;
  EXPECT_EQ(SellWith(""), 2);
  EXPECT_EQ(AllText(), "'Come again.'\n");

  display->Clear();
  EXPECT_EQ(store.Sell(&result, nullptr, 1.0f, &pc), 0);
  EXPECT_EQ(store.Sell(&result, &paid, -1.0f, &pc), 0);
  // Without Init this PC has no inventory, which Sell reports as an error of its own.
  CGPC bare;
  EXPECT_EQ(store.Sell(&result, &paid, 1.0f, &bare), 0);
  EXPECT_EQ(AllText(),
            "ERROR (CGStore::Sell): Missing parameter\n"
            "ERROR (CGStore::Sell): Price modifer out of range\n"
            "ERROR (CGStore::Sell): Missing inventory\n");
}

}  // namespace
