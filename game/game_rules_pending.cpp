// Steps of the powers, treasure, zoom maps and map effects that combat and the creature AI
// call. Each answers through the marker; treasure and the zoom-map check give the answer for
// "nothing there" (no treasure, no fight going on), and the effects play only their sound.
#include "framework/not_built_yet.h"
#include "framework/sound_set.h"
#include "game/game.h"

int CGame::DoPower(CGPower*, CGCreature*, CGCreature*) { return NotBuiltYet("CGame::DoPower"); }
int CGame::DoPowerNPC(CGPower*, CGCreature*, CGCreature*, const CEffectModifier*) {
  return NotBuiltYet("CGame::DoPowerNPC");
}
int CGame::DoEffect(std::uint16_t, CGCreature*, CGCreature*) { return NotBuiltYet("CGame::DoEffect"); }
int CGame::DoEffectNPC(std::uint16_t, CGCreature*, CGCreature*, const CEffectModifier*) {
  return NotBuiltYet("CGame::DoEffectNPC");
}

// No terrain effect.
CGEffect* CGame::GetTerrainEffectAt(int, int) {
  NothingThereYet("CGame::GetTerrainEffectAt");
  return nullptr;
}

// Nothing found.
int CGame::GiveTreasure(std::uint16_t, CGTreasureTableEx*, int, CTreasureContainer*) {
  NothingThereYet("CGame::GiveTreasure");
  return 1;
}

int CGame::StartZoomMap(int, int, CGCreature*, int) { return NotBuiltYet("CGame::StartZoomMap"); }

// No zoom-map fight is going on.
int CGame::ZoomAttackResult(int) {
  NothingThereYet("CGame::ZoomAttackResult");
  return 2;
}

int CGame::ShowFX(int, std::uint16_t soundId, int, int) {
  NothingThereYet("CGame::ShowFX");
  if (soundId) PlaySound(soundId, kSoundPlayWait);
  return 1;
}

int CGame::ShowFPViewFX(int, std::uint16_t soundId) {
  NothingThereYet("CGame::ShowFPViewFX");
  if (soundId) PlaySound(soundId, kSoundPlayWait);
  return 1;
}
