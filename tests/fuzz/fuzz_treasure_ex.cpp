// Reads arbitrary bytes as treasureex.dat or as one embedded table (its first line the label
// line): a table read is written, read again through the embedded form and must be the same
// table; nothing may crash, read out of bounds or leak.
#include <cstdint>
#include <cstdio>

#include "data/treasure_ex.h"
#include "data/treasure_ex_loader.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"
#include "fuzz/fuzz_console.h"
#include "rules/treasure_loader.h"

namespace {

bool SameEntry(const CGTreasureExEntry& a, const CGTreasureExEntry& b) {
  return a.kind == b.kind && a.chance == b.chance && a.id == b.id && a.base == b.base &&
         a.diceCount == b.diceCount && a.diceSides == b.diceSides;
}

// The embedded table of the file at path: its first significant line is the label line.
CGTreasureTableEx* ReadEmbedded(const char* path) {
  CTextReader reader;
  if (!reader.Open(path) || !reader.NextToken()) return nullptr;
  const char* rest = reader.ReadLine();
  CLineCursor header(rest ? rest : "");
  return LoadTreasureExTable(&reader, header);
}

// Written and read back, the table is the same; a table that loaded always writes.
void CheckRoundTrip(const CGTreasureTableEx* table, const char* label) {
  std::FILE* file = std::fopen("written.dat", "w");
  if (!file) return;
  const int saved = SaveTreasureExTable(file, table, label);
  if (std::fclose(file) != 0 || !saved) __builtin_trap();
  CGTreasureTableEx* back = ReadEmbedded("written.dat");
  if (!back || back->size != table->size || back->type != table->type || back->totalChance != table->totalChance)
    __builtin_trap();
  for (int i = 0; i < table->size; ++i)
    if (!SameEntry(table->entries[i], back->entries[i])) __builtin_trap();
  delete back;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/treasureex.dat", data, size)) return 0;
  // One reading per input, and of a list one table's round trip, picked by the input's hash:
  // each round trip writes a file and reads it again.
  const std::uint32_t hash = FuzzInputHash(data, size);
  if (hash % 2 == 0) {
    CTreasureExList* list = LoadTreasureExDefsFile(1);
    if (!list) return 0;
    const int used = list->CountUsed();
    if (list->capacity > 65535 || used == 0) __builtin_trap();
    // Up to the table picked: a list may hold room for 65535.
    for (int id = 1, left = static_cast<int>(hash / 2 % static_cast<std::uint32_t>(used)); id <= list->capacity; ++id)
      if (const CGTreasureTableEx* table = list->At(id); table && left-- == 0) {
        CheckRoundTrip(table, nullptr);
        break;
      }
    FreeTreasureExDefs(list);
  } else if (CGTreasureTableEx* table = ReadEmbedded("DATA1/treasureex.dat")) {
    if (table->size < 1 || !table->entries) __builtin_trap();
    CheckRoundTrip(table, "TRTAB");
    delete table;
  }
  return 0;
}
