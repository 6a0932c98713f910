// Freeing vector frame sets and removing their frames.
#include "display/vframe_set.h"

void FreeVFrameSet(CVFrameSet* set) {
  if (!set) return;
  for (int slot = 0; slot < set->capacity; ++slot) FreeVFrame(set->TakeAt(slot));
  delete set;
}

int RemoveVFrame(CVFrameSet* set, std::uint16_t id) {
  int slot = 0;
  if (!set || id == 0 || !set->FindSlot(id, &slot)) return 0;
  FreeVFrame(set->TakeAt(slot));
  return 1;
}
