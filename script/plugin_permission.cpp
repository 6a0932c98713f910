#include "script/plugin_permission.h"

#include <cstdlib>
#include <cstring>
#include <map>

#include "framework/console.h"
#include "framework/file_utils.h"
#include "framework/shell.h"
#include "platform/dynamic_library.h"
#include "platform/paths.h"

namespace {

// Keyed by the file itself, so two spellings of one file share their answer, and another file
// put in its place is asked about anew.
std::map<plat::FileIdentity, bool>& Answers() {
  static std::map<plat::FileIdentity, bool> answers;
  return answers;
}

// KELVO_PLUGINS=1 allows, 0 refuses, anything else (or nothing) asks the player.
bool AllowedByPlayer(const char* name, bool* remember) {
  *remember = true;
  const char* setting = std::getenv("KELVO_PLUGINS");
  if (setting && std::strcmp(setting, "1") == 0) return true;
  if (setting && std::strcmp(setting, "0") == 0) return false;
  PrintPrompt("Allow plug-in %s to run? ", name);
  const bool yes = WaitYesNo() != 0;
  // No key came because the program is closing: that is no answer.
  if (!yes && AIsQuitting()) *remember = false;
  return yes;
}

}  // namespace

int CheckPlugInPermission(int dataSet, const char* name, plat::CLibraryFile* library) {
  if (!name || !library || !plat::IsContainedName(name)) return kPlugInInvalidPath;
  if (!library->Open(DataSetDir(dataSet).c_str(), name)) return kPlugInInvalidPath;
  if (!library->IsRegular()) return kPlugInNotLoadable;

  const plat::FileIdentity& file = library->Identity();
  auto known = Answers().find(file);
  bool allowed = false;
  if (known != Answers().end()) {
    allowed = known->second;
  } else {
    bool remember = true;
    allowed = AllowedByPlayer(name, &remember);
    if (remember) Answers()[file] = allowed;
  }
  if (!allowed) {
    PrintMessage("Plug-in %s not loaded: not allowed", name);
    return kPlugInRefused;
  }
  return kPlugInAllowed;
}

void ResetPlugInPermissions() { Answers().clear(); }
