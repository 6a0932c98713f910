// The developer tools the main menu reaches directly: the test routine and the benchmarks.
#include "framework/console.h"
#include "framework/not_built_yet.h"
#include "game/game_ui.h"

void CGameUI::TestRoutine() { PressAnyKey(); }

int CGameUI::Benchmarks() { return NotBuiltYet("CGameUI::Benchmarks"); }
