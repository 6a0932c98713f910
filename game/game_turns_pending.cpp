// Steps of later modules that the turns, the player commands and the inventory call:
// creature AI and combat, encounters, locations, vehicles, zoom maps,
// and ground items. Each answers through the marker; those a turn must get past give the
// design's answer for "nothing there".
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

int CGame::KlimbDescend(int) { return NotBuiltYet("CGame::KlimbDescend"); }
int CGame::UseLocation(CGLocation*) { return NotBuiltYet("CGame::UseLocation"); }
int CGame::BoardSecondaryCraft(int) { return NotBuiltYet("CGame::BoardSecondaryCraft"); }
