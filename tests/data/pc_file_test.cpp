// Character files: read and written again byte for byte, every list form, values read from
// the next line, the counts checked before anything is made, and a failed save that keeps
// the file saved before.
#include "data/pc_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/byte_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/pc_list_forms.h"
#include "data/pc_resistances.h"
#include "data/point_counter_mods.h"
#include "data/vehicle.h"
#include "data/word_list.h"
#include "framework/data_buffer.h"
#include "framework/text_display.h"
#include "support/console_fixture.h"
#include "support/item_defs.h"
#include "support/temp_file.h"

namespace {

// This text keeps the exact order and spacing that a save writes, down to the space that ends the
// SPELLS line, because two tests compare a saved file with it byte for byte. The vehicle test also
// splices lines in at "SPELLS:" and at "12 12 20\n", and it uses the first match, so neither may
// turn up earlier in the text.
constexpr const char* kFullCharacter =
    "BRAXOLINDE1997 DATA V1\n"
    "\n"
    "!GENERAL\n"
    "BDEF: 100 1000\n"
    "DEF: 101 5\n"
    "POS: 2 -3 14 1\n"
    "\n"
    "!CHARACTER\n"
    "NAME: Wren of the Dock\n"
    "TYPE: 2 1 2\n"
    "LVLXP: 3 1450\n"
    "ATTRIB: 12 10 11 8 14 9\n"
    "BCSTATS: 10 2 1 8 -1\n"
    "CSTATS: 13 4 1 8 2\n"
    "RANGE: 6\n"
    "ATTACKDELAY: 1\n"
    "AREFFECT: 11\n"
    "SAVES: 3 -2 4\n"
    "HP: 9 20\n"
    "SP: 4 7\n"
    "CONDITION: 2 1 10 0\n"
    "POISON: 3\n"
    "EQUIPMENT: 14 4 16\n"
    "SHIELD: 5\n"
    "AMMO: 12\n"
    "INVWEIGHT: 17650 24000\n"
    "MORALE: 5 3 3 0 2\n"
    "POINTCM: MT AB GR 1 PTS 5 UM 2; MT ALL PTS -3 UM 1; GR 4 PTS 2\n"
    "FLAGS: 40; 2 1; 12 255\n"
    "VAC: 4\n"
    "AMMORQ: 1 1\n"
    "RESIST: PPOOL UC 1 TR 3 PT 20; PDEF RI 5 CH 50 TR 3 UPT 2 REF 1; ITEM RI 6 CH 100 I 9 REP 4 CRG 3\n"
    "CDEF: 6\n"
    "NPCDEF: 2\n"
    "ID: 3\n"
    "SPELLS: 2 1 2 \n"
    "\n"
    "!INVENTORY\n"
    "INV: 16; 1 1 100; 2 2 5; 12 12 20\n";

// Init has already run when a test starts, so the creature, its definition and the inventory can
// be used before anything is loaded.
class PCFileTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    ASSERT_EQ(pc.Init(), 1);
  }
  // Loads go into the same record, so a value the new text does not name, or gives in a form that
  // is refused, keeps what an earlier load stored. The range test depends on this. inventorySize
  // is a lower limit for the slots: with INV: 3 and an argument of 5 the inventory gets 5.
  int Load(const std::string& text, int inventorySize = 0) {
    WriteTextFile("pc.dat", text);
    return LoadPC(&pc, "pc.dat", inventorySize);
  }
  // Saved and read back as text.
  std::string Saved(const CGPC& record) {
    // EXPECT is needed here because a gtest ASSERT returns without a value, which a function
    // returning a string cannot do. The console text is shown when the save fails.
    EXPECT_EQ(SavePC(&record, "out.dat"), 1) << AllText();
    return ReadTextFile("out.dat");
  }
  // The categories lie in a plain buffer as 16-bit numbers. Nothing checks the index or a missing
  // buffer, so call this only after a MORALE line has been loaded.
  std::int16_t Morale(int i) const { return static_cast<const std::int16_t*>(pc.moraleCategories->data)[i]; }
  CGPC pc;
};

TEST_F(PCFileTest, AWholeCharacterIsWrittenBackByteForByte) {
  ASSERT_EQ(Load(kFullCharacter), 1) << AllText();
  const CGCreature* c = pc.creature;
  EXPECT_STREQ(c->def->name, "Wren of the Dock");
  // BDEF and DEF have the same form but separate targets: the 1000 goes to the record itself, the
  // 5 to the creature's definition.
  EXPECT_EQ(pc.baseTerrain, 1000);
  EXPECT_EQ(c->def->terrain, 5);
  // POS gives map, x, y and facing in that order, so "2 -3 14 1" puts -3 in x and 1 in facing.
  EXPECT_EQ(c->x, -3);
  EXPECT_EQ(c->facing, 1);
  EXPECT_EQ(pc.baseStats[4], -1);
  EXPECT_EQ(c->def->saves[1], -2);
  // The two HP numbers are split: the first, 9, belongs to the creature and the second, 20, to its
  // definition.
  EXPECT_EQ(c->hp, 9);
  EXPECT_EQ(c->def->hp, 20);
  EXPECT_EQ(c->poisonEffect, 10);
  EXPECT_EQ(pc.fifthSlot, 16);
  EXPECT_EQ(pc.weight, 17650);
  EXPECT_EQ(pc.weightCapacity, 24000);
  EXPECT_EQ(pc.morale, 5);
  // In "5 3 3 0 2" the 5 is the morale and the first 3 is the count; the categories are 3, 0 and
  // 2, so index 2 holds the last number.
  EXPECT_EQ(Morale(2), 2);
  ASSERT_EQ(pc.pointMods->Count(), 3);
  EXPECT_EQ(pc.pointMods->head->next->type, kModAll);
  EXPECT_EQ(pc.pointMods->head->next->points, -3);
  std::uint8_t flag = 0;
  // "40; 2 1; 12 255" is a size followed by pairs of index and value. Get returns 1 when it finds
  // the index and hands the value back through the pointer.
  EXPECT_EQ(pc.flags->Get(12, &flag), 1);
  EXPECT_EQ(flag, 255);
  // GetNth counts from 1, as REF does in the file. For a pool, itemId holds the use count, here
  // the 1 from UC; REF 1 on the second entry becomes a pointer to that pool.
  const CPCResNode* pool = pc.resistances->GetNth(1);
  const CPCResNode* linked = pc.resistances->GetNth(2);
  EXPECT_EQ(pool->kind, kResPointPool);
  EXPECT_EQ(pool->itemId, 1);
  EXPECT_EQ(linked->pool, pool);
  EXPECT_EQ(linked->points, 2);
  // An ITEM entry keeps its REP number in trid, so the 4 comes from "REP 4"; the token TR is
  // refused for items.
  EXPECT_EQ(pc.resistances->GetNth(3)->trid, 4);
  EXPECT_EQ(c->defId, 6);
  EXPECT_EQ(pc.pcId, 3);
  ASSERT_NE(pc.spells, nullptr);
  EXPECT_EQ(pc.spells->count, 2);
  EXPECT_EQ(pc.inventory->GetInvQuantity(12), 20);
  // The slot count is the 16 after INV:, although only three items follow it.
  EXPECT_EQ(pc.inventory->items.GetCount(), 16);
  EXPECT_EQ(Saved(pc), kFullCharacter);
  EXPECT_EQ(AllText(), "");
}

TEST_F(PCFileTest, EmptyListsAreLeftOutAndTheSaveSucceeds) {
  // These lists exist but hold nothing, which is a different case from a null pointer. The
  // expected text has no SPELLS, POINTCM or RESIST line, and Saved also checks that the save
  // reports success.
  pc.spells = new CWArray;
  pc.pointMods = new CPointCounterModList;
  pc.resistances = new CPCResList;
  pc.creature->def->SetName("Nobody");
  EXPECT_EQ(Saved(pc),
            "BRAXOLINDE1997 DATA V1\n\n!GENERAL\nBDEF: 0 0\nDEF: 0 0\nPOS: 0 -1 -1 255\n\n"
            "!CHARACTER\nNAME: Nobody\nTYPE: 0 0 0\nLVLXP: 0 0\nATTRIB: 0 0 0 0 0 0\nBCSTATS: 0 0 0 0 0\n"
            "CSTATS: 0 0 0 0 0\nSAVES: 0 0 0\nHP: 0 0\nCONDITION: 0 0 0 0\nEQUIPMENT: 0 0 0\n"
            "INVWEIGHT: 0 0\n\n!INVENTORY\nINV: 0\n");
}

TEST_F(PCFileTest, NumbersMissingAtALineEndComeFromTheNextLine) {
  // A short line takes its missing values from the next line (whose rest is then passed
  // over); a keyword line after a short one is still read.
  ASSERT_EQ(Load("LVLXP: 4\n1200 99\nATTRIB: 1 2\nTYPE: 1 2 3\n!CHARACTER\nHP: 8\n"), 1);
  EXPECT_EQ(pc.level, 0);   // LVLXP belongs to !CHARACTER: skipped in !GENERAL
  ASSERT_EQ(Load("!CHARACTER\nLVLXP: 4\n1200 99\nATTRIB: 1 2\nTYPE: 1 2 3\nHP: 8\n"), 1);
  EXPECT_EQ(pc.level, 4);
  // LVLXP wants two numbers and its line has one, so 1200 comes from the next line and the 99
  // after it is dropped.
  EXPECT_EQ(pc.xp, 1200);
  EXPECT_EQ(pc.attributes[1], 2);
  // ATTRIB stops after 1 and 2 because the next line starts with a keyword. The remaining
  // attributes stay 0, and TYPE is still read as a line of its own.
  EXPECT_EQ(pc.attributes[2], 0);
  EXPECT_EQ(pc.classId, 1);
  EXPECT_EQ(pc.genderId, 3);
  EXPECT_EQ(pc.creature->hp, 8);
  // The file ends after "HP: 8", so there is no next line to take the second number from and it
  // stays 0.
  EXPECT_EQ(pc.creature->def->hp, 0);
}

TEST_F(PCFileTest, KeywordsBeforeAnySectionBelongToGeneral) {
  ASSERT_EQ(Load("BDEF: 7 LAND\nPOS: 3 4 5 2\n!INVENTORY\nBDEF: 9 9\n"), 1);
  // The 7 also shows that the later "BDEF: 9 9" was passed over, since it stands under !INVENTORY.
  // The terrain may be given as a word: a fresh record holds 0 there, and LAND makes it 5.
  EXPECT_EQ(pc.baseTile, 7);
  EXPECT_EQ(pc.baseTerrain, 5);
  EXPECT_EQ(pc.map, 3);
  EXPECT_EQ(pc.creature->y, 5);
  // Numbers that do not fit their field are refused, and the field keeps its value.
  ASSERT_EQ(Load("POS: 65537 40000 1 511\n"), 1);
  // Each number is checked by itself. 65537, 40000 and 511 are refused, so map, x and facing keep
  // 3, 4 and 2, while the 1 between them is stored in y. Cut to size instead, 65537 would have
  // become map 1 and 511 would have become facing 255.
  EXPECT_EQ(pc.map, 3);
  EXPECT_EQ(pc.creature->x, 4);
  EXPECT_EQ(pc.creature->y, 1);
  EXPECT_EQ(pc.creature->facing, 2);
  EXPECT_NE(Flat(AllText()).find("pc.dat, line 1: POS: 40000 refused: outside -32768 to 32767"), std::string::npos)
      << AllText();
}

TEST_F(PCFileTest, CountsAreCheckedBeforeAnythingIsMade) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"!CHARACTER\nMORALE: 5 0\n", "ERROR (LoadPCMoraleOpenFile): PC morale requires at least 1 category\n"},
      {"!CHARACTER\nMORALE: 5 70000 1 2\n", "ERROR (LoadPCMoraleOpenFile): Category count out of range (1-65535)\n"},
      {"!INVENTORY\nINV: 65536; 1 1 1\n", "ERROR (LoadPC INV): Inventory size out of range (0-65535)\n"},
      {"!INVENTORY\nINV: -1\n", "ERROR (LoadPC INV): Inventory size out of range (0-65535)\n"},
      {"!INVENTORY\nINV: 4; 1 0 5\n", "ERROR: Must define type ID\n"},
      {"!CHARACTER\nFLAGS: 65536; 1 1\n", ""},
      {"!CHARACTER\nSPELLS: 4096 1\n",
       "ERROR (ReadSizedWordArray): Invalid list size 4096\nERROR (LoadPC SPELLS): Failed to read list\n"},
  };
  for (const Case& c : cases) {
    // The console text grows with each case, so its length before the load marks where the new
    // messages begin.
    const std::string before = AllText();
    EXPECT_EQ(Load(c.text), 0) << c.text;
    // The reason, then the file and the line given up on.
    EXPECT_EQ(AllText().substr(before.size()), std::string(c.message) + "ERROR (LoadPC): Could not load pc.dat, line 2\n")
        << c.text;
  }
  // A file that cannot be opened has no line to name, so it gets a message of its own.
  EXPECT_EQ(LoadPC(&pc, "missing.dat", 0), 0);
  EXPECT_TRUE(ShowsLine("ERROR (LoadPC): Could not open file: missing.dat"));
}

TEST_F(PCFileTest, InventoryEntriesFillTheirSlots) {
  // Item 9 lies beyond the five slots. It is reported and skipped, and the load still succeeds.
  // INVEX adds entries to the inventory that INV: has already sized.
  ASSERT_EQ(Load("!INVENTORY\nINV: 3; 2 2 7; 9 9 1; 2 2 4\nINVEX: 3 3 1\n", 5), 1);
  EXPECT_EQ(pc.inventory->items.GetCount(), 5);  // raised to the definitions
  EXPECT_EQ(pc.inventory->GetInvQuantity(2), 4);  // named twice: the later entry
  EXPECT_EQ(pc.inventory->GetInvQuantity(3), 1);
  EXPECT_EQ(AllText(), "ERROR (LoadInventoryEntry): Could not load item 9\n");
}

TEST_F(PCFileTest, ModifierAndResistanceLinesThatDoNotRead) {
  struct Case {
    bool resist;
    const char* line;
    const char* message;
  };
  // The last two lines show the limits of REF: with one entry in the list, 2 points past the end
  // and 1 points at the entry itself, and both are refused.
  const Case cases[] = {
      {false, " MT", "ERROR (LoadPCMListOpenFile MT): Missing parameter"},
      {false, " MT AB GR x", "ERROR (LoadPCMListOpenFile GR): Missing parameter"},
      {false, " PTS;", "ERROR (LoadPCMListOpenFile PTS): Missing parameter"},
      {false, " UM", "ERROR (LoadPCMListOpenFile UM): Missing parameter"},
      {false, " MT AB XX 1", "ERROR (LoadPCMListOpenFile MT): Invalid token: XX"},
      {true, " ITEM RI", "ERROR (LoadPCResListOpenFile RI): Missing parameter"},
      {true, " ITEM CH", "ERROR (LoadPCResListOpenFile CH): Missing parameter"},
      {true, " ITEM I", "ERROR (LoadPCResListOpenFile I): Missing parameter"},
      {true, " ITEM REP", "ERROR (LoadPCResListOpenFile REP): Missing parameter"},
      {true, " ITEM CRG", "ERROR (LoadPCResListOpenFile CRG): Missing parameter"},
      {true, " PPOOL UC", "ERROR (LoadPCResListOpenFile UC): Missing parameter"},
      {true, " PPOOL TR", "ERROR (LoadPCResListOpenFile TR): Missing parameter"},
      {true, " PDEF UPT", "ERROR (LoadPCResListOpenFile UPT): Missing parameter"},
      {true, " PDEF PT", "ERROR (LoadPCResListOpenFile PT): Missing parameter"},
      {true, " ITEM TR 4", "ERROR (LoadPCResListOpenFile): Invalid token: TR"},
      {true, " PDEF RI 1 REF 2", "ERROR (LoadPCResListOpenFile REF): Missing or invalid parameter"},
      {true, " PDEF RI 1 REF 1", "ERROR (LoadPCResListOpenFile REF): Missing or invalid parameter"},
  };
  pc.pointMods = new CPointCounterModList;
  pc.resistances = new CPCResList;
  // The old pointers are kept to show that a failed read neither replaces nor clears the list the
  // record already has.
  CPointCounterModList* mods = pc.pointMods;
  CPCResList* resistances = pc.resistances;
  for (const Case& c : cases) {
    FilePtr file = RawFile(std::string(c.line) + "\n");
    const int result = c.resist ? LoadPCResListOpenFile(file.get(), &pc.resistances)
                                : LoadPCMListOpenFile(file.get(), &pc.pointMods);
    EXPECT_EQ(result, 0) << c.line;
    // A message ends its line, so the cursor is on the row below it and the text is one row up.
    EXPECT_EQ(ScreenLines()[display->GetCursorRow() - 1], c.message) << c.line;
  }
  // The lists held before stay.
  EXPECT_EQ(pc.pointMods, mods);
  EXPECT_EQ(pc.resistances, resistances);
  EXPECT_EQ(LoadPCMListOpenFile(nullptr, &pc.pointMods), 0);
  EXPECT_EQ(SavePCResListOpenFile(nullptr, resistances, "RESIST"), 0);
  // No MORALE line was loaded into this record, so there are no categories to write and the save
  // returns 0.
  EXPECT_EQ(SavePCMoraleOpenFile(RawFile("").get(), &pc, "MORALE"), 0);
  EXPECT_TRUE(ShowsLine("ERROR (SavePCMoraleOpenFile): Categories list size invalid"));
}

TEST_F(PCFileTest, LinesAfterAnItemAndTheirContinuation) {
  TestItemDefs defs;
  defs.Add(1, "Gold Coins", kItemCurrency);
  // The definition has 10 charges and the item below gets 4. The difference shows whether a value
  // comes from the item or from its definition.
  defs.Add(2, "Wand", kItemTool)->charges = 10;
  defs.Add(3, "Rope", kItemTool);
  defs.Add(4, "Key", kItemKey);
  ASSERT_EQ(pc.inventory->items.Init(4), 1);
  pc.inventory->itemDefs = &defs.items;
  pc.inventory->GetCreateItem(1)->quantity = 50;
  CGItem* wand = pc.inventory->GetCreateItem(2);
  wand->quantity = 1;
  wand->charges = 4;  // used charges
  CGItem* rope = pc.inventory->GetCreateItem(3);
  rope->quantity = 2;
  rope->itemFlags |= kItemSecCheck;
  pc.inventory->GetCreateItem(4)->quantity = 1;
  const std::string saved = Saved(pc);
  // 11 is the length of "!INVENTORY" with its line end, so the rest starts at INV:.
  const std::string inventory = saved.substr(saved.find("!INVENTORY\n") + 11);
  // An extra line such as CHARGES or SECCHECK breaks off the list of entries, and the next item
  // has to open a new line with INVEX. The coins have no extra line, so the wand follows them
  // after a semicolon.
  EXPECT_EQ(inventory, "INV: 4; 1 1 50; 2 2 1\nCHARGES: 4\nINVEX: 3 3 2\nSECCHECK\nINVEX: 4 4 1\n");
  CGPC again;
  ASSERT_EQ(again.Init(), 1);
  ASSERT_EQ(LoadPC(&again, "out.dat", 4), 1) << AllText();
  // The definitions are attached only after the load. The wand must still have its 4 charges then,
  // not the 10 of its definition.
  ASSERT_EQ(again.inventory->InitList(&defs.items, nullptr), 1);
  EXPECT_EQ(again.inventory->GetItem(2)->charges, 4);
  EXPECT_TRUE(again.inventory->GetItem(3)->itemFlags & kItemSecCheck);
  EXPECT_EQ(Saved(again), saved);
}

TEST_F(PCFileTest, AVehicleWithCargoAmmunitionAndNameAndAVehicleItem) {
  std::string text = kFullCharacter;
  // The current vehicle before the spell list, with a named boat in its hold; a carried
  // vehicle after the last inventory entry.
  text.insert(text.find("SPELLS:"),
              "V: 0 1 -1 -1 12\nINV: 450; 5 5 3\nCHARGES: 2\nV: 0 2 -1 -1 7\nVNAME: \"Gull\"\nEND\n"
              "VAMMO: 12\nVNAME: \"Heron\"\n");
  // The 9 covers "12 12 20" and its line end. The new text puts a semicolon there, so item 13
  // continues the same INV line and the V line after it belongs to that item.
  text.replace(text.find("12 12 20\n"), 9, "12 12 20; 13 13 1\nV: 0 1 -1 -1 20\nVNAME: \"Skiff\"\n");
  ASSERT_EQ(Load(text), 1) << AllText();
  ASSERT_NE(pc.vehicle, nullptr);
  EXPECT_EQ(pc.vehicle->hp, 12);
  EXPECT_EQ(pc.vehicle->ammo, 12);
  // END closes the hold. "Gull" stands before it and names the boat inside, while VAMMO and
  // "Heron" come after it and go to the outer vehicle.
  EXPECT_STREQ(pc.vehicle->ownName, "Heron");
  ASSERT_NE(pc.vehicle->cargo, nullptr);
  ASSERT_NE(pc.inventory->GetItem(13)->CarriedVehicle(), nullptr);
  EXPECT_STREQ(pc.inventory->GetItem(13)->CarriedVehicle()->ownName, "Skiff");
  EXPECT_EQ(Saved(pc), text);
}

TEST_F(PCFileTest, VehicleLinesWithoutAVehicleAreIgnored) {
  // Both vehicle lines are reported, yet the load returns 1 and goes on to read HP.
  ASSERT_EQ(Load("!CHARACTER\nVAMMO: 3\nVNAME: \"Gull\"\nHP: 5 5\n"), 1);
  EXPECT_EQ(pc.creature->hp, 5);
  EXPECT_EQ(AllText(),
            "ERROR (LoadPC): Could not load vehicle readied ammo, no vehicle object defined;\n"
            "ignoring\n"
            "ERROR (LoadPC): Could not load vehicle name, no vehicle object defined; ignoring\n"
            "\n");  // a line of exactly 80 columns
}

TEST_F(PCFileTest, AFailedSaveKeepsTheFileSavedBefore) {
  ASSERT_EQ(Load(kFullCharacter), 1);
  WriteTextFile("save/Default1/pc.dat", "old character\n");
  // A directory that is not empty takes the temporary file's name, so opening it for writing fails
  // before pc.dat is touched.
  std::filesystem::create_directories("save/Default1/pc.dat.tmp/x");  // the temporary cannot be made
  EXPECT_EQ(SavePCSaveSlot(&pc, 1), 0);
  EXPECT_EQ(ReadTextFile("save/Default1/pc.dat"), "old character\n");
  std::filesystem::remove_all("save/Default1/pc.dat.tmp");
  EXPECT_EQ(SavePCSaveSlot(&pc, 1), 1);
  EXPECT_EQ(ReadTextFile("save/Default1/pc.dat"), kFullCharacter);
  // A successful save leaves no temporary file behind.
  EXPECT_FALSE(std::filesystem::exists("save/Default1/pc.dat.tmp"));
  CGPC loaded;
  ASSERT_EQ(loaded.Init(), 1);
  EXPECT_EQ(LoadPCSaveSlot(&loaded, 1, 0), 1);
  EXPECT_EQ(loaded.pcId, 3);
  // Only the first save printed anything, and its message names the final file, not the temporary
  // one.
  EXPECT_EQ(AllText(), "ERROR (SavePC): Could not open file: save/Default1/pc.dat\n");
}

TEST_F(PCFileTest, TheTemplateFallsBackToInternalDefaults) {
  // With no template file the call still returns a record, with terrain 5 as its default. The
  // caller owns the record and must delete it.
  CGPC* made = LoadPCTemplate(1, 12);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->baseTerrain, 5);
  delete made;
  WriteTextFile("DATA1/pc.dat", "BDEF: 3 7\n");
  made = LoadPCTemplate(1, 12);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->baseTerrain, 7);
  EXPECT_EQ(made->inventory->items.GetCount(), 0);  // no INV: line: no slots yet
  delete made;
  EXPECT_EQ(AllText(),
            "ERROR (LoadPC): Could not open file: DATA1/pc.dat\n"
            "WARNING (LoadPCTemplate): Could not load PC template file; using internal\n"
            "defaults\n");
}

}  // namespace
