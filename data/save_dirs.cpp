/*
 * Builds the names of the save directory and of the files in a data set's current save, and makes
 * the directory when it is missing.
 */
#include "data/save_dirs.h"

#include "framework/console.h"
#include "framework/file_ops.h"
#include "platform/files.h"

int VerifyCreateBaseDirs() {
  if (plat::IsDirectory(GetSaveDir()) || AMakeDir(GetSaveDir())) return 1;
  PrintMessage("ERROR (VerifyCreateBaseDirs): Could not create save");
  return 0;
}

const char* GetSaveDir() { return "save"; }

const char* GetSaveSlotBase() { return "save\\Default"; }

std::string MakeSaveSlotPath(int dataSet) { return GetSaveSlotBase() + std::to_string(dataSet); }

const char* GetPCFileName() { return "pc.dat"; }

// Data set 2 and map 15 give "save\Default2\map15.dat".
std::string MakeSaveMapPath(int dataSet, int mapId) {
  return MakeSaveSlotPath(dataSet) + "\\map" + std::to_string(mapId) + ".dat";
}

std::string MakeSaveQMStackPath(int dataSet, int mapId) {
  return MakeSaveSlotPath(dataSet) + "\\qmstack" + std::to_string(mapId) + ".dat";
}

// A null part counts as empty, since std::string cannot be built from a null pointer.
std::string SaveSidePath(const char* save, const char* suffix) {
  return std::string(save ? save : "") + (suffix ? suffix : "");
}
