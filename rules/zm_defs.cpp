// The zoommapdef%d.dat reader and the selection.
#include "rules/zm_defs.h"

#include <memory>
#include <new>
#include <string>

#include "data/tile_words.h"
#include "framework/console.h"
#include "framework/file_utils.h"
#include "framework/percent_check.h"
#include "rules/defs_file_reader.h"
#include "rules/entry_table.h"
#include "rules/word_codes.h"

namespace {

constexpr const char* kRoutine = "LoadZoomMapDefs";

// Lets unique_ptr free the entries along with the table when a load is given up.
struct ZMDefsFree {
  void operator()(CZMDefList* table) const { FreeZMDefs(table); }
};

struct ZMDefsReader {
  std::unique_ptr<CZMDefList, ZMDefsFree> table;
  // Not owned here: it points at an entry of the table or at refused, whichever the last E: line
  // produced.
  CZMDef* entry = nullptr;
  // Takes the keywords of an entry the full table refused.
  std::unique_ptr<CZMDef> refused;
};

// A repeated DEFS: is reported but returns 1, so the first table and its entries stay. A bad size
// or a failed allocation returns 0.
int ApplyDefs(ZMDefsReader& r, CLineCursor& values) {
  if (r.table) {
    PrintMessage("ERROR (%s): Main object already defined", kRoutine);
    return 1;
  }
  FileNumber n;
  if (!values.Number(&n) || !n.InRange(0, kMaxTableEntries)) {
    PrintMessage("ERROR (%s): Invalid table size %d (0-%d)", kRoutine, n.Clamped(), kMaxTableEntries);
    return 0;
  }
  r.table.reset(new (std::nothrow) CZMDefList);
  if (!r.table || !r.table->Init(static_cast<int>(n.value))) {
    // A table whose Init failed must not stay in the reader, where it would pass for a usable one.
    r.table.reset();
    PrintMessage("ERROR (%s): Could not create table", kRoutine);
    return 0;
  }
  return 1;
}

int ApplyEntry(ZMDefsReader& r, CLineCursor&) {
  std::unique_ptr<CZMDef> entry(new (std::nothrow) CZMDef);
  if (!entry) {
    PrintMessage("ERROR (%s): Could not create entry", kRoutine);
    return 0;
  }
  // The unique_ptr keeps the entry until the table has taken it; only then is it released below.
  if (!r.table->AddFree(nullptr, entry.get())) {
    PrintMessage("ERROR (%s): Could not add entry (the table holds %d)", kRoutine, r.table->GetCount());
    // Without this switch the keywords that follow would overwrite the last entry the table
    // accepted.
    r.refused = std::move(entry);
    r.entry = r.refused.get();
    return 1;
  }
  r.entry = entry.release();
  return 1;
}

// One handler per terrain field, picked at compile time. The code is cut to the field's 16 bits,
// and a line without a word leaves the field at 0, which matches any terrain.
template <std::uint16_t CZMDef::*Field>
int ApplyTerrain(ZMDefsReader& r, CLineCursor& values) {
  const std::string word = values.Word();
  if (!word.empty()) r.entry->*Field = static_cast<std::uint16_t>(CodeWordBits(word, ParseTerrainWord));
  return 1;
}

int ApplyEbmCol(ZMDefsReader& r, CLineCursor&) {
  r.entry->flags |= kZMDefEbmCol;
  return 1;
}

// ApplyEntry dereferences the table and the entry handlers dereference the entry without a test,
// so they depend on the needs given in the middle column.
constexpr DefsRule<ZMDefsReader> kRules[] = {
    {"DEFS:", DefsNeeds::kNothing, ApplyDefs},
    {"E:", DefsNeeds::kTable, ApplyEntry},
    {"PTERRAIN:", DefsNeeds::kEntry, ApplyTerrain<&CZMDef::partyTerrain>},
    {"ETERRAIN:", DefsNeeds::kEntry, ApplyTerrain<&CZMDef::enemyTerrain>},
    {"PTILE:", DefsNeeds::kEntry, EntryNumber<&CZMDef::partyTile>},
    {"ETILE:", DefsNeeds::kEntry, EntryNumber<&CZMDef::enemyTile>},
    {"TTILE:", DefsNeeds::kEntry, EntryNumber<&CZMDef::targetTile>},
    {"EDEF:", DefsNeeds::kEntry, EntryNumber<&CZMDef::enemyDef>},
    {"MAP:", DefsNeeds::kEntry, EntryNumber<&CZMDef::map>},
    {"DEDEF:", DefsNeeds::kEntry, EntryNumber<&CZMDef::overrideDef>},
    {"VTYPE:", DefsNeeds::kEntry, EntryNumber<&CZMDef::vehicleClass>},
    {"ETYPE:", DefsNeeds::kEntry, EntryNumber<&CZMDef::zoomClass>},
    {"RANDOM:", DefsNeeds::kEntry, EntryNumber<&CZMDef::chance>},
    {"EBMCOL", DefsNeeds::kEntry, ApplyEbmCol},
};

// The order of arguments matters: 0 is a wildcard only on the entry's side. An entry wanting 5
// does not match a given 0.
bool Matches(std::uint32_t wanted, std::uint32_t given) { return wanted == 0 || wanted == given; }

}  // namespace

CZMDefList* LoadZoomMapDefsFile(const char* path) {
  ZMDefsReader reader;
  // On failure the reader's destructor frees whatever was read. A file without DEFS: succeeds with
  // an empty pointer, so the caller gets nullptr as well.
  if (!ReadDefsFile(path, kRules, reader, kRoutine)) return nullptr;
  return reader.table.release();
}

std::string ZoomMapDefsPath(int dataSet, int number) {
  return DataSetDir(dataSet) + "/zoommapdef" + std::to_string(number) + ".dat";
}

CZMDefList* LoadZoomMapDefs(int dataSet, int number) {
  return LoadZoomMapDefsFile(ZoomMapDefsPath(dataSet, number).c_str());
}

CZMDef* FindZMDef(const CZMDefList* table, std::uint16_t partyTerrain, std::uint16_t enemyTerrain,
                  std::uint16_t partyTile, std::uint16_t enemyTile, std::uint16_t targetTile, std::uint16_t enemyDef,
                  std::uint8_t vehicleClass, std::uint8_t zoomClass, int outOfElement) {
  if (!table) return nullptr;
  // The first match ends the search, so a general entry placed before a more specific one hides
  // it.
  for (int pos = 1; pos <= table->GetCount(); ++pos) {
    CZMDef* e = table->At(pos);
    if (!e) continue;
    if (!Matches(e->partyTerrain, partyTerrain) || !Matches(e->enemyTerrain, enemyTerrain) ||
        !Matches(e->partyTile, partyTile) || !Matches(e->enemyTile, enemyTile) ||
        !Matches(e->targetTile, targetTile) || !Matches(e->enemyDef, enemyDef) ||
        !Matches(e->vehicleClass, vehicleClass) || !Matches(e->zoomClass, zoomClass))
      continue;
    // The flag works one way only: an entry without it is also taken for an enemy out of its
    // element.
    if ((e->flags & kZMDefEbmCol) && !outOfElement) continue;
    // A failed roll moves on to the later entries. An entry with chance 30 followed by one with
    // the same fields and chance 0 leaves the remaining 70 percent to the second.
    if (e->chance != 0 && !PercentCheck(e->chance)) continue;
    return e;
  }
  return nullptr;
}

// The entries go with the table, so a pointer from FindZMDef must not be used after this.
void FreeZMDefs(CZMDefList* table) {
  DeleteListAndItems(table);
}
