// stores.dat: every keyword of both store kinds, the faults that discard every store, the
// lines that are only skipped, and the demo's stores.
#include "rules/stores_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "data/store_item.h"
#include "framework/debug_output.h"
#include "framework/text_display.h"
#include "framework/vpt_list.h"
#include "rules/repair_store.h"
#include "rules/store.h"
#include "rules_fixture.h"
#include "support/console_fixture.h"

namespace {

// Writes store lists as text to DATA1/stores.dat, loads them, and checks the resulting list and
// the console. Load frees the list of the call before it, so one test can load many texts, and
// TearDown frees the last one. Stores are then looked up by ID through GetBuySellStore or
// GetRepairStore, and each gives null when the ID belongs to the other kind. A missing file and a
// discarded one both return 0 with no list; the console tells them apart.
class StoresLoaderTest : public RulesTest {
 protected:
  void TearDown() override {
    // The list is still null after a failed load, so FreeStoreList has to accept null here and in
    // Load.
    FreeStoreList(list);
    RulesTest::TearDown();
  }
  int Load(const std::string& text) {
    FreeStoreList(list);
    list = nullptr;
    WriteTextFile("DATA1/stores.dat", text);
    return LoadStoreListFile(&list, 1);
  }
  CStoreList* list = nullptr;
};

TEST_F(StoresLoaderTest, EveryKeywordOfABuySellStore) {
  ASSERT_EQ(Load("BRAXOLINDE1997 DATA V1\n"
                 "# a comment line is no keyword\n"
                 "LIST: 5\n"
                 "DEF-USECREDIT: 1\n"
                 "STORE: 3 4 1.25\n"
                 "E: ITEM 7 12 2 \"Cellar Key\" \"'Mind the rust.'\" ignored\n"
                 "E: 4 22 100 1 \"Pass\"\n"
                 "E: XHP 0 30 10\n"
                 "USEPRICEMOD: 0\n"
                 "PROMPT: 0 1 1\n"
                 "MPROMPT: \"1) key\n2) pass\"\n"
                 "VPROMPT: \"Buy %s for %d? \"\n"
                 "LHEADER: \"Wares\"\n"
                 "EMESSAGE: \"Bye\"\n"
                 "YMESSAGE: \"Thanks\"\n"
                 "NMESSAGE: \"<NULL>\"\n"
                 "SELLHEADER: \"I buy\"\n"
                 "CLASS: 2 \"Mages only\" \"a second text\"\n"
                 "RACE: 3 \"\"\n"
                 "USECREDIT: 0\n"
                 "SELL: 30\n"
                 "FROBNICATE: 1 2 3\n"),
            1)
      << AllText();
  // Nothing is printed, so the unknown keyword, the comment line and the surplus texts after an
  // entry or after CLASS: are passed over in silence.
  EXPECT_EQ(AllText(), "");
  // The count is the size given by LIST:, not the number of stores defined, which is one here.
  ASSERT_EQ(list->GetCount(), 5);
  EXPECT_EQ(GetRepairStore(list, 3), nullptr);
  const CGStore* store = GetBuySellStore(list, 3);
  ASSERT_NE(store, nullptr);
  // Capacity comes from the STORE: line and may exceed the number of entries. The optional third
  // value there is the price modifier.
  EXPECT_EQ(store->capacity, 4);
  ASSERT_EQ(store->GetCount(), 3);
  EXPECT_FLOAT_EQ(store->priceMod, 1.25f);
  const CGStoreItem* key = store->GetItem(1);
  EXPECT_EQ(key->kind, kTradeItem);
  EXPECT_EQ(key->id, 7);
  EXPECT_EQ(key->price, 12);
  EXPECT_EQ(key->quantity, 2);
  EXPECT_STREQ(key->name, "Cellar Key");
  EXPECT_STREQ(key->message, "'Mind the rust.'");
  // The kind may be written as a number: this entry has 4 where the others have ITEM and XHP.
  EXPECT_EQ(store->GetItem(2)->kind, kTradeFlag);
  EXPECT_STREQ(store->GetItem(2)->name, "Pass");
  // Texts left out of an entry stay null, unlike the store's own texts, which are empty strings
  // when unset.
  EXPECT_EQ(store->GetItem(2)->message, nullptr);
  EXPECT_EQ(store->GetItem(3)->kind, kTradeXHP);
  EXPECT_EQ(store->GetItem(3)->name, nullptr);
  EXPECT_EQ(store->usePriceMod, 0);
  // PROMPT: gives select, verify and askQuantity in that order, here 0 1 1.
  EXPECT_EQ(store->select, 0);
  EXPECT_EQ(store->verify, 1);
  EXPECT_EQ(store->askQuantity, 1);
  EXPECT_EQ(store->menuPrompt, "1) key\n2) pass");  // a quoted text may run over lines
  EXPECT_EQ(store->verifyPrompt, "Buy %s for %d? ");
  // A prompt may leave out the last of the values it is offered and still fit.
  EXPECT_EQ(store->verifyPromptFits, 1);
  EXPECT_EQ(store->listHeader, "Wares");
  EXPECT_EQ(store->exitMessage, "Bye");
  EXPECT_EQ(store->yesMessage, "Thanks");
  // The text <NULL> in the file clears the message instead of being stored as it stands.
  EXPECT_EQ(store->noMessage, "");
  EXPECT_EQ(store->sellHeader, "I buy");
  EXPECT_EQ(store->requiredClass, 2);
  EXPECT_EQ(store->classRefusal, "Mages only");
  EXPECT_EQ(store->requiredRace, 3);
  EXPECT_EQ(store->raceRefusal, "");
  EXPECT_EQ(store->useCredit, 0);  // DEF-USECREDIT: 1, then USECREDIT: 0
  EXPECT_EQ(store->sellPercent, 30);
}

TEST_F(StoresLoaderTest, EveryKeywordOfARepairStoreAndDefaults) {
  ASSERT_EQ(Load("LIST: 4\n"
                 "STORE: 1 1\n"
                 "REPSTORE: 2 7\n"
                 "USEPRICEMOD: 0\n"
                 "PRICEMOD: 0.5\n"
                 "TYPES: 2 1 3\n"
                 "MAXP: 90\n"
                 "MINP: 10\n"
                 "HEADERM: \"Boats:\"\n"
                 "PROMPTM: \"Which boat? \"\n"
                 "VERIFYM: \"%d gold? \"\n"
                 "YESM: \"Mended\"\n"
                 "NOM: \"Later\"\n"
                 "NONEM: \"No boats\"\n"
                 "INVALIDM: \"What?\"\n"
                 "NODAMAGEM: \"Sound\"\n"
                 "PARTIALM: \"%s? \"\n"),
            1)
      << AllText();
  EXPECT_EQ(AllText(), "");
  // Store 1 has only its STORE: line, so these are the defaults. The keywords after REPSTORE:
  // belong to store 2 and must not reach back to it.
  const CGStore* plain = GetBuySellStore(list, 1);
  ASSERT_NE(plain, nullptr);
  EXPECT_FLOAT_EQ(plain->priceMod, 1.0f);
  EXPECT_EQ(plain->usePriceMod, 1);
  EXPECT_EQ(plain->select, 1);
  EXPECT_EQ(plain->verify, 1);
  EXPECT_EQ(plain->askQuantity, 0);
  EXPECT_EQ(plain->sellPercent, 0);
  EXPECT_EQ(plain->useCredit, 0);
  const CGRepairStore* repair = GetRepairStore(list, 2);
  ASSERT_NE(repair, nullptr);
  EXPECT_EQ(GetBuySellStore(list, 2), nullptr);
  EXPECT_EQ(repair->pricePerPoint, 7);
  EXPECT_EQ(repair->usePriceMod, 0);
  EXPECT_FLOAT_EQ(repair->priceMod, 0.5f);
  ASSERT_NE(repair->types, nullptr);
  // The first number of TYPES: is how many follow, so 2 1 3 means the two types 1 and 3.
  EXPECT_EQ(repair->types->count, 2);
  EXPECT_TRUE(repair->types->Contains(3));
  EXPECT_EQ(repair->maxPercent, 90);
  EXPECT_EQ(repair->minPercent, 10);
  EXPECT_EQ(repair->headerText, "Boats:");
  EXPECT_EQ(repair->promptText, "Which boat? ");
  EXPECT_EQ(repair->verifyText, "%d gold? ");
  EXPECT_EQ(repair->verifyFits, 1);
  EXPECT_EQ(repair->yesText, "Mended");
  EXPECT_EQ(repair->noText, "Later");
  EXPECT_EQ(repair->noneText, "No boats");
  EXPECT_EQ(repair->invalidText, "What?");
  EXPECT_EQ(repair->noDamageText, "Sound");
  EXPECT_EQ(repair->partialText, "%s? ");
  // The text is kept as loaded, but a lone %s does not fit the values of the partial-repair
  // question, so the flag is 0.
  EXPECT_EQ(repair->partialFits, 0);
  // ID 3 is inside the list but has no store, and ID 9 is past its end of 4; both give null.
  EXPECT_EQ(GetBuySellStore(list, 3), nullptr);
  EXPECT_EQ(GetRepairStore(list, 9), nullptr);
}

TEST_F(StoresLoaderTest, FaultsThatDiscardEveryStore) {
  // Each row holds a whole file, whether it still yields a list, and how the console text must
  // begin. The sizes test both sides of the limits: -1 and 65536 for LIST:, 0 and 40000 for a
  // capacity.
  const LoadCase cases[] = {
      {"store before LIST:", "STORE: 1 2\nLIST: 2\n", false, "ERROR (LoadStoreList): A store before LIST:"},
      {"ID beyond LIST:", "LIST: 2\nSTORE: 1 2\nSTORE: 3 2\n", false,
       "ERROR (LoadStoreList): Store 3 outside the list (1-2)"},
      {"ID 0", "LIST: 2\nREPSTORE: 0 5\n", false, "ERROR (LoadStoreList): Store 0 outside the list (1-2)"},
      {"LIST: too long", "LIST: 65536\n", false, "ERROR (LoadStoreList): Invalid list size 65536 (0-65535)"},
      {"LIST: negative", "LIST: -1\n", false, "ERROR (LoadStoreList): Invalid list size -1 (0-65535)"},
      {"a second LIST:", "LIST: 2\nLIST: 3\n", false, "ERROR (LoadStoreList): A second LIST:"},
      {"capacity 0", "LIST: 2\nSTORE: 1 0\n", false, "ERROR (LoadStoreList): Store 1: invalid capacity 0 (1-32767)"},
      {"capacity past 16 bits", "LIST: 2\nSTORE: 1 40000\n", false,
       "ERROR (LoadStoreList): Store 1: invalid capacity 40000 (1-32767)"},
      {"STORE: without capacity", "LIST: 2\nSTORE: 1\n", false,
       "ERROR (LoadStoreList): STORE: needs an ID and a capacity"},
      {"a full entry array", "LIST: 2\nSTORE: 1 1\nE: ITEM 1 1 1\nE: ITEM 2 1 1\n", false,
       "ERROR (LoadStoreList): Store 1 is full (1 entries)"},
      {"entry outside a store", "LIST: 2\nE: ITEM 1 1 1\n", false,
       "ERROR (LoadStoreList): E: outside a section of its store kind"},
      {"entry in a repair store", "LIST: 2\nREPSTORE: 1 5\nE: ITEM 1 1 1\n", false,
       "ERROR (LoadStoreList): E: outside a section of its store kind"},
      {"PRICEMOD: in a buy/sell store", "LIST: 2\nSTORE: 1 2\nPRICEMOD: 2.0\n", false,
       "ERROR (LoadStoreList): PRICEMOD: outside a section of its store kind"},
      {"USEPRICEMOD: before any store", "LIST: 2\nUSEPRICEMOD: 0\n", false,
       "ERROR (LoadStoreList): USEPRICEMOD: outside a section of its store kind"},
      {"no LIST: at all", "# nothing\n", false, "ERROR (LoadStoreList): No LIST:"},
      {"a short entry is skipped", "LIST: 2\nSTORE: 1 2\nE: ITEM 1 1\nE: ITEM 2 3 4\n", true,
       "ERROR (LoadStoreList): DATA1/stores.dat, line 3: E: needs a kind, an ID, a price and a quantity"},
      {"an empty list", "LIST: 0\n", true, ""},
  };
  for (const LoadCase& c : cases) {
    display->Clear();
    EXPECT_EQ(Load(c.text), c.loads ? 1 : 0) << c.name;
    EXPECT_EQ(list != nullptr, c.loads) << c.name;
    const std::string text = Flat(AllText());  // wrapped lines read whole
    // Searching backwards from position 0 can match only at the very start, so this compares the
    // first message printed. What follows it, such as the closing line about the file, is checked
    // separately.
    EXPECT_EQ(text.rfind(c.message, 0), 0u) << c.name << "\n" << text;
    if (!c.loads) {
      EXPECT_TRUE(ShowsText("ERROR (LoadStoreList): Could not load DATA1/stores.dat")) << c.name;
    }
  }
  // The skipped entry left room for the next one.
  ASSERT_EQ(Load("LIST: 2\nSTORE: 1 1\nE: ITEM 1\nE: ITEM 2 3 4\n"), 1);
  // The store has room for one entry. Had the short line used that slot, the next would have found
  // the store full and every store would have been discarded.
  EXPECT_EQ(GetBuySellStore(list, 1)->GetItem(1)->id, 2);
}

TEST_F(StoresLoaderTest, ASecondStoreOfOneIDReplacesTheFirst) {
  // ID 1 changes from a buy/sell store with an entry to a repair store, while ID 2 is defined
  // twice as the same kind. In both cases the later line wins, without an error.
  ASSERT_EQ(Load("LIST: 2\nSTORE: 1 2\nE: ITEM 1 1 1\nREPSTORE: 1 3\nSTORE: 2 1\nSTORE: 2 5\n"), 1) << AllText();
  EXPECT_EQ(GetBuySellStore(list, 1), nullptr);
  ASSERT_NE(GetRepairStore(list, 1), nullptr);
  EXPECT_EQ(GetRepairStore(list, 1)->pricePerPoint, 3);
  EXPECT_EQ(GetBuySellStore(list, 2)->capacity, 5);
}

TEST_F(StoresLoaderTest, AMissingFileIsNoErrorAndTheDemoLoadsSilently) {
  // This has to come before any call of Load, which would create the file.
  EXPECT_EQ(LoadStoreListFile(&list, 1), 0);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(AllText(), "");
  // The missing file is reported only while debug output is on. It is switched off again before
  // the demo is loaded, so that the silence checked there is that of normal play.
  ToggleDebugOutput();
  EXPECT_EQ(LoadStoreListFile(&list, 1), 0);
  EXPECT_EQ(AllText(), "WARNING: Could not open file: DATA1\\stores.dat\n");
  ToggleDebugOutput();

  display->Clear();
  // The demo's file is read from the source tree and passed through Load, so the loader works on a
  // copy in the test's own data folder.
  ASSERT_EQ(Load(ReadTextFile(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1/stores.dat")), 1);
  EXPECT_EQ(AllText(), "");
  const CGStore* tobin = GetBuySellStore(list, 1);
  ASSERT_NE(tobin, nullptr);
  EXPECT_EQ(tobin->sellPercent, 50);
  EXPECT_EQ(tobin->useCredit, 1);
  // The fit flags show that the demo's prompts are used as formats; one that did not fit would be
  // shown with its percent signs.
  EXPECT_EQ(tobin->verifyPromptFits, 1);
  ASSERT_NE(GetRepairStore(list, 2), nullptr);
  EXPECT_EQ(GetRepairStore(list, 2)->verifyFits, 1);
  EXPECT_EQ(GetRepairStore(list, 2)->partialFits, 1);
}

}  // namespace
