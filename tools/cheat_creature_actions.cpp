// The cheat menu's actions on one creature beside the party (or under it): its statistics and
// internals, killing, removing, making an ally or an enemy of it, its HP, and the combat
// balance between it and the player character.
#include <cmath>
#include <cstdint>

#include "commands/directions.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/npc_def.h"
#include "data/pc.h"
#include "framework/console.h"
#include "game/game.h"
#include "tools/cheat_actions.h"

namespace {

// Runs the eight creature codes through one path: CheatCreatureAction prints the echo, asks for a
// direction, finds the creature on that square and then switches on the type. The echoes are
// indexed by that type, so their order must follow the kCheat numbers. For the balance it passes
// the current PC's creature and the target to CheatBalance, which calls BalanceOf once for each
// side and plays out an average fight without changing either creature's HP.
constexpr const char* kCreatureEchoes[] = {"STATS -- ", "INFO -- ",    "KILL -- ", "REMOVE -- ",
                                           "BALANCE -- ", "ALLY -- ", "HP -- ",   "ANGER -- "};

// Reads the 16 bits as a signed number, so 65535 counts as -1 in the sums below.
int S16(std::uint16_t value) { return static_cast<std::int16_t>(value); }

// A missing definition or name becomes an empty string, so %s never gets a null pointer. The
// creature itself must not be null.
const char* DefName(const CGCreature* creature) {
  return creature->def && creature->def->name ? creature->def->name : "";
}

void ShowCreatureInternals(const CGCreature& c) {
  PrintMessage("ID: %d  DEF: %d  NPC: %d", c.id, c.defId, c.npcDefId);
  const char* mode = AIModeName(c.aiMode);
  PrintPrompt("DISP: %s", mode ? mode : "");
  if (c.groupId) PrintPrompt("  GROUP: %d", c.groupId);
  PrintNewLine();
  if (c.aiDist) PrintMessage("AIDIST: %d  ANCHOR: %d %d", c.aiDist, c.homeX, c.homeY);
  if (!c.npcDef) return;
  if (c.npcDef->anchor) PrintMessage("ANCHOR DIST: %d  POS: %d %d", c.npcDef->anchor, c.x, c.y);
  if (c.npcDef->conversationValue) PrintMessage("CCONV: %d", c.npcDef->conversationValue);
}

// Per round: the chance to hit in percent and the average damage, from the attacker's dice.
struct CBalanceSide {
  int chance = 0;
  float damage = 0;
};

// With ac 15, ab 5 and dice 2, 6, 1: a is 10, the chance 91, a hit does 1 + 2 * 3 = 7, and the
// damage per round is 6.37.
CBalanceSide BalanceOf(const CGCreatureDef& attacker, const CGCreatureDef& defender) {
  CBalanceSide side;
  int a = S16(defender.ac) - S16(attacker.ab);
  // Keeping a within 2 .. 100 keeps the chance within 1 .. 99, so neither a hit nor a miss is ever
  // certain.
  if (a < 2) a = 2;
  if (a > 100) a = 100;
  side.chance = 101 - a;
  // Whole-number halving: 6 sides count as 3, not 3.5. One side would give 0, which the next
  // statement raises to 1.
  const int halfSides = S16(attacker.dice[1]) / 2;
  const float perHit = static_cast<float>(S16(attacker.dice[2])) +
                       static_cast<float>(S16(attacker.dice[0])) * static_cast<float>(halfSides > 1 ? halfSides : 1);
  side.damage = static_cast<float>(side.chance) * perHit / 100.0f;
  // A negative dice[2] can pull the sum below zero, and negative damage would add HP in the
  // simulated fight.
  if (side.damage < 0) side.damage = 0;
  return side;
}

// The hit point a creature asks for: a 16-bit value. 1 with *hp, 0 after "Invalid value %d".
int AskHP(std::int16_t* hp, int* given) {
  PrintPrompt("HP? ");
  std::int32_t value = 0;
  *given = InputInt(&value);
  // An empty line is a success with *given 0 and *hp untouched; the caller then stops without
  // applying anything.
  if (!*given) return 1;
  // The check is made on the 32-bit value, before the cast: 70000 is refused instead of turning
  // into 4464.
  if (value < INT16_MIN || value > INT16_MAX) {
    PrintMessage("Invalid value %d", value);
    return 0;
  }
  *hp = static_cast<std::int16_t>(value);
  return 1;
}

}  // namespace

int CGame::CheatCreatureAction(int type) {
  if (type < kCheatStats || type > kCheatAnger) return 0;
  PrintPrompt("%s", kCreatureEchoes[type]);
  int dx = 0, dy = 0, cancelled = 0;
  if (displays.displayType == kDisplayFirstPerson)
    PromptRelDirection(&dx, &dy, &cancelled, InputKey(), world.facing);
  else
    GetDirection(&dx, &dy, &cancelled, 1);
  // Cancelling returns 1, so the menu does not report a failed command.
  if (cancelled) return 1;
  CGCreature* creature = GetCreatureAt(world.partyX + dx, world.partyY + dy, 1);
  if (!creature) {
    PrintMessage(" -- NOTHING!");
    return 0;
  }
  PrintMessage(" -- %s", DefName(creature));
  switch (type) {
    case kCheatStats:
      return ShowCreatureInfo(creature);
    case kCheatInfo:
      ShowCreatureInternals(*creature);
      return 1;
    case kCheatKill:
      // Only the HP is set here; ApplyAttackResult does the rest, exactly as when 0 is typed for
      // the HP code.
      creature->hp = 0;
      return ApplyAttackResult(creature, nullptr);
    case kCheatRemove:
      if (!RemoveCreature(creature)) return 0;
      return RedrawAll();
    case kCheatBalance:
      return CheatBalance(turn.currentPC ? turn.currentPC->creature : nullptr, creature);
    case kCheatAlly:
      // Clears the two bits that target PCs or everyone and sets the one for the PCs' enemies,
      // which the creature list shows as "(ally)". The other bits stay.
      creature->attackTargets = static_cast<std::uint8_t>(
          (creature->attackTargets & ~(kAttackTargetPCs | kAttackTargetAll)) | kAttackTargetPCEnemies | kAttackTargetsSet);
      return 1;
    case kCheatHP: {
      std::int16_t hp = creature->hp;
      int given = 0;
      if (!AskHP(&hp, &given)) return 0;
      if (!given) return 1;
      creature->hp = hp;
      return ApplyAttackResult(creature, nullptr);
    }
    default:
      return ProvokeCreature(creature);
  }
}

int CGame::CheatBalance(CGCreature* creature, CGCreature* other) {
  if (!creature || !other || !creature->def || !other->def) return 0;
  PrintMessage("*** Combat Balance ***");
  const CBalanceSide first = BalanceOf(*creature->def, *other->def);
  const CBalanceSide second = BalanceOf(*other->def, *creature->def);
  PrintMessage("Chance for %s to hit per round: %d%%", DefName(creature), first.chance);
  PrintMessage("Chance for %s to hit per round: %d%%", DefName(other), second.chance);
  PrintNewLine();
  PrintMessage("Average damage for %s per round: %f", DefName(creature), static_cast<double>(first.damage));
  PrintMessage("Average damage for %s per round: %f", DefName(other), static_cast<double>(second.damage));
  PrintNewLine();
  float hp1 = creature->hp;
  float hp2 = other->hp;
  int rounds = 0;
  // Two sides that do no harm would fight for ever: then no round is fought.
  if (first.damage > 0 || second.damage > 0) {
    // The other creature strikes first in each round, and a side brought to 0 does not strike
    // back. With 10 HP each and damage 4 against 3, the HP go 7 and 6, 4 and 2, 1 and -2: three
    // rounds.
    while (hp1 > 0 && hp2 > 0) {
      ++rounds;
      hp1 -= second.damage;
      if (hp1 > 0) hp2 -= first.damage;
    }
  }
  PrintMessage("Average combat results:");
  PrintMessage("Rounds: %d", rounds);
  // The result is rounded, so a survivor with 0.4 HP left is shown with 0, and a loser may show a
  // negative number.
  PrintMessage("HP for %s: %d -> %d", DefName(creature), creature->hp, static_cast<int>(std::lround(hp1)));
  PrintMessage("HP for %s: %d -> %d", DefName(other), other->hp, static_cast<int>(std::lround(hp2)));
  PrintNewLine();
  return 1;
}
