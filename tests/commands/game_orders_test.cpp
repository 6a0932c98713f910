// The orders the player sets from the options menu, on a game of the demo's default
// character: the known complex spells (three spells costing 2, 5 and 9 SP), and the inventory
// order with its custom-order flag: restored, set to the definition order, reordered.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/cspell.h"
#include "data/pc.h"
#include "data/word_list.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "rules/inventory_order.h"
#include "support/demo_game_fixture.h"

namespace {

class OrdersTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    WriteTextFile("DATA1/cspells.dat",
                  "BRAXOLINDE1997 DATA V1\nLIST: 4\nSPELL: 1 \"Spark\"\nSP: 2\nSPELL: 2 \"Mend Wounds\"\nSP: 5\n"
                  "SPELL: 3 \"Firestorm\"\nSP: 9\n");
    ASSERT_NE(StartWithDefaultCharacter(), nullptr) << AllText();
    pc = game->turn.currentPC;
    display->Clear();
  }
  static std::vector<int> Values(const std::uint16_t* items, int count) {
    return items ? std::vector<int>(items, items + count) : std::vector<int>{};
  }
  std::vector<int> Order() const {
    const CWList* order = game->turn.invOrder.get();
    return order ? Values(order->items, order->count) : std::vector<int>{};
  }
  std::vector<int> DefinitionOrder() const {
    const std::unique_ptr<CWList> made(CreateInvOrderList(game->scenario.itemDefs.get()));
    return Values(made->items, made->count);
  }
  bool Custom() const { return game->turn.invOrderFlags & kInvOrderCustom; }
  // The menu answered with keys: its result, and what it printed after "Which? ".
  int Options(const std::string& keys, std::string* said, int autoPause = 0) {
    display->Clear();
    display->SetAutoPause(autoPause);
    ScriptKeys(keys);
    const int result = game->InventoryOptions();
    const std::string text = AllText();
    const std::size_t at = text.find("Which?");
    *said = at == std::string::npos ? text : text.substr(text.compare(at, 7, "Which? ") == 0 ? at + 7 : at + 6);
    return result;
  }
  CGPC* pc = nullptr;
};

TEST_F(OrdersTest, KnownSpellsAreListedAsAffordableAndMoved) {
  auto* known = new CWArray;
  ASSERT_EQ(known->Reserve(3), 1);
  for (std::uint16_t id : {1, 2, 3}) known->Add(id);
  pc->spells = known;  // the character owns it
  pc->sp = 6;
  // 3 names no affordable spell: asked again.
  ScriptKeys("2{RETURN}1{RETURN}3{RETURN}{RETURN}");
  EXPECT_EQ(game->ReorderKnownSpellList(), 1);
  EXPECT_EQ(AllText(),
            "1: Spark (2 SP)\n2: Mend Wounds (5 SP)\n(<RETURN> to exit)\nMove which? 2\nTo where? 1\n"
            "1: Mend Wounds (5 SP)\n2: Spark (2 SP)\n(<RETURN> to exit)\nMove which? 3\n"
            "1: Mend Wounds (5 SP)\n2: Spark (2 SP)\n(<RETURN> to exit)\nMove which?\nCMD:");
  EXPECT_EQ(Values(known->items, known->count), (std::vector<int>{2, 1, 3}));

  // An empty list is an internal fault; no list and no spells in the scenario are answers.
  known->count = 0;
  display->Clear();
  EXPECT_EQ(game->ReorderKnownSpellList(), 0);
  EXPECT_EQ(AllText(), "ERROR (ReorderKnownSpellList): Invalid list size 0\nCMD:");
  pc->spells = nullptr;
  delete known;
  display->Clear();
  EXPECT_EQ(game->ReorderKnownSpellList(), 1);
  EXPECT_EQ(AllText(), "No list of known spells\nCMD:");
  std::unique_ptr<CGCSpellList> spells = std::move(game->scenario.cspells);
  display->Clear();
  EXPECT_EQ(game->ReorderKnownSpellList(), 1);
  game->scenario.cspells = std::move(spells);
  EXPECT_EQ(AllText(), "Complex spells are not defined\nCMD:");
}

TEST_F(OrdersTest, TheDefinitionOrderBecomesTheCustomOrderOnlyWhenConfirmed) {
  const std::vector<int> defaults = Order();
  ASSERT_FALSE(defaults.empty()) << "DefaultsLast.dat's order";
  ASSERT_NE(defaults, DefinitionOrder());
  ASSERT_FALSE(Custom());
  std::string said;
  EXPECT_EQ(Options("D", &said), 1);
  EXPECT_EQ(said, "Restore default order\nNo custom order defined\n");
  EXPECT_TRUE(ShowsLine("*** Inventory Options ***"));
  EXPECT_FALSE(ShowsText("(Custom order currently defined)"));

  EXPECT_EQ(Options("SN", &said), 1);
  EXPECT_EQ(Flat(said),
            "Definition order This will set the custom order to a copy of the definition order (the same order that "
            "was used in older versions). Any existing custom order will be lost. Are you sure you wish to proceed? "
            "NO ");
  EXPECT_EQ(Order(), defaults);
  EXPECT_FALSE(Custom());

  EXPECT_EQ(Options("SY", &said), 1);
  EXPECT_TRUE(said.ends_with("proceed? YES\nCMD:")) << said;
  EXPECT_EQ(Order(), DefinitionOrder());
  EXPECT_TRUE(Custom());

  // The menu says so, and leaves the display's auto-pause as it found it.
  EXPECT_EQ(Options("X", &said, 1), 1);
  EXPECT_EQ(display->GetAutoPause(), 1);
  display->SetAutoPause(0);
  EXPECT_TRUE(ShowsLine("(Custom order currently defined)")) << AllText();
  EXPECT_EQ(said, "\nCMD:");
}

TEST_F(OrdersTest, RestoringTheDefaultKeepsTheCustomOrderUntilTheDefaultIsIn) {
  const std::vector<int> defaults = Order();
  std::string said;
  ASSERT_EQ(Options("SY", &said), 1);
  const CWList* custom = game->turn.invOrder.get();

  EXPECT_EQ(Options("DN", &said), 1);
  EXPECT_EQ(said, "Restore default order\nAre you sure you wish to delete your custom inventory order? NO\n");
  EXPECT_TRUE(Custom());

  // Without item definitions no order can be read.
  auto defs = std::move(game->scenario.itemDefs);
  CVPListOf<CGItemDef> none;
  game->scenario.itemDefs.reset(&none);
  EXPECT_EQ(Options("DY", &said), 0);
  (void)game->scenario.itemDefs.release();  // the test's
  game->scenario.itemDefs = std::move(defs);
  EXPECT_TRUE(said.ends_with("ERROR (InventoryOptions): Could not load inventory order list\nCMD:")) << said;
  EXPECT_EQ(game->turn.invOrder.get(), custom);
  EXPECT_EQ(Order(), DefinitionOrder());
  EXPECT_TRUE(Custom());

  // Nor from a defaults file that is there but cannot be read.
  std::filesystem::rename("DATA1/DefaultsLast.dat", "DefaultsLast.dat");
  std::filesystem::create_directory("DATA1/DefaultsLast.dat");
  EXPECT_EQ(Options("DY", &said), 0);
  std::filesystem::remove("DATA1/DefaultsLast.dat");
  std::filesystem::rename("DefaultsLast.dat", "DATA1/DefaultsLast.dat");
  EXPECT_TRUE(said.ends_with("ERROR (InventoryOptions): Could not load inventory order list\nCMD:")) << said;
  EXPECT_EQ(game->turn.invOrder.get(), custom);
  EXPECT_TRUE(Custom());

  EXPECT_EQ(Options("DY", &said), 1);
  EXPECT_EQ(said, "Restore default order\nAre you sure you wish to delete your custom inventory order? YES\nCMD:");
  // DefaultsLast.dat's order, and the items it leaves out after it, as a load makes it: else
  // a Short Bow held would not be listed.
  ASSERT_EQ(defaults.size(), 17u);
  std::vector<int> expected(defaults.begin(), defaults.begin() + 12);
  for (int id : {13, 14, 15, 16, 17}) expected.push_back(id);
  EXPECT_EQ(Order(), expected);
  EXPECT_FALSE(Custom());
}

TEST_F(OrdersTest, AReorderThatChangesTheOrderMakesItCustom) {
  struct Case {
    const char* name;
    bool emptyList;  // an order list of no positions: ReorderInventory's error
    const char* keys;
    int result;
    bool custom;
  };
  const Case cases[] = {
      {"error", true, "R", 0, false},
      {"unchanged", false, "R{RETURN}", 1, false},
      {"moved", false, "R1{RETURN}2{RETURN}{RETURN}", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->turn.invOrderFlags = 0;
    if (c.emptyList) {
      game->turn.invOrder = std::make_unique<CWList>();
    }
    std::string said;
    EXPECT_EQ(Options(c.keys, &said), c.result);
    EXPECT_EQ(Custom(), c.custom);
    EXPECT_TRUE(said.rfind("Reorder\n", 0) == 0) << said;
    EXPECT_TRUE(said.ends_with("CMD:")) << said;
    if (c.emptyList) {
      EXPECT_TRUE(ShowsLine("ERROR (ReorderInventory): Invalid order list size 0")) << said;
      game->turn.invOrder.reset();  // the demo's order back
      ASSERT_EQ(game->LoadGameDefaultsLastFile("INVORDER:"), 1);
    }
  }
}

}  // namespace
