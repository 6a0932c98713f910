// The dynmapdef%d.dat reader.
#include "rules/dyn_map_defs.h"

#include <new>
#include <string>

#include "framework/console.h"
#include "framework/file_utils.h"
#include "rules/defs_file_reader.h"
#include "rules/entry_table.h"

namespace {

// Reads a dynamic map table by giving ReadDefsFile a list of keyword rules whose handlers share
// one DynDefsReader. The "DEFS:" line creates the table the other rules need, "E:" picks the entry
// to fill, and the number rules write into the table or that entry. The reader owns the table
// until the load succeeds, so a read that ends early frees it and gives nullptr.
constexpr const char* kRoutine = "LoadDynamicMapDefs";

struct DynDefsReader {
  std::unique_ptr<CDynMapDefs> table;
  CDynMapEntry* entry = nullptr;
  CDynMapEntry refused;  // takes the keywords of an entry past the room
};

int ApplyDefs(DynDefsReader& r, CLineCursor& values) {
  // A second "DEFS:" line is reported and skipped; the first table and its entries stay.
  if (r.table) {
    PrintMessage("ERROR (%s): Main object already defined", kRoutine);
    return 1;
  }
  FileNumber n, w, h;
  if (!values.Number(&n) || !values.Number(&w) || !values.Number(&h) || !n.InRange(0, kMaxTableEntries)) {
    PrintMessage("ERROR (%s): Invalid DEFS line (room 0-%d, width, height)", kRoutine, kMaxTableEntries);
    return 0;
  }
  r.table.reset(new (std::nothrow) CDynMapDefs);
  if (!r.table) {
    PrintMessage("ERROR (%s): Could not create table", kRoutine);
    return 0;
  }
  r.table->room = static_cast<int>(n.value);
  // The size is not held to a range here; CDynMapBuilder::Init refuses a table it cannot build
  // from.
  r.table->width = w.U16();
  r.table->height = h.U16();
  return 1;
}

// The entry keywords fill the last entry only, so a pointer to it stays good until the next
// "E:" line moves the entries.
int ApplyEntry(DynDefsReader& r, CLineCursor&) {
  // With room for 2, the third "E:" finds size 2 and is refused. Its keywords then land in the
  // spare entry instead of overwriting the second one, and reading goes on.
  if (static_cast<int>(r.table->entries.size()) >= r.table->room) {
    PrintMessage("ERROR (%s): Could not add entry (the table holds %d)", kRoutine, r.table->room);
    r.refused = CDynMapEntry{};
    r.entry = &r.refused;
    return 1;
  }
  r.table->entries.emplace_back();
  r.entry = &r.table->entries.back();
  return 1;
}

constexpr DefsRule<DynDefsReader> kRules[] = {
    {"DEFS:", DefsNeeds::kNothing, ApplyDefs},
    {"FLOOR:", DefsNeeds::kTable, TableNumber<&CDynMapDefs::floor>},
    {"WALL:", DefsNeeds::kTable, TableNumber<&CDynMapDefs::wall>},
    {"E:", DefsNeeds::kTable, ApplyEntry},
    {"TILE:", DefsNeeds::kEntry, EntryNumber<&CDynMapEntry::worldTile>},
    {"DTILE:", DefsNeeds::kEntry, EntryNumber<&CDynMapEntry::drawnTile>},
    {"DTYPE:", DefsNeeds::kEntry, EntryNumber<&CDynMapEntry::drawType>},
    {"WPARAM:", DefsNeeds::kEntry, EntryNumber<&CDynMapEntry::param>},
    {"EFLOOR:", DefsNeeds::kEntry, EntryNumber<&CDynMapEntry::floor>},
};

}  // namespace

std::unique_ptr<CDynMapDefs> LoadDynamicMapDefsFile(const char* path) {
  DynDefsReader reader;
  if (!ReadDefsFile(path, kRules, reader, kRoutine)) return nullptr;
  return std::move(reader.table);
}

std::unique_ptr<CDynMapDefs> LoadDynamicMapDefs(int dataSet, int number) {
  const std::string path = DataSetDir(dataSet) + "\\dynmapdef" + std::to_string(number) + ".dat";
  return LoadDynamicMapDefsFile(path.c_str());
}
