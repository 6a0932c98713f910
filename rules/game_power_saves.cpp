// The game object's saving throw against a power: a percent roll plus the creature's save of
// the power's type, with the active character's roll bonus against the party.
#include <climits>
#include <cstdint>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/point_counter_mods.h"
#include "data/power.h"
#include "framework/console.h"
#include "framework/random.h"
#include "game/game.h"
#include "rules/power_rules.h"

namespace {

struct SaveKind {
  std::uint8_t type;
  int index;  // in the definition's REF, FORT, WILL
  std::uint8_t modTarget;
  char letter;
};

constexpr SaveKind kSaveKinds[] = {
    {kSaveFort, 1, kModFort, 'F'},
    {kSaveRef, 0, kModRef, 'R'},
    {kSaveWill, 2, kModWill, 'W'},
};

const SaveKind* FindSaveKind(int type) {
  for (const SaveKind& kind : kSaveKinds)
    if (kind.type == type) return &kind;
  return nullptr;
}

}  // namespace

int CGame::GetPowerSave(CGPower* power, int defaultType, CGCreature* creature, int addPCBonus) {
  if (!power || !creature || !creature->def) {
    PrintMessage("ERROR (GetPowerSave): Missing parameter");
    return kPowerSaveError;
  }
  const int type = power->saveType ? power->saveType : defaultType;
  const SaveKind* kind = FindSaveKind(type);
  if (!kind) {
    PrintMessage("ERROR (GetPowerSave): Invalid save type (%d)", type);
    return kPowerSaveError;
  }
  const int roll = RandomInt(1, 100);
  int modified = roll + creature->def->saves[kind->index];
  if (addPCBonus) modified += GetPCRollBonus(kind->modTarget);
  if (settings.messageLevel >= 3 && IsPCCreature(creature))
    PrintMessage("Save: %c  Roll: %d  Modified: %d", kind->letter, roll, modified);
  if (roll == 100) {
    PrintMessage("Critical success!");
    return INT_MAX;
  }
  if (roll == 1) {
    PrintMessage("Critical failure!");
    return 1;
  }
  return modified;
}
