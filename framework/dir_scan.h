// Directory iterator: the files or the subdirectories of one directory, in name order.
#pragma once
#include <cstdint>

#include "platform/files.h"

class CDirScan {
 public:
  CDirScan() = default;
  ~CDirScan();
  CDirScan(const CDirScan&) = delete;
  CDirScan& operator=(const CDirScan&) = delete;

  // 0 when dir does not exist; an empty directory gives 1 and no entries.
  int Open(const char* dir);
  // The next entry that is not a subdirectory, or nullptr at the end. Valid until the next step.
  const char* NextFile();
  // The next subdirectory (links to directories are not subdirectories), or nullptr.
  const char* NextDir();
  int Close();

  // The entry of the last step.
  const plat::FindData& GetFindData() const { return findData; }
  // A regular file: not a link, a directory or a device.
  int IsPlainFile() const { return (findData.attributes & plat::kFileAttrNormal) ? 1 : 0; }
  int IsSymlink() const { return (findData.attributes & plat::kFileAttrSymlink) ? 1 : 0; }

 private:
  int Step();

  std::uint8_t first = 0;  // the next step returns the entry found by Open
  plat::FindData findData;
  std::int32_t findHandle = -1;
};
