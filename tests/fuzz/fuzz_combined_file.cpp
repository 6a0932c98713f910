// Unpacks arbitrary bytes as a combined save and checks what came out against its manifest,
// as a load does. Whatever the input, nothing may appear in the working directory beside the
// input and the target directory.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/save_manifest.h"
#include "framework/combined_file.h"
#include "platform/files.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* input = "fuzz_input.cf";
  const char* target = "fuzz_out";
  const int fd = ::open(input, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return 0;
  const bool written = ::write(fd, data, size) == static_cast<ssize_t>(size);
  if (::close(fd) != 0 || !written) return 0;
  if (CFUncombineDirFiles(input, target)) {
    std::string why;
    if (CheckSaveManifest(target, &why) == SaveCheck::kDamaged && why.empty()) std::abort();
  }
  bool made = false;
  for (const fs::directory_entry& e : fs::directory_iterator(".")) {
    const std::string name = e.path().filename().string();
    if (name == target)
      made = true;
    else if (name != input)
      std::abort();
  }
  if (made) {
    for (const fs::directory_entry& e : fs::directory_iterator(target))
      if (!e.is_regular_file()) std::abort();
    plat::RemoveTree(target);
  }
  return 0;
}
