// The game object's terrain effect: the power of the effect under the party, applied on the
// timing of its frequency and turn rate while the party stays on such tiles.
#include <cstdint>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/effect.h"
#include "data/pc.h"
#include "data/power.h"
#include "framework/console.h"
#include "game/game.h"

int CGame::DoTerrainEffect(int effectId, CGCreature* source, CGCreature* target) {
  CGEffect* effect = GetEffect(effectId);
  if (!effect) {
    PrintMessage("ERROR (DoTerrainEffect): No effect defined");
    return 0;
  }
  CGPower* power = effect->GetPower();
  if (!power) return 1;

  CGameTurnState& t = turn;
  if (t.terrainEffectCounter > 0) {
    --t.terrainEffectCounter;
    return 1;
  }
  t.terrainEffectCounter = power->frequency;
  if (t.terrainEffect == effectId) {
    // Steps banked by a fast move, or applications still pending, stand for this one.
    if (t.terrainStepCount >= power->frequency + 1) {
      t.terrainStepCount = static_cast<std::uint8_t>(t.terrainStepCount - (power->frequency + 1));
      return 1;
    }
    if (t.pendingTerrainSteps) {
      --t.pendingTerrainSteps;
      return 1;
    }
  } else {
    if (t.terrainEffect) {
      t.terrainStepCount = 0;
      t.pendingTerrainSteps = 0;
    }
    t.terrainEffect = static_cast<std::uint16_t>(effectId);
    t.terrainEffectRate = power->turnRate;
    if (t.terrainEffectRate)
      UpdateTerrainEffectRate();
    else
      ClearTerrainEffectRate();
  }
  t.pendingTerrainSteps = static_cast<std::uint8_t>(t.pendingTerrainSteps + t.terrainDelay);

  if (!t.party || t.splitTurn) return DoPower(power, source, target) ? 1 : 0;
  int result = 1;
  for (int slot = 1; slot <= t.party->capacity; ++slot) {
    CGPC* member = t.party->At(slot);
    if (!member || !member->creature || !member->creature->def || member->creature->hp <= 0) continue;
    member->creature->def->pc = member;
    if (!DoPower(power, source, member->creature)) result = 0;
  }
  return result;
}
