// Casting the ready simple spell on the game object: a SPELL item the character holds, one
// unit of it used up by every cast that gets as far as its effect.
#include <algorithm>
#include <cstdint>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "framework/console.h"
#include "game/game.h"
#include "rules/dice_roll.h"
#include "rules/rule_utils.h"

namespace {

// These numbers are compared with the kind stored in a spell's item definition, so renumbering one
// changes what existing items cast.
enum SimpleSpellKind : std::uint16_t {
  kSpellLight = 1,
  kSpellTeleportUp = 2,
  kSpellTeleportDown = 3,
  kSpellTeleportRandom = 4,
  kSpellExit = 5,
  kSpellRemoveMapObj = 6,
  kSpellDamage = 7,
  kSpellKill = 8,
  kSpellScript = 9,
};

// How a spell's effect came out.
enum class SpellOutcome { kFailed, kDone, kZoomEnded, kTurnTaken };

constexpr int kAttackEndedZoomMap = 1;

bool AsksTarget(std::uint16_t kind) {
  return kind == kSpellRemoveMapObj || kind == kSpellDamage || kind == kSpellKill;
}

int MaxHP(const CGCreature* creature) { return static_cast<std::int16_t>(creature->def->hp); }

// Takes a wide value so that callers can add and subtract before the limit is applied: 40000
// becomes 32767 instead of wrapping to a negative number.
std::int16_t ClampS16(long long value) {
  return static_cast<std::int16_t>(std::clamp<long long>(value, INT16_MIN, INT16_MAX));
}

}  // namespace

// What the effect of one simple spell works on, and how it came out.
struct CSimpleSpellCast {
  const CGItemSpell* spell = nullptr;
  const CGPC* pc = nullptr;  // the caster
  int x = 0, y = 0;          // the target square of the kinds that ask for one
  SpellOutcome outcome = SpellOutcome::kDone;
};

// Checks the ready spell, asks for a target where the kind needs one, runs the effect, uses up one
// unit and then ends the turn. It returns 0 after an error, and 1 when the effect's outcome means
// that the turn must not be ended here.
int CGame::CastSSpell() {
  PrintPrompt("CAST-");
  CGPC* pc = turn.currentPC;
  const std::uint16_t spellId = pc ? pc->fifthSlot : 0;
  if (!spellId) {
    PrintMessage("None");
    return ShowCommandPrompt();
  }
  auto fail = [this]() {
    PrintNewLine();
    PrintMessage("Error (CastSSpell): Could not complete spell");
    ShowCommandPrompt();
    return 0;
  };
  const CGItemDef* def = scenario.itemDefs ? scenario.itemDefs->At(spellId) : nullptr;
  if (!def) return fail();
  PrintPrompt("%s", def->name ? def->name : "");
  // The ready slot holds only an item id, so the inventory is asked whether a unit is really
  // there.
  const CGItem* held = pc->inventory ? pc->inventory->GetItem(spellId) : nullptr;
  if (!held || held->quantity <= 0) {
    PrintNewLine();
    PrintMessage("NO SPELL!");
    return ShowCommandPrompt();
  }
  const CGItemSpell* spell = def->spell;
  if (!spell) return fail();

  CSimpleSpellCast cast;
  cast.spell = spell;
  cast.pc = pc;
  // Leaving the target question returns before any effect, so neither a unit nor the turn is
  // spent.
  if (AsksTarget(spell->kind) && !AskTargetPos(&cast.x, &cast.y)) return ShowCommandPrompt();
  // These three kinds keep the line open; damage and kill go on to add their hit text to it.
  if (spell->kind != kSpellDamage && spell->kind != kSpellKill && spell->kind != kSpellScript) PrintNewLine();
  ShowPartyFX(spell->effectType, spell->sound);

  struct SpellKindCast {
    std::uint16_t kind;
    void (CGame::*cast)(CSimpleSpellCast& cast);
  };
  // Kinds that share a handler are told apart inside it by reading the spell's kind again.
  static constexpr SpellKindCast kCasts[] = {
      {kSpellLight, &CGame::CastLightSpell},
      {kSpellTeleportUp, &CGame::CastTeleportSpell},
      {kSpellTeleportDown, &CGame::CastTeleportSpell},
      {kSpellTeleportRandom, &CGame::CastRandomTeleportSpell},
      {kSpellExit, &CGame::CastExitSpell},
      {kSpellRemoveMapObj, &CGame::CastRemoveMapObjSpell},
      {kSpellDamage, &CGame::CastDamageSpell},
      {kSpellKill, &CGame::CastDamageSpell},
      {kSpellScript, &CGame::CastScriptSpell},
  };
  // A kind of 12, for example, matches no row, keeps this value and ends in the error below with
  // no unit used.
  cast.outcome = SpellOutcome::kFailed;  // a kind without an effect
  for (const SpellKindCast& row : kCasts) {
    if (row.kind != spell->kind) continue;
    // Handlers start from success and set the outcome only when it differs, so a plain return,
    // even after "NO EFFECT!", still costs a unit and the turn.
    cast.outcome = SpellOutcome::kDone;
    (this->*row.cast)(cast);
    break;
  }
  if (cast.outcome == SpellOutcome::kFailed) {
    PrintMessage("Error (CastSSpell): Could not complete spell");
    ShowCommandPrompt();
    return 0;
  }
  // Looked up again: a script may have taken the item or changed the character.
  if (turn.currentPC && turn.currentPC->inventory) {
    CGItem* item = turn.currentPC->inventory->GetItem(spellId);
    if (item && item->quantity > 0) RemoveInvItemOne(item);
  }
  // Only a plain success ends the turn here; after an ended zoom map or a turn taken by a script,
  // EndPlayerTurn is skipped.
  if (cast.outcome != SpellOutcome::kDone) return 1;
  return EndPlayerTurn();
}

// From darkness 2 upwards the spell's value must at least equal the darkness: value 2 on a map of
// darkness 3 does nothing and leaves any present light as it was.
void CGame::CastLightSpell(CSimpleSpellCast& cast) {
  const CGItemSpell* spell = cast.spell;
  const CGMapData* data = world.mapData.get();
  const int darkness = data ? data->darkness : 0;
  if (darkness >= 2 && static_cast<std::int16_t>(spell->value) < darkness) {
    PrintMessage("NO EFFECT!");
    return;
  }
  // Must come before lightPoints is overwritten, since it tests whether the old light had run out.
  if (displays.dark && turn.lightPoints < 1) {
    SetDark(0);
    displays.redrawNeeded = 1;
  }
  turn.lightStrength = static_cast<std::int16_t>(spell->value);
  // The new light replaces what was left of the old one; the two are not added.
  turn.lightPoints = ClampS16(DiceRoll(spell->diceCount, spell->diceSides, spell->diceAdd));
  turn.lightCounter = 0;
}

// TELEPORT_UP and TELEPORT_DOWN.
void CGame::CastTeleportSpell(CSimpleSpellCast& cast) {
  // Missing map data and a map id of 0 both count as having no map in that direction. Otherwise
  // the party keeps its x and y on the new map.
  const CGMapData* data = world.mapData.get();
  const std::uint16_t map = !data ? 0 : cast.spell->kind == kSpellTeleportUp ? data->upMap : data->downMap;
  if (!map)
    PrintMessage("NO EFFECT!");
  else if (!MoveToMapPos(map, world.partyX, world.partyY, 0))
    cast.outcome = SpellOutcome::kFailed;
}

void CGame::CastRandomTeleportSpell(CSimpleSpellCast& cast) {
  const CGCreature* self = ActiveCreature();
  const int capability = self && self->def ? self->def->terrain : 0;
  int tx = 0, ty = 0;
  // The move is tried only if a location was found, so tx and ty are not used unset.
  if (!FindRandomLocation(&tx, &ty, capability) || !MoveToMapPos(0, tx, ty, 0)) cast.outcome = SpellOutcome::kFailed;
}

void CGame::CastExitSpell(CSimpleSpellCast& cast) {
  // The bottom entry: the way out of every place entered since.
  CExitMap& exit = world.exitMaps[0];
  if (!exit.map) {
    PrintMessage("NO EFFECT!");
    return;
  }
  // Copied because exit refers to the stored entry, whose map id is zeroed next; reading it
  // afterwards would give map 0.
  const CExitMap target = exit;
  exit.map = 0;
  if (!MoveToMapPos(target.map, target.x, target.y, 0)) cast.outcome = SpellOutcome::kFailed;
}

void CGame::CastRemoveMapObjSpell(CSimpleSpellCast& cast) {
  const CGItemSpell* spell = cast.spell;
  const std::uint16_t tile = GetTileId(cast.x, cast.y);
  // The square changes only if its tile has the terrain this spell removes.
  if (tile && GetTileTerrain(tile) == spell->value) {
    const std::uint16_t replacement = displays.displayType == kDisplayFirstPerson ? spell->vtile : spell->tile;
    // Cells are stored row by row: on a map 64 wide, x 5 and y 2 is cell 2 * 64 + 5 = 133.
    world.Cells()[cast.y * world.Width() + cast.x] = replacement;
    world.mapModified = 1;
    displays.redrawNeeded = 1;
  } else {
    PrintMessage("NO EFFECT!");
  }
}

// DAMAGE and KILL.
void CGame::CastDamageSpell(CSimpleSpellCast& cast) {
  const CGItemSpell* spell = cast.spell;
  const CGPC* pc = cast.pc;
  // With no creature on the square the outcome stays a success, so the cast is still paid for.
  CGCreature* target = TargetCreatureAt(cast.x, cast.y, 0);
  if (!target || !target->def) return;
  const bool kill = spell->kind == kSpellKill;
  if (kill)
    PrintMessage("--HIT!!!");
  else
    PrintPrompt("--HIT!!!");
  ShowHitFX(target);
  if (kill) {
    // A kill takes the same path as damage from here: ApplyAttackResult deals with the creature
    // once its hit points are set.
    target->hp = 0;
  } else {
    // Attributes 3 and 4 are intelligence and wisdom. With 15 and 12, a pcAttribMod of 0 and level
    // 4, the bonus is 27 / 2 + 4 = 17; a pure spell does its dice alone.
    const int bonus = spell->pure ? 0 : (pc->attributes[3] + pc->attributes[4]) / 2 + settings.pcAttribMod + pc->level;
    const long long damage = static_cast<long long>(DiceRoll(spell->diceCount, spell->diceSides, spell->diceAdd)) + bonus;
    // Clamped so that a huge hit cannot wrap round to positive hit points: 10 - 50000 is stored as
    // -32768.
    target->hp = ClampS16(target->hp - damage);
    const int level = GetMessageLevel();
    // Worked out after the loss, so the player sees what the target has left.
    const int percent = CalcPercent(target->hp, MaxHP(target));
    if (level == 2)
      PrintMessage(" (HP:%d%%)", percent);
    else if (level == 1)
      PrintNewLine();
    else if (level >= 3) {
      PrintNewLine();
      PrintMessage("Damage: %d  HP:%d%%", static_cast<int>(std::clamp<long long>(damage, INT32_MIN, INT32_MAX)), percent);
    }
  }
  const int result = ApplyAttackResult(target, nullptr);
  if (result == 0)
    cast.outcome = SpellOutcome::kFailed;
  else if (result == kAttackEndedZoomMap)
    cast.outcome = SpellOutcome::kZoomEnded;
}

void CGame::CastScriptSpell(CSimpleSpellCast& cast) {
  // Cleared first, so that a flag found set after the run comes from this script and not from
  // something earlier.
  context.zmEnded = 0;
  if (!RunScriptByID(cast.spell->value, kScriptTypeNone)) {
    cast.outcome = SpellOutcome::kFailed;
  } else if (context.deferredTurn) {
    // Reset once read, so that the same deferred turn is not acted on twice.
    context.deferredTurn = 0;
    cast.outcome = SpellOutcome::kTurnTaken;
  } else if (context.zmEnded) {
    context.zmEnded = 0;
    cast.outcome = SpellOutcome::kZoomEnded;
  }
}
