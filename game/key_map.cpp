// The key-map routines that this build does not have yet.
#include "game/key_map.h"

#include "framework/not_built_yet.h"

// Without the key map reader every scenario plays as one without keymap.dat: both lists empty.
int LoadCreateKMLists(int, CVPList**, CVPList**) { return NothingThereYet("LoadCreateKMLists"); }

void FreeKMList(CVPList* list) {
  if (list) NotBuiltYet("FreeKMList");
}
