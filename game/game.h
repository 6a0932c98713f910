// CGame, the game object of a running game: the scenario's rules and tables, and the routines
// the application object calls (those of later modules still answer that they are missing).
#pragma once
#include <cstdint>

#include "game/game_scenario_tables.h"
#include "game/game_settings.h"

class CBArraySet;
class CImageDisplay;
class CMDisplay;
class CPlugInManager;
class CTextDisplay;
class CTileSet;
class CVMDisplay;
class CVPIList;
class CVPList;
struct CGameUIControl;

class CGame {
 public:
  CGame() = default;
  ~CGame();
  CGame(const CGame&) = delete;
  CGame& operator=(const CGame&) = delete;

  // Life cycle.
  int Init(CGameUIControl* control, CMDisplay* display, std::uint16_t dataSet);
  int Start();
  int SetTextDisplays(CTextDisplay* main, CTextDisplay* fullScreen, CTextDisplay* sidebar);
  int SetFPDisplay(CVMDisplay* display);
  int SetVMDisplay(CMDisplay* display, CTileSet* altTileSet);
  int SetVMAltGeometry(CBArraySet* altFrameSet, int x, int y, int columns, int rows);
  int SetImageDisplay(CImageDisplay* display);

  // The scenario: scenario1.dat, version.dat, the definitions and tables of "DATA%d".
  int LoadScenarioData();  // always 1: a table that fails stays empty
  int UnloadScenarioData();
  int ReadConfigFile();  // 0 when scenario1.dat cannot be opened
  int ReadVersionFile();
  int LoadGameDefaultsLastFile(const char* filter);  // filter: the one keyword to read, or nullptr

  // New games, saves and loads.
  int NewGameDChar();
  int NewGameCreate();  // 1 done, 2 cancelled, 0 failed
  int CheckSaveVersion(const char* directory);  // 2 cancelled
  int LoadCurrentGame();
  int LoadGame(const char* directory);  // nullptr: the current save
  int ConvertAndLoadOldSave(const char* directory);
  int RestartFromSave(const char* directory);
  int ReloadCurrentGame();
  int PromptLoadNamedGame();
  int SaveNamedGame();
  int AskSaveOnQuit();
  int SetSaveAllowed(int flag);
  int SetLoadName(const char* name);
  int SetSaveName(const char* name);
  const char* GetSaveName();

  // Display control and the command prompt.
  int EndCommand();
  int TextPause();
  int BlankDisplay();
  int SetDisplayOn(int flag);
  int ApplyAnimation(int flag);
  int Help(CTextDisplay* display);
  int SaveHelpToFile();

  // Option actions.
  int ToggleSound();
  int ToggleTextPause();
  int ToggleRedrawDebug();
  int InventoryOptions();
  int ReorderKnownSpellList();
  int DoBugFixOption(int option);
  int CheatsEnabled();

  int GetAnimate() const { return settings.animate; }
  void SetAnimate(int flag) { settings.animate = flag ? 1 : 0; }
  int GetMessageLevel() const { return settings.messageLevel; }
  void SetMessageLevel(int level) { settings.messageLevel = static_cast<std::uint8_t>(level); }

  // Identity and the scenario.
  std::uint16_t dataSet = 1;  // the scenario's directory "DATA%d"
  CGameSettings settings;
  CScenarioTables scenario;

  // Save state and services that the scenario files reach.
  CVPList* invOrder = nullptr;  // custom inventory order (item definition IDs); owned
  CVPIList* turnScript = nullptr;  // the per-turn script; owned
  CPlugInManager* pluginManager = nullptr;  // owned; made by the first PLUGIN setting
};
