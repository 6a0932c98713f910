// The overhead display's routines that this build does not have yet.
#include "display/m_display.h"

#include "framework/not_built_yet.h"

// The routines here pass their own name to NotBuiltYet and return its result. Parameters are
// unnamed because none is read, and the class keeps no state between calls.
int CMDisplay::SetScreen(int, int, int, int, int) { return NotBuiltYet("CMDisplay::SetScreen"); }
int CMDisplay::SetSets(CTileSet*, CBArraySet*) { return NotBuiltYet("CMDisplay::SetSets"); }
int CMDisplay::SetFSBMode(int) { return NotBuiltYet("CMDisplay::SetFSBMode"); }
int CMDisplay::GetFSBMode() { return NotBuiltYet("CMDisplay::GetFSBMode"); }
int CMDisplay::SetAnimFreq(int) { return NotBuiltYet("CMDisplay::SetAnimFreq"); }
int CMDisplay::AnimateTick(int) { return NotBuiltYet("CMDisplay::AnimateTick"); }
