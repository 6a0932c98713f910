// The game object's retreat from a zoom map: the escape roll against the creatures that can
// follow, a split party's member leaving alone, and the group's choice to withdraw or give
// chase, whose make-up then waits on the main map for the next fight.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "commands/party_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/random.h"
#include "framework/sound_set.h"
#include "game/game.h"
#include "rules/rule_utils.h"
#include "rules/zm_enc_info.h"

namespace {

// The evasion sound, which a creature's own retreat plays too.
constexpr std::uint16_t kRetreatSound = 8;
// Played when the escape roll fails, just before the player's turn is used up.
constexpr std::uint16_t kBlockedSound = 3;
// Stands in for a retreat delay setting outside 0 to 127.
constexpr int kDefaultRetreatDelay = 3;
constexpr int kBaseWeight = 5;
constexpr int kBaseTarget = 10;
// However strong the support, the target stays at 3, so a roll of 2 with no bonuses still fails.
constexpr int kLowestTarget = 3;
// A percentage of the weight, used when the setting is negative. With reach 9, a weight of 5 at
// distance 1 gains 8 * 150 * 5 / 100 / 8 = 7 and counts as 12; at distance 9 it counts as 5.
constexpr int kDefaultDistanceIncrease = 150;
// Indexes into CGPC::attributes, so the order must match that array.
enum { kSTR, kAGI, kSTA, kINT, kWIS };

bool IsAlly(const CGCreature* creature) { return creature->attackTargets & kAttackTargetPCEnemies; }
// Asleep, leg-paralyzed or delayed: such a creature adds nothing to either side of the escape
// roll.
bool HeldBack(const CGCreature* creature) {
  return creature->sleepEffect != 0 || creature->legsParalyzed > 0 || creature->delay > 0;
}

std::string LowerCase(const char* text) {
  std::string out = text ? text : "";
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// An unforced retreat must pass the question and the escape roll, and may end with one member
// leaving; a forced one goes straight to the group's exit. Returns 0 when the zoom map cannot be
// left or the encounter creature cannot be found or removed.
int CGame::RetreatZoomMap(int forced) {
  if (!forced) {
    PrintNewLine();
    PrintPrompt("Are you sure you wish to retreat? ");
    if (!AskYesNo()) return ShowCommandPrompt();
    if (!EscapeRoll()) {
      PlaySound(kBlockedSound, kSoundPlayWait);
      const int delay = settings.retreatCheckDelay;
      // Zero stays zero and 1 to 127 are kept; -1 or 200 becomes 3.
      turn.skipTurns = static_cast<std::uint8_t>(delay >= 1 && delay <= 127 ? delay : delay == 0 ? 0 : kDefaultRetreatDelay);
      EndPlayerTurn();
      return 1;
    }
    // Only while other members are still active: the last one falls through and takes the whole
    // group off the map.
    if (turn.party && turn.splitTurn && CountActivePM(turn.party.get()) > 1) {
      // The member leaves alone; the others fight on.
      if (turn.currentPC && turn.currentPC->creature) turn.currentPC->creature->state = 1;
      PlaySound(kRetreatSound, kSoundPlayWait);
      EndPlayerTurn();
      return 1;
    }
  }
  RestoreZoomFacing();
  const std::uint16_t encounterId = zoom.encounterCreature;
  bool withdraws = false;
  std::unique_ptr<ZMEncInfo> chasing;
  if (encounterId) {
    // A threshold of 0 turns withdrawal off; with a threshold of 4, the fourth defeated hostile
    // makes the group give up.
    if (settings.aiFlags & kAIFlagGroupDisband)
      withdraws = turn.groupRetreatThreshold != 0 && turn.defeatedHostiles >= turn.groupRetreatThreshold;
    // Gathered before ExitZoomMap, while the fight is still in place. The owner frees it if a
    // later step returns early.
    if (!withdraws) chasing.reset(GetZMEncInfo());
  }
  world.mapFlags |= kMapFlagKeepUndo;
  if (!ExitZoomMap()) return 0;
  turn.zmGroupSize = 0;
  if (encounterId) {
    CCreatureList* creatures = world.creatures.get();
    // The ID belongs to the main map's creature list, so the lookup has to wait until ExitZoomMap
    // has succeeded.
    CGCreature* encounter = creatures ? creatures->At(encounterId) : nullptr;
    if (!encounter) return 0;
    const std::string name = LowerCase(encounter->GetName());
    if (withdraws) {
      PrintMessage("The %s group also withdraws", name.c_str());
      if (!RemoveCreature(encounter)) return 0;
      // The creature is gone, so its ID must not be left to name a removed instance.
      zoom.encounterCreature = 0;
    } else {
      PrintMessage("The %s group chases you!", name.c_str());
      // StoreZMEncInfo takes the record over here; until this point the local owner holds it.
      if (chasing) StoreZMEncInfo(chasing.release());
    }
  }
  CGProcessTCRevList();
  PlaceActiveCreature();
  if (!forced) {
    PlaySound(kRetreatSound, kSoundPlayWait);
    DrawStatusPanel();
  }
  ResumeMainMap(!forced);
  // A forced retreat leaves the main map's first turn to the turn that forced it.
  if (!forced) world.firstTurn = 0;
  return 1;
}

// Returns 1 when the party gets away. Hostiles raise the target, while allies and other party
// members lower it; the current character's roll plus bonuses must reach it.
int CGame::EscapeRoll() {
  const CCreatureList* list = world.creatures.get();
  CGPC* pc = turn.currentPC;
  if (!list || !pc) return 1;
  // The shorter side less 2 is the farthest distance that counts: 7 on an 11 by 9 map.
  const int reach = std::min(world.Width(), world.Height()) - 2;
  const int increase = settings.retreatCheckDistInc < 0 ? kDefaultDistanceIncrease : settings.retreatCheckDistInc;
  const int partyTerrain = GetTileTerrain(GetTileId(world.partyX, world.partyY));
  int target = kBaseTarget, support = 0;
  bool pursued = false;
  for (int pos = 1; pos <= list->capacity; ++pos) {
    const CGCreature* creature = list->At(pos);
    if (!creature || !creature->def || creature->state == 1 || IsNonHostile(creature)) continue;
    int weight = kBaseWeight;
    // Experience above the base adds weight: with base 100 and step 50, a creature worth 250
    // weighs 150 / 50 + 5 = 8. The test for a step of at least 1 also prevents a division by zero.
    if (settings.retreatCheckXP >= 1 && creature->def->xp >= settings.retreatCheckBaseXP)
      weight = (creature->def->xp - settings.retreatCheckBaseXP) / settings.retreatCheckXP + kBaseWeight;
    // The inner max keeps the upper bound at 1 or more, since clamp requires bounds in order.
    const int distance = std::clamp(TileDistance(creature->x - world.partyX, creature->y - world.partyY), 1,
                                    std::max(reach, 1));
    // A map whose shorter side is 3 leaves no room for distance to count.
    const int share = weight + (reach - 1 > 0 ? ((reach - distance) * increase * weight / 100) / (reach - 1) : 0);
    const bool ally = IsAlly(creature);
    if (!ally) {
      // A hostile that the party's terrain blocks cannot follow, so it neither counts as a pursuer
      // nor raises the target.
      if (IsTerrainBlocked(partyTerrain, creature->def->terrain)) continue;
      pursued = true;
    }
    // Comes after pursued is set: a sleeping hostile still forces a roll, but against the base
    // target only.
    if (HeldBack(creature)) continue;
    (ally ? support : target) += share;
  }
  // With no hostile able to follow, escape is certain, whatever allies are present.
  if (!pursued) return 1;
  for (int slot = 1; turn.party && slot <= turn.party->GetCount(); ++slot) {
    const CGPC* member = GetLivePartyMember(slot);
    if (!member || member == pc || HeldBack(member->creature)) continue;
    // A level 4 member takes 13 off the target.
    support += 2 * member->level + 5;
  }
  // Rolls of 100 and 1 are settled before bonuses and target are looked at.
  const int roll = RandomInt(1, 100);
  if (roll == 100) {
    PrintMessage("You easily find an escape route (critical success)");
    return 1;
  }
  if (roll == 1) {
    PrintMessage("You have a very difficult time finding an escape route (critical failure)");
    return 0;
  }
  target = std::max(target - support, kLowestTarget);
  const std::int16_t* a = pc->attributes;
  // Each quotient is rounded down by itself. With STR 15, AGI 18, STA 14, INT 12, WIS 10 and level
  // 3 the bonus is 3 + 2 + 2 + 3 + 2 + 6 = 18, so a roll of 30 becomes 48.
  const int modified = roll + a[kAGI] / 5 + a[kSTA] / 7 + a[kINT] / 5 + a[kWIS] / 3 + a[kSTR] / 7 + 2 * pc->level;
  if (settings.messageLevel >= 3)
    PrintMessage("Retreat roll: %d  Modified: %d  Target: %d", roll, modified, target);
  if (modified < target) {
    PrintMessage("You fail to find an escape route");
    return 0;
  }
  PrintMessage("You find an escape route");
  return 1;
}
