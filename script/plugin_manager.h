// CPlugInManager: the plug-in libraries a scenario loads and their command functions.
#pragma once

class CGame;

class CPlugInManager {
 public:
  CPlugInManager() = default;
  CPlugInManager(const CPlugInManager&) = delete;
  CPlugInManager& operator=(const CPlugInManager&) = delete;

  int Init(int count);             // room for count command functions; 1/0
  int Load(const char* path);      // one library into the first empty slot; 1/0
  const char* Command(const char* text);  // the first plug-in answer, nullptr for none
};

// Registers the game that the exported call-back functions act on.
int SetAPIGame(CGame* game);
