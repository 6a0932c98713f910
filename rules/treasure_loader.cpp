// The two treasure files. treasure.dat is read line by line: a line's first word decides and
// the rest of a line no keyword reads is ignored. treasureex.dat goes through the parser of
// the embedded tables.
#include "rules/treasure_loader.h"

#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "data/treasure_ex.h"
#include "data/treasure_ex_loader.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"
#include "rules/treasure_table.h"

namespace {

// The state the keyword handlers share while one file is read. list is a plain pointer, so
// LoadTreasureDefs has to free it when a line fails. table only borrows from the list; it stays
// valid because ApplyTable refuses to replace a table that is already there.
struct TreasureLoad {
  CTreasureList* list = nullptr;  // owned until handed out
  CGTreasureTable* table = nullptr;  // the last TABLE:'s
};

int ApplyList(TreasureLoad& load, CLineCursor& values) {
  FileNumber n;
  if (!values.Number(&n)) {
    PrintMessage("ERROR (LoadTreasureDefs): Invalid syntax in LIST command");
    return 0;
  }
  // A second list would drop the tables of the first.
  if (load.list) {
    PrintMessage("ERROR (LoadTreasureDefs): List already defined");
    return 0;
  }
  // Stored in load before Init runs, so that a list whose Init fails is still freed by
  // LoadTreasureDefs.
  load.list = new (std::nothrow) CTreasureList;
  if (!load.list) {
    PrintMessage("ERROR (LoadTreasureDefs): Could not create list");
    return 0;
  }
  // The range test comes first, so the cast to int only sees values from 0 to kMaxTableEntries.
  if (!n.InRange(0, kMaxTableEntries) || !load.list->Init(static_cast<int>(n.value))) {
    PrintMessage("ERROR (LoadTreasureDefs): Could not init list");
    return 0;
  }
  return 1;
}

// Builds the table completely before the list takes it. Until then the unique_ptr owns it, so each
// refusal below frees it by returning. A repeated ID is refused as well, which ends the load
// instead of replacing the earlier table.
int ApplyTable(TreasureLoad& load, CLineCursor& values) {
  if (!load.list) {
    PrintMessage("ERROR (LoadTreasureDefs): List not defined");
    return 0;
  }
  FileNumber id, entries;
  if (!values.Number(&id) || !values.Number(&entries)) {
    PrintMessage("ERROR (LoadTreasureDefs): Invalid syntax in TABLE command");
    return 0;
  }
  std::unique_ptr<CGTreasureTable> table(new (std::nothrow) CGTreasureTable);
  if (!table) {
    PrintMessage("ERROR (LoadTreasureDefs): Could not create table");
    return 0;
  }
  if (!entries.InRange(0, kMaxTableEntries) || !table->Init(static_cast<int>(entries.value))) {
    PrintMessage("ERROR (LoadTreasureDefs): Could not init table");
    return 0;
  }
  // The ID is a position of the list: outside it, or on a table already there, it is refused.
  if (!id.InRange(1, load.list->capacity) || load.list->At(static_cast<int>(id.value))) {
    PrintMessage("ERROR (LoadTreasureDefs): Could not add table to list");
    return 0;
  }
  // Taken before release() empties the unique_ptr. From here the list owns the table, and the E:
  // lines that follow add to it until the next TABLE: line.
  load.table = table.get();
  load.list->SetAt(static_cast<int>(id.value), table.release());
  return 1;
}

int ApplyEntry(TreasureLoad& load, CLineCursor& values) {
  if (!load.table) {
    PrintMessage("ERROR (LoadTreasureDefs): Table not defined");
    return 0;
  }
  // chance, a value that is read and ignored, item, dice count, sides, add
  FileNumber n[6];
  // All six numbers must be present, or the load ends. "E: 50 0 1203 2 6 1" gives chance 50, item
  // 1203, two dice of six sides and 1 added; the 0 in second place is dropped.
  for (FileNumber& value : n) {
    if (!values.Number(&value)) {
      PrintMessage("ERROR (LoadTreasureDefs): Could not read entry");
      return 0;
    }
  }
  CGTreasureEntry entry;
  entry.chance = n[0].S32();
  entry.item = n[2].S32();
  entry.diceCount = n[3].S32();
  entry.diceSides = n[4].S32();
  entry.diceAdd = n[5].S32();
  if (!load.table->AddEntry(entry)) {
    PrintMessage("ERROR (LoadTreasureDefs): Could not add entry to table");
    return 0;
  }
  return 1;
}

constexpr KeywordRule<TreasureLoad> kTreasureRules[] = {
    {"LIST:", ApplyList},
    {"TABLE:", ApplyTable},
    {"E:", ApplyEntry},
};

}  // namespace

// Passes the lines one by one to the handlers with a single TreasureLoad, so their order in the
// file matters: LIST: before any TABLE:, and a TABLE: before its E: lines. *out is cleared first
// and set only at the end, so a failed load never hands out a partly filled list.
int LoadTreasureDefs(CTreasureList** out, const char* path) {
  if (!out) return 0;
  *out = nullptr;
  FileHandle file(OpenFileChecked(path, "r"));
  if (!file) {
    if (!ReportUnreadableFile("LoadTreasureDefs", path)) DebugText("WARNING: Could not open file: %s", path ? path : "");
    return 0;
  }
  TreasureLoad load;
  std::string line;
  int number = 0;
  while (ReadTextLine(file.get(), &line)) {
    // Counted before the line is parsed, blank lines included, so the number reported is the
    // line's 1-based place in the file.
    ++number;
    CLineCursor values(line);
    const std::string word = values.Word();
    // A handler returns 0 after printing its reason, so only the file and line number are added
    // below.
    if (DispatchKeyword(kTreasureRules, word.c_str(), load, values) != 0) continue;
    ReportFileNotLoaded("LoadTreasureDefs", path, number);
    // The list is still null here when a TABLE: or E: line came before LIST:.
    FreeTreasureDefs(load.list);
    return 0;
  }
  // A file without a LIST: line holds no tables.
  if (!load.list) return 0;
  *out = load.list;
  return 1;
}

int LoadTreasureDefsFile(CTreasureList** out, int dataSet) {
  return LoadTreasureDefs(out, DataSetFile(dataSet, "treasure.dat").c_str());
}

void FreeTreasureDefs(CTreasureList* list) {
  DeleteListAndItems(list);
}

// Unlike LoadTreasureDefs, this treats a file that parses but holds no tables as nullptr, so a
// caller can't tell it from a failure by the result alone.
CTreasureExList* LoadTreasureExDefs(const char* path) {
  DebugMessage("Loading treasure (Ex) definitions");
  CTextReader reader;
  if (!path || !reader.Open(path)) {
    if (!ReportUnreadableFile("LoadTreasureExDefs", path)) DebugText("WARNING: Could not open file: %s", path ? path : "");
    return nullptr;
  }
  // FreeTreasureExDefs is the deleter, so a return after a failed parse also frees the tables
  // already put in the list, not just the list.
  std::unique_ptr<CTreasureExList, void (*)(CTreasureExList*)> list(new (std::nothrow) CTreasureExList,
                                                                     FreeTreasureExDefs);
  if (!list || !list->Init(0)) {
    PrintMessage("ERROR (LoadTreasureExDefs): Could not get list");
    return nullptr;
  }
  if (!ParseTreasureEx(&reader, list.get(), nullptr)) {
    ReportFileNotLoaded("LoadTreasureExDefs", reader.GetPath(), reader.GetLine());
    PrintMessage("ERROR (LoadTreasureExDefs): Failed");
    return nullptr;
  }
  // With no table in use the list is not released, and the unique_ptr frees it on return.
  return list->CountUsed() > 0 ? list.release() : nullptr;
}

CTreasureExList* LoadTreasureExDefsFile(int dataSet) {
  return LoadTreasureExDefs(DataSetFile(dataSet, "treasureex.dat").c_str());
}

void FreeTreasureExDefs(CTreasureExList* list) {
  DeleteListAndItems(list);
}
