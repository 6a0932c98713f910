#include "data/save_dirs.h"

#include <cstdio>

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

const char* GetPCFileName() { return "pc.dat"; }

void MakeSaveSlotPath(char* out, int size, int dataSet) {
  if (out && size > 0) std::snprintf(out, static_cast<std::size_t>(size), "%s%d", GetSaveSlotBase(), dataSet);
}

std::string SaveSidePath(const char* save, const char* suffix) {
  return std::string(save ? save : "") + (suffix ? suffix : "");
}
