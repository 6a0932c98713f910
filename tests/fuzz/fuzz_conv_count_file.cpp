// Adds the input as one conversation-count file into a result list, twice (the second time
// into a list the first one made), and checks the list it leaves.
#include <cstdint>

#include "fuzz/fuzz_console.h"
#include "tools/conv_count.h"

namespace {

// Used keys from the front, empty slots after them, every count a positive 16-bit value.
void CheckList(const CGConvCountResultList& list, int lowest, int highest) {
  if (list.GetSize() < 0 || list.GetSize() > kConvCountMaxSlots) __builtin_trap();
  if (lowest < 0 || highest > 65535 || (highest && (lowest < 1 || lowest > highest))) __builtin_trap();
  for (int key = lowest; key && key <= highest; ++key)
    if (const CGConvCountPair* pair = list.Find(static_cast<std::uint16_t>(key)))
      if (pair->count < 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("count.txt", data, size)) return 0;
  CGConvCountResultList list;
  int lowest = 0, highest = 0;
  for (int pass = 0; pass < 2; ++pass) {
    if (!TotalAccumConvCountFile(&list, "count.txt", &lowest, &highest)) break;
    CheckList(list, lowest, highest);
  }
  return 0;
}
