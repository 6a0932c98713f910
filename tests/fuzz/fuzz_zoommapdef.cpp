// Loads the input as zoom-map selection table 0 of data set 1 and looks up a few fights.
#include <cstdint>

#include "fuzz/fuzz_console.h"
#include "rules/zm_defs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/zoommapdef0.dat", data, size)) return 0;
  CZMDefList* table = LoadZoomMapDefs(1, 0);
  if (!table) return 0;
  if (table->GetCount() < 0 || table->GetCount() > 65535) __builtin_trap();
  for (int pos = 1; pos <= table->GetCount(); ++pos) {
    const CZMDef* entry = table->At(pos);
    if (!entry) continue;
    // An entry matches a fight of its own values, unless its chance or EBMCOL says no.
    const CZMDef* found = FindZMDef(table, entry->partyTerrain, entry->enemyTerrain, entry->partyTile,
                                    entry->enemyTile, entry->targetTile, entry->enemyDef, entry->vehicleClass,
                                    entry->zoomClass, 1);
    if (!found && entry->chance == 0) __builtin_trap();
  }
  FindZMDef(table, 1, 2, 3, 4, 5, 6, 7, 8, 0);
  FreeZMDefs(table);
  return 0;
}
