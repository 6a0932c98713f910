// Reads arbitrary bytes as a map file: its game-data header or one kind's object section,
// with the console printing into a headless text display. The list read is written back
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
  // One section per input, picked by its hash: the game data or one kind of object. Each
  // opens and searches the file anew, and a list is written and read back.
  static const char kKinds[] = {'C', 'L', 'V', 'I'};
  const std::uint32_t pick = FuzzInputHash(data, size) % (sizeof kKinds + 1);
  if (pick == sizeof kKinds) {
    delete LoadMapGameDatDataMap(1, 1);
    return 0;
  }
  const char kind = kKinds[pick];
  CVPList* list = nullptr;
  if (!LoadObjectListDataMap(&list, kind, 1, 1)) return 0;
  if (!CreateOLSaveFile("written.dat")) {
    FreeObjectList(list, kind);
    return 0;
  }
  const bool saved = SaveObjectList("written.dat", list, kind);
  FreeObjectList(list, kind);
  list = nullptr;
  if (!saved) __builtin_trap();
  // What the writer wrote the reader reads (locations are never written).
  if (kind != 'L' && !LoadObjectList(&list, kind, "written.dat")) __builtin_trap();
  FreeObjectList(list, kind);
  return 0;
}
