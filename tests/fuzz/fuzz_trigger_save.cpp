// Applies the input as the saved state of a fixed trigger list over a small quality map. A
// refused file must change nothing; an applied one only the done and remove marks and the
// cells, and saving it back and applying that again must change nothing more.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "data/trigger_list_loader.h"
#include "data/trigger_save.h"
#include "fuzz/fuzz_console.h"
#include "fuzz/fuzz_trigger_state.h"
#include "game/qmap.h"
#include "game/qmap_trigger_cells.h"

namespace {

constexpr int kWidth = 8;
constexpr int kHeight = 6;

constexpr char kTriggerFile[] =
    "LIST: 4\n"
    "T: 5 0 0\nP: 1 1\nP: 2 1\n"
    "T: 6 0 0\nDONE\nP: 3 3\n"
    "T: 9 0 1\nREMOVE\nNODARK\nP: 0 0 2 0\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  static const bool ready = [] {
    std::filesystem::create_directories("save/Default1");
    return WriteFuzzInput("DATA1/triglist1.dat", reinterpret_cast<const std::uint8_t*>(kTriggerFile),
                          sizeof kTriggerFile - 1);
  }();
  if (!ready || !WriteFuzzInput("save/Default1/trigsave1.dat", data, size)) return 0;
  CQMap qmap;
  if (!qmap.Init(kWidth, kHeight, 16)) __builtin_trap();
  const CTriggerCells cells = QMapTriggerCells(&qmap);
  CGTriggerListOwner triggers(LoadTriggerListFile(1, 1, &cells, nullptr));
  if (!triggers) __builtin_trap();
  const std::vector<int> flags = TriggerFlags(triggers.get());
  const std::vector<int> ids = TriggerCellIds(qmap);

  if (!LoadSavedTriggerList(1, 1, triggers.get(), &cells)) {
    if (TriggerFlags(triggers.get()) != flags || TriggerCellIds(qmap) != ids) __builtin_trap();
    return 0;
  }
  const std::vector<int> applied = TriggerFlags(triggers.get());
  constexpr int kSavedBits = kTriggerDone | kTriggerRemove;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if ((applied[i] & ~kSavedBits) != (flags[i] & ~kSavedBits)) __builtin_trap();
    if ((flags[i] & kTriggerRemove) && !(applied[i] & kTriggerRemove)) __builtin_trap();
  }
  const std::vector<int> appliedCells = TriggerCellIds(qmap);
  if (SaveTriggerList(1, 1, triggers.get(), &cells) != 1) __builtin_trap();
  if (LoadSavedTriggerList(1, 1, triggers.get(), &cells) != 1) __builtin_trap();
  if (TriggerFlags(triggers.get()) != applied || TriggerCellIds(qmap) != appliedCells) __builtin_trap();
  return 0;
}
