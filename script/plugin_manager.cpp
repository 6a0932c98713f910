// The plug-in manager and the loading of one plug-in library. Every call into a plug-in runs
// under a fault guard that names the plug-in if it crashes the program.
#include "script/plugin_manager.h"

#include <cstdio>
#include <new>

#include "framework/console.h"
#include "framework/debug_output.h"
#include "platform/dynamic_library.h"
#include "platform/fault_guard.h"

namespace {

class CPlugInCallGuard {
 public:
  explicit CPlugInCallGuard(const std::string& path) : guard_(Line(path).c_str()) {}

 private:
  static std::string Line(const std::string& path) { return "FATAL: plug-in " + path + " crashed"; }
  plat::CFaultGuard guard_;
};

}  // namespace

void* PlugInLoad(plat::CLibraryFile& file) {
  const std::string path = file.Path();
  plat::LibraryHandle library = nullptr;
  {
    // Constructors run inside the load: the library's own and those of the libraries it needs.
    CPlugInCallGuard guard(path);
    library = plat::LoadLibrary(file);
  }
  if (!library) {
    PrintMessage("ERROR (PlugInLoad): Failed to load plugin %s", path.c_str());
    DebugMessage("%s", plat::LastLibraryError().c_str());
    return nullptr;
  }
  auto main = reinterpret_cast<APIPlugInMainFunction>(plat::FindExport(library, "APIPlugInMain"));
  if (!main) {
    PrintMessage("ERROR (PlugInLoad): APIPlugInMain undefined");
    return nullptr;
  }
  int ready = 0;
  {
    CPlugInCallGuard guard(path);
    ready = main();
  }
  if (!ready) {
    PrintMessage("ERROR (PlugInLoad): plugin main routine failed");
    return nullptr;
  }
  return library;
}

int CPlugInManager::Init(int count) {
  count_ = 0;
  slots_.reset();
  if (count > 0) {
    slots_.reset(new (std::nothrow) Slot[static_cast<std::size_t>(count)]);
    if (!slots_) {
      PrintMessage("ERROR (CPlugInManager/Init): Failed to allocate command function array");
      return 0;
    }
    count_ = count;
  }
  return 1;
}

int CPlugInManager::GetUsedCount() const {
  int used = 0;
  for (int i = 0; i < count_; ++i) used += slots_[i].command != nullptr;
  return used;
}

int CPlugInManager::Load(plat::CLibraryFile& file) {
  Slot* free = nullptr;
  for (int i = 0; i < count_ && !free; ++i)
    if (!slots_[i].command) free = &slots_[i];
  if (!free) {
    PrintMessage("ERROR (CPlugInManager/Load): Command list overrun");
    return 0;
  }
  const std::string path = file.Path();
  void* library = PlugInLoad(file);
  if (!library) return 0;
  auto command = reinterpret_cast<APIPlugInCommandFunction>(plat::FindExport(library, "APIPlugInCommand"));
  if (!command) {
    PrintMessage("ERROR (CPlugInManager/Load): APIPlugInCommand undefined");
    return 0;
  }
  // Loading a library again (a reset reads the configuration again) gives the same function.
  for (int i = 0; i < count_; ++i)
    if (slots_[i].command == command) return 1;
  free->command = command;
  free->path = path;
  return 1;
}

const char* CPlugInManager::Command(const char* text) {
  if (!text) return nullptr;
  for (int i = 0; i < count_; ++i) {
    const Slot& slot = slots_[i];
    if (!slot.command) continue;
    const char* answer = nullptr;
    {
      CPlugInCallGuard guard(slot.path);
      answer = slot.command(text);
    }
    if (answer) return answer;
  }
  return nullptr;
}
