// The game object's built zoom maps: a fight in the first-person view is fought on a small
// map made from the world tiles around it, the party and the group on opposite sides.
#include <cstdint>
#include <memory>

#include "data/map.h"
#include "framework/console.h"
#include "game/game.h"
#include "rules/dyn_map_builder.h"
#include "rules/dyn_map_defs.h"
#include "rules/zm_side_adjust.h"

namespace {

constexpr int kSides = 4;
constexpr int kSideAhead = 0;
constexpr int kSideBehind = 2;

}  // namespace

int CGame::EnterDynamicZoomMap(int x, int y, std::uint16_t enemyDef, int mode) {
  const int direction = y < world.partyY ? 0 : y > world.partyY ? 2 : x < world.partyX ? 3 : 1;
  const int enemySide = ((direction - world.facing) % kSides + kSides) % kSides;
  const int partySide = enemySide == kSideBehind ? kSideAhead : kSideBehind;
  const bool aroundEnemy = mode == kZMEntryPartyAttack;
  return DoDynamicZoomMap(aroundEnemy ? x : world.partyX, aroundEnemy ? y : world.partyY, enemyDef, partySide,
                          enemySide, nullptr);
}

int CGame::DoDynamicZoomMap(int x, int y, std::uint16_t enemyDef, int partySide, int enemySide,
                            const CZMScriptSpec* spec) {
  constexpr const char* kRoutine = "DoDynamicZoomMap";
  const auto failed = [] {
    PrintMessage("ERROR (%s): Failed to create map", kRoutine);
    return 0;
  };
  if (!world.map) return failed();
  const std::unique_ptr<CDynMapDefs> table = LoadDynamicMapDefs(dataSet, 0);
  CDynMapBuilder builder;
  if (!table || !builder.Init(world.mapData.get(), table.get(), dataSet, world.map.get()) ||
      !builder.Build(x, y, world.facing))
    return failed();
  if (!DynamicZMAdjustPos(&partySide, &builder, enemySide, enemyDef != 0)) return failed();
  if (enemyDef && !DynamicZMAdjustPos(&enemySide, &builder, partySide, 1)) return failed();
  if (!builder.PlaceParty(partySide)) return failed();
  std::unique_ptr<CMap> zoomMap(builder.TakeMap());
  if (!zoomMap) return failed();
  // The built map is seen as its world is, turned so that the party looks at its top side.
  zoomMap->displayMode = world.map->displayMode;
  if (displays.displayType == kDisplayFirstPerson) {
    zoom.facing = world.facing;
    zoomMap->startFacing = 0;
  }
  CZMEntryPlan plan;
  PlanFromMainMap(&plan);
  plan.enemyDef = enemyDef;
  plan.enemySide = enemySide;
  plan.splitDirection = static_cast<std::uint8_t>((partySide + 2) % kSides);
  plan.spec = spec;
  return OpenZoomMap(zoomMap.release(), plan) ? 1 : failed();
}
