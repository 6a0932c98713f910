// The first-person effects that combat and the creature AI call: the marker, and the effect
// plays only its sound.
#include "framework/not_built_yet.h"
#include "framework/sound_set.h"
#include "game/game.h"

int CGame::ShowFPViewFX(int, std::uint16_t soundId) {
  NothingThereYet("CGame::ShowFPViewFX");
  if (soundId) PlaySound(soundId, kSoundPlayWait);
  return 1;
}
