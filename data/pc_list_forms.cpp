// LoadPCMoraleOpenFile, LoadPCMListOpenFile, LoadPCResListOpenFile and their writers.
#include "data/pc_list_forms.h"

#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "data/keyword_codes.h"
#include "data/line_values.h"
#include "data/pc.h"
#include "data/pc_resistances.h"
#include "data/point_counter_mods.h"
#include "framework/console.h"
#include "framework/data_buffer.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"

namespace {

// A code written as its word when it has one, else as its number.
void WriteCode(std::FILE* file, const char* prefix, const char* word, int code) {
  // The word comes from a lookup that gives null for a code without a name, so an unnamed code is
  // still written, as its number.
  if (word)
    std::fprintf(file, " %s %s", prefix, word);
  else
    std::fprintf(file, " %s %d", prefix, code);
}

// A pair's number into a field of its node; at names the pair.
template <auto Field, class Node>
void SetPairField(Node* node, const FileNumber& n, const FileSpot& at) {
  // Passing the member as a template argument turns each field into a plain function for the
  // tables below. The field's own type reaches TakeFileNumber through the pointer.
  TakeFileNumber(at, n, &(node->*Field));
}

// One pair of a POINTCM entry: its name, the value's reader and the message when it is missing.
struct ModPair {
  const char* word;
  // When true, the reader parses the word as a whole number before apply runs; when false, n stays
  // at its default and apply uses the word.
  bool number;  // else any word (the target word)
  const char* missing;
  void (*apply)(CPointCounterMod* node, const std::string& word, const FileNumber& n, const FileSpot& at);
};

// Drops the word so that number pairs fit the signature of ModPair::apply; the resistance table
// uses SetPairField directly.
template <auto Field>
void SetModField(CPointCounterMod* m, const std::string&, const FileNumber& n, const FileSpot& at) {
  SetPairField<Field>(m, n, at);
}

// The words must stay the same as those SavePCMListOpenFile writes, or saved lines stop loading.
const ModPair kModPairs[] = {
    {"MT", false, "ERROR (LoadPCMListOpenFile MT): Missing parameter",
     [](CPointCounterMod* m, const std::string& w, const FileNumber&, const FileSpot&) {
       // WriteCode may have put out a name or a bare number here, and ParseModTarget is handed
       // either one.
       m->type = static_cast<std::uint8_t>(ParseModTarget(w.c_str()));
     }},
    {"GR", true, "ERROR (LoadPCMListOpenFile GR): Missing parameter", SetModField<&CPointCounterMod::group>},
    {"PTS", true, "ERROR (LoadPCMListOpenFile PTS): Missing parameter", SetModField<&CPointCounterMod::points>},
    {"UM", true, "ERROR (LoadPCMListOpenFile UM): Missing parameter", SetModField<&CPointCounterMod::useMax>},
};

// The kinds a RESIST pair belongs to.
constexpr std::uint8_t kForItem = 1;
// Each kind has a bit of its own so that a pair can name several: TR and PT carry 2 | 4 | 8 = 14.
constexpr std::uint8_t kForPointDef = 2;
constexpr std::uint8_t kForPool = 4;
constexpr std::uint8_t kForOther = 8;
constexpr std::uint8_t kForAll = kForItem | kForPointDef | kForPool | kForOther;

// Turns a node's kind into its bit. The kinds themselves cannot serve as a mask: a pool is kind 3,
// which would read as item plus point-based (1 | 2), so it becomes 4 here.
std::uint8_t KindMask(std::uint8_t kind) {
  switch (kind) {
    case kResItem:
      return kForItem;
    case kResPointDef:
      return kForPointDef;
    case kResPointPool:
      return kForPool;
    default:
      // A kind outside the three, such as 0 or 7, still accepts RI, CH, TR, PT and REF.
      return kForOther;
  }
}

// A pair is accepted only when its word matches and its kinds include that of the entry being
// read.
struct ResPair {
  const char* word;
  std::uint8_t kinds;
  const char* missing;
  void (*apply)(CPCResNode* node, const FileNumber& n, const FileSpot& at);  // nullptr: the REF link
};

const ResPair kResPairs[] = {
    {"RI", kForAll, "ERROR (LoadPCResListOpenFile RI): Missing parameter", SetPairField<&CPCResNode::rid>},
    {"CH", kForAll, "ERROR (LoadPCResListOpenFile CH): Missing parameter", SetPairField<&CPCResNode::chance>},
    {"I", kForItem, "ERROR (LoadPCResListOpenFile I): Missing parameter", SetPairField<&CPCResNode::itemId>},
    {"REP", kForItem, "ERROR (LoadPCResListOpenFile REP): Missing parameter", SetPairField<&CPCResNode::trid>},
    {"CRG", kForItem, "ERROR (LoadPCResListOpenFile CRG): Missing parameter", SetPairField<&CPCResNode::points>},
    {"UC", kForPool, "ERROR (LoadPCResListOpenFile UC): Missing parameter", SetPairField<&CPCResNode::itemId>},
    {"TR", kForPointDef | kForPool | kForOther, "ERROR (LoadPCResListOpenFile TR): Missing parameter",
     SetPairField<&CPCResNode::trid>},
    {"UPT", kForPointDef, "ERROR (LoadPCResListOpenFile UPT): Missing parameter", SetPairField<&CPCResNode::points>},
    {"PT", kForPointDef | kForPool | kForOther, "ERROR (LoadPCResListOpenFile PT): Missing parameter",
     SetPairField<&CPCResNode::points>},
    {"REF", kForAll, "ERROR (LoadPCResListOpenFile REF): Missing or invalid parameter", nullptr},
};

}  // namespace

// Reads total and count from the stream, then the categories from the rest of the line. The new
// buffer is filled apart from the PC, which changes only after the last early return, so a result
// of 0 leaves its morale as it was.
int LoadPCMoraleOpenFile(std::FILE* file, CGPC* pc, const FileSpot& at) {
  if (!pc) {
    PrintMessage("ERROR (LoadPCMoraleOpenFile): Missing parameter(s)");
    return 0;
  }
  if (!file) {
    PrintMessage("ERROR (LoadPCMoraleOpenFile): Could not get file handle");
    return 0;
  }
  FileNumber total, count;
  ReadFileNumber(file, &total);
  ReadFileNumber(file, &count);
  // A huge count skips this message and goes on to the range test, which names the limits.
  if (!count.huge && count.value < 1) {
    PrintMessage("ERROR (LoadPCMoraleOpenFile): PC morale requires at least 1 category");
    return 0;
  }
  if (!count.InRange(1, kMaxMoraleCategories)) {
    PrintMessage("ERROR (LoadPCMoraleOpenFile): Category count out of range (1-%d)", kMaxMoraleCategories);
    return 0;
  }
  // The unique_ptr frees the buffer on each failing return until release() hands it to the PC.
  auto categories = std::unique_ptr<CDataBuffer>(new (std::nothrow) CDataBuffer);
  if (!categories) {
    PrintMessage("ERROR (LoadPCMoraleOpenFile): Failed to create morale categories object");
    return 0;
  }
  const int n = static_cast<int>(count.value);
  if (!categories->Init(n, sizeof(std::int16_t))) {
    PrintMessage("ERROR (LoadPCMoraleOpenFile): Failed to init morale categories object");
    return 0;
  }
  auto* points = static_cast<std::int16_t*>(categories->data);
  if (!points) {
    PrintMessage("ERROR (LoadPCMoraleOpenFile): Could not get morale categories list");
    return 0;
  }
  CLineCursor values(ReadLineText(file));
  FileNumber value;
  // Stops at the count or at the end of the numbers, whichever comes first: with count 3 and
  // values 4 7, only slots 0 and 1 are written. A refused number does not end the loop; the next
  // one still goes to its own slot.
  for (int i = 0; i < n && values.Number(&value); ++i) TakeFileNumber(at, value, &points[i]);
  // From here on nothing returns 0, so the old categories can go.
  delete pc->moraleCategories;
  pc->moraleCategories = categories.release();
  // Read first but stored last, so that a bad count or a failed allocation does not leave a new
  // total beside old categories.
  TakeFileNumber(at, total, &pc->morale);
  return 1;
}

// Writes the count held by the buffer, so it agrees with the numbers that follow. Tag MORALE,
// total 12 and categories 3 and -1 give "MORALE: 12 2 3 -1".
int SavePCMoraleOpenFile(std::FILE* file, const CGPC* pc, const char* tag) {
  if (!file || !pc) {
    PrintMessage("ERROR (SavePCMoraleOpenFile): Missing parameter(s)");
    return 0;
  }
  const CDataBuffer* categories = pc->moraleCategories;
  // An empty list is an error here because the reader refuses a count below 1.
  if (!categories || categories->count < 1 || !categories->data) {
    PrintMessage("ERROR (SavePCMoraleOpenFile): Categories list size invalid");
    return 0;
  }
  std::fprintf(file, "%s: %d %d", tag ? tag : "", pc->morale, categories->count);
  const auto* points = static_cast<const std::int16_t*>(categories->data);
  for (int i = 0; i < categories->count; ++i) std::fprintf(file, " %d", points[i]);
  std::fprintf(file, "\n");
  return 1;
}

// Reads pairs of a name and a value, with ";" closing an entry. " GR 2 PTS 5; PTS -2" gives two
// nodes: group 2 with 5 points, then group 0 with -2. On a bad pair the half-built list is freed
// and *out is left alone.
int LoadPCMListOpenFile(std::FILE* file, CPointCounterModList** out, const FileSpot& at) {
  if (!file || !out) {
    PrintMessage("ERROR (LoadPCMListOpenFile): Missing parameter(s)");
    return 0;
  }
  auto list = std::unique_ptr<CPointCounterModList>(new (std::nothrow) CPointCounterModList);
  if (!list) {
    PrintMessage("ERROR (LoadPCMListOpenFile): Failed to create list");
    return 0;
  }
  CLineCursor values(ReadLineText(file));
  CPointCounterMod* entry = nullptr;  // the entry being read; nullptr after a ";"
  CPointCounterMod* last = nullptr;
  while (!values.AtEnd()) {
    if (values.Take(';')) {
      entry = nullptr;
      continue;
    }
    const std::string name = values.Word(';');
    const ModPair* pair = FindKeywordRule(name.c_str(), kModPairs);
    if (!pair) {
      PrintMessage("ERROR (LoadPCMListOpenFile MT): Invalid token: %s", name.c_str());
      return 0;
    }
    const std::string word = values.Word(';');
    FileNumber n;
    // An empty word means that the entry or the line ended right after the name. Only number pairs
    // are parsed.
    if (word.empty() || (pair->number && !ParseWholeNumber(word.c_str(), &n))) {
      PrintMessage("%s", pair->missing);
      return 0;
    }
    // The node is made at the first valid pair, so an empty entry between two ";" adds none.
    // Adding after last keeps the order of the file.
    if (!entry) {
      entry = list->AddAfter(last);
      if (!entry) return 0;
      last = entry;
    }
    // A copy, because the keyword changes with each pair while the rest of the spot stays.
    FileSpot named = at;
    named.keyword = pair->word;
    pair->apply(entry, word, n, named);
  }
  // The caller's old list is deleted only when the whole line has been read.
  delete *out;
  *out = list.release();
  return 1;
}

// Fields at 0 are left out, since a new node starts with zeros. A node with nothing but zeros
// leaves an empty entry, for which the reader makes no node.
int SavePCMListOpenFile(std::FILE* file, const CPointCounterModList* list, const char* tag) {
  if (!file || !list) {
    PrintMessage("ERROR (SavePCMListOpenFile): Missing parameter(s)");
    return 0;
  }
  std::fprintf(file, "%s:", tag ? tag : "");
  for (const CPointCounterMod* node = list->head; node; node = node->next) {
    if (node != list->head) std::fprintf(file, ";");
    if (node->type) WriteCode(file, "MT", ModTargetName(node->type), node->type);
    if (node->group) std::fprintf(file, " GR %d", node->group);
    if (node->points) std::fprintf(file, " PTS %d", node->points);
    if (node->useMax) std::fprintf(file, " UM %d", node->useMax);
  }
  std::fprintf(file, "\n");
  return 1;
}

// The first word of an entry is its kind and the rest are pairs. REF numbers are collected and
// turned into pointers after the loop. Any failure frees the new list and leaves *out alone.
int LoadPCResListOpenFile(std::FILE* file, CPCResList** out, const FileSpot& at) {
  if (!file || !out) {
    PrintMessage("ERROR (LoadPCResListOpenFile): Missing parameter(s)");
    return 0;
  }
  auto list = std::unique_ptr<CPCResList>(new (std::nothrow) CPCResList);
  if (!list) {
    PrintMessage("ERROR (LoadPCResListOpenFile): Failed to create list");
    return 0;
  }
  CLineCursor values(ReadLineText(file));
  // A REF may name an entry further on: in "PDEF RI 4 REF 2; PPOOL PT 10" node 2 does not exist
  // yet when the REF is read.
  std::vector<std::pair<CPCResNode*, FileNumber>> links;  // resolved once the whole line is read
  CPCResNode* entry = nullptr;  // nullptr at the start of an entry: its kind comes first
  CPCResNode* last = nullptr;
  while (!values.AtEnd()) {
    if (values.Take(';')) {
      entry = nullptr;
      continue;
    }
    const std::string name = values.Word(';');
    if (!entry) {
      entry = list->AddAfter(last);
      if (!entry) return 0;
      last = entry;
      // Set before any pair is read, because KindMask needs it to decide which pairs the entry may
      // have.
      entry->kind = static_cast<std::uint8_t>(ParseResKind(name.c_str()));
      continue;
    }
    const ResPair* pair = FindKeywordRule(name.c_str(), kResPairs);
    // A known word is refused too when it belongs to another kind, such as CRG in a pool's entry.
    if (!pair || !(pair->kinds & KindMask(entry->kind))) {
      PrintMessage("ERROR (LoadPCResListOpenFile): Invalid token: %s", name.c_str());
      return 0;
    }
    const std::string word = values.Word(';');
    FileNumber n;
    if (word.empty() || !ParseWholeNumber(word.c_str(), &n)) {
      PrintMessage("%s", pair->missing);
      return 0;
    }
    FileSpot named = at;
    named.keyword = pair->word;
    if (pair->apply)
      pair->apply(entry, n, named);
    else
      links.emplace_back(entry, n);
  }
  for (const auto& [node, n] : links) {
    // The range test comes before the cast to int and rules out 0, as positions count from 1. An
    // entry naming itself is refused below; longer rings pass and are cut by CPCResList::Remove.
    CPCResNode* pool = n.InRange(1, 65535) ? list->GetNth(static_cast<int>(n.value)) : nullptr;
    if (!pool || pool == node) {
      PrintMessage("ERROR (LoadPCResListOpenFile REF): Missing or invalid parameter");
      return 0;
    }
    node->pool = pool;
  }
  delete *out;
  *out = list.release();
  return 1;
}

// The kind is written even when it is 0, so each node yields one entry and the REF positions still
// match when the line is read back.
int SavePCResListOpenFile(std::FILE* file, const CPCResList* list, const char* tag) {
  if (!file || !list) {
    PrintMessage("ERROR (SavePCResListOpenFile): Missing parameter(s)");
    return 0;
  }
  std::fprintf(file, "%s:", tag ? tag : "");
  for (const CPCResNode* node = list->head; node; node = node->next) {
    if (node != list->head) std::fprintf(file, ";");
    const char* kind = ResKindName(node->kind);
    if (kind)
      std::fprintf(file, " %s", kind);
    else
      std::fprintf(file, " %d", node->kind);
    if (node->rid) std::fprintf(file, " RI %d", node->rid);
    if (node->chance) std::fprintf(file, " CH %d", node->chance);
    // itemId is an item for one kind and a reference count for another, so the kind picks the
    // word.
    if (node->itemId && node->kind == kResItem) std::fprintf(file, " I %d", node->itemId);
    if (node->itemId && node->kind == kResPointPool) std::fprintf(file, " UC %d", node->itemId);
    if (node->trid) std::fprintf(file, node->kind == kResItem ? " REP %d" : " TR %d", node->trid);
    if (node->points) {
      // For 2 points, an item writes " CRG 2", a point-based entry with a pool " UPT 2", and one
      // without a pool " PT 2".
      const char* form = node->kind == kResItem                       ? " CRG %d"
                         : node->kind == kResPointDef && node->pool ? " UPT %d"
                                                                      : " PT %d";
      std::fprintf(file, form, node->points);
    }
    // IndexOf counts from 1, as GetNth does in the reader.
    if (node->pool) std::fprintf(file, " REF %d", list->IndexOf(node->pool));
  }
  std::fprintf(file, "\n");
  return 1;
}
