#include "framework/file_utils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/file_handle.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "platform/text_stream.h"

namespace {

bool IsTextRead(const char* mode) {
  return mode[0] == 'r' && !std::strchr(mode, 'b') && !std::strchr(mode, '+');
}

}  // namespace

std::FILE* OpenFileChecked(const char* path, const char* mode) {
  if (!path || path[0] == '\0' || !mode) {
    plat::SetLastError(ENOENT);
    return nullptr;
  }
  const bool textRead = IsTextRead(mode);
  // A read of a name that is there as written needs no resolving: the open's own check finds
  // it. Writes resolve first, so that they never make a second file beside one that differs
  // only in case.
  if (mode[0] == 'r') {
    std::string written(path);
    std::replace(written.begin(), written.end(), '\\', '/');
    std::FILE* file = textRead ? plat::OpenTextStream(written.c_str()) : plat::OpenRegularFile(written.c_str(), mode);
    const int error = plat::GetLastError();
    if (file || (error != ENOENT && error != ENOTDIR && error != EACCES)) return file;
  }
  const std::string resolved = plat::ResolvePath(path);
  if (textRead) return plat::OpenTextStream(resolved.c_str());
  return plat::OpenRegularFile(resolved.c_str(), mode);
}

int FileExists(const char* path) {
  if (!path || path[0] == '\0') return 0;
  bool exists = false;
  plat::ResolvePath(path, &exists);
  return exists ? 1 : 0;
}

int GetFileSize(long* size, const char* path) {
  if (!size) return 0;
  FileHandle file(OpenFileChecked(path, "rb"));
  if (!file) return 0;
  long length = -1;
  if (std::fseek(file.get(), 0, SEEK_END) == 0) length = std::ftell(file.get());
  if (length < 0) return 0;
  *size = length;
  return 1;
}

std::string DataSetDir(int dataSet) {
  char dir[32];
  std::snprintf(dir, sizeof dir, "DATA%d", dataSet);
  return dir;
}

std::string DataSetFile(int dataSet, const char* name) { return DataSetDir(dataSet) + "\\" + name; }
