// CGame, the game object of a running game: the scenario's rules and tables, the current map
// and the displays it drives. Routines of modules this build does not have yet answer through
// the marker.
#pragma once
#include <cstdint>

#include "game/game_displays.h"
#include "game/game_map_state.h"
#include "game/game_scenario_tables.h"
#include "game/game_script_context.h"
#include "game/game_settings.h"
#include "game/game_target_state.h"
#include "game/game_turn_state.h"
#include "script/script_engine.h"

class CBArray;
class CBArraySet;
class CGClassDef;
class CGCreature;
class CGItem;
class CGItemDef;
class CGLocation;
class CGPC;
class CGVehicle;
class CImageDisplay;
class CMDisplay;
class CMap;
class CQMapEntry;
class CScriptLine;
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

  // Life cycle and play (game.cpp, game_start.cpp).
  int Init(CGameUIControl* control, CMDisplay* display, std::uint16_t dataSet);
  int Start();
  int GotoMap(std::uint16_t mapId);
  int EnterGameView();
  int IllegalCommand();
  int ShowCommandPrompt();
  int HelpCommand();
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

  // Maps (game_maps.cpp, game_map_setup.cpp).
  int LoadMap(std::uint16_t mapId);
  int LoadMapFile(std::uint16_t mapId);
  int SetMap(CMap* map);
  int SetDisplayType(int mode);
  int InitMapData();
  int StartMap();
  int CreateQMap();
  int LoadMapGameData();
  int RestoreBufferedMap(void* record);
  int CheckGroupBuffer();
  int CheckTCRevList();
  int ItemListCheckSecurity();
  int LoadMapEncTable();
  int LoadMapTriggers();
  int ReloadZMEncInfoList();

  // The objects on the map (game_qmap_objects.cpp): the top entry of a cell is the object at
  // that position. kind is a CQMapEntry kind (0: any).
  CQMapEntry* GetQMapObjectAt(int x, int y, int kind, int followBorders);
  CGCreature* GetCreatureAt(int x, int y, int followBorders);
  CGVehicle* GetVehicleAt(int x, int y, int followBorders);
  CGLocation* GetLocationAt(int x, int y, int followBorders);
  CGItem* GetItemAt(int x, int y, int followBorders);
  CGCreature* GetQMapCreature(const CQMapEntry* entry);
  CGVehicle* GetQMapVehicle(const CQMapEntry* entry);
  CGLocation* GetQMapLocation(const CQMapEntry* entry);
  CGItem* GetQMapItem(const CQMapEntry* entry);
  int GetObjectTiles(int kind, int index, std::uint16_t* ohTile, std::uint16_t* fpTile);
  int GetObjectTile(std::uint16_t* tile, int kind, int index);
  std::uint16_t SelectDisplayTile(std::uint16_t ohTile, std::uint16_t fpTile);
  int RefreshTile(int x, int y);
  CQMapEntry* AddQMapObject(int x, int y, std::uint16_t ohTile, std::uint16_t fpTile, int kind, int index);
  int RemoveTopObjectAt(int x, int y);
  int RemoveQMapEntryAt(int x, int y, CQMapEntry* entry);
  int RemoveQMapObjectAt(int x, int y, int kind, int index);
  int ShowMapObject(int kind, int index);
  int RemoveMapObject(int kind, int index, int del);
  int QMapCollisionMoveEffect(int x, int y);
  // A listed object put on the map: its tile on the overlay and its entry, which gets the
  // trigger flag. Place prints the Apply routine's two messages; Push is AddQMapObject.
  int PlaceListedObject(int kind, int index, int x, int y, std::uint8_t trigger, const char* routine);
  int PushListedObject(int kind, int index, int x, int y, std::uint8_t trigger);
  // The order of the stacks kept across saves in the current save's "qmstack%d.dat"
  // (game_qmap_stack.cpp).
  int SaveQMapStackOrder();
  int LoadQMapStackOrder();

  // The four object lists (game_object_lists.cpp and one file per kind): loaded from the group
  // buffer, the current save or the data set, applied (bound and placed), and objects made.
  int LoadObjectList(CVPList** list, char letter);
  int LoadCreatureList();
  int ApplyCreatureList();
  int ApplyCreature(CGCreature* creature);
  int ApplyNPCDef(CGCreature* creature);
  CGCreature* CreateCreature(std::uint16_t defId, std::uint16_t npcDefId);
  CGCreature* CreateApplyCreature(std::uint16_t defId, int x, int y, std::uint16_t npcDefId);
  int SetUpCreature(CGCreature* creature, std::uint16_t defId);
  int SetUpNPC(CGCreature* creature, std::uint16_t npcDefId);
  int PushCreatureToMap(CGCreature* creature);
  int LoadVehicleList();
  int ApplyVehicleList();
  CGVehicle* CreateVehicle(std::uint16_t defId);
  CGVehicle* CreateApplyVehicle(std::uint16_t defId, int x, int y);
  int SetUpVehicle(CGVehicle* vehicle, std::uint16_t defId);
  int PushVehicleToMap(CGVehicle* vehicle);
  int LoadLocationList();
  int ApplyLocationList();
  CGLocation* CreateLocation(std::uint16_t defId);
  CGLocation* CreateApplyLocation(std::uint16_t defId, int x, int y);
  int SetUpLocation(CGLocation* location, std::uint16_t defId);
  int PushLocationToMap(CGLocation* location);
  int LoadItemList();
  int ApplyItemList();
  CGItem* CreateItem(std::uint16_t defId);
  CGItem* CreateApplyItem(std::uint16_t defId, int x, int y);
  int SetUpItem(CGItem* item, std::uint16_t defId);
  int PushItemToMap(CGItem* item);
  // Creatures leaving the map (game_creature_removal.cpp).
  int RemoveCreature(CGCreature* creature);
  int RemoveCreatureLeaveVehicle(CGCreature* creature, CGVehicle** vehicleOut);
  int RemoveAllCreatures();
  int VerifyCreatureList();
  int CreatureScriptAtParty();

  // Line of sight and targeting (game_line_of_sight.cpp, game_targeting.cpp,
  // game_missile.cpp). *result: 1 clear, 2 blocked; the ends themselves never block.
  int CheckLOS(int* result, int x1, int y1, int x2, int y2);               // map positions; always 1
  int CheckScreenLOS(int* result, int col1, int row1, int col2, int row2);  // view cells; always 1
  // The target cursor from the party's cell + (*dx, *dy) within range: 1 chosen (*dx, *dy out)
  // or cancelled (*cancelled), 0 error.
  int SelectRangedTarget(int* dx, int* dy, int* cancelled, int range);
  int SelectTargetPos(int* x, int* y, int* cancelled, int range);  // from the last target; 1/0
  int SelectAttackTarget(const char* label);  // nullptr: "ATTACK"; 1 or the attack's result
  int AnimateMissile(int x1, int y1, int x2, int y2, int style);  // style 0: 3; 1/0
  // The player character's attack on a position (combat; game_commands_pending.cpp until built).
  int PCAttackPos(int x, int y, int ranged);

  // Tiles of the display type (game_tile_info.cpp).
  int GetTileViewType(std::uint16_t tile);

  // Rules the world asks (rules/).
  int IsNonHostile(const CGCreature* creature) const;

  // Steps of play that later modules own (game.cpp: markers).
  int GetTileLinked(int* x, int* y, std::uint16_t* tile);
  int ShowHitFXAt(int x, int y);
  int DrawStatusPanel();
  int DrawPartyMembers();
  int CheckBMapTriggers(CGCreature* creature);
  int CheckObjectTriggers(CGCreature* creature);
  int CheckRegionTriggers(CGCreature* creature);
  int StartPlayerTurn();
  int UpdateFoodRate();
  int UpdateLightRate();
  int UpdatePoisonRate();
  int UpdateTerrainEffectRate();
  int SetAttackMode();
  int SetGroupRetreatThreshold();

  // Scripts: the runners (script/script_runners.cpp), the turn script
  // (script/turn_script.cpp) and the command dispatch (script/script_dispatch.cpp).
  CVPIList* LoadScript(std::uint16_t script);
  int RunScript(CVPIList* script);
  int RunLoadedScript(CVPIList* script, std::uint8_t type, int freeScript);
  int RunScriptByID(std::uint16_t script, std::uint8_t type);
  int RunScriptByName(const char* fileName, int missingAllowed);
  int RunScriptFP(ScriptPathForm form, const char* name, std::uint8_t type, int missingAllowed);
  int SetTurnScript(std::uint16_t script);
  int RunTurnScript();
  int CheckRunTurnScript();
  int RunScriptCommand(CScriptEngine* engine, CScriptLine* line, int redraw);
  int ExecScriptCommand(CScriptEngine& engine, CScriptLine* line);
  int ExecScriptCommand2(CScriptEngine& engine, CScriptLine* line);
  // After a command: the redraw when auto-redraw and redraw-needed are both set; 0 when it
  // failed (the run goes on).
  int RedrawAfterCommand();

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

  // Display control and the command prompt (game_display.cpp, game_view_map.cpp,
  // game_pictures.cpp, game_screen_lock.cpp).
  int EndCommand();
  int RedrawAll();
  int TextPause();
  int BlankDisplay();
  int SetDisplayOn(int flag);
  int ApplyAnimation(int flag);
  int SetMapUIMode();
  int DisplayMove(int x, int y);
  int DisplayMoveLocked(int x, int y);
  int SetMapOnDisplay(CMap* map);
  int CreateOverlay();
  int SetDark(int flag);
  int SetOverlayTile(int x, int y, std::uint16_t ohTile, std::uint16_t fpTile);
  int DisplayMoveTile(int x1, int y1, int x2, int y2);
  int IsVMAvailable();
  int ShowVM();
  int RedrawVM();
  int HideVM();
  int VMSetAltDisplay();
  int ShowPicture(const char* file, CBArray* image);
  int ClosePicture(CBArray* image);
  int ShowGObjectState(int mode);
  int PlaySound(std::uint16_t sound, int mode);
  int SetStepSound();
  int ToggleScreenLock();
  int ScreenLockOptions();
  int ClearScreenLocking();
  int SetScreenLockingByMap();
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

  // Characters: the active character from its file, the party files and the roll bonus
  // (game_characters.cpp, game_party_files.cpp, game_rolls.cpp).
  int CreatePC();  // from the current save's pc.dat
  int CreatePCFromFile(const char* path);  // nullptr: the current save's pc.dat
  int SaveParty(CVPListOf<CGPC>* party);
  CVPListOf<CGPC>* LoadParty();
  int GetPCRollBonus(int target);  // AC 2, AB 3, FORT 4, REF 5, WILL 6; spends on every call

  // Character creation and the values that follow from the attributes
  // (commands/char_creation*.cpp, commands/derived_attributes.cpp).
  int CreateCharacter(CGPC** pc);  // 1 made and saved (*pc owned by the caller), 2 cancelled, 0 failed
  int CreateCharInputP(CGPC* pc);   // 1 complete, 2 cancelled, 0 failed
  int CreateCharInputFS(CGPC* pc);  // the same
  int ShowCCInstructionsFS();
  int ShowCCInstructionsFSv2();
  int ListClassDefs(CVPIListOf<CGClassDef>* list);  // 0 without a list
  int CreateCharSetSecStats(CGPC* pc);  // 0 without its race or gender
  int ClampPCSecStats(CGPC* pc);
  int AdjustAttrib(std::uint8_t type, std::int16_t delta);  // the current PC; type 0..5 STR..CHA
  int ResetAttribVals();

  // The active character's inventory and equipment (game_inventory.cpp, game_item_charges.cpp,
  // game_inventory_lists.cpp, game_equipment.cpp).
  CGItem* GetInvItemObj(int id);
  CGItem* ApplyIncInvItem(CGItem* item, int units, int charges, CGVehicle* vehicle);
  int OverMaxInvItem(CGItem* item, int units);
  int GiveInvItem(int id, int units);
  int GiveItemByGID(int type, int units);
  int RemoveInvItemQty(CGItem* item, int units);
  int RemoveInvItemOne(CGItem* item);
  int RemoveInvItemN(CGItem* item, int units);
  int DecInvItemCount(CGItem* item);
  int VerifyWeight();
  int UseItemCharge(CGItem* item);
  int UseItemCharges(CGItem* item, int n);
  int HasItemCharges(const CGItem* item, int n) const;
  int MoveItemSubObjects(CGItem* from, CGItem* to);
  int GetVehicleAsItem(CGVehicle* vehicle);
  int ListInvItemsByType(int filter, int format);
  CGItem* SelectInvItemByType(int filter, int n);
  CGItemDef* FindItemDefByFilter(int filter, int n, int* count);
  const char* GetEquippedItemName(int slot);
  const char* GetItemDefName(int id);
  int DoReady(CGItemDef* item, int kind);  // kind: 6 weapon, 8 shield, 9 ammunition
  int DoWear(CGItemDef* armour);
  // Steps of later modules that the inventory calls (game_items_pending.cpp: markers).
  int CreateGroundItem(int id, int units);
  int UpdateStatusForItem(CGItem* item);
  int EndPlayerTurn();

  // Commands the keys reach (game/game_commands_pending.cpp until their modules are built).
  int Move(int dx, int dy, const char* name);
  int Turn(int delta, const char* name);
  int AdvanceRetreat(int sign, const char* name);
  int Attack();
  int AttackAhead();
  int Board();
  int Cast();
  int Descend();
  int Drop();
  int Enter();
  int Fire();
  int Get();
  int Ignite();
  int ShowInventory();
  int Jump();
  int Klimb();
  int LaunchLand();
  int Look();
  int LookAhead();
  int Magic();
  int MoveNPC();
  int NegateTime();
  int OfferGold();
  int Pass();
  int Ready();
  int Rest();
  int Steal();
  int Talk();
  int Unlock();
  int UnlockAhead();
  int Use(int mode);  // 0 an object, 1 from the inventory, 2 the vehicle
  int View();
  int Wear();
  int ExitVehicleCommand();
  int Yell();
  int Stats();
  int DetailedStats();
  int ShowObjectState(std::uint8_t mode, std::int32_t value);
  int PartyCommand();
  int PartyAllowed() const { return settings.party > 0 ? 1 : 0; }
  int F11Command();
  int ToggleCheatMode();
  int CheatMenu();
  int ScriptConsoleKey();
  int AdjustAnimationFrame(int delta);
  int ScrollViewMap(int dx, int dy);
  int CentreViewMap(float fx, float fy);
  int LeaveViewMap();

  int GetAnimate() const { return settings.animate; }
  void SetAnimate(int flag) { settings.animate = flag ? 1 : 0; }
  int GetMessageLevel() const { return settings.messageLevel; }
  void SetMessageLevel(int level) { settings.messageLevel = static_cast<std::uint8_t>(level); }

  // The field groups: each record's header says what it holds and who owns what.
  CScriptEngine engine;  // the engine of directly started scripts; first here, so freed last
  std::uint16_t dataSet = 1;  // the scenario's directory "DATA%d"
  CGameSettings settings;
  CScenarioTables scenario;
  CGameDisplays displays;
  CGameSound sound;
  CGameMapState world;
  CGameTurnState turn;
  CGameServices services;
  CScriptCallContext context;
  CGameTargetState targeting;

 private:
  CMDisplay* ActiveMap() const;  // the overhead display when it is the active one
  std::uint8_t CreatureEntryTrigger(const CGCreature* creature) const;
  void FinishCreatureSetUp(CGCreature* creature);
  int BindNPCDef(CGCreature* creature, std::uint16_t npcDefId, const char* routine);
  int BindCargo(CGVehicle* vehicle, const char* routine);
};
