// TestHook.
#include "commands/test_hook.h"

// Constant result: no game state is read or changed here.
int TestHook() { return 1; }
