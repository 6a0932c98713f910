// The game object's effects of effects.dat: applied to the party or to a creature through
// their powers, and looked up by ID, by tile (its group is the effect ID) and by map cell.
#include <cstdint>

#include "data/effect.h"
#include "data/power.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "game/game.h"

int CGame::DoEffect(int effectId, CGCreature* source, CGCreature* target) {
  CGEffect* effect = GetEffect(effectId);
  if (!effect) {
    PrintMessage("ERROR (DoEffect): Effect %d undefined", effectId);
    return 0;
  }
  CGPower* power = effect->GetPower();
  return power ? DoPower(power, source, target) : 1;
}

int CGame::DoEffectObj(CGEffect* effect, CGCreature* source) {
  if (!effect) {
    PrintMessage("ERROR (DoEffect): Effect undefined");
    return 0;
  }
  CGPower* power = effect->GetPower();
  return power ? DoPower(power, source, nullptr) : 1;
}

int CGame::DoEffectNPC(int effectId, CGCreature* target, CGCreature* source, const CEffectModifier* modifier) {
  CGEffect* effect = GetEffect(effectId);
  if (!effect) return 0;
  CGPower* power = effect->GetPower();
  return power ? DoPowerNPC(power, target, source, modifier) : 1;
}

CGEffect* CGame::GetEffect(int id) { return scenario.effects ? scenario.effects->At(id) : nullptr; }

CGPower* CGame::GetEffectPower(int id) {
  CGEffect* effect = GetEffect(id);
  return effect ? effect->GetPower() : nullptr;
}

CGEffect* CGame::GetTileEffect(std::uint16_t tile) { return GetEffect(GetTileGroup(tile)); }

CGEffect* CGame::GetTerrainEffectAt(int x, int y) {
  std::uint16_t tile = 0;
  // A position beyond an edge has its border's tile.
  GetTileLinked(&x, &y, &tile);
  return tile ? GetTileEffect(tile) : nullptr;
}

int CGame::GetTerrainEffectIDAt(int x, int y) {
  if (!scenario.effects) return 0;
  std::uint16_t tile = 0;
  GetTileLinked(&x, &y, &tile);
  // A group that names no effect is no terrain effect.
  const int group = tile ? GetTileGroup(tile) : 0;
  return GetEffect(group) ? group : 0;
}
