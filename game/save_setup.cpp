// The save choice that this build does not have yet.
#include "game/save_setup.h"

#include "framework/not_built_yet.h"

int PromptSetupLoad(char*, int, const char*, int) { return NotBuiltYet("PromptSetupLoad"); }
