// Damaged data and save files as a player meets them: each loader on an empty, cut, garbled
// or out-of-range file, and the one line it shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/effects_loader.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/map_game_dat.h"
#include "data/map_set_loader.h"
#include "data/objdefs_loader.h"
#include "data/object_list_loader.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "data/terrain_defs_loader.h"
#include "data/terrain_info.h"
#include "framework/cell_array.h"
#include "framework/debug_output.h"
#include "framework/sound_set.h"
#include "framework/text_display.h"
#include "framework/vp_list.h"
#include "game/game.h"
#include "rules/repair_store.h"
#include "rules/store.h"
#include "rules/stores_loader.h"
#include "support/console_fixture.h"

namespace fs = std::filesystem;

namespace {

// The functions below bring loaders of different shapes to one signature, so that a single table
// can drive them. Each frees what its loader made and gives back only whether the load succeeded.
// Those that leave the second parameter unnamed do not report damage.
class DamagedFilesTest : public ConsoleTest {};

// What each loader makes of the file: 1 when it loaded; *damaged as the map loaders give it.
int LoadHeader(const char* path, int* damaged) {
  // The loader hands over ownership of its result and signals failure with null, so the pointer
  // alone decides between 1 and 0.
  std::unique_ptr<CGMapData> data(LoadMapGameDat(path, 1, damaged));
  return data ? 1 : 0;
}
int LoadItems(const char* path, int* damaged) {
  CVPList* list = nullptr;
  const int loaded = LoadObjectList(&list, 'I', path, damaged);
  // Tests the pointer and not the result, so a list left behind by a failed load is freed too. The
  // kind letter must match the one given to LoadObjectList.
  if (list) FreeObjectList(list, 'I');
  return loaded;
}
int LoadCharacter(const char* path, int*) {
  CGPC pc;
  // LoadPC fills an existing character, so Init has to succeed first; if it fails, the file is not
  // read and the row sees 0.
  return pc.Init() && LoadPC(&pc, path, 0);
}
int LoadSaveDat(const char*, int* damaged) {
  CGame game;
  // LoadGameDat gets no path and finds the file itself. A row using this function must therefore
  // name the place where the game looks, save/Default1/save.dat.
  return game.LoadGameDat(damaged);
}
int LoadStores(const char* path, int*) {
  CStoreList* list = nullptr;
  const int loaded = LoadStoreList(&list, path);
  FreeStoreList(list);
  return loaded;
}
int LoadDefs(const char* path, int*) {
  CVPList* list = nullptr;
  // The letter names the kind of definition to read, and the same letter has to go to FreeDefList.
  const int loaded = LoadCreateDefsFile(&list, 'C', path);
  FreeDefList(list, 'C');
  return loaded;
}
int LoadEffects(const char* path, int*) {
  CEffectList* list = nullptr;
  const int loaded = LoadEffectTable(&list, path, 1);
  FreeEffectList(list);
  return loaded;
}
int LoadSounds(const char*, int*) {
  // Directory and file name go in separately, so the path in the table row serves to write the
  // file and must spell the same place.
  CSoundSet* set = LoadCreateSoundSet("DATA1", "SSET.dat");
  DeleteSoundSet(set);
  return set ? 1 : 0;
}
int LoadRules(const char*, int*) {
  // A new CGame for each call keeps settings read in one row out of the next.
  CGame game;
  return game.ReadConfigFile();
}
int LoadMapSet(const char*, int*) {
  CMap* map = nullptr;
  // The row expecting M: 65537 to wrap still loads here, because 65537 - 65536 = 1 is the map
  // asked for.
  const int loaded = LoadCreateMapMS(&map, 1, 1);
  delete map;
  return loaded;
}

// Two outcomes run through the table: structural damage fails the load, while a single bad number
// or unknown keyword costs a message and the load goes on. A number too large is refused, not cut:
// 65548 is 65536 + 12 and would otherwise pass as 12 hit points, and 4294967301 would pass as a
// price of 5. The garbage keyword holds %s and must come out unchanged, which fails if file text
// is ever used as a format string.
TEST_F(DamagedFilesTest, EachLoaderNamesTheFileAndTheLine) {
  struct Row {
    const char* name;
    // A plain function pointer is enough, since the functions above capture nothing.
    int (*load)(const char* path, int* damaged);
    // Where the test writes the file. Functions that ignore their path argument still depend on it
    // being the place their loader reads.
    const char* path;
    const char* text;  // nullptr: a directory stands at the path
    // The expected return value. It stays 1 for a refused number, because the rest of the file is
    // still used.
    int loads;
    // Compared only if the loader wrote the flag. For loaders that do not report damage the 0 here
    // is a filler.
    int damaged;
    // A part of the output to look for, so other messages may stand beside it. With nullptr the
    // output must be empty, which is how the file of blanks differs from the empty one.
    const char* line;
  } const rows[] = {
      {"an empty map file", LoadHeader, "map1.dat", "", 0, 1, "ERROR (LoadMapGameDat): map1.dat, line 1: Empty file"},
      {"a map file of blanks", LoadItems, "map1.dat", "\n \r\n", 0, 0, nullptr},
      {"an unreadable map file", LoadHeader, "map1.dat", nullptr, 0, 1,
       "ERROR (LoadMapGameDat): Could not read map1.dat: Not a regular file"},
      {"an unreadable object list", LoadItems, "map1.dat", nullptr, 0, 1,
       "ERROR (LoadObjectList): Could not read map1.dat: Not a regular file"},
      {"a garbage keyword in the header", LoadHeader, "map1.dat", "DARK: 1\nZQX: 4\nILIST: 2\nEND\n", 1, 0,
       "WARNING (LoadMapGameDat): map1.dat, line 2: Unknown keyword ZQX:"},
      {"a section cut inside a record", LoadItems, "map1.dat", "ILIST: 4\nI: 1 1 2 2\nI: 2 1 3\n", 0, 1,
       "ERROR (LoadObjectList): map1.dat, line 3: Incomplete record"},
      {"a record the section cannot hold", LoadItems, "map1.dat", "ILIST: 4\nI: 1 0 2 2\nEND\n", 0, 1,
       "ERROR (LoadObjectList): Could not load map1.dat, line 2"},
      {"hit points past 16 bits", LoadCharacter, "pc.dat", "!CHARACTER\nHP: 65548 20\n", 1, 0,
       "ERROR (LoadPC): pc.dat, line 2: HP: 65548 refused: outside -32768 to 32767"},
      {"experience past 32 bits", LoadCharacter, "pc.dat", "!CHARACTER\nLVLXP: 2 4294967296\n", 1, 0,
       "ERROR (LoadPC): pc.dat, line 2: LVLXP: 4294967296 refused: outside -2147483648 to 2147483647"},
      // Every number of a character file's lines and lists, the inventory's and the cargo's too.
      {"a movement class past 16 bits", LoadCharacter, "pc.dat", "BDEF: 3 70000\n", 1, 0,
       "ERROR (LoadPC): pc.dat, line 1: BDEF: 70000 refused: outside 0 to 65535"},
      {"a morale category past 16 bits", LoadCharacter, "pc.dat", "!CHARACTER\nMORALE: 5 2 1 40000\n", 1, 0,
       "ERROR (LoadPC): pc.dat, line 2: MORALE: 40000 refused: outside -32768 to 32767"},
      {"a modifier group past 16 bits", LoadCharacter, "pc.dat", "!CHARACTER\nPOINTCM: MT AC GR 70000 PTS 2\n", 1, 0,
       "ERROR (LoadPC): pc.dat, line 2: GR 70000 refused: outside 0 to 65535"},
      {"a resistance chance past a byte", LoadCharacter, "pc.dat", "!CHARACTER\nRESIST: ITEM RI 3 CH 300\n", 1, 0,
       "ERROR (LoadPC): pc.dat, line 2: CH 300 refused: outside 0 to 255"},
      {"a game flag past a byte", LoadCharacter, "pc.dat", "!CHARACTER\nFLAGS: 4; 2 300\n", 1, 0,
       "ERROR (LoadPC): pc.dat, line 2: FLAGS: 300 refused: outside 0 to 255"},
      {"a vehicle place past 16 bits", LoadCharacter, "pc.dat", "!CHARACTER\nV: 1 2 40000 3 10\n", 1, 0,
       "ERROR (LoadPC): pc.dat, line 2: V: 40000 refused: outside -32768 to 32767"},
      {"a cargo entry past 16 bits", LoadCharacter, "pc.dat", "!CHARACTER\nV: 1 2 3 3 10\nINV: 0; 1 70000 2\nEND\n", 1,
       0, "ERROR (LoadPC): pc.dat, line 3: INV: 70000 refused: outside 0 to 65535"},
      {"an inventory quantity past 32 bits", LoadCharacter, "pc.dat", "!INVENTORY\nINV: 4; 1 1 4294967296\n", 1, 0,
       "ERROR (LoadPC): pc.dat, line 2: INV: 4294967296 refused: outside -2147483648 to 2147483647"},
      {"an inventory ID past 16 bits", LoadCharacter, "pc.dat", "!INVENTORY\nINV: 4; 1 1 1\nINVEX: 65537 1 1\n", 1, 0,
       "ERROR (LoadPC): pc.dat, line 3: INVEX: 65537 refused: outside 0 to 65535"},
      {"an item's charges past 16 bits", LoadCharacter, "pc.dat", "!INVENTORY\nINV: 4; 1 1 1\nCHARGES: 40000\n", 1, 0,
       "ERROR (LoadPC): pc.dat, line 3: CHARGES: 40000 refused: outside -32768 to 32767"},
      // And of save.dat.
      {"an exit map past 16 bits", LoadSaveDat, "save/Default1/save.dat", "EXITMAP: 70000 2 3\n", 1, 0,
       "ERROR (LoadGameDat): save/Default1/save.dat, line 1: EXITMAP: 70000 refused: outside 0 to 65535"},
      {"an exit place past its fields", LoadSaveDat, "save/Default1/save.dat", "EXITMAP2: 4 70000 3\n", 1, 0,
       "ERROR (LoadGameDat): save/Default1/save.dat, line 1: EXITMAP2: 70000 refused: outside -32768 to 65535"},
      {"a light strength past its field", LoadSaveDat, "save/Default1/save.dat", "LIGHT: 10 40000\n", 1, 0,
       "ERROR (LoadGameDat): save/Default1/save.dat, line 1: LIGHT: 40000 refused: outside -32768 to 32767"},
      {"a light timer past a byte", LoadSaveDat, "save/Default1/save.dat", "LIGHTTIMER: 256\n", 1, 0,
       "ERROR (LoadGameDat): save/Default1/save.dat, line 1: LIGHTTIMER: 256 refused: outside 0 to 255"},
      {"a terrain step count past a byte", LoadSaveDat, "save/Default1/save.dat", "TESPOINTS: 1 256 0 0\n", 1, 0,
       "ERROR (LoadGameDat): save/Default1/save.dat, line 1: TESPOINTS: 256 refused: outside 0 to 255"},
      {"a price past 32 bits", LoadStores, "stores.dat", "LIST: 1\nSTORE: 1 2\nE: ITEM 1 4294967301 1\n", 1, 0,
       "ERROR (LoadStoreList): stores.dat, line 3: E: 4294967301 refused: outside -2147483648 to 2147483647"},
      {"a repair price past 16 bits", LoadStores, "stores.dat", "LIST: 1\nREPSTORE: 1 70000\n", 1, 0,
       "ERROR (LoadStoreList): stores.dat, line 2: REPSTORE: 70000 refused: outside 0 to 65535"},
      {"a sell percentage past a byte", LoadStores, "stores.dat", "LIST: 1\nSTORE: 1 2\nSELL: 300\n", 1, 0,
       "ERROR (LoadStoreList): stores.dat, line 3: SELL: 300 refused: outside 0 to 255"},
      {"a prompt setting below 0", LoadStores, "stores.dat", "LIST: 1\nSTORE: 1 2\nPROMPT: 1 -1 0\n", 1, 0,
       "ERROR (LoadStoreList): stores.dat, line 3: PROMPT: -1 refused: outside 0 to 255"},
      {"a required class past 16 bits", LoadStores, "stores.dat", "LIST: 1\nSTORE: 1 2\nCLASS: 65537 \"No\"\n", 1, 0,
       "ERROR (LoadStoreList): stores.dat, line 3: CLASS: 65537 refused: outside 0 to 65535"},
      {"a repair maximum past 16 bits", LoadStores, "stores.dat", "LIST: 1\nREPSTORE: 1 5\nMAXP: 40000\n", 1, 0,
       "ERROR (LoadStoreList): stores.dat, line 3: MAXP: 40000 refused: outside -32768 to 32767"},
      {"a default credit past a byte", LoadStores, "stores.dat", "DEF-USECREDIT: 256\nLIST: 1\n", 1, 0,
       "ERROR (LoadStoreList): stores.dat, line 1: DEF-USECREDIT: 256 refused: outside 0 to 255"},
      {"garbage in the definitions", LoadDefs, "DATA1/objdefs.dat", "# defs\nCLIST: 2\n\nqz%szz 4\nEND\n", 1, 0,
       "WARNING (LoadCreateDefs): DATA1/objdefs.dat, line 4: Unknown keyword qz%szz"},
      {"garbage in the effects", LoadEffects, "DATA1/effects.dat", "LIST: 2\nqz%szz: 4\n", 1, 0,
       "WARNING (LoadEffectTable): DATA1/effects.dat, line 2: Unknown keyword qz%szz:"},
      {"garbage in the sound set", LoadSounds, "DATA1/SSET.dat", "# sounds\nSS: 2\nqz%szz 4\n#x\n", 1, 0,
       "WARNING (LoadCreateSoundSet): DATA1/SSET.dat, line 3: Unknown keyword qz%szz"},
      {"a start map past 16 bits", LoadRules, "DATA1/scenario1.dat", "# rules\nSTARTMAP: 65537\n", 1, 0,
       "ERROR (ReadConfigFile): DATA1/scenario1.dat, line 2: STARTMAP: 65537 refused: outside 0 to 65535"},
      {"a start map below 0", LoadRules, "DATA1/scenario1.dat", "STARTMAP: -1\n", 1, 0,
       "ERROR (ReadConfigFile): DATA1/scenario1.dat, line 1: STARTMAP: -1 refused: outside 0 to 65535"},
      {"garbage in place of the entries", LoadMapSet, "DATA1/MAPSET.dat", "# maps\nqz%szz 17 ;;\nM: 1\n", 1, 0,
       "WARNING (LoadCreateMapMS): DATA1/MAPSET.dat, line 2: Unknown keyword qz%szz"},
      {"a second entry of a map", LoadMapSet, "DATA1/MAPSET.dat", "M: 1 ; 0 0\nFP\nM: 2\nM: 1 ; 1 1\n", 1, 0,
       "ERROR (LoadCreateMapMS): DATA1/MAPSET.dat, line 4: M: 1 refused: map already defined at line 1"},
      {"a map ID past 16 bits wraps", LoadMapSet, "DATA1/MAPSET.dat", "M: 65537\n", 1, 0,
       "WARNING (LoadCreateMapMS): DATA1/MAPSET.dat, line 1: M: 65537 wraps to map 1 (0 to 65535)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Text left from the row before could satisfy this row's search or spoil a row that expects
    // silence.
    display->Clear();
    // Some rows leave map1.dat as a directory and others as a file. Either would block the other
    // kind, so it is removed whatever it is; remove_all also accepts a path that does not exist.
    fs::remove_all("map1.dat");
    fs::create_directories("DATA1");
    // The map set rows ask for map 1, so a small valid cell file stands ready under that number
    // and the only fault in such a row is in MAPSET.dat.
    CBArray cells;
    ASSERT_TRUE(cells.Create(2, 2, 2));
    ASSERT_TRUE(cells.Save("DATA1/1.map"));
    if (row.text)
      WriteTextFile(row.path, row.text);
    else
      fs::create_directories(row.path);
    // Neither 0 nor 1, so a value still at -1 afterwards shows that the loader did not touch the
    // flag.
    int damaged = -1;
    EXPECT_EQ(row.load(row.path, &damaged), row.loads);
    if (damaged != -1) {
      EXPECT_EQ(damaged, row.damaged);
    }
    if (row.line)
      EXPECT_NE(Flat(AllText()).find(row.line), std::string::npos) << AllText();
    else
      EXPECT_EQ(AllText(), "");
  }
}

// Files a scenario may leave out load as nothing; only the debug output says which was missing.
TEST_F(DamagedFilesTest, AnAllowedMissingFileIsNamedInTheDebugOutputOnly) {
  // Each case checks its loader's own answer to a missing file. These differ: the pointer loaders
  // give null, LoadEffectTable and ReadConfigFile give 0, but ReadVersionFile gives 1, so a
  // missing version file does not count as a failure.
  const struct {
    const char* line;
    std::function<void()> load;
  } cases[] = {
      {"WARNING (LoadEffectTable): Could not open file: DATA1/effects.dat",
       [] {
         CEffectList* list = nullptr;
         EXPECT_EQ(LoadEffectTable(&list, "DATA1/effects.dat", 1), 0);
       }},
      {"WARNING (LoadTerrainDefs): Could not open file: DATA1/Terrain.dat",
       [] { EXPECT_EQ(LoadTerrainDefs("DATA1/Terrain.dat"), nullptr); }},
      {"WARNING (LoadTerrainGroupInfo): Could not open file: DATA1/TerrainInfo.dat",
       [] { EXPECT_EQ(LoadTerrainGroupInfoFile("DATA1/TerrainInfo.dat"), nullptr); }},
      {"WARNING (LoadCreateSoundSet): Could not open file: DATA1/SSET.dat",
       [] { EXPECT_EQ(LoadCreateSoundSet("DATA1", "SSET.dat"), nullptr); }},
      {"WARNING (ReadVersionFile): Could not open file: DATA1/version.dat",
       [] { EXPECT_EQ(CGame().ReadVersionFile(), 1); }},
      {"WARNING (ReadConfigFile): Could not open file: DATA1/scenario1.dat",
       [] { EXPECT_EQ(CGame().ReadConfigFile(), 0); }},
  };
  // The directory exists and stays empty, so what fails is opening the file itself.
  fs::create_directories("DATA1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    display->Clear();
    // The load runs twice, first with debug output off and then with it on. The first run must
    // leave the display empty, so no clearing is needed before the second.
    c.load();
    EXPECT_EQ(AllText(), "") << "silent to the player";
    ToggleDebugOutput();
    c.load();
    EXPECT_NE(Flat(AllText()).find(std::string("DBG: ") + c.line), std::string::npos) << AllText();
    // Turns debug output off again for the next case. Without it the toggle there would work the
    // wrong way round and the silent run would print.
    ResetDebugOutput();
  }
}

// Out-of-range numbers keep the value the field had.
TEST_F(DamagedFilesTest, ARefusedNumberKeepsTheField) {
  // Each number on a line is judged by itself. The first HP: number is refused and the creature
  // stays at 0, yet the second still reaches the definition as 20; with SP: it is the other way
  // round, 3 is stored and 99999 is refused.
  WriteTextFile("pc.dat", "!CHARACTER\nHP: 65548 20\nSP: 3 99999\n");
  CGPC pc;
  // The checks below go through pc.creature, so a failed Init or load has to stop the test here.
  ASSERT_EQ(pc.Init(), 1);
  ASSERT_EQ(LoadPC(&pc, "pc.dat", 0), 1);
  EXPECT_EQ(pc.creature->hp, 0);
  EXPECT_EQ(pc.creature->def->hp, 20);
  EXPECT_EQ(pc.sp, 3);
  EXPECT_EQ(pc.maxSp, 0) << "99999 does not fit a 16-bit field";

  // PROMPT: fills three fields in turn, and the refused 300 leaves just the middle one at its
  // default. CLASS: behaves differently: when its number is refused, the text after it is dropped
  // as well, so no refusal message remains without a class. The MINP: and MAXP: lines belong to
  // the repair store opened by the REPSTORE: line before them.
  WriteTextFile("stores.dat",
                "LIST: 2\nSTORE: 1 2\nPROMPT: 0 300 1\nSELL: 256\nCLASS: 70000 \"No\"\nUSEPRICEMOD: 9999\n"
                "REPSTORE: 2 5\nMINP: 101\nMINP: 1000\nMAXP: -40000\n");
  CStoreList* stores = nullptr;
  ASSERT_EQ(LoadStoreList(&stores, "stores.dat"), 1);
  // Both kinds of store live in one list and are fetched by ID through separate functions. The
  // pointers lead into that list and are valid until FreeStoreList.
  const CGStore* store = GetBuySellStore(stores, 1);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->select, 0);
  EXPECT_EQ(store->verify, 1) << "300 keeps the default";
  EXPECT_EQ(store->askQuantity, 1) << "the numbers after a refused one are still read";
  EXPECT_EQ(store->sellPercent, 0);
  EXPECT_EQ(store->requiredClass, 0);
  EXPECT_EQ(store->classRefusal, "");
  EXPECT_EQ(store->usePriceMod, 1);
  const CGRepairStore* repair = GetRepairStore(stores, 2);
  ASSERT_NE(repair, nullptr);
  // The value kept is the last accepted one, not the default. 101 is accepted although it is more
  // than a hundred percent, as the check is on the size of the number.
  EXPECT_EQ(repair->minPercent, 101) << "a refused second MINP: keeps the first";
  EXPECT_EQ(repair->maxPercent, 0);
  FreeStoreList(stores);

  fs::create_directories("DATA1");
  WriteTextFile("DATA1/scenario1.dat", "STARTMAP: 65537\n");
  CGame game;
  // The bad STARTMAP: does not fail the read: the result is 1 and the setting keeps the value it
  // had.
  ASSERT_EQ(game.ReadConfigFile(), 1);
  EXPECT_EQ(game.settings.startMap, 1);
}

}  // namespace
