// Creature and NPC definition commands: script-made, replaced and deleted definitions, and the
// map's creatures bound again to them. What is created or replaced goes into the undo list.
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/def_list_routines.h"
#include "data/keyword_codes.h"
#include "data/npc_def.h"
#include "data/power.h"
#include "data/tile_words.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/qmap.h"
#include "script/script_command_groups.h"
#include "script/create_options.h"
#include "script/script_option_rules.h"
#include "script/undo_list.h"

namespace {

// Takes a creature of the map off its cell and places it again with its definitions.
int PlaceAgain(CGame& game, int pos, CGCreature* creature) {
  if (creature->state == 0) game.RemoveQMapObjectAt(creature->x, creature->y, kQMapCreature, pos);
  creature->state = 0;
  if (!game.ApplyCreature(creature)) {
    creature->state = 1;  // unbound: off the map
    return 0;
  }
  return game.PushCreatureToMap(creature);
}

// Puts the new definition at its ID: replacing (the old one handed back) or into a free
// position. 0 after the command's line; the caller still owns def then.
template <class Def>
int PutDef(CVPListOf<Def>* list, const CreateOptions& flags, std::uint16_t id, Def* def, Def** old,
           const ScriptArgView& args) {
  *old = nullptr;
  if (flags.replace) {
    *old = list ? list->At(id) : nullptr;
    if (!*old) return args.Fail("Could not get replace def %d", id);
  } else if (list && list->At(id)) {
    // A taken ID keeps the scenario's definition.
    return args.Fail("Could not add def %d to list", id);
  }
  if (!list || id < 1 || (id > list->capacity && !list->Resize(id)) || !list->SetAt(id, def)) {
    *old = nullptr;
    return args.Fail("Could not add def %d to list", id);
  }
  return 1;
}

// The first pass's definition: new or a copy, at its ID, recorded for the undo (or, with
// -NOREV, the replaced one freed and its creatures bound to the new). nullptr after the line.
template <class Def, int (*Copy)(const Def*, Def*)>
Def* MakeDef(CGame& game, CVPListOf<Def>* list, const CreateOptions& create, std::uint16_t id, std::uint8_t kind,
             const ScriptArgView& args) {
  std::unique_ptr<Def> def(new (std::nothrow) Def);
  if (!def) return args.Fail("Could not create def object"), nullptr;
  if (create.copy >= 0) {
    const std::uint16_t source = args.U16(create.copy);
    const Def* from = ListItemAt<Def>(list, source);
    if (!from) return args.Fail("Could not get copy def %d", source), nullptr;
    if (!Copy(from, def.get())) return args.Fail("Could not copy def %d", source), nullptr;
  }
  def->id = id;
  Def* old = nullptr;
  if (!PutDef(list, create, id, def.get(), &old, args)) return nullptr;
  Def* made = def.release();
  int recorded = 1;
  if (create.norev)
    delete old;
  else
    recorded = RecordTCRev(game, args, kind, id, old);  // a failure frees the old one
  // Nothing may keep pointing at what went.
  if (old && (create.norev || !recorded)) RebindCreatureDefs(game);
  return recorded ? made : nullptr;
}

// A copy of a creature keeps its special power, a power of its own.
int CopyCreatureDefWithPower(const CGCreatureDef* from, CGCreatureDef* to) {
  return CopyCreatureDef(from, to) && (!from->power || (to->power = CopyPower(from->power)) != nullptr);
}

// A copy of an NPC keeps what it says, in a text of its own.
int CopyNPCDefTalking(const CGNPCDef* from, CGNPCDef* to) {
  return CopyNPCDef(from, to) && ReplaceOwnedText(&to->conversation, from->conversation);
}

// --- CreateCreatureDef --------------------------------------------------------------------------

struct CreatureDefEdit {
  CGame& game;
  std::uint16_t id = 0;
  CreateOptions create{};
  CGCreatureDef* def = nullptr;  // the second pass's, in the list
  bool applied = false;
};

// The first TYPE: of the two a definition has.
int CDefType(CreatureDefEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  e.def->type[0] = args.U8(o.At());
  return kOptionGoOn;
}

int CDefName(CreatureDefEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  if (!e.def->SetName(args.Text(o.At()))) return o.Fail("Could not set name \"%s\"", args.Text(o.At()));
  return kOptionGoOn;
}
int CDefTerrain(CreatureDefEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  e.def->terrain = static_cast<std::uint16_t>(ParseTerrainWord(args.Text(o.At())));
  return kOptionGoOn;
}
int CDefAI(CreatureDefEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  e.def->aiMode = static_cast<std::uint8_t>(ParseAIMode(args.Text(o.At())));
  return kOptionGoOn;
}
// Count, then "d" and the sides, then "+" and the addend, each read as "%d" reads a number
// and each a 16-bit field; what is not there is 0. 0 after the option's line. A text without
// a count is refused only when it is set, so the definition is there by then.
int ReadDamageDice(const ScriptArgView& args, const ScriptOptionWalk& o, std::uint16_t* dice, bool set = true) {
  const char* text = args.Text(o.At());
  for (int i = 0; i < 3; ++i) {
    dice[i] = 0;
    if (i > 0 && *text != (i == 1 ? 'd' : '+')) break;
    if (i > 0) ++text;
    std::size_t used = 0;
    const FileNumber number = LeadingNumber(text, &used);
    if (!used) {
      if (i == 0 && set) return o.Fail("Could not set damage \"%s\"", args.Text(o.At()));
      break;
    }
    if (!FitsField<std::uint16_t>(number)) return o.RefuseNumber(number, ScriptArgKind::kU16);
    dice[i] = number.U16();
    text += used;
  }
  return 1;
}
// The first pass refuses dice that do not fit before the definition is made.
int CDefDamageCheck(CreatureDefEdit&, const ScriptArgView& args, const ScriptOptionWalk& o) {
  std::uint16_t dice[3];
  return ReadDamageDice(args, o, dice, false) ? kOptionGoOn : kOptionFailed;
}
int CDefDamage(CreatureDefEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  return ReadDamageDice(args, o, e.def->dice) ? kOptionGoOn : kOptionFailed;
}
int CDefSaves(CreatureDefEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  for (int i = 0; i < 3; ++i) e.def->saves[i] = args.S16(o.At() + i);
  return kOptionGoOn;
}
// The map's creatures of this ID placed again with the new definition.
int CDefApply(CreatureDefEdit& e, const ScriptArgView&, const ScriptOptionWalk&) {
  CCreatureList* list = e.game.world.creatures.get();
  for (int pos = 1; list && pos <= list->capacity; ++pos) {
    CGCreature* creature = list->At(pos);
    if (!creature || creature->defId != e.id || (creature->stateFlags & kCreatureOwnsDef)) continue;
    PlaceAgain(e.game, pos, creature);
  }
  e.applied = true;
  return kOptionGoOn;
}

// A value of the definition, set by the second pass.
template <auto Field>
consteval TwoPassOption<CreatureDefEdit> CDefValue(const char* word) {
  return SecondPass(OptionValueIn<&CreatureDefEdit::def, Field>(word));
}
template <auto Field, auto Bits>
consteval TwoPassOption<CreatureDefEdit> CDefBits(const char* word) {
  return SecondPass(OptionBitsIn<&CreatureDefEdit::def, Field, Bits>(word));
}

// The first pass takes the flags, the second the values.
constexpr TwoPassOption<CreatureDefEdit> kCreatureDefOptions[] = {
    {"-COPY", kCopyValues, TakeCopyOption<CreatureDefEdit>, SkipOption<CreatureDefEdit>},
    {"-NAME", 1, SkipOption<CreatureDefEdit>, CDefName},
    CDefValue<&CGCreatureDef::tile>("-TILE"),
    CDefValue<&CGCreatureDef::vtile>("-VTILE"),
    {"-TCAP", 1, SkipOption<CreatureDefEdit>, CDefTerrain},
    {"-AI", 1, SkipOption<CreatureDefEdit>, CDefAI},
    CDefValue<&CGCreatureDef::hp>("-HP"),
    CDefValue<&CGCreatureDef::ac>("-AC"),
    CDefValue<&CGCreatureDef::ab>("-AB"),
    {"-DAMAGE", 1, CDefDamageCheck, CDefDamage},
    CDefValue<&CGCreatureDef::xp>("-XP"),
    CDefValue<&CGCreatureDef::treasure>("-TREASURE"),
    {"-SAVES", Values(kArgS16, kArgS16, kArgS16), SkipOption<CreatureDefEdit>, CDefSaves},
    CDefValue<&CGCreatureDef::resistance>("-RESISTANCE"),
    CDefValue<&CGCreatureDef::arEffect>("-AREFFECT"),
    CDefValue<&CGCreatureDef::range>("-RANGE"),
    CDefValue<&CGCreatureDef::rangeColor>("-RANGEFX"),
    CDefValue<&CGCreatureDef::attackDelay>("-ADELAY"),
    CDefBits<&CGCreatureDef::combatFlags, kCombatFearless>("-FEARLESS"),
    {"-TYPE", Values(kArgU8), SkipOption<CreatureDefEdit>, CDefType},
    CDefValue<&CGCreatureDef::powerLevel>("-PLEVEL"),
    CDefValue<&CGCreatureDef::powerEffect>("-EPOWER"),
    CDefValue<&CGCreatureDef::killScript>("-KILLSCRIPT"),
    CDefValue<&CGCreatureDef::egroup>("-EGROUP"),
    CDefBits<&CGCreatureDef::defFlags, kDefTemporary>("-TEMPDEF"),
    {"-REPLACE", 0, TakeReplaceOption<CreatureDefEdit>, SkipOption<CreatureDefEdit>},
    {"-NOREV", 0, TakeNoRevOption<CreatureDefEdit>, SkipOption<CreatureDefEdit>},
    {"-NOREPUPDATE", 0, TakeNoRepUpdateOption<CreatureDefEdit>, SkipOption<CreatureDefEdit>},
    {"-APPLY", 0, SkipOption<CreatureDefEdit>, CDefApply},
};

constexpr auto kCDefFirst = PassRules<true>(kCreatureDefOptions);
constexpr auto kCDefSecond = PassRules<false>(kCreatureDefOptions);

int CreateCreatureDef(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CreatureDefEdit e{game};
  e.id = args.U16(0);
  if (WalkScriptOptions<kCDefFirst>(e, args, 1) == kOptionFailed) return 0;
  e.def = MakeDef<CGCreatureDef, CopyCreatureDefWithPower>(game, game.scenario.creatureDefs.get(), e.create, e.id,
                                                  kRevCreatureDef, args);
  if (!e.def) return 0;
  // What fails from here leaves the definition in the list with what was set so far.
  if (WalkScriptOptions<kCDefSecond>(e, args, 1) == kOptionFailed) return 0;
  if (e.create.replace && !e.create.noRepUpdate && !e.applied) {
    CCreatureList* creatures = game.world.creatures.get();
    for (int pos = 1; creatures && pos <= creatures->capacity; ++pos) {
      CGCreature* creature = creatures->At(pos);
      if (!creature || creature->defId != e.id || (creature->stateFlags & kCreatureOwnsDef)) continue;
      creature->def = e.def;
      if (!(creature->stateFlags & kCreatureTempRepDef)) {
        creature->hp = static_cast<std::int16_t>(e.def->hp);
        creature->stateFlags |= kCreatureTempRepDef;
      }
    }
    e.def->defFlags |= kDefTempReplacement;
  }
  return 1;
}

// --- DeleteCreatureDef, ApplyCreatureTempDefs -------------------------------------------------

int DeleteCreatureDef(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  if (!DeleteCreatureDefID(game.scenario.creatureDefs.get(), args.U16(0)))
    return args.Fail("Could not delete ID %d", args.U16(0));
  RebindCreatureDefs(game);
  return 1;
}

int ApplyCreatureTempDefs(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CCreatureList* list = game.world.creatures.get();
  for (int pos = 1; list && pos <= list->capacity; ++pos) {
    CGCreature* creature = list->At(pos);
    // A creature owning its definition (a waiting party member) keeps it.
    if (!creature || !(creature->stateFlags & kCreatureTempDef) || (creature->stateFlags & kCreatureOwnsDef)) continue;
    if (!ListItemAt<CGCreatureDef>(game.scenario.creatureDefs.get(), creature->defId)) {
      // Only the line: the command goes on with the next creature.
      args.Warn("Could not get definition %d", creature->defId);
      continue;
    }
    PlaceAgain(game, pos, creature);
  }
  return 1;
}

// --- CreateNPCDef, DeleteNPCDef -----------------------------------------------------------------

struct NPCDefEdit {
  CGame& game;
  std::uint16_t id = 0;
  CreateOptions create{};
  CGNPCDef* def = nullptr;
};

int NDefName(NPCDefEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  if (!e.def->SetName(args.Text(o.At()))) return o.Fail("Could not set name \"%s\"", args.Text(o.At()));
  return kOptionGoOn;
}
int NDefLook(NPCDefEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  if (!ReplaceOwnedText(&e.def->look, args.Text(o.At()))) return o.Fail("Could not set look field");
  return kOptionGoOn;
}
int NDefSConv(NPCDefEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  if (!ReplaceOwnedText(&e.def->conversation, args.Text(o.At()))) return o.Fail("Could not set simple conv");
  return kOptionGoOn;
}
int NDefAI(NPCDefEdit& e, const ScriptArgView& args, const ScriptOptionWalk& o) {
  e.def->aiMode = static_cast<std::uint8_t>(ParseAIMode(args.Text(o.At())));
  return kOptionGoOn;
}
// The map's creatures of this NPC definition placed again, each with its own creature definition.
int NDefApply(NPCDefEdit& e, const ScriptArgView&, const ScriptOptionWalk& o) {
  CCreatureList* list = e.game.world.creatures.get();
  for (int pos = 1; list && pos <= list->capacity; ++pos) {
    CGCreature* creature = list->At(pos);
    if (!creature || creature->npcDefId != e.id || (creature->stateFlags & kCreatureOwnsDef)) continue;
    if (!ListItemAt<CGCreatureDef>(e.game.scenario.creatureDefs.get(), creature->defId))
      return o.Fail("Could not get definition %d", creature->defId);
    PlaceAgain(e.game, pos, creature);
  }
  return kOptionGoOn;
}

template <auto Field>
consteval TwoPassOption<NPCDefEdit> NDefValue(const char* word) {
  return SecondPass(OptionValueIn<&NPCDefEdit::def, Field>(word));
}
template <std::uint8_t Bit>
consteval TwoPassOption<NPCDefEdit> NDefFlag(const char* word) {
  return SecondPass(OptionBitsIn<&NPCDefEdit::def, &CGNPCDef::npcFlags, Bit>(word));
}

constexpr TwoPassOption<NPCDefEdit> kNPCDefOptions[] = {
    {"-COPY", kCopyValues, TakeCopyOption<NPCDefEdit>, SkipOption<NPCDefEdit>},
    {"-NAME", 1, SkipOption<NPCDefEdit>, NDefName},
    {"-LOOK", 1, SkipOption<NPCDefEdit>, NDefLook},
    {"-SCONV", 1, SkipOption<NPCDefEdit>, NDefSConv},
    NDefValue<&CGNPCDef::conversationValue>("-CCONV"),
    NDefValue<&CGNPCDef::store>("-STORE"),
    {"-AI", 1, SkipOption<NPCDefEdit>, NDefAI},
    NDefValue<&CGNPCDef::anchor>("-ANCHOR"),
    NDefFlag<kNPCNoCheckRep>("-NOCHECKREP"),
    NDefFlag<kNPCCombatTalk>("-COMBATTALK"),
    NDefFlag<kNPCNoCombat>("-NOCOMBAT"),
    NDefFlag<kNPCHideName>("-HIDENAME"),
    {"-REPLACE", 0, TakeReplaceOption<NPCDefEdit>, SkipOption<NPCDefEdit>},
    {"-NOREV", 0, TakeNoRevOption<NPCDefEdit>, SkipOption<NPCDefEdit>},
    {"-APPLY", 0, SkipOption<NPCDefEdit>, NDefApply},
};
constexpr auto kNDefFirst = PassRules<true>(kNPCDefOptions);
constexpr auto kNDefSecond = PassRules<false>(kNPCDefOptions);

int CreateNPCDef(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  NPCDefEdit e{game};
  e.id = args.U16(0);
  if (WalkScriptOptions<kNDefFirst>(e, args, 1) == kOptionFailed) return 0;
  e.def = MakeDef<CGNPCDef, CopyNPCDefTalking>(game, game.scenario.npcDefs.get(), e.create, e.id, kRevNPCDef, args);
  if (!e.def) return 0;
  if (WalkScriptOptions<kNDefSecond>(e, args, 1) == kOptionFailed) return 0;
  if (e.create.replace) {
    CCreatureList* creatures = game.world.creatures.get();
    for (int pos = 1; creatures && pos <= creatures->capacity; ++pos) {
      CGCreature* creature = creatures->At(pos);
      if (creature && creature->npcDefId == e.id) creature->npcDef = e.def;
    }
  }
  return 1;
}

int DeleteNPCDef(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  if (!DeleteNPCDefID(game.scenario.npcDefs.get(), args.U16(0))) return args.Fail("Could not delete ID %d", args.U16(0));
  RebindCreatureDefs(game);
  return 1;
}

constexpr ScriptCommandEntry kEntries[] = {
    {kCmdCreateCreatureDef, kScriptNeedsGame, Args(kArgU16).More(), CreateCreatureDef},
    {kCmdDeleteCreatureDef, kScriptNeedsGame, Args(kArgU16), DeleteCreatureDef},
    {kCmdApplyCreatureTempDefs, kScriptNeedsGame, Args(), ApplyCreatureTempDefs},
    {kCmdCreateNPCDef, kScriptNeedsGame, Args(kArgU16).More(), CreateNPCDef},
    {kCmdDeleteNPCDef, kScriptNeedsGame, Args(kArgU16), DeleteNPCDef},
};

}  // namespace

const ScriptCommandGroup kDefinitionCommands = {"definition", kEntries, std::size(kEntries)};
