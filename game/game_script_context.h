// What scripts and services reach through the game object: the embedded script engine, the
// per-turn script, the script-call context, the undo list, plug-ins and the save names.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "data/script_file.h"
#include "framework/owned_by.h"
#include "game/script_object.h"
#include "script/script_engine.h"

class CBArray;
class CGCreature;
class CPlugInManager;
class CSaveBuild;
class CTCRevList;

// Why a script runs.
enum ScriptType : std::uint8_t {
  kScriptTypeNone = 0,
  kScriptTypeConv = 1,
  kScriptTypeTrigger = 2,
  kScriptTypeStart = 3,
  kScriptTypeExit = 4,
  kScriptTypeUse = 5,
  kScriptTypeLook = 6,
  kScriptTypeRenc = 7,
  kScriptTypePower = 8,
};

// How the by-path runner makes a path of a name: the name as a file of the data set, or the
// name as the number text of "script<name>.dat".
enum class ScriptPathForm : std::uint8_t { kFileName, kScriptName };

// Most runs nested at once, and most single lines nested inside each other (a line that runs
// lines, such as RunCommands, must not be able to exhaust the stack).
constexpr std::uint8_t kMaxScriptDepth = 8;
constexpr std::uint8_t kMaxScriptCommandDepth = 32;

// Bits of CScriptCallContext::flags.
constexpr std::uint8_t kContextKeep = 1;  // the next map start keeps creature and object

// What a starter sets before a run and the commands read.
struct CScriptCallContext {
  std::uint8_t scriptType = kScriptTypeNone;
  CGCreature* creature = nullptr;  // borrowed
  CScriptObject object;
  std::int16_t targetX = 0;
  std::int16_t targetY = 0;
  std::int32_t number = 0;
  std::int32_t amount = 0;
  std::uint8_t sflag = 0;
  std::uint8_t autoRedraw = 1;  // back to 1 after every run
  std::uint8_t depth = 0;       // RunScript calls in progress
  std::uint8_t lastState = 0;   // final state of the last run that ended normally
  std::uint8_t zmEnded = 0;
  std::uint8_t mapReloaded = 0;
  // Set by a script command that has already ended the player's turn; the command that ran
  // the script clears it and ends neither the turn nor with a prompt.
  std::uint8_t deferredTurn = 0;
  std::uint8_t flags = 0;
  std::uint8_t commandDepth = 0;  // single lines in progress (RunScriptCommand)
};

// The undo list's free routine (script/undo_list.cpp).
void FreeTCRevList(CTCRevList* list);

// Members free last first, so they stand here in the reverse of their free order: the picture,
// the turn script's engine, the plug-in manager, the three save names, the undo list and the
// turn script. An engine goes before the scripts it may hold.
struct CGameServices {
  // Out of line, where the plug-in manager has its full type (game.cpp).
  CGameServices();
  ~CGameServices();
  CGameServices(const CGameServices&) = delete;
  CGameServices& operator=(const CGameServices&) = delete;

  OwnedBy<CScript, DeleteScript> turnScript;  // the per-turn script
  // A command of the turn script may replace the turn script or delete its engine (leaving
  // the map sets the next map's) while its own line still runs: what goes is kept here until
  // the outermost run of the turn script ends (script/turn_script.cpp).
  std::vector<OwnedBy<CScript, DeleteScript>> retiredTurnScripts;
  OwnedBy<CTCRevList, FreeTCRevList> undoList;
  std::unique_ptr<char[]> saveName;
  std::unique_ptr<char[]> loadName;
  std::unique_ptr<char[]> defaultSaveName;
  std::unique_ptr<CPlugInManager> pluginManager;  // made by the first PLUGIN setting
  // Set while LoadScenarioData reads the tables: plug-ins called back then (their mains,
  // PLUGINCMD) find no map or PC in play, even in a reset, where both still point at the
  // tables just freed.
  bool scenarioLoading = false;
  std::unique_ptr<CScriptEngine> turnEngine;      // attached to the turn script
  std::vector<std::unique_ptr<CScriptEngine>> retiredTurnEngines;
  std::uint8_t turnScriptRuns = 0;  // runs of the turn script in progress

  // The turn script, or its engine, let go of: freed at once, or kept while a run is on.
  void DropTurnScript();
  void DropTurnEngine();
  std::unique_ptr<CBArray> picture;               // what the Image command shows; made on first use
  CScriptHandles scriptHandles;  // references ScriptVal wrote into Def lines; owns nothing
  // The new version of the current save while one is built (a save, a new game): the game's
  // save files are written into it, and it becomes the current save in one step.
  std::unique_ptr<CSaveBuild> saveBuild;
};
