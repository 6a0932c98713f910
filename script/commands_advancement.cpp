// Advancement commands: morale, point-counter modifiers, complex spells, point-based
// resistances, experience, reputation and attributes of the current PC.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <new>

#include "commands/status_panel.h"
#include "data/class_def.h"
#include "data/cspell.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/pc_resistances.h"
#include "data/point_counter_mods.h"
#include "data/word_list.h"
#include "framework/console.h"
#include "framework/number_utils.h"
#include "game/game.h"
#include "rules/pc_morale.h"
#include "script/compare_range.h"
#include "script/pc_holdings.h"
#include "script/script_command_groups.h"
#include "script/script_option_rules.h"

namespace {

// CASTERDURMOD: multiplier x level / divisor.
std::int32_t ClassAmount(const CGPC& pc) {
  // A PC without a class gets 0, which the commands below treat as no class part at all.
  if (!pc.classDef) return 0;
  const std::int32_t amount = pc.classDef->casterDurationMods[0] * pc.level;
  const int divisor = pc.classDef->casterDurationMods[1];
  // A divisor of 0 means undivided. With multiplier 3, divisor 2 and level 5 the result is 15 / 2,
  // cut to 7.
  return divisor ? amount / divisor : amount;
}
// CPCMMAX: per-level x level + base, in 16 bits as the class keeps it.
std::int16_t ClassCap(const CGPC& pc) {
  if (!pc.classDef) return 0;
  // Index 1 is the part per level and index 0 the base: 2 per level with base 10 gives 20 at level
  // 5.
  return static_cast<std::int16_t>(pc.classDef->pointCounterMax[1] * pc.level + pc.classDef->pointCounterMax[0]);
}

// A "-CAMAX" value: "PC" the class cap, else the number.
std::int32_t CapOf(const CGPC& pc, const ScriptArgView& args, int at) {
  // A result of 0, whether from the class or from the script, switches the cap off in both
  // commands that use it.
  return args.IsOption(at, "PC") ? ClassCap(pc) : args.S16(at);
}

// --- GivePCMB ---------------------------------------------------------------------------------

int GivePCMB(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CPCMorale* morale = game.turn.pcMorale.get();
  if (!morale || !morale->Add(game.turn.currentPC, args.S32(0), args.S32(1), args.S32(2)))
    return FailedQuietly(args);
  return 1;
}

// --- GivePointCM, RemovePointCM ---------------------------------------------------------------

constexpr ScriptWordEntry kModTargetWords[] = {{"ALL", kModAll}, {"AC", kModAC},     {"AB", kModAB},
                                               {"FORT", kModFort}, {"REF", kModRef}, {"WILL", kModWill},
                                               {"NONE", kModNone}};
constexpr ScriptWordTable kModTargets = WordTable(kModTargetWords, nullptr, true);

// What the options collect before GivePointCM acts. The defaults stand for options left out;
// classAmount 0 and cap 0 mean none, and a null tag means the script simply goes on.
struct PointMod {
  const CGPC& pc;
  std::uint16_t group = 0;
  std::int32_t points = 1;
  std::uint8_t useMax = 1;
  std::uint8_t type = kModAll;
  const char* tag = nullptr;
  std::int32_t classAmount = 0;
  std::int32_t cap = 0;
};

int ModPoints(PointMod& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  m.points = args.S16(option.At());
  return kOptionGoOn;
}
int ModType(PointMod& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  std::int32_t type = 0;
  kModTargets.ValueOf(args.Text(option.At()), &type);
  m.type = static_cast<std::uint8_t>(type);
  return kOptionGoOn;
}
// Only stores the amount. GivePointCM combines it after the walk, so -CAMOD may stand before or
// after -PTS and -UM.
int ModClassAmount(PointMod& m, const ScriptArgView&, const ScriptOptionWalk&) {
  m.classAmount = ClassAmount(m.pc);
  return kOptionGoOn;
}
int ModCap(PointMod& m, const ScriptArgView& args, const ScriptOptionWalk& option) {
  m.cap = CapOf(m.pc, args, option.At());
  return kOptionGoOn;
}

// A cap: PC or a number.
constexpr ScriptValues kCap = Values(kArgS16);

constexpr ScriptOptionRule<PointMod> kPointModOptions[] = {
    OptionValue<&PointMod::group>("-GR"), {"-PTS", Values(kArgS16), ModPoints}, OptionValue<&PointMod::useMax>("-UM"),
    {"-TYPE", Values(kArgU8), ModType},  // a target word or its number
    OptionText<&PointMod::tag>("-TAGNE"), {"-CAMOD", 0, ModClassAmount},        {"-CAMAX", kCap, ModCap},
};

// The way out when nothing was changed: a jump to the -TAGNE tag if one was given, otherwise plain
// success.
int NoEffectJump(const ScriptArgView& args, const char* tag) { return tag ? args.JumpText(tag) : 1; }

// Collects all options first, then works out the points, limits them by the cap and files them
// under the type and group. Nothing on the PC changes if an option is refused.
int GivePointCM(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CGPC& pc = *game.turn.currentPC;
  PointMod mod{pc};
  if (WalkScriptOptions<kPointModOptions>(mod, args, 0) == kOptionFailed) return 0;
  if (!CheckCreatePointCMList(&pc.pointMods)) return FailedQuietly(args);
  // The class amount is multiplied by useMax and the points are added on top: class amount 4,
  // useMax 3 and 2 points give 14. Without a class amount useMax does not multiply anything here.
  std::int32_t points = mod.classAmount ? mod.classAmount * mod.useMax + mod.points : mod.points;
  // With a cap, the room for this group replaces the points; when none is left the next test takes
  // the no-effect way.
  if (mod.cap) points = pc.pointMods->GetRoom(points, mod.cap, mod.group);
  if (points <= 0) return NoEffectJump(args, mod.tag);
  // Points beyond 16 bits are held at the limit, so 40000 is passed as 32767 and does not turn
  // negative. Of the results, 0 is an error and 3 means no effect; others count as success.
  const int set = pc.pointMods->SetGroup(mod.type, mod.group, SaturateS16(points), mod.useMax);
  if (set == 0) return args.Fail("Could not add new point counter mod");
  if (set == 3) return NoEffectJump(args, mod.tag);
  return 1;
}

// A limit of 0 removes nothing. -PTS and -NOMAX each set both limit and bySign, so the later of
// the two decides.
struct ModRemoval {
  std::int32_t limit = 0;
  bool bySign = false;
  const char* tag = nullptr;
};

int RemoveUpTo(ModRemoval& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  r.limit = args.S16(option.At());
  r.bySign = false;
  return kOptionGoOn;
}
int RemoveBySign(ModRemoval& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  r.limit = args.S16(option.At());
  r.bySign = true;
  return kOptionGoOn;
}

constexpr ScriptOptionRule<ModRemoval> kRemovalOptions[] = {{"-PTS", Values(kArgS16), RemoveUpTo},
                                                            {"-NOMAX", Values(kArgS16), RemoveBySign},
                                                            OptionText<&ModRemoval::tag>("-TAGNE")};

int RemovePointCM(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  ModRemoval removal;
  if (WalkScriptOptions<kRemovalOptions>(removal, args, 0) == kOptionFailed) return 0;
  CPointCounterModList* mods = game.turn.currentPC->pointMods;
  // Starts as 2, the code for nothing removed, so a PC without modifiers or a limit of 0 ends at
  // the tag and not in an error.
  int removed = 2;
  if (mods && removal.limit != 0) removed = removal.bySign ? mods->RemoveSign(removal.limit) : mods->RemoveOne(removal.limit);
  if (removed == 0) return args.Fail("Error in remove");
  if (removed == 2) return NoEffectJump(args, removal.tag);
  return 1;
}

// --- GiveCSpells, GiveCSpellsEx ---------------------------------------------------------------

// The result codes SFLAG can take.
constexpr std::uint8_t kSpellNothing = 0;
constexpr std::uint8_t kSpellGiven = 1;
constexpr std::uint8_t kSpellNotOfClass = 2;
constexpr std::uint8_t kSpellKnown = 3;
constexpr std::uint8_t kSpellTooCostly = 4;

// State of one run of GiveCSpells or GiveCSpellsEx. success starts true and is cleared by the
// first failed check; code is what -RESULTFLAG stores at the end.
struct Teaching {
  CGame& game;
  CGPC& pc;
  std::uint16_t id = 0;
  bool success = true;
  std::uint8_t code = kSpellNothing;
  const char* tag = nullptr;
  bool inverted = false;
  bool resultFlag = false;
  bool verify = true;  // GiveCSpellsEx's switches
  bool give = true;
};

// 1 when the PC may learn the spell; else success is 0 and the code says why.
bool Verified(Teaching& t) {
  const CGClassDef* cls = t.pc.classDef;
  const CGCSpellList* spells = t.game.scenario.cspells.get();
  const CGCSpell* spell = spells ? spells->Find(t.id) : nullptr;
  // The order of the tests picks the code when several apply: a spell outside the class list
  // reports that, even if the PC already knows it or could not afford it.
  if (!cls || !cls->HasSpell(t.id))
    t.code = kSpellNotOfClass;
  else if (t.pc.spells && t.pc.spells->Contains(t.id))
    t.code = kSpellKnown;
  else if (spell && spell->spCost > t.pc.maxSp)
    t.code = kSpellTooCostly;
  else if (spell)
    return true;
  // Also reached when the class lists the spell but the scenario does not hold it. The code then
  // keeps its earlier value, which is 0 on a first check.
  t.success = false;
  return false;
}

bool Taught(Teaching& t) {
  // The PC's list is created with the first spell. Whether the spell is already known is
  // Verified's question and is not asked here.
  if (!t.pc.spells) t.pc.spells = new (std::nothrow) CWArray;
  if (!t.pc.spells || !t.pc.spells->Add(t.id)) return false;
  t.code = kSpellGiven;
  return true;
}

// After a failed check the spells are left alone, but the tag and the result flag are still
// read: the code of the failure is what SFLAG is given.
int SpellVerify(Teaching& t, const ScriptArgView&, const ScriptOptionWalk& option) {
  if (!t.id) return option.Fail("ID undefined");
  // Once a check has failed no further one is made, so the code of the first failure survives.
  if (t.success) Verified(t);
  return kOptionGoOn;
}
// Options of GiveCSpells act as they are read. -VERIFY -GIVE teaches only after a passed check,
// -GIVE alone teaches unchecked, and -GIVE -VERIFY teaches the spell and then fails because it is
// known.
int SpellGive(Teaching& t, const ScriptArgView&, const ScriptOptionWalk& option) {
  if (!t.id) return option.Fail("ID undefined");
  if (!t.success) return kOptionGoOn;
  if (!Taught(t)) return option.Fail("Could not append new spell to list");
  return kOptionGoOn;
}
int SpellTag(Teaching& t, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const char* text = args.TagText(option.At());
  // A leading '!' is cut from the tag and turns the condition round: \"!DONE\" jumps to DONE on
  // failure, \"DONE\" on success.
  t.inverted = text[0] == '!';
  t.tag = t.inverted ? text + 1 : text;
  return kOptionGoOn;
}
// Sets both switches, so the later of -VERIFY and -GIVE holds. They affect only the spells listed
// after them; before either, a spell is both verified and taught.
int OnlyVerify(Teaching& t, const ScriptArgView&, const ScriptOptionWalk&) {
  t.give = false;
  t.verify = true;
  return kOptionGoOn;
}
int OnlyGive(Teaching& t, const ScriptArgView&, const ScriptOptionWalk&) {
  t.verify = false;
  t.give = true;
  return kOptionGoOn;
}

constexpr ScriptOptionRule<Teaching> kTeachOptions[] = {
    OptionValue<&Teaching::id>("-ID"),
    {"-VERIFY", 0, SpellVerify},
    {"-GIVE", 0, SpellGive},
    {"-TAG", 1, SpellTag},
    OptionFlag<&Teaching::resultFlag>("-RESULTFLAG"),
};
// There is no -ID here: bare arguments are the spells and go to TeachOne.
constexpr ScriptOptionRule<Teaching> kTeachManyOptions[] = {{"-VERIFY", 0, OnlyVerify},
                                                            {"-GIVE", 0, OnlyGive},
                                                            {"-TAG", 1, SpellTag},
                                                            OptionFlag<&Teaching::resultFlag>("-RESULTFLAG")};

// An argument of GiveCSpellsEx that is no option: a spell, verified and taught as switched.
int TeachOne(Teaching& t, const ScriptArgView& args, int at, int*) {
  if (args.Text(at)[0] == '-') return args.Fail("Invalid option: %s", args.Text(at));
  t.id = args.U16(at);
  // Asked before the test for 0, so that an unreadable number is not reported a second time as an
  // undefined ID.
  if (args.Failed()) return kOptionFailed;
  if (!t.id) return args.Fail("ID undefined");
  // The first failure ends the teaching but not the walk. If the second of three spells fails, the
  // first stays taught, the third is not tried, and the options after them are still read.
  if (!t.success || (t.verify && !Verified(t))) return kOptionGoOn;
  if (t.give && !Taught(t)) return args.Fail("Could not append new spell to list");
  return kOptionGoOn;
}

// Closes both commands. The flag is set before the jump, so the script finds it at the tag as
// well.
int Taught(CGame& game, const ScriptArgView& args, const Teaching& t) {
  if (t.resultFlag) game.SetScriptFlag(t.code);
  // True for a plain tag on success and for an inverted one on failure; in the other two cases the
  // script goes on.
  if (t.tag && t.success != t.inverted) return args.JumpText(t.tag);
  return 1;
}

int GiveCSpells(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  Teaching teaching{game, *game.turn.currentPC};
  if (WalkScriptOptions<kTeachOptions>(teaching, args, 0) == kOptionFailed) return 0;
  return Taught(game, args, teaching);
}

int GiveCSpellsEx(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  Teaching teaching{game, *game.turn.currentPC};
  if (WalkScriptOptions<kTeachManyOptions>(teaching, args, 0, TeachOne) == kOptionFailed) return 0;
  return Taught(game, args, teaching);
}

// --- CheckSPCost ------------------------------------------------------------------------------

int CheckSPCost(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const CGCSpellList* spells = game.scenario.cspells.get();
  const CGCSpell* spell = spells ? spells->Find(args.U16(0)) : nullptr;
  // An unknown spell never jumps, and this comes before the condition word is even looked up.
  if (!spell) return 1;
  std::int32_t condition = 0;
  if (!args.Lookup(1, kRangeConditions, &condition)) return 0;
  // Held at the 16-bit limit: a wrapped product would make a dear spell look cheap.
  std::int32_t cost = spell->spCost;
  // The multipliers come in pairs from the fifth argument on and build on each other: cost 10 with
  // -MULT 3 -MULT 2 is 60.
  for (int i = 4; i < args.Count(); i += 2) {
    if (!args.IsOption(i, "-MULT")) return args.Fail("Invalid option: %s", args.Text(i));
    if (!args.Has(i + 1)) return args.Underrun("-MULT");
    // Clamping at each step also keeps the next product within 32 bits, at most 32767 * 255.
    cost = std::min<std::int32_t>(cost * args.U8(i + 1), INT16_MAX);
  }
  const CGPC& pc = *game.turn.currentPC;
  // The third argument is SPM for the maximum, SP for the current points, or a number.
  const std::int16_t value = args.IsOption(2, "SPM") ? pc.maxSp : args.IsOption(2, "SP") ? pc.sp : args.S16(2);
  // The range holds a single value, so the cost is compared with just that; the jump is made when
  // the condition holds.
  if (!CompareRange(static_cast<std::int16_t>(cost), condition, {value, value})) return 1;
  return args.Jump(args.Tag(3));
}

// --- GivePCRes, PCRes -------------------------------------------------------------------------

struct Resisting {
  CGPC& pc;
  CPCResList& list;
  std::int32_t classAmount = 0;
  std::int32_t cap = 0;
  std::uint16_t trid = 0;
  CPCResNode* pool = nullptr;  // made by this command
  // Cleared once an entry has been added or removed; -TAGNE jumps only while it is set.
  bool nothingDone = true;
  // Set when the cap leaves no points or the pool was taken back. Later -POOL and -DEF options are
  // still checked for errors but add nothing.
  bool stopped = false;
};

// The points the cap still leaves, 5 budget units to a point.
std::int32_t WithinBudget(const Resisting& r, std::int32_t points) {
  // With a cap of 50 and 20 units used, 30 / 5 allows at most 6 points. With 48 used the remaining
  // 2 units give 0, which stops the command.
  if (!r.cap) return points;
  const int used = r.list.GetPoolPoints(r.trid);
  if (used >= r.cap) return 0;
  return std::min(points, (r.cap - used) / 5);
}

// GivePCRes acts while it reads, so -CAMOD, and likewise -CAMAX and -TRID, must stand before the
// -POOL or -DEF they are meant for.
int ResClassAmount(Resisting& r, const ScriptArgView&, const ScriptOptionWalk&) {
  r.classAmount = ClassAmount(r.pc);
  return kOptionGoOn;
}
int ResCap(Resisting& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  r.cap = CapOf(r.pc, args, option.At());
  return kOptionGoOn;
}

// "ERROR (GivePCRes -...)" lines are the command's own, without SCRIPT.
int ResError(const ScriptArgView& args, const char* line, int value = 0) {
  PrintMessage(line, value);
  return FailedQuietly(args);
}

// Creates a pool that the -DEF options after it draw on. The class amount is added before the cap
// is applied.
int ResPool(Resisting& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  std::int32_t points = args.S16(option.At());
  // Tests the script's own number, before the class amount and before the stop, so a wrong script
  // is reported even when nothing would be added.
  if (!points) return ResError(args, "ERROR (GivePCRes -POOL): Points 0 invalid");
  if (r.stopped) return kOptionGoOn;
  points = WithinBudget(r, points + r.classAmount);
  if (!points) {
    r.stopped = true;
    return kOptionGoOn;
  }
  CPCResNode* pool = r.list.AddPointPool(SaturateS16(points));
  if (!pool) return ResError(args, "ERROR (GivePCRes -POOL): Add failed");
  // Files the pool under the TRID by which WithinBudget asks for the points already used.
  r.list.SetTRID(pool, r.trid);
  r.pool = pool;
  return kOptionGoOn;
}

// Adds one resistance entry, tied to the pool if this command made one and standing on its own
// points otherwise. All three values are checked before the stop is honoured.
int ResDef(Resisting& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const std::uint16_t rid = args.U16(option.At());
  const std::int32_t chance = args.S16(option.At() + 1);
  std::int32_t points = args.S16(option.At() + 2);
  if (!rid) return ResError(args, "ERROR (GivePCRes -DEF): RID 0 invalid");
  if (chance < 1 || chance > 100) return ResError(args, "ERROR (GivePCRes -DEF): Chance %d out of range", chance);
  if (!points) return ResError(args, "ERROR (GivePCRes -DEF): Points 0 invalid");
  if (r.stopped) return kOptionGoOn;
  // With a pool the cap and the class amount were already applied to the pool, so the entry's own
  // points pass unchanged.
  if (!r.pool) {
    points = WithinBudget(r, points + r.classAmount);
    if (!points) {
      r.stopped = true;
      return kOptionGoOn;
    }
  }
  if (r.list.AddPointDef(rid, static_cast<std::uint8_t>(chance), SaturateS16(points), r.trid, r.pool)) {
    // From here on the pool has an entry of this run, and the branch below can no longer remove
    // it.
    r.nothingDone = false;
  } else if (r.pool && r.trid && r.nothingDone && r.list.GetTRID(rid) == r.trid) {
    // The entry is held already from an earlier run: the pool made for it goes again.
    r.list.RemovePPoolAndRefs(r.pool);
    // The pointer must not be used again after the removal, and the stop keeps later -DEF options
    // from adding entries without their pool.
    r.pool = nullptr;
    r.stopped = true;
  }
  return kOptionGoOn;
}

// Looks at what has been done so far, so it belongs after the options it reports on. A jump ends
// the walk, and options after it are not read.
int ResTag(Resisting& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (!r.nothingDone) return kOptionGoOn;
  return args.JumpText(args.TagText(option.At())) ? kOptionEnd : kOptionFailed;
}

int ResRemoveDefs(Resisting& r, const ScriptArgView&, const ScriptOptionWalk&) {
  // Only a result of 1 counts as a removal; otherwise a following -TAGNE jumps.
  if (r.list.RemovePoints() == 1) r.nothingDone = false;
  return kOptionGoOn;
}

constexpr ScriptOptionRule<Resisting> kResOptions[] = {
    {"-POOL", Values(kArgS16), ResPool},    {"-DEF", Values(kArgU16, kArgS16, kArgS16), ResDef},
    {"-CAMOD", 0, ResClassAmount},          {"-CAMAX", kCap, ResCap},
    OptionValue<&Resisting::trid>("-TRID"), {"-TAGNE", 1, ResTag},
};
constexpr ScriptOptionRule<Resisting> kResRemovalOptions[] = {{"-REMOVEDEFS", 0, ResRemoveDefs}, {"-TAGNE", 1, ResTag}};

// Creates the PC's list on first use and keeps it on the PC, so callers must not free it. nullptr
// means the allocation failed.
CPCResList* ResistancesOf(CGPC& pc) {
  if (!pc.resistances) pc.resistances = new (std::nothrow) CPCResList;
  return pc.resistances;
}

int GivePCRes(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CGPC& pc = *game.turn.currentPC;
  CPCResList* list = ResistancesOf(pc);
  if (!list) return FailedQuietly(args);
  Resisting resisting{pc, *list};
  // An end brought about by the -TAGNE jump is a success too; only a failed option gives 0.
  return WalkScriptOptions<kResOptions>(resisting, args, 0) != kOptionFailed;
}

int PCRes(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CGPC& pc = *game.turn.currentPC;
  CPCResList* list = ResistancesOf(pc);
  if (!list) return FailedQuietly(args);
  // The same state as for GivePCRes, of which the removal options use only the list and
  // nothingDone.
  Resisting resisting{pc, *list};
  return WalkScriptOptions<kResRemovalOptions>(resisting, args, 0) != kOptionFailed;
}

// --- Give -------------------------------------------------------------------------------------

constexpr std::int32_t kGiveXP = 10;
constexpr std::int32_t kGiveRep = 11;
// The attribute values 0 to 5 are handed on to AdjustAttrib as they are, so XP and REP need
// numbers outside that range.
constexpr ScriptWordEntry kGiveWords[] = {{"XP", kGiveXP}, {"REP", kGiveRep}, {"STR", 0}, {"AGI", 1},
                                          {"STA", 2},      {"INT", 3},        {"WIS", 4}, {"CHA", 5}};
constexpr ScriptWordTable kGiveTypes = WordTable(kGiveWords, "Unknown type: %s");

int Give(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const std::int32_t amount = args.S32(1);
  switch (const std::int32_t type = args.OneOf(0)) {
    case kGiveXP:
      // The options are read before any XP is applied, so an invalid one fails the command with
      // the XP unchanged.
      for (int i = 2; i < args.Count(); ++i) {
        if (!args.IsOption(i, "-SHOW")) return args.FailIn("XP", "Invalid option: %s", args.Text(i));
        // The line tells what the active character gains, not what the party shares.
        PrintMessage("You gain %d XP", game.XPShare(amount));
      }
      // Must come before the panel update, which shows the xp the PC has afterwards.
      game.ApplyXP(amount);
      game.UpdateStatusValue(kStatusXP, game.turn.currentPC->xp);
      return 1;
    case kGiveRep:
      // The sum is made in 64 bits and then held at the 16-bit limits, so even the largest amount
      // cannot overflow: 100 + 2147483647 becomes 32767. Without map data nothing changes and the
      // command still succeeds.
      if (CGMapData* data = game.world.mapData.get())
        data->reputation = SaturateS16(std::int64_t{data->reputation} + amount);
      return 1;
    default:
      if (!game.AdjustAttrib(static_cast<std::uint8_t>(type), SaturateS16(amount))) return FailedQuietly(args);
      return 1;
  }
}

// Handlers here dereference currentPC without testing it and rely on kScriptNeedsPC in their row.
constexpr ScriptCommandEntry kEntries[] = {
    {kCmdGivePCMB, kScriptNeedsPC, Args(kArgS32, kArgS32, kArgS32), GivePCMB},
    {kCmdGivePointCM, kScriptNeedsPC, Args().More(), GivePointCM},
    {kCmdRemovePointCM, kScriptNeedsPC, Args().More(), RemovePointCM},
    {kCmdGiveCSpells, kScriptNeedsPC, Args(kArgWord).More(), GiveCSpells},
    {kCmdGiveCSpellsEx, kScriptNeedsPC, Args(kArgWord).More(), GiveCSpellsEx},
    {kCmdCheckSPCost, kScriptNeedsPC, Args(kArgU16, kArgWord, kArgWord, kArgTag).More(), CheckSPCost},  // then -MULT n ...
    {kCmdGivePCRes, kScriptNeedsPC, Args(kArgWord).More(), GivePCRes},
    {kCmdPCRes, kScriptNeedsPC, Args(kArgWord).More(), PCRes},
    {kCmdGive, kScriptNeedsPC, Args(OneOf(&kGiveTypes), kArgS32).More(), Give},
};

}  // namespace

const ScriptCommandGroup kAdvancementCommands = {"advancement", kEntries, std::size(kEntries)};
