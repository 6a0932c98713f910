// CGame, the game object of a running game. This build has its shell only: the routines the
// application object calls, each answering that it is not available yet.
#pragma once
#include <cstdint>

class CBArraySet;
class CImageDisplay;
class CMDisplay;
class CTextDisplay;
class CTileSet;
class CVMDisplay;
struct CGameUIControl;

class CGame {
 public:
  CGame() = default;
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

  int GetAnimate() const { return animate; }
  void SetAnimate(int flag) { animate = flag ? 1 : 0; }
  int GetMessageLevel() const { return messageLevel; }
  void SetMessageLevel(int level) { messageLevel = static_cast<std::uint8_t>(level); }

 private:
  std::uint8_t animate = 1;       // overhead animation on
  std::uint8_t messageLevel = 2;  // 1 minimum .. 4 advanced messages
};
