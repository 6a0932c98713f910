// Loads the input as encounter table 1 of data set 1, then rolls it in every mode and checks
// what the rolls give.
#include <cstdint>

#include "fuzz/fuzz_console.h"
#include "rules/enc_pick.h"
#include "rules/enc_table.h"
#include "rules/enc_table_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/enctab1.dat", data, size)) return 0;
  CGEncTable* table = nullptr;
  const int loaded = LoadRandomEncTableFile(&table, 1, 1);
  if (loaded != (table != nullptr)) __builtin_trap();
  if (!table) return 0;
  if (table->GetEntryCount() > table->GetCapacity() || table->totalWeight < 0) __builtin_trap();
  // Cumulative weights never fall and never pass the total.
  std::int32_t last = 0;
  for (int i = 0; i < table->GetEntryCount(); ++i) {
    const CGEncEntry* entry = table->GetEntry(i);
    if (!entry || entry->weight < last || entry->weight > table->totalWeight) __builtin_trap();
    last = entry->weight;
  }
  for (int step = 0; step < 16; ++step) {
    const int mode = step % 3;
    const std::int32_t before = table->GetCount();
    const CGEncEntry* chosen = table->Roll(mode);
    if (chosen && table->GetCount() != before + 1 && before != INT32_MAX) __builtin_trap();
    if (!chosen && table->GetCount() != before) __builtin_trap();
  }
  const EncTerrainCheck check = [](std::uint16_t def, std::uint16_t terrain) {
    return def % 3 == 0 ? kEncNoDefinition : (def + terrain) % 2 ? kEncBlocked : kEncStands;
  };
  PickEncCreature(table, 5, check);
  MatchEncEntry(table, 1, 0, 6, check);
  table->SetEncCount(-1);
  if (table->GetCount() != 0) __builtin_trap();
  delete table;
  return 0;
}
