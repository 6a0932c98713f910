// Unpacks arbitrary bytes as a combined save and checks what came out against its manifest,
// as a load does. Whatever the input, nothing may appear in the working directory beside the
// input and the target directory.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/save_manifest.h"
#include "framework/combined_file.h"
#include "fuzz/fuzz_input.h"
#include "platform/files.h"

namespace {

// The names in dir with their types: as the directory gives them, else as the entry itself
// says (links not followed).
std::vector<std::pair<std::string, unsigned char>> Entries(const char* dir) {
  std::vector<std::pair<std::string, unsigned char>> entries;
  if (DIR* d = ::opendir(dir)) {
    while (const dirent* e = ::readdir(d)) {
      if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
      unsigned char type = e->d_type;
      struct stat st;
      if (type == DT_UNKNOWN && ::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
        type = S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
      entries.emplace_back(e->d_name, type);
    }
    ::closedir(d);
  }
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* input = "fuzz_input.cf";
  const char* target = "fuzz_out";
  if (!WriteFuzzBytes(input, data, size)) return 0;
  if (CFUncombineDirFiles(input, target)) {
    std::string why;
    if (CheckSaveManifest(target, &why) == SaveCheck::kDamaged && why.empty()) std::abort();
  }
  bool made = false;
  for (const auto& [name, type] : Entries(".")) {
    if (name == target)
      made = true;
    else if (name != input)
      std::abort();
  }
  if (made) {
    for (const auto& [name, type] : Entries(target))
      if (type != DT_REG) std::abort();
    plat::RemoveTree(target);
  }
  return 0;
}
