/*
 * Writes a map's header and object sections to a temporary path and commits them over the target
 * only when each step succeeded. The two wrappers choose the path and decide whether there is game
 * data for the header.
 */
#include "data/map_file_saver.h"

#include <cstdio>
#include <string>

#include "data/map_file_paths.h"
#include "data/map_game_dat.h"
#include "data/object_list_saver.h"
#include "data/save_file_writer.h"
#include "framework/console.h"
#include "framework/file_errors.h"

int SaveMapFile(const char* path, const CGMapData* data, const CVPList* creatures, const CVPList* vehicles,
                const CVPList* items) {
  CSaveFileWriter writer;
  if (!path || !writer.Begin(path)) return 0;
  const char* t = writer.TemporaryPath();
  // The header step must come first, because it creates the file the sections are appended to; &&
  // stops at the first failure.
  const int written = (data ? SaveMapGameDat(data, t) : CreateOLSaveFile(t)) && SaveObjectList(t, creatures, 'C') &&
                      SaveObjectList(t, vehicles, 'V') && SaveObjectList(t, items, 'I');
  if (!written) return 0;
  if (!writer.Commit()) {
    PrintMessage("ERROR (SaveMapFile): Could not replace %s", ShownPath(path).c_str());
    return 0;
  }
  return 1;
}

int SaveMapFileSaveMap(int dataSet, int mapId, const CGMapData* data, const CVPList* creatures,
                       const CVPList* vehicles, const CVPList* items) {
  // Null data would make SaveMapFile write the bare header of a buffer file into the save.
  if (!data) return 0;
  return SaveMapFile(MakeSaveMapPath(dataSet, mapId).c_str(), data, creatures, vehicles, items);
}

int SaveMapFileBufferMap(int buffer, int mapId, const CVPList* creatures, const CVPList* vehicles,
                         const CVPList* items) {
  return SaveMapFile(MapFileBufferPath(buffer, mapId).c_str(), nullptr, creatures, vehicles, items);
}
