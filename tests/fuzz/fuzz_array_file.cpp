// Loads the input as an array file; whatever loads must save and load back unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/cell_array.h"
#include "fuzz/fuzz_input.h"
#include "platform/backend.h"

namespace {

bool SameArrays(const CBArray& a, const CBArray& b) {
  int w1, h1, c1, w2, h2, c2;
  a.GetSize(&w1, &h1, &c1);
  b.GetSize(&w2, &h2, &c2);
  std::uint8_t* d1 = nullptr;
  std::uint8_t* d2 = nullptr;
  a.GetDataOut(&d1);
  b.GetDataOut(&d2);
  if (w1 != w2 || h1 != h2 || c1 != c2 || !d1 || !d2) return false;
  return std::memcmp(d1, d2, static_cast<std::size_t>(w1) * h1 * c1) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const int started = plat::StartBackend(plat::BackendKind::kHeadless);
  (void)started;
  if (!WriteFuzzBytes("fuzz_input.til", data, size)) return 0;

  CBArray a;
  if (!a.Load("fuzz_input.til")) return 0;
  if (!a.Save("fuzz_copy.til")) std::abort();
  CBArray b;
  if (!b.Load("fuzz_copy.til") || !SameArrays(a, b)) std::abort();
  // Loading over a buffer of the same byte count reuses it.
  if (!b.Load("fuzz_copy.til") || !SameArrays(a, b)) std::abort();
  return 0;
}
