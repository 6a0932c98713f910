// World-state commands that test and set single game values: Check and Set.
#include <algorithm>
#include <cstdint>

#include "commands/status_panel.h"
#include "data/creature.h"
#include "data/cspell.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "display/tile_set.h"
#include "framework/keyword_rules.h"
#include "game/game.h"
#include "script/commands_world.h"
#include "script/compare_range.h"
#include "script/script_option_rules.h"

namespace {

// --- Check ----------------------------------------------------------------------------------

// The value of a type; 0 after the type's own error line.
using ValueReader = int (*)(CGame& game, const ScriptArgView& args, std::int32_t* value);

// Check finds the row by its word, lets the reader fill in the value and then compares it. A
// reader that returns 0 has failed, and the command ends there.
struct CheckType {
  const char* word;
  ValueReader read;
};

const CGPC& Pc(const CGame& game) { return *game.turn.currentPC; }
// Without a map the readers get one shared default record, so testing a map value then compares
// that record's defaults and does not fail the command.
const CGMapData& Data(const CGame& game) {
  static const CGMapData kNone;
  return game.world.mapData ? *game.world.mapData : kNone;
}

// The comma joins two steps in one expression: the value is stored first, then 1 is returned as
// success. The other one-line readers use the same form.
int ReadGender(CGame& g, const ScriptArgView&, std::int32_t* v) { return *v = Pc(g).genderId, 1; }
int ReadRace(CGame& g, const ScriptArgView&, std::int32_t* v) { return *v = Pc(g).raceId, 1; }
int ReadClass(CGame& g, const ScriptArgView&, std::int32_t* v) { return *v = Pc(g).classId, 1; }
int ReadXP(CGame& g, const ScriptArgView&, std::int32_t* v) { return *v = Pc(g).xp, 1; }
int ReadLevel(CGame& g, const ScriptArgView&, std::int32_t* v) { return *v = Pc(g).level, 1; }
int ReadRep(CGame& g, const ScriptArgView&, std::int32_t* v) { return *v = Data(g).reputation, 1; }
int ReadCredit(CGame& g, const ScriptArgView&, std::int32_t* v) {
  return *v = g.context.creature ? g.context.creature->credit : 0, 1;
}
int ReadFacing(CGame& g, const ScriptArgView&, std::int32_t* v) { return *v = g.world.facing, 1; }
int ReadZoomFacing(CGame& g, const ScriptArgView&, std::int32_t* v) { return *v = g.zoom.facing, 1; }
int ReadFirstPerson(CGame& g, const ScriptArgView&, std::int32_t* v) {
  return *v = g.displays.displayType == kDisplayFirstPerson, 1;
}
int ReadNoMapWind(CGame& g, const ScriptArgView&, std::int32_t* v) { return *v = Data(g).wind == 0, 1; }
int ReadSave(CGame& g, const ScriptArgView&, std::int32_t* v) { return *v = Data(g).saveAllowed, 1; }
int ReadEncTable(CGame& g, const ScriptArgView&, std::int32_t* v) { return *v = Data(g).encTable, 1; }
// The tile number is argument 4, behind the tag, so this type needs five arguments where the
// others need four. Without a tile set the value is 0, as for a tile the set does not have.
int ReadTileDefined(CGame& g, const ScriptArgView& args, std::int32_t* v) {
  if (!args.Has(4)) return args.FailIn("-TILEDEFINED", "Argument underrun");
  *v = g.displays.ohTileSet && g.displays.ohTileSet->Get(args.U16(4)) ? 1 : 0;
  return 1;
}
// Gives 1 whatever the state of the game, so a test for == 1 holds.
int ReadParty(CGame&, const ScriptArgView&, std::int32_t* v) { return *v = 1, 1; }

constexpr CheckType kCheckTypes[] = {
    {"GENDER", ReadGender},        {"RACE", ReadRace},       {"CLASS", ReadClass},
    {"XP", ReadXP},                {"LEVEL", ReadLevel},     {"REP", ReadRep},
    {"CREDIT", ReadCredit},        {"DIR", ReadFacing},      {"ZMDIR", ReadZoomFacing},
    {"FP", ReadFirstPerson},       {"NOWINDMAP", ReadNoMapWind}, {"SAVE", ReadSave},
    {"ENCTAB", ReadEncTable},      {"TILEDEFINED", ReadTileDefined}, {"FEATURE-PARTY", ReadParty},
};

// --- Set ------------------------------------------------------------------------------------

using ValueWriter = int (*)(CGame& game, const ScriptArgView& args, std::int32_t value);

// Set passes argument 1 as a signed 32-bit number, and the writer brings it to the width of its
// field where that is narrower.
struct SetType {
  const char* word;
  ValueWriter write;
};

std::uint8_t& SkipTurns(CGame& g) { return g.turn.skipTurns; }

int WriteDelay(CGame& g, const ScriptArgView&, std::int32_t v) { return SkipTurns(g) = static_cast<std::uint8_t>(v), 1; }
// The sum is cut to 8 bits, so it wraps: 250 and 10 give 4. A negative value shortens the delay: 5
// and -2 give 3.
int WriteDelayMore(CGame& g, const ScriptArgView&, std::int32_t v) {
  return SkipTurns(g) = static_cast<std::uint8_t>(SkipTurns(g) + v), 1;
}
// Raises the counter but does not lower it: 3 against a present 5 changes nothing, 8 against 5
// gives 8.
int WriteDelayAtLeast(CGame& g, const ScriptArgView&, std::int32_t v) {
  if (static_cast<std::uint16_t>(v) > SkipTurns(g)) SkipTurns(g) = static_cast<std::uint8_t>(v);
  return 1;
}
int WriteMapModified(CGame& g, const ScriptArgView&, std::int32_t v) {
  g.SetMapModified(v);
  return 1;
}
// A size of 0 stays 0, since adding to it would make CheckZoom's ACTIVE test hold without a group.
// Only the low 8 bits of the value are added.
int WriteZoomGroup(CGame& g, const ScriptArgView&, std::int32_t v) {
  const std::int16_t size = g.turn.zmGroupSize;
  if (size) g.SetZoomGroupSize(static_cast<std::int16_t>(size + static_cast<std::uint8_t>(v)));
  return 1;
}
int WriteHP(CGame& g, const ScriptArgView&, std::int32_t v) {
  CGCreature* self = g.turn.currentPC->creature;
  if (!self) return 1;
  // Clamped before the cast, so 40000 gives 32767 and a negative value gives 0 instead of
  // wrapping.
  self->hp = static_cast<std::int16_t>(std::clamp<std::int32_t>(v, 0, INT16_MAX));
  g.UpdateStatusValue(kStatusHP, self->hp);
  return 1;
}
// The SP keep their distance below the maximum.
int WriteMaxSP(CGame& g, const ScriptArgView&, std::int32_t v) {
  CGPC& pc = *g.turn.currentPC;
  const std::int32_t maximum = std::clamp<std::int32_t>(v, 0, INT16_MAX);
  // Worked out before maxSp is overwritten, since it needs the old maximum. With 20 of 30 SP, a
  // new maximum of 50 gives 40; a new maximum of 5 would give -5 and so ends at 0.
  const std::int32_t sp = std::clamp<std::int32_t>(pc.sp - pc.maxSp + maximum, 0, INT16_MAX);
  pc.maxSp = static_cast<std::int16_t>(maximum);
  pc.sp = static_cast<std::int16_t>(sp);
  g.UpdateStatusValue(kStatusSP, pc.sp);
  return 1;
}
// Null without a map, so the writers below then skip the store and still report success.
CGMapData* MutableData(CGame& g) { return g.world.mapData.get(); }
int WriteEncTable(CGame& g, const ScriptArgView&, std::int32_t v) {
  if (CGMapData* data = MutableData(g)) data->encTable = static_cast<std::uint16_t>(v);
  return 1;
}
int WriteEGTable(CGame& g, const ScriptArgView&, std::int32_t v) {
  if (CGMapData* data = MutableData(g)) data->egTable = static_cast<std::uint8_t>(v);
  return 1;
}
int WriteZoomStart(CGame& g, const ScriptArgView&, std::int32_t v) {
  if (CGMapData* data = MutableData(g)) data->zmStartScript = static_cast<std::uint16_t>(v);
  return 1;
}
int WritePartyMarker(CGame& g, const ScriptArgView&, std::int32_t v) {
  g.ShowPartyMarker(v);
  return 1;
}

struct SpellPointSum {
  std::int64_t amount;
};
// Past 32 bits the SP end at their limit all the same; held there, no run of -MULT overflows
// the 64 bits.
int MultiplySP(SpellPointSum& s, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // The options multiply one after another: 10 with -MULT 3 -MULT 2 goes to 30, then to 60.
  s.amount = std::clamp<std::int64_t>(s.amount * args.U8(option.At()), INT32_MIN, INT32_MAX);
  return kOptionGoOn;
}
constexpr ScriptOptionRule<SpellPointSum> kMultiply[] = {{"-MULT", Values(kArgU8), MultiplySP}};

// [+|-][S]amount [-MULT m]...: in 64 bits, so neither the product nor the sum wraps; the SP
// stay within 0 and the largest 16-bit value.
int WriteSP(CGame& g, const ScriptArgView& args, std::int32_t) {
  const char* text = args.Text(1);
  // The sign is taken off before the number is read and applied only after -MULT. It chooses
  // between adding and subtracting; without one the amount replaces the SP.
  const char sign = text[0] == '+' || text[0] == '-' ? text[0] : 0;
  if (sign) ++text;
  std::int64_t amount = 0;
  // An S before the number takes the cost of a spell: S12 stands for the spCost of spell 12.
  if (text[0] == 'S') {
    const CGCSpellList* spells = g.scenario.cspells.get();
    if (!spells) return args.FailIn("PCSP", "No spell list");
    const int id = args.NumberIn(text + 1, ScriptArgKind::kU16);
    // A bad number is reported through the view, so this has to be asked before the ID is used.
    if (args.Failed()) return 0;
    const CGCSpell* spell = spells->Find(id);
    if (!spell) return args.FailIn("PCSP", "Could not get spell %d", id);
    amount = spell->spCost;
  } else {
    amount = args.NumberIn(text, ScriptArgKind::kS32);
    if (args.Failed()) return 0;
  }
  SpellPointSum sum{amount};
  if (WalkScriptOptions<kMultiply>(sum, args, 2, nullptr, "PCSP") == kOptionFailed) return 0;
  amount = sum.amount;
  CGPC& pc = *g.turn.currentPC;
  // From 25 SP, an amount of 5 with -MULT 2 gives 35 with '+', 15 with '-' and 10 without a sign.
  const std::int64_t sp = sign == '+' ? pc.sp + amount : sign == '-' ? pc.sp - amount : amount;
  pc.sp = static_cast<std::int16_t>(std::clamp<std::int64_t>(sp, sign == '+' ? INT16_MIN : 0, INT16_MAX));
  return 1;
}

constexpr SetType kSetTypes[] = {
    {"PCDELAY", WriteDelay},       {"PCDELAY+", WriteDelayMore},    {"PCDELAYMIN", WriteDelayAtLeast},
    {"SAVEBMAP", WriteMapModified}, {"ZMENEMIESC+", WriteZoomGroup}, {"PCHP", WriteHP},
    {"PCSPM", WriteMaxSP},         {"ENCTAB", WriteEncTable},       {"EGTABLE", WriteEGTable},
    {"ZMSTARTSCRIPT", WriteZoomStart}, {"DRAWPC", WritePartyMarker}, {"PCSP", WriteSP},
};

}  // namespace

// type condition value tag [tile]
int Check(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const CheckType* type = FindKeywordRule(args.Text(0), kCheckTypes);
  if (!type) return args.Fail("Unknown type: %s", args.Text(0));
  std::int32_t condition = kRangeInside;
  if (!args.Lookup(1, kRangeConditions, &condition)) return 0;
  std::int32_t value = 0;
  if (!type->read(game, args, &value)) return 0;
  const std::int32_t wanted = args.S32(2);
  // One number serves as both ends of the range, so == means equal and != different. With 120 XP,
  // "XP >= 100" holds and jumps to the tag; a test that does not hold returns 1 without a jump.
  return CompareRange(value, condition, ScriptRange{wanted, wanted}) ? args.JumpText(args.TagText(3)) : 1;
}

int Set(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const SetType* type = FindKeywordRule(args.Text(0), kSetTypes);
  if (!type) return args.Fail("Unknown type: %s", args.Text(0));
  // WriteSP ignores this number and reads the text of argument 1 again, because a sign or an S
  // changes its meaning there.
  return type->write(game, args, args.S32(1));
}
