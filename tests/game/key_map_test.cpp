// The key-map reader, the key translation, the two key lists and the definition search.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/text_display.h"
#include "framework/text_input.h"
#include "game/key_commands.h"
#include "game/key_map.h"
#include "platform/keys.h"
#include "platform/messages.h"
#include "support/console_fixture.h"

namespace {

using KeyMapTest = ConsoleTest;

// A plain copy of the three values of a definition. Tests can write expected lists as literals,
// and vector equality then checks content and order together.
struct Def {
  int key;
  int modifiers;
  int command;
  bool operator==(const Def&) const = default;
};

// GoogleTest finds this through the namespace of Def and uses it to print both lists when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Def& d) {
  return out << "{" << d.key << ", " << d.modifiers << ", " << d.command << "}";
}

// The definitions of a list in position order (empty slots left out).
std::vector<Def> DefsOf(const CVPList* list) {
  std::vector<Def> defs;
  // A missing list and one without definitions look the same from here, so a test that must tell
  // them apart checks the pointer as well.
  if (!list) return defs;
  // Positions count from 1 while items counts from 0, so position 1 is items[0]. GetCount covers
  // empty slots too, hence the null check on each item.
  for (int pos = 1; pos <= list->GetCount(); ++pos)
    if (const auto* d = static_cast<const CKMDef*>(list->items[pos - 1])) defs.push_back({d->key, d->modifiers, d->command});
  return defs;
}

// Runs the text through the real reader by way of a file. The result is null when the reader
// rejects the text; otherwise the caller frees it with FreeKMList.
CVPList* LoadText(const std::string& text) {
  WriteTextFile("keymap.dat", text);
  return LoadKeymap("keymap.dat");
}

// Modifiers are single letters after the command word. A longer word there, such as LONGWORD, is
// passed over and the S behind it still counts, whereas an unknown single character fails the
// file, as FaultyFilesFailWholeWithTheirMessage shows.
TEST_F(KeyMapTest, ReadsKeysWordsAndModifiersInFileOrder) {
  CVPList* list = LoadText(
      "BRAXOLINDE1997 DATA V1\r\n"
      "# keys of a test\r\n"
      "/*\r\nA CAST\r\n*/\r\n"
      "LIST: 8\r\n"
      "A ATTACK\r\n"
      "SB PASS C S\r\n"
      "TAB LOOK\r\n"
      "BS GET\r\n"
      "RET TALK\r\n"
      "= PASS LONGWORD S\r\n"
      "C CAST\r\n"  // C is a key here: modifiers never come from the next line
      "\\ FROB\r\n");
  ASSERT_NE(list, nullptr) << AllText();
  EXPECT_EQ(list->GetCount(), 8);
  const std::vector<Def> expected = {
      {'A', 0, kCmdAttack}, {' ', kKMCtrl | kKMShift, kCmdPass}, {'\t', 0, kCmdLook}, {'\b', 0, kCmdGet},
      {'\r', 0, kCmdTalk},  {'=', kKMShift, kCmdPass},           {'C', 0, kCmdCast},  {'\\', 0, kCmdNone}};
  EXPECT_EQ(DefsOf(list), expected);
  EXPECT_EQ(AllText(), "") << "an unknown command word is no error";
  FreeKMList(list);
}

// Skipped lines use up no slot: six lines follow a LIST of 3, yet the last one still finds room.
// An overfull list would fail the load instead.
TEST_F(KeyMapTest, LinesNamingNoKeyAreSkippedSilently) {
  CVPList* list = LoadText("LIST: 3\nF1 PASS\na PASS\nAB PASS\n# PASS\n~ PASS\n5 REST S\n");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(DefsOf(list), (std::vector<Def>{{'5', kKMShift, kCmdRest}}));
  EXPECT_EQ(AllText(), "");
  FreeKMList(list);
}

// Null stands for a missing file as well as a faulty one. Only the console text separates them, so
// silence is part of the contract here.
TEST_F(KeyMapTest, MissingFileGivesNoListAndNoMessage) {
  EXPECT_EQ(LoadKeymap("nothere.dat"), nullptr);
  EXPECT_EQ(LoadKeymap(nullptr), nullptr);
  EXPECT_EQ(LoadKeymapForDataSet(7), nullptr);
  EXPECT_EQ(AllText(), "");
}

// One bad line discards the good ones before it, and the caller gets null with nothing to free.
// The specific message comes first, then the general one. A count of 70000 is not rejected at the
// LIST line: it shows up when the first definition cannot be added.
TEST_F(KeyMapTest, FaultyFilesFailWholeWithTheirMessage) {
  const struct {
    const char* text;
    const char* lines;
  } cases[] = {
      {"LIST: 2\nA ATTACK\nB BOARD X\n", "ERROR (LoadKeymap): Invalid token: X\nERROR (LoadKeymap): Failed"},
      {"LIST: 2\nA ATTACK # comment\n", "ERROR (LoadKeymap): Invalid token: #\nERROR (LoadKeymap): Failed"},
      {"LIST: 2\nB\nA ATTACK\n", "ERROR (LoadKeymap): Could not read command token\nERROR (LoadKeymap): Failed"},
      {"LIST: 2\nA ATTACK\nB   ", "ERROR (LoadKeymap): Could not read command token\nERROR (LoadKeymap): Failed"},
      {"LIST: 1\nA ATTACK\nB BOARD\n", "ERROR (LoadKeymap): Could not add object to list\nERROR (LoadKeymap): Failed"},
      {"LIST: 70000\nA ATTACK\n", "ERROR (LoadKeymap): Could not add object to list\nERROR (LoadKeymap): Failed"},
  };
  for (const auto& c : cases) {
    // Neighbouring cases expect identical text, so output left from the case before could satisfy
    // the check.
    display->Clear();
    EXPECT_EQ(LoadText(c.text), nullptr) << c.text;
    EXPECT_TRUE(ShowsText(c.lines)) << c.text << "\n" << AllText();
  }
}

// Unlike a missing file, an existing file without usable definitions gives a real list, which has
// to be freed.
TEST_F(KeyMapTest, EmptyMapsAreLists) {
  // Definitions before the LIST line (or without one) are passed over by its search.
  for (const char* text : {"", "LIST: 0\n", "LIST: 4\n# nothing\n", "A ATTACK\n", "A ATTACK\nLIST: 1\n"}) {
    CVPList* list = LoadText(text);
    ASSERT_NE(list, nullptr) << text;
    EXPECT_TRUE(DefsOf(list).empty());
    FreeKMList(list);
  }
  EXPECT_EQ(AllText(), "");
}

// The codes are written as numbers, so renumbering the constants shows up here. Words match whole
// and in exact case; anything else, null included, gives 0.
TEST(KeyMapWordsTest, CommandWordsHaveTheirCodes) {
  EXPECT_EQ(KeyMapCommandCode("LEFT"), 1);
  EXPECT_EQ(KeyMapCommandCode("HYPERWARP"), 13);
  EXPECT_EQ(KeyMapCommandCode("PASS"), 24);
  EXPECT_EQ(KeyMapCommandCode("QUITNOSAVE"), 26);
  EXPECT_EQ(KeyMapCommandCode("EXIT"), 37);
  EXPECT_EQ(KeyMapCommandCode("SGOALLY"), 47);
  for (const char* unknown : {"pass", "PASSX", "", "24", "SGO ALLY"}) EXPECT_EQ(KeyMapCommandCode(unknown), 0) << unknown;
  EXPECT_EQ(KeyMapCommandCode(nullptr), 0);
}

// A vk of 0 means the character code already is the virtual key: '1' stays '1' in the split lists,
// while '=' becomes 187. The overrides flag decides which list CreateKMLists puts the definition
// in.
TEST_F(KeyMapTest, KeysTranslateToTheirVirtualKeys) {
  const struct {
    int character;
    int vk;
    int overrides;
  } cases[] = {
      {'A', 0, 1},   {'Z', 0, 1},   {'0', 0, 0},   {'9', 0, 0},   {8, 0, 0},     {9, 0, 1},
      {13, 0, 1},    {32, 0, 1},    {'\'', 222, 0}, {',', 188, 0}, {'-', 189, 1}, {'.', 190, 0},
      {'/', 191, 0}, {';', 186, 0}, {'=', 187, 1}, {'[', 219, 0}, {'\\', 220, 0}, {']', 221, 0},
      {'`', 192, 0},
  };
  for (const auto& c : cases) {
    // 99 is no expected result, so an output the call leaves unwritten is caught even where 0 is
    // expected.
    std::uint8_t vk = 99;
    int overrides = 99;
    ASSERT_EQ(TranslateKMKey(static_cast<std::uint8_t>(c.character), &vk, &overrides), 1) << c.character;
    EXPECT_EQ(vk, c.vk) << c.character;
    EXPECT_EQ(overrides, c.overrides) << c.character;
  }
  EXPECT_EQ(AllText(), "");
  // The braces turn the characters into int, because the list needs one element type. The message
  // gives the code in decimal, so 'a' reads as 97.
  for (int invalid : {int{'a'}, int{'#'}, 0, 255, int{'~'}, 10}) {
    display->Clear();
    EXPECT_EQ(TranslateKMKey(static_cast<std::uint8_t>(invalid), nullptr, nullptr), 0);
    EXPECT_EQ(AllText(), "ERROR (TranslateKMKey): Invalid key " + std::to_string(invalid) + "\n");
  }
}

// Seven definitions in nine slots split into four and three, with empty slots passed over. Each
// result keeps the source order and the modifiers, but holds virtual keys in place of characters.
TEST_F(KeyMapTest, ListsSplitIntoOverrideAndUnusedKeys) {
  CVPList* source = LoadText("LIST: 9\nA ATTACK\n1 TALK\n= PASS\n; LOOK\nSB PASS\nBS GET\n- PASS C\n");
  ASSERT_NE(source, nullptr);
  CVPList* unused = nullptr;
  CVPList* overrides = nullptr;
  ASSERT_EQ(CreateKMLists(source, &unused, &overrides), 1) << AllText();
  EXPECT_EQ(overrides->GetCount(), 4) << "sized exactly";
  EXPECT_EQ(unused->GetCount(), 3);
  EXPECT_EQ(DefsOf(overrides), (std::vector<Def>{{plat::kVkA, 0, kCmdAttack},
                                                  {plat::kVkOemPlus, 0, kCmdPass},
                                                  {plat::kVkSpace, 0, kCmdPass},
                                                  {plat::kVkOemMinus, kKMCtrl, kCmdPass}}));
  EXPECT_EQ(DefsOf(unused), (std::vector<Def>{{'1', 0, kCmdTalk}, {plat::kVkOemSemicolon, 0, kCmdLook},
                                               {plat::kVkBack, 0, kCmdGet}}));
  // Definitions change owner instead of being copied. The emptied source list itself still belongs
  // to the caller, so all three lists are freed.
  EXPECT_TRUE(DefsOf(source).empty()) << "every definition moved";
  FreeKMList(source);
  FreeKMList(unused);
  FreeKMList(overrides);
}

TEST_F(KeyMapTest, AListWithNoEntriesComesOutAbsent) {
  CVPList* source = LoadText("LIST: 2\n7 REST\n");
  CVPList* unused = nullptr;
  CVPList* overrides = nullptr;
  ASSERT_EQ(CreateKMLists(source, &unused, &overrides), 1);
  EXPECT_EQ(overrides, nullptr);
  EXPECT_EQ(DefsOf(unused), (std::vector<Def>{{'7', 0, kCmdRest}}));
  FreeKMList(source);
  FreeKMList(unused);

  source = LoadText("LIST: 0\n");
  // unused still holds the pointer freed above, so the call has to write null itself for the next
  // check to pass.
  ASSERT_EQ(CreateKMLists(source, &unused, &overrides), 1);
  EXPECT_EQ(unused, nullptr);
  EXPECT_EQ(overrides, nullptr);
  FreeKMList(source);
}

// The list is built by hand because the reader would skip a line with the key 'a'. The valid 'A'
// stands first, so moving definitions before checking all of them would leave the source short.
TEST_F(KeyMapTest, AKeyThatDoesNotTranslateFailsTheWholeCall) {
  auto* source = new CKMList;
  ASSERT_EQ(source->Init(2), 1);
  source->SetAt(1, new CKMDef{'A', 0, kCmdAttack});
  source->SetAt(2, new CKMDef{'a', 0, kCmdAttack});
  CVPList* unused = nullptr;
  CVPList* overrides = nullptr;
  EXPECT_EQ(CreateKMLists(source, &unused, &overrides), 0);
  EXPECT_EQ(unused, nullptr);
  EXPECT_EQ(overrides, nullptr);
  EXPECT_EQ(DefsOf(source).size(), 2u) << "nothing moved; the source still owns both";
  EXPECT_EQ(AllText(), "ERROR (TranslateKMKey): Invalid key 97\n");
  display->Clear();
  EXPECT_EQ(CreateKMLists(nullptr, &unused, &overrides), 0);
  EXPECT_EQ(CreateKMLists(source, nullptr, &overrides), 0);
  EXPECT_EQ(AllText(), "ERROR (CreateKMLists): Missing param(s)\nERROR (CreateKMLists): Missing param(s)\n");
  FreeKMList(source);
}

// The return value is 1 even when the file is missing or faulty, so callers must look at the two
// pointers to learn whether there is a key map.
TEST_F(KeyMapTest, DataSetKeyMapBecomesTheTwoLists) {
  CVPList* unused = nullptr;
  CVPList* overrides = nullptr;
  // No keymap.dat: success, nothing made.
  EXPECT_EQ(LoadCreateKMLists(3, &unused, &overrides), 1);
  EXPECT_EQ(unused, nullptr);
  EXPECT_EQ(overrides, nullptr);
  // A faulty one is reported and leaves the game without a key map.
  WriteTextFile("DATA3/keymap.dat", "LIST: 1\nA ATTACK Q\n");
  EXPECT_EQ(LoadCreateKMLists(3, &unused, &overrides), 1);
  EXPECT_EQ(unused, nullptr);
  EXPECT_EQ(overrides, nullptr);
  // Only the reader's two lines appear. Passing its null result on to CreateKMLists would have
  // added a message about missing parameters.
  EXPECT_EQ(AllText(), "ERROR (LoadKeymap): Invalid token: Q\nERROR (LoadKeymap): Failed\n");
  // Names are found whatever their case.
  std::filesystem::remove("DATA3/keymap.dat");
  WriteTextFile("DATA3/KEYMAP.DAT", "LIST: 2\nA ATTACK\n1 TALK\n");
  EXPECT_EQ(LoadCreateKMLists(3, &unused, &overrides), 1);
  EXPECT_EQ(DefsOf(overrides), (std::vector<Def>{{plat::kVkA, 0, kCmdAttack}}));
  EXPECT_EQ(DefsOf(unused), (std::vector<Def>{{'1', 0, kCmdTalk}}));
  FreeKMList(unused);
  FreeKMList(overrides);
}

// A definition matches when all its modifiers are held; extra held keys do not rule it out. Order
// therefore decides, and specific definitions must stand before general ones. With Ctrl alone,
// position 1 fails for want of Shift and position 2 wins. With Shift alone, position 4 asks for
// nothing and wins before position 5 is reached.
TEST_F(KeyMapTest, FirstDefinitionWhoseModifiersAreHeldWins) {
  auto* list = new CKMList;
  ASSERT_EQ(list->Init(5), 1);
  list->SetAt(1, new CKMDef{plat::kVkA, kKMCtrl | kKMShift, kCmdRest});
  list->SetAt(2, new CKMDef{plat::kVkA, kKMCtrl, kCmdCast});
  list->SetAt(4, new CKMDef{plat::kVkA, 0, kCmdAttack});  // an empty slot before it is passed over
  list->SetAt(5, new CKMDef{plat::kVkA, kKMShift, kCmdGet});  // shadowed by the one above
  const struct {
    bool ctrl, shift;
    int command;
  } cases[] = {{false, false, kCmdAttack}, {true, false, kCmdCast}, {false, true, kCmdAttack}, {true, true, kCmdRest}};
  for (const auto& c : cases) {
    if (c.ctrl) input->HandleMessage(plat::kMsgKeyDown, plat::kVkControl);
    if (c.shift) input->HandleMessage(plat::kMsgKeyDown, plat::kVkShift);
    const CKMDef* def = FindKMDef(list, plat::kVkA, input);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->command, c.command) << c.ctrl << c.shift;
    // Both keys are released whether pressed or not, since input keeps its state between cases. A
    // Ctrl left from the second case would turn the third into Ctrl with Shift and find kCmdRest.
    input->HandleMessage(plat::kMsgKeyUp, plat::kVkControl);
    input->HandleMessage(plat::kMsgKeyUp, plat::kVkShift);
  }
  EXPECT_EQ(FindKMDef(list, plat::kVkA, nullptr)->command, kCmdAttack) << "without input no modifier is held";
  EXPECT_EQ(FindKMDef(list, plat::kVkA + 1, input), nullptr);
  EXPECT_EQ(FindKMDef(nullptr, plat::kVkA, input), nullptr);
  FreeKMList(list);
}

}  // namespace
