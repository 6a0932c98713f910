// SaveMap: the cells go to a temporary file first, so a failed save keeps the copy saved before.
#include "data/map_saver.h"

#include <cstdio>

#include "data/map.h"
#include "data/save_file_writer.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/file_errors.h"

void MakeSaveMapCellPath(std::string* out, int dataSet, std::uint16_t mapId) {
  if (!out) return;
  // Data set 1 and map 12 give save\Default1\12.map. The longest result, an 11-character data set
  // and a 5-digit ID, takes 34 bytes with its terminator.
  char path[64];
  std::snprintf(path, sizeof path, "%s%d\\%d.map", "save\\Default", dataSet, static_cast<int>(mapId));
  *out = path;
}

int SaveMap(const CMap* map, int dataSet) {
  if (!map) return 0;
  std::string path;
  MakeSaveMapCellPath(&path, dataSet, map->mapId);
  return SaveMapToFile(map, path.c_str());
}

int SaveMapToFile(const CMap* map, const char* file) {
  if (!map || !file) return 0;
  if (!map->cells) {
    PrintMessage("ERROR (SaveMap): Could not get map array for map %d", static_cast<int>(map->mapId));
    return 0;
  }
  const std::string path = file;
  CSaveFileWriter writer;
  // The order matters: Save needs the temporary path that Begin sets up, and Commit must run only
  // after a complete Save. The first step to fail stops the rest, so a half-written file is not
  // committed.
  if (!writer.Begin(path.c_str()) || !map->cells->Save(writer.TemporaryPath()) || !writer.Commit()) {
    PrintMessage("ERROR (SaveMap): Could not save map %s", ShownPath(path.c_str()).c_str());
    return 0;
  }
  return 1;
}
