// The container operations that the cargo of a vehicle needs beside its contents list, as
// markers until the containers module is built: a hold then lists and gives nothing.
#include "data/container.h"
#include "framework/not_built_yet.h"

int CIContainer::ListType(int, int) const {
  NothingThereYet("CIContainer::ListType");
  return 0;
}

CGItem* CIContainer::GetNth(int, int, int* position) const {
  if (position) *position = -1;
  NothingThereYet("CIContainer::GetNth");
  return nullptr;
}

CGItem* CIContainer::Remove(int, int) {
  NotBuiltYet("CIContainer::Remove");
  return nullptr;
}
