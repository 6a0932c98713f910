// Reads arbitrary bytes as treasure.dat and rolls every entry of every table it gives: a load
// gives a list or nothing, sizes stay within their 16-bit counts, nothing may crash or leak.
#include <cstdint>

#include "framework/random.h"
#include "fuzz/fuzz_console.h"
#include "rules/entry_table.h"
#include "rules/treasure_loader.h"
#include "rules/treasure_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/treasure.dat", data, size)) return 0;
  SeedRandomWith(1);
  CTreasureList* list = nullptr;
  const int loaded = LoadTreasureDefsFile(&list, 1);
  if (loaded != (list != nullptr)) __builtin_trap();
  if (!list) return 0;
  if (list->capacity < 0 || list->capacity > kMaxTableEntries) __builtin_trap();
  for (int id = 1; id <= list->capacity; ++id) {
    const CGTreasureTable* table = list->At(id);
    if (!table) continue;
    if (table->GetEntryCount() > table->GetCapacity() || table->GetCapacity() > kMaxTableEntries) __builtin_trap();
    for (int i = 0; i < table->GetEntryCount() && i < 64; ++i) {
      const CGTreasureEntry* entry = table->GetEntry(i);
      if (!entry) __builtin_trap();
      CGTreasureTable::Roll(*entry);
    }
  }
  FreeTreasureDefs(list);
  return 0;
}
