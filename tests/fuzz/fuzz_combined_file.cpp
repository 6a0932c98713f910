// Unpacks arbitrary bytes as a combined save and checks what came out against its manifest,
// as a load does. Whatever the input, nothing may appear in the working directory beside the
// input and the target directory.
#include <cstdint>
#include <cstdio>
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
  std::FILE* f = std::fopen(input, "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  if (CFUncombineDirFiles(input, target)) {
    std::string why;
    if (CheckSaveManifest(target, &why) == SaveCheck::kDamaged && why.empty()) std::abort();
  }
  for (const fs::directory_entry& e : fs::directory_iterator(".")) {
    std::string name = e.path().filename().string();
    if (name != input && name != target) std::abort();
  }
  if (fs::exists(target)) {
    for (const fs::directory_entry& e : fs::directory_iterator(target))
      if (!e.is_regular_file()) std::abort();
    plat::RemoveTree(target);
  }
  return 0;
}
