/*
 * Runs the definition loader over small fixtures and the demo scenario, then checks records field
 * by field along with the console text. A test picks one kind letter per load and reads records
 * back by ID through At, whose type argument has to match that kind. Each new load through the
 * fixture first frees the list before it, so record pointers from an earlier load must not be used
 * afterwards. The cases run from plain values through wrapping, contradictory and cut-off input to
 * loads that end with no list at all.
 */
#include "data/objdefs_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/creature_def.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/location_def.h"
#include "data/npc_def.h"
#include "data/pc_resistances.h"
#include "data/power.h"
#include "data/vehicle_def.h"
#include "framework/vp_list.h"
#include "support/console_fixture.h"

namespace {

class ObjDefsLoaderTest : public ConsoleTest {
 protected:
  // Runs with a null list too, since a test whose last load was refused ends with list still null.
  void TearDown() override {
    FreeDefList(list, kind);
    ConsoleTest::TearDown();
  }
  // Loads one kind of a fixture under tests/fixtures/objdefs/.
  int Load(char k, const std::string& fixture) {
    // The free must come before kind is overwritten, because the old list has to be released under
    // the letter it was loaded with. Clearing list afterwards lets a test tell a refused load by
    // the null that remains.
    FreeDefList(list, kind);
    list = nullptr;
    kind = k;
    return LoadCreateDefsFile(&list, k, FixturePath("objdefs/" + fixture).c_str());
  }
  // The cast is unchecked and list is dereferenced as it is, so a test asserts that the load
  // returned 1 before calling this. An ID with no record gives null.
  template <typename T>
  T* At(int id) const {
    return static_cast<T*>(list->Get(id));
  }
  // The list under test, owned by the fixture. It and kind change together, because TearDown frees
  // the list by that letter.
  CVPList* list = nullptr;
  char kind = 'C';
};

// Climbs out of the fixture directory to the shipped scenario. Load puts objdefs/ in front of its
// argument, so the calls below need one more ".." to reach the same file.
std::string DemoPath() { return FixturePath("../../scenarios/DATA1/objdefs.dat"); }

TEST_F(ObjDefsLoaderTest, DemoDefinitionsLoadWithoutAMessage) {
  // LoadCreateDefs builds its own path from the scenario number, so number 1 needs the data at
  // DATA1/objdefs.dat under the test's working directory.
  WriteTextFile("DATA1/objdefs.dat", ReadTextFile(DemoPath()));
  for (char k : {'C', 'N', 'L', 'V', 'I'}) {
    // This entry point does not go through Load, so the free, the reset and the change of kind are
    // repeated by hand to keep TearDown's pair correct.
    FreeDefList(list, kind);
    list = nullptr;
    kind = k;
    ASSERT_EQ(LoadCreateDefs(&list, k, 1), 1) << k;
    EXPECT_GT(list->CountUsed(), 1) << k;
  }
  EXPECT_EQ(AllText(), "");

  ASSERT_EQ(Load('C', "../../../scenarios/DATA1/objdefs.dat"), 1);
  auto* spider = At<CGCreatureDef>(2);
  ASSERT_NE(spider, nullptr);
  EXPECT_STREQ(spider->name, "Cellar Spider");
  EXPECT_EQ(spider->aiMode, 3);
  EXPECT_EQ(spider->terrain, 5);
  // The effect number stands by itself: the spider has effect 10 without any power record, so code
  // reading powerEffect cannot take a power for granted.
  EXPECT_EQ(spider->power, nullptr);
  EXPECT_EQ(spider->powerEffect, 10);
  const CGPower* theft = At<CGCreatureDef>(1)->power;
  ASSERT_NE(theft, nullptr);
  EXPECT_EQ(theft->kind, 3);
  EXPECT_EQ(theft->param[0], 2);
  EXPECT_EQ(theft->param[1], 2);
  EXPECT_EQ(At<CGCreatureDef>(3)->combatFlags, kCombatDefender | kCombatFearless);
  EXPECT_EQ(At<CGCreatureDef>(3)->arEffect, 11);

  ASSERT_EQ(Load('N', "../../../scenarios/DATA1/objdefs.dat"), 1);
  auto* sage = At<CGNPCDef>(2);
  EXPECT_TRUE(sage->npcFlags & kNPCHideName);
  const CGNPCGive* key = At<CGNPCDef>(3)->gift;
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->id, 7);
  EXPECT_EQ(key->price, 1);  // the amount
  EXPECT_EQ(key->doneFlag, 20);
  EXPECT_EQ(key->quantity, 22);  // the required flag: the fee paid
  EXPECT_STREQ(key->message, "'The watch lends its cellar key for a fee of 20 gold.'");
  ASSERT_NE(At<CGNPCDef>(3)->offer, nullptr);
  EXPECT_EQ(At<CGNPCDef>(3)->offer->onceFlag, 23);
  EXPECT_STREQ(At<CGNPCDef>(3)->offer->refuseMessage, "The guard shakes his head.");

  ASSERT_EQ(Load('V', "../../../scenarios/DATA1/objdefs.dat"), 1);
  EXPECT_EQ(At<CGVehicleDef>(1)->terrain, 1001);
  EXPECT_EQ(At<CGVehicleDef>(2)->vehicleClass, 4);
  EXPECT_EQ(At<CGVehicleDef>(2)->launchTerrain, 5);
  EXPECT_EQ(At<CGVehicleDef>(1)->cargoCapacity, 50000);
  EXPECT_FLOAT_EQ(At<CGVehicleDef>(2)->speed, 0.5f);
  EXPECT_EQ(At<CGVehicleDef>(2)->ac, 5);
  EXPECT_EQ(At<CGVehicleDef>(1)->ac, -1);
}

// Two reading rules meet here. Some keywords go on to the next line to find their number, while
// others take only what stands on their own line and leave the remaining fields at 0.
TEST_F(ObjDefsLoaderTest, SValuesTakeTheNextNumberOthersStayOnTheirLine) {
  ASSERT_EQ(Load('C', "values_across_lines.dat"), 1);
  auto* bat = At<CGCreatureDef>(1);
  EXPECT_STREQ(bat->name, "Bat");
  EXPECT_EQ(bat->tile, 50);
  EXPECT_EQ(bat->terrain, 5);
  EXPECT_EQ(bat->aiMode, 5);
  EXPECT_EQ(bat->hp, 4);
  EXPECT_EQ(bat->dice[1], 3);
  EXPECT_EQ(bat->xp, 5);
  EXPECT_EQ(bat->treasure, 2);
  EXPECT_EQ(bat->range, 3);
  EXPECT_EQ(bat->vtile, 7);
  EXPECT_EQ(bat->saves[0], 1);
  EXPECT_EQ(bat->saves[1], 0);  // "2 3" stood on the next line

  ASSERT_EQ(Load('N', "values_across_lines.dat"), 1);
  EXPECT_EQ(At<CGNPCDef>(1)->conversationValue, 12);
  // The anchor keeps one byte: 300 - 256 = 44.
  EXPECT_EQ(At<CGNPCDef>(1)->anchor, 300 & 0xff);
  EXPECT_STREQ(At<CGNPCDef>(1)->conversation, "Hm.");

  ASSERT_EQ(Load('L', "values_across_lines.dat"), 1);
  EXPECT_EQ(At<CGLocationDef>(1)->wait, 9);
  EXPECT_EQ(At<CGLocationDef>(1)->kind, 6);
  EXPECT_EQ(At<CGLocationDef>(1)->entryType, 1);
  EXPECT_EQ(At<CGLocationDef>(1)->headerNumber, 0);
  // The values cut off by their line end are named, once, by the C read.
  const std::string text = Flat(AllText());
  // The "2 3" left over from the saves reaches the keyword lookup as a line of its own, so its
  // first word is what the warning names.
  EXPECT_NE(text.find("dat, line 10: Unknown keyword 2"), std::string::npos) << text;
  // First and last hit coincide when the word occurs once, so the N and L reads of the same file
  // added no second warning.
  EXPECT_EQ(text.find("WARNING"), text.rfind("WARNING")) << text;
}

TEST_F(ObjDefsLoaderTest, ItemWeightsTypesResistancesAndSpells) {
  ASSERT_EQ(Load('I', "items.dat"), 1);
  EXPECT_EQ(At<CGItemDef>(1)->weight, 250u);
  EXPECT_EQ(At<CGItemDef>(2)->weight, 3000u);
  EXPECT_EQ(At<CGItemDef>(3)->weight, 0u);
  EXPECT_EQ(At<CGItemDef>(1)->itemFlags, kItemCanGet);

  // The contradiction is corrected instead of ending the load: the message appears, the flag is
  // cleared and the item stays in the list.
  EXPECT_EQ(At<CGItemDef>(4)->itemFlags & kItemCanGet, 0);
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateDefs): GET must be 0 for an interactive container, resetting"));

  auto* bow = At<CGItemDef>(5);
  EXPECT_EQ(bow->kind, kItemAmmo);
  // Range and delay are filled in although the weapon flag is clear, so neither of them shows that
  // an item is a weapon.
  EXPECT_EQ(bow->itemFlags & kItemIsWeapon, 0);
  EXPECT_EQ(bow->ammoClass, 3);
  EXPECT_EQ(bow->weaponRange, 5);
  EXPECT_EQ(bow->weaponDelay, 1);
  EXPECT_EQ(At<CGItemDef>(6)->kind, kItemShield);
  EXPECT_EQ(At<CGItemDef>(6)->armor, 2);

  auto* amulet = At<CGItemDef>(7);
  ASSERT_NE(amulet->res, nullptr);
  EXPECT_TRUE(amulet->itemFlags & kItemOwnsRes);
  EXPECT_EQ(amulet->res->flags, kItemResGroup);
  EXPECT_EQ(amulet->res->id, 3);
  EXPECT_EQ(amulet->res->chance, 50);
  EXPECT_EQ(amulet->res->charges, 4);
  EXPECT_EQ(amulet->res->repItem, 9);

  auto* wand = At<CGItemDef>(8);
  EXPECT_EQ(wand->kind, kItemSpell);
  ASSERT_NE(wand->spell, nullptr);
  EXPECT_EQ(wand->spell->kind, 7);
  EXPECT_EQ(wand->spell->sound, 4);
  EXPECT_EQ(wand->spell->effectType, 2);
  // The value keeps 16 bits: 70000 - 65536 = 4464.
  EXPECT_EQ(wand->spell->value, 70000 & 0xffff);
  EXPECT_EQ(wand->spell->tile, 11);
  EXPECT_EQ(wand->spell->vtile, 12);
  EXPECT_EQ(wand->spell->diceAdd, 2);
  EXPECT_EQ(wand->spell->diceCount, 3);
  EXPECT_EQ(wand->spell->diceSides, 6);
  EXPECT_EQ(wand->spell->pure, 1);
  EXPECT_EQ(wand->power, 7);  // the SPPOWER: before the SPELL: line did nothing

  EXPECT_EQ(At<CGItemDef>(9)->refId, 2);
  EXPECT_EQ(At<CGItemDef>(9)->max, 5);
}

TEST_F(ObjDefsLoaderTest, PowerKeywordsEditTheLastPowerAcrossHeaders) {
  ASSERT_EQ(Load('C', "powers.dat"), 1);
  CGPower* theft = At<CGCreatureDef>(1)->power;
  ASSERT_NE(theft, nullptr);
  // The power keywords act on the power made last, not on the record whose header came last.
  // Creature 2 therefore has none, and the edits show up on creature 1.
  EXPECT_EQ(At<CGCreatureDef>(2)->power, nullptr);
  EXPECT_STREQ(theft->name, "Pickpocket");
  EXPECT_EQ(theft->kind, 3);
  EXPECT_EQ(theft->chance, 40);
  EXPECT_EQ(theft->range, 1);
  EXPECT_EQ(theft->duration, 2);
  EXPECT_EQ(theft->resItem, 7);  // POWER-RESITEM: replaced the 3 of the POWER: line
  EXPECT_EQ(theft->resItemCount, 2);
  // The count is in pairs while the array is flat, low then high: two ranges fill four entries,
  // here 5 to 9 and 20 to 20.
  ASSERT_EQ(theft->idRangeCount, 2);
  EXPECT_EQ(theft->idRanges[0], 5);
  EXPECT_EQ(theft->idRanges[1], 9);
  EXPECT_EQ(theft->idRanges[2], 20);
  EXPECT_EQ(theft->idRanges[3], 20);
  EXPECT_EQ(theft->param[0], 4);  // high below low
  EXPECT_EQ(theft->param[1], 4);
  EXPECT_EQ(theft->checkLos, 1);
  EXPECT_EQ(theft->save, 14);
  EXPECT_EQ(theft->dice[1], 8);
  EXPECT_EQ(theft->rid, 3);
  EXPECT_EQ(theft->fx[0], 6);
  EXPECT_EQ(theft->fx[1], 7);
  EXPECT_EQ(theft->rangeColor, 8);
  EXPECT_EQ(theft->rifx[1], 10);

  // A second POWER: replaces the first; a count past the limit is refused before anything
  // is made, and a range list that starts at 0 is empty.
  CGPower* hiss = At<CGCreatureDef>(3)->power;
  ASSERT_NE(hiss, nullptr);
  EXPECT_STREQ(hiss->name, "Hiss");
  EXPECT_EQ(hiss->idRangeCount, 0);
  EXPECT_EQ(hiss->idRanges, nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateDefs): POWER-IDRANGES count out of range (1-256)"));
}

// Each abort names the file and the line of the keyword that ended the load.
TEST_F(ObjDefsLoaderTest, AbortRulesEndTheLoadWithNoList) {
  // Each fixture ends the load in its own way, and line is where the keyword responsible for it
  // stands.
  const struct {
    const char* fixture;
    int line;
  } cases[] = {{"abort_epower_before_creature.dat", 2},
               {"abort_power_before_power.dat", 3},
               {"abort_empty_type.dat", 3},
               {"abort_empty_plevel.dat", 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(Load('C', c.fixture), 0) << c.fixture;
    // The caller gets no partly built list: a result of 0 goes with a null pointer, even when
    // records were read before the abort.
    EXPECT_EQ(list, nullptr) << c.fixture;
    std::string text = AllText();
    // The expected text has no line breaks but the console's may, so they are dropped before
    // matching. Messages of earlier cases are still in the text; the fixture name in the search
    // keeps them from matching.
    std::erase(text, '\n');
    EXPECT_NE(text.find("ERROR (LoadCreateDefs): Could not load " + FixturePath("objdefs/") + c.fixture +
                        ", line " + std::to_string(c.line)),
              std::string::npos)
        << text;
  }
}

TEST_F(ObjDefsLoaderTest, InvalidPositionsAreReportedAndFreed) {
  // A refused position costs its own record, not the load: 0 and 3 are reported while 1 and 2
  // stay.
  ASSERT_EQ(Load('C', "invalid_positions.dat"), 1);
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateDefs): Could not load creature def 0"));
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateDefs): Could not load creature def 3"));
  auto* rat = At<CGCreatureDef>(1);
  // These would be set if text or power lines under a refused record spilled onto the rat.
  EXPECT_EQ(rat->look, nullptr);
  EXPECT_EQ(rat->power, nullptr);
  EXPECT_STREQ(At<CGCreatureDef>(2)->name, "Big Bat");
}

TEST_F(ObjDefsLoaderTest, AFileCutInARecordKeepsWhatWasRead) {
  // The end of the file closes an open record without an error here. The object-list loader
  // differs: it rejects a section that is cut before its END.
  ASSERT_EQ(Load('C', "truncated.dat"), 1);
  EXPECT_STREQ(At<CGCreatureDef>(1)->look, "A rat.");
  auto* bat = At<CGCreatureDef>(2);
  ASSERT_NE(bat, nullptr);
  EXPECT_EQ(bat->tile, 41);
  EXPECT_EQ(bat->terrain, 0);  // "LAN" is no terrain word and no number
  EXPECT_EQ(bat->hp, 0);

  ASSERT_EQ(Load('I', "truncated_text.dat"), 1);
  // A text without its closing quote is kept up to the end of the file.
  EXPECT_STREQ(At<CGItemDef>(1)->look, "An unfinished text");
  EXPECT_EQ(AllText(), "");
}

TEST_F(ObjDefsLoaderTest, NumbersWrapToTheirFieldWidths) {
  ASSERT_EQ(Load('C', "wrapping.dat"), 1);
  // The ID wraps before the record is placed, which is why it is found in slot 1.
  auto* def = At<CGCreatureDef>(1);  // 65537 wraps to 1
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->id, 1);
  EXPECT_EQ(def->tile, 40);
  // A 16-bit field leaves 4464 here, and the 8-bit attack delay below leaves 44 of 300.
  EXPECT_EQ(def->hp, 70000 - 65536);
  EXPECT_EQ(def->xp, 1);
  EXPECT_EQ(def->attackDelay, 300 - 256);
  // The saves are signed. arEffect is not: a signed 16-bit field could not hold its 65535.
  EXPECT_EQ(def->saves[0], -1);
  EXPECT_EQ(def->saves[1], -2);
  EXPECT_EQ(def->arEffect, 65535);
}

// An offer's, a gift's and a vehicle header's numbers, each cut to its own field's width; the
// gift's required flag is 16 bits in the lot's 32-bit quantity. A line that ends early leaves
// the rest, its texts too.
TEST_F(ObjDefsLoaderTest, OfferGiftAndVehicleNumbersWrapToTheirFields) {
  ASSERT_EQ(Load('N', "wrapping.dat"), 1);
  const CGNPCOffer* offer = At<CGNPCDef>(1)->offer;
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->kind, 4);
  EXPECT_EQ(offer->id, 22);
  EXPECT_EQ(offer->amount, 1);
  EXPECT_EQ(offer->minGold, -3);
  EXPECT_EQ(offer->chance, 300 - 256);
  EXPECT_EQ(offer->requiredFlag, 1);
  EXPECT_STREQ(offer->refuseMessage, "No.");
  const CGNPCGive* gift = At<CGNPCDef>(1)->gift;
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->id, 7);
  EXPECT_EQ(gift->price, -1);
  EXPECT_EQ(gift->doneFlag, 20);
  // A number such as 65540 has to end as 4 here, although the field itself could hold it whole.
  EXPECT_EQ(gift->quantity, 4);
  EXPECT_STREQ(gift->message, "Again?");
  const CGNPCOffer* shortOffer = At<CGNPCDef>(2)->offer;
  ASSERT_NE(shortOffer, nullptr);
  EXPECT_EQ(shortOffer->amount, 10);
  EXPECT_EQ(shortOffer->minGold, 0);
  EXPECT_EQ(shortOffer->acceptMessage, nullptr);

  ASSERT_EQ(Load('V', "wrapping.dat"), 1);
  const CGVehicleDef* raft = At<CGVehicleDef>(1);
  ASSERT_NE(raft, nullptr);
  EXPECT_EQ(raft->tile, 70);
  EXPECT_EQ(raft->kind, 1);
  EXPECT_FLOAT_EQ(raft->speed, 0.75f);
  EXPECT_EQ(raft->weapon, 5);
}

TEST_F(ObjDefsLoaderTest, OversizedCapacitiesAreRefused) {
  // The size is checked under each kind's own letter, and the console collects all three messages,
  // so they can be looked up after the loop.
  for (char k : {'C', 'N', 'L'}) {
    EXPECT_EQ(Load(k, "oversized_list.dat"), 0) << k;
    EXPECT_EQ(list, nullptr);
  }
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateDefs): C list size out of range (0-65535)"));
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateDefs): N list size out of range (0-65535)"));
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateDefs): L list size out of range (0-65535)"));
}

TEST_F(ObjDefsLoaderTest, SectionsCommentsAndContradictingVehicleKeywords) {
  ASSERT_EQ(Load('C', "sections.dat"), 1);
  EXPECT_EQ(list->CountUsed(), 1);
  auto* rat = At<CGCreatureDef>(1);
  EXPECT_STREQ(rat->look, "The rat's own look.");
  EXPECT_EQ(rat->range, 2);

  ASSERT_EQ(Load('V', "sections.dat"), 1);
  // The keyword that comes first wins. Vehicle 1 already has cargo, so it is refused as portable
  // and itemDef stays 0; vehicle 2 is already portable, so its cargo stays 0. Both refusals are
  // reported and the load goes on.
  EXPECT_EQ(At<CGVehicleDef>(1)->cargoCapacity, 100);
  EXPECT_EQ(At<CGVehicleDef>(1)->itemDef, 0);
  EXPECT_FLOAT_EQ(At<CGVehicleDef>(1)->speed, 0.75f);
  EXPECT_EQ(At<CGVehicleDef>(1)->weapon, 5);
  EXPECT_EQ(At<CGVehicleDef>(2)->itemDef, 6);
  EXPECT_EQ(At<CGVehicleDef>(2)->cargoCapacity, 0);
  EXPECT_EQ(At<CGVehicleDef>(2)->ac, 3);
  EXPECT_FLOAT_EQ(At<CGVehicleDef>(2)->speed, 1.0f);
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateDefs): A vehicle that holds cargo may not be portable"));
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateDefs): A portable vehicle may not hold cargo"));

  ASSERT_EQ(Load('N', "sections.dat"), 1);
  EXPECT_EQ(At<CGNPCDef>(1)->conversation, nullptr);
}

TEST_F(ObjDefsLoaderTest, MissingFileWarnsMissingSectionIsSilent) {
  // A missing file and a missing section both return 0, so the return value cannot tell them
  // apart; the warning can.
  EXPECT_EQ(LoadCreateDefs(&list, 'C', 7), 0);
  EXPECT_TRUE(ShowsLine("WARNING (loading defs C): Could not open file: DATA7/objdefs.dat"));
  // The file exists and has creatures but no item section.
  EXPECT_EQ(Load('I', "powers.dat"), 0);
  EXPECT_EQ(list, nullptr);
  EXPECT_FALSE(ShowsText("ERROR"));
}

}  // namespace
