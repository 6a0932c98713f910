// LoadTreasureExTable and SaveTreasureExTable. A SELECT table keeps running totals in
// memory and weights in the file, so that reading a written table gives the same table.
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

struct EntryLine {
  const char* word;
  std::uint8_t kind;
};
constexpr EntryLine kEntryLines[] = {
    {"E:", kTreasureExItemChance}, {"S:", kTreasureExSubTable}, {"A:", kTreasureExItemAlways}};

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

// The entry lines of table up to "END"; other lines are skipped. 1, or 0 with the reason.
int ReadTreasureExEntries(CTextReader& reader, CGTreasureTableEx* table) {
  int count = 0;
  while (const char* token = reader.NextToken()) {
    const std::string word = token;
    const char* rest = reader.ReadLine();
    CLineCursor values(rest ? rest : "");
    if (word == "END") return 1;
    if (word == "TABLE:") {
      PrintMessage("ERROR (LoadTreasureExTable): TABLE: inside an embedded table");
      return 0;
    }
    const EntryLine* line = FindKeywordRule(word.c_str(), kEntryLines);
    if (!line) continue;
    CGTreasureExEntry entry;
    if (!ParseEntry(line->kind, values, &entry)) {
      PrintMessage("ERROR (LoadTreasureExDefs): Invalid syntax for entry");
      return 0;
    }
    if (!table->Add(count, entry)) return 0;
    ++count;
  }
  // A table that the file leaves open ends with it.
  return 1;
}

}  // namespace

CGTreasureTableEx* LoadTreasureExTable(CTextReader* reader, CLineCursor& header) {
  if (!reader) {
    PrintMessage("ERROR (LoadTreasureExTable): Missing parameter(s)");
    return nullptr;
  }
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
  if (!ReadTreasureExEntries(*reader, table.get())) return nullptr;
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
