// The game object's hit effect: the hit-effect type with the hit sound on the cell that was
// hit, a flash of the first-person view when the party was, or only the sound.
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "framework/sound_set.h"
#include "game/game.h"

int CGame::ShowHitFX(CGCreature* creature) {
  if (!creature) return 0;
  if (displays.redrawNeeded && !RedrawAll()) return 0;
  const bool party = creature->def && creature->def->aiMode == kAIModePC;
  if (displays.displayType == kDisplayOverhead) {
    // The active character's creature catches up with the party only at the turn's end.
    const bool active = turn.currentPC && creature == turn.currentPC->creature;
    const int x = active ? world.partyX : creature->x, y = active ? world.partyY : creature->y;
    return ShowFX(settings.fxAttack, sound.hitSound, x, y);
  }
  if (displays.displayType == kDisplayFirstPerson && party) return ShowFPViewFX(1, sound.hitSound);
  PlaySound(sound.hitSound, kSoundPlayWait);
  return 1;
}

int CGame::ShowHitFXAt(int x, int y) {
  if (displays.redrawNeeded && !RedrawAll()) return 0;
  if (displays.displayType == kDisplayOverhead) return ShowFX(settings.fxAttack, sound.hitSound, x, y);
  PlaySound(sound.hitSound, kSoundPlayWait);
  return 1;
}
