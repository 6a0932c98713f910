// Steps of the zoom maps and the first-person effects that combat and the creature AI call.
// Each answers through the marker; the zoom-map check gives the answer for "nothing there" (no
// fight going on), and the effect plays only its sound.
#include "framework/not_built_yet.h"
#include "framework/sound_set.h"
#include "game/game.h"

int CGame::StartZoomMap(int, int, CGCreature*, int) { return NotBuiltYet("CGame::StartZoomMap"); }
int CGame::FindRandomLocation(int*, int*, int) { return NotBuiltYet("CGame::FindRandomLocation"); }

// No zoom-map fight is going on.
int CGame::ZoomAttackResult(int) {
  NothingThereYet("CGame::ZoomAttackResult");
  return 2;
}

int CGame::ShowFPViewFX(int, std::uint16_t soundId) {
  NothingThereYet("CGame::ShowFPViewFX");
  if (soundId) PlaySound(soundId, kSoundPlayWait);
  return 1;
}
