// TestHook.
#include "tools/test_hook.h"

// Does no work and reports success on every call.
int TestHook() { return 1; }
