// USE on the overworld: the list of a square where a creature stands over two items, an item
// that covers the ones below, the tile's USE effect, the refusals by kind, script items' end
// states against charges, prompt and turn, a carried craft, and the vehicle form. Each checks
// its ending (a world turn or the prompt alone) and the units and charges on both sides.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "commands/item_commands_fixture.h"
#include "data/creature.h"
#include "data/effect.h"
#include "data/keyword_codes.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "game/game_displays.h"
#include "game/qmap.h"
#include "script/script_state.h"

namespace {

class GameUseCommandTest : public ItemCommandsTest {
 protected:
  void TearDown() override {
    if (boat) {
      Wren()->vehicle = nullptr;
      delete boat;
    }
    ItemCommandsTest::TearDown();
  }
  std::string Use(const std::string& keys, int mode = 0) {
    return Run(keys, [this, mode] { return game->Use(mode); });
  }
  // Script 60, the well's and the test items': one line that ends the run in that state.
  void WriteScript(const std::string& lines) { WriteTextFile("DATA1/script60.dat", "SCRIPT: 60\n" + lines + "END\n"); }
  // The square east of the party.
  int EastX() const { return PartyX() + 1; }
  CGVehicle* boat = nullptr;  // Wren's current vehicle, when a test gives her one
};

// A creature over two items: they are listed 1 and 2 (the creature is not), and 2 uses the
// second of them, the one below.
TEST_F(GameUseCommandTest, ACreatureOverTwoItemsListsThemAndTwoUsesTheSecond) {
  Def(kScroll)->getScript = 60;
  WriteScript("10 Message \"The scroll hums.\"\n");
  CGItem* scroll = Lay(kScroll, EastX(), PartyY());
  scroll->charges = 3;
  Lay(kTorch, EastX(), PartyY());
  CGCreature* rat = game->CreateApplyCreature(1, EastX(), PartyY(), 0);
  ASSERT_NE(rat, nullptr);
  rat->aiMode = kAIInactive;  // it only stands there
  const std::string list = "USE-EAST\n1: Torch\n2: Scroll of Light\nWhich?";
  for (const std::string refused : {"0", "3", ""})
    EXPECT_EQ(Use("{RIGHT}" + refused + "{RETURN}"), list + (refused.empty() ? "" : " " + refused) + "\nNone!\nCMD:");
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(Use("{RIGHT}1{RETURN}"), list + " 1\nUSE-Torch\nYou must pick this item up before it may be used\nCMD:");
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(Use("{RIGHT}2{RETURN}"), list + " 2\nUSE-Scroll of Light\nThe scroll hums.\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(scroll->itemFlags & kItemUsed, kItemUsed);
  EXPECT_EQ(scroll->charges, 2) << "a reading spent";
  EXPECT_EQ(HeldUnits(kScroll), 0);
}

TEST_F(GameUseCommandTest, AnItemThatCoversUseHidesTheOnesBelow) {
  Def(kOakChest)->effect = 0;  // no trap
  Lay(kTorch, EastX(), PartyY());
  Lay(kOakChest, EastX(), PartyY());
  Lay(kGold, EastX(), PartyY(), 5);
  Def(kOakChest)->itemFlags2 |= kItemCoverUse;
  EXPECT_EQ(Use("{RIGHT}3{RETURN}"), "USE-EAST\n1: Gold Coins\n2: Oak Chest\nWhich? 3\nNone!\nCMD:");
  const std::string shown = Use("{RIGHT}2{RETURN}{RETURN}");
  EXPECT_EQ(shown.rfind("USE-EAST\n1: Gold Coins\n2: Oak Chest\nWhich? 2\nUSE-Oak Chest\nL: List content\n", 0), 0u)
      << shown;
  EXPECT_EQ(Turns(), 1);
  // The only one listed over the torch, the chest is used without a question.
  game->RemoveMapObject(kQMapItem, game->GetItemAt(EastX(), PartyY(), 0)->id, 1);
  const std::string alone = Use("{RIGHT}{RETURN}");
  EXPECT_EQ(alone.rfind("USE-EAST\n1: Oak Chest\nUSE-Oak Chest\nL: List content\n", 0), 0u) << alone;
}

// What cannot be used where it lies, by kind; each refusal takes no time.
TEST_F(GameUseCommandTest, GroundItemsThatMustBeTakenOrUnlockedFirst) {
  const struct {
    int def;
    const char* said;
  } cases[] = {
      {kCellarDoor, "You must unlock this (use the \"Unlock\" command)"},
      {kStrongbox, "You must pick up the items this contains (use the \"Get\" command)"},
      {kRing, "Not directly usable"},
      {kSword, "You must pick this item up before it may be used"},
      {kSpyglass, "You must pick this item up before it may be used"},
      // On the ground a script item needs its ground script.
      {kScroll, "You must pick this item up before it may be used"},
  };
  for (const auto& c : cases) {
    CGItem* item = Lay(c.def, EastX(), PartyY());
    EXPECT_EQ(Use("{RIGHT}"), std::string("USE-EAST-") + Def(c.def)->name + "\n" + c.said + "\nCMD:");
    game->RemoveMapObject(kQMapItem, item->id, 1);
  }
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(Use("{RIGHT}"), "USE-EAST-WHAT?\nCMD:") << "nothing there";
  EXPECT_EQ(Use("{ESCAPE}"), "USE-NOTHING!\nCMD:") << "cancelled";
  EXPECT_EQ(Turns(), 0);
}

TEST_F(GameUseCommandTest, TheTilesUseEffectSpeaksAndRunsItsScriptOnTheSquare) {
  SetCell(EastX(), PartyY(), kBridge);
  SetTileGroup(kBridge, kWellEffect);
  WriteScript("10 Message \"Cold water.\"\n");
  EXPECT_EQ(Use("{RIGHT}"), "USE-EAST\nYou drink from the well.\nCold water.\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(game->context.targetX, EastX());
  EXPECT_EQ(game->context.targetY, PartyY());
  // A script that fails leaves no time gone.
  WriteScript("10 BREAK ERROR\n");
  EXPECT_EQ(Use("{RIGHT}"), "USE-EAST\nYou drink from the well.\nCMD:");
  EXPECT_EQ(Turns(), 1);
  // Without message and script the effect is no answer.
  game->scenario.effects->At(kWellEffect)->scriptFlag = 0;
  delete[] game->scenario.effects->At(kWellEffect)->message;
  game->scenario.effects->At(kWellEffect)->message = nullptr;
  EXPECT_EQ(Use("{RIGHT}"), "USE-EAST-WHAT?\nCMD:");
  EXPECT_EQ(Turns(), 1);
}

// The scroll read from the pack with USECHARGES: each end state of its script against the
// charge, the used flag, the prompt and the world turn.
TEST_F(GameUseCommandTest, AScriptItemsEndStateDecidesItsChargeAndTheTurn) {
  Def(kScroll)->useScript = 60;
  const struct {
    const char* end;
    bool zoom;
    bool deferred;
    int charges;  // left of 3
    bool used;
    int turns;
    bool prompt;
  } cases[] = {
      {"BREAK NORM", false, false, 2, true, 1, true},   {"BREAK INC", false, false, 2, false, 1, true},
      {"BREAK ERROR", false, false, 3, false, 0, true}, {"BREAK ABORT", false, false, 3, false, 0, true},
      {"BREAK TRM", false, false, 3, false, 1, true},   {"BREAK NORM", true, false, 2, true, 0, true},
      {"BREAK NORM", false, true, 2, true, 0, false},
  };
  Give(kScroll, 1);
  for (const auto& c : cases) {
    Held(kScroll)->charges = 3;
    Held(kScroll)->itemFlags = 0;
    game->turn.zoomAttackMode = c.zoom;
    // A script command that ended the turn itself leaves the flag behind.
    game->context.deferredTurn = c.deferred;
    game->turn.foodCounter = 0;
    WriteScript(std::string("10 ") + c.end + "\n");
    const std::string shown = Use("I1{RETURN}");
    const std::string asked = "USE-\n0: None\n1: Scroll of Light\nWhich? 1\n";
    EXPECT_EQ(shown, c.prompt ? asked + "CMD:" : asked) << c.end;
    EXPECT_EQ(Held(kScroll)->charges, c.charges) << c.end;
    EXPECT_EQ((Held(kScroll)->itemFlags & kItemUsed) != 0, c.used) << c.end;
    EXPECT_EQ(Turns(), c.turns) << c.end << " zoom " << c.zoom;
    EXPECT_EQ(game->context.deferredTurn, 0) << c.end;
    EXPECT_EQ(HeldUnits(kScroll), 1);
  }
  // The last charge spends the unit.
  game->turn.zoomAttackMode = 0;
  Held(kScroll)->charges = 1;
  WriteScript("10 BREAK\n");
  Use("I1{RETURN}");
  EXPECT_EQ(HeldUnits(kScroll), 0);
}

// A USE script that takes its own scroll: the use finds no unit left to spend, on its last
// charge too.
TEST_F(GameUseCommandTest, AScriptThatTakesItsOwnItemSpendsNothingMore) {
  Def(kScroll)->useScript = 60;
  WriteScript("10 TakeItem 10 1 0\n");
  for (const int charges : {3, 1}) {
    Give(kScroll, 1);
    Held(kScroll)->charges = static_cast<std::int16_t>(charges);
    Use("I1{RETURN}");
    EXPECT_EQ(HeldUnits(kScroll), 0) << charges;
    if (const CGItem* left = Held(kScroll)) {
      EXPECT_GE(left->quantity, 0) << charges;
    }
  }
}

TEST_F(GameUseCommandTest, AScriptItemRefusesTheDarkAndTheWrongPlace) {
  Give(kScroll, 1);
  const std::string asked = "USE-\n0: None\n1: Scroll of Light\nWhich? 1\n";
  // Only a ground script: it must be set down. Neither: the data promised one.
  Def(kScroll)->useScript = 0;
  Def(kScroll)->getScript = 60;
  EXPECT_EQ(Use("I1{RETURN}"), asked + "You must set this item down before it may be used\nCMD:");
  Def(kScroll)->getScript = 0;
  display->Clear();
  ScriptKeys("I1{RETURN}");
  EXPECT_EQ(game->Use(0), 0);
  EXPECT_EQ(AllText(), asked + "ERROR (Use): No script defined for script item\n");
  Def(kScroll)->useScript = 5;
  Def(kScroll)->itemFlags |= kItemNoDark;
  game->displays.dark = 1;
  EXPECT_EQ(Use("I1{RETURN}"), asked + "It is too dark!\nCMD:");
  game->displays.dark = 0;
  // Neither script on the ground: no effect, and the turn passes.
  Def(kScroll)->useScript = 0;
  Lay(kScroll, EastX(), PartyY());
  EXPECT_EQ(Use("{RIGHT}"), "USE-EAST-Scroll of Light\nNo effect\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(HeldUnits(kScroll), 1);
}

TEST_F(GameUseCommandTest, HeldItemsNameTheCommandThatUsesThem) {
  const struct {
    int def;
    const char* said;
  } cases[] = {
      {kKey, "Not directly usable (Use Unlock command)"},  {kSword, "Not directly usable (Use Ready command)"},
      {kArrows, "Not directly usable (Use Ready command)"}, {kArmour, "Not directly usable (Use Wear command)"},
      {kTorch, "Not directly usable (Use Ignite command)"}, {kHourglass, "Not directly usable (Use Negate command)"},
      {kSpyglass, "Not directly usable (Use View command)"},
      {kRing, "Not directly usable"},  // its trailing blank is trimmed from the row
  };
  for (const auto& c : cases) {
    Give(c.def, 1);
    const std::string shown = Use("1{RETURN}", 1);
    EXPECT_EQ(shown, std::string("USE-\n0: None\n1: ") + Def(c.def)->name + "\nWhich? 1\n" + c.said + "\nCMD:");
    ASSERT_EQ(game->RemoveInvItemOne(Held(c.def)), 1);
  }
  EXPECT_EQ(Turns(), 0);
  display->Clear();
  EXPECT_EQ(game->Use(3), 0);
  EXPECT_EQ(AllText(), "USE-\nERROR (Use): Invalid mode 3\n");
}

// A carried craft: refused in the first person and where it would be blocked, a cancelled
// target costs nothing, on water it is placed; a unit without its craft is an error.
TEST_F(GameUseCommandTest, ACarriedCraftIsPlacedOnlyWhereItCanGo) {
  Give(kFoldingBoat, 1);
  CGItem* held = Held(kFoldingBoat);
  ASSERT_NE(held->CarriedVehicle(), nullptr) << "the unit comes with its craft";
  const std::string asked = "USE-\n0: None\n1: Folding Boat\nWhich? 1\nUSE Folding Boat WHERE-";
  EXPECT_EQ(Use("1{RETURN}{ESCAPE}", 1), asked + "NOTHING!\nCMD:");
  // The boat sails deep water only: the road east is no place for it.
  EXPECT_EQ(Use("1{RETURN}{RIGHT}", 1), asked + "EAST\nNOT HERE!\nCMD:");
  game->displays.displayType = kDisplayFirstPerson;
  EXPECT_EQ(Use("1{RETURN}", 1), "USE-\n0: None\n1: Folding Boat\nWhich? 1\nNOT HERE!\nCMD:");
  game->displays.displayType = kDisplayOverhead;
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(HeldUnits(kFoldingBoat), 1);
  EXPECT_NE(held->CarriedVehicle(), nullptr);
  // On water the craft is launched there, and the unit that carried it is gone with it.
  CGVehicle* craft = held->CarriedVehicle();
  SetCell(EastX(), PartyY(), kDeepWater);
  EXPECT_EQ(Use("1{RETURN}{RIGHT}", 1), asked + "EAST\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(HeldUnits(kFoldingBoat), 0);
  EXPECT_EQ(game->GetQMapVehicle(game->GetQMapObjectAt(EastX(), PartyY(), 0, 1)), craft);
  EXPECT_EQ(game->world.vehicles->At(craft->id), craft);
  EXPECT_EQ(Held(kFoldingBoat)->CarriedVehicle(), nullptr);
  // Another unit that carries none is broken data.
  Give(kFoldingBoat, 1);
  held = Held(kFoldingBoat);
  // A unit without its craft is broken data.
  delete static_cast<CGVehicle*>(held->TakeContents());
  display->Clear();
  ScriptKeys("1{RETURN}");
  EXPECT_EQ(game->Use(1), 0);
  EXPECT_EQ(AllText(), "USE-\n0: None\n1: Folding Boat\nWhich? 1\nUSE Folding Boat WHERE\nERROR (Use): Item not applied to inventory\n");
}

TEST_F(GameUseCommandTest, TheVehicleFormRenamesTheCurrentVehicle) {
  EXPECT_EQ(Use("V"), "USE--WHAT?\nCMD:") << "on foot";
  boat = game->CreateVehicle(1);
  ASSERT_NE(boat, nullptr);
  Wren()->vehicle = boat;
  const std::string menu = "USE-\nVEHICLE: Boat\nB: Board secondary craft\nC: Manage cargo\nR: Ready ammo\nN: Rename\nWHICH?";
  EXPECT_EQ(Use("VQ"), menu + "\nCMD:") << "another key";
  EXPECT_EQ(Turns(), 0);
  const std::string rename = menu + " RENAME\nDefault: Boat\nNew (N), default (D), or cancel (other)?";
  // A long name is cut and trimmed; a blank one is no name.
  EXPECT_EQ(Use("VNN   The Heron of Harrowmere and the Far Isles{RETURN}"),
            rename + " NEW\nName?    The Heron of Harrowmere and the Far Isles\nCMD:");
  ASSERT_NE(boat->ownName, nullptr);
  EXPECT_STREQ(boat->ownName, "The Heron of Harrowmere and the");
  EXPECT_EQ(std::strlen(boat->ownName), 31u) << "cut to 32, then the blank at the cut trimmed";
  EXPECT_EQ(Turns(), 1);
  const std::string named = "USE-\nVEHICLE: The Heron of Harrowmere and the\nB: Board secondary craft\nC: Manage cargo\n"
                            "R: Ready ammo\nN: Rename\nWHICH? RENAME\nCurrent: The Heron of Harrowmere and the\n"
                            "Default: Boat\nNew (N), default (D), or cancel (other)?";
  EXPECT_EQ(Use("VNN   {RETURN}"), named + " NEW\nName?\nCancelled\nCMD:");
  EXPECT_STREQ(boat->ownName, "The Heron of Harrowmere and the");
  EXPECT_EQ(Use("VNX"), named + " NONE\nCMD:");
  EXPECT_EQ(Use("VND"), named + " DEFAULT\nCMD:");
  EXPECT_EQ(boat->ownName, nullptr);
  EXPECT_EQ(Turns(), 4) << "every rename ends the turn";
  // An empty hold has no ammunition to ready and no craft to board.
  EXPECT_EQ(Use("VR{RETURN}"), menu + " READY AMMO\n0: Unready\n?\nCMD:");
  EXPECT_EQ(Turns(), 5);
  EXPECT_EQ(Use("VB"), menu + " BOARD\n0 (or <RETURN>): Select none\nVehicles in standard inventory:\nNone\n"
                                "Vehicles in cargo:\nNone\nBOARD NONE\nCMD:");
  EXPECT_EQ(Turns(), 5);
}

}  // namespace
