// The part of the game object that derives a character's armour, attack, damage, saves, spell
// points and carrying capacity from its attributes, class, race and gender.
#include "commands/derived_attributes.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "data/class_def.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "data/word_list.h"
#include "framework/console.h"
#include "framework/number_utils.h"
#include "game/game.h"

namespace {

// Positions in the attribute arrays of the character and of the class, race and gender records;
// AdjustAttrib's type uses the same numbers.
enum Attribute { kSTR = 0, kAGI = 1, kSTA = 2, kINT = 3, kWIS = 4, kCHA = 5 };
enum Save { kREF = 0, kFORT = 1, kWILL = 2 };
// Positions in baseStats. The definition keeps the last three as dice[0] to dice[2], so kDDB
// corresponds to dice[2].
enum BaseStat { kAC = 0, kAB = 1, kDiceCount = 2, kDiceSides = 3, kDDB = 4 };

// A class record of zeros, for a character that has none bound.
const CGClassDef& NoClass() {
  static const CGClassDef none;
  return none;
}

std::int16_t S16(int value) { return static_cast<std::int16_t>(value); }
// A negative value keeps its bit pattern: a damage bonus of -2 is stored as 65534 and reads as -2
// again through a signed 16-bit cast.
std::uint16_t U16(int value) { return static_cast<std::uint16_t>(value); }

int Scaled(int attribute, float multiplier) { return TruncToInt(static_cast<float>(attribute) * multiplier); }

// Thousandths; 64-bit so the product cannot overflow before it is cut to the field.
std::int32_t Capacity(const CGPC* pc, std::int16_t weightMult) {
  // With STA 10, STR 12 and a multiplier of 5, the capacity is 22 * 5 * 1000 = 110000.
  const std::int64_t sum = pc->attributes[kSTA] + pc->attributes[kSTR];
  return static_cast<std::int32_t>(sum * weightMult * 1000);
}

void SetVehicleAC(CGPC* pc, std::int16_t attribMod) {
  // A negative vehicleAc is left as it is, as is the value of a character without a vehicle or
  // vehicle definition.
  if (pc->vehicleAc < 0 || !pc->vehicle || !pc->vehicle->def) return;
  // The average is a whole number: INT 13 and AGI 10 give 11, and a vehicle AC of 4 with a
  // modifier of 1 then makes 16.
  const int average = (pc->attributes[kINT] + pc->attributes[kAGI]) / 2;
  pc->vehicleAc = S16(average + pc->vehicle->def->ac + attribMod);
}

// What an attribute moves besides itself.
enum Derived { kNoDerived, kDerivedDDB, kDerivedAB, kDerivedREF, kDerivedAC, kDerivedFORT, kDerivedWILL };
// Indexed by Derived, so both lists must keep the same order.
constexpr const char* kDerivedNames[] = {"", "DDB", "AB", "REF save", "AC", "FORT save", "WILL save"};
constexpr std::uint8_t kRecomputeCapacity = 1;
constexpr std::uint8_t kRecomputeVehicleAC = 2;

// What one attribute moves: up to two derived values, changed by a difference, and the totals to
// work out afresh afterwards. AdjustAttrib picks the rule by its type, so the table must stay in
// record order.
struct AttributeRule {
  const char* routine;  // as the refusals name the attribute
  Derived derived[2];
  std::uint8_t recompute;
};

// STR, AGI, STA, INT, WIS, CHA.
constexpr AttributeRule kAttributeRules[] = {
    {"STR", {kDerivedDDB, kNoDerived}, kRecomputeCapacity},
    {"DEX", {kDerivedAB, kDerivedREF}, kRecomputeVehicleAC},
    {"CON", {kDerivedAC, kDerivedFORT}, kRecomputeCapacity},
    {"INT", {kNoDerived, kNoDerived}, kRecomputeVehicleAC},
    {"WIS", {kDerivedWILL, kNoDerived}, 0},
    {"CHA", {kNoDerived, kNoDerived}, 0},
};

// 1 when the value moves with delta (or not at all); else the refusal line and 0.
int CheckDirection(const char* routine, Derived derived, int change, int delta) {
  // A change of 0 passes for either sign of delta, since a small step may vanish in scaling. A
  // negative multiplier is refused here, because raising the attribute would then lower the value.
  const bool rise = change > 0;
  if ((delta < 0 && rise) || (delta > 0 && change < 0)) {
    PrintMessage("ERROR (AdjustAttrib %s): Invalid %s %s %d", routine, kDerivedNames[derived],
                 rise ? "increase" : "decrease", change);
    return 0;
  }
  return 1;
}

// Moves the base value and the definition's value by the same amount, so whatever else the
// definition has gathered stays in it. Saves have no place in baseStats and change in the
// definition only.
void ApplyDerived(CGPC* pc, Derived derived, int change) {
  std::int16_t* b = pc->baseStats;
  CGCreatureDef* def = pc->creature->def;
  switch (derived) {
    case kDerivedDDB:
      b[kDDB] = S16(b[kDDB] + change);
      def->dice[2] = U16(def->dice[2] + change);
      break;
    case kDerivedAB:
      b[kAB] = S16(b[kAB] + change);
      def->ab = U16(def->ab + change);
      break;
    case kDerivedAC:
      b[kAC] = S16(b[kAC] + change);
      def->ac = U16(def->ac + change);
      break;
    case kDerivedREF:
    case kDerivedFORT:
    case kDerivedWILL: {
      std::int16_t& save = def->saves[derived == kDerivedREF ? kREF : derived == kDerivedFORT ? kFORT : kWILL];
      save = S16(save + change);
      break;
    }
    case kNoDerived:
      break;
  }
}

}  // namespace

void LevelIncrement(std::int16_t* value, std::int32_t level, std::uint8_t cadence, std::int16_t gain) {
  if (!value || level < 1) return;
  // At level 7 with cadence 3 and gain 2 there are 7 / 3 = 2 steps, so the value rises by 4.
  const std::int64_t steps = cadence ? level / cadence : level;
  *value = static_cast<std::int16_t>(*value + gain * steps);
}

// Changes baseStats only; a caller must copy the results to the definition itself. With 2 dice of
// 6 sides, a damage bonus of -5 becomes -2, so a roll of 2 gives 0. Without sides a negative bonus
// becomes 0.
int CGame::ClampPCSecStats(CGPC* pc) {
  if (!pc) return 0;
  std::int16_t* b = pc->baseStats;
  b[kAC] = std::max<std::int16_t>(b[kAC], 0);
  b[kAB] = std::max<std::int16_t>(b[kAB], 0);
  // The smallest roll then deals nothing: count dice of at least 1, less the count.
  if (b[kDDB] < 0) b[kDDB] = b[kDiceSides] == 0 ? 0 : std::max(b[kDDB], S16(-b[kDiceCount]));
  return 1;
}

// Builds a new character's values from the choices already in the record. Attributes come first,
// because everything after them reads the totals. It is meant for one run per character: another
// would add the race, gender and class modifiers to the attributes again. The refusals for race
// and gender come before the first write.
int CGame::CreateCharSetSecStats(CGPC* pc) {
  if (!pc || !pc->creature || !pc->creature->def) return 0;
  const CGClassDef* race = scenario.races ? scenario.races->Get(S16(pc->raceId)) : nullptr;
  if (!race) {
    PrintMessage("ERROR (CreateCharSetSecStats): Races definition undefined (required)");
    return 0;
  }
  const CGClassDef* gender = scenario.genders ? scenario.genders->Get(S16(pc->genderId)) : nullptr;
  if (!gender) {
    PrintMessage("ERROR (CreateCharSetSecStats): Gender definition undefined (required)");
    return 0;
  }
  // Unlike race and gender, a class is optional: the zero record adds nothing to the sums below.
  const CGClassDef& cls = pc->classDef ? *pc->classDef : NoClass();
  CGCreature* creature = pc->creature;
  CGCreatureDef* def = creature->def;

  // The first tile that isn't 0 wins, in the order class, race, gender; if all three are 0,
  // baseTile stays as it was.
  for (std::uint16_t tile : {cls.tile, race->tile, gender->tile})
    if (tile) {
      pc->baseTile = tile;
      break;
    }
  def->tile = pc->baseTile;

  std::int16_t* a = pc->attributes;
  // The sums replace the chosen values: 10 with modifiers of 1, 2 and -1 becomes 12.
  for (int i = 0; i < 6; ++i) a[i] = S16(a[i] + gender->attributes[i] + race->attributes[i] + cls.attributes[i]);

  std::int16_t* b = pc->baseStats;
  b[kAC] = S16(race->base.ac + cls.base.ac + a[kSTA]);
  b[kAB] = S16(Scaled(a[kAGI], settings.ccAbMult) + race->base.ab + cls.base.ab);
  // Dice count and sides come from the race alone, while the class adds to AC, AB and the damage
  // bonus.
  b[kDiceCount] = S16(race->base.diceCount);
  b[kDiceSides] = S16(race->base.diceSides);
  b[kDDB] = S16(Scaled(a[kSTR], settings.ccDdbMult) + race->base.ddb + cls.base.ddb);
  // Must run before the copies below, or the definition would receive the unclamped values.
  ClampPCSecStats(pc);

  def->ac = U16(b[kAC]);
  def->ab = U16(b[kAB]);
  def->dice[0] = U16(b[kDiceCount]);
  def->dice[1] = U16(b[kDiceSides]);
  def->dice[2] = U16(b[kDDB]);
  def->saves[kREF] = S16(cls.baseSaves[kREF] + settings.ccSaveMod + a[kAGI]);
  def->saves[kFORT] = S16(cls.baseSaves[kFORT] + settings.ccSaveMod + a[kSTA]);
  def->saves[kWILL] = S16(cls.baseSaves[kWILL] + settings.ccSaveMod + a[kWIS]);
  def->hp = U16(race->base.hp + cls.base.hp);
  creature->hp = S16(def->hp);

  // 1 takes INT and 2 takes WIS; other values leave the spell points alone. A modifier of 0 counts
  // as 100 percent. With INT 15 and 50 percent, 750 / 100 gives 7 points.
  if (cls.spellAttribute == 1 || cls.spellAttribute == 2) {
    const int percent = cls.spellModifiers[0] ? cls.spellModifiers[0] : 100;
    pc->sp = pc->maxSp = S16(a[cls.spellAttribute == 1 ? kINT : kWIS] * percent / 100);
  }

  // An existing spell list is kept without adding the start spells. Failing to create or fill a
  // new one only warns, and the character is still completed.
  if (cls.casterType == 1 && !pc->spells) {
    pc->spells = new (std::nothrow) CWArray;
    if (!pc->spells)
      PrintMessage("WARNING (CreateCharSetSecStats): Could not create known spells list");
    else if (!pc->spells->AddMany(cls.startSpells, cls.startSpells ? cls.startSpellCount : 0))
      PrintMessage("WARNING (CreateCharSetSecStats): Could not set start spells for known spells list");
  }

  if (!pc->inventory || !pc->inventory->InitList(scenario.itemDefs.get(), scenario.vehicleDefs.get()))
    PrintMessage("WARNING (CreateCharSetSecStats): Failed to initialize inventory");
  pc->weightCapacity = Capacity(pc, settings.ccWeightMult);
  pc->weight = pc->inventory ? static_cast<std::int32_t>(pc->inventory->GetInventoryWeight()) : 0;
  return 1;
}

// Works in two passes: both derived changes are computed and checked first, and only then is
// anything written, so a refusal of the second leaves the first undone too.
int CGame::AdjustAttrib(std::uint8_t type, std::int16_t delta) {
  CGPC* pc = turn.currentPC;
  if (!pc || !pc->creature || !pc->creature->def) {
    PrintMessage("ERROR (AdjustAttrib): Could not get PC object");
    return 0;
  }
  if (type > kCHA) {
    PrintMessage("ERROR (AdjustAttrib): Invalid type %d", type);
    return 0;
  }
  const AttributeRule& rule = kAttributeRules[type];
  const int before = pc->attributes[type];
  // Not below 1, and not past the field, where the sum would wrap to a low value.
  const int after = std::clamp(before + delta, 1, static_cast<int>(INT16_MAX));
  // The difference of the two scaled values is taken, not the scaled delta, so fractions add up
  // over several steps. At a multiplier of 0.5, going from 14 to 15 gives 7 - 7 = 0, and from 15
  // to 16 gives 8 - 7 = 1.
  int changes[2] = {};
  for (int i = 0; i < 2; ++i) {
    const Derived derived = rule.derived[i];
    if (derived == kDerivedDDB)
      changes[i] = Scaled(after, settings.ccDdbMult) - Scaled(before, settings.ccDdbMult);
    else if (derived == kDerivedAB)
      changes[i] = Scaled(after, settings.ccAbMult) - Scaled(before, settings.ccAbMult);
    else
      changes[i] = after - before;
    // A refusal changes nothing, the attribute included.
    if (derived != kNoDerived && !CheckDirection(rule.routine, derived, changes[i], delta)) return 0;
  }

  // Stored before the recomputations below, which read the attribute from the record.
  pc->attributes[type] = S16(after);
  for (int i = 0; i < 2; ++i) ApplyDerived(pc, rule.derived[i], changes[i]);
  if (rule.recompute & kRecomputeCapacity) pc->weightCapacity = Capacity(pc, settings.ccWeightMult);
  if (rule.recompute & kRecomputeVehicleAC) SetVehicleAC(pc, settings.pcAttribMod);
  return 1;
}

// Rebuilds the derived values from the present attributes and level, leaving the attributes
// themselves alone. Gender isn't looked up, because CreateCharSetSecStats already added its
// modifiers to the attributes. All refusals come before the first write.
int CGame::ResetAttribVals() {
  CGPC* pc = turn.currentPC;
  if (!pc) {
    PrintMessage("ERROR (ResetAttribVals): Could not get PC object");
    return 0;
  }
  const CGClassDef* cls = pc->classDef;
  if (!cls) {
    PrintMessage("ERROR (ResetAttribVals): Could not get PC class object");
    return 0;
  }
  const CGClassDef* race = scenario.races ? scenario.races->Get(S16(pc->raceId)) : nullptr;
  if (!race) {
    PrintMessage("ERROR (ResetAttribVals): Could not get race object %d", pc->raceId);
    return 0;
  }
  CGCreature* creature = pc->creature;
  if (!creature) {
    PrintMessage("ERROR (ResetAttribVals): Could not get PC creature object");
    return 0;
  }
  CGCreatureDef* def = creature->def;
  if (!def) {
    PrintMessage("ERROR (ResetAttribVals): Could not get PC creature definition object");
    return 0;
  }
  const std::int16_t* a = pc->attributes;
  const std::int32_t level = pc->level;

  std::int16_t ac = S16(race->base.ac + cls->base.ac + a[kSTA]);
  LevelIncrement(&ac, level, cls->acCadence, cls->perLevel.ac);
  std::int16_t ab = S16(Scaled(a[kAGI], settings.ccAbMult) + race->base.ab + cls->base.ab);
  LevelIncrement(&ab, level, cls->abCadence, cls->perLevel.ab);
  std::int16_t ddb = S16(Scaled(a[kSTR], settings.ccDdbMult) + race->base.ddb + cls->base.ddb);
  LevelIncrement(&ddb, level, cls->ddbCadence, cls->perLevel.ddb);

  // The definition's values carry what equipment and effects added: they move by the
  // difference only.
  std::int16_t* b = pc->baseStats;
  // Needs the old base value, so it must come before baseStats is overwritten. With a base AC of
  // 10, a definition AC of 14 and a new base of 12, the definition gets 14 + 12 - 10 = 16.
  def->ac = U16(def->ac + ac - b[kAC]);
  def->ab = U16(def->ab + ab - b[kAB]);
  def->dice[2] = U16(def->dice[2] + ddb - b[kDDB]);
  b[kAC] = ac;
  b[kAB] = ab;
  b[kDDB] = ddb;

  // The order must match the Save positions, since the loop uses one index for this array and the
  // class's save arrays.
  const int fromAttribute[3] = {a[kAGI], a[kSTA], a[kWIS]};  // REF, FORT, WILL
  for (int save = kREF; save <= kWILL; ++save) {
    std::int16_t value = S16(cls->baseSaves[save] + settings.ccSaveMod + fromAttribute[save]);
    LevelIncrement(&value, level, cls->saveCadences[save], S16(cls->levelSaves[save]));
    // Saves are set outright, as baseStats holds no earlier value to take a difference from.
    def->saves[save] = value;
  }
  pc->weightCapacity = Capacity(pc, settings.ccWeightMult);
  SetVehicleAC(pc, settings.pcAttribMod);
  return 1;
}
