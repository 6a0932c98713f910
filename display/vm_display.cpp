// The first-person engine's routines that this build does not have yet.
#include "display/vm_display.h"

#include "framework/not_built_yet.h"

int CVMDisplay::Init(int, int, int) { return NotBuiltYet("CVMDisplay::Init"); }
int CVMDisplay::SetSets(CVTileSet*, CVFrameSet*) { return NotBuiltYet("CVMDisplay::SetSets"); }
int CVMDisplay::GetSize(int*, int*) { return NotBuiltYet("CVMDisplay::GetSize"); }
int CVMDisplay::SetAnimFreq(int) { return NotBuiltYet("CVMDisplay::SetAnimFreq"); }
int CVMDisplay::AnimateTick(int) { return NotBuiltYet("CVMDisplay::AnimateTick"); }
int CVMDisplay::Display() { return NotBuiltYet("CVMDisplay::Display"); }

int LoadCVMDisplayConfig(CVMDisplay*, int) { return NotBuiltYet("LoadCVMDisplayConfig"); }
