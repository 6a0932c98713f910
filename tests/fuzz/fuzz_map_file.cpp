// Reads arbitrary bytes as a map file: its game-data header and each kind's object section,
// with the console printing into a headless text display. Every list read is written back
// and read again, which must work; nothing may crash, read out of bounds or leak.
#include <cstdint>

#include "data/map_data.h"
#include "data/map_game_dat.h"
#include "data/object_list_loader.h"
#include "data/object_list_saver.h"
#include "fuzz/fuzz_console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/map1.dat", data, size)) return 0;
  delete LoadMapGameDatDataMap(1, 1);
  if (!CreateOLSaveFile("written.dat")) return 0;
  for (char kind : {'C', 'L', 'V', 'I'}) {
    CVPList* list = nullptr;
    if (!LoadObjectListDataMap(&list, kind, 1, 1)) continue;
    const bool saved = SaveObjectList("written.dat", list, kind);
    FreeObjectList(list, kind);
    list = nullptr;
    if (!saved) __builtin_trap();
    // What the writer wrote the reader reads (locations are never written).
    if (kind != 'L' && !LoadObjectList(&list, kind, "written.dat")) __builtin_trap();
    FreeObjectList(list, kind);
  }
  return 0;
}
