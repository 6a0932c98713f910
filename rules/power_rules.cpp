#include "rules/power_rules.h"

#include <utility>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/power.h"
#include "framework/sound_set.h"
#include "game/game.h"

CGPC* PCOfCreature(CGame& game, CGCreature* creature) {
  CGPC* current = game.turn.currentPC;
  if (!creature) return current;
  if (creature->def && creature->def->pc) return creature->def->pc;
  // A creature healing itself is no character: the party's items and resistances stay out.
  if (current && (current->creature == creature || IsPCCreature(creature))) return current;
  return nullptr;
}

int IsPCCreature(const CGCreature* creature) {
  return creature && creature->def && creature->def->aiMode == kAIModePC ? 1 : 0;
}

const char* PowerName(const CGPower* power) { return power && power->name ? power->name : ""; }

const char* CreatureName(const CGCreature* creature) {
  const char* name = creature ? creature->GetName() : nullptr;
  return name ? name : "";
}

int CreatureMaxHP(const CGCreature* creature) { return creature && creature->def ? creature->def->hp : 0; }

void PlayEvadedSound(CGame& game) { game.PlaySound(kSoundEvaded, kSoundPlayWait); }

CActingPC::CActingPC(CGame& game, CGPC* pc) : game_(game), saved_(game.turn.currentPC) {
  if (pc) game_.turn.currentPC = pc;
}

CActingPC::~CActingPC() { game_.turn.currentPC = saved_; }

int RunPowerScript(CGame& game, CGPower* power, CGCreature* source, CGCreature* target) {
  // The slot and the current creature are the starter's again afterwards: a power used from
  // inside a script must not change what that script works on.
  CScriptCallContext& context = game.context;
  CGCreature* keptCreature = context.creature;
  CScriptObject keptObject = std::move(context.object);
  context.creature = source;
  context.object.Set(target);
  const int ran = game.RunLoadedScript(power->script, kScriptTypePower, 0);
  context.creature = keptCreature;
  context.object = std::move(keptObject);
  return ran;
}
