// Heal, HealVehicle and GiveSP restore points through wide sums: an amount below 1 is no
// gain, and a sum past the 16-bit field is held at its limit rather than wrapped.
#include "script/commands_condition_healing.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "commands/status_panel.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/number_utils.h"
#include "game/game.h"
#include "script/pc_holdings.h"
#include "script/script_amount.h"
#include "script/script_arg_view.h"
#include "script/script_engine.h"
#include "script/script_option_rules.h"
#include "script/script_state.h"

namespace {

constexpr std::uint8_t kPCAIMode = 9;

// The gain an amount brings to value under a ceiling: MAX fills up to it, an amount below 1
// is none, and without extra a sum past the ceiling is cut to it.
std::int32_t GainOf(const ScriptAmount& amount, std::int32_t value, std::int32_t ceiling, bool extra) {
  // A value already at or above the ceiling gains 0 here, not a negative amount that would take
  // points away.
  if (amount.kind == ScriptAmountKind::kMax) return value < ceiling ? ceiling - value : 0;
  // A percentage is taken of the ceiling, not of the current value.
  const std::int64_t points = ResolveScriptAmount(amount, ceiling);
  if (points < 1) return 0;
  // At 90 of 100, an amount of 25 brings 10 without extra and 25 with it. With extra only the
  // field itself limits the gain: 32760 plus 100 brings 7.
  if (!extra && value + points > ceiling) return value < ceiling ? ceiling - value : 0;
  // Held at the field's limit: the gain is what the field can still take.
  return static_cast<std::int32_t>(std::min<std::int64_t>(points, INT16_MAX - std::int64_t{value}));
}

// --- Heal -------------------------------------------------------------------------------------

struct Healing {
  CGame& game;
  CGCreature* target;
  bool extra = false;
  bool quiet = false;
  bool percent = false;
};

// Another creature's health is reported as a percentage unless its definition has the PC mode.
// This overwrites the flag, so -SHOWHPM has an effect only when it comes after -TARGET.
int HealTarget(Healing& h, const ScriptArgView& args, const ScriptOptionWalk&) {
  h.target = h.game.context.creature;
  if (!h.target) return args.Fail("Target creature undefined");
  h.percent = !h.target->def || h.target->def->aiMode != kPCAIMode;
  return kOptionGoOn;
}

// Two options are accepted with and without the dash. -SHOWHPM sets its flag to false, which
// selects the exact figures.
constexpr ScriptOptionRule<Healing> kHealOptions[] = {
    OptionFlag<&Healing::extra>("-EXTRA"),
    OptionFlag<&Healing::extra>("EXTRA"),
    OptionFlag<&Healing::quiet>("-SKIPNE"),
    OptionFlag<&Healing::quiet>("SKIPNE"),
    {"-TARGET", 0, HealTarget},
    OptionFlag<&Healing::percent, false>("-SHOWHPM"),
};

// --- HealVehicle ------------------------------------------------------------------------------

struct HullRepair {
  // Starts as the full hull of the definition, or 0 without a usable vehicle; -MAXP then scales
  // it.
  std::int32_t ceiling;
  const char* tag = nullptr;
  bool extra = false;
};

// With a full hull of 80, -MAXP 50 gives a ceiling of 40. A second -MAXP scales that result again,
// not the full hull.
int RepairCeiling(HullRepair& r, const ScriptArgView& args, const ScriptOptionWalk& option) {
  // Held inside the 32-bit range before the cast: a percentage of millions is no ceiling.
  const float part = static_cast<float>(args.S32(option.At())) * static_cast<float>(r.ceiling) * 0.01f;
  // The bound is the largest float below 2 to the 31st, and casting anything beyond the int range
  // is undefined. The floor of 1 keeps small shares usable: 1 percent of 30 is 0.3 and becomes 1.
  r.ceiling = part >= 2147483520.0f ? INT32_MAX : std::max(1, static_cast<std::int32_t>(std::max(part, 0.0f)));
  return kOptionGoOn;
}

constexpr ScriptOptionRule<HullRepair> kRepairOptions[] = {OptionText<&HullRepair::tag>("-ITAG"),
                                                           {"-MAXP", Values(kArgS32), RepairCeiling},
                                                           OptionFlag<&HullRepair::extra>("-EXTRA")};

// --- GiveSP -----------------------------------------------------------------------------------

struct SpellPoints {
  // GiveSP says nothing about a missing gain unless asked, the reverse of Heal, which reports it
  // unless told to be quiet.
  bool extra = false;
  bool showNone = false;
};

constexpr ScriptOptionRule<SpellPoints> kSpellOptions[] = {OptionFlag<&SpellPoints::extra>("-EXTRA"),
                                                           OptionFlag<&SpellPoints::showNone>("-SHOWNE")};

// --- CheckVehicle -----------------------------------------------------------------------------

struct VehicleTest {
  CGame& game;
  CGVehicle* vehicle;
};

// Takes a plain count or a share of the full hull. "20" needs 20 points, while "50%" of a full
// hull of 75 comes to 37.5 and needs 37.
bool HullAtLeast(const ScriptArgView& args, const CGVehicle& v, const char* text) {
  const auto wanted = static_cast<std::int16_t>(args.NumberIn(text, ScriptArgKind::kS16));
  std::int32_t needed = wanted;
  // Steps over the number to see whether a percent sign follows it.
  const char* at = text;
  while (*at == ' ' || *at == '-' || *at == '+' || (*at >= '0' && *at <= '9')) ++at;
  if (*at == '%') {
    const std::int32_t max = v.def ? v.def->hp : 0;
    // At least 1 is needed, so a wrecked hull doesn't pass "0%", nor does a vehicle without a
    // definition pass at 0 points.
    needed = std::max(1, static_cast<std::int32_t>(static_cast<float>(wanted) * max * 0.01f));
  }
  return v.hp >= needed;
}

// The last two words are no tests: they change the vehicle and are handled in CheckVehicle before
// Holds is asked.
enum VehicleWord : std::int32_t { kNoVehicle, kOfType, kHasHull, kHull, kOfDef, kWithKept, kBoarding };
constexpr ScriptWordEntry kVehicleWords[] = {
    {"NONE", kNoVehicle},          {"VTYPE", kOfType, Values(kArgS32), 0, "-VTYPE"}, {"HASHP", kHasHull},
    {"HP", kHull, Values(kArgS16), 0, "-HP"},    {"DEFID", kOfDef, Values(kArgU16), 0, "-DEFID"}, {"-INCZM", kWithKept},
    {"-FORCEBOARD", kBoarding},
};
constexpr ScriptWordTable kVehicleTests = WordTable(kVehicleWords, "Invalid option: %s").Negatable();

constexpr std::int32_t kPCVehicle = 1;
constexpr std::int32_t kObjectVehicle = 2;
constexpr std::int32_t kVehicleUnderParty = 3;
constexpr ScriptWordEntry kVehicleSourceWords[] = {
    {"PC", kPCVehicle}, {"CURRENT", kObjectVehicle}, {"CPOS", kVehicleUnderParty}};
constexpr ScriptWordTable kVehicleSources = WordTable(kVehicleSourceWords, "Invalid vehicle: %s");

// Gives the plain answer and leaves negation to the caller. Without a vehicle only NONE holds, so
// each of the other tests is true in its negated form.
bool Holds(const ScriptArgView& args, const ScriptOptionWalk& walk, const CGVehicle* v) {
  switch (walk.Value()) {
    case kNoVehicle:
      return !v;
    case kOfType:
      return v && v->def && v->def->vehicleClass == args.S32(walk.At());
    case kHasHull:
      // Looks at the full hull of the definition, so a vehicle shot down to 0 still counts as
      // having hull points.
      return v && v->def && v->def->hp != 0;
    case kHull:
      return v && HullAtLeast(args, *v, args.Text(walk.At()));
    case kOfDef:
      return v && v->defId == args.U16(walk.At());
    default:
      return false;
  }
}

}  // namespace

namespace condition_commands {

int Heal(CGame& game, CScriptEngine& engine, const ScriptArgView& args) {
  // The PC may have no creature; the null target then ends as "No effect" unless -TARGET replaces
  // it.
  Healing healing{game, game.turn.currentPC->creature};
  if (WalkScriptOptions<kHealOptions>(healing, args, 1) == kOptionFailed) return 0;
  CGCreature* target = healing.target;
  const std::int32_t max = target && target->def ? target->def->hp : 0;
  const std::int32_t gain = target ? GainOf(args.Amount(0), target->hp, max, healing.extra) : 0;
  if (gain < 1) {
    if (!healing.quiet) PrintMessage("No effect");
    engine.resultState = kScriptInc;
    return 1;
  }
  // GainOf has already cut the gain to what fits, so the message below reports what was really
  // added.
  target->hp = SaturateS16(std::int64_t{target->hp} + gain);
  const bool isPC = target == game.turn.currentPC->creature;
  char who[128];
  if (isPC)
    snprintf(who, sizeof who, "Gained");
  else
    snprintf(who, sizeof who, "%s gained", target->GetName());
  // The product is wide, and a full value of 0 skips the division. 45 of 60 prints 75%, and -EXTRA
  // can take it past 100%.
  if (healing.percent)
    PrintMessage("%s %d HP (total=%d%%)", who, gain, max > 0 ? static_cast<int>(target->hp * 100LL / max) : 0);
  else
    PrintMessage("%s %d HP (%d/%d)", who, gain, target->hp, max);
  // The panel shows the PC's own points, so healing another creature leaves it alone.
  if (isPC) game.UpdateStatusValue(kStatusHP, target->hp);
  return 1;
}

int HealVehicle(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  if (!args.IsOption(0, "PC")) return args.Fail("Invalid vehicle: %s", args.Text(0));
  CGVehicle* vehicle = game.turn.currentPC->vehicle;
  // The fallback is used only when the PC has no vehicle at all. A PC vehicle without hull points
  // is dropped by the next step and not replaced.
  if (!vehicle) vehicle = game.turn.zmVehicle.get();
  if (vehicle && (!vehicle->def || vehicle->def->hp == 0)) vehicle = nullptr;
  HullRepair repair{vehicle ? vehicle->def->hp : 0};
  // Walked even without a vehicle, so that wrong options are still reported and the -ITAG tag is
  // known before the "No effect" branch.
  if (WalkScriptOptions<kRepairOptions>(repair, args, 2) == kOptionFailed) return 0;
  const ScriptAmount& amount = args.Amount(1);
  // A number below 1 is an error here, whereas Heal and GiveSP treat it as no gain. MAX is exempt
  // because its gain comes from the ceiling.
  if (amount.kind != ScriptAmountKind::kMax && amount.number < 1) return args.Fail("Invalid amount: %d", amount.number);
  const std::int32_t gain = vehicle ? GainOf(amount, vehicle->hp, repair.ceiling, repair.extra) : 0;
  if (gain < 1) {
    PrintMessage("No effect");
    // With -ITAG a repair that brings nothing jumps to that tag; otherwise the script runs on.
    return repair.tag ? args.JumpText(repair.tag) : 1;
  }
  vehicle->hp = SaturateS16(std::int64_t{vehicle->hp} + gain);
  // The second figure is the full hull even when -MAXP set a lower ceiling, so a finished repair
  // may read 40/80.
  PrintMessage("%s gained %d HP (%d/%d)", vehicle->GetName(), gain, vehicle->hp, vehicle->def->hp);
  game.UpdateStatusValue(kStatusVehicleHull, vehicle->hp);
  return 1;
}

int GiveSP(CGame& game, CScriptEngine& engine, const ScriptArgView& args) {
  SpellPoints options;
  if (WalkScriptOptions<kSpellOptions>(options, args, 1) == kOptionFailed) return 0;
  CGPC& pc = *game.turn.currentPC;
  // A PC with no maximum gets nothing, even with -EXTRA, which would otherwise lift the ceiling of
  // 0 and hand out points.
  const std::int32_t gain = pc.maxSp == 0 ? 0 : GainOf(args.Amount(0), pc.sp, pc.maxSp, options.extra);
  if (gain < 1) {
    if (options.showNone) PrintMessage("No effect");
    engine.resultState = kScriptInc;
    return 1;
  }
  pc.sp = SaturateS16(std::int64_t{pc.sp} + gain);
  PrintMessage("Gained %d SP (%d/%d)", gain, pc.sp, pc.maxSp);
  game.UpdateStatusValue(kStatusSP, pc.sp);
  return 1;
}

// The first test that holds jumps; the options among them change the vehicle tested.
int CheckVehicle(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  std::int32_t source = 0;
  if (!args.Lookup(0, kVehicleSources, &source)) return 0;
  CGVehicle* vehicle = nullptr;
  switch (source) {
    case kPCVehicle:
      vehicle = game.turn.currentPC->vehicle;
      break;
    case kObjectVehicle:
      vehicle = game.context.object.Get<CGVehicle>();
      break;
    default:
      vehicle = game.GetVehicleAt(game.world.partyX, game.world.partyY, 0);
      break;
  }
  // The last argument is the jump tag. The walk stops before it, or the tag would be looked up as
  // a test.
  const int last = args.Count() - 1;
  ScriptOptionWalk walk = args.Options(1, &kVehicleTests).Until(last);
  while (walk.Next()) {
    if (walk.Value() == kWithKept) {
      // Fills in a missing vehicle but doesn't replace one. It acts on the tests after it: NONE
      // before -INCZM can still hold when zmVehicle is set.
      if (!vehicle) vehicle = game.turn.zmVehicle.get();
    } else if (walk.Value() == kBoarding) {
      const int boarded = game.ForceBoard();
      // A result of 0 ends the command without a message. After 2 the PC's vehicle is read again,
      // as the old pointer may be out of date, and the display is refreshed; other results keep
      // the current vehicle.
      if (boarded == 0) return FailedQuietly(args);
      if (boarded == 2) {
        vehicle = game.turn.currentPC->vehicle;
        game.RequestRedraw();
        game.DrawStatusPanel();
      }
    } else if (Holds(args, walk, vehicle) != walk.Negated()) {
      return args.Jump(args.Tag(last));
    }
  }
  // The walk ends both on a bad option and when no test held; only the second lets the script run
  // on.
  return walk.Failed() ? 0 : 1;
}

}  // namespace condition_commands
