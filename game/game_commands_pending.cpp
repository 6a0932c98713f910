// The commands of CGame that keys reach and whose modules this build does not have yet. Without
// CHEAT in the configuration the cheat keys do nothing, as in a finished build; with it each
// answers through the marker.
#include "framework/not_built_yet.h"
#include "game/game.h"

int CGame::ToggleCheatMode() { return CheatsEnabled() ? NotBuiltYet("CGame::ToggleCheatMode") : 1; }
int CGame::CheatMenu() { return CheatsEnabled() ? NotBuiltYet("CGame::CheatMenu") : 1; }
int CGame::ScriptConsoleKey() { return CheatsEnabled() ? NotBuiltYet("CGame::ScriptConsoleKey") : 1; }
// The frame moves only in cheat mode.
int CGame::AdjustAnimationFrame(int) { return turn.cheatMode ? NotBuiltYet("CGame::AdjustAnimationFrame") : 1; }
