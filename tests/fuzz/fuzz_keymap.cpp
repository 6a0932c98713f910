// Loads the input as the key map of data set 1, splits it into the two key lists and checks
// what was built.
#include <cstdint>

#include "framework/vp_list.h"
#include "fuzz/fuzz_console.h"
#include "game/key_commands.h"
#include "game/key_map.h"

namespace {

int CountDefs(const CVPList* list) {
  int n = 0;
  for (int pos = 1; list && pos <= list->GetCount(); ++pos) n += list->items[pos - 1] != nullptr;
  return n;
}

// Every definition of a made list: a translated key of its kind, known modifiers and code.
void CheckList(const CVPList* list, bool overrides) {
  if (!list) return;
  if (list->GetCount() != CountDefs(list)) __builtin_trap();  // sized exactly, no gaps
  for (int pos = 1; pos <= list->GetCount(); ++pos) {
    const auto* def = static_cast<const CKMDef*>(list->items[pos - 1]);
    if (def->modifiers & ~(kKMShift | kKMCtrl)) __builtin_trap();
    if (def->command > kLastKeyMapCommand) __builtin_trap();
    const bool letter = def->key >= 'A' && def->key <= 'Z';
    const bool digit = def->key >= '0' && def->key <= '9';
    const bool builtIn = letter || def->key == 9 || def->key == 13 || def->key == 32 || def->key == 187 || def->key == 189;
    if (overrides != builtIn) __builtin_trap();
    if (!overrides && !digit && def->key != 8 && def->key < 186) __builtin_trap();
    if (FindKMDef(list, def->key, nullptr) == nullptr && def->modifiers == 0) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/keymap.dat", data, size)) return 0;
  CVPList* defs = LoadKeymapForDataSet(1);
  if (!defs) return 0;
  if (defs->GetCount() < 0 || defs->GetCount() > 65535) __builtin_trap();
  const int loaded = CountDefs(defs);
  CVPList* unused = nullptr;
  CVPList* overrides = nullptr;
  // Every key the reader accepts translates.
  if (!CreateKMLists(defs, &unused, &overrides)) __builtin_trap();
  if (CountDefs(defs) != 0 || CountDefs(unused) + CountDefs(overrides) != loaded) __builtin_trap();
  CheckList(unused, false);
  CheckList(overrides, true);
  FreeKMList(defs);
  FreeKMList(unused);
  FreeKMList(overrides);
  return 0;
}
