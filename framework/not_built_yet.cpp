#include "framework/not_built_yet.h"

#include "framework/debug_output.h"

// A player who reaches a module this build lacks sees nothing of it; with debug messages on,
// the line still says which routine it was.
int NotBuiltYet(const char* routine) {
  DebugText("ERROR (%s): Not available in this build", routine ? routine : "");
  return 0;
}

int NothingThereYet(const char* routine) {
  DebugText("DBG (%s): Not available in this build", routine ? routine : "");
  return 1;
}
