// READY and WEAR: the scenario's menus picking definitions (the demo's STRREADY and STRWEAR),
// the lists of held items, the unready menu, the class's item types and the ZOOM attack mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "commands/item_commands_fixture.h"
#include "data/class_def.h"
#include "data/creature.h"
#include "data/creature_def.h"

namespace {

// READY and WEAR have two forms: with the scenario's menu text the number picks from that text,
// and without it from a list of the items held. Tests start with the menus and call WithoutMenus()
// to get the lists.
class GameEquipCommandsTest : public ItemCommandsTest {
 protected:
  // A null pointer here means the test never took the menu, and the setting is then left alone.
  void TearDown() override {
    // The menu texts are the game's own: put back what a test took away.
    if (ready) game->settings.strReady = std::move(ready);
    if (wear) game->settings.strWear = std::move(wear);
    // One test points classDef at a local object that no longer exists by now, so it is cleared
    // before the base class tears down.
    Wren()->classDef = nullptr;
    ItemCommandsTest::TearDown();
  }
  // The commands' own lists of held items in place of the scenario's menus.
  void WithoutMenus() {
    // Moving the pointer out leaves the setting null, which is what makes the commands build their
    // own lists. The text stays alive here until TearDown().
    ready = std::move(game->settings.strReady);
    wear = std::move(game->settings.strWear);
  }
  std::string Ready(const std::string& keys) {
    return Run(keys, [this] { return game->Ready(); });
  }
  std::string Wear(const std::string& keys) {
    return Run(keys, [this] { return game->Wear(); });
  }
  std::unique_ptr<char[]> ready;
  std::unique_ptr<char[]> wear;
  const std::string kReadyMenu = "READY:\n1: Short Sword  2: Wooden Shield  3: Arrows  4: Short Bow\n";
};

TEST_F(GameEquipCommandsTest, TheScenariosMenuPicksADefinitionThatMustBeHeld) {
  Give(kSword, 1);
  Give(kBow, 1);
  // The shield (2) is on the menu but not held, 7 is past the menu's four entries, and an empty
  // answer ends without a message.
  const struct {
    const char* keys;
    const char* said;
  } refused[] = {{"2", "2\nNone owned!"}, {"7", "7\nNone!"}, {"", "\nCMD:"}};
  for (const auto& r : refused) {
    const std::string shown = Ready(std::string(r.keys) + "{RETURN}");
    // rfind from position 0 is a prefix test, so whatever is printed after the expected words is
    // not compared.
    EXPECT_EQ(shown.rfind(kReadyMenu + r.said, 0), 0u) << shown;
    EXPECT_EQ(Turns(), 0);
  }
  EXPECT_EQ(Ready("4{RETURN}"), kReadyMenu + "4\nShort Bow ready.\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(Wren()->weapon, kBow);
  EXPECT_EQ(Wren()->creature->def->range, 5) << "the bow's values";
  EXPECT_EQ(HeldUnits(kBow), 1);
}

TEST_F(GameEquipCommandsTest, TheListOffersTheHeldItemsOnly) {
  WithoutMenus();
  Give(kSword, 1);
  Give(kArrows, 20);
  // Numbers follow the held items, not the menu: the arrows are 2 here but 3 in the scenario's
  // text. That makes 3 the first number past the end.
  const std::string list = "READY:\n0: Unready\n1: Short Sword\n2: Arrows\n? ";
  EXPECT_EQ(Ready("3{RETURN}"), list + "3\nAborted!\nCMD:");
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(Ready("2{RETURN}"), list + "2\nArrows ready.\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(Wren()->ammo, kArrows);
  // With equipType 0 the list is headed READY WEAPON and entry 0 means bare hands instead of the
  // unready choice.
  game->settings.equipType = 0;
  EXPECT_EQ(Ready("1{RETURN}"), "READY WEAPON:\n0: Hands\n1: Short Sword\n2: Arrows\n? 1\nShort Sword ready.\nCMD:");
  EXPECT_EQ(Wren()->weapon, kSword);
}

TEST_F(GameEquipCommandsTest, ZeroUnreadiesTheOneReadiedOrAsksWhichOfSeveral) {
  // The slots decide what 0 does: none filled still readies the hands and takes a turn, one filled
  // is emptied without asking, and several bring up a menu of the filled ones only. In the last
  // row S is therefore no choice, as the shield slot is empty.
  const struct {
    int weapon, shield, ammo;
    const char* keys;
    const char* said;
    int turns;
  } cases[] = {
      {0, 0, 0, "0{RETURN}", "0\nHands ready.\nCMD:", 1},
      {0, kShield, 0, "0{RETURN}", "0\nNo shield ready.\nCMD:", 1},
      {kSword, 0, kArrows, "0{RETURN}A", "0\nUnready:\nW: Weapon\nA: Ammo\nWhich? AMMO\nNo ammo ready.\nCMD:", 1},
      {kSword, kShield, 0, "0{RETURN}W", "0\nUnready:\nW: Weapon\nS: Shield\nWhich? WEAPON\nHands ready.\nCMD:", 1},
      {kSword, kShield, kArrows, "0{RETURN}X", "0\nUnready:\nW: Weapon\nS: Shield\nA: Ammo\nWhich? NONE!\nCMD:", 0},
      {kSword, 0, kArrows, "0{RETURN}S", "0\nUnready:\nW: Weapon\nA: Ammo\nWhich? NONE!\nCMD:", 0},
  };
  for (const auto& c : cases) {
    Wren()->weapon = static_cast<std::uint16_t>(c.weapon);
    Wren()->shield = static_cast<std::uint16_t>(c.shield);
    Wren()->ammo = static_cast<std::uint16_t>(c.ammo);
    // Zeroed for each case so that Turns() counts that case alone.
    game->turn.foodCounter = 0;
    EXPECT_EQ(Ready(c.keys), kReadyMenu + c.said) << c.keys;
    EXPECT_EQ(Turns(), c.turns) << c.keys;
  }
  EXPECT_EQ(Wren()->ammo, kArrows) << "nothing unreadied without a choice";
}

TEST_F(GameEquipCommandsTest, TheClassRefusesTypesItDoesNotList) {
  Give(kSword, 1);
  Give(kArmour, 1);
  CGClassDef fighter;
  fighter.itemTypes = static_cast<std::uint8_t*>(std::malloc(1));
  ASSERT_NE(fighter.itemTypes, nullptr);
  // The class lists the single type 2, while both items are given type 1 below, so both commands
  // must refuse.
  fighter.itemTypes[0] = 2;
  fighter.itemTypeCount = 1;
  Wren()->classDef = &fighter;
  Def(kSword)->typeValue = 1;
  Def(kArmour)->typeValue = 1;
  EXPECT_EQ(Ready("1{RETURN}"), kReadyMenu + "1\nYou may not ready that item\nCMD:");
  EXPECT_EQ(Wear("1{RETURN}"), "WEAR ARMOR:\n1: Leather Armour\n1\nYou may not wear that item\nCMD:");
  EXPECT_EQ(Turns(), 0);
  // Only the sword's type changes, from 1 to 2, and the same key now succeeds: the type decides,
  // not the item.
  Def(kSword)->typeValue = 2;
  EXPECT_EQ(Ready("1{RETURN}"), kReadyMenu + "1\nShort Sword ready.\nCMD:");
  EXPECT_EQ(Wren()->weapon, kSword);
}

TEST_F(GameEquipCommandsTest, InTheZoomAttackModeReadyingTakesNoTurn) {
  Give(kSword, 1);
  // The mode stays on for the rest of the test, so the turn that wearing takes below passes in
  // spite of it.
  game->turn.zoomAttackMode = 1;
  EXPECT_EQ(Ready("1{RETURN}"), kReadyMenu + "1\nShort Sword ready.\nCMD:");
  EXPECT_EQ(Wren()->weapon, kSword);
  EXPECT_EQ(Turns(), 0);
  // Wearing always takes its turn.
  Give(kArmour, 1);
  EXPECT_EQ(Wear("1{RETURN}"), "WEAR ARMOR:\n1: Leather Armour\n1\nLeather Armour worn.\nCMD:");
  EXPECT_EQ(Turns(), 1);
}

TEST_F(GameEquipCommandsTest, WearingArmourOrSkin) {
  Give(kArmour, 1);
  // Read before anything is worn, so the armour's 2 points are checked as a difference and taking
  // it off must restore this exact value.
  const int ac = Wren()->creature->def->ac;
  EXPECT_EQ(Wear("1{RETURN}"), "WEAR ARMOR:\n1: Leather Armour\n1\nLeather Armour worn.\nCMD:");
  EXPECT_EQ(Wren()->armor, kArmour);
  EXPECT_EQ(Wren()->creature->def->ac, ac + 2);
  // The menu has one entry, so 2 names nothing: the armour stays on and the count stays at the one
  // turn already taken.
  EXPECT_EQ(Wear("2{RETURN}"), "WEAR ARMOR:\n1: Leather Armour\n2\nNone!\nCMD:");
  EXPECT_EQ(Turns(), 1);
  WithoutMenus();
  EXPECT_EQ(Wear("0{RETURN}"), "WEAR ARMOR:\n0: Skin\n1: Leather Armour\n? 0\nSkin worn.\nCMD:");
  EXPECT_EQ(Wren()->armor, 0);
  EXPECT_EQ(Wren()->creature->def->ac, ac);
  EXPECT_EQ(Turns(), 2);
  // An empty answer ends the command without a message or a turn, unlike 0, which is a real choice
  // here.
  EXPECT_EQ(Wear("{RETURN}"), "WEAR ARMOR:\n0: Skin\n1: Leather Armour\n?\nCMD:");
  EXPECT_EQ(Turns(), 2);
  // Worn armour remains in the pack, so putting it on and taking it off leaves the one unit held.
  EXPECT_EQ(HeldUnits(kArmour), 1);
}

}  // namespace
