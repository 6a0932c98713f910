// Targeting and ally commands: a target position asked of the player, the creature there made
// current, hit or given an effect, allies placed, and an effect without a target.
#include <cstdint>
#include <iterator>
#include <new>

#include "commands/directions.h"
#include "data/class_def.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/tile_words.h"
#include "framework/console.h"
#include "framework/number_utils.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "platform/keys.h"
#include "rules/effect_modifier.h"
#include "rules/rule_utils.h"
#include "script/script_command_groups.h"
#include "script/script_option_rules.h"
#include "script/script_state.h"

namespace {

constexpr std::uint16_t kTargetMissSound = 4;
constexpr std::uint16_t kTargetHitSound = 5;
constexpr int kAttackEndedZoomMap = 1;  // ApplyAttackResult: the zoom fight was won

// What a target question is asked with.
struct TargetAsk {
  // The jump is made with this tag after a cancel, and AskTarget then sets the abort state.
  std::uint16_t cancelTag = 0;  // 0 ends the script
  // Above 0 it selects the ranged question, which first person does not support. At 0 or below,
  // the mode below can matter.
  std::int16_t range = 0;
  std::uint8_t fpMode = 0;
};

// First person, -FPMODE 1: only the cell ahead or the party's own.
int AskAheadOrHere(CGame& game, int* x, int* y) {
  // The key read here is handed on to PromptRelDirection together with the facing, which turns it
  // into a map offset from the party. A key other than up or space returns 0, which AskTarget
  // handles like a cancel.
  PrintPrompt("-");
  const int key = InputKey();
  if (key != plat::kVkUp && key != plat::kVkSpace) {
    PrintMessage("NOTHING!");
    return 0;
  }
  int dx = 0, dy = 0, cancelled = 0;
  PromptRelDirection(&dx, &dy, &cancelled, key, game.world.facing);
  *x = game.world.partyX + dx;
  *y = game.world.partyY + dy;
  return 1;
}

// The player's answer becomes the target; a cancel jumps to the cancel tag with ABORT.
int AskTarget(CGame& game, const ScriptArgView& args, const TargetAsk& ask) {
  // Three ways of asking lead to one result: x, y and whether a target was given. A range is
  // tested first, then the first person mode, and the ordinary question covers the rest, so fpMode
  // has no effect outside first person.
  const bool firstPerson = game.displays.displayType == kDisplayFirstPerson;
  int x = 0, y = 0, given = 0;
  if (ask.range > 0) {
    if (firstPerson) return args.Fail("Range unsupported for FP");
    PrintPrompt("-");
    // Starts as cancelled, so a target counts as given only if SelectTargetPos clears it.
    int cancelled = 1;
    if (!game.SelectTargetPos(&x, &y, &cancelled, ask.range)) {
      // A failed call is not a cancel: the script stops with an error and the line is reported,
      // without a jump to the cancel tag.
      args.Engine().resultState = kScriptError;
      args.Engine().ReportLine();
      return 0;
    }
    given = !cancelled;
  } else if (firstPerson && ask.fpMode == 1) {
    given = AskAheadOrHere(game, &x, &y);
  } else {
    given = game.AskTargetPos(&x, &y);
  }
  if (given) {
    // The position is kept in the script's context, where the commands that hit, affect or place a
    // creature read it later.
    game.SetScriptTarget(x, y);
    return 1;
  }
  // The abort state is set after the jump has worked. If the jump fails, 0 is returned and the
  // state is left as the jump made it.
  if (!args.Jump(ask.cancelTag)) return 0;
  args.Engine().resultState = kScriptAbort;
  return 1;
}

// --- SelectTarget, SelectTargetEx -------------------------------------------------------------

int SelectTarget(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  // The refusal comes before the question. It uses the zoom tag when the fourth argument is
  // present and the cancel tag otherwise.
  if (args.IsOption(2, "NOZOOM") && game.turn.zoomAttackMode) {
    PrintMessage("-NOT HERE!");
    return args.Jump(args.Tag(args.Has(3) ? 3 : 0));
  }
  return AskTarget(game, args, {args.Tag(0), args.S16(1), 0});
}

// Carries the game as well as the settings, because the -NOZOOM handler has to look at the current
// turn while the options are still being walked.
struct TargetExOptions {
  CGame& game;
  TargetAsk ask;
};

// On a map that fights on zoom maps the question is not asked at all.
int ExNoZoom(TargetExOptions& o, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (!o.game.turn.zoomAttackMode) return kOptionGoOn;
  PrintMessage("-NOT HERE!");
  // kOptionEnd tells SelectTargetEx that the jump has been made and the command is done. A jump
  // that fails becomes kOptionFailed.
  return option.Jump(args.Tag(option.At())) ? kOptionEnd : kOptionFailed;
}

constexpr ScriptOptionRule<TargetExOptions> kTargetExOptions[] = {
    OptionValueIn<&TargetExOptions::ask, &TargetAsk::cancelTag>("-TAG"),
    OptionValueIn<&TargetExOptions::ask, &TargetAsk::range>("-RANGE"),
    {"-NOZOOM", Values(kArgTag), ExNoZoom},
    OptionValueIn<&TargetExOptions::ask, &TargetAsk::fpMode>("-FPMODE")};

int SelectTargetEx(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  TargetExOptions options{game, {}};
  const int walked = WalkScriptOptions<kTargetExOptions>(options, args, 0);
  // Ending early by a jump is success and gives 1, a failed option gives 0. In both cases the
  // target question is skipped.
  if (walked != kOptionGoOn) return walked == kOptionEnd;
  return AskTarget(game, args, options.ask);
}

// --- SetAttackTargetCreature ------------------------------------------------------------------

int SetAttackTargetCreature(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CGCreature* creature = game.TargetCreatureAt(game.context.targetX, game.context.targetY, 0);
  // With no creature at the target the script's current creature is left as it was, and the script
  // goes on at the tag.
  if (!creature) return args.Jump(args.Tag(0));
  game.SetScriptCreature(creature);
  return 1;
}

// --- DamageSelectedTarget, DoEffectSelectedTarget ---------------------------------------------

CGCreature* OwnCreature(const CGame& game) { return game.turn.currentPC ? game.turn.currentPC->creature : nullptr; }

// The attack's aftermath. A won zoom fight has ended the player's turn already: the command
// that ran the script must not end it again. nullptr: the fight goes on.
int AfterTheHit(CGame& game, const ScriptArgView& args, CGCreature* creature, bool* zoomEnded) {
  // Result 0 is an error, kAttackEndedZoomMap is a won zoom fight, and other values mean that the
  // script simply goes on.
  const int result = game.ApplyAttackResult(creature, nullptr);
  *zoomEnded = result == kAttackEndedZoomMap;
  if (*zoomEnded) {
    game.DeferPlayerTurn(1);
  }
  // A won zoom fight is success as well. The caller learns of it through zoomEnded, not through
  // the return value.
  if (result) return 1;
  args.Engine().resultState = kScriptError;
  args.Engine().ReportLine();
  return 0;
}

struct DamageOptions {
  // 0 means that no effect follows the damage.
  std::uint16_t effect = 0;
};
constexpr ScriptOptionRule<DamageOptions> kDamageOptions[] = {OptionValue<&DamageOptions::effect>("-EFFECT")};

// Must run after the damage is taken off, since the percentage comes from the hit points left: 20
// of 40 with 8 damage leaves 12, shown as 30. The creature needs a definition, which the caller
// has checked.
void PrintHit(CGame& game, const CGCreature* creature, std::int32_t damage) {
  // A missing name becomes an empty text, because a null pointer must not reach %s.
  const char* name = creature->GetName() ? creature->GetName() : "";
  const int percent = CalcPercent(creature->hp, static_cast<std::int16_t>(creature->def->hp));
  // Level 1 and below hide name and numbers, level 2 adds the percentage and name, and higher
  // levels print the damage on a line of its own.
  const int level = game.GetMessageLevel();
  if (level <= 1) {
    PrintMessage("--HIT!!!");
  } else if (level == 2) {
    PrintMessage("--HIT!!! (%d%% %s)", percent, name);
  } else {
    PrintMessage("--HIT!!! (%s)", name);
    PrintMessage("Damage: %d (HP:%d%%)", damage, percent);
  }
}

int DamageSelectedTarget(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  DamageOptions options;
  if (WalkScriptOptions<kDamageOptions>(options, args, 1) == kOptionFailed) return 0;
  game.SetHitSounds(kTargetHitSound, kTargetMissSound);
  CGCreature* creature = game.TargetCreatureAt(game.context.targetX, game.context.targetY, 0);
  // An empty target is not an error: the script goes on with its next line. A creature without a
  // definition is passed over the same way, as PrintHit reads the definition's hit points.
  if (!creature || !creature->def) return 1;
  const std::int32_t damage = ResolveScriptAmount(args.Amount(0), 0);
  // The subtraction is done in 64 bits and then limited to the 16-bit field. 10 hit points less
  // 40000 damage would be -39990 and is stored as -32768 instead of wrapping to a positive number.
  creature->hp = SaturateS16(std::int64_t{creature->hp} - damage);
  PrintHit(game, creature, damage);
  game.ShowHitFX(creature);
  // The extra effect is given only to a creature that survived the damage. The acting PC's
  // creature is passed as its source, or null when there is no current PC.
  if (options.effect && creature->hp > 0 && !game.DoEffectNPC(options.effect, creature, OwnCreature(game), nullptr))
    return args.Fail("Effect %d failed", options.effect);
  bool zoomEnded = false;
  // The zoom flag is required by the call but not used here, as this command has no option for a
  // tag to go on at.
  return AfterTheHit(game, args, creature, &zoomEnded);
}

struct EffectOptions {
  CGame& game;
  bool quiet = false;
  std::uint8_t threshold = 0;  // -CMTL: the caster level beyond which levels count less
  // Tells an unmodified effect from one whose modifiers happen to be 0: DoEffectSelectedTarget
  // passes a null modifier unless this is set.
  bool modified = false;
  CEffectModifier modifier;
  const char* doneTag = nullptr;  // -DTAG: where a won zoom fight goes on
};

// The caster's class scales both modifiers by level; levels beyond the threshold add only by
// rising steps. Kept in 8-bit arithmetic as scenarios were balanced with it: large products wrap.
int EffectCasterMod(EffectOptions& o, const ScriptArgView&, const ScriptOptionWalk&) {
  // Set even when the PC or class is missing, so the effect then receives a modifier of zeros and
  // not a null one.
  o.modified = true;
  const CGPC* pc = o.game.turn.currentPC;
  const CGClassDef* cls = pc ? pc->classDef : nullptr;
  if (!cls) {
    o.modifier = {};
    return kOptionGoOn;
  }
  auto level = static_cast<std::uint8_t>(pc->level);
  std::uint8_t beyond = 0;
  // The threshold is read at this moment, so -CMTL must be handled before -CASTERMOD to count.
  // With a threshold of 6, a level 10 caster has 6 full levels and 4 beyond.
  if (o.threshold && level > o.threshold) {
    beyond = static_cast<std::uint8_t>(level - o.threshold);
    level = o.threshold;
  }
  // The product keeps its low 8 bits: a save modifier of 30 at level 10 gives 300, which is stored
  // as 44.
  auto save = static_cast<std::uint8_t>(cls->casterSaveMod * level);
  auto duration = static_cast<std::uint8_t>(cls->casterDurationMods[0] * level);
  if (beyond > 0) {
    const int steps = CountRisingSteps(beyond, 1.0f);
    save = static_cast<std::uint8_t>(save + cls->casterSaveMod * steps);
    duration = static_cast<std::uint8_t>(duration + cls->casterDurationMods[0] * steps);
  }
  // The second duration value is a divisor, and 0 means no division. It is applied last, to the
  // wrapped sum, and drops the remainder: 30 divided by 4 gives 7.
  if (cls->casterDurationMods[1]) duration = static_cast<std::uint8_t>(duration / cls->casterDurationMods[1]);
  o.modifier = {save, duration};
  return kOptionGoOn;
}
int EffectSaveMod(EffectOptions& o, const ScriptArgView& args, const ScriptOptionWalk& option) {
  o.modified = true;
  // Replaces one half of the modifier. Handled after -CASTERMOD it overrides the save part and
  // keeps the computed duration; handled before, it is overwritten.
  o.modifier.saveMod = args.U8(option.At());
  return kOptionGoOn;
}
int EffectDurMod(EffectOptions& o, const ScriptArgView& args, const ScriptOptionWalk& option) {
  o.modified = true;
  o.modifier.durationMod = args.U8(option.At());
  return kOptionGoOn;
}

constexpr ScriptOptionRule<EffectOptions> kEffectOptions[] = {
    OptionFlag<&EffectOptions::quiet>("-QUIET"), OptionValue<&EffectOptions::threshold>("-CMTL"),
    {"-CASTERMOD", 0, EffectCasterMod},          {"-SAVEMOD", Values(kArgU8), EffectSaveMod},
    {"-DURMOD", Values(kArgU8), EffectDurMod},   OptionText<&EffectOptions::doneTag>("-DTAG"),
};

int DoEffectSelectedTarget(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  EffectOptions options{game, false, 0, false, {}, nullptr};
  if (WalkScriptOptions<kEffectOptions>(options, args, 1) == kOptionFailed) return 0;
  game.SetHitSounds(kTargetHitSound, kTargetMissSound);
  // The quiet flag goes into the lookup as well as holding back the hit message, so the option
  // also reaches TargetCreatureAt.
  CGCreature* creature = game.TargetCreatureAt(game.context.targetX, game.context.targetY, options.quiet);
  if (!creature) return 1;
  if (!options.quiet) PrintMessage("--HIT!!!");
  const std::uint16_t effect = args.U16(0);
  if (!game.DoEffectNPC(effect, creature, OwnCreature(game), options.modified ? &options.modifier : nullptr))
    return args.Fail("Effect %d failed", effect);
  bool zoomEnded = false;
  if (!AfterTheHit(game, args, creature, &zoomEnded)) return 0;
  // The -DTAG jump is made only after a won zoom fight. Otherwise the script goes on with its next
  // line, as it does when no tag was given.
  return zoomEnded && options.doneTag ? args.JumpText(options.doneTag) : 1;
}

// --- SelectCreateAlly, CreateAlly ------------------------------------------------------------

int SelectCreateAlly(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const char* movement = args.Text(0);
  int capability = 0;
  // The word has two forms: "C12" takes the terrain of creature definition 12, and anything not
  // starting with a capital C is read as a terrain word.
  if (movement[0] == 'C') {
    const std::uint16_t id = static_cast<std::uint16_t>(args.NumberIn(movement + 1, ScriptArgKind::kU16));
    // A bad number is reported through the argument view, so this test must come before the id is
    // used.
    if (args.Failed()) return 0;
    const CGCreatureDef* def = ListItemAt<CGCreatureDef>(game.scenario.creatureDefs.get(), id);
    if (!def) return args.Fail("Could not get creature %d", id);
    capability = def->terrain;
  } else {
    capability = ParseTerrainWord(movement);
  }
  // Tested before the player is asked, so no position is chosen when the turn doesn't allow it.
  if (!game.turn.closestEnemyTargeting) {
    PrintMessage("-NOT HERE!");
    return args.Jump(args.Tag(1));
  }
  int x = 0, y = 0;
  if (!game.AskTargetPos(&x, &y)) return args.Jump(args.Tag(1));
  // The position is stored only after this check. A cancelled or blocked choice leaves the earlier
  // target in place and jumps to the tag.
  if (game.IsPlacementBlocked(capability, x, y)) {
    PrintMessage("-BLOCKED!");
    return args.Jump(args.Tag(1));
  }
  PrintNewLine();
  // CreateAlly reads this position later. It tests the map bounds itself but does not repeat the
  // blocked test made here.
  game.SetScriptTarget(x, y);
  return 1;
}

struct AllyOptions {
  // The value of -NPC, handed to CreateApplyCreature with the creature id, or 0 when the option is
  // absent.
  std::uint16_t npcDef = 0;
  bool current = false;
  bool hostile = false;
};
constexpr ScriptOptionRule<AllyOptions> kAllyOptions[] = {OptionValue<&AllyOptions::npcDef>("-NPC"),
                                                          OptionFlag<&AllyOptions::current>("-SETTARGET"),
                                                          OptionFlag<&AllyOptions::hostile>("-SETHOSTILE")};

int CreateAlly(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  AllyOptions options;
  if (WalkScriptOptions<kAllyOptions>(options, args, 1) == kOptionFailed) return 0;
  const int x = game.context.targetX, y = game.context.targetY;
  // A target never set, or left from another map, lies off this one: nothing is made there.
  const bool onMap = x >= 0 && y >= 0 && x < game.world.Width() && y < game.world.Height();
  CGCreature* ally = onMap ? game.CreateApplyCreature(args.U16(0), x, y, options.npcDef) : nullptr;
  if (!ally) return args.Fail("Failed to create and apply creature to map");
  // The bit for attacking PCs is cleared, and the bits for the PCs' enemies and for targets having
  // been set are added. Other bits keep the value the new creature came with.
  ally->attackTargets = static_cast<std::uint8_t>((ally->attackTargets & ~kAttackTargetPCs) | kAttackTargetPCEnemies |
                                                  kAttackTargetsSet);
  // Changes the AI mode alone; the target bits set above stay.
  if (options.hostile) ally->aiMode = kAIHostile;
  game.RequestRedraw();
  // Makes the ally the script's current creature, so that later lines can act on it. Without
  // -SETTARGET the previous one remains.
  if (options.current) game.SetScriptCreature(ally);
  return 1;
}

// --- Effect ------------------------------------------------------------------------------------

int Effect(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const std::uint16_t effect = args.U16(0);
  // Both pointers are null because this command has no target, and it neither reads nor changes
  // the stored target position.
  return game.DoEffect(effect, nullptr, nullptr) ? 1 : args.Fail("Effect %d failed", effect);
}

// Commands that ask the player or act for the current PC need a PC as well as a map. CreateAlly
// and SetAttackTargetCreature work from the stored position and need a map, while Effect asks just
// for a game.
constexpr ScriptCommandEntry kEntries[] = {
    // cancel tag [range [NOZOOM [zoom tag]]]
    {kCmdSelectTarget, kScriptNeedsMapPC, Args(kArgTag, kArgS16, kArgWord, kArgTag).Optional(3), SelectTarget},
    {kCmdSelectTargetEx, kScriptNeedsMapPC, Args().More(), SelectTargetEx},
    {kCmdSetAttackTargetCreature, kScriptNeedsMap, Args(kArgTag), SetAttackTargetCreature},
    {kCmdDamageSelectedTarget, kScriptNeedsMapPC, Args(AmountOf(kAmountDice, "Invalid amount argument \"%s\"")).More(), DamageSelectedTarget},
    {kCmdDoEffectSelectedTarget, kScriptNeedsMapPC, Args(kArgU16).More(), DoEffectSelectedTarget},
    {kCmdSelectCreateAlly, kScriptNeedsMapPC, Args(kArgWord, kArgTag), SelectCreateAlly},
    {kCmdCreateAlly, kScriptNeedsMap, Args(kArgU16).More(), CreateAlly},
    {kCmdEffect, kScriptNeedsGame, Args(kArgU16), Effect},
};

}  // namespace

const ScriptCommandGroup kTargetingCommands = {"targeting", kEntries, std::size(kEntries)};
