// Reads the input as a map's egsave%d.dat. A list read must save and read back as the same
// list, and saving that again must write the same bytes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "framework/vpi_linked_list.h"
#include "fuzz/fuzz_console.h"
#include "rules/zm_enc_info.h"
#include "rules/zm_enc_list.h"

namespace {

using Shape = std::vector<std::pair<int, std::vector<int>>>;

// Flattens a list into plain numbers that outlive it, so two lists can be compared with ==. Each
// node gives its key and a vector: initialTotal first, then defId and amount for each spec. Key 7
// with total 3 and one spec of 2 of definition 12 becomes {7, {3, 12, 2}}. Empty spec slots are
// passed over, so gaps don't count as a difference, and a null list gives an empty shape.
Shape ShapeOf(const CVPILinkedList* list) {
  Shape out;
  for (const CVPILinkedList::Node* node = list ? list->head : nullptr; node; node = node->next) {
    const auto* info = static_cast<const ZMEncInfo*>(node->item);
    std::vector<int> values{info->initialTotal};
    for (int pos = 1; info->specs && pos <= info->specs->GetCount(); ++pos)
      if (const CEncSpec* spec = info->specs->At(pos)) {
        // The reader must never hand out a spec with no definition or an amount below 1.
        if (spec->defId == 0 || spec->amount < 1) __builtin_trap();
        values.push_back(spec->defId);
        values.push_back(spec->amount);
      }
    out.emplace_back(static_cast<std::uint16_t>(node->key), values);
  }
  return out;
}

std::string FileText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Only infos with specs are written.
Shape Written(const Shape& shape) {
  // A size of 1 means the vector holds only initialTotal, so the info had no specs.
  Shape out;
  for (const auto& info : shape)
    if (info.second.size() > 1) out.push_back(info);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  static const bool ready = [] {
    std::error_code error;
    std::filesystem::create_directories("save/Default1", error);
    return !error;
  }();
  if (!ready || !WriteFuzzInput("save/Default1/egsave1.dat", data, size)) return 0;
  CVPILinkedList* list = LoadZMEncList(1, 1);
  if (!list) return 0;
  const Shape shape = ShapeOf(list);
  if (SaveZMEncList(1, 2, list) != 1) __builtin_trap();
  FreeZMEncList(list);
  // Kept now because the second save overwrites the same file.
  const std::string first = FileText("save/Default1/egsave2.dat");
  // A null reload is fine when no info had specs: both shapes are then empty.
  CVPILinkedList* again = LoadZMEncList(1, 2);
  if (ShapeOf(again) != Written(shape)) __builtin_trap();
  if (SaveZMEncList(1, 2, again) != 1) __builtin_trap();
  if (FileText("save/Default1/egsave2.dat") != first) __builtin_trap();
  FreeZMEncList(again);
  return 0;
}
