/*
 * Walks a directory one entry ahead: Open fetches the first entry, Step hands it out before
 * fetching more, and the two Next methods filter what Step yields.
 */
#include "framework/dir_scan.h"

CDirScan::~CDirScan() { Close(); }

int CDirScan::Open(const char* dir) {
  Close();
  if (!dir) return 0;
  findHandle = plat::OpenDirScan(dir);
  if (findHandle < 0) return 0;
  first = plat::NextDirEntry(findHandle, &findData) ? 1 : 0;
  return 1;
}

int CDirScan::Step() {
  if (findHandle < 0) return 0;
  if (first) {
    first = 0;
    return 1;
  }
  return plat::NextDirEntry(findHandle, &findData);
}

const char* CDirScan::NextFile() {
  // Entries of the other kind are consumed, so listing both kinds needs a fresh Open for each.
  while (Step()) {
    if (!(findData.attributes & plat::kFileAttrDirectory)) return findData.name.c_str();
  }
  return nullptr;
}

const char* CDirScan::NextDir() {
  while (Step()) {
    if (findData.attributes & plat::kFileAttrDirectory) return findData.name.c_str();
  }
  return nullptr;
}

int CDirScan::Close() {
  if (findHandle >= 0) plat::CloseDirScan(findHandle);
  findHandle = -1;
  first = 0;
  return 1;
}
