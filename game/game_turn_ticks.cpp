// The game object's timers of a world turn: meals, the light burning down, the wind, and a
// creature's conditions (paralysis wearing off, poison, sleep).
#include <cstdint>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/power.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/number_utils.h"
#include "framework/random.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "rules/dice_roll.h"

namespace {

constexpr std::uint8_t kWindCalm = 5;
constexpr int kWindKeepChance = 25;  // a roll above this keeps the wind
// A sleeper whose count of failed saves reaches this wakes on its next tick without a roll, so no
// sleep lasts forever.
constexpr std::uint8_t kSleepCountMax = 64;

const char* NameOf(const CGCreature* creature) {
  const char* name = creature->GetName();
  return name ? name : "";
}

}  // namespace

// Returns 0 as soon as one member's EatFood fails, leaving the members after it unfed. The counter
// is cleared before anyone eats, so a failure doesn't bring the same meal back next turn. With
// foodRate 3, two ticks only count and the third is the meal.
int CGame::FoodTick() {
  if (turn.foodRate <= 0) return 1;
  if (++turn.foodCounter < turn.foodRate) return 1;
  turn.foodCounter = 0;
  if (!turn.party) return turn.currentPC ? EatFood(turn.currentPC) : 1;
  for (int slot = 1; slot <= turn.party->GetCount(); ++slot) {
    CGPC* member = turn.party->At(slot);
    // The creature test matters for the loop: EatFood answers 0 for a PC without one, which would
    // end the meal for everybody behind it.
    if (member && member->creature && member->creature->hp > 0 && !EatFood(member)) return 0;
  }
  return 1;
}

int CGame::EatFood(CGPC* pc) {
  if (!pc || !pc->creature) return 0;
  if (CGItem* food = pc->inventory ? pc->inventory->FindHeldByType(kItemFood) : nullptr) return DecInvItemCount(food);
  CGCreature* self = pc->creature;
  // A setting of 0 doesn't mean free hunger: one missed meal takes hp straight to 0. For the
  // active character CheckPCDead acts on that.
  if (!settings.noFoodDamage) {
    self->hp = 0;
    return 1;
  }
  const int maxHp = self->def ? self->def->hp : 0;
  int damage = static_cast<int>(PercentOfFloat(static_cast<float>(maxHp), settings.noFoodDamage));
  if (damage < 1) damage = 1;
  PrintMessage("Starvation damage: %d", damage);
  self->hp = static_cast<std::int16_t>(self->hp - damage);
  return 1;
}

// Darkness falls one tick after the last point burns, because the empty test stands at the top and
// the burn below it.
int CGame::LightTick() {
  if (turn.lightPoints <= 0) {
    if (world.mapData && world.mapData->darkness) {
      if (!turn.skipTurns) PrintMessage("IT'S DARK!");
      SetDark(1);
      displays.redrawNeeded = 1;
    }
    return 1;
  }
  std::uint16_t points = 1;
  // Without a light rate one point goes every tick. With one, a rate in force of 0 burns nothing,
  // and a rate of 4 burns lightReducedPoints on every fourth tick.
  if (settings.lightRate) {
    if (turn.lightRateInForce == 0) return 1;
    if (++turn.lightCounter < turn.lightRateInForce) return 1;
    turn.lightCounter = 0;
    points = turn.lightReducedPoints;
  }
  // Worked out as int so that burning 3 of the last 2 points gives -1, which is then stored as 0.
  const int left = turn.lightPoints - points;
  turn.lightPoints = static_cast<std::int16_t>(left < 0 ? 0 : left);
  if (displays.dark) PrintMessage("IT'S DARK!");
  return 1;
}

int CGame::WindTick() {
  if (turn.windCounter > 0) {
    --turn.windCounter;
    return 1;
  }
  turn.windCounter = 1;  // a roll every second turn
  if (RandomInt(1, 100) > kWindKeepChance) return 1;
  // With windCalm 20, rolls of 1 to 20 bring calm and 21 to 100 a direction, which may be the old
  // one again.
  if (RandomInt(1, 100) > settings.windCalm)
    turn.currentWind = static_cast<std::uint8_t>(RandomInt(1, 4));
  else
    turn.currentWind = kWindCalm;
  return 1;
}

int CGame::ConditionTick(CGCreature* c) {
  if (!c) return 1;
  if (c->armsParalyzed > 0) --c->armsParalyzed;
  if (c->legsParalyzed > 0) --c->legsParalyzed;
  // True only for the active character; another party member is treated like any creature here. It
  // also implies that turn.currentPC is set, which the uses below rely on.
  const bool isPC = c == ActiveCreature();

  if (c->poisonEffect) {
    bool hurts = true;
    std::uint16_t multiplier = 1;
    if (settings.poisonDurationRate) {
      const std::uint8_t rate = isPC ? turn.poisonPCRate : turn.poisonCreatureRate;
      multiplier = turn.poisonDamageMult;
      // A rate of 0 suspends the damage but leaves the poison in place. With rate 3 the counter
      // reaches 1, then 2, and the third tick hurts and starts it over.
      if (rate == 0) {
        hurts = false;
      } else if (++c->poisonCounter < rate) {
        hurts = false;
      } else {
        c->poisonCounter = 0;
      }
    }
    if (hurts) {
      const CGPower* power = GetEffectPower(c->poisonEffect);
      const int damage = power ? DiceRoll(power->dice[0], power->dice[1], power->dice[2]) * multiplier : 0;
      // May fall below 0. Death isn't handled here: the callers follow up with CheckPCDead or
      // ApplyAttackResult.
      c->hp = static_cast<std::int16_t>(c->hp - damage);
      if (isPC) {
        PrintMessage("Poison damage: %d", damage);
        // A poison's two parameters are its display type and sound.
        if (power) ShowPartyFX(power->param[0], power->param[1]);
      } else {
        PrintMessage("%s takes poison damage: %d", NameOf(c), damage);
      }
    }
  }

  if (c->sleepEffect && (!isPC || (turn.currentPC->pcFlags & kPCAsleep))) {
    if (isPC)
      PrintMessage("You are asleep!");
    else
      PrintMessage("%s is asleep!", NameOf(c));
    if (c->sleepCount < kSleepCountMax) {
      const int save = GetPowerSave(GetEffectPower(c->sleepEffect), kSaveWill, c, isPC ? 1 : 0);
      DebugMessage("Sleep save=%d (%d)", save, c->wakeValue);
      // The save has to reach wakeValue: against 12, an 11 sleeps on and a 12 wakes.
      if (save < c->wakeValue) {
        ++c->sleepCount;
        return 1;
      }
    }
    if (isPC)
      PrintMessage("You wake up!");
    else
      PrintMessage("%s wakes up!", NameOf(c));
    // Count and wake value go with the effect, so that a later sleep doesn't start with this one's
    // failures.
    c->sleepEffect = 0;
    c->sleepCount = 0;
    c->wakeValue = 0;
    if (isPC) turn.currentPC->pcFlags = static_cast<std::uint8_t>(turn.currentPC->pcFlags & ~kPCAsleep);
  }
  return 1;
}
