// The game object's statistics of one creature for the cheat menu: name, condition, hit
// points, combat values, saves, resistances and powers.
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/effect.h"
#include "data/npc_def.h"
#include "data/power.h"
#include "data/resistance_groups.h"
#include "framework/console.h"
#include "game/game.h"

namespace {

int S16(std::uint16_t value) { return static_cast<std::int16_t>(value); }

// A missing power and one without a name both read NONE.
const char* PowerName(const CGPower* power) { return power && power->name ? power->name : "NONE"; }

}  // namespace

// Returns 0 and prints nothing without a creature or its definition, otherwise 1.
int CGame::ShowCreatureInfo(CGCreature* creature) {
  if (!creature || !creature->def) return 0;
  const CGCreatureDef* def = creature->def;
  const char* defName = def->name ? def->name : "";
  if (creature->npcDef && creature->npcDef->name)
    PrintMessage("NAME: %s (%s)", creature->npcDef->name, defName);
  else
    PrintMessage("NAME: %s", defName);
  PrintPrompt("Condition:");
  ShowConditionLine(creature);
  if (creature->delay) PrintMessage("Delay: %d", creature->delay);
  PrintMessage("HP: %d/%d", creature->hp, S16(def->hp));
  // The three dice values are count, sides and bonus: 2, 6 and 3 print as (2d6+3).
  PrintMessage("AC: %d  Attack: %d (%dd%d+%d)", S16(def->ac), S16(def->ab), S16(def->dice[0]), S16(def->dice[1]),
               S16(def->dice[2]));
  if (def->range || def->attackDelay) PrintMessage("Range: %d  Delay: %d", S16(def->range), def->attackDelay);
  PrintMessage("Saves: %d %d %d", def->saves[0], def->saves[1], def->saves[2]);
  PrintPrompt("Resistance: %d ", def->resistance);
  // The prompt leaves its line open; when no resistance group is displayed, the line is ended
  // here.
  if (!DisplayResistGroup(scenario.resistances.get(), def->resistance)) PrintNewLine();
  // Id 0, an absent effect table, an unknown effect and an effect without a power all give null,
  // which PowerName turns into NONE.
  const auto effectPower = [&](std::uint16_t id) -> const CGPower* {
    const CGEffect* effect = id && scenario.effects ? scenario.effects->At(id) : nullptr;
    return effect ? effect->GetPower() : nullptr;
  };
  PrintMessage("Attack result power: %s", PowerName(effectPower(def->arEffect)));
  PrintMessage("Special power: %s", PowerName(def->power));
  // The second special power comes from the powerEffect. When that id is set, CreaturePower uses
  // it in place of the one printed above, even if the lookup finds nothing.
  PrintMessage("Special power: %s", PowerName(effectPower(def->powerEffect)));
  PrintNewLine();
  return 1;
}
