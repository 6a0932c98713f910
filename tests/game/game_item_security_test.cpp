// Item security: the keep-or-remove rule by map value, container modifier and roll, and the
// check at a map start on the demo's overworld, which takes each removed item off its own cell,
// skips no other item and keeps a chest while its flagged contents are checked.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/map_data.h"
#include "framework/random.h"
#include "game/qmap.h"
#include "game_items_fixture.h"
#include "support/demo_game_fixture.h"

namespace {

class GameItemSecurityTest : public GameItemsTest {};

TEST_F(GameItemSecurityTest, KeepOrRemove) {
  const struct {
    int map;
    bool inContainer;
    int modifier;
    std::vector<int> roll;
    int result;  // 1 keep, 2 remove
    const char* warning;
  } cases[] = {
      {0, false, 0, {24}, 1, nullptr},  // 0 means 25
      {0, false, 0, {25}, 2, nullptr},
      {90, false, 0, {1}, 1, nullptr},   // 1 always keeps
      {0, false, 0, {100}, 2, nullptr},  // 100 always removes
      {40, false, 0, {39}, 1, nullptr},
      {40, false, 0, {40}, 2, nullptr},
      {101, false, 0, {}, 1, nullptr},
      {102, false, 0, {}, 2, nullptr},
      {101, true, 102, {}, 1, nullptr},  // the map decides first
      {0, true, 0, {44}, 1, nullptr},    // 25 + 20
      {0, true, 0, {45}, 2, nullptr},
      {30, true, 101, {}, 1, nullptr},
      {30, true, 102, {}, 2, nullptr},
      {150, false, 0, {99}, 1, "WARNING (CheckItemSecurity): Invalid map target value 150, using 100"},
      {10, true, 150, {99}, 1, "WARNING (CheckItemSecurity): Invalid container modifier 150, using 100"},
  };
  CGItem chest;
  chest.Init(1, defs.Get(kChest));
  game.world.mapData = std::make_unique<CGMapData>();
  for (const auto& c : cases) {
    display->Clear();
    ResetRandom();
    SetRandomScript(c.roll);
    game.world.mapData->security = static_cast<std::uint8_t>(c.map);
    defs.Get(kChest)->security = static_cast<std::uint8_t>(c.modifier);
    CGItem item;
    item.Init(2, defs.Get(kRations));
    item.itemFlags = kItemSecCheck;
    EXPECT_EQ(game.CheckItemSecurity(&item, c.inContainer ? &chest : nullptr), c.result) << c.map << " " << c.modifier;
    EXPECT_EQ(GetRandomLog().size(), c.roll.size()) << c.map << " " << c.modifier;
    // A kept item is not checked again.
    EXPECT_EQ((item.itemFlags & kItemSecCheck) != 0, c.result == 2) << c.map << " " << c.modifier;
    EXPECT_EQ(AllText(), c.warning ? std::string(c.warning) + "\n" : "") << c.map << " " << c.modifier;
  }
}

class GameItemSecurityDemoTest : public DemoGameTest {};

// Three flagged items stacked on one cell under an unflagged one, and a flagged chest holding
// a flagged and an unflagged ration on the next cell.
TEST_F(GameItemSecurityDemoTest, TheCheckAtTheMapStart) {
  ASSERT_NE(StartDemo(DemoMapFile("SECURITY: 40\n"
                                  "ILIST: 8\n"
                                  "I: 1 6 22 31; 1 0\nSECCHECK\n"
                                  "I: 2 2 22 31; 3 0\nSECCHECK\n"
                                  "I: 3 1 22 31; 5 0\nSECCHECK\n"
                                  "I: 4 7 22 31; 1 0\n"
                                  "I: 5 8 23 31; 1 0\nSECCHECK\n"
                                  "INV: 60; 1 2 1; 2 2 1\nSECCHECK\nEND\n"
                                  "END\n")),
            nullptr)
      << AllText();
  // Nothing is checked until leaving a map has armed the check.
  EXPECT_EQ(game->ItemListCheckSecurity(), 1);
  EXPECT_TRUE(GetRandomLog().empty());
  game->world.itemSecurityArmed = 1;
  // Items 1, 2 and 3 in list order: keep, remove, keep; the chest's flagged ration: remove.
  SetRandomScript({10, 40, 39, 80});
  EXPECT_EQ(game->ItemListCheckSecurity(), 1);
  EXPECT_EQ(GetRandomLog().size(), 4u);
  EXPECT_EQ(game->world.itemSecurityArmed, 0);
  CItemList* items = game->world.items.get();
  EXPECT_NE(items->At(1), nullptr);
  EXPECT_EQ(items->At(2), nullptr);
  EXPECT_NE(items->At(3), nullptr);
  EXPECT_NE(items->At(4), nullptr);
  // The removed item's own entry left the stack: the others stand as they stood.
  std::vector<int> stack;
  const CQMapEntry* top = game->world.qmap->GetHead(22, 31, 0);
  for (int n = 0; top && n < 8; ++n) {
    stack.push_back(top->index);
    top = top->next ? game->world.qmap->GetEntry(top->next, 0, 0) : nullptr;
  }
  EXPECT_EQ(stack, (std::vector<int>{4, 3, 1}));
  const CGItem* chest = items->At(5);
  ASSERT_NE(chest, nullptr);
  EXPECT_FALSE(chest->itemFlags & kItemSecCheck);
  const auto* contents = static_cast<const CIContainer*>(chest->contents);
  ASSERT_NE(contents->contents.head, nullptr);
  EXPECT_EQ(static_cast<const CGItem*>(contents->contents.head->item)->id, 1);
  EXPECT_EQ(contents->contents.head->next, nullptr);
  EXPECT_EQ(contents->weight, 30);
  EXPECT_EQ(GetRandomScriptErrors(), "");
  ResetRandom();
}

}  // namespace
