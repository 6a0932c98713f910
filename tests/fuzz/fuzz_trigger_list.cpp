// Loads the input as trigger list 1 of data set 1 over a small quality map (it may include
// itself, and name script 1), checks what was built, then (every other input) saves its state
// and applies the save again: that must succeed and change nothing.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "data/script_file.h"
#include "data/script_line.h"
#include "data/trigger_list_loader.h"
#include "data/trigger_save.h"
#include "fuzz/fuzz_console.h"
#include "fuzz/fuzz_trigger_state.h"
#include "game/qmap.h"
#include "game/qmap_trigger_cells.h"

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 12;

void CheckScript(const CScript* script) {
  for (int slot = 0; script && slot < script->GetCount(); ++slot) {
    const auto* line = static_cast<const CScriptLine*>(script->GetAt(slot));
    if (line && line->GetCommandID() == 0) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  static const bool ready = [] {
    std::filesystem::create_directories("save/Default1");
    static const char kScript[] = "SCRIPT: 2\n10 Message \"hello\"\n20 BREAK\nEND\n";
    return WriteFuzzInput("DATA1/script1.dat", reinterpret_cast<const std::uint8_t*>(kScript), sizeof kScript - 1);
  }();
  if (!ready || !WriteFuzzInput("DATA1/triglist1.dat", data, size)) return 0;
  CQMap qmap;
  if (!qmap.Init(kWidth, kHeight, 16)) __builtin_trap();
  const CTriggerCells cells = QMapTriggerCells(&qmap);
  CGTriggerZoneList* zones = nullptr;
  CGTriggerListOwner triggers(LoadTriggerListFile(1, 1, &cells, &zones));
  CGTriggerZoneListOwner zoneOwner(zones);
  if (!triggers) {
    if (zones) __builtin_trap();
    return 0;
  }
  // Triggers fill the slots in file order, without gaps, with no running mark.
  bool gap = false;
  for (int slot = 0; slot < triggers->GetCount(); ++slot) {
    const CGTrigger* trigger = triggers->GetAt(slot);
    if (!trigger) {
      gap = true;
      continue;
    }
    if (gap || (trigger->flags & kTriggerRunning) || (trigger->flags2 & ~kTriggerNoDark)) __builtin_trap();
    CheckScript(trigger->script);
  }

  // The save and its reapplying on every other input, picked by its hash: they write and read
  // a file more than the load does.
  if (FuzzInputHash(data, size) % 2 != 0) return 0;
  const std::vector<int> flags = TriggerFlags(triggers.get());
  const std::vector<int> ids = TriggerCellIds(qmap);
  if (SaveTriggerList(1, 1, triggers.get(), &cells) != 1) __builtin_trap();
  if (LoadSavedTriggerList(1, 1, triggers.get(), &cells) != 1) __builtin_trap();
  if (TriggerFlags(triggers.get()) != flags || TriggerCellIds(qmap) != ids) __builtin_trap();
  return 0;
}
