// The stores loader: this build reads no stores yet, so a scenario plays without them.
#include "rules/stores_loader.h"

#include "framework/not_built_yet.h"

int LoadStoreListFile(CVPList** out, int) {
  if (out) *out = nullptr;
  NothingThereYet("LoadStoreListFile");
  return 0;
}

void FreeStoreList(CVPList* list) {
  if (list) NotBuiltYet("FreeStoreList");
}
