// The game object's boarding and leaving of vehicles: the character takes the vehicle's
// movement capability, tile and armour, the rate timers follow its speed factor, and a
// vehicle left behind goes back onto the map.
#include <cstdint>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/sound_set.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "game/qmap.h"

namespace {

constexpr int kAttribAgility = 1;
constexpr int kAttribIntelligence = 3;

// The rates in force made again for the vehicle aboard (or none), each timer kept at its share.
void UpdateRates(CGame& game) {
  game.UpdateFoodRate();
  game.UpdateLightRate();
  game.UpdatePoisonRate();
  game.UpdateTerrainEffectRate();
}

// The rate timers and the rates they count to. Changing vehicles rescales each timer once,
// from the old vehicle's rate to the new one's, as a single boarding does.
struct CRateTimers {
  // Each as wide as the field it keeps.
  decltype(CGameTurnState::foodCounter) foodCounter;
  decltype(CGameTurnState::foodRate) foodRate;
  decltype(CGameTurnState::lightCounter) lightCounter;
  decltype(CGameTurnState::lightRateInForce) lightRate;
  decltype(CGameTurnState::poisonPCRate) poisonRate;
  decltype(CGameTurnState::terrainRateInForce) terrainRate;
  decltype(CGameTurnState::terrainEffectCounter) terrainCounter;
  decltype(CGCreature::poisonCounter) poisonCounter;

  explicit CRateTimers(const CGame& game)
      : foodCounter(game.turn.foodCounter),
        foodRate(game.turn.foodRate),
        lightCounter(game.turn.lightCounter),
        lightRate(game.turn.lightRateInForce),
        poisonRate(game.turn.poisonPCRate),
        terrainRate(game.turn.terrainRateInForce),
        terrainCounter(game.turn.terrainEffectCounter),
        poisonCounter(PoisonCounter(game)) {}
  void Restore(CGame& game) const {
    game.turn.foodCounter = foodCounter;
    game.turn.foodRate = foodRate;
    game.turn.lightCounter = lightCounter;
    game.turn.lightRateInForce = lightRate;
    game.turn.poisonPCRate = poisonRate;
    game.turn.terrainRateInForce = terrainRate;
    game.turn.terrainEffectCounter = terrainCounter;
    if (game.turn.currentPC && game.turn.currentPC->creature) game.turn.currentPC->creature->poisonCounter = poisonCounter;
  }
  static decltype(CGCreature::poisonCounter) PoisonCounter(const CGame& game) {
    const CGPC* pc = game.turn.currentPC;
    return pc && pc->creature ? pc->creature->poisonCounter : 0;
  }
};

}  // namespace

int CGame::PlaceVehicle(CGVehicle* vehicle, int x, int y) {
  CVehicleList* list = world.vehicles.get();
  if (!vehicle || !list) return 0;
  int pos = 0;
  if (!list->AddFree(&pos, vehicle)) return 0;
  vehicle->id = static_cast<std::uint16_t>(pos);
  vehicle->x = static_cast<std::int16_t>(x);
  vehicle->y = static_cast<std::int16_t>(y);
  vehicle->state = 0;
  if (!PushVehicleToMap(vehicle)) {
    list->SetAt(pos, nullptr);
    return 0;
  }
  return 1;
}

int CGame::TakeVehicleAboard(CGVehicle* vehicle) {
  CGPC* pc = turn.currentPC;
  CGCreature* self = ActiveCreature();
  const CGVehicleDef* def = vehicle->def;
  pc->vehicle = vehicle;
  if (self && self->def) {
    self->def->terrain = def->terrain;
    self->def->tile = def->tile;
  }
  turn.partyTile = def->tile;
  if (def->ac >= 0)
    pc->vehicleAc = static_cast<std::int16_t>(
        def->ac + settings.pcAttribMod + (pc->attributes[kAttribAgility] + pc->attributes[kAttribIntelligence]) / 2);
  UpdateRates(*this);
  sound.stepSound = def->sounds[0];
  return 1;
}

void CGame::LeaveVehicleAboard() {
  CGPC* pc = turn.currentPC;
  CGCreature* self = ActiveCreature();
  pc->vehicle = nullptr;
  if (self && self->def) {
    self->def->terrain = pc->baseTerrain;
    self->def->tile = pc->baseTile;
  }
  turn.partyTile = pc->baseTile;
  pc->vehicleAc = -1;
  UpdateRates(*this);
  SetStepSound();
}

int CGame::BoardVehicle(CGVehicle* vehicle) {
  CGPC* pc = turn.currentPC;
  if (!pc || !vehicle || !vehicle->def) return 0;
  const CRateTimers before(*this);
  if (CGVehicle* aboard = pc->vehicle) {
    if (!ExitVehicle()) return 0;
    if (!PlaceVehicle(aboard, world.partyX, world.partyY)) {
      // Nowhere to leave it: the character stays aboard.
      before.Restore(*this);
      TakeVehicleAboard(aboard);
      if (aboard->def && aboard->def->sounds[1]) PlaySound(aboard->def->sounds[1], kSoundPlayLoop);
      return 0;
    }
  }
  // The sound first: a boarding that fails leaves the vehicle with the caller.
  if (vehicle->def->sounds[1] && !PlaySound(vehicle->def->sounds[1], kSoundPlayLoop)) return 0;
  before.Restore(*this);
  return TakeVehicleAboard(vehicle);
}

int CGame::ExitVehicle() {
  CGPC* pc = turn.currentPC;
  CGVehicle* vehicle = pc ? pc->vehicle : nullptr;
  if (!vehicle) return 0;
  if (vehicle->def && vehicle->def->sounds[1] && !PlaySound(vehicle->def->sounds[1], kSoundStop)) return 0;
  LeaveVehicleAboard();
  return 1;
}

int CGame::ForceBoard() {
  CGPC* pc = turn.currentPC;
  if (!pc || pc->vehicle) return 1;
  CGVehicle* vehicle = GetVehicleAt(world.partyX, world.partyY, 0);
  if (!vehicle || !IsTileBlocked(world.partyX, world.partyY, MoveCapability(), nullptr)) return 1;
  const int id = vehicle->id;
  if (!world.vehicles || world.vehicles->At(id) != vehicle || !RemoveQMapObjectAt(vehicle->x, vehicle->y, kQMapVehicle, id)) {
    PrintMessage("ERROR (ForceBoard): Failed");
    return 0;
  }
  world.vehicles->SetAt(id, nullptr);
  if (!BoardVehicle(vehicle)) {
    // Back where it stood.
    world.vehicles->SetAt(id, vehicle);
    PushVehicleToMap(vehicle);
    PrintMessage("ERROR (ForceBoard): Failed");
    return 0;
  }
  displays.redrawNeeded = 1;
  return 2;
}
