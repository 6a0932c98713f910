// Reads arbitrary bytes as a conversion: the input, cut at a line "=====", is the scenario's
// saveconv.dat and then an old save's trigsave1.dat. Whatever they hold, loading the commands
// and converting the save must not crash, overrun or leak; a converted save has the target
// version, and the old save is never changed.
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/save_conv_list.h"
#include "data/save_conversion.h"
#include "data/save_version.h"
#include "fuzz/fuzz_console.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  // The old save's directory stays (only its trigger save is written, and the check below
  // holds it unchanged); what the last input's conversions made goes.
  std::error_code error;
  std::filesystem::create_directories("save/old", error);
  for (const char* made : {"save/one", "save/new"})
    if (std::filesystem::exists(made, error)) plat::RemoveTree(made);
  const std::vector<std::string> parts = FuzzInputParts(data, size, 2);
  const std::string trigsave = parts.size() > 1 ? parts[1] : "T: 0 1 0\n";
  if (!WriteFuzzText("DATA1/saveconv.dat", parts[0]) || !WriteFuzzText("save/old/trigsave1.dat", trigsave)) return 0;

  CSaveConvListPtr list(LoadSaveConvList("V1", 1));
  if (!list) return 0;
  if (list->commands.size() > list->capacity) __builtin_trap();
  // Per input, picked by its hash: each TYPE command's block over the trigger save, as the
  // conversion walks them, or the whole conversion. Both write saves.
  if (FuzzInputHash(data, size) % 2 == 0) {
    for (std::size_t i = 0; i < list->commands.size(); ++i) {
      if (list->commands[i].code != kSaveConvType) continue;
      std::filesystem::create_directories("save/one", error);
      const int result = ConvertTrigSave(list.get(), "save/old", "save/one", 1, static_cast<int>(i));
      if (result < 0 || result > 2) __builtin_trap();
      if (result != 0 && !std::filesystem::exists("save/one/trigsave1.dat")) __builtin_trap();
    }
  } else if (ConvertSave(list.get(), "save/old", "save/new", "V2")) {
    std::string version;
    ReadSaveVersion("save/new", &version);
    if (version != "V2" || !std::filesystem::exists("save/new/trigsave1.dat")) __builtin_trap();
  }
  std::FILE* old = std::fopen("save/old/trigsave1.dat", "rb");
  if (!old) __builtin_trap();
  std::string kept;
  for (int c; (c = std::fgetc(old)) != EOF;) kept.push_back(static_cast<char>(c));
  std::fclose(old);
  if (kept != trigsave) __builtin_trap();
  return 0;
}
