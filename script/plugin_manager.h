// CPlugInManager: the command functions of the plug-in libraries a scenario loads, asked in
// load order. The libraries stay loaded until the process ends.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "script/plugin_api.h"

class CGame;

namespace plat {
class CLibraryFile;
}

class CPlugInManager {
 public:
  CPlugInManager() = default;
  CPlugInManager(const CPlugInManager&) = delete;
  CPlugInManager& operator=(const CPlugInManager&) = delete;

  int Init(int count);  // count empty slots (an earlier table is dropped); 1/0
  // The library file, as opened and checked, into the first empty slot; a command function
  // already held keeps its one slot (the same library loaded again). 1/0.
  int Load(plat::CLibraryFile& library);
  // The first answer of the plug-ins in slot order, nullptr when none answers.
  const char* Command(const char* text);

  int GetUsedCount() const;

 private:
  struct Slot {
    APIPlugInCommandFunction command = nullptr;  // nullptr: empty
    std::string path;                            // named when the plug-in crashes
  };
  std::int32_t count_ = 0;
  std::unique_ptr<Slot[]> slots_;
};

// Loads the library file and runs its APIPlugInMain: the library, or nullptr after an error
// line. A file that is not a regular one is refused unopened. A library whose main failed
// stays loaded.
void* PlugInLoad(plat::CLibraryFile& library);

// The game the exported call-backs act on (plugin_callbacks.cpp): registered when its plug-in
// manager is made, dropped when that game is destroyed; while none is, they answer none.
int SetAPIGame(CGame* game);
void DropAPIGame(const CGame* game);  // only when game is the one registered
CGame* GetAPIGame();
