// Loads the input as the effects table of data set 1 and checks what was built.
#include <sys/stat.h>

#include <cstdint>

#include "data/effect.h"
#include "data/effects_loader.h"
#include "data/power.h"
#include "data/word_list.h"
#include "framework/vp_list.h"
#include "fuzz/fuzz_console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  ::mkdir("DATA1", 0755);
  if (!WriteFuzzInput("DATA1/effects.dat", data, size)) return 0;
  CEffectList* list = nullptr;
  const int loaded = LoadEffectTableFile(&list, 1);
  if (loaded != (list != nullptr)) __builtin_trap();
  if (!list) return 0;
  if (list->GetCount() < 0 || list->GetCount() > 65535) __builtin_trap();
  for (int pos = 1; pos <= list->GetCount(); ++pos) {
    const CGEffect* effect = list->At(pos);
    if (!effect) continue;
    // A power knows its effect; a list of effect IDs is bounded.
    if (const CGPower* power = effect->GetPower(); power && power->effectId != pos) __builtin_trap();
    if (const CWList* ids = effect->GetMultiList(); ids && (ids->GetCount() > kMaxMultiEffectIds || ids->GetCount() < 0))
      __builtin_trap();
  }
  FreeEffectList(list);
  return 0;
}
