// The commands of CGame that keys reach and whose modules this build does not have yet: each
// answers through the marker.
#include "framework/not_built_yet.h"
#include "game/game.h"

int CGame::Board() { return NotBuiltYet("CGame::Board"); }
int CGame::Descend() { return NotBuiltYet("CGame::Descend"); }
int CGame::Drop() { return NotBuiltYet("CGame::Drop"); }
int CGame::Enter() { return NotBuiltYet("CGame::Enter"); }
int CGame::Get() { return NotBuiltYet("CGame::Get"); }
int CGame::Ignite() { return NotBuiltYet("CGame::Ignite"); }
int CGame::Klimb() { return NotBuiltYet("CGame::Klimb"); }
int CGame::LaunchLand() { return NotBuiltYet("CGame::LaunchLand"); }
int CGame::MoveNPC() { return NotBuiltYet("CGame::MoveNPC"); }
int CGame::NegateTime() { return NotBuiltYet("CGame::NegateTime"); }
int CGame::OfferGold() { return NotBuiltYet("CGame::OfferGold"); }
int CGame::Ready() { return NotBuiltYet("CGame::Ready"); }
int CGame::Rest() { return NotBuiltYet("CGame::Rest"); }
int CGame::Talk() { return NotBuiltYet("CGame::Talk"); }
int CGame::Unlock() { return NotBuiltYet("CGame::Unlock"); }
int CGame::UnlockAhead() { return NotBuiltYet("CGame::UnlockAhead"); }
int CGame::Use(int) { return NotBuiltYet("CGame::Use"); }
int CGame::View() { return NotBuiltYet("CGame::View"); }
int CGame::Wear() { return NotBuiltYet("CGame::Wear"); }
int CGame::ExitVehicleCommand() { return NotBuiltYet("CGame::ExitVehicleCommand"); }
int CGame::Yell() { return NotBuiltYet("CGame::Yell"); }
int CGame::ToggleCheatMode() { return NotBuiltYet("CGame::ToggleCheatMode"); }
int CGame::CheatMenu() { return NotBuiltYet("CGame::CheatMenu"); }
int CGame::ScriptConsoleKey() { return NotBuiltYet("CGame::ScriptConsoleKey"); }
int CGame::AdjustAnimationFrame(int) { return NotBuiltYet("CGame::AdjustAnimationFrame"); }
int CGame::LeaveViewMap() { return NotBuiltYet("CGame::LeaveViewMap"); }

