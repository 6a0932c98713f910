// The plug-in manager; this build loads no plug-ins yet.
#include "script/plugin_manager.h"

#include "framework/not_built_yet.h"

int CPlugInManager::Init(int) {
  return NotBuiltYet("CPlugInManager::Init");
}

int CPlugInManager::Load(const char*) {
  return NotBuiltYet("CPlugInManager::Load");
}

const char* CPlugInManager::Command(const char*) {
  NotBuiltYet("CPlugInManager::Command");
  return nullptr;
}

int SetAPIGame(CGame*) {
  return NotBuiltYet("SetAPIGame");
}
