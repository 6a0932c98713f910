// Reads arbitrary bytes as an object definitions file, one kind per input, with the
// console printing into a headless text display. Whatever the input, the loader must not
// crash, read out of bounds or leak; a list it hands out is freed again.
#include <cstdint>

#include "data/objdefs_loader.h"
#include "fuzz/fuzz_console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/objdefs.dat", data, size)) return 0;
  // One kind per input, picked by its hash: each kind opens and searches the file anew.
  static const char kKinds[] = {'C', 'N', 'L', 'V', 'I'};
  const char kind = kKinds[FuzzInputHash(data, size) % sizeof kKinds];
  CVPList* list = nullptr;
  if (LoadCreateDefs(&list, kind, 1)) FreeDefList(list, kind);
  return 0;
}
