// The commands of CGame that keys reach and whose modules this build does not have yet. Without
// CHEAT in the configuration the cheat keys do nothing, as in a finished build; with it they do
// nothing yet either, and their marker names them while debug messages are on.
#include "framework/not_built_yet.h"
#include "game/game.h"

int CGame::ToggleCheatMode() { return CheatsEnabled() ? NothingThereYet("CGame::ToggleCheatMode") : 1; }
int CGame::CheatMenu() { return CheatsEnabled() ? NothingThereYet("CGame::CheatMenu") : 1; }
int CGame::ScriptConsoleKey() { return CheatsEnabled() ? NothingThereYet("CGame::ScriptConsoleKey") : 1; }
// The frame moves only in cheat mode.
int CGame::AdjustAnimationFrame(int) { return turn.cheatMode ? NothingThereYet("CGame::AdjustAnimationFrame") : 1; }
