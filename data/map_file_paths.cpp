/*
 * Builds the paths of a map's file from its numbers: buffer 3, map 12 gives
 * save\Buffer3\map12.dat. A name read from a file goes through JoinContainedPath instead, which
 * can refuse it.
 */
#include "data/map_file_paths.h"

#include "data/save_dirs.h"
#include "framework/file_utils.h"
#include "platform/paths.h"

std::string MapFileDataPath(int dataSet, int mapId) {
  return DataSetDir(dataSet) + "\\map" + std::to_string(mapId) + ".dat";
}

int MapFileDataNamedPath(int dataSet, const char* name, std::string* out) {
  if (!name || !out) return 0;
  return plat::JoinContainedPath(DataSetDir(dataSet).c_str(), (std::string(name) + ".dat").c_str(), out);
}

std::string MapFileBufferPath(int buffer, int mapId) {
  return "save\\Buffer" + std::to_string(buffer) + "\\map" + std::to_string(mapId) + ".dat";
}
