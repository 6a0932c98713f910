// LOOK on the demo's overworld: the prompts of both views, what each kind of object shows,
// hidden objects, the dark, the members of a split party, an item's look script, and the
// creature-state overlay command.
#include <gtest/gtest.h>

#include <string>

#include "commands/party_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/walker_game_fixture.h"

namespace {

// The rat at (24, 34), and the gold (25 coins) at (18, 32) under a second item.
const std::string kObjects = DemoMapFile(
    "CLIST: 4\nC: 1 1 24 34; 3 0 HOSTILE\nEND\n"
    "ILIST: 4\nI: 1 1 18 32; 25 0\nI: 2 2 18 32; 1 0\nEND\n"
    "LLIST: 4\nL: 1 1 20 29; \"<NULL>\" 2 15 20 255\nEND\n");

class GameLookCommandsTest : public WalkerGameTest {
 protected:
  void SetUp() override {
    WalkerGameTest::SetUp();
    ASSERT_NE(StartWalker(kObjects), nullptr) << AllText();
    display->Clear();
  }
  std::string Look(int x, int y) {
    display->Clear();
    EXPECT_EQ(game->LOOK(x, y), 1) << AllText();
    return AllText();
  }
};

TEST_F(GameLookCommandsTest, EachKindOfObjectShowsWhatItIs) {
  EXPECT_EQ(Look(20, 29), "Harrowmere\nThe walls and roofs of Harrowmere.\nCMD:");
  // The rat with 3 of its 6 HP; it attacks when it can.
  CGCreature* rat = game->world.creatures->At(1);
  rat->aiMode = 8;
  const std::string ratText = Look(24, 34);
  EXPECT_EQ(ratText.rfind("Giant Rat\n", 0), 0u) << ratText;
  EXPECT_NE(ratText.find("HP: 50%\nBehavior: Attacking\nCMD:"), std::string::npos) << ratText;
  // Held back: the conditions, and no behaviour while it cannot act.
  rat->sleepEffect = 2;
  rat->armsParalyzed = 1;
  rat->attackTargets = 0x08 | 0x01;
  EXPECT_NE(Look(24, 34).find("HP: 50%\nAlly\nSleeping\nAttacks immobilized\nCMD:"), std::string::npos) << AllText();
  // Two items, the newest on top: the rations, then the gold with its quantity and weight.
  const std::string items = Look(18, 32);
  EXPECT_NE(items.find("Rations\n"), std::string::npos) << items;
  EXPECT_NE(items.find("-- Gold Coins (25)\n"), std::string::npos) << items;
  EXPECT_NE(items.find("Weight: 0.025"), std::string::npos) << items;
  // A plain square names its tile.
  EXPECT_EQ(Look(21, 31), "Grass\nCMD:");
  EXPECT_EQ(Look(5, 5), "Deep water\nCMD:");
}

TEST_F(GameLookCommandsTest, HiddenObjectsAndTheDark) {
  // An item whose definition is HIDDEN leaves the tile's name.
  game->world.items->At(2)->def->itemFlags |= kItemHidden;
  game->world.items->At(1)->def->itemFlags |= kItemHidden;
  EXPECT_EQ(Look(18, 32), "Grass\nCMD:");
  // A creature whose tile carries a HIDDEN effect (the demo's effect 7) is not seen.
  int index = 0;
  ASSERT_TRUE(game->displays.ohTileSet->FindIndex(40, &index));
  game->displays.ohTileSet->GetAt(index)->group = 7;
  EXPECT_EQ(Look(24, 34), "Grass\nCMD:");
  game->displays.dark = 1;
  EXPECT_EQ(Look(24, 34), "DARKNESS!\nCMD:");
}

TEST_F(GameLookCommandsTest, ASplitPartyShowsTheMembersOnTheSquare) {
  CGPC* ash = JoinParty("Ash", 5, 8);
  ash->creature->delay = 2;
  ash->creature->x = 22;
  ash->creature->y = 30;
  game->turn.splitTurn = 1;
  EXPECT_EQ(Look(22, 30), "Ash (5/8)\nDelayed\nCMD:");
  game->turn.splitTurn = 0;
  EXPECT_EQ(Look(22, 30), "Road\nCMD:") << "an unsplit party stands together";
}

TEST_F(GameLookCommandsTest, AnItemWithALookScriptRunsIt) {
  WriteTextFile("DATA1/script9.dat", "SCRIPT: 1\n10 Message \"The coins glint.\"\nEND\n");
  CGItem* gold = game->world.items->At(1);
  gold->itemFlags |= kItemLookScript;
  gold->refId2 = 9;
  EXPECT_NE(Look(18, 32).find("Weight: 0.025\nThe coins glint.\nCMD:"), std::string::npos) << AllText();
  EXPECT_EQ(game->context.sflag, 0);
  gold->refId2 = 0;
  display->Clear();
  EXPECT_EQ(game->LOOK(18, 32), 0);
  EXPECT_TRUE(ShowsLine("ERROR (LOOK): Script ID missing"));
}

TEST_F(GameLookCommandsTest, ThePromptsOfBothViews) {
  const struct {
    bool firstPerson;
    std::uint8_t facing;
    const char* keys;
    const char* text;
  } cases[] = {
      {false, 0, "{UP}", "LOOK -- NORTH -- Harrowmere\nThe walls and roofs of Harrowmere.\nCMD:"},
      {false, 0, " ", "LOOK -- HERE -- Road\nCMD:"},
      {false, 0, "A", "LOOK -- NOTHING!\nCMD:"},
      {true, 1, "{LEFT}", "LOOK -- LEFT -- Harrowmere\nThe walls and roofs of Harrowmere.\nCMD:"},
      {true, 0, "{DOWN}", "LOOK -- NOTHING!\nCMD:"},
      {true, 3, "{RIGHT}", "LOOK -- RIGHT -- Harrowmere\nThe walls and roofs of Harrowmere.\nCMD:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    display->Clear();
    game->world.facing = c.facing;
    ScriptKeys(c.keys);
    EXPECT_EQ(c.firstPerson ? game->LookAhead() : game->Look(), 1);
    EXPECT_EQ(AllText(), c.text);
  }
}

TEST_F(GameLookCommandsTest, TheCreatureStateOverlayIsChosenOrGiven) {
  const struct {
    std::uint8_t mode;
    std::int32_t value;
    const char* keys;
    const char* shown;
    std::uint8_t stored;
  } cases[] = {
      {0, 0, " ", "SHOW OBJECT STATE - NOT MET", 2},
      {2, 4, " ", "SHOW OBJECT STATE - HP", 4},
      {0, 0, " ", "SHOW OBJECT STATE - HP", 4},
      {2, 9, " ", "SHOW OBJECT STATE - NOT MET", 2},
      {2, 6, " ", "SHOW OBJECT STATE - ALLIES", 6},
      {1, 0, "A ", "> NOT ATTACKING", 3},
      {1, 0, "0 ", "> CREATURES", 1},
      {1, 0, "1 ", "> DELAYED", 5},
      {1, 0, "2 ", "> ALLIES", 6},
      {1, 0, "M ", "> NOT MET", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    display->Clear();
    ScriptKeys(c.keys);
    // The overlay stays until a key; then the command ends with its prompt.
    EXPECT_EQ(game->ShowObjectState(c.mode, c.value), 1);
    EXPECT_NE(AllText().find(std::string(c.shown) + "\nCMD:"), std::string::npos) << AllText();
    EXPECT_EQ(game->displays.objectStateChoice, c.stored);
  }
  display->Clear();
  ScriptKeys("X");
  EXPECT_EQ(game->ShowObjectState(1, 0), 1);
  EXPECT_EQ(AllText(),
            "SHOW OBJECT STATE\nM: Not met creatures\nA: Non-attacking creatures\nH: HP of wounded creatures\n> NONE!\n"
            "CMD:");
  EXPECT_EQ(game->displays.objectStateChoice, 2);
}

}  // namespace
