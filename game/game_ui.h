// CGameUI, the application object: the program configuration, the screen layout, the text
// displays and the input object, the main menu, the game it builds and frees, and the one
// window-message handler that hands keys to the handler of the current mode.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/message_handler.h"

class CBArraySet;
class CGame;
class CImageDisplay;
class CMDisplay;
class CTextDisplay;
class CTextInput;
class CTileSet;
class CVFrameSet;
class CVMDisplay;
class CVPList;
class CVTileSet;
struct CFontSpec;
struct CGameUIControl;
struct CGameUIConfigLine;
struct CMainMenuRow;
struct COptionRow;

// Deleters for the owners whose records the design frees with a routine of their own.
struct FontSpecFree {
  void operator()(CFontSpec* spec) const;
};
struct VFrameSetFree {
  void operator()(CVFrameSet* set) const;
};
struct VTileSetFree {
  void operator()(CVTileSet* set) const;
};
struct KMListFree {
  void operator()(CVPList* list) const;
};
// The console layer borrows the input object (and through it the displays): it lets go first.
struct TextInputFree {
  void operator()(CTextInput* input) const;
};

class CGameUI : public CMessageHandler {
 public:
  // The largest window the layout serves, in pixels each way: main.cfg sizes, positions and
  // scales stay within it, and no display is placed that is larger.
  static constexpr int kMaxWindowPixels = 16384;
  // The tallest character a font and its scale may give a text display, in pixels.
  static constexpr int kMaxCharPixels = 512;
  static constexpr int kMaxDataSet = 65535;

  CGameUI();
  ~CGameUI() override;
  CGameUI(const CGameUI&) = delete;
  CGameUI& operator=(const CGameUI&) = delete;

  int HandleMessage(plat::WindowHandle window, std::uint32_t message, plat::WParam wParam, plat::LParam lParam,
                    plat::LResult* result) override;

  void SetConfigPath(const char* path);  // not copied; nullptr for the data set's main.cfg
  int Start();

  // Configuration (game_ui_config.cpp).
  int ReadConfig(const char* path);
  void ResetConfig();

  // Layout (game_ui_layout.cpp).
  void ApplyRelWindowSize();
  int TileRationScale();
  int SetPosition();
  // The sizes are computed in 64 bits by the callers; one above the window is refused.
  int GetDisplayPosition(int* xOut, int* yOut, std::int64_t width, std::int64_t height);
  int TextAutoPosition();
  int TDSBAutoPosition();

  // The text displays (game_ui_displays.cpp).
  int CreateTextDisplay();
  int CreateFSTextDisplay();
  int CreateSidebar();

  // Main menu and its sub-menus (game_ui_menus.cpp).
  void ShowMainMenu();
  void ToMainMenu();
  int MainMenuKey(std::uint32_t message, int key);
  void DebugOptionsMenu();
  // The scenario authors' tools (tools/special_options_menu.cpp).
  void SpecialOptionsMenu();
  void AdvancedMenu();
  void ChangeDataSet();

  // The game's life (game_ui_game.cpp).
  int InitGame();
  void FreeGame();
  int StartGame();
  int CreateFPEngine();
  int CreateVMDisplay();
  int CreateImageDisplay();
  void FreeFPEngine();
  void FreeVMDisplay();
  void FreeImageDisplay();
  int ToggleTextOnly();
  int QuickHelp();

  // In-game menus (game_ui_options_menu.cpp, game_ui_end_menu.cpp).
  void OptionsMenu();
  void BugFixOptionsMenu();
  void CheckEndMenu();
  void EndMenu();
  int Quit(int withoutSave);
  int SaveGame();

  // game.dat and the current save (game_ui_state.cpp).
  int SaveGameState();
  int LoadGameState();
  int CurrentSaveExists();

  // Key handlers of the game modes (game_ui_keys.cpp); 0 after a game routine failed.
  int OverheadKey(std::uint32_t message, int key);
  int FirstPersonKey(std::uint32_t message, int key);
  int ViewMapKey(std::uint32_t message, int key);
  int ImageKey(std::uint32_t message, int key);
  // The command of the list's definition of key in view 2 or 3; 0 when none matches, else 1
  // with the command's result in *result (unchanged for a command illegal in the view).
  int DoKeyMapAction(std::int16_t* result, const CVPList* list, int key, int view);
  // The developer tools, built with their own modules.
  void TestRoutine();
  int Benchmarks();

  // Read access for tests and the game's other modules.
  CTextDisplay* GetMainDisplay() const { return textDisplay.get(); }
  CTextDisplay* GetFSDisplay() const { return fsTextDisplay.get(); }
  CTextDisplay* GetSidebar() const { return sbTextDisplay.get(); }
  CTextInput* GetInput() const { return input.get(); }
  CGameUIControl* GetControl() const { return control.get(); }
  CGame* GetGame() const { return game.get(); }
  int GetMode() const;
  const char* GetConfigPath() const { return configPath; }
  const char* GetTitle() const { return title.get(); }
  const char* GetLoadName() const { return loadName.get(); }
  int GetAnimationCounter() const { return animCounter; }

  // Settings, in the order of the program configuration; public so that a test can check
  // what a main.cfg line did.
  const char* configPath = nullptr;
  std::int32_t fullScreen = 0;
  std::int32_t windowWidth = 800, windowHeight = 650;
  float relWindowWidth = 0.0f, relWindowHeight = 0.0f;
  std::int32_t tdPosX = 0, tdPosY = 450;
  std::int16_t tdRingRows = 100;
  std::int16_t tdColumns = 64, tdRows = 25;
  std::int16_t tdFontScale = 2;
  std::uint8_t tdAutoPosition = 1;
  std::int16_t fsRingRows = 50;
  std::int16_t fsColumns = 128, fsRows = 51;
  std::int16_t fsFontScale = 2;
  std::int32_t sbPosX = 0, sbPosY = 0;
  std::int16_t sbColumns = 10, sbRows = 4;
  std::int16_t sbFontScale = 2;
  std::uint8_t sbAutoPosition = 1;
  std::int32_t screenPosX = 0, screenPosY = 0;
  float relScreenPosX = -1.0f, relScreenPosY = -1.0f;
  std::int32_t screenWidth = 5, screenHeight = 5;  // map area in tiles
  std::int32_t scale = 1;
  float scaleRatioX = 0.0f, scaleRatioY = 0.0f;
  std::int32_t fpScale = 0;
  std::int32_t vmScale = 0;
  std::uint8_t fsbDrawing = 0;
  std::uint16_t dataSet = 1;
  std::int16_t ohAnimFreq = 1, fpAnimFreq = 1, vmAnimFreq = 1;

  // Computed layout.
  std::int32_t sidebarX = 0;
  std::int32_t textY = 0;
  std::int32_t mdWidth = 0, mdHeight = 0;  // map area in pixels
  std::int32_t mainTextMaxWidth = 0;

  std::uint8_t fontPreset = 0;  // 0 until the first display has chosen one
  std::uint8_t mapDisplayShown = 1;
  std::uint8_t textOnly = 0;
  std::int32_t fpImageWidth = 0, fpImageHeight = 0;
  std::int32_t timerPeriod = 1000;
  std::int32_t animCounter = 0;
  std::int32_t timerCountMax = 23;

  // The owned objects, one owner each. Members die last first, so they stand here in the
  // reverse of the order the destructor frees them in: the game first, then the title, the
  // input object, the three text displays, the overhead display with its frame and tile
  // sets, the first-person engine with its sets, the view map with its sets, the image
  // display, the control object, the font description and the load name (the key-map lists
  // go with the game). A display is freed before the sets it draws with. The game's sets and
  // displays are made by InitGame (a test may set them) and freed by FreeGame.
  std::unique_ptr<char[]> loadName;
  std::unique_ptr<CFontSpec, FontSpecFree> font;
  std::unique_ptr<CGameUIControl> control;
  std::unique_ptr<CImageDisplay> imageDisplay;
  std::unique_ptr<CBArraySet> vmaFrameSet;
  std::unique_ptr<CTileSet> vmaTileSet;
  std::unique_ptr<CBArraySet> vmFrameSet;
  std::unique_ptr<CTileSet> vmTileSet;
  std::unique_ptr<CMDisplay> vmDisplay;
  std::unique_ptr<CVFrameSet, VFrameSetFree> fpFrameSet;
  std::unique_ptr<CVTileSet, VTileSetFree> fpTileSet;
  std::unique_ptr<CVMDisplay> fpEngine;
  std::unique_ptr<CTileSet> ohTileSet;
  std::unique_ptr<CBArraySet> ohFrameSet;
  std::unique_ptr<CMDisplay> ohDisplay;
  std::unique_ptr<CTextDisplay> sbTextDisplay;
  std::unique_ptr<CTextDisplay> fsTextDisplay;
  std::unique_ptr<CTextDisplay> textDisplay;
  std::unique_ptr<CTextInput, TextInputFree> input;  // echoes on the main text display
  std::unique_ptr<char[]> title;
  std::unique_ptr<CVPList, KMListFree> overrideKeys;
  std::unique_ptr<CVPList, KMListFree> unusedKeys;
  std::unique_ptr<CGame> game;

 private:
  // Applies the font chain to a display: the first one decides the preset.
  int ApplyDisplayFont(CTextDisplay* display, int fontScale);
  // A FONT too large for the main menu or a console row gives way to the default font.
  int KeepFontWithinWindow();
  // The columns of the main menu's widest fixed line and the rows it is laid out in.
  static void MainMenuSize(int* columns, int* rows);
  friend struct CGameUIConfigLine;
  int ReadConfigFile(const char* path, int depth);
  int ApplyConfigLine(const char* keyword, const char* value, int depth, const char* file);
  // A configuration error line: printed when a display exists, else kept for Start.
  void ConfigError(const std::string& text);
  void FlushConfigErrors();
  // Makes the load name a copy of name; 1/0.
  int KeepLoadName(const char* name);
  // PromptSetupLoad offering the load name, which takes the name entered.
  int PromptSetupLoadName(char* path, int size);
  // The same, and the menu back when nothing was chosen (0).
  int AskLoadName(char* path, int size);
  void AbandonGame();
  // The main menu's keys and their actions (game_ui_menus.cpp).
  static const CMainMenuRow kMainMenuRows[];
  void MenuNewGameDefault();
  void MenuNewGameCreate();
  void StartNewMenuGame(bool create);
  void MenuLoadCurrentGame();
  void MenuLoadSavedGame();
  void MenuQuit();
  void MenuTestRoutine();
  // Builds the game of a main-menu item; 0 when that failed and the menu is back.
  int BeginMenuGame();
  // The version check of the save at savePath, then load, then the start; a failure
  // abandons the game (failureText when the load itself failed).
  void LoadAndStartGame(const char* savePath, const std::function<int()>& load, const char* failureText);
  void ToMainMenuFromGame();
  void RelayoutMainText();
  void LeaveTextOnly();  // the main text display back in its place, the map shown
  // The in-game menus' rows and their actions (game_ui_options_menu.cpp); an action answers
  // 1 when the command prompt follows.
  static const COptionRow kOptionRows[];
  static const COptionRow kAdvancedOptionRows[];
  int InGameAdvancedOptions();
  int OptionQuit();
  int OptionMainMenu();
  int OptionSaveGame();
  int OptionLoadGame();
  int OptionRestart();
  int OptionToggleSound();
  int OptionToggleAnimation();
  int OptionToggleTextPause();
  int OptionSetVerbosity();
  int OptionInventory();
  int OptionReorderSpells();
  int OptionSaveHelp();
  int OptionBugFixes();
  int OptionToggleDebug();
  int OptionToggleRedrawDebug();
  int OptionToggleDrawMode();
  int GameViewKey(std::uint32_t message, int key, int view);  // the overhead and first-person handlers

  std::string triedConfigPath;             // the path ReadConfig opened or tried
  std::vector<std::string> pendingErrors;  // configuration errors before a display exists
  int configErrorsFound = 0;               // since the count was last cleared
};
