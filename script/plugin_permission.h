// Whether a plug-in library named by a scenario may run: it is native code from a data set
// the player may have downloaded, so it must be the data set's own file and the player must
// allow it (or KELVO_PLUGINS answer for them). One answer per library and process.
#pragma once

namespace plat {
class CLibraryFile;
}

enum PlugInPermission {
  kPlugInInvalidPath = 0,  // nothing there inside the data set's directory (links followed)
  kPlugInAllowed = 1,      // *library is open: the file the player allowed, to load as it is
  kPlugInRefused = 2,      // the refusal line is printed
  kPlugInNotLoadable = 3,  // *library is no regular file: nothing that could run, so not asked
};

// Opens the library into *library and asks about that file.
int CheckPlugInPermission(int dataSet, const char* name, plat::CLibraryFile* library);

// Forgets every answer (tests).
void ResetPlugInPermissions();
