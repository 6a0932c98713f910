// Unpacks arbitrary bytes as a combined save and checks what came out against its manifest,
// as a load does, with the checksums of the unpack and by reading the files: both must judge
// alike. Whatever the input, nothing may appear in the working directory beside the input and
// the target directory, that holds only files, and a refused archive makes no directory.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/save_manifest.h"
#include "framework/combined_file.h"
#include "fuzz/fuzz_input.h"

namespace {

// The names in dir but "." and "..".
std::vector<std::string> Names(const char* dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir)) {
    while (const dirent* e = ::readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
    ::closedir(d);
  }
  return names;
}

// What the unpack made holds only files: each is removed through the one listing, then dir.
void RemoveFiles(const char* dir) {
  DIR* d = ::opendir(dir);
  if (!d) std::abort();
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    struct stat st;
    const bool file = e->d_type == DT_REG ||
                      (e->d_type == DT_UNKNOWN && ::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                       S_ISREG(st.st_mode));
    if (!file) std::abort();
    names.emplace_back(e->d_name);
  }
  for (const std::string& name : names)
    if (::unlinkat(::dirfd(d), name.c_str(), 0) != 0) std::abort();
  ::closedir(d);
  if (::rmdir(dir) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* input = "fuzz_input.cf";
  const char* target = "fuzz_out";
  if (!WriteFuzzBytes(input, data, size)) return 0;
  std::vector<CCombinedMember> unpacked;
  const int whole = CFUncombineDirFiles(input, target, &unpacked);
  if (whole && !unpacked.empty()) {
    std::string why, read;
    const SaveCheck check = CheckSaveManifest(target, &why, &unpacked);
    if (check == SaveCheck::kDamaged && why.empty()) std::abort();
    if (CheckSaveManifest(target, &read) != check || read != why) std::abort();
  }
  bool made = false;
  for (const std::string& name : Names(".")) {
    if (name == target)
      made = true;
    else if (name != input)
      std::abort();
  }
  if (made && !whole) std::abort();
  if (made) RemoveFiles(target);
  return 0;
}
