#include "framework/not_built_yet.h"

#include "framework/console.h"
#include "framework/debug_output.h"

int NotBuiltYet(const char* routine) {
  PrintMessage("ERROR (%s): Not available in this build", routine ? routine : "");
  return 0;
}

int NothingThereYet(const char* routine) {
  if (IsDebugOutputOn()) PrintMessage("DBG (%s): Not available in this build", routine ? routine : "");
  return 1;
}
