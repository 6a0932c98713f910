// The key-map reader (keymap.dat), the key translation and the two key lists.
//
// A keymap.dat line is: a key (one character, or SB, TAB, BS, RET), a command word, then
// modifiers (C for Ctrl, S for Shift). Lines naming no key are skipped without a message.
#include "game/key_map.h"

#include <memory>
#include <new>
#include <string>

#include "framework/console.h"
#include "framework/file_utils.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/text_input.h"
#include "framework/text_reader.h"
#include "game/key_commands.h"
#include "platform/keys.h"

namespace {

// The cast is unchecked. It holds because LoadKeymap and MakeKMList both create their lists as
// CKMList; a list made as another type must not be passed in.
CKMList* KMList(CVPList* list) { return static_cast<CKMList*>(list); }
const CKMList* KMList(const CVPList* list) { return static_cast<const CKMList*>(list); }

// Lets a unique_ptr free the definitions along with the list, so an early return from the
// list-making code leaks neither.
struct KMListFree {
  void operator()(CVPList* list) const { FreeKMList(list); }
};
using KMListOwner = std::unique_ptr<CVPList, KMListFree>;

// A key whose character cannot be written as a one-character token, with the word that stands for
// it.
struct KeyWord {
  const char* word;
  std::uint8_t character;
};
constexpr KeyWord kKeyWords[] = {
    {"SB", plat::kVkSpace}, {"TAB", plat::kVkTab}, {"BS", plat::kVkBack}, {"RET", plat::kVkReturn}};

// Punctuation keys: the character, the virtual-key code of its key, and whether the key has a
// built-in meaning.
struct PunctuationKey {
  char character;
  std::uint8_t vk;
  // True sends the key's definitions to the override list, false to the unused list.
  bool overrides;
};
// Serves both reading and translation: a character listed here is accepted as a key token and gets
// its virtual-key code from the same row.
constexpr PunctuationKey kPunctuationKeys[] = {
    {'\'', plat::kVkOemQuote, false},        {',', plat::kVkOemComma, false},
    {'-', plat::kVkOemMinus, true},          {'.', plat::kVkOemPeriod, false},
    {'/', plat::kVkOemSlash, false},         {';', plat::kVkOemSemicolon, false},
    {'=', plat::kVkOemPlus, true},           {'[', plat::kVkOemOpenBracket, false},
    {'\\', plat::kVkOemBackslash, false},    {']', plat::kVkOemCloseBracket, false},
    {'`', plat::kVkOemTilde, false},
};

struct CommandWord {
  const char* word;
  std::uint8_t code;
};
// These are the spellings a keymap.dat has to use, such as SGONMET for kCmdSgoNotMet; changing one
// makes existing files yield code 0 for that word.
constexpr CommandWord kCommandWords[] = {
    {"LEFT", kCmdLeft},
    {"RIGHT", kCmdRight},
    {"UP", kCmdUp},
    {"DOWN", kCmdDown},
    {"ATTACK", kCmdAttack},
    {"BOARD", kCmdBoard},
    {"CAST", kCmdCast},
    {"DESCEND", kCmdDescend},
    {"DROP", kCmdDrop},
    {"ENTER", kCmdEnter},
    {"FIRE", kCmdFire},
    {"GET", kCmdGet},
    {"HYPERWARP", kCmdHyperwarp},
    {"IGNITE", kCmdIgnite},
    {"INVENTORY", kCmdInventory},
    {"JUMP", kCmdJump},
    {"KLIMB", kCmdKlimb},
    {"LAUNCH", kCmdLaunch},
    {"LOOK", kCmdLook},
    {"MAGIC", kCmdMagic},
    {"MOVENPC", kCmdMoveNPC},
    {"NEGATE", kCmdNegate},
    {"OFFER", kCmdOffer},
    {"PASS", kCmdPass},
    {"QUITSAVE", kCmdQuitSave},
    {"QUITNOSAVE", kCmdQuitNoSave},
    {"READY", kCmdReady},
    {"REST", kCmdRest},
    {"STEAL", kCmdSteal},
    {"TALK", kCmdTalk},
    {"UNLOCK", kCmdUnlock},
    {"USE", kCmdUse},
    {"USEINV", kCmdUseInv},
    {"USEVEH", kCmdUseVeh},
    {"VIEW", kCmdView},
    {"WEAR", kCmdWear},
    {"EXIT", kCmdExit},
    {"YELL", kCmdYell},
    {"STATS", kCmdStats},
    {"STATSLIST", kCmdStatsList},
    {"SGO", kCmdSgo},
    {"SGOSELECT", kCmdSgoSelect},
    {"SGONMET", kCmdSgoNotMet},
    {"SGONATTACK", kCmdSgoNotAttacking},
    {"SGOHP", kCmdSgoHP},
    {"SGODELAY", kCmdSgoDelayed},
    {"SGOALLY", kCmdSgoAlly},
};
// Compares the number of rows only; a wrong code in a row would still compile.
static_assert(sizeof kCommandWords / sizeof kCommandWords[0] == kLastKeyMapCommand, "one word per key-map command");

const PunctuationKey* FindPunctuationKey(char c) {
  for (const PunctuationKey& key : kPunctuationKeys)
    if (key.character == c) return &key;
  return nullptr;
}

// Plain ASCII ranges: a lower-case letter is not a key character, so a token "a" names no key.
bool IsUpperLetter(int c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The key character a line's first token names; 0 when it names none.
std::uint8_t KeyCharacterOf(const char* token) {
  if (!token || !token[0]) return 0;
  if (!token[1]) {
    const char c = token[0];
    return IsUpperLetter(c) || IsDigit(c) || FindPunctuationKey(c) ? static_cast<std::uint8_t>(c) : 0;
  }
  // Tokens of two or more characters can only be one of the key words.
  const KeyWord* word = FindKeywordRule(token, kKeyWords);
  return word ? word->character : 0;
}

// The modifiers after the command word: words longer than one character are skipped.
bool ReadModifiers(CLineCursor& values, std::uint8_t* modifiers) {
  // Words may come in either order and add up: "C S" gives 4 + 2 = 6. A longer word such as "CTRL"
  // sets nothing, while a single "X" fails the whole load.
  while (!values.AtEnd()) {
    const std::string word = values.Word();
    if (word.size() > 1) continue;
    if (word == "C") {
      *modifiers |= kKMCtrl;
    } else if (word == "S") {
      *modifiers |= kKMShift;
    } else {
      PrintMessage("ERROR (LoadKeymap): Invalid token: %c", word[0]);
      return false;
    }
  }
  return true;
}

// Takes over the list and the definitions stored so far, and adds the closing message after the
// specific one. Returns null so that callers can pass it straight on.
CVPList* FailLoad(CVPList* list) {
  PrintMessage("ERROR (LoadKeymap): Failed");
  FreeKMList(list);
  return nullptr;
}

// A new list of exactly n slots; nullptr (after its ERROR lines) when it cannot be made.
KMListOwner MakeKMList(int n, const char* name) {
  KMListOwner list(new (std::nothrow) CKMList);
  if (!list) {
    PrintMessage("ERROR (CreateKMLists): Could not create %s key list object", name);
    return nullptr;
  }
  // If Init fails, the owner frees the list object on return.
  if (!list->Init(n)) {
    PrintMessage("ERROR (CreateKMLists): Could not init %s key list object size %d", name, n);
    return nullptr;
  }
  return list;
}

}  // namespace

CVPList* LoadKeymap(const char* path) {
  CTextReader reader;
  if (!path || !reader.Open(path)) return nullptr;
  CVPList* list = new (std::nothrow) CKMList;
  if (!list) {
    PrintMessage("ERROR (LoadKeymap): Could not create list object");
    return FailLoad(nullptr);
  }
  // The LIST count sizes the list (0..65535, checked by the reader); more definitions than
  // it holds fail at the first that finds no slot.
  reader.InitVPList(list);
  // Positions start at 1 and advance only after a definition is stored, so skipped lines leave no
  // gaps.
  int next = 1;
  while (const char* token = reader.NextToken()) {
    const std::uint8_t key = KeyCharacterOf(token);
    if (!key) {
      reader.SkipLine();
      continue;
    }
    CLineCursor values(reader.ReadLine());
    reader.SkipLine();  // the rest of a line longer than the line buffer
    const std::string command = values.Word();
    if (command.empty()) {
      PrintMessage("ERROR (LoadKeymap): Could not read command token");
      return FailLoad(list);
    }
    std::uint8_t modifiers = 0;
    if (!ReadModifiers(values, &modifiers)) return FailLoad(list);
    // An unknown command word still makes a definition, with command 0, so the key stays claimed
    // and leads to an illegal command.
    auto* def = new (std::nothrow)
        CKMDef{key, modifiers, static_cast<std::uint8_t>(KeyMapCommandCode(command.c_str()))};
    if (!def) {
      PrintMessage("ERROR (LoadKeymap): Could not create definition object");
      return FailLoad(list);
    }
    if (!list->SetAt(next, def)) {
      // The list did not take this definition, so it is deleted here; FailLoad frees only those
      // already in the list.
      delete def;
      PrintMessage("ERROR (LoadKeymap): Could not add object to list");
      return FailLoad(list);
    }
    ++next;
  }
  return list;
}

CVPList* LoadKeymapForDataSet(int dataSet) {
  const std::string path = DataSetDir(dataSet) + "\\keymap.dat";
  return LoadKeymap(path.c_str());
}

int KeyMapCommandCode(const char* word) {
  const CommandWord* row = FindKeywordRule(word, kCommandWords);
  return row ? row->code : static_cast<int>(kCmdNone);
}

// Gives vk 0 where the character already equals its virtual-key code. 'A' yields 0 and overrides
// 1, '5' yields 0 and 0, and '-' yields kVkOemMinus and 1. Either output pointer may be null.
int TranslateKMKey(std::uint8_t character, std::uint8_t* vkOut, int* overridesOut) {
  std::uint8_t vk = 0;
  bool overrides = false;
  if (IsUpperLetter(character) || character == plat::kVkTab || character == plat::kVkReturn ||
      character == plat::kVkSpace) {
    overrides = true;
  } else if (IsDigit(character) || character == plat::kVkBack) {
    overrides = false;
  } else if (const PunctuationKey* key = FindPunctuationKey(static_cast<char>(character))) {
    vk = key->vk;
    overrides = key->overrides;
  } else {
    PrintMessage("ERROR (TranslateKMKey): Invalid key %d", character);
    return 0;
  }
  if (vkOut) *vkOut = vk;
  if (overridesOut) *overridesOut = overrides ? 1 : 0;
  return 1;
}

// Works in two passes, since the new lists have a fixed number of slots: the first counts, the
// second moves. Definitions for D, 5 and '-' make an override list of 2 and an unused list of 1.
// The outputs are written only once everything has moved, so a failure leaves them unchanged.
int CreateKMLists(CVPList* definitions, CVPList** unusedOut, CVPList** overrideOut) {
  if (!definitions || !unusedOut || !overrideOut) {
    PrintMessage("ERROR (CreateKMLists): Missing param(s)");
    return 0;
  }
  CKMList* source = KMList(definitions);
  int overrideCount = 0, unusedCount = 0;
  for (int pos = 1; pos <= source->GetCount(); ++pos) {
    const CKMDef* def = source->At(pos);
    int overrides = 0;
    if (!def) continue;
    // An untranslatable key stops the work here, before a definition has left the source.
    if (!TranslateKMKey(def->key, nullptr, &overrides)) return 0;
    ++(overrides ? overrideCount : unusedCount);
  }

  KMListOwner overrideList, unusedList;
  // The list is made only when it will hold something; otherwise the owner stays null and the
  // output becomes nullptr.
  if (overrideCount > 0 && !(overrideList = MakeKMList(overrideCount, "override"))) return 0;
  if (unusedCount > 0 && !(unusedList = MakeKMList(unusedCount, "unused"))) return 0;

  int nextOverride = 1, nextUnused = 1;
  for (int pos = 1; pos <= source->GetCount(); ++pos) {
    CKMDef* def = source->At(pos);
    std::uint8_t vk = 0;
    int overrides = 0;
    if (!def || !TranslateKMKey(def->key, &vk, &overrides)) continue;
    // Not null here: the first pass counted at least this definition for the chosen list.
    CVPList* target = overrides ? overrideList.get() : unusedList.get();
    // A reference, so the increment below advances the counter of the list that was used.
    int& next = overrides ? nextOverride : nextUnused;
    if (!target->SetAt(next, def)) {
      PrintMessage("ERROR (CreateKMLists): Could not add def object to %s key list object at position %d",
                   overrides ? "override" : "unused", next);
      return 0;
    }
    ++next;
    // Must follow the translation, which expects the character and not the virtual-key code. Zero
    // means the two are the same, so the key stays.
    if (vk) def->key = vk;
    // Positions count from 1 but items from 0. Clearing the slot completes the change of owner;
    // otherwise freeing the source would also delete a definition the new list holds.
    source->items[pos - 1] = nullptr;
  }
  *overrideOut = overrideList.release();
  *unusedOut = unusedList.release();
  return 1;
}

int LoadCreateKMLists(int dataSet, CVPList** unusedKeys, CVPList** overrideKeys) {
  // A scenario without a key map (or with one that did not load) plays with the built-in keys.
  KMListOwner definitions(LoadKeymapForDataSet(dataSet));
  if (!definitions) return 1;
  // The owner frees the source list afterwards, with whatever definitions were not moved out of
  // it.
  return CreateKMLists(definitions.get(), unusedKeys, overrideKeys);
}

void FreeKMList(CVPList* list) {
  DeleteListAndItems(KMList(list));
}

// The key is compared with virtual-key codes, so the list should come from CreateKMLists. File
// order decides between several matches: a definition without modifiers placed before one with
// Ctrl wins even while Ctrl is held.
const CKMDef* FindKMDef(const CVPList* list, int key, const CTextInput* input) {
  if (!list) return nullptr;
  std::uint8_t held = 0;
  if (input && input->IsShiftDown()) held |= kKMShift;
  if (input && input->IsCtrlDown()) held |= kKMCtrl;
  const CKMList* defs = KMList(list);
  for (int pos = 1; pos <= defs->GetCount(); ++pos) {
    const CKMDef* def = defs->At(pos);
    // The definition's modifiers must all be held, but extra ones do not matter. With Ctrl and
    // Shift down (6), a Ctrl definition (4) matches; with only Ctrl down, one asking for both does
    // not.
    if (def && def->key == key && (def->modifiers & held) == def->modifiers) return def;
  }
  return nullptr;
}
