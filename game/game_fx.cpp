// The game object's map effects: for now only their sounds, since the overhead and
// first-person displays do not draw effect frames yet.
#include "display/fx_definition.h"
#include "framework/not_built_yet.h"
#include "framework/sound_set.h"
#include "game/game.h"

int CGame::ShowFX(int type, int soundId, int, int) {
  if (type != 0) NothingThereYet("CGame::ShowCellFX");
  // A missing sound does not stop what the effect accompanies.
  if (soundId > 0) PlaySound(static_cast<std::uint16_t>(soundId), kSoundPlayWait);
  return 1;
}

int CGame::ShowPartyFX(int type, int soundId) { return ShowFX(type, soundId, world.partyX, world.partyY); }

int CGame::TileOLFX(int, int, std::uint16_t, int, std::uint16_t soundId, const CTileFXParams*) {
  NothingThereYet("TileOLFX");
  if (soundId) PlaySound(soundId, kSoundPlayWait);
  return 1;
}

int CGame::TileOLFXMulti(std::uint16_t, int, std::uint16_t soundId, const CTileFXParams*) {
  NothingThereYet("TileOLFXMulti");
  if (soundId) PlaySound(soundId, kSoundPlayWait);
  return 1;
}

int CGame::FXCircleIterator(int, int, int, int, std::uint16_t, std::uint16_t soundId) {
  NothingThereYet("FXCircleIterator");
  if (soundId) PlaySound(soundId, kSoundPlayWait);
  return 1;
}

int CGame::FXCircleIteratorEx(int, int, int, int, const CFXDefinition* definition) {
  NothingThereYet("CGame::FXCircleIteratorEx");
  if (definition && definition->soundId) PlaySound(definition->soundId, kSoundPlayWait);
  return 1;
}
