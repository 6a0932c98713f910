// What scripts and services reach through the game object: the embedded script engine, the
// per-turn script, the script-call context, the undo list, plug-ins and the save names.
#pragma once
#include <cstdint>

#include "script/script_engine.h"

class CGCreature;
class CPlugInManager;
class CScriptCache;
class CTCRevList;
class CVPIList;

// Bits of CScriptCallContext::flags.
constexpr std::uint8_t kContextKeep = 1;  // the next map start keeps creature and object

struct CScriptCallContext {
  std::uint8_t scriptType = 0;
  CGCreature* creature = nullptr;  // borrowed
  void* object = nullptr;          // borrowed
  std::int32_t targetX = 0;
  std::int32_t targetY = 0;
  std::int32_t number = 0;
  std::int32_t amount = 0;
  std::int32_t sflag = 0;
  std::uint8_t autoRedraw = 1;
  std::uint8_t depth = 0;
  std::uint8_t lastState = 0;
  std::uint8_t zmEnded = 0;
  std::uint8_t mapReloaded = 0;
  std::uint8_t flags = 0;
};

struct CGameServices {
  CScriptCache* scriptCache = nullptr;     // owned
  CScriptEngine* turnEngine = nullptr;     // owned
  CVPIList* turnScript = nullptr;          // the per-turn script; owned
  CTCRevList* undoList = nullptr;          // owned
  CPlugInManager* pluginManager = nullptr;  // owned; made by the first PLUGIN setting
  char* defaultSaveName = nullptr;         // owned texts
  char* loadName = nullptr;
  char* saveName = nullptr;
};
