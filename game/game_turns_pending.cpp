// Steps of later modules that the turns, the player commands and the inventory call:
// creature AI and combat, encounters, powers, effects, locations, vehicles, zoom maps,
// triggers, ground items and the status panel. Each answers through the marker; those a
// turn must get past give the design's answer for "nothing there".
#include "framework/console.h"
#include "framework/not_built_yet.h"
#include "game/game.h"

// A creature that passes: the pass goes on.
int CGame::CreatureTurn(CGCreature*) {
  NothingThereYet("CGame::CreatureTurn");
  return 2;
}

int CGame::CreatureEscaped(CGCreature*) {
  NothingThereYet("CGame::CreatureEscaped");
  return 2;
}

int CGame::ApplyAttackResult(CGCreature*, CGCreature*) {
  NothingThereYet("CGame::ApplyAttackResult");
  return 2;
}

// No encounter comes.
int CGame::CheckRandomEnc() {
  NothingThereYet("CGame::CheckRandomEnc");
  return 1;
}

int CGame::GetPowerSave(CGPower*, int, CGCreature*, int) { return NotBuiltYet("CGame::GetPowerSave"); }
int CGame::ShowPartyFX(int, int) { return NotBuiltYet("CGame::ShowPartyFX"); }
int CGame::KlimbDescend(int) { return NotBuiltYet("CGame::KlimbDescend"); }
int CGame::UseLocation(CGLocation*) { return NotBuiltYet("CGame::UseLocation"); }
int CGame::BoardSecondaryCraft(int) { return NotBuiltYet("CGame::BoardSecondaryCraft"); }
int CGame::CheckPosTriggers(CGCreature*, std::uint16_t) { return NotBuiltYet("CGame::CheckPosTriggers"); }
int CGame::CreateGroundItem(int, int) { return NotBuiltYet("CGame::CreateGroundItem"); }
int CGame::UpdateStatusForItem(CGItem*) { return NothingThereYet("CGame::UpdateStatusForItem"); }

// No condition word: the line ends.
int CGame::ShowConditionLine(CGCreature*) {
  NothingThereYet("CGame::ShowConditionLine");
  return PrintNewLine();
}

int CGame::DrawStatusValue(std::uint8_t, std::int32_t) {
  NothingThereYet("CGame::DrawStatusValue");
  return 1;
}

int CGame::UpdateStatusValue(std::uint8_t, std::int32_t) {
  NothingThereYet("CGame::UpdateStatusValue");
  return 1;
}

int CGame::ClearStatusLine(std::uint8_t) {
  NothingThereYet("CGame::ClearStatusLine");
  return 1;
}
