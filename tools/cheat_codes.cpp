// The cheat menu's code table and its help list. A code is typed one key at a time; each key's
// word is echoed as it comes, so the echo spells the action ('A' 'D': "A", "NGER DEFENDERS").
#include "tools/cheat_codes.h"

#include "data/map.h"
#include "display/vm_display.h"
#include "framework/console.h"
#include "game/game.h"
#include "platform/keys.h"
#include "tools/cheat_actions.h"
#include "tools/consoles.h"
#include "tools/conv_count.h"
#include "tools/dev_tools.h"

namespace {

using plat::LetterKey;

// Stores the codes as a tree of constant rows. The reader in CheatMenu starts at kFirst, finds a
// row with FindCheatCode, prints its echo and moves to its next list until a row without one gives
// the action to call. The small functions first in the file fit game methods and tools to the
// CheatAction signature, and OnCreature makes one such function for each creature type number. A
// list must be defined above the row that refers to it, so third keys come before second keys and
// kFirst comes last. The help text is a separate array that has to be kept in step by hand.
template <int Type>
int OnCreature(CGame& game, CCheatRun&) {
  return game.CheatCreatureAction(Type);
}

// The pause here comes before the script starts; CheatMenu makes its own only after the action has
// returned.
int RunScriptAction(CGame& game, CCheatRun&) {
  game.TextPause();
  return game.CheatRunScript();
}

int Benchmarks(CGame& game, CCheatRun&) { return game.CheatBenchmarks(); }
int OverheadBenchmarks(CGame& game, CCheatRun&) { return UIBenchmark(game.displays.overhead); }
int FirstPersonBenchmarks(CGame& game, CCheatRun&) {
  return UIVMBenchmark(game.displays.firstPerson);
}
int Utilities(CGame&, CCheatRun&) { return UtilityBenchmark(); }
int ConvCount(CGame& game, CCheatRun&) {
  // With no map loaded the tool gets map id 0 in place of a read through a null map pointer.
  return UIConvCountTool(game.world.creatures.get(), game.world.map ? game.world.map->mapId : 0);
}

int ScriptConsole(CGame& game, CCheatRun&) {
  // The '=' row has no echo, so the reader has not ended the "> " prompt line. This newline does
  // it before the console writes.
  PrintNewLine();
  return console(game);
}

int PluginConsoleAction(CGame& game, CCheatRun&) {
  // As with the script console, the '-' row echoes nothing and the prompt line is still open here.
  PrintNewLine();
  return PluginConsole(game.services.pluginManager.get());
}

// Each echo carries on from the "A" already printed, so it lacks its own first letter: A then M
// prints "A" and "I MOVE TYPE", which reads "AI MOVE TYPE".
constexpr CCheatCode kA[] = {
    {LetterKey('D'), "NGER DEFENDERS", {}, CheatAngerDefenders, 0},
    {LetterKey('I'), "I", {}, CheatToggleAI, 0},
    {LetterKey('L'), "LLEY, SET", {}, OnCreature<kCheatAlly>, 0},
    {LetterKey('M'), "I MOVE TYPE", {}, CheatAIMoveType, 0},
    {LetterKey('N'), "NGER NPC", {}, OnCreature<kCheatAnger>, 0},
    {LetterKey('T'), "LTER TILE", {}, CheatAlterTile, 0},
};
constexpr CCheatCode kC[] = {
    {LetterKey('I'), "REATURE INFO", {}, OnCreature<kCheatInfo>, 0},
    {LetterKey('O'), "ONV COUNT TOOL", {}, ConvCount, 0},
    {LetterKey('S'), "REATURE STATS", {}, OnCreature<kCheatStats>, 0},
};
// The second key need not be the next letter of the word. Two codes begin with EMPTY, so C and Z
// tell them apart.
constexpr CCheatCode kE[] = {
    {LetterKey('C'), "MPTY CSPELL BUFFER", {}, CheatEmptyCSpellCache, 0},
    {LetterKey('N'), "NCUMBRANCE", {}, CheatEncumbrance, 0},
    {LetterKey('Z'), "MPTY ZM ENC LIST", {}, CheatEmptyZMList, 0},
};
constexpr CCheatCode kI[] = {
    {LetterKey('N'), "NVINSIBLE", {}, CheatInvincible, 0},
    {LetterKey('P'), "MPROVE PC", {}, CheatImprovePC, 0},
    {LetterKey('S'), "NVINSIBLE PC SAVING THROWS", {}, CheatInvincibleSaves, 0},
};
// These words follow "JUMP-" and are whole. The row in kFirst gives this list "NONE" as its other
// echo, so a wrong key prints "JUMP-NONE" and ends the code with no action and no error.
constexpr CCheatCode kJ[] = {
    {plat::kVkSpace, "CENTER", {}, CheatJumpCenter, 0}, {plat::kVkLeft, "WEST", {}, CheatJumpWest, 0},
    {plat::kVkUp, "NORTH", {}, CheatJumpNorth, 0},      {plat::kVkRight, "EAST", {}, CheatJumpEast, 0},
    {plat::kVkDown, "SOUTH", {}, CheatJumpSouth, 0},    {LetterKey('U'), "UP", {}, CheatJumpUp, 0},
    {LetterKey('D'), "DOWN", {}, CheatJumpDown, 0},
};
constexpr CCheatCode kL[] = {
    {LetterKey('C'), "CREATURES", {}, CheatListCreatures, 0},
    {LetterKey('I'), "ITEMS", {}, CheatListItems, 0},
    {LetterKey('L'), "LOCATIONS", {}, CheatListLocations, 0},
    {LetterKey('P'), "POINT COUNTER MODIFIERS", {}, CheatListPointMods, 0},
    {LetterKey('R'), "PC RESISTANCE", {}, CheatListResistance, 0},
    {LetterKey('T'), "TRIGGERS", {}, CheatListTriggers, 0},
    {LetterKey('V'), "VEHICLES", {}, CheatListVehicles, 0},
    {LetterKey('Z'), "ZM ENC LIST", {}, CheatListZMList, 0},
};
// Third keys: M, A, C prints "M", "AKE " and "CREATURE". The blank that parts the words belongs to
// the echo of the row above, in kM.
constexpr CCheatCode kMA[] = {
    {LetterKey('C'), "CREATURE", {}, CheatMakeCreature, 0},
    {LetterKey('I'), "ITEM", {}, CheatMakeItem, 0},
    {LetterKey('V'), "VEHICLE", {}, CheatMakeVehicle, 0},
    {LetterKey('T'), "TRIGGER", {}, CheatMakeTrigger, 0},
};
// The A row has a null action, which is never called: its next list is not empty, so the reader
// goes on to another key and returns a row of kMA instead.
constexpr CCheatCode kM[] = {
    {LetterKey('A'), "AKE ", CheatCodes(kMA), nullptr, 0},
    {LetterKey('I'), "AP INFO", {}, CheatMapInfo, 0},
    {LetterKey('O'), "ORALE, CLEAR", {}, CheatClearMorale, 0},
};
constexpr CCheatCode kPA[] = {
    {LetterKey('A'), "ADD MEMBER", {}, CheatPartyAdd, 0},
    {LetterKey('M'), "MAX SIZE", {}, CheatPartyMax, 0},
    {LetterKey('S'), "SPLIT/UNSPLIT", {}, CheatPartySplit, 0},
};
constexpr CCheatCode kP[] = {
    {LetterKey('A'), "ARTY ", CheatCodes(kPA), nullptr, 0},
    {LetterKey('M'), "OINT COUNTER MOD, CLEAR", {}, CheatClearPointMods, 0},
};
// C goes through CheatCreatureAction, which asks for a direction and removes the one creature
// found there; A has an action of its own.
constexpr CCheatCode kRM[] = {
    {LetterKey('A'), "ALL CREATURES", {}, CheatRemoveAll, 0},
    {LetterKey('C'), "CREATURE", {}, OnCreature<kCheatRemove>, 0},
};
// The flag on RESET matters only when the action returns 1: the menu then leaves out the command
// prompt but still makes its text pause. A failed reset prints the error and the prompt like other
// codes.
constexpr CCheatCode kR[] = {
    {LetterKey('D'), "EDRAW", {}, CheatRedraw, 0},
    {LetterKey('E'), "ESET", {}, CheatReset, kCheatLeavesQuietly},
    {LetterKey('F'), "EFRESH", {}, CheatRefresh, 0},
    {LetterKey('L'), "ELOAD MAP", {}, CheatReloadMap, 0},
    {LetterKey('M'), "EMOVE ", CheatCodes(kRM), nullptr, 0},
    {LetterKey('N'), "ECALCULATE ENCUMBRANCE", {}, CheatRecalcWeight, 0},
    {LetterKey('S'), "UN SCRIPT", {}, RunScriptAction, 0},
    {LetterKey('U'), "ESURRECT", {}, CheatResurrect, 0},
};
constexpr CCheatCode kS[] = {
    {LetterKey('A'), "ET AI", {}, CheatSetAI, 0},
    {LetterKey('C'), "ET CREATURE HP", {}, OnCreature<kCheatHP>, 0},
    {LetterKey('F'), "ET FLAG", {}, CheatSetFlag, 0},
    {LetterKey('I'), "ET INVENTORY", {}, CheatSetInventory, 0},
    {LetterKey('L'), "ET LIGHT", {}, CheatSetLight, 0},
    {LetterKey('S'), "TAT", {}, CheatSetStat, 0},
    {LetterKey('V'), "AVE, ALLOW", {}, CheatAllowSave, 0},
    {LetterKey('W'), "ET WIND", {}, CheatSetWind, 0},
};
constexpr CCheatCode kT[] = {
    {LetterKey('D'), "EXT DISPLAY LINES", {}, CheatTextLines, 0},
    {LetterKey('E'), "ELEPORT", {}, CheatTeleport, 0},
    {LetterKey('I'), "ILE INFO", {}, CheatTileInfo, 0},
};
constexpr CCheatCode kV[] = {
    {LetterKey('A'), "ARIABLES", {}, CheatVariables, 0},
    {LetterKey('I'), "ISIBILITY", {}, CheatVisibility, 0},
    {LetterKey('M'), "IEW MAP", {}, CheatViewMap, kCheatLeavesQuietly},
};
// Only ZOOM WIN leaves quietly; after ZOOM ENTER the menu shows the command prompt again.
constexpr CCheatCode kZ[] = {
    {LetterKey('E'), "OOM ENTER", {}, CheatZoomEnter, 0},
    {LetterKey('W'), "OOM WIN", {}, CheatZoomWin, kCheatLeavesQuietly},
};

// A row has either a next list or an action, never both. Rows with a null echo also get no newline
// from the reader, so their action starts on the prompt's line. Digits can be written as
// characters because their key codes have the same values. F1 and Return have no row, as CheatMenu
// deals with them before it looks here.
constexpr CCheatCode kFirst[] = {
    {LetterKey('A'), "A", CheatCodes(kA), nullptr, 0},
    {LetterKey('B'), "BALANCE", {}, OnCreature<kCheatBalance>, 0},
    {LetterKey('C'), "C", CheatCodes(kC), nullptr, 0},
    {LetterKey('D'), "DARK", {}, CheatDarkness, 0},
    {LetterKey('E'), "E", CheatCodes(kE), nullptr, 0},
    {LetterKey('F'), "FLAGS", {}, CheatFlags, 0},
    {LetterKey('I'), "I", CheatCodes(kI), nullptr, 0},
    {LetterKey('J'), "JUMP-", CheatCodes(kJ, "NONE"), nullptr, 0},
    {LetterKey('K'), "KILL CREATURE", {}, OnCreature<kCheatKill>, 0},
    {LetterKey('L'), "LIST ", CheatCodes(kL), nullptr, 0},
    {LetterKey('M'), "M", CheatCodes(kM), nullptr, 0},
    {LetterKey('N'), "NAME CHANGE", {}, CheatNameChange, 0},
    {LetterKey('P'), "P", CheatCodes(kP), nullptr, 0},
    {LetterKey('R'), "R", CheatCodes(kR), nullptr, 0},
    {LetterKey('S'), "S", CheatCodes(kS), nullptr, 0},
    {LetterKey('T'), "T", CheatCodes(kT), nullptr, 0},
    {LetterKey('V'), "V", CheatCodes(kV), nullptr, 0},
    {LetterKey('X'), "EXIT", {}, CheatExit, 0},
    {LetterKey('Z'), "Z", CheatCodes(kZ), nullptr, 0},
    {'1', nullptr, {}, Benchmarks, 0},
    {'2', nullptr, {}, OverheadBenchmarks, 0},
    {'3', nullptr, {}, FirstPersonBenchmarks, 0},
    {'4', nullptr, {}, Utilities, 0},
    {'5', "Load Map", {}, CheatLoadMap, 0},
    {'6', nullptr, {}, CheatCreationForm, 0},
    {plat::kVkOemPlus, nullptr, {}, ScriptConsole, 0},
    {plat::kVkOemMinus, nullptr, {}, PluginConsoleAction, 0},
};
constexpr CCheatCodes kTable = CheatCodes(kFirst);

// Written as the help writes them: ReD and the other R codes are typed R D and so on; AM is
// not listed.
constexpr const char* kHelpLines[] = {
    "HELP/MENU",
    "*** Cheat Menu ***",
    "AD: Anger defenders",
    "AI: AI on/off",
    "AL: Set ally",
    "AN: Anger NPC",
    "AT: Alter tile",
    "B: Display balance",
    "CI: Display creature info",
    "CO: Conv count tool",
    "CS: Display creature stats",
    "D: Darkness on/off",
    "EC: Empty cspell buffer",
    "EN: Encumbrance on/off",
    "EZ: Empty ZM encounter list",
    "F: Display flags",
    "IN: Invinsible PC",
    "IP: Improve PC",
    "IS: Invinsible PC saving throws",
    "J: Jump to position (arrow for edge or space for center)",
    "K: Kill creature",
    "L?: List creatures, items, locations, triggers, or vehicles",
    "LP: List point counter modifiers",
    "LR: List PC resistance",
    "LZ: List ZM saved encounters",
    "MA?: Make creature, item, vehicle, or trigger",
    "MI: Map info",
    "MO: Morale, clear",
    "N: Name change",
    "PAA: Party add member",
    "PAS: Party split/unsplit unrestricted",
    "PM: Point counter modifier list, clear",
    "ReD: Redraw (main display only)",
    "ReF: Refresh (entire screen via draw message)",
    "ReL: Reload map",
    "RecN: Recalculate encumbrance",
    "ResE: Reset game from current point (save, reload defs, reload)",
    "ResU: Resurrect dead PC",
    "RMA: Remove all creatures",
    "RMC: Remove creature",
    "RS: Run script",
    "SA: Set AI",
    "SC: Set creature HP",
    "SF: Set flag",
    "SI: Set inventory",
    "SL: Set light on/off",
    "SS: Set PC stat",
    "SV: Save on (allow save when normally not allowed)",
    "SW: Set wind",
    "TD: Text display lines",
    "TE: Teleport",
    "TI: Tile info",
    "VA: List internal game variables",
    "VI: Visibility on/off",
    "VM: Display view map",
    "X: Exit",
    "ZE: Zoom enter",
    "ZW: Zoom win",
    "1: Benchmarks",
    "2: OH display engine benchmarks",
    "3: FP display engine benchmarks",
    "4: Utility benchmarks/tests",
    "5: Load map (for testing)",
    "6: Run full-screen character creation (for testing)",
    "-: Plugin console",
    "=: Script console",
    "(Return to exit)",
};

}  // namespace

// The table has static storage, so the reader can keep pointers to it and to the lists inside its
// rows without copying or freeing them.
const CCheatCodes& CheatCodeTable() { return kTable; }

// The array has no null at its end, so a caller that walks it needs the count. A null count is
// accepted and skipped.
const char* const* CheatHelpLines(std::size_t* count) {
  if (count) *count = sizeof kHelpLines / sizeof kHelpLines[0];
  return kHelpLines;
}

// The first match wins, so a key used twice in one list would hide the later row. The same letter
// may stand in different lists: for R, M, A the search runs in kFirst, kR and kRM, and ends at
// CheatRemoveAll. An empty list gives nullptr without reading rows.
const CCheatCode* FindCheatCode(const CCheatCodes& codes, int key) {
  for (std::size_t i = 0; i < codes.count; ++i)
    if (codes.rows[i].key == key) return &codes.rows[i];
  return nullptr;
}
