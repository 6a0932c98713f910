// The stores.dat reader. The file is read word by word as formatted input: the first word
// of a line decides, a keyword reads its values from the same line and the rest of that
// line is skipped, as is every line whose first word is no keyword. Quoted texts may run
// over several lines, as a formatted read of them does.
#include "rules/stores_loader.h"

#include <cctype>
#include <cstdio>
#include <limits>
#include <memory>
#include <new>
#include <string>

#include "data/byte_list.h"
#include "data/keyword_codes.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"
#include "framework/owned_by.h"
#include "framework/text_reader.h"
#include "framework/vpt_list.h"
#include "platform/text_stream.h"
#include "rules/repair_store.h"
#include "rules/store.h"

namespace {

constexpr const char* kLoader = "LoadStoreList";

struct StoreLoad {
  std::FILE* file = nullptr;
  const char* path = nullptr;
  long start = 0;  // where the keyword being read stands
  OwnedBy<CStoreList, FreeStoreList> list;
  CGStore* store = nullptr;  // the section being read; owned by the list
  CGRepairStore* repair = nullptr;
  int storeId = 0;  // of the section
  std::uint8_t defaultCredit = 0;
};

// Where a keyword may stand.
enum class Needs { kNothing, kStore, kRepair, kEither };

struct StoreRule {
  const char* word;
  Needs needs;
  // 1 to read on; 0 ends the load (the handler has printed why).
  int (*apply)(StoreLoad& load);
};

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r'; }

// The word whose first character c was just read, up to a blank or a line break (unread).
void TakeWord(std::FILE* file, int c, std::string* word) {
  word->clear();
  while (c != EOF && !std::isspace(c)) {
    word->push_back(static_cast<char>(c));
    c = plat::ReadChar(file);
  }
  if (c != EOF) std::ungetc(c, file);
}

// The first word of the next line that has one; false at the end of the file. *start gets
// the word's position in the file.
bool NextWord(std::FILE* file, std::string* word, long* start) {
  int c;
  while ((c = plat::ReadChar(file)) != EOF && std::isspace(c)) {
  }
  if (c == EOF) return false;
  *start = std::ftell(file) - 1;
  TakeWord(file, c, word);
  return true;
}

void SkipLine(std::FILE* file) {
  int c;
  while ((c = plat::ReadChar(file)) != EOF && c != '\n') {
  }
}

// The next word of the current line; false, with the line break unread, when none is left.
bool LineWord(std::FILE* file, std::string* word) {
  int c;
  while ((c = plat::ReadChar(file)) != EOF && IsBlank(c)) {
  }
  if (c == EOF || c == '\n') {
    if (c == '\n') std::ungetc(c, file);
    return false;
  }
  TakeWord(file, c, word);
  return true;
}

// A number at the start of the line's next word ("12m" gives 12, as "%d" reads it).
bool LineNumber(std::FILE* file, FileNumber* out) {
  std::string word;
  if (!LineWord(file, &word)) return false;
  std::size_t used = 0;
  *out = ParseFileNumber(word.c_str(), &used);
  return used > 0;
}

bool LineFloat(std::FILE* file, float* out) {
  std::string word;
  if (!LineWord(file, &word)) return false;
  CLineCursor cursor(word);
  return cursor.Float(out);
}

// The next quoted text; empty for none, "" and "<NULL>".
std::string QuotedText(std::FILE* file) {
  std::unique_ptr<char[]> text(ReadQuotedString(file));
  return text ? std::string(text.get()) : std::string();
}

// The store at pos, deleted as the kind it was entered as; the slot is emptied.
void DeleteStoreAt(CStoreList* list, int pos) {
  delete list->GetAs<kStoreTypeRepair>(pos);
  delete list->GetAs<kStoreTypeBuySell>(pos);
  list->SetAt(pos, nullptr, 0);
}

// A number that fits its field; one outside is refused with the keyword's line.
template <typename T>
bool Fits(const StoreLoad& load, const char* keyword, const FileNumber& n) {
  if (FitsField<T>(n)) return true;
  ReportNumberOutside(kLoader, load.path, LineAtPosition(load.file, load.start), keyword, n,
                      std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
  return false;
}

int CouldNotCreate(int id) {
  PrintMessage("ERROR (%s): Could not create store %d", kLoader, id);
  return 0;
}

// A store's ID and its slot: the old store there, of either kind, is freed.
int TakeSlot(StoreLoad& load, const FileNumber& id) {
  if (!load.list) {
    PrintMessage("ERROR (%s): A store before LIST:", kLoader);
    return 0;
  }
  const int size = load.list->GetCount();
  if (!id.InRange(1, size)) {
    PrintMessage("ERROR (%s): Store %d outside the list (1-%d)", kLoader, id.Clamped(), size);
    return 0;
  }
  const int pos = static_cast<int>(id.value);
  DeleteStoreAt(load.list.get(), pos);
  load.store = nullptr;
  load.repair = nullptr;
  load.storeId = pos;
  return pos;
}

int ApplyList(StoreLoad& load) {
  FileNumber n;
  if (!LineNumber(load.file, &n)) {
    PrintMessage("ERROR (%s): LIST: without a size", kLoader);
    return 0;
  }
  if (load.list) {
    PrintMessage("ERROR (%s): A second LIST:", kLoader);
    return 0;
  }
  if (!n.InRange(0, kMaxFileListSize)) {
    PrintMessage("ERROR (%s): Invalid list size %d (0-%d)", kLoader, n.Clamped(), kMaxFileListSize);
    return 0;
  }
  load.list.reset(new (std::nothrow) CStoreList);
  if (!load.list || !load.list->Init(static_cast<int>(n.value))) {
    PrintMessage("ERROR (%s): Could not create a list of %d stores", kLoader, static_cast<int>(n.value));
    return 0;
  }
  return 1;
}

int ApplyDefCredit(StoreLoad& load) {
  FileNumber n;
  if (LineNumber(load.file, &n) && Fits<std::uint8_t>(load, "DEF-USECREDIT:", n)) load.defaultCredit = n.U8();
  return 1;
}

int ApplyStore(StoreLoad& load) {
  FileNumber id, capacity;
  if (!LineNumber(load.file, &id) || !LineNumber(load.file, &capacity)) {
    PrintMessage("ERROR (%s): STORE: needs an ID and a capacity", kLoader);
    return 0;
  }
  float modifier = 1.0f;
  LineFloat(load.file, &modifier);
  const int pos = TakeSlot(load, id);
  if (!pos) return 0;
  if (!capacity.InRange(1, INT16_MAX)) {
    PrintMessage("ERROR (%s): Store %d: invalid capacity %d (1-%d)", kLoader, pos, capacity.Clamped(), INT16_MAX);
    return 0;
  }
  std::unique_ptr<CGStore> store(new (std::nothrow) CGStore);
  if (!store || !store->Init(static_cast<int>(capacity.value))) return CouldNotCreate(pos);
  store->priceMod = modifier;
  store->useCredit = load.defaultCredit;
  load.store = store.release();
  load.list->SetAt(pos, load.store, kStoreTypeBuySell);
  return 1;
}

int ApplyRepairStore(StoreLoad& load) {
  FileNumber id, price;
  if (!LineNumber(load.file, &id)) {
    PrintMessage("ERROR (%s): REPSTORE: needs an ID", kLoader);
    return 0;
  }
  const int pos = TakeSlot(load, id);
  if (!pos) return 0;
  std::unique_ptr<CGRepairStore> repair(new (std::nothrow) CGRepairStore);
  if (!repair) return CouldNotCreate(pos);
  if (LineNumber(load.file, &price) && Fits<std::uint16_t>(load, "REPSTORE:", price))
    repair->pricePerPoint = price.U16();
  load.repair = repair.release();
  load.list->SetAt(pos, load.repair, kStoreTypeRepair);
  return 1;
}

int ApplyEntry(StoreLoad& load) {
  std::string kind;
  FileNumber id, price, quantity;
  if (!LineWord(load.file, &kind) || !LineNumber(load.file, &id) || !LineNumber(load.file, &price) ||
      !LineNumber(load.file, &quantity)) {
    // The entry is left out.
    ReportBadLine(kLoader, load.path, LineAtPosition(load.file, load.start),
                  "E: needs a kind, an ID, a price and a quantity");
    return 1;
  }
  const std::string name = QuotedText(load.file);
  const std::string message = QuotedText(load.file);
  // An entry whose ID, price or count does not fit is left out, not sold at a wrapped price.
  if (!Fits<std::uint16_t>(load, "E:", id) || !Fits<std::int32_t>(load, "E:", price) ||
      !Fits<std::int32_t>(load, "E:", quantity))
    return 1;
  CGStore* store = load.store;
  if (store->count >= store->capacity) {
    PrintMessage("ERROR (%s): Store %d is full (%d entries)", kLoader, load.storeId, store->capacity);
    return 0;
  }
  if (!store->AddItem(static_cast<std::uint8_t>(ParseOfferKind(kind.c_str())), id.U16(), price.S32(), quantity.S32(),
                      name.empty() ? nullptr : name.c_str(), message.empty() ? nullptr : message.c_str())) {
    PrintMessage("ERROR (%s): Could not add an entry to store %d", kLoader, load.storeId);
    return 0;
  }
  return 1;
}

int ApplyUsePriceMod(StoreLoad& load) {
  FileNumber n;
  if (!LineNumber(load.file, &n) || !Fits<std::uint8_t>(load, "USEPRICEMOD:", n)) return 1;
  if (load.store) load.store->usePriceMod = n.U8();
  if (load.repair) load.repair->usePriceMod = n.U8();
  return 1;
}

int ApplyPrompt(StoreLoad& load) {
  std::uint8_t* fields[] = {&load.store->select, &load.store->verify, &load.store->askQuantity};
  FileNumber n;
  for (std::uint8_t* field : fields) {
    if (!LineNumber(load.file, &n)) break;
    if (Fits<std::uint8_t>(load, "PROMPT:", n)) *field = n.U8();
  }
  return 1;
}

// A text into a field of the buy/sell store or of the repair store.
template <std::string CGStore::*Field>
int StoreText(StoreLoad& load) {
  load.store->*Field = QuotedText(load.file);
  return 1;
}

template <std::string CGRepairStore::*Field>
int RepairText(StoreLoad& load) {
  load.repair->*Field = QuotedText(load.file);
  return 1;
}

int ApplyVerifyPrompt(StoreLoad& load) {
  load.store->SetVerifyPrompt(QuotedText(load.file).c_str());
  return 1;
}

int ApplyVerifyText(StoreLoad& load) {
  load.repair->SetVerifyText(QuotedText(load.file).c_str());
  return 1;
}

int ApplyPartialText(StoreLoad& load) {
  load.repair->SetPartialText(QuotedText(load.file).c_str());
  return 1;
}

// CLASS: and RACE: an ID and the refusal; a second quoted text is ignored with the line.
template <const char* Keyword, std::uint16_t CGStore::*Id, std::string CGStore::*Refusal>
int Requirement(StoreLoad& load) {
  FileNumber id;
  if (!LineNumber(load.file, &id)) return 1;
  // A refused ID keeps the store open to everyone, and so its refusal text unused.
  if (!Fits<std::uint16_t>(load, Keyword, id)) return 1;
  load.store->*Id = id.U16();
  load.store->*Refusal = QuotedText(load.file);
  return 1;
}

template <const char* Keyword, std::uint8_t CGStore::*Field>
int StoreByte(StoreLoad& load) {
  FileNumber n;
  if (LineNumber(load.file, &n) && Fits<std::uint8_t>(load, Keyword, n)) load.store->*Field = n.U8();
  return 1;
}

int ApplyPriceMod(StoreLoad& load) {
  LineFloat(load.file, &load.repair->priceMod);
  return 1;
}

int ApplyTypes(StoreLoad& load) {
  CBListEx* types = nullptr;
  // A list that does not read is reported by its reader; the store then serves every class.
  if (LoadCreateBListExOpenFile(load.file, &types)) load.repair->types.reset(types);
  return 1;
}

int ApplyMaxPercent(StoreLoad& load) {
  FileNumber n;
  if (LineNumber(load.file, &n) && Fits<std::int16_t>(load, "MAXP:", n)) load.repair->maxPercent = n.S16();
  return 1;
}

int ApplyMinPercent(StoreLoad& load) {
  FileNumber n;
  if (LineNumber(load.file, &n) && Fits<std::uint8_t>(load, "MINP:", n)) load.repair->minPercent = n.U8();
  return 1;
}

// Keywords a handler shared by several names reports a refused number with.
constexpr char kClassWord[] = "CLASS:";
constexpr char kRaceWord[] = "RACE:";
constexpr char kUseCreditWord[] = "USECREDIT:";
constexpr char kSellWord[] = "SELL:";

constexpr StoreRule kStoreRules[] = {
    {"LIST:", Needs::kNothing, ApplyList},
    {"DEF-USECREDIT:", Needs::kNothing, ApplyDefCredit},
    {"STORE:", Needs::kNothing, ApplyStore},
    {"REPSTORE:", Needs::kNothing, ApplyRepairStore},
    {"USEPRICEMOD:", Needs::kEither, ApplyUsePriceMod},
    {"E:", Needs::kStore, ApplyEntry},
    {"PROMPT:", Needs::kStore, ApplyPrompt},
    {"MPROMPT:", Needs::kStore, StoreText<&CGStore::menuPrompt>},
    {"VPROMPT:", Needs::kStore, ApplyVerifyPrompt},
    {"LHEADER:", Needs::kStore, StoreText<&CGStore::listHeader>},
    {"EMESSAGE:", Needs::kStore, StoreText<&CGStore::exitMessage>},
    {"YMESSAGE:", Needs::kStore, StoreText<&CGStore::yesMessage>},
    {"NMESSAGE:", Needs::kStore, StoreText<&CGStore::noMessage>},
    {"SELLHEADER:", Needs::kStore, StoreText<&CGStore::sellHeader>},
    {"CLASS:", Needs::kStore, Requirement<kClassWord, &CGStore::requiredClass, &CGStore::classRefusal>},
    {"RACE:", Needs::kStore, Requirement<kRaceWord, &CGStore::requiredRace, &CGStore::raceRefusal>},
    {"USECREDIT:", Needs::kStore, StoreByte<kUseCreditWord, &CGStore::useCredit>},
    {"SELL:", Needs::kStore, StoreByte<kSellWord, &CGStore::sellPercent>},
    {"PRICEMOD:", Needs::kRepair, ApplyPriceMod},
    {"TYPES:", Needs::kRepair, ApplyTypes},
    {"MAXP:", Needs::kRepair, ApplyMaxPercent},
    {"MINP:", Needs::kRepair, ApplyMinPercent},
    {"HEADERM:", Needs::kRepair, RepairText<&CGRepairStore::headerText>},
    {"PROMPTM:", Needs::kRepair, RepairText<&CGRepairStore::promptText>},
    {"VERIFYM:", Needs::kRepair, ApplyVerifyText},
    {"YESM:", Needs::kRepair, RepairText<&CGRepairStore::yesText>},
    {"NOM:", Needs::kRepair, RepairText<&CGRepairStore::noText>},
    {"NONEM:", Needs::kRepair, RepairText<&CGRepairStore::noneText>},
    {"INVALIDM:", Needs::kRepair, RepairText<&CGRepairStore::invalidText>},
    {"NODAMAGEM:", Needs::kRepair, RepairText<&CGRepairStore::noDamageText>},
    {"PARTIALM:", Needs::kRepair, ApplyPartialText},
};

bool InSection(const StoreLoad& load, Needs needs) {
  switch (needs) {
    case Needs::kNothing:
      return true;
    case Needs::kStore:
      return load.store;
    case Needs::kRepair:
      return load.repair;
    case Needs::kEither:
      return load.store || load.repair;
  }
  return false;
}

}  // namespace

int LoadStoreList(CStoreList** out, const char* path) {
  if (!out) return 0;
  *out = nullptr;
  FileHandle file(OpenFileChecked(path, "r"));
  if (!file) {
    if (!ReportUnreadableFile(kLoader, path)) DebugText("WARNING: Could not open file: %s", path ? path : "");
    return 0;
  }
  StoreLoad load;
  load.file = file.get();
  load.path = path;
  std::string word;
  while (NextWord(load.file, &word, &load.start)) {
    const StoreRule* rule = FindKeywordRule(word.c_str(), kStoreRules);
    if (!rule) {
      SkipLine(load.file);
      continue;
    }
    int ok = InSection(load, rule->needs);
    if (!ok)
      PrintMessage("ERROR (%s): %s outside a section of its store kind", kLoader, word.c_str());
    else
      ok = rule->apply(load);
    if (!ok) {
      // Every store read so far goes with the list.
      ReportFileNotLoaded(kLoader, path, LineAtPosition(load.file, load.start));
      return 0;
    }
    SkipLine(load.file);
  }
  if (!load.list) {
    PrintMessage("ERROR (%s): No LIST:", kLoader);
    ReportFileNotLoaded(kLoader, path, 0);
    return 0;
  }
  *out = load.list.release();
  return 1;
}

int LoadStoreListFile(CStoreList** out, int dataSet) {
  const std::string path = DataSetDir(dataSet) + "\\stores.dat";
  return LoadStoreList(out, path.c_str());
}

void FreeStoreList(CStoreList* list) {
  if (!list) return;
  for (int pos = 1; pos <= list->GetCount(); ++pos) DeleteStoreAt(list, pos);
  delete list;
}

CGStore* GetBuySellStore(const CStoreList* list, int id) { return list ? list->GetAs<kStoreTypeBuySell>(id) : nullptr; }

CGRepairStore* GetRepairStore(const CStoreList* list, int id) {
  return list ? list->GetAs<kStoreTypeRepair>(id) : nullptr;
}
