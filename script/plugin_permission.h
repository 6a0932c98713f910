// Whether a plug-in library named by a scenario may run: it is native code from a data set
// the player may have downloaded, so it must be the data set's own file and the player must
// allow it (or KELVO_PLUGINS answer for them). One answer per library and process.
#pragma once
#include <string>

enum PlugInPermission {
  kPlugInInvalidPath = 0,  // not a file inside the data set's directory (links followed)
  kPlugInAllowed = 1,      // *library holds the real path to load
  kPlugInRefused = 2,      // the refusal line is printed
};

int CheckPlugInPermission(int dataSet, const char* name, std::string* library);

// Forgets every answer (tests).
void ResetPlugInPermissions();
