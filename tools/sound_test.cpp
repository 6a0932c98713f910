// The sound-set player (special options B): a data set's sounds played by ID in each mode.
#include <cstdint>

#include "framework/console.h"
#include "framework/owned_by.h"
#include "framework/sound_set.h"
#include "platform/keys.h"
#include "tools/cheat_input.h"
#include "tools/dev_tools.h"

namespace {

using OwnedSoundSet = OwnedBy<CSoundSet, DeleteSoundSet>;

struct CSoundKey {
  int key;
  const char* says;
  int mode;
};

constexpr CSoundKey kPlayKeys[] = {
    {plat::kVkReturn, "Playing...", kSoundPlayWait},
    {'S', "Playing synchronous...", kSoundPlayWait},
    {'A', "Playing asynchronous...", kSoundPlayOnce},
    {'C', "Playing continual...", kSoundPlayLoop},
    {'X', "Stopping continual...", kSoundStop},
};

void PrintSoundMenu() {
  PrintMessage("RETURN: Play");
  PrintMessage("ESCAPE: Exit");
  PrintMessage("A: Play Asynchronous");
  PrintMessage("S: Play Synchronous");
  PrintMessage("C: Play Continual");
  PrintMessage("X: Stop Continual");
  PrintMessage("I: Select ID");
  PrintMessage("L: Load data ID");
}

// Stopping goes through PlaySoundByID too, with kSoundStop as the mode, so X acts on the currently
// selected ID.
void Play(CSoundSet* set, const CSoundKey& k, std::uint16_t id) {
  PrintMessage("%s", k.says);
  if (PlaySoundByID(set, id, k.mode))
    PrintMessage("Done");
  else
    PrintMessage(k.mode == kSoundStop ? "Could not stop sound object" : "Could not play sound object");
}

// The data set of L: 0 for an empty answer or one outside 1 .. 65535 (refused).
int AskDataSet() {
  PrintPrompt("Data ID? ");
  std::int32_t n = 0;
  if (!InputInt(&n)) return 0;
  if (n >= 1 && n <= 65535) return n;
  PrintMessage("ERROR: Data ID %d refused: data IDs are 1 to 65535", n);
  return 0;
}

}  // namespace

int UISoundTest() {
  PrintMessage("*** Sound Test ***");
  OwnedSoundSet set(LoadDatasetSoundSet(1));
  if (!set) {
    PrintMessage("Could not create sound set");
    return 0;
  }
  PrintSoundMenu();
  std::uint16_t id = 1;
  for (;;) {
    const int key = InputKey();
    if (key == 0 || key == plat::kVkEscape) return 1;
    bool played = false;
    for (const CSoundKey& k : kPlayKeys) {
      if (k.key != key) continue;
      Play(set.get(), k, id);
      played = true;
    }
    if (played) continue;
    if (key == 'I') {
      PrintPrompt("ID? ");
      std::int32_t n = 0;
      // A typed ID past 16 bits would wrap into another sound's.
      if (InputInt(&n) && CheatValueFits(n, 0, UINT16_MAX)) id = static_cast<std::uint16_t>(n);
    } else if (key == 'L') {
      const int dataSet = AskDataSet();
      // A cancelled or refused data ID keeps the set already loaded.
      if (dataSet == 0) continue;
      PrintMessage("Loading ...");
      // The argument is evaluated first, so the new set loads while the old one still exists. If
      // that fails there is nothing left to play from, and the tool ends.
      set.reset(LoadDatasetSoundSet(dataSet));
      if (!set) {
        PrintMessage("Could not create sound set");
        return 0;
      }
      PrintMessage("Done");
    }
  }
}
