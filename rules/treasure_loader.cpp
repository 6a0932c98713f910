// The treasure loaders: this build reads no treasure tables yet, so a scenario plays without.
#include "rules/treasure_loader.h"

#include "framework/not_built_yet.h"

int LoadTreasureDefsFile(CVPList** out, int) {
  if (out) *out = nullptr;
  NothingThereYet("LoadTreasureDefsFile");
  return 0;
}

void FreeTreasureDefs(CVPList* list) {
  if (list) NotBuiltYet("FreeTreasureDefs");
}

CVPList* LoadTreasureExDefsFile(int) {
  NothingThereYet("LoadTreasureExDefsFile");
  return nullptr;
}

void FreeTreasureExDefs(CVPList* list) {
  if (list) NotBuiltYet("FreeTreasureExDefs");
}
