// The game object's rates in force: the scenario's food, light, poison and terrain-effect
// rates made into moves per event for the current map and scaled by the vehicle's speed
// factor, with each timer rescaled so that a change keeps the share of the wait already done.
#include <cstdint>

#include "data/creature.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/number_utils.h"
#include "game/game.h"

namespace {

// The vehicle's factor for a rate. A rate of at least 1 stays at least 1: a fast vehicle
// must not stop the meals or the light. A factor that is not above 0 (or not a number) is
// no factor: the rates stay as they are on foot.
std::uint16_t ScaleRate(std::uint32_t rate, const float* factor) {
  if (!factor || !(*factor > 0.0f)) return static_cast<std::uint16_t>(rate);
  const float scaled = static_cast<float>(rate) * *factor;
  std::uint32_t result = scaled >= 65535.0f ? 65535u : scaled > 0.0f ? static_cast<std::uint32_t>(scaled) : 0u;
  if (result == 0 && rate >= 1) result = 1;
  return static_cast<std::uint16_t>(result);
}

// A timer counting to oldRate keeps its share of the wait under newRate.
template <typename T>
void RescaleTimer(T* timer, int oldRate, int newRate) {
  if (oldRate <= 0 || newRate <= 0) return;
  const double scaled = static_cast<double>(*timer) * newRate / oldRate + 0.5;
  *timer = static_cast<T>(static_cast<long long>(scaled));
}

// A rate pair of the scenario (moves per event, and what each event takes) over the base
// food rate, reduced by their greatest common divisor. The product is a byte and wraps at
// 256; a product that wraps to 0 leaves no rate, and that light or poison never burns.
struct ReducedRate {
  std::uint8_t moves;
  std::uint8_t amount;
};
ReducedRate ReduceRate(std::uint8_t rate, std::uint8_t amount, std::int16_t foodRate) {
  const std::uint8_t n = foodRate > 0 ? static_cast<std::uint8_t>(static_cast<std::uint32_t>(rate) * foodRate) : 0;
  const int g = GreatestCommonDivisor(n, amount);
  return {static_cast<std::uint8_t>(n / g), static_cast<std::uint8_t>(amount / g)};
}

// The speed factor of the active character's vehicle, or nullptr for no scaling.
const float* VehicleFactor(const CGPC* pc) {
  return pc && pc->vehicle && pc->vehicle->def ? &pc->vehicle->def->speed : nullptr;
}

}  // namespace

std::int16_t CGame::GetBaseFoodRate() const {
  const CGMapData* data = world.mapData.get();
  return data && data->food >= 0 ? data->food : settings.food;
}

int CGame::UpdateFoodRate() {
  const std::int16_t base = GetBaseFoodRate();
  std::int16_t rate = base;
  if (base > 0) rate = static_cast<std::int16_t>(ScaleRate(static_cast<std::uint32_t>(base), VehicleFactor(turn.currentPC)));
  RescaleTimer(&turn.foodCounter, turn.foodRate, rate);
  turn.foodRate = rate;
  return 1;
}

int CGame::UpdateLightRate() {
  if (!settings.lightRate) return 1;
  const ReducedRate light = ReduceRate(settings.lightRate, settings.lightPointRate, GetBaseFoodRate());
  turn.lightReducedRate = light.moves;
  turn.lightReducedPoints = light.amount;
  const auto inForce = static_cast<std::uint8_t>(ScaleRate(turn.lightReducedRate, VehicleFactor(turn.currentPC)));
  RescaleTimer(&turn.lightCounter, turn.lightRateInForce, inForce);
  turn.lightRateInForce = inForce;
  return 1;
}

int CGame::UpdatePoisonRate() {
  if (!settings.poisonDurationRate) return 1;
  const ReducedRate poison = ReduceRate(settings.poisonDurationRate, settings.poisonDamageRate, GetBaseFoodRate());
  turn.poisonCreatureRate = poison.moves;
  turn.poisonDamageMult = poison.amount;
  const auto pcRate = static_cast<std::uint8_t>(ScaleRate(turn.poisonCreatureRate, VehicleFactor(turn.currentPC)));
  if (CGCreature* self = ActiveCreature()) RescaleTimer(&self->poisonCounter, turn.poisonPCRate, pcRate);
  turn.poisonPCRate = pcRate;
  return 1;
}

int CGame::UpdateTerrainEffectRate() {
  if (!turn.terrainEffect || !turn.terrainEffectRate) return 1;
  const std::int16_t base = GetBaseFoodRate();
  const int food = base > 0 ? base : 0;
  turn.terrainReducedFoodRate = static_cast<std::uint16_t>(food / GreatestCommonDivisor(food, turn.terrainEffectRate));
  const std::uint16_t inForce = ScaleRate(turn.terrainReducedFoodRate, VehicleFactor(turn.currentPC));
  RescaleTimer(&turn.terrainEffectCounter, turn.terrainRateInForce, inForce);
  turn.terrainRateInForce = inForce;
  turn.terrainDelay = static_cast<std::uint16_t>(inForce > 0 ? inForce - 1 : 0);
  return 1;
}

int CGame::ClearTerrainEffectRate() {
  turn.terrainEffectRate = 0;
  turn.terrainReducedFoodRate = 0;
  turn.terrainRateInForce = 0;
  turn.terrainDelay = 0;
  return 1;
}
