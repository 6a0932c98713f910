// The commands of CGame that keys reach and whose modules this build does not have yet: each
// answers through the marker.
#include "framework/not_built_yet.h"
#include "game/game.h"

int CGame::Board() { return NotBuiltYet("CGame::Board"); }
int CGame::Descend() { return NotBuiltYet("CGame::Descend"); }
int CGame::Enter() { return NotBuiltYet("CGame::Enter"); }
int CGame::Klimb() { return NotBuiltYet("CGame::Klimb"); }
int CGame::LaunchLand() { return NotBuiltYet("CGame::LaunchLand"); }
int CGame::MoveNPC() { return NotBuiltYet("CGame::MoveNPC"); }
int CGame::OfferGold() { return NotBuiltYet("CGame::OfferGold"); }
int CGame::Rest() { return NotBuiltYet("CGame::Rest"); }
int CGame::Talk() { return NotBuiltYet("CGame::Talk"); }
int CGame::ExitVehicleCommand() { return NotBuiltYet("CGame::ExitVehicleCommand"); }
int CGame::Yell() { return NotBuiltYet("CGame::Yell"); }
int CGame::ToggleCheatMode() { return NotBuiltYet("CGame::ToggleCheatMode"); }
int CGame::CheatMenu() { return NotBuiltYet("CGame::CheatMenu"); }
int CGame::ScriptConsoleKey() { return NotBuiltYet("CGame::ScriptConsoleKey"); }
int CGame::AdjustAnimationFrame(int) { return NotBuiltYet("CGame::AdjustAnimationFrame"); }

