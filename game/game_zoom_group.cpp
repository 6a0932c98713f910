// The game object's enemy group on a zoom map: its make-up (stored from an earlier fight,
// rolled from its enemy group or from ZOOMENEMIES) placed on the map, the fight's state made
// from it, and the make-up of a group that chases the party kept on the main map.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/map.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "framework/vpi_linked_list.h"
#include "game/game.h"
#include "game/qmap.h"
#include "rules/dice_roll.h"
#include "rules/egroup_loader.h"
#include "rules/enemy_placement.h"
#include "rules/group_retreat.h"
#include "rules/zm_enc_info.h"
#include "rules/zm_enc_list.h"

namespace {

// Lets every early return free a list that is still owned locally.
struct SpecListFree {
  void operator()(CEncSpecList* list) const { FreeEncSpecList(list); }
};
using SpecListPtr = std::unique_ptr<CEncSpecList, SpecListFree>;

bool IsAlly(const CGCreature* creature) { return creature->attackTargets & kAttackTargetPCEnemies; }

// Counts kinds, not creatures: three of one definition and two of another give 2. A null list
// gives 0.
int SpecCount(const CEncSpecList* specs) {
  int n = 0;
  for (int pos = 1; specs && pos <= specs->GetCount(); ++pos)
    if (specs->At(pos)) ++n;
  return n;
}

}  // namespace

// The make-up comes from the first source that applies: the stored survivors, then the
// definition's enemy group, then the ZOOMENEMIES dice. stored is only read and stays the caller's.
int CGame::PlaceZMEnemyGroup(std::uint16_t enemyDef, std::uint8_t groupFile, int side, const ZMEncInfo* stored,
                             const CZMOffset* pattern, int patternSize) {
  constexpr const char* kRoutine = "PlaceZMEnemyGroup";
  if (enemyDef == 0) return 1;
  const CGCreatureDef* def = ListItemAt<CGCreatureDef>(scenario.creatureDefs.get(), enemyDef);
  if (!def) {
    PrintMessage("ERROR (%s): Could not get definition %d", kRoutine, enemyDef);
    return 0;
  }
  // Owns only a list rolled here. specs may instead point into stored, which must not be freed by
  // this routine.
  SpecListPtr rolled;
  const CEncSpecList* specs = nullptr;
  int total = 0;
  if (stored && CountSpecs(stored->specs) > 0) {
    specs = stored->specs;
    total = CountSpecs(specs);
  } else if (def->egroup) {
    const std::unique_ptr<CEGroup> group = LoadEGroup(dataSet, groupFile, def->egroup, 0);
    CEncSpecList* made = nullptr;
    if (!group || !ProcessEGroup(&made, &total, group.get(), enemyDef)) {
      PrintMessage("ERROR (%s): Could not create enemy group %d", kRoutine, def->egroup);
      return 0;
    }
    rolled.reset(made);
    specs = made;
  } else {
    const std::uint8_t* dice = settings.zoomEnemies;
    // With zero in the middle value nothing is rolled and the outer two are added: 2, 0, 3 gives
    // 5. All zeros would give 0, which the next line raises to 1. specs stays null, so the whole
    // group is of enemyDef.
    total = dice[1] ? DiceRoll(dice[0], dice[1], dice[2]) : dice[0] + dice[2];
    total = std::max(total, 1);
  }
  CVPList* creatures = world.creatures.get();
  int placed = 0;
  int made = 0;
  if (pattern) {
    // A pattern has one offset per creature, so a group of 8 on a pattern of 5 is cut to 5.
    total = std::min(total, patternSize);
    made = PlaceEnemyPattern(creatures, world.Width(), world.Height(), pattern, patternSize, total, enemyDef, specs,
                             side, &placed);
  } else {
    made = PlaceEnemyRows(creatures, world.Width(), world.Height(), total, enemyDef, specs, side, &zoom.placement,
                          &placed);
  }
  if (!made) {
    PrintMessage("ERROR (%s): Could not place enemy group", kRoutine);
    return 0;
  }
  // The placed creatures are in the list but not yet bound to their definitions or entered on the
  // map; this call does both.
  ApplyNewCreatures();
  // Only the creatures that found room on the map must be defeated.
  return SetZMGroupState(placed, specs, stored, def);
}

int CGame::ApplyNewCreatures() {
  CCreatureList* list = world.creatures.get();
  for (int pos = 1; list && pos <= list->capacity; ++pos) {
    CGCreature* creature = list->At(pos);
    // A missing definition marks a creature as new, so those bound earlier are not placed a second
    // time. One that cannot be bound is passed over and the rest still go on.
    if (!creature || creature->def || creature->state == 1) continue;
    if (!ApplyCreature(creature)) continue;
    PlaceListedObject(kQMapCreature, pos, creature->x, creature->y, CreatureEntryTrigger(creature),
                      "PlaceZMEnemyGroup");
  }
  return 1;
}

// Sets what the fight is measured by. ZoomAttackResult compares zmGroupSize with the defeated
// hostiles, and a size of 0 can never be won there. The clamp keeps the count within 16 bits:
// 40000 becomes 32767.
int CGame::SetZMGroupState(int total, const CEncSpecList* specs, const ZMEncInfo* stored, const CGCreatureDef* def) {
  turn.zmGroupSize = static_cast<std::int16_t>(std::clamp(total, 0, INT16_MAX));
  // The attack mode of a zoom map: creatures pick their own enemies, and no attack opens
  // another zoom map.
  turn.closestEnemyTargeting = 1;
  turn.zoomAttackMode = 0;
  // The longer side less one is the greatest distance along one axis: 19 on a map of 20 by 12.
  turn.findEnemyDistInForce = static_cast<std::int16_t>(std::max(world.Width(), world.Height()) - 1);
  zoom.kinds = static_cast<std::int16_t>(specs ? SpecCount(specs) : 1);
  // A group that returns keeps its first size. If 4 are left of 10, the retreat threshold is still
  // worked out from 10; for a fearless definition it is 0.
  zoom.initialTotal = stored ? stored->initialTotal : turn.zmGroupSize;
  turn.groupRetreatThreshold =
      def && (def->combatFlags & kCombatFearless) ? 0 : CalcGroupRetreatThreshold(zoom.initialTotal, settings.groupRetreat);
  return 1;
}

// Tallies the hostile creatures still on the current map by definition. It reads world.creatures,
// so it must run before ExitZoomMap replaces the map. The caller owns the result; null means that
// nobody counted or that an allocation or list step failed.
ZMEncInfo* CGame::GetZMEncInfo() {
  constexpr const char* kRoutine = "GetZMEncInfo";
  const CCreatureList* list = world.creatures.get();
  SpecListPtr specs;
  for (int pos = 1; list && pos <= list->capacity; ++pos) {
    const CGCreature* creature = list->At(pos);
    // A stand-in without a definition, or a creature off the map, is no part of the group.
    if (!creature || !creature->def || creature->state == 1) continue;
    if (IsNonHostile(creature) || IsAlly(creature) || (creature->stateFlags & kCreaturePeaceful)) continue;
    if (!specs) {
      specs.reset(new (std::nothrow) CEncSpecList);
      if (!specs) {
        PrintMessage("ERROR (%s): Could not create spec list", kRoutine);
        return nullptr;
      }
      // SetZMGroupState recorded the number of kinds, which sizes the list; the minimum of 1
      // covers a count that was never set.
      if (!specs->Init(std::max<int>(zoom.kinds, 1))) {
        PrintMessage("ERROR (%s): Could not init spec list", kRoutine);
        return nullptr;
      }
    }
    // Creatures of definitions 7, 7 and 9 end as two specs, 7 with amount 2 and 9 with amount 1.
    // The amount stops at INT16_MAX instead of overflowing.
    if (CEncSpec* spec = FindSpec(specs.get(), creature->defId)) {
      if (spec->amount < INT16_MAX) ++spec->amount;
      continue;
    }
    std::unique_ptr<CEncSpec> spec(new (std::nothrow) CEncSpec);
    if (!spec) {
      PrintMessage("ERROR (%s): Could not create spec object", kRoutine);
      return nullptr;
    }
    spec->defId = creature->defId;
    spec->amount = 1;
    // The local owner gives up the spec only after the list has accepted it, so a failed Add leaks
    // nothing.
    if (!specs->Add(nullptr, spec.get(), 1)) {
      PrintMessage("ERROR (%s): Could not add spec object to list", kRoutine);
      return nullptr;
    }
    (void)spec.release();
  }
  if (!specs) return nullptr;
  auto* info = new (std::nothrow) ZMEncInfo;
  if (!info) {
    PrintMessage("ERROR (%s): Could not create ZMEncInfo object", kRoutine);
    return nullptr;
  }
  info->specs = specs.release();
  info->initialTotal = zoom.initialTotal;
  return info;
}

// Takes ownership even when it fails, in which case info is freed; the caller must not use it
// afterwards. The key is zoom.encounterCreature, which must be set before the call and be the same
// when the make-up is taken back.
int CGame::StoreZMEncInfo(ZMEncInfo* info) {
  std::unique_ptr<ZMEncInfo> owned(info);
  if (!owned) return 0;
  if (!turn.zmEncInfo) {
    turn.zmEncInfo.reset(new (std::nothrow) CVPILinkedList);
    if (!turn.zmEncInfo) {
      PrintMessage("ERROR (StoreZMEncInfo): Could not create ZMEncInfo list");
      return 0;
    }
  }
  if (!turn.zmEncInfo->Add(static_cast<std::int16_t>(zoom.encounterCreature), owned.get())) {
    PrintMessage("ERROR (StoreZMEncInfo): Could not add to ZMEncInfo list");
    return 0;
  }
  (void)owned.release();
  return 1;
}

// Removes the entry and hands it to the caller, who must store it again if the fight does not
// open, as OpenZoomMap does. total receives the number of creatures, or 0 when nothing is stored.
ZMEncInfo* CGame::TakeStoredZMEncInfo(int* total) {
  if (total) *total = 0;
  if (!turn.zmEncInfo) return nullptr;
  auto* info = static_cast<ZMEncInfo*>(turn.zmEncInfo->Remove(static_cast<std::int16_t>(zoom.encounterCreature)));
  if (info && total) *total = CountSpecs(info->specs);
  return info;
}

int CGame::ReloadZMEncInfoList() {
  // The old list is dropped even when there is no map. A null list is a valid state:
  // StoreZMEncInfo makes one when needed and TakeStoredZMEncInfo finds nothing.
  turn.zmEncInfo.reset(world.map ? LoadZMEncList(dataSet, world.map->mapId) : nullptr);
  return 1;
}
