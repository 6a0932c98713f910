// CGame, the game object of a running game: the scenario's rules and tables, the current map
// and the displays it drives. Each group of routines names the files that define them: in
// game/ unless a folder is given, and a folder holds for the names after it in that comment.
#pragma once
#include <cstdint>
#include <string>

#include "game/game_displays.h"
#include "game/game_map_state.h"
#include "game/game_scenario_tables.h"
#include "game/game_script_context.h"
#include "game/game_settings.h"
#include "game/game_target_state.h"
#include "game/game_turn_state.h"
#include "game/game_zoom_state.h"
#include "rules/creature_group_index.h"
#include "script/script_command_table.h"
#include "script/script_engine.h"

class CBArray;
class CBArraySet;
class CGClassDef;
class CGCreature;
class CGEffect;
class CGItem;
class CGItemDef;
class CGLocation;
class CGLocationDef;
class CGMapBuffer;
class CGPC;
class CGPower;
class CGTreasureTableEx;
class CGVehicle;
class CIContainer;
class CImageDisplay;
class CMDisplay;
class CMap;
class CMapBorder;
class CQMapEntry;
class CScriptLine;
class CTextDisplay;
class CTileInfo;
class CTileSet;
class CVMDisplay;
class CVPList;
struct CFXDefinition;
struct CGContainerSpec;
struct CGContainerUse;
struct CEffectModifier;
struct CCreatureTurnState;
struct CSimpleSpellCast;
struct CSpaceFlight;
struct CStatsScreen;
struct CBorderCrossing;
struct CLocationMove;
struct CGameUIControl;
struct CTileFXParams;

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

  // The scenario: scenario1.dat, version.dat, the definitions and tables of "DATA%d"
  // (game_scenario.cpp, game_config.cpp).
  int LoadScenarioData();  // always 1: a table that fails stays empty
  int UnloadScenarioData();
  int ReadConfigFile();  // 0 when scenario1.dat cannot be opened
  int ReadVersionFile();
  int LoadGameDefaultsLastFile(const char* filter);  // filter: the one keyword to read, or nullptr

  // Maps (game_maps.cpp, game_map_setup.cpp) and what a map's start reads and checks: the
  // buffers (game_map_buffers.cpp), the item security (game_item_security.cpp), the encounter
  // table (game_encounters.cpp), the triggers (game_triggers.cpp), the stored zoom groups
  // (game_zoom_group.cpp) and the undo list (script/undo_list.cpp).
  int LoadMap(std::uint16_t mapId);
  int LoadMapFile(std::uint16_t mapId);
  int SetMap(CMap* map);
  int SetDisplayType(int mode);
  int InitMapData();
  int StartMap();
  int CreateQMap();
  int LoadMapGameData();
  int RestoreBufferedMap(CGMapBuffer* record);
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
  // trigger flag. Place prints the Apply routine's two messages (game_object_lists.cpp);
  // Push is AddQMapObject.
  int PlaceListedObject(int kind, int index, int x, int y, std::uint8_t trigger, const char* routine);
  int PushListedObject(int kind, int index, int x, int y, std::uint8_t trigger);
  // The order of the stacks kept across saves in the current save's "qmstack%d.dat"
  // (game_qmap_stack.cpp).
  int SaveQMapStackOrder();
  int LoadQMapStackOrder();

  // The four object lists (game_object_lists.cpp and one file per kind: game_creatures.cpp,
  // game_vehicles.cpp, game_locations.cpp, game_items.cpp): loaded from the group buffer, the
  // current save or the data set, applied (bound and placed), and objects made.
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
  // The player character's attack on a position (rules/game_pc_attack.cpp).
  int PCAttackPos(int x, int y, int ranged);

  // Tiles of the display type (game_tile_info.cpp): a tile missing from the set gives 0.
  int GetTileInfo(std::uint16_t tile, CTileInfo* info);
  const char* GetTileName(std::uint16_t tile);
  int GetTileTerrain(std::uint16_t tile);
  int GetTileGroup(std::uint16_t tile);
  int GetTileViewType(std::uint16_t tile);

  // Leaving and entering maps (game_map_leave.cpp, game_map_buffers.cpp, game_exit_maps.cpp,
  // game_map_start_string.cpp): saving, the memory and group buffers, the exit-map stack.
  int LeaveMap(int forceSave);
  // What leaving the map saves (the game, the group buffer) while the map stays in play: no
  // memory buffering.
  int SaveForLeaving();
  // Whether the map can be built (map 0 and the current map can), and its size: a map change
  // checks before it leaves, so that a target that cannot load leaves the party where it was.
  int MapLoads(std::uint16_t mapId, int* width = nullptr, int* height = nullptr) const;
  int MemoryBufferMap();
  int WriteGroupBuffer();
  int SaveMapToGroupBuffer(std::uint16_t group);
  int SaveMapState();
  // x or y outside the map keeps that coordinate of the party; useMapFacing 0 keeps the facing.
  int MoveToMapPos(std::uint16_t mapId, int x, int y, int useMapFacing);
  int GetExitMap(std::uint16_t* mapId, std::uint16_t* x, std::uint16_t* y);
  int PushExitMap(std::uint16_t mapId, std::uint16_t x, std::uint16_t y);
  int PopExitMap();
  CGMapBuffer* GetExitMapBuffer();
  // side: 0 N, 1 E, 2 S, 3 W, 4 up, 5 down, 255 other.
  int ProcessMapStartString(const char* text, int side);
  int ArmItemSecurityCheck();
  // The pending terrain steps go into the terrain step count.
  void FoldPendingTerrainSteps();

  // Movement, collision and borders (game_movement.cpp, game_passability.cpp,
  // game_borders.cpp, game_collision_shift.cpp). Capabilities and terrains are terrain
  // numbers; a capability of 1000 or more names a terrain class.
  std::uint8_t StepDirection(int dx, int dy) const;
  // 2 moved, 3 blocked, 1 handled without moving, 0 error.
  int MovePC(int dx, int dy);
  int MoveFlying(int dx, int dy);
  // 2 go on at the (wrapped) *x, *y; 1 handled; 0 error.
  int BorderMove(int* x, int* y, const CMapBorder* border, int side, int partyMove);
  int IsTerrainBlocked(int terrain, int capability);
  int IsTileBlocked(int x, int y, int capability, int* terrain);
  int IsQMapObjectBlocking(int* empty, int x, int y, int capability, int creaturesBlock, int* terrain);
  int IsPosBlocked(int capability, int x, int y);
  int IsTriggerTileBlocking(int x, int y, int capability);
  int IsWindBlocked(int sailKind, int direction) const;
  int IsWindSlowed(int sailKind, int direction) const;
  int CollisionShift(int* x, int* y, int pattern);
  int BorderCollisionShift(int* x, int* y, int pattern, int side);
  int FindAdjacentPassable(int x, int y, int capability, std::uint16_t* tile, int* terrain);
  // The tile at a position that may lie beyond an edge: 1 when it comes from a border (the
  // position is then off the map), 0 for a cell of the map (a wrapped position written back).
  int GetTileLinked(int* x, int* y, std::uint16_t* tile);
  int GetTileLinkedS(std::int16_t* x, std::int16_t* y, std::uint16_t* tile);
  std::uint16_t GetTileLinkedId(int x, int y);
  std::uint16_t GetTileId(int x, int y);  // 0 outside the map
  // For a position off the map: its border (WRAP applied to the position) and slot 1 N ... 8
  // NW; 1. Inside the map 0.
  int GetBorderLink(const CMapBorder** border, int* slot, int* x, int* y);
  const CMapBorder* GetEdgeBorder(int direction);  // 0 N, 1 E, 2 S, 3 W
  int AskTargetPos(int* x, int* y);

  // Rules the world asks (rules/game_attitude.cpp).
  int IsNonHostile(const CGCreature* creature) const;

  // Powers, effects, saves and resistances (rules/game_powers.cpp, game_powers_npc.cpp,
  // game_power_theft.cpp, game_power_saves.cpp, game_resistance_roll.cpp, game_effects.cpp,
  // game_terrain_effect.cpp).
  // DoPower: 0 error, 1 applied without a save or evaded, 2 resisted, 3 applied after a
  // failed save, 4 nothing new. A null target is the active character's creature.
  int DoEffect(int effectId, CGCreature* source, CGCreature* target);
  int DoEffectObj(CGEffect* effect, CGCreature* source);
  int DoEffectNPC(int effectId, CGCreature* target, CGCreature* source, const CEffectModifier* modifier);
  int DoTerrainEffect(int effectId, CGCreature* source, CGCreature* target);
  int DoPower(CGPower* power, CGCreature* source, CGCreature* target);
  int DoPowerTheft(CGPower* power, CGCreature* thief, CGCreature* target);
  int DoPowerNPC(CGPower* power, CGCreature* target, CGCreature* source, const CEffectModifier* modifier);
  // The save result, or kPowerSaveError; a result below 1 is a failed save.
  int GetPowerSave(CGPower* power, int defaultType, CGCreature* creature, int addPCBonus);
  int ResistanceRoll(std::uint16_t resistanceId, const char* powerName);  // 1 resisted
  CGEffect* GetEffect(int id);
  CGPower* GetEffectPower(int id);  // the power of a POWER effect
  CGEffect* GetTileEffect(std::uint16_t tile);  // through the tile's group
  CGEffect* GetTerrainEffectAt(int x, int y);
  int GetTerrainEffectIDAt(int x, int y);  // 0 for none
  // Map effects (game/game_fx.cpp, game_tile_fx.cpp, game_fx_circle.cpp): each shows for the
  // length of its sound or the effect delay and gives the display back as it was. On a
  // first-person map only the view flashes; the cell, tile and ring effects play their sound.
  // params and definition may be nullptr (the defaults).
  int ShowFX(int type, int soundId, int x, int y);
  int ShowPartyFX(int type, int soundId);
  int ShowCellFX(int style, std::uint16_t soundId, int x, int y, int postMode, int r, int g, int b);
  int ShowViewFX(int style, std::uint16_t soundId);
  int TileOLFX(int x, int y, std::uint16_t tileId, int cycles, std::uint16_t soundId, const CTileFXParams* params);
  int TileOLFXMulti(std::uint16_t tileId, int cycles, std::uint16_t soundId, const CTileFXParams* params);
  int FXCircleIterator(int x, int y, int range, int includeCentre, std::uint16_t tileId, std::uint16_t soundId);
  int FXCircleIteratorEx(int x, int y, int range, int includeCentre, const CFXDefinition* definition);
  // How long an effect shows: its sound to the end when one is given and sound is on, else
  // the effect delay. 1.
  int WaitForEffect(std::uint16_t soundId);

  // Steps the turns, the commands and the zoom fights share: the save (game_saves.cpp), the
  // retreat from a zoom map (game_zoom_retreat.cpp), the party's
  // (commands/game_party_member_files.cpp, game_party_lookup.cpp, game_party_split.cpp) and
  // the fight's (rules/game_hit_fx.cpp, game_ai_settings.cpp, game_group_retreat.cpp).
  int SaveGame();
  int WriteSaveFiles();  // every file of SaveGame, into the save being built
  int SaveCreaturePCData();
  int RetreatZoomMap(int forced);
  int IsPartyMemberAt(int x, int y);
  int ShowHitFXAt(int x, int y);
  int DrawPartyMembers();
  int SetAttackMode();
  int SetGroupRetreatThreshold();

  // Triggers in play (game_triggers.cpp; CheckTriggersAt in game_turns.cpp): what fires at a
  // creature's cell after each turn and when a map starts. 1 done, 0 after an error line.
  int CheckBMapTriggers(CGCreature* creature);    // the terrain effect of the base tile
  int CheckObjectTriggers(CGCreature* creature);  // the top object's trigger
  int CheckRegionTriggers(CGCreature* creature);  // the cell's trigger, then the zones'
  void CheckTriggersAt(CGCreature* creature);     // the three above, as after a move
  // The map and the active character, as scripts and plug-ins may use them: none while the
  // scenario's tables are read (in a reset both still point at the tables just freed).
  bool MapInPlay() const { return !services.scenarioLoading && world.map; }
  CGPC* PCInPlay() const { return services.scenarioLoading ? nullptr : turn.currentPC; }
  // 1 handled (fired or not), 2 no such trigger, 0 error.
  int CheckPosTriggers(CGCreature* creature, std::uint16_t trigger);
  int UseLocationAtParty();  // 0 without a location there

  // Turns (game_turns.cpp): the world's turn after every command that takes time, with the
  // skip turns and the turn-looping question; the end of play.
  int EndPlayerTurn();
  int EndPlayerTurnNoStart();  // one world turn
  int StartPlayerTurn();
  int CreatureTurns(int first);  // 2 all done, 1 interrupted, 0 error
  int CheckWin();                // 1 when the game is won
  int CheckKillResult(CGCreature* creature);
  int CheckPCDead();
  int CheckPCVehicle();
  // The timers of each world turn (game_turn_ticks.cpp).
  int FoodTick();
  int EatFood(CGPC* pc);
  int LightTick();
  int WindTick();
  int ConditionTick(CGCreature* creature);
  // The rates in force, made from the scenario's and the map's and scaled by the vehicle
  // (game_rates.cpp).
  std::int16_t GetBaseFoodRate() const;
  int UpdateFoodRate();
  int UpdateLightRate();
  int UpdatePoisonRate();
  int UpdateTerrainEffectRate();
  int ClearTerrainEffectRate();
  // A party's turns (game_party_turns.cpp): the unsplit party's world turn, and the turn
  // order of a split party.
  int EndPlayerTurnNoStartJP();
  int EndPlayerTurnPM();
  int CheckPMTick();
  int EndPartyTurn();
  int CheckMemberDeaths();  // 1 when no member in play is alive
  int FlashActiveMember();

  // What the turns ask of the creatures and the encounters: a creature's turn
  // (rules/game_creature_turn.cpp), the outcome of an attack (game_attack_result.cpp) and the
  // random encounter roll (game/game_encounters.cpp).
  int CreatureTurn(CGCreature* creature);  // 2 go on, 1 interrupt the pass, 0 error
  int CreatureEscaped(CGCreature* creature);
  int ApplyAttackResult(CGCreature* defender, CGCreature* attacker);
  int CheckRandomEnc();

  // Scripts: the runners (script/script_runners.cpp), the turn script
  // (script/turn_script.cpp) and the command dispatch (script/script_dispatch.cpp).
  CScript* LoadScript(std::uint16_t script);
  int RunScript(CScript* script);
  int RunLoadedScript(CScript* script, std::uint8_t type, int freeScript);
  int RunScriptByID(std::uint16_t script, std::uint8_t type);
  int RunScriptByName(const char* fileName, int missingAllowed);
  int RunScriptFP(ScriptPathForm form, const char* name, std::uint8_t type, int missingAllowed);
  int SetTurnScript(std::uint16_t script);
  int RunTurnScript();
  int CheckRunTurnScript();
  int RunScriptCommand(CScriptEngine* engine, CScriptLine* line, int redraw);
  // One line on the embedded engine, with no jump left pending from before.
  int RunEmbeddedCommand(CScriptLine* line, int redraw);
  int ExecScriptCommand(CScriptEngine& engine, CScriptLine* line);
  int ExecScriptCommand2(CScriptEngine& engine, CScriptLine* line);
  // After a command: the redraw when auto-redraw and redraw-needed are both set; 0 when it
  // failed (the run goes on).
  int RedrawAfterCommand();

  // What the script commands and the tools change (game_changes.cpp): each change with what
  // must follow it. A redraw request of 0 withdraws the one pending.
  void RequestRedraw(int needed = 1);
  void PlaceParty(int x, int y);  // with the party's own creature
  // A step: placed, with a redraw, and its direction + 1 (0 none) kept for the step back.
  void StepParty(int x, int y, std::uint8_t stepDirection);
  void FaceParty(std::uint8_t facing);
  void PlaceActiveCreature();  // at the party's position and facing (game_turns.cpp)
  // What the next map change reads of the move: 0 keeps a direction; keepGroup skips the
  // group buffer's check.
  void PrepareMapChange(std::uint8_t stepDirection, std::uint8_t borderDirection, int keepGroup);
  // The screen lock: the view stands still over a window of width by height cells, the
  // party at (col, row) in it.
  void LockScreenAt(int col, int row, int width, int height);
  void SetLockedCell(int col, int row);
  void SetArrival(std::uint8_t code);  // a kArrival* code
  void RecheckTriggers(int recheck);    // the cell's triggers after the running one ends
  void EndFirstTurn();
  void SetSkipTurns(std::uint8_t turns);
  void SetPartyTile(std::uint16_t tile);
  void NoteCreaturesChanged();  // a creature put on, taken off or moved across the map
  void DisarmItemSecurityCheck();
  // The sounds of the next blow: a hit's alone, or with its miss.
  void SetHitSound(std::uint16_t hit);
  void SetHitSounds(std::uint16_t hit, std::uint16_t miss);
  // The world's state: the win the turn's end takes up, the light (restart: a new source,
  // whose strength and timer start again), the wind (0 none, 1-4 the direction + 1, 5 calm)
  // and its switch, the cells kept with the next save, the party's marker on the map.
  void DeclareWin();
  void SetLight(std::int16_t points, int restart);
  void SetWind(std::uint8_t wind);
  void SetWindCounter(std::uint8_t turns);
  void SetWindOn(int on);
  void SetMapModified(int modified);
  void ShowPartyMarker(int shown);
  // The zoom fight: the main map's creature it is fought against (0 none), the group's size
  // and its kinds of creature, and the group defeated at once.
  void SetZoomEncounter(std::uint16_t creatureId);
  void SetZoomGroupSize(std::int16_t size);
  void SetZoomGroupKinds(std::int16_t kinds);
  void DefeatZoomGroup();
  void RestoreZoomFacing();  // the facing kept at the entry, once (game_zoom_exit.cpp)
  // The switches the cheats turn: each with what is in force from it.
  void SetWeightsInUse(int inUse);
  void SetAIDiagonal(int diagonal);
  void SetAIMoveType(std::uint8_t moveType);
  void SetVisibility(int on);
  void SetPartySlots(std::uint8_t slots);
  void SetCreaturesMove(int move);
  void SetCheatMode(std::uint8_t mode);
  void ResumePlay();  // commands are taken again, with the party's marker shown
  // The script's registers, and a player's turn a script command has ended already (with
  // zoomEnded, by the end of the zoom fight). A handler's change for the scripts it runs
  // goes back when it ends: CScriptContextScope (script_context_scope.h).
  void SetScriptTarget(int x, int y);
  void SetScriptCreature(CGCreature* creature);
  void SetScriptNumber(std::int32_t number);
  void SetScriptAmount(std::int32_t amount);
  void SetScriptFlag(std::uint8_t flag);
  void SetAutoRedraw(std::uint8_t flag);
  void DeferPlayerTurn(int zoomEnded);
  void NoteMapReloaded();

  // New games, saves and loads (game_new_game.cpp, game_saves.cpp, game_save_dat.cpp,
  // game_loads.cpp). The current save "save\Default%d" is replaced only as a whole: the new
  // one is built beside the old and made current in one step (data/save_swap.h); the old one
  // waits beside it until a load has taken the new one up.
  int PrepNewGame();  // begins the new current save beside the old (services.saveBuild)
  int InstallNewGame(const char* routine);  // makes it current, the old one kept until the load
  int NewGameDChar();
  int NewGameCreate();  // 1 done, 2 cancelled, 0 failed
  int CheckSaveVersion(const char* directory);  // nullptr: the current save; 1 go on, 2 cancelled
  int LoadCurrentGame();
  int LoadNamedGame(const char* directory);
  int LoadGame(const char* directory);  // nullptr: the current save
  int ConvertAndLoadOldSave(const char* directory);  // nullptr: the current save; 1 loaded, 2 not, 0 failed
  int RestartFromSave(const char* directory);  // nullptr: the current save
  int ReloadCurrentGame();
  int PromptLoadNamedGame();
  int SaveNamedGame();  // 1 saved, 2 not saved, 0 failed
  int AskSaveOnQuit();
  int SaveGameDat();
  // 0 when the current save has no save.dat; *damaged 1 when one is there but unreadable or cut.
  int LoadGameDat(int* damaged = nullptr);
  // Where the save file name is written: in the new version of the current save while one is
  // built, else in the current save.
  std::string SaveFilePath(const char* name) const;
  int SetSaveAllowed(int flag);
  int SetLoadName(const char* name);
  int SetSaveName(const char* name);
  const char* GetSaveName();  // nullptr while none is set

  // Display control and the command prompt (game_start.cpp, game_display.cpp,
  // game_view_map.cpp, game_pictures.cpp, game_object_state.cpp, game_screen_lock.cpp).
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
  // The quick help and the option actions (commands/game_help.cpp, game_switches.cpp,
  // game_orders.cpp, game_repairs.cpp; CheatsEnabled in tools/cheat_mode.cpp). path nullptr:
  // the current text display; a path is written through a temporary, so a failed write keeps
  // the earlier file. 1/0.
  int Help(const char* path);
  int SaveHelpToFile();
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
  // A character loaded from a file for a new member (owned by the caller): the active
  // character and the party tile stay as they were. nullptr after the loader's line.
  CGPC* LoadMemberFromFile(const char* path);
  int SaveParty(CVPListOf<CGPC>* party);
  // *damaged 1 when party.dat is there but does not load (the game must not go on without it).
  CVPListOf<CGPC>* LoadParty(int* damaged = nullptr);
  int GetPCRollBonus(int target);  // AC 2, AB 3, FORT 4, REF 5, WILL 6; spends on every call

  // Character creation and the values that follow from the attributes
  // (commands/char_creation.cpp, char_creation_prompts.cpp, char_creation_fs.cpp,
  // derived_attributes.cpp).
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
  // How many more units of item definition id the character can take before its maximum
  // count or the weight it can carry stops it (INT32_MAX: no limit); *reason says which.
  std::int32_t InvItemRoom(int id, std::string* reason);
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
  // An item put on the ground at the party's cell (game_ground_items.cpp).
  int CreateGroundItem(int id, int units);

  // The movement and information commands (commands/game_move_commands.cpp,
  // game_view_map_commands.cpp, game_look_commands.cpp, game_stats_commands.cpp,
  // game_object_state_command.cpp).
  int Move(int dx, int dy, const char* name);
  int CheatMove(int dx, int dy, const char* name);
  int Turn(int delta, const char* name);
  int CheatTurn(int delta, const char* name);
  int AdvanceRetreat(int sign, const char* name);
  int GetFacingOffset(int* dx, int* dy, int n);
  int Pass();
  int Jump();
  int Steal();
  int F11Command();
  int ScrollViewMap(int dx, int dy);
  int CentreViewMap(float fx, float fy);
  int Look();
  int LookAhead();
  int LOOK(std::int32_t x, std::int32_t y);
  int Stats();
  int DetailedStats();
  int ShowInventory();
  int ShowObjectState(std::uint8_t mode, std::int32_t value);

 private:
  // The layouts of the statistics summary (commands/game_stats_commands.cpp).
  void ShowClassicStats(CStatsScreen& stats);
  void ShowCompactStats(CStatsScreen& stats);

 public:

  // The status panel on the side bar (commands/status_panel.cpp) and a creature's condition
  // words (commands/condition_line.cpp). Codes and rows: commands/status_panel.h. Each
  // gives 1, and draws nothing without a side bar or an active character.
  int DrawStatusPanel();
  int DrawStatusLine(std::uint8_t code);  // line 4 or 5 at the cursor's row
  int DrawStatusValue(std::uint8_t row, std::int32_t value);
  int UpdateStatusValue(std::uint8_t code, std::int32_t value);
  int ClearStatusLine(std::uint8_t code);  // 0 for a code other than 6, 7 or 8
  int DrawStatusNumber(std::int32_t value);  // at column 5 of the cursor's row
  int DrawStatusCompared(std::int32_t value, std::int32_t maximum);
  int UpdateStatusForItem(CGItem* item);
  int ShowConditionLine(CGCreature* creature);  // on the current text display

  // Talk, stores and what they hand over (rules/game_talk.cpp, rules/game_stores.cpp,
  // rules/game_trade_results.cpp). A change of one attribute is AdjustAttrib.
  int TalkToCreature(CGCreature* creature);
  int GiveTalkResult(const class CGNPCGive* give);  // nullptr: nothing to give, 1
  int DoStore(std::uint16_t store, CGCreature* merchant, int mode);  // mode 1 buy, 2 sell, 0 ask
  float GetPriceFactor(int percentage);  // 0: the whole of INT and CHA
  int GiveResult(const class CGStoreItem* result);
  int Sell(const class CGStore* store, float factor);

  // Items outside the inventory (game_ground_items.cpp, which holds CreateGroundItem too,
  // game_item_security.cpp with ItemListCheckSecurity, game_container_locks.cpp,
  // game_containers.cpp, game_container_menu.cpp) and treasure (game_treasure.cpp).
  int IsItemDropBlocked(int x, int y);
  int PlaceOverflowItem(CGItemDef* def, int units);
  int CheckSecurity(CGItem* item);  // 1 keep, 2 remove
  int CheckItemSecurity(CGItem* item, CGItem* container);  // container nullptr on the ground
  int CheckContainerSecurity(CGItem* container);
  int PreprocessGetContainer(CGItem* container);  // 2 open, 1 stays closed, 0 error
  int UseItemContainer(CGItem* item, const CGContainerUse* options);
  int UseVehicleContainer(CGVehicle* vehicle);
  CIContainer* GetVehicleContainer(CGVehicle* vehicle);
  int GiveCargo(CGVehicle* vehicle, int id, int units);  // 1, 2 no room, 0 error
  int UseContainer(CIContainer* contents, int capacity, int markSecurity, const CGContainerUse* options);
  int ListContainer(CIContainer* contents, int capacity);
  int PutInContainer(CIContainer* contents, int capacity, int markSecurity);
  int TakeFromContainer(CIContainer* contents, int capacity);
  int CombineContainerItem(CIContainer* contents, int capacity);
  int SplitContainerItem(CIContainer* contents);
  int ReorderContainerItem(CIContainer* contents);
  int DestroyContainerItem(CIContainer* contents, int capacity);
  CGItem* CreateContainerItem(CIContainer* contents, int capacity, int id, int units);
  // kind: 0 silent, 1 a find, 2 a kill, 3 an opened container; container nullptr: the
  // inventory. 1 done, 0 error.
  int GiveTreasure(int tableId, CGTreasureTableEx* table, int kind, const CGContainerSpec* container);
  int ApplyTreasure(int tableId, int kind);
  int ApplyTreasureTableEx(int depth, int tableId, CGTreasureTableEx* table, int kind, int* moneySum,
                           int* nothingFound, const CGContainerSpec* container);

  // Commands the keys reach (the fighting and spell commands: commands/game_attack_commands.cpp,
  // game_simple_spells.cpp, game_complex_spells.cpp, game_magic_commands.cpp; the item
  // commands: game_get_drop_commands.cpp, game_equip_commands.cpp, game_use_command.cpp,
  // game_light_time_commands.cpp, game_unlock_commands.cpp; the world commands:
  // game_board_command.cpp, game_vehicle_commands.cpp, game_location_commands.cpp,
  // game_talk_commands.cpp, game_move_npc_command.cpp, game_yell_rest_commands.cpp,
  // game_view_map_commands.cpp, game_party_command.cpp).
  int Attack();
  int AttackAhead();
  int Board();
  int Cast();
  int CastSSpell();  // the ready SPELL item
  int CastCSpell();  // the scenario's complex spells, run as scripts
  int Descend();
  int Drop();
  int Enter();
  int Fire();
  int Get();
  int Ignite();
  int Klimb();
  int LaunchLand();
  int Magic();
  int MoveNPC();
  int NegateTime();
  int OfferGold();
  int Ready();
  int Rest();
  int Talk();
  int Unlock();
  int UnlockAhead();
  int Use(int mode);  // 0 an object, 1 from the inventory, 2 the vehicle
  int View();
  int Wear();
  int ExitVehicleCommand();
  int Yell();
  int PartyCommand();
  int PartyAllowed() const { return settings.party > 0 ? 1 : 0; }
  // The cheat switches and menu (tools/cheat_mode.cpp, cheat_menu.cpp, and the action
  // families of cheat_actions.h: cheat_creature_actions.cpp, cheat_run_script.cpp,
  // cheat_benchmarks.cpp): nothing without CHEAT. Leaving the view map ends the view
  // command (commands/game_view_map_commands.cpp).
  int ToggleCheatMode();
  int CheatMenu();
  int ScriptConsoleKey();
  int AdjustAnimationFrame(int delta);
  int CheatCreatureAction(int type);  // a CheatCreatureType; 0 without a creature there
  int CheatBalance(CGCreature* creature, CGCreature* other);
  int CheatRunScript();
  int CheatBenchmarks();
  int LeaveViewMap();

 private:
  // The effect of each kind of simple spell (commands/game_simple_spells.cpp).
  void CastLightSpell(CSimpleSpellCast& cast);
  void CastTeleportSpell(CSimpleSpellCast& cast);
  void CastRandomTeleportSpell(CSimpleSpellCast& cast);
  void CastExitSpell(CSimpleSpellCast& cast);
  void CastRemoveMapObjSpell(CSimpleSpellCast& cast);
  void CastDamageSpell(CSimpleSpellCast& cast);
  void CastScriptSpell(CSimpleSpellCast& cast);

 public:
  // The party (commands/game_party_active.cpp, game_party_split.cpp, game_party_trade.cpp,
  // game_party_danger.cpp, game_party_member_files.cpp): the active member, the party made,
  // split and gathered, trading between members, the danger test, the members drawn on a
  // split map, and the PC data of members waiting on a map as creatures.
  // Every change of active member goes through ActivateMember: the flag lists, the current PC,
  // the party tile, the status panel. 1, 0 without a member.
  int ActivateMember(CGPC* member);
  int SetActiveChar(int slot);  // 1 (also after "INVALID"), 0 on error
  int CreateParty();
  int SplitParty(std::uint8_t direction);      // 1 done, 2 not possible
  int SplitPartyShow(std::uint8_t direction);  // SplitParty, then redraw and the member's flash
  int RestoreActiveChar();
  int UnsplitPartyValid();
  int IsDangerNearby(std::int16_t range);
  int PartyTakeInv(int slot);
  int GetCreaturePCPath(char* buffer, int size, std::uint16_t pcId);
  // The last step of a save that succeeded: a disbanded party's files go. 1, 0 when a file
  // could not be deleted (the next save tries again).
  int DeletePartyFiles();

  int GetAnimate() const { return settings.animate; }
  void SetAnimate(int flag) { settings.animate = flag ? 1 : 0; }
  int GetMessageLevel() const { return settings.messageLevel; }
  void SetMessageLevel(int level) { settings.messageLevel = static_cast<std::uint8_t>(level); }

  // Locations and vehicles (game_use_location.cpp, game_klimb_descend.cpp,
  // game_board_vehicle.cpp, game_flight.cpp, game_space.cpp, game_secondary_craft.cpp). A
  // vehicle has one owner at every step: a routine that fails leaves it where it was.
  int UseLocation(CGLocation* location);  // 1 done, 2 refused, 0 error
  int KlimbDescend(int dir);              // 0 KLIMB, 1 DESCEND; 1 also when refused
  int ShowLocationArrival(const char* message, int effect, int soundId, std::uint8_t locFlags);
  int CheckVehicleUseLocation(CGLocation* location);  // 1 allowed
  int PlaceVehicle(CGVehicle* vehicle, int x, int y);  // into the vehicle list and onto the map
  int BoardVehicle(CGVehicle* vehicle);
  int ExitVehicle();  // the caller, who took the vehicle's pointer first, places it
  int FlyVehicle(CGVehicle* vehicle);
  int LandingScan(CGVehicle* vehicle);
  int LaunchSpacecraft(CGVehicle* vehicle);
  int ShowSpaceImage(CBArray* image);
  int ClearSpaceImage(CBArray* image);
  int ShowSpaceStatus(std::int32_t fuel, std::int32_t x, std::int32_t y, std::int32_t z);
  int ForceBoard();  // 2 boarded, 1 nothing to do, 0 error
  // mode 1 discards the vehicle left, 2 parks it: 1 boarded, 2 ask again, 3 none, 0 error.
  int BoardSecondaryCraft(int mode);
  int ReadyVehicleAmmo();

 private:
  // A move by a location (game_use_location.cpp, as ReturnToMapLeft below).
  int MoveByLocation(CGLocation* location, int linkType);  // the steps after the map is left
  int MoveWithinMap(const CGLocation& location, const CGLocationDef* def);
  int SplitPartyLocationExit();
  // Its steps: the target, what the arrival keeps of the location, the map left for the
  // target, the position the new map gives, the party settled there, the arrival.
  void AimLocationMove(const CGLocation& location, CLocationMove* move);
  void KeepForArrival(const CGLocation& location, CLocationMove* move);
  int LeaveByLocation(CGLocation* location, CLocationMove* move);
  void PlaceAfterLoading(CLocationMove* move);
  void SettleArrival(CLocationMove* move);
  int FinishArrival(const CLocationMove& move);
  // The steps of a split party's turn (game_party_turns.cpp): the turn passed on, the next
  // member chosen and made active, the world's turn after a round, the wait of a member.
  int PassSplitTurn(CVPListOf<CGPC>* party, bool* endOfRound);
  CGPC* ChooseNextMember(CVPListOf<CGPC>* party, int* slot, bool* endOfRound);
  int SwitchToMember(CGPC* next, int slot);
  int EndSplitRound();
  bool SplitMemberWaits();
  // A vehicle taken aboard a location's move and left again (game_board_vehicle.cpp), and
  // the side bar blanked for the space view (game_space.cpp).
  int ReturnToMapLeft(std::uint16_t mapId, int x, int y, std::uint8_t facing, const CExitMap* stack);
  int TakeVehicleAboard(CGVehicle* vehicle);
  void LeaveVehicleAboard();
  void BlankSideBar();
  // The steps of a flight in space (game_space.cpp): a key in orbit, with the hyperwarp and
  // the landing it may ask for, and the end of the game with the craft.
  int OrbitKey(CSpaceFlight& flight, int key);
  int HyperwarpFromOrbit(CSpaceFlight& flight);
  int LandFromOrbit(CSpaceFlight& flight);
  int LoseSpacecraft(CSpaceFlight& flight);
  std::uint8_t locationDepth_ = 0;  // uses of locations in progress (arrivals can fire others)

 public:
  // The field groups: each record's header says what it holds and who owns what, and in
  // which order it frees it. The groups free last first: the zoom fight, the party and the
  // turns' records, the map with its objects and the maps kept in memory, the services, the
  // scenario's tables (after every object that points to a definition), the command rows
  // and the engine of directly started scripts last.
  CScriptEngine engine;
  ScriptCommandTable scriptCommands;  // the command rows this game's scripts dispatch through
  std::uint16_t dataSet = 1;  // the scenario's directory "DATA%d"
  CGameSettings settings;
  CScenarioTables scenario;
  CGameDisplays displays;
  CGameSound sound;
  CGameServices services;
  CGameMapState world;
  CGameTurnState turn;
  CScriptCallContext context;
  CGameTargetState targeting;

 private:
  // Helpers of the turns (game_turns.cpp), the display (game_display.cpp), the look
  // commands (commands/game_look_commands.cpp), the object lists (game/game_creatures.cpp,
  // game_vehicles.cpp) and the maps (game_map_leave.cpp, game_maps.cpp).
  CMDisplay* ActiveMap() const;  // the overhead display when it is the active one
  CGCreature* ActiveCreature() const;  // the active character's own creature, or nullptr
  int ActiveAsleep() const;
  int AskTurnLooping(int count);  // 1 when the player stops play
  void EndPlay(int saveAllowed);  // the end menu after the command, play stopped
  int TileHidden(int kind, int index);  // the object's tile carries a HIDDEN effect
  int RunItemLookScript(CGItem* item);
  // The steps a world turn shares with a party's: the win check to the creature pass (0
  // error, 1 the turn ends here, 2 go on), and the encounter roll with the redraws.
  int WorldTurnOpening();
  int WorldTurnClosing();
  std::uint8_t CreatureEntryTrigger(const CGCreature* creature) const;
  void FinishCreatureSetUp(CGCreature* creature);
  int BindNPCDef(CGCreature* creature, std::uint16_t npcDefId, const char* routine);
  int BindCargo(CGVehicle* vehicle, const char* routine);
  // LeaveMap (no forced save) with the item security check armed by the map left.
  int LeaveMapArmingSecurity(int forceSave = 0);
  // The map becomes current (the previous one is freed) and the party stands at its start.
  void TakeMap(CMap* map);
  // Movement's steps (game_movement.cpp, game_borders.cpp).
  int MoveCapability() const;
  int ScreenLockStep(int dx, int dy, int targetX, int targetY, int blocked);
  int BorderChangeMap(int* x, int* y, const CMapBorder* border, int side, int partyMove);
  void AimBorderCrossing(const CMapBorder& border, int x, int y, CBorderCrossing* crossing);
  int SplitPartyBorderExit(int side);
  int ArriveAcrossBorder(const CBorderCrossing& crossing, std::uint8_t facing, int* x, int* y);
  int TerrainCost(int capability, int x, int y, int objectTerrain);
  // The active display's overlay layer handed out to a buffered map and back.
  CBArray* DetachActiveOverlay();
  int AttachActiveOverlay(CBArray* layer);

  // Combat and creature AI (rules/game_attack.cpp, game_pc_attack.cpp, game_attack_result.cpp,
  // game_provocation.cpp, game_experience.cpp, game_hit_fx.cpp, game_creature_turn.cpp,
  // game_npc_move.cpp, game_move_rules.cpp, game_enemy_search.cpp, game_vehicle_attack.cpp,
  // game_group_retreat.cpp, game_creature_info.cpp); the party look-ups
  // (commands/game_party_lookup.cpp); and the first-person flash (game/game_fx.cpp).
 public:
  int DoAttack(CGCreature* attacker, CGCreature* defender);  // 1, 0 for a missing creature
  int AttackDirection();  // 1 cancelled or refused, else PCAttackPos's result
  // The creature a spell or script aims at, provoked; nullptr (after "--MISS" unless quiet).
  CGCreature* TargetCreatureAt(int x, int y, int quiet);
  int ProvokeCreature(CGCreature* creature);
  int ProvokeGroup(std::uint8_t group, int withoutDefenders);
  int IsPeacefulTarget(const CGCreature* creature) const;
  int AddReputation(std::uint8_t group, int delta);
  int CheckRangeRetreat();
  int ApplyXP(std::int32_t xp);
  // What each living member gains of xp given to the party: all of it without a party.
  std::int32_t XPShare(std::int32_t xp);
  int ApplyXPToPC(CGPC* pc, std::int32_t xp);
  int ApplyKillXP(CGCreature* creature);
  int ShowHitFX(CGCreature* creature);
  int Wander(CGCreature* creature);  // 2
  int NPCMove(CGCreature* creature, int x, int y);  // 1 moved (or a refused edge step), 0 not
  // 2 moved, 1 not moved, 0 error.
  int NPCMoveAI4(CGCreature* creature, int dx, int dy, int adx, int ady);
  int NPCMoveAI5(CGCreature* creature, int dx, int dy, int adx, int ady);
  int NPCMoveAI6(CGCreature* creature, int dx, int dy, int adx, int ady);
  CGCreature* FindEnemy(CGCreature* searcher, int* isParty);
  CGCreature* CheckEnemyAt(CGCreature* searcher, int x, int y, int* isParty);
  int CheckAttackVehicle(CGCreature* creature, int dx, int dy);  // 1
  int CheckGroupRetreat();
  int CountHostiles(int* count, int* allFearless);
  int IsPlacementBlocked(int capability, int x, int y);
  int ShowCreatureInfo(CGCreature* creature);
  // A member in play with HP above 0: of a slot, or standing at (x, y) (the active one too).
  CGPC* GetLivePartyMember(int slot);
  CGPC* GetPartyMemberAt(int x, int y);
  // A member, or a member waiting on this map or a map kept in memory, carries the PC ID:
  // two would be written to one "pcid%d.dat". except (may be nullptr) is not counted.
  bool IsPCIDTaken(std::uint16_t pcId, const CGPC* except) const;
  // The view's flash on a first-person map (game/game_fx.cpp).
  int ShowFPViewFX(int style, std::uint16_t soundId);

 private:
  // The combat helpers (rules/game_attack.cpp, game_attack_result.cpp, game_enemy_search.cpp,
  // game_creature_turn.cpp, game_move_rules.cpp).
  // The PC record whose own creature this is (the active character's first), or nullptr.
  CGPC* PartyMemberOfCreature(const CGCreature* creature) const;
  // The creature's position in the creature list (0: not listed), and whether it still holds
  // it in the list it was in (a script may have removed it).
  int CreatureSlot(const CGCreature* creature) const;
  bool CreatureStillListed(const CCreatureList* list, int slot, const CGCreature* creature) const;
  // CheckEnemyAt's rules for a cell of the map (wrapped already).
  CGCreature* JudgeEnemyAt(CGCreature* searcher, int x, int y, int* isParty);
  // The steps of a creature's turn (rules/game_creature_turn.cpp): the turn of each AI state,
  // made of the steps the states share.
  int StayTurn(CCreatureTurnState& t);
  int WanderTurn(CCreatureTurnState& t);
  int FollowTurn(CCreatureTurnState& t);
  int MerchantTurn(CCreatureTurnState& t);
  int AttackTurn(CCreatureTurnState& t);
  int HostileTurn(CCreatureTurnState& t);
  int CorneredTurn(CCreatureTurnState& t);
  int RetreatTurn(CCreatureTurnState& t);
  bool ChooseCreatureTarget(CCreatureTurnState& t, bool seekEnemy);
  void FindCreatureWay(CCreatureTurnState& t);
  int FightTurn(CCreatureTurnState& t);
  int CreatureAttack(CCreatureTurnState& t);
  int CreaturePower(CCreatureTurnState& t);
  int CreatureZoomAttack(CCreatureTurnState& t);
  int CreatureBlow(CCreatureTurnState& t, bool ranged);
  int TargetStruckBack(CCreatureTurnState& t);
  int CreatureStep(CCreatureTurnState& t);
  int PeacefulStep(CCreatureTurnState& t);
  // The step types 0-3 of a creature's turn: 2 moved, 1 not.
  int NPCMoveSimple(CGCreature* creature, int type, int dx, int dy, int adx, int ady);
  int NPCMoveAxes(CGCreature* creature, int dx, int dy, int adx, int ady, int stopOnTerrain);
  CCreatureGroupIndex groupIndex_;  // groups and defenders of the creature list
  CRangeRetreatMemo rangeRetreat_;  // when the range retreat was last decided

  // The unlock commands' step on a cell (commands/game_unlock_commands.cpp).
 public:
  int UnlockAt(int x, int y);

  // Random encounters (game_encounters.cpp) and zoom maps (game_zoom_entry.cpp,
  // game_zoom_built.cpp, game_zoom_exit.cpp, game_zoom_group.cpp), and the undo list's
  // reversal (script/undo_list.cpp); LoadMapEncTable, CheckRandomEnc, RetreatZoomMap,
  // ReloadZMEncInfoList and SetScreenLockingByMap are declared with their callers above.
 public:
  int GenerateRandomEnc(CGEncEntry* entry);                // 1 placed, 0 error
  int FindRandomLocation(int* x, int* y, int capability);  // 0 means EMPTY; 1 found, 0 none
  std::uint16_t GetRandomEncCreature(CGEncTable* table, std::uint16_t terrain);  // 0 none
  std::uint16_t GetRandomEncCreatureByID(std::uint16_t table, std::uint16_t terrain);
  CGEncEntry* GetRandomEncMatch(CGEncTable* table, int kind, std::uint16_t id, std::uint16_t terrain);
  // mode kZMEntryPartyAttack or kZMEntryCreatureAttack. 1 entered, 0 failed.
  int StartZoomMap(int x, int y, CGCreature* creature, int mode);
  // enemyDef 0: no enemy group (a script's entry); spec nullptr for automatic fights.
  int DoStaticZoomMap(int x, int y, std::uint16_t enemyDef, std::uint8_t zoomClass, int mode,
                      std::uint16_t table, const CZMScriptSpec* spec);
  int EnterDynamicZoomMap(int x, int y, std::uint16_t enemyDef, int mode);
  int DoDynamicZoomMap(int x, int y, std::uint16_t enemyDef, int partySide, int enemySide,
                       const CZMScriptSpec* spec);
  int ZoomAttackResult(int turnFlag);  // 2 the fight goes on, 1 won, 0 error
  int ExitZoomMap();
  int TransferItemList(CItemList* items);  // takes the list; 1
  // side 0-3; stored (borrowed, may be nullptr) replaces the roll; pattern nullptr: rows.
  int PlaceZMEnemyGroup(std::uint16_t enemyDef, std::uint8_t groupFile, int side, const ZMEncInfo* stored,
                        const CZMOffset* pattern, int patternSize);
  int SetZMGroupState(int total, const CEncSpecList* specs, const ZMEncInfo* stored, const CGCreatureDef* def);
  ZMEncInfo* GetZMEncInfo();            // the group's make-up now, or nullptr
  int StoreZMEncInfo(ZMEncInfo* info);  // under the encounter creature; takes the info
  ZMEncInfo* TakeStoredZMEncInfo(int* total);
  int CGProcessTCRevList();

  CGameZoomState zoom;

 private:
  // An encounter's trigger or creature placed (game_encounters.cpp).
  int PlaceEncounterTrigger(const CGEncEntry* entry);
  int PlaceEncounterCreature(const CGEncEntry* entry);
  int EncTerrainAnswer(std::uint16_t defId, std::uint16_t terrain);  // a kEnc* answer
  // The steps both entries share once the zoom map is chosen or built (game_zoom_entry.cpp):
  // the plan's main-map values, then the main map left for zoomMap (taken), with every
  // failure put right as far as it can be. 1/0.
  void PlanFromMainMap(CZMEntryPlan* plan) const;
  int OpenZoomMap(CMap* zoomMap, const CZMEntryPlan& plan);
  int GroupReads(std::uint16_t enemyDef, std::uint8_t groupFile, const ZMEncInfo* stored);
  int EnterZoomMap(CMap* zoomMap, const CZMEntryPlan& plan, const ZMEncInfo* stored);
  void AbandonZoomMap(ZMEncInfo* taken);
  // What victory and retreat share once the party is back: the main map's start script, the
  // redraw, the darkness and (nextTurn) the turn script and the player's turn
  // (game_zoom_exit.cpp).
  void ResumeMainMap(int nextTurn);
  // The escape roll of a retreat: 1 escaped, 0 not (game_zoom_retreat.cpp).
  int EscapeRoll();
  // Creatures made but not yet bound (a placed group) bound and put on their cells; those of
  // the map itself are there already (game_zoom_group.cpp).
  int ApplyNewCreatures();
};
