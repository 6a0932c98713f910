// The active character made from a character file on the demo scenario, and the party files:
// the demo's template shown in the stats and inventory lines and written back byte for byte,
// files that do not load, party.dat with empty slots, its active member and the fallen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "commands/party_list.h"
#include "data/byte_list.h"
#include "data/class_def.h"
#include "data/container.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "data/vehicle.h"
#include "framework/console.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "rules/inventory_listing.h"
#include "rules/pc_morale.h"
#include "support/console_fixture.h"

namespace {

// Runs a game on a copy of the demo scenario through loading and saving characters and parties,
// then checks the objects, the files written and the printed text. SetUp leaves the display empty,
// so a later AllText() holds just what the test itself caused. Characters arrive through
// CreatePCFromFile or, as members saved beforehand, through LoadParty; both change the current
// character that PC() reads. LoadParty hands back a party that the test gives to game.turn.party,
// which then owns it.
class GameCharactersTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // The scenario goes to the relative path DATA1, the one the tests name, so files they add
    // there do not touch the source tree.
    std::filesystem::copy(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1",
                          std::filesystem::copy_options::recursive);
    // The save directory has to exist before WriteMember and SaveParty put character files in it.
    std::filesystem::create_directories("save/Default1");
    ASSERT_EQ(game.Init(nullptr, nullptr, 1), 1);
    ASSERT_EQ(AllText(), "");
  }
  // A member file in the current save: the demo's character under another name and HP.
  void WriteMember(const char* file, const char* name, int hp, std::uint16_t tile) {
    // The loaded character belongs to this helper and is deleted once saved. A failed ASSERT
    // leaves just the helper, not the test that called it.
    CGPC* pc = LoadPCTemplate(1, 16);
    ASSERT_NE(pc, nullptr);
    pc->creature->def->SetName(name);
    // HP decides how the member comes back: saved with 0 it is loaded as fallen, with 6 as
    // standing.
    pc->creature->hp = static_cast<std::int16_t>(hp);
    pc->creature->def->tile = tile;
    ASSERT_EQ(SavePC(pc, (std::string("save\\Default1\\") + file).c_str()), 1);
    delete pc;
  }
  // Read anew on each call, because a successful load replaces the current character.
  CGPC* PC() { return game.turn.currentPC; }
  CGame game;
};

TEST_F(GameCharactersTest, TheDemoTemplateBecomesTheCharacter) {
  ASSERT_EQ(game.CreatePCFromFile("DATA1\\pc.dat"), 1) << AllText();
  // Loads the inventory order that DisplayInventory is given below. It needs the item definitions,
  // which Init has already read.
  ASSERT_EQ(game.LoadGameDefaultsLastFile("INVORDER:"), 1);
  CGPC* pc = PC();
  ASSERT_NE(pc, nullptr);
  EXPECT_STREQ(pc->creature->def->name, "Tamsin");
  ASSERT_NE(pc->classDef, nullptr);
  EXPECT_STREQ(pc->classDef->name, "Warrior");
  EXPECT_EQ(game.turn.partyTile, 100);
  EXPECT_EQ(pc->creature->def->ac, 12);
  // The weight held by the character must agree with the one added up from its items.
  EXPECT_EQ(pc->inventory->GetInventoryWeight(), pc->weight);
  EXPECT_STREQ(game.GetEquippedItemName(6), "Short Sword");
  EXPECT_STREQ(game.GetEquippedItemName(7), "Leather Armour");
  EXPECT_EQ(pc->inventory->GetItem(10)->charges, 3);  // the scroll, bound to its definition

  // What the stats and inventory screens show of it.
  game.turn.pcMorale->Display(pc);
  PrintPrompt("WEAPONS: ");
  // The same call lists different items by type: 6 gives the sword alone, 18 gives the carried
  // goods without sword or armour. Each entry is the name, a dash and the count.
  game.ListInvItemsByType(6, 2);
  PrintPrompt("ITEMS: ");
  game.ListInvItemsByType(18, 2);
  DisplayInventory(pc->inventory, game.settings.weightsInUse, game.turn.invOrder.get());
  EXPECT_EQ(AllText(),
            "Morale: 5 (3 2)\n"
            "WEAPONS: Short Sword-1\n"
            "ITEMS: Gold Coins-100 Rations-120 Torch-2 Scroll of Light-1\n"
            "INVENTORY:\n"
            "C=Charges\n"
            "W=Weight\n"
            "Gold Coins: 100 (W:0.1)\n"
            "Rations: 120 (W:3.6)\n"
            "Torch: 2 (W:2) (C:100/100)\n"
            "Scroll of Light: 1 (W:0.05) (C:3/3)\n"
            "Short Sword: 1 (W:3)\n"
            "Leather Armour: 1 (W:10)\n"
            "\n");
  // Spending on a roll changes the total only.
  EXPECT_EQ(game.GetPCRollBonus(3), 1);
  // The bonus of 1 was paid for with one point, 5 to 4, while the saved file still has to match
  // the template; hence the total is put back before saving.
  EXPECT_EQ(pc->morale, 4);
  pc->morale = 5;
  ASSERT_EQ(SavePC(pc, "again.dat"), 1);
  EXPECT_EQ(ReadTextFile("again.dat"), ReadTextFile("DATA1/pc.dat"));
}

// Each refusal has to leave the former character active. A file that cannot be opened prints two
// lines, one from the loader and one from the caller; class 7 prints one, because that file loads
// and fails when its class is looked up.
TEST_F(GameCharactersTest, ACharacterThatDoesNotLoadIsRefused) {
  ASSERT_EQ(game.CreatePCFromFile("DATA1\\pc.dat"), 1);
  // Kept to compare by address after the three failed attempts.
  CGPC* before = PC();
  EXPECT_EQ(game.CreatePCFromFile("DATA1\\missing.dat"), 0);
  EXPECT_EQ(game.CreatePC(), 0);  // no current save yet
  WriteTextFile("DATA1/odd.dat", "!CHARACTER\nTYPE: 7 1 1\n");
  EXPECT_EQ(game.CreatePCFromFile("DATA1\\odd.dat"), 0);
  EXPECT_EQ(PC(), before);
  EXPECT_EQ(AllText(),
            "ERROR (LoadPC): Could not open file: DATA1/missing.dat\n"
            "ERROR (Create PC): Could not load PC from DATA1/missing.dat\n"
            "ERROR (LoadPC): Could not open file: save/Default1/pc.dat\n"
            "ERROR (Create PC): Could not load PC\n"
            "ERROR (Create PC): Class 7 undefined\n");
  // Class 0 is the shared record "None"; a character without flags is given a list.
  WriteTextFile("DATA1/plain.dat", "!CHARACTER\nNAME: Plain\n");
  ASSERT_EQ(game.CreatePCFromFile("DATA1\\plain.dat"), 1);
  EXPECT_STREQ(PC()->classDef->name, "None");
  // Compared by address: the game's own record is used, not a copy with the same name.
  EXPECT_EQ(PC()->classDef, game.turn.noneClass.get());
  ASSERT_NE(PC()->flags, nullptr);
  EXPECT_EQ(PC()->flags->GetCount(), 256);
}

// The second number of the V: line picks the vehicle definition: 1 exists in the demo, 9 does not.
// Hull, step sound and cargo are filled in from the scenario when the character is made.
TEST_F(GameCharactersTest, ACurrentVehicleIsBoundWithItsCargo) {
  WriteTextFile("DATA1/aboard.dat", "!CHARACTER\nNAME: Hale\nV: 1 1 -1 -1 0\nINV: 500; 2 2 4\nEND\n");
  ASSERT_EQ(game.CreatePCFromFile("DATA1\\aboard.dat"), 1) << AllText();
  const CGVehicle* boat = PC()->vehicle;
  ASSERT_NE(boat, nullptr);
  EXPECT_NE(boat->def, nullptr);
  EXPECT_EQ(boat->hp, 20);  // the definition's hull
  EXPECT_EQ(game.sound.stepSound, 1);
  const auto* rations = static_cast<const CGItem*>(boat->cargo->contents.GetAt(0));
  ASSERT_NE(rations, nullptr);
  EXPECT_STREQ(rations->def->name, "Rations");
  WriteTextFile("DATA1/adrift.dat", "!CHARACTER\nV: 1 9 -1 -1 0\n");
  EXPECT_EQ(game.CreatePCFromFile("DATA1\\adrift.dat"), 0);
  // The failed load must not free or replace the earlier character's vehicle, so the old pointer
  // still has to be the current one.
  EXPECT_EQ(PC()->vehicle, boat);
  EXPECT_EQ(AllText(), "ERROR (Create PC): Vehicle definition 9 undefined\n");
}

TEST_F(GameCharactersTest, PartyFilesKeepSlotsAndTheActiveMember) {
  // Owned by game.turn.party from the next line on; the raw pointer is kept for the CPartyList
  // calls.
  auto* party = new CPartyList;
  game.turn.party.reset(party);
  ASSERT_EQ(party->Init(3), 1);
  // Slots count from 1, and slot 2 stays empty on purpose. CreatePCFromFile leaves the character
  // in soloPC, so release() passes ownership to the slot; without it two owners would delete the
  // same character.
  for (int slot : {1, 3}) {
    ASSERT_EQ(game.CreatePCFromFile("DATA1\\pc.dat"), 1);
    party->SetAt(slot, game.turn.soloPC.release());
  }
  // A name and tile of its own let the checks after loading tell slot 3 from slot 1.
  party->At(3)->creature->def->SetName("Bryn");
  party->At(3)->creature->def->tile = 101;
  ASSERT_EQ(game.SaveParty(party), 1);
  // The list keeps its size of 3, the empty slot gets no PC: line, and ACTIVE follows slot 3,
  // whose character was created last and is therefore current.
  EXPECT_EQ(ReadTextFile("save/Default1/party.dat"), "BRAXOLINDE1997 DATA V1\n\nLIST: 3\nPC: 1\nPC: 3\nACTIVE\n");
  // Slot 1 is saved as pc.dat without a number, slot 3 as pc3.dat.
  EXPECT_EQ(ReadTextFile("save/Default1/pc.dat"), ReadTextFile("DATA1/pc.dat"));
  EXPECT_TRUE(std::filesystem::exists("save/Default1/pc3.dat"));
  EXPECT_FALSE(std::filesystem::exists("save/Default1/pc2.dat"));

  CPartyList* loaded = game.LoadParty();
  ASSERT_NE(loaded, nullptr) << AllText();
  EXPECT_EQ(loaded->GetCount(), 3);
  EXPECT_EQ(loaded->At(2), nullptr);
  // Loading has already switched the current character to the new party's member, before that
  // party is handed over.
  EXPECT_EQ(PC(), loaded->At(3));
  EXPECT_STREQ(PC()->creature->def->name, "Bryn");
  EXPECT_EQ(game.turn.partyTile, 101);
  // Frees the first party and takes over the loaded one.
  game.turn.party.reset(loaded);
  EXPECT_EQ(AllText(), "");
}

TEST_F(GameCharactersTest, WithoutActiveTheFirstMemberLeadsAndTheFallenAreGone) {
  WriteMember("pc.dat", "Ash", 0, 100);
  WriteMember("pc4.dat", "Bryn", 6, 101);
  // Slot 4 is listed before slot 1 and no ACTIVE line follows, so Bryn becomes current; Ash, with
  // 0 HP, keeps the slot but gets state 1.
  WriteTextFile("save/Default1/party.dat", "BRAXOLINDE1997 DATA V1\n\nLIST: 4\nPC: 4\nPC: 1\n");
  CPartyList* party = game.LoadParty();
  ASSERT_NE(party, nullptr) << AllText();
  game.turn.party.reset(party);
  EXPECT_STREQ(PC()->creature->def->name, "Bryn");
  EXPECT_EQ(party->At(1)->creature->state, 1);
  EXPECT_EQ(party->At(4)->creature->state, 0);
  // A party with no slots writes nothing.
  CPartyList none;
  EXPECT_EQ(game.SaveParty(&none), 1);
  EXPECT_EQ(game.SaveParty(nullptr), 1);
}

TEST_F(GameCharactersTest, PartyFilesThatDoNotLoad) {
  // Gives slot 1 a file that loads, so the cases naming it fail for their own reason. Slot 2 has
  // none, which is what makes PC: 2 fail.
  WriteMember("pc.dat", "Ash", 5, 100);
  struct Case {
    const char* text;
    const char* message;  // the last lines the load prints
  };
  const Case cases[] = {
      {"LIST: 70000\nPC: 1\n", "ERROR (LoadParty): Failed to get list\n"
                                 "ERROR (LoadParty): Could not load save/Default1/party.dat\n"},
      {"PC: 1\n", "ERROR (LoadParty): Failed to get list\n"
                                 "ERROR (LoadParty): Could not load save/Default1/party.dat\n"},
      {"LIST: 2\nPC:\n", "ERROR (LoadParty PC): Could not read line\n"
                          "ERROR (LoadParty): Could not load save/Default1/party.dat, line 4\n"},
      {"LIST: 2\nZQX: 3\nPC:\n", "WARNING (LoadParty): save/Default1/party.dat, line 4: Unknown keyword ZQX:\n"
                                "ERROR (LoadParty PC): Could not read line\n"
                                "ERROR (LoadParty): Could not load save/Default1/party.dat, line 5\n"},
      {"LIST: 2\nPC: 1\nPC:", "ERROR (LoadParty PC): Could not read line\n"
                              "ERROR (LoadParty): save/Default1/party.dat, line 5: Incomplete record\n"},
      {"LIST: 2\nPC: x\n", "ERROR (LoadParty PC): Argument underrun\n"
                            "ERROR (LoadParty): Could not load save/Default1/party.dat, line 4\n"},
      {"LIST: 2\nPC: 2\n", "ERROR (LoadParty PC): Failed to load character 2\n"
                            "ERROR (LoadParty): Could not load save/Default1/party.dat, line 4\n"},
      {"LIST: 2\nPC: 1\nPC: 1\n", "ERROR (LoadParty PC): Failed to add to party character 1\n"
                                    "ERROR (LoadParty): Could not load save/Default1/party.dat, line 5\n"},
      {"LIST: 0\nPC: 1\n", "ERROR (LoadParty PC): Failed to add to party character 1\n"
                            "ERROR (LoadParty): Could not load save/Default1/party.dat, line 4\n"},
      {"LIST: 2\nPC: 4294967297\n",
       "ERROR (LoadParty): save/Default1/party.dat, line 4: PC: 4294967297 refused:\n"  // wrapped by the display
       "outside -2147483648 to 2147483647\n"
       "ERROR (LoadParty): Could not load save/Default1/party.dat, line 4\n"},
  };
  for (const Case& c : cases) {
    WriteTextFile("save/Default1/party.dat", std::string("BRAXOLINDE1997 DATA V1\n\n") + c.text);
    // Starts at 0 so that the 1 below must come from the load.
    int damaged = 0;
    EXPECT_EQ(game.LoadParty(&damaged), nullptr) << c.text;
    EXPECT_EQ(damaged, 1) << c.text;
    const std::string text = AllText();
    const std::string tail = c.message;
    // The display keeps the text of earlier cases, so just its end is compared. The min keeps
    // substr in range when less was printed than expected, giving a failed comparison instead of
    // an exception.
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail) << c.text;
  }
  // No party saved yet is no error.
  std::filesystem::remove("save/Default1/party.dat");
  const std::string before = AllText();
  // Starts at -1 to show that the load writes 0. A null party with 0 means nothing was saved, with
  // 1 that the file is broken.
  int damaged = -1;
  EXPECT_EQ(game.LoadParty(&damaged), nullptr);
  EXPECT_EQ(damaged, 0);
  EXPECT_EQ(AllText(), before);
}

}  // namespace
