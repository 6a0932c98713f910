// The key-map routines that this build does not have yet.
#include "game/key_map.h"

#include "framework/not_built_yet.h"

int LoadCreateKMLists(int, CVPList**, CVPList**) { return NotBuiltYet("LoadCreateKMLists"); }

void FreeKMList(CVPList* list) {
  if (list) NotBuiltYet("FreeKMList");
}
