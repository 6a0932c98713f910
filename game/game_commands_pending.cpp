// The commands of CGame that keys reach and whose modules this build does not have yet: each
// answers through the marker.
#include "framework/not_built_yet.h"
#include "game/game.h"

int CGame::ToggleCheatMode() { return NotBuiltYet("CGame::ToggleCheatMode"); }
int CGame::CheatMenu() { return NotBuiltYet("CGame::CheatMenu"); }
int CGame::ScriptConsoleKey() { return NotBuiltYet("CGame::ScriptConsoleKey"); }
int CGame::AdjustAnimationFrame(int) { return NotBuiltYet("CGame::AdjustAnimationFrame"); }

