// The parser of the treasure (Ex) tables of treasureex.dat and of the tables embedded in map
// files, and their writer. A SELECT table keeps running totals in memory and weights in the
// file, so that reading a written table gives the same table.
#include "data/treasure_ex_loader.h"

#include <memory>
#include <new>
#include <string>

#include "data/treasure_ex.h"
#include "framework/console.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"

namespace {

// "E:" and "S:" give chance, ID, dice count, dice sides, base; "A:" gives ID and base.
bool ParseEntry(std::uint8_t kind, CLineCursor& values, CGTreasureExEntry* entry) {
  FileNumber n[5];
  const int wanted = kind == kTreasureExItemAlways ? 2 : 5;
  for (int i = 0; i < wanted; ++i)
    if (!values.Number(&n[i])) return false;
  entry->kind = kind;
  if (kind == kTreasureExItemAlways) {
    entry->id = n[0].U16();
    entry->base = n[1].S32();
    return true;
  }
  entry->chance = n[0].S16();
  entry->id = n[1].U16();
  entry->diceCount = n[2].U8();
  entry->diceSides = n[3].U8();
  entry->base = n[4].S32();
  return true;
}

// A table from the values of its header line: the size (1 .. 32767), then the type word.
std::unique_ptr<CGTreasureTableEx> MakeTable(CLineCursor& header) {
  FileNumber size;
  if (!header.Number(&size) || !size.InRange(1, INT16_MAX)) {
    PrintMessage("ERROR (LoadTreasureExDefs): Could not init table");
    return nullptr;
  }
  std::unique_ptr<CGTreasureTableEx> table(new (std::nothrow) CGTreasureTableEx);
  if (!table) {
    PrintMessage("ERROR (LoadTreasureExDefs): Could not create table object");
    return nullptr;
  }
  if (!table->Init(static_cast<int>(size.value))) {
    PrintMessage("ERROR (LoadTreasureExDefs): Could not init table");
    return nullptr;
  }
  table->type = kTreasureExInd;  // without a type word
  const std::string typeWord = header.Word();
  if (!typeWord.empty()) {
    const int type = GetTreasureTableType(typeWord.c_str());
    if (type != kTreasureExInd && type != kTreasureExSelect) {
      PrintMessage("ERROR (LoadTreasureExDefs): Invalid table type: %s", typeWord.c_str());
      return nullptr;
    }
    table->type = static_cast<std::uint8_t>(type);
  }
  return table;
}

struct ExParse {
  CVPListOf<CGTreasureTableEx>* list;
  CGTreasureTableEx* table;  // the table entries go into
  int count;                 // entries it holds so far
};

constexpr int kExEnd = 2;

// Room for position pos; the list at least doubles, so rising IDs cost no quadratic copying.
bool GrowTo(CVPList* list, int pos) {
  if (pos <= list->capacity) return true;
  int room = list->capacity * 2;
  if (room < pos) room = pos;
  if (room > UINT16_MAX) room = UINT16_MAX;
  return list->Resize(room) != 0;
}

int ApplyTable(ExParse& p, CLineCursor& values) {
  if (!p.list) {
    PrintMessage("ERROR (LoadTreasureExTable): TABLE: inside an embedded table");
    return 0;
  }
  FileNumber id;
  if (!values.Number(&id) || id.InRange(0, 0)) {
    PrintMessage("ERROR (LoadTreasureExDefs): Invalid syntax for table");
    return 0;
  }
  std::unique_ptr<CGTreasureTableEx> table = MakeTable(values);
  if (!table) return 0;
  // The ID is a list position: checked before the list grows to it.
  const int pos = id.InRange(1, UINT16_MAX) ? static_cast<int>(id.value) : 0;
  if (pos == 0 || p.list->At(pos) || !GrowTo(p.list, pos)) {
    PrintMessage("ERROR (LoadTreasureExDefs): Could not add table to list");
    return 0;
  }
  p.table = table.get();
  p.count = 0;
  p.list->SetAt(pos, table.release());
  return 1;
}

template <std::uint8_t Kind>
int ApplyEntry(ExParse& p, CLineCursor& values) {
  if (!p.table) {
    PrintMessage("ERROR (LoadTreasureExDefs): Table not defined");
    return 0;
  }
  CGTreasureExEntry entry;
  if (!ParseEntry(Kind, values, &entry)) {
    PrintMessage("ERROR (LoadTreasureExDefs): Invalid syntax for entry");
    return 0;
  }
  if (!p.table->Add(p.count, entry)) return 0;
  ++p.count;
  return 1;
}

int ApplyEnd(ExParse&, CLineCursor&) { return kExEnd; }

constexpr KeywordRule<ExParse> kExRules[] = {
    {"TABLE:", ApplyTable},
    {"E:", ApplyEntry<kTreasureExItemChance>},
    {"S:", ApplyEntry<kTreasureExSubTable>},
    {"A:", ApplyEntry<kTreasureExItemAlways>},
    {"END", ApplyEnd},
};

}  // namespace

int ParseTreasureEx(CTextReader* reader, CVPListOf<CGTreasureTableEx>* list, CGTreasureTableEx* table) {
  if (!reader) return 0;
  ExParse p{list, table, 0};
  while (const char* token = reader->NextToken()) {
    const std::string word = token;
    const char* rest = reader->ReadLine();
    CLineCursor values(rest ? rest : "");
    const int result = DispatchKeyword(kExRules, word.c_str(), p, values);
    if (result == kExEnd) return 1;
    if (result == 0) return 0;
  }
  // A table that the file leaves open ends with it.
  return 1;
}

CGTreasureTableEx* LoadTreasureExTable(CTextReader* reader, CLineCursor& header) {
  if (!reader) {
    PrintMessage("ERROR (LoadTreasureExTable): Missing parameter(s)");
    return nullptr;
  }
  std::unique_ptr<CGTreasureTableEx> table = MakeTable(header);
  if (!table || !ParseTreasureEx(reader, nullptr, table.get())) return nullptr;
  return table.release();
}

int SaveTreasureExTable(std::FILE* file, const CGTreasureTableEx* table, const char* label) {
  if (!file || !table) {
    PrintMessage("ERROR (SaveTreasureExTable): Missing parameter(s)");
    return 0;
  }
  if (table->size < 1 || !table->entries) {
    PrintMessage("ERROR (SaveTreasureExTable): Invalid table; size is %d", table->size);
    return 0;
  }
  const bool select = table->type == kTreasureExSelect;
  std::fprintf(file, "%s: %d%s\n", label ? label : "TABLE", table->size, select ? " SELECT" : "");
  int previousTotal = 0;
  for (int i = 0; i < table->size; ++i) {
    const CGTreasureExEntry& e = table->entries[i];
    int chance = e.chance;
    if (select && e.kind != 0) {
      chance = e.chance - previousTotal;
      previousTotal = e.chance;
    }
    switch (e.kind) {
      case kTreasureExItemChance:
        std::fprintf(file, "E: %d %d %d %d %d\n", chance, e.id, e.diceCount, e.diceSides, e.base);
        break;
      case kTreasureExSubTable:
        std::fprintf(file, "S: %d %d %d %d %d\n", chance, e.id, e.diceCount, e.diceSides, e.base);
        break;
      case kTreasureExItemAlways:
        std::fprintf(file, "A: %d %d\n", e.id, e.base);
        break;
      default:
        break;  // a slot the table never filled
    }
  }
  std::fprintf(file, "END\n");
  return std::ferror(file) ? 0 : 1;
}
