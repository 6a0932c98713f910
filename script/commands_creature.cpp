// Creature commands: tests and changes of the current map's creatures, their provocation,
// damage, save rolls and instance IDs.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/number_utils.h"
#include "framework/random.h"
#include "game/game.h"
#include "game/qmap.h"
#include "framework/sound_set.h"
#include "rules/dice_roll.h"
#include "rules/rule_utils.h"
#include "rules/zm_enc_list.h"
#include "script/map_object_move.h"
#include "script/script_command_groups.h"
#include "script/script_option_rules.h"
#include "script/script_state.h"

namespace {

// The creature of a list position, with the list's range line for one outside it; 0 is the
// current creature where allowZero.
CGCreature* CreatureOf(CGame& game, int id, bool allowZero) {
  // With allowZero the result is whatever the context holds, which may be null. Without it 0 goes
  // to the list like another number. Callers must handle null in both cases.
  if (allowZero && id == 0) return game.context.creature;
  CCreatureList* list = game.world.creatures.get();
  return list ? list->Get(id) : nullptr;
}

bool Retreating(const CGCreature* c) { return IsRetreatMode(c) != 0; }

// --- the tests ---------------------------------------------------------------------------------

enum CreatureTest : std::int32_t {
  kTestGone,
  kTestPeaceful,
  kTestRetreat,
  kTestEnemy,
  kTestAttackingPC,
  kTestFearless,
  kTestDefId,
  kTestType,
  kTestMet,
  kTestPC,
  kTestSkipGone,
};

// Whether a test holds for an existing creature; arg is the test's number where it takes one.
bool Holds(CGame& game, const CGCreature* c, std::int32_t test, std::int32_t arg, bool hostileMeansEnemy) {
  // The caller has already dealt with a missing creature, since c is read here without a null
  // test. A creature without a definition fails FEARLESS, TYPE and PC, so those tests hold for it
  // once negated.
  switch (test) {
    case kTestPeaceful:
      return game.IsNonHostile(c);
    case kTestRetreat:
      return Retreating(c);
    case kTestEnemy:
      // ENEMY has two meanings: CheckCreatures passes true and asks for any creature that is not
      // non-hostile, while CheckCreatureEx passes false and asks whether it is no peaceful target.
      // Merging them would change the scripts of one command.
      return hostileMeansEnemy ? !game.IsNonHostile(c) : !game.IsPeacefulTarget(c);
    case kTestAttackingPC:
      return !game.IsNonHostile(c) && !Retreating(c);
    case kTestFearless:
      return c->def && (c->def->combatFlags & kCombatFearless);
    case kTestDefId:
      return c->defId == static_cast<std::uint16_t>(arg);
    case kTestType:
      // Either of the definition's two types is enough for a match.
      return c->def && (c->def->type[0] == static_cast<std::uint8_t>(arg) || c->def->type[1] == static_cast<std::uint8_t>(arg));
    case kTestMet:
      return (c->stateFlags & kCreatureMet) != 0;
    case kTestPC:
      return c->def && c->def->aiMode == kAIModePC;
    default:
      return false;  // GONE of an existing creature, SKIPGONE
  }
}

constexpr ScriptWordEntry kSingleTestWords[] = {{"GONE", kTestGone}, {"PEACEFUL", kTestPeaceful}, {"RETREAT", kTestRetreat}};
constexpr ScriptWordTable kSingleTests = WordTable(kSingleTestWords, "Invalid type \"%s\"").Negatable();

int CheckCreature(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  std::int32_t test = 0;
  if (!args.Lookup(0, kSingleTests, &test)) return 0;
  const CGCreature* c = CreatureOf(game, args.U16(1), false);
  // For a missing creature only GONE holds, and the negation is applied afterwards. A negated
  // RETREAT on a missing creature therefore goes from false to true and jumps.
  bool holds = c ? Holds(game, c, test, 0, false) : test == kTestGone;
  if (args.Negated(0)) holds = !holds;
  return holds ? args.Jump(args.Tag(2)) : 1;
}

// DEFID and TYPE declare their number as 16-bit and 8-bit here; the narrowing casts in Holds rely
// on those ranges.
constexpr ScriptWordEntry kExTestWords[] = {
    {"GONE", kTestGone},         {"PEACEFUL", kTestPeaceful}, {"RETREAT", kTestRetreat},
    {"ENEMY", kTestEnemy},       {"FEARLESS", kTestFearless}, {"DEFID", kTestDefId, Values(kArgU16)},
    {"TYPE", kTestType, Values(kArgU8)},      {"MET", kTestMet},           {"PC", kTestPC},
};
constexpr ScriptWordTable kExTests = WordTable(kExTestWords, "Invalid condition: %s").Negatable();

int CheckCreatureEx(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const CGCreature* c = CreatureOf(game, args.U16(0), true);
  // The tag is the last argument, however many conditions precede it, so the walk has to stop
  // short of it or it would be looked up as a condition.
  const int last = args.Count() - 1;
  ScriptOptionWalk walk = args.Options(1, &kExTests).Until(last);
  while (walk.Next()) {
    // The number is handed over for every word, but Holds uses it only for DEFID and TYPE.
    bool holds = c ? Holds(game, c, walk.Value(), args.S32(walk.At()), false) : walk.Value() == kTestGone;
    if (walk.Negated()) holds = !holds;
    // The conditions are joined by "or": the first that holds jumps, and those after it are not
    // tested.
    if (holds) return args.JumpText(args.TagText(last));
  }
  // The loop ends alike after the last condition and on a bad word; only Failed tells them apart,
  // so it is asked before the command counts as done.
  return walk.Failed() ? 0 : 1;
}

constexpr ScriptWordEntry kRangeTestWords[] = {
    {"RETREAT", kTestRetreat}, {"ENEMY", kTestEnemy}, {"ATTACKINGPC", kTestAttackingPC}, {"SKIPGONE", kTestSkipGone}};
constexpr ScriptWordTable kRangeTests = WordTable(kRangeTestWords, "Invalid condition: %s").Negatable();

int CheckCreatures(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // The conditions are walked afresh for each ID, and the first creature and condition that match
  // make the jump. With no match in the whole range the script goes on after the command.
  const ScriptRange range = args.Range(0);
  const int last = args.Count() - 1;
  const CCreatureList* list = game.world.creatures.get();
  const int capacity = list ? list->capacity : 0;
  for (int id = range.low; id <= range.high; ++id) {
    const CGCreature* c = CreatureOf(game, id, false);
    ScriptOptionWalk walk = args.Options(1, &kRangeTests).Until(last);
    while (walk.Next()) {
      // SKIPGONE ends the tests of a missing creature from its own position on, so order matters:
      // a negated condition written before it still holds for a missing creature and jumps, one
      // written after it is not reached.
      if (!c && walk.Value() == kTestSkipGone) break;
      bool holds = c && Holds(game, c, walk.Value(), 0, true);
      if (walk.Negated()) holds = !holds;
      if (holds) return args.JumpText(args.TagText(last));
    }
    if (walk.Failed()) return 0;
    // Past the list's end every ID is missing alike: one range line, not one for each.
    if (id > capacity) break;
  }
  return 1;
}

// --- SetCreature -----------------------------------------------------------------------------

constexpr ScriptWordEntry kBehaviourWords[] = {
    {"STATIC", kAIStatic},   {"FOLLOW", kAIFollow},   {"WANDER", kAIWander},     {"ATTACK", kAIAttack},
    {"HOSTILE", kAIHostile}, {"RETREAT", kAIRetreat}, {"MERCHANT", kAIMerchant}, {"TEST", kAITest},
};
constexpr ScriptWordTable kBehaviours = WordTable(kBehaviourWords, "Invalid value: %s");

enum TargetChange : std::int32_t { kTargetPC, kTargetNotPC, kTargetPCEnemies, kTargetNotPCEnemies, kTargetAlly, kTargetEnemy };
constexpr ScriptWordEntry kTargetWords[] = {
    {"PC", kTargetPC},           {"NOTPC", kTargetNotPC},   {"PCENEMIES", kTargetPCEnemies},
    {"NOTPCENEMIES", kTargetNotPCEnemies}, {"SETALLY", kTargetAlly}, {"SETENEMY", kTargetEnemy},
};
constexpr ScriptWordTable kTargets = WordTable(kTargetWords, "Invalid value: %s");

// What the option handlers of SetCreature share. They write straight to the creature, so what
// earlier options set stays when a later one fails.
struct CreatureChange {
  CGame& game;
  CGCreature* c;
};

int ChangeBehaviour(CreatureChange& s, const ScriptArgView&, const ScriptOptionWalk& o) {
  std::int32_t mode = 0;
  if (!o.Lookup(o.At(), kBehaviours, &mode)) return kOptionFailed;
  s.c->aiMode = static_cast<std::uint8_t>(mode);
  return kOptionGoOn;
}

int ChangeTarget(CreatureChange& s, const ScriptArgView&, const ScriptOptionWalk& o) {
  std::int32_t change = 0;
  if (!o.Lookup(o.At(), kTargets, &change)) return kOptionFailed;
  // A reference to the creature's own byte: each case edits only its two target bits and keeps the
  // others.
  std::uint8_t& t = s.c->attackTargets;
  switch (change) {
    case kTargetPC:
      t |= kAttackTargetPCs;
      break;
    case kTargetNotPC:
      t &= static_cast<std::uint8_t>(~kAttackTargetPCs);
      break;
    case kTargetPCEnemies:
      t |= kAttackTargetPCEnemies;
      break;
    case kTargetNotPCEnemies:
      t &= static_cast<std::uint8_t>(~kAttackTargetPCEnemies);
      break;
    case kTargetAlly:
      // An ally loses the bit for PCs and gains the one for their enemies; SETENEMY below does the
      // reverse in the same single step.
      t = static_cast<std::uint8_t>((t & ~kAttackTargetPCs) | kAttackTargetPCEnemies);
      break;
    default: {
      t = static_cast<std::uint8_t>((t | kAttackTargetPCs) & ~kAttackTargetPCEnemies);
      // A new enemy joins a group that is already counted: a size of 0 stays 0, 4 becomes 5, and
      // INT16_MAX is kept, as one more would overflow the field.
      std::int16_t& group = s.game.turn.zmGroupSize;
      if (group != 0 && group < INT16_MAX) ++group;
      break;
    }
  }
  return kOptionGoOn;
}

// "+n" adds, "MIN" n raises to n, a plain n sets.
int ChangeDelay(CreatureChange& s, const ScriptArgView& args, const ScriptOptionWalk& o) {
  // The first characters choose the form, and the number follows them in the same word, as in
  // "+10" or "MIN5".
  const char* text = args.Text(o.At());
  std::uint8_t& delay = s.c->delay;
  if (text[0] == '+') {
    // Summed wide: a step near the int limit must not wrap the counter to 0.
    const long long sum = delay + static_cast<long long>(args.NumberIn(text + 1, ScriptArgKind::kS32));
    if (args.Failed()) return kOptionFailed;
    // The sum is held to the byte's range: 250 with "+10" gives 260 and is stored as 255, where a
    // bare cast would leave 4.
    delay = static_cast<std::uint8_t>(std::clamp(sum, 0LL, 255LL));
  } else if (std::strncmp(text, "MIN", 3) == 0) {
    const std::int32_t least = args.NumberIn(text + 3, ScriptArgKind::kS32);
    if (args.Failed()) return kOptionFailed;
    // Only ever raises: "MIN5" turns a delay of 3 into 5 and leaves 9 as it is.
    delay = std::max<std::uint8_t>(delay, SaturateU8(least));
  } else {
    const std::uint8_t value = static_cast<std::uint8_t>(args.NumberIn(text, ScriptArgKind::kU8));
    if (args.Failed()) return kOptionFailed;
    delay = value;
  }
  return kOptionGoOn;
}

// "+n" adds, a plain n sets; at the 16-bit limits either way. No death follows 0 HP here.
int ChangeHP(CreatureChange& s, const ScriptArgView& args, const ScriptOptionWalk& o) {
  const char* text = args.Text(o.At());
  // The plus sign is skipped before the number is read, and it alone selects the sum; a leading
  // minus belongs to the number and sets a negative value.
  const std::int32_t n = args.NumberIn(text[0] == '+' ? text + 1 : text, ScriptArgKind::kS32);
  if (args.Failed()) return kOptionFailed;
  // The addition is done in long long so that it cannot overflow before it is limited: 32760 with
  // "+20" makes 32780 and is stored as 32767.
  s.c->hp = text[0] == '+' ? SaturateS16(static_cast<long long>(s.c->hp) + n) : SaturateS16(n);
  return kOptionGoOn;
}

// -GROUP and -TGROUP need no handler: their rules name the path through the struct's creature
// pointer to the field.
constexpr ScriptOptionRule<CreatureChange> kChangeRules[] = {
    {"-BEHAVIOR", 1, ChangeBehaviour},
    {"-TARGET", 1, ChangeTarget},
    OptionValueIn<&CreatureChange::c, &CGCreature::groupId>("-GROUP"),
    OptionValueIn<&CreatureChange::c, &CGCreature::targetGroup>("-TGROUP"),
    {"-DELAY", 1, ChangeDelay},
    {"-HP", Values(kArgS32), ChangeHP},
};

int SetCreature(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // Argument 0 is declared as a creature slot in kEntries, together with the line for one that
  // can't be had, so there is no null test here. CreatureDamage and CreatureAbilCheck rest on the
  // same declaration.
  CreatureChange change{game, args.Slot<CGCreature>(0)};
  return WalkScriptOptions<kChangeRules>(change, args, 1) != kOptionFailed;
}

// --- SetMapCreatures -----------------------------------------------------------------------

enum MapAction : std::int32_t { kActionResetPos, kActionStatic, kActionWander, kActionShift };
constexpr ScriptWordEntry kActionWords[] = {
    {"RESETPOS", kActionResetPos}, {"BEHAVIOR-STATIC", kActionStatic}, {"BEHAVIOR-WANDER", kActionWander},
    {"SHIFTPOS", kActionShift}};
constexpr ScriptWordTable kActions = WordTable(kActionWords, "Invalid option: %s");

// Both corners belong to the area, so equal corners mean one cell.
struct Area {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// x1 | x1 y1 | x1 y1 x2 | x1 y1 x2 y2, TARGET standing for either corner; none: the map.
int ReadArea(const CGame& game, const ScriptArgView& args, int at, Area* area) {
  const int width = game.world.Width(), height = game.world.Height();
  // What the arguments leave out keeps these map limits. On a 50 by 40 map "5" gives column 5 from
  // row 0 to 39, "5 7" one cell, and "5 7 9" row 7 from column 5 to 9.
  Area a{0, 0, width - 1, height - 1};
  bool second = false;
  if (args.Has(at)) {
    // TARGET as the start sets only that corner. Without a second corner the area runs from the
    // target to the map's last column and row, unlike a start given in numbers.
    if (args.IsOption(at, "TARGET")) {
      a.x1 = game.context.targetX;
      a.y1 = game.context.targetY;
      ++at;
    } else {
      a.x1 = a.x2 = args.S16(at++);
      if (args.Has(at)) {
        a.y1 = a.y2 = args.S16(at++);
      }
    }
    if (args.IsOption(at, "TARGET")) {
      a.x2 = game.context.targetX;
      a.y2 = game.context.targetY;
      second = true;
    } else if (args.Has(at)) {
      a.x2 = args.S16(at++);
      if (args.Has(at)) a.y2 = args.S16(at);
      second = true;
    }
  }
  // Misread numbers end the command before the range tests, which would otherwise report a value
  // the script never gave. The caller's area is written only after all tests pass.
  if (args.Failed()) return 0;
  if (a.x1 < 0 || a.x1 >= width) return args.Fail("Start X %d out of range (width %d)", a.x1, width);
  if (a.y1 < 0 || a.y1 >= height) return args.Fail("Start Y %d out of range (height %d)", a.y1, height);
  if (a.x2 < 0 || a.x2 >= width) return args.Fail("End X %d out of range (width %d)", a.x2, width);
  if (a.y2 < 0 || a.y2 >= height) return args.Fail("End Y %d out of range (height %d)", a.y2, height);
  // Order is tested only for a given second corner. Otherwise the end equals the start or is the
  // map's limit, which the range tests have already shown not to lie before it.
  if (second && a.x2 < a.x1) return args.Fail("End X %d less than start X %d", a.x2, a.x1);
  if (second && a.y2 < a.y1) return args.Fail("End Y %d less than start Y %d", a.y2, a.y1);
  *area = a;
  return 1;
}

int SetMapCreatures(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  std::int32_t action = 0;
  if (!args.Lookup(0, kActions, &action)) return 0;
  int dx = 0, dy = 0, at = 1;
  if (action == kActionShift) {
    // Asking for the second offset covers the first as well. The area then begins at argument 3
    // instead of 1.
    if (!args.Has(2)) return args.Underrun();
    dx = args.S16(1);
    dy = args.S16(2);
    at = 3;
  }
  Area a;
  if (!ReadArea(game, args, at, &a)) return 0;
  const CCreatureList* list = game.world.creatures.get();
  const CQMap* qmap = game.world.qmap.get();
  // Nothing to change counts as success, but only after the arguments have been read, so a bad
  // area is reported even then.
  if (!list || !qmap) return 1;
  const bool moves = action == kActionResetPos || action == kActionShift;
  // A creature moved east or south lies ahead of the visit: it moves once, not across the map.
  std::vector<std::uint8_t> moved(moves ? static_cast<std::size_t>(list->capacity) + 1 : 0, 0);
  for (int y = a.y1; y <= a.y2; ++y) {
    for (int x = a.x1; x <= a.x2; ++x) {
      // The cell's entry gives the creature's list position. One creature is handled per visit to
      // a cell.
      const CQMapEntry* top = qmap->GetHead(x, y, kQMapCreature);
      CGCreature* c = top ? list->At(top->index) : nullptr;
      if (!c) continue;
      if (action == kActionStatic || action == kActionWander) {
        c->aiMode = action == kActionStatic ? kAIStatic : kAIWander;
        continue;
      }
      // With a shift of 1 0, the creature from column 3 is met again at column 4 in the same pass;
      // its mark keeps it there.
      if (c->id < moved.size() && moved[c->id]) continue;
      const int nx = action == kActionShift ? x + dx : c->homeX, ny = action == kActionShift ? y + dy : c->homeY;
      // A creature that cannot move is passed over without a line. Two neighbours in columns 3 and
      // 4 shifted by 1 show the effect of the order: the first finds column 4 taken and stays,
      // then the second goes to 5.
      if ((nx == x && ny == y) || !OnCurrentMap(game, nx, ny) || game.GetCreatureAt(nx, ny, 0)) continue;
      // The map entry moves first and the coordinates follow only on success, so that creature and
      // cell agree. A failure ends the command with the earlier moves kept.
      if (!MoveScriptObjectEntry(game, args, kQMapCreature, c->id, x, y, nx, ny)) return 0;
      c->x = static_cast<std::int16_t>(nx);
      c->y = static_cast<std::int16_t>(ny);
      if (c->id < moved.size()) moved[c->id] = 1;
    }
  }
  return 1;
}

// --- Anger, CheckCombat ------------------------------------------------------------------------

int Anger(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // Both arguments are optional in kEntries, and a bare command means the current creature.
  if (!args.Has(0) || args.IsOption(0, "CURRENT")) {
    if (!game.context.creature) return args.Fail("Current creature undefined");
    game.ProvokeCreature(game.context.creature);
    return 1;
  }
  if (args.IsOption(0, "ID")) {
    const std::uint8_t id = args.U8(1);
    if (args.Failed()) return 0;
    // An ID of 0 is refused here, as the current creature has its own word. A missing creature
    // with another ID is no error: nobody is provoked and the script goes on.
    if (id == 0) return args.Fail("Invalid ID");
    CGCreature* c = CreatureOf(game, id, false);
    if (c) game.ProvokeCreature(c);
    return 1;
  }
  if (args.IsOption(0, "DEFENDERS")) {
    const std::uint8_t group = args.U8(1);
    if (args.Failed()) return 0;
    game.ProvokeGroup(group, 0);
    return 1;
  }
  return args.Fail("Invalid type \"%s\"", args.Text(0));
}

int CheckCombat(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const std::uint8_t id = args.U8(0);
  if (id == 0 && !game.context.creature) return args.Fail("Current creature undefined");
  const CGCreature* c = CreatureOf(game, id, true);
  // Combat here means just an existing creature that is not non-hostile; distance and retreat play
  // no part. A missing one simply does not jump.
  if (!c || game.IsNonHostile(c)) return 1;
  return args.Jump(args.Tag(1));
}

// --- CreatureDamage, CreatureAbilCheck -------------------------------------------------------

constexpr std::uint16_t kDamageSound = 7;

// Separate bits, so that the options can be combined in one int.
enum DamageOption : std::int32_t { kNoMessage = 1, kNoFX = 2, kSound = 4, kNoAttackResult = 8 };
struct DamageHit {
  int options = 0;
};
constexpr ScriptOptionRule<DamageHit> kDamageOptions[] = {
    OptionBits<&DamageHit::options, kNoMessage>("-NOMESSAGE"), OptionBits<&DamageHit::options, kNoFX>("-NOFX"),
    OptionBits<&DamageHit::options, kSound>("-SOUND"), OptionBits<&DamageHit::options, kNoAttackResult>("-NOANR")};

int CreatureDamage(CGame& game, CScriptEngine& engine, const ScriptArgView& args) {
  CGCreature* c = args.Slot<CGCreature>(0);
  DamageHit hit;
  if (WalkScriptOptions<kDamageOptions>(hit, args, 2) == kOptionFailed) return 0;
  const int options = hit.options;
  const ScriptAmount& amount = args.Amount(1);
  std::int32_t damage = 0;
  if (amount.kind == ScriptAmountKind::kDeath) {
    // A creature already at 0 or below still counts 1 point, since the effects below need a damage
    // of at least 1. The death form prints no damage message.
    damage = c->hp > 0 ? c->hp : 1;
    c->hp = 0;
  } else {
    // The amount is resolved against the definition's hit points, not the creature's present ones,
    // and against 0 without a definition.
    damage = ResolveScriptAmount(amount, c->def ? static_cast<std::int16_t>(c->def->hp) : 0);
    if (damage >= 1) {
      // Hit points may go below 0: 5 less 8 leaves -3. Only the 16-bit limit holds them.
      c->hp = SaturateS16(static_cast<long long>(c->hp) - damage);
      if (!(options & kNoMessage)) PrintMessage("%s takes %d point(s) of damage!", c->GetName(), damage);
    }
  }
  if (damage >= 1 && !(options & kNoFX)) {
    if (options & kSound) {
      game.PlaySound(kDamageSound, kSoundPlayWait);
    } else {
      game.SetHitSound(kDamageSound);
      game.ShowHitFX(c);
    }
  }
  // With -NOANR the command stops at the changed hit points: even at 0 or below, no kill is
  // handled here.
  if (options & kNoAttackResult) return 1;
  // A kill frees the creature and clears the context's hold on it.
  const int result = game.ApplyAttackResult(c, nullptr);
  if (!result) {
    engine.resultState = kScriptError;
    return 0;
  }
  if (result == 1) {
    // The fight is over and the party back on its map, its next turn begun: the command that
    // ran the script ends no turn of its own.
    game.DeferPlayerTurn(1);
  }
  return 1;
}

enum Ability : std::int32_t { kFort, kRef, kWill, kPower };
constexpr ScriptWordEntry kAbilityWords[] = {{"F", kFort}, {"R", kRef}, {"W", kWill}, {"POWER", kPower}};
constexpr ScriptWordTable kAbilities = WordTable(kAbilityWords, "Invalid type \"%s\"");

int CreatureAbilCheck(CGame&, CScriptEngine&, const ScriptArgView& args) {
  const CGCreature* c = args.Slot<CGCreature>(0);
  const CGCreatureDef* def = c->def;
  int value = 0;
  // The words' codes are not positions in saves: F reads entry 1, R entry 0 and W entry 2. POWER
  // takes the default branch, and without a definition each adds 0.
  switch (args.OneOf(1)) {
    case kFort:
      value = def ? def->saves[1] : 0;
      break;
    case kRef:
      value = def ? def->saves[0] : 0;
      break;
    case kWill:
      value = def ? def->saves[2] : 0;
      break;
    default:
      value = def ? def->powerLevel : 0;
      break;
  }
  const int roll = RandomInt(1, 100) + value;
  const std::int32_t difficulty = args.S32(2);
  if (IsDebugOutputOn()) PrintMessage("DBG (CreatureAbilCheck): Adj roll: %d (target: %d)", roll, difficulty);
  // Reaching the target is enough: a roll of 60 with a value of 15 makes 75 and jumps at a
  // difficulty of 75, but not at 76.
  return roll >= difficulty ? args.Jump(args.Tag(3)) : 1;
}

// --- SwapCreatureID ----------------------------------------------------------------------------

// The creature's own entry on its cell, wherever it lies in the stack.
CQMapEntry* OwnEntry(CGame& game, const CGCreature* c) {
  CQMap* qmap = game.world.qmap.get();
  // State 1 marks a creature that is off the map, so its coordinates name no cell to search.
  if (!qmap || !c || c->state == 1) return nullptr;
  // Kind 0 starts at the top of the whole stack, not at its first creature. Entries are linked by
  // number, and a next of 0 ends the chain.
  for (CQMapEntry* e = qmap->GetHead(c->x, c->y, 0); e; e = e->next ? qmap->GetEntry(e->next, 0, 0) : nullptr)
    if (e->kind == kQMapCreature && e->index == c->id) return e;
  return nullptr;
}

// Every fault gets its line; the last one takes the error exit.
struct SwapFaults {
  const ScriptArgView& args;
  std::vector<std::string> lines{};
  void Add(const char* format, int value) {
    char line[128];
    std::snprintf(line, sizeof line, format, value);
    lines.emplace_back(line);
  }
  int Report() const {
    // Written as i + 1 < size because size is unsigned: with no lines, size - 1 would wrap to a
    // huge count. Of two faults the first is a warning and the second fails the command.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) args.Warn("%s", lines[i].c_str());
    return lines.empty() ? 1 : args.Fail("%s", lines.back().c_str());
  }
};

int SwapCreatureID(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CCreatureList* list = game.world.creatures.get();
  const int id1 = args.U16(0), id2 = args.U16(1);
  const auto inList = [list](int id) { return list && id >= 1 && id <= list->capacity; };
  SwapFaults faults{args};
  // Both places are tested first: a half-made exchange would drop a creature from the list.
  if (!inList(id2)) faults.Add("Could not set creature 1 to %d", id2);
  if (!inList(id1)) faults.Add("Could not set creature 2 to %d", id1);
  if (faults.lines.empty()) {
    // Either place may be empty; the exchange then just moves the other creature to the free ID.
    CGCreature* c1 = list->At(id1);
    CGCreature* c2 = list->At(id2);
    // Both entries are found before either is renumbered: on one cell they would be mistaken.
    CQMapEntry* e1 = OwnEntry(game, c1);
    CQMapEntry* e2 = OwnEntry(game, c2);
    // List position, the creature's id and its map entry's index must name the same number, so all
    // three change together here.
    list->SetAt(id2, c1);
    list->SetAt(id1, c2);
    if (c1) {
      c1->id = static_cast<std::uint16_t>(id2);
      // A creature without an entry on its cell is reported, but the exchange stands and the rest
      // is still carried out.
      if (e1)
        e1->index = static_cast<std::uint16_t>(id2);
      else
        faults.Add("Could not change position of creature %d", 1);
    }
    if (c2) {
      c2->id = static_cast<std::uint16_t>(id1);
      if (e2)
        e2->index = static_cast<std::uint16_t>(id1);
      else
        faults.Add("Could not change position of creature %d", 2);
    }
    // A chasing group is kept under its creature's ID: it follows the creature.
    SwapZMEncInfoKeys(game.turn.zmEncInfo.get(), static_cast<std::uint16_t>(id1), static_cast<std::uint16_t>(id2));
    game.NoteCreaturesChanged();
  }
  return faults.Report();
}

// Each entry ties a command to the form of its arguments and its handler. The handlers read by
// position and kind, so a changed form needs the matching change in its handler.
constexpr ScriptCommandEntry kEntries[] = {
    {kCmdCheckCreature, kScriptNeedsMap, Args(kArgWord, kArgU16, kArgTag), CheckCreature},
    {kCmdCheckCreatureEx, kScriptNeedsMap, Args(kArgU16, kArgWord, kArgTagText).More(), CheckCreatureEx},  // id conditions ... tag
    {kCmdCheckCreatures, kScriptNeedsMap, Args(kArgRange, kArgWord, kArgTagText).More(), CheckCreatures},  // range conditions ... tag
    {kCmdSetCreature, kScriptNeedsMap, Args(SlotOf(ScriptObjectKind::kCreature, "Could not get creature %d"), kArgWord).More(),
     SetCreature},
    {kCmdSetMapCreatures, kScriptNeedsMap, Args(kArgWord).More(), SetMapCreatures},  // action [dx dy] [area]
    {kCmdAnger, kScriptNeedsMap, Args(kArgWord, kArgText).Optional(2), Anger},
    {kCmdCheckCombat, kScriptNeedsMap, Args(kArgU8, kArgTag), CheckCombat},
    {kCmdCreatureDamage, kScriptNeedsMap,
     Args(SlotOf(ScriptObjectKind::kCreature, "Could not get creature %d"),
          AmountOf(kAmountDeath | kAmountPercent | kAmountNumber | kAmountDice))
         .Options(ScriptOptionWords<kDamageOptions>),
     CreatureDamage},
    {kCmdCreatureAbilCheck, kScriptNeedsMap,
     Args(SlotOf(ScriptObjectKind::kCreature, "Could not get creature %d"), OneOf(&kAbilities), kArgS32, kArgTag),
     CreatureAbilCheck},
    {kCmdSwapCreatureID, kScriptNeedsMap, Args(kArgU16, kArgU16), SwapCreatureID},
};

}  // namespace

const ScriptCommandGroup kCreatureCommands = {"creature", kEntries, std::size(kEntries)};
