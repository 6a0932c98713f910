// The vector frame set routines that this build does not have yet.
#include "display/vframe_set.h"

#include "framework/not_built_yet.h"

void FreeVFrameSet(CVFrameSet* set) {
  if (set) NotBuiltYet("FreeVFrameSet");
}
