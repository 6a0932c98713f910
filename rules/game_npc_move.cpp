// The game object's step of one creature: wind, the map's edge, what blocks it, its entry in
// the quality map and its tile, the cost of the terrain; a wanderer's random step near its
// home; and whether a creature may be placed on a cell.
#include <cstdlib>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/map_border.h"
#include "data/npc_def.h"
#include "data/terrain_info.h"
#include "framework/console.h"
#include "framework/random.h"
#include "game/edge_side.h"
#include "game/game.h"
#include "game/qmap.h"

namespace {

constexpr int kTerrainBlocked = 1;  // a movement class that never moves
// Wander directions 1 north, 2 east, 3 south, 4 west.
constexpr int kWanderSteps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

}  // namespace

int CGame::NPCMove(CGCreature* creature, int x, int y) {
  if (!creature || !creature->def || !world.qmap) return 0;
  if (x == creature->x && y == creature->y) return 0;
  const CGCreatureDef* def = creature->def;
  int windCost = 0;
  if (def->wind && turn.currentWind) {
    const int direction = StepDirection(x - creature->x, y - creature->y);
    if (IsWindBlocked(def->wind, direction)) return 0;
    windCost = IsWindSlowed(def->wind, direction);
  }
  const int side = EdgeSideOff(x, y, world.Width(), world.Height());
  if (side >= 0) {
    const CMapBorder* border = GetEdgeBorder(side);
    if (!border) return 0;
    if (border->action == kBorderActionWrap) {
      if (x < 0) x = world.Width() - 1;
      if (x >= world.Width()) x = 0;
      if (y < 0) y = world.Height() - 1;
      if (y >= world.Height()) y = 0;
    } else {
      if (creature->aiMode != kAIRetreat) return 0;
      // A fleeing creature reaches the edge: it escapes, or under the other rule stays and
      // counts as moved.
      if (settings.aiRetreatType == 1) creature->aiMode = kAIEscaped;
      return 1;
    }
  }

  const int capability = def->terrain;
  const bool moveEffect = def->moveFlags & kMoveEffect;
  int objectTerrain = 0;
  bool hitsParty = false;
  if (moveEffect) {
    if (IsTileBlocked(x, y, capability, nullptr) || !QMapCollisionMoveEffect(x, y)) return 0;
    hitsParty = x == world.partyX && y == world.partyY;
  } else {
    int empty = 1;
    // Creatures do not share a cell.
    if (IsQMapObjectBlocking(&empty, x, y, capability, 1, &objectTerrain)) return 0;
    if (IsTriggerTileBlocking(x, y, capability)) return 0;
    if (empty && IsTileBlocked(x, y, capability, nullptr)) return 0;
    if (x == world.partyX && y == world.partyY) return 0;
    if (turn.splitTurn && IsPartyMemberAt(x, y)) return 0;
  }

  const int oldX = creature->x, oldY = creature->y;
  const int number = world.qmap->RemoveObjectEntry(nullptr, oldX, oldY, kQMapCreature, creature->id, 0);
  creature->x = static_cast<std::int16_t>(x);
  creature->y = static_cast<std::int16_t>(y);
  if (number) {
    world.qmap->PushEntry(x, y, number, nullptr);
  } else {
    PushCreatureToMap(creature);  // it had no entry: it gets one where it now stands
  }
  if (!(creature->stateFlags & kCreatureHidden)) {
    RefreshTile(oldX, oldY);
    RefreshTile(x, y);
  }
  displays.redrawNeeded = 1;

  int cost = windCost;
  if (scenario.terrainInfo) {
    int terrainCost = scenario.terrainInfo->GetTerrainGroupValue(capability, GetTileTerrain(GetTileId(x, y)));
    if (objectTerrain) {
      const int own = scenario.terrainInfo->GetTerrainGroupValue(capability, objectTerrain);
      if (own > terrainCost) terrainCost = own;
    }
    cost += terrainCost;
  }
  if (cost > 0) creature->delay = static_cast<std::uint8_t>(creature->delay + cost);

  if (hitsParty) {
    RedrawAll();
    // A moving effect's definition carries its script where others keep their kill script.
    const std::uint16_t script = def->killScript;
    if (!script) {
      PrintMessage("ERROR (NPCMove): Move effect undefined script");
    } else {
      CGCreature* kept = context.creature;
      context.creature = creature;
      const int ran = RunScriptByID(script, kScriptTypeNone);
      // The script may have removed the creature (and with it what the context held).
      if (context.creature == creature) context.creature = kept;
      if (!ran) PrintMessage("ERROR (NPCMove): Failed to run move effect script %d", script);
    }
  }
  return 1;
}

int CGame::Wander(CGCreature* creature) {
  if (!creature || !creature->def) return 2;
  // A creature that cannot move does not wander either.
  if (creature->legsParalyzed || creature->def->terrain == kTerrainBlocked) return 2;
  int limit = creature->aiDist;
  if (!limit && creature->npcDef) limit = creature->npcDef->anchor;
  const int r = RandomInt(1, settings.aiNoWanderFreq + 4);
  if (r >= 5) return 2;
  for (int i = 0; i < 4; ++i) {
    const int* step = kWanderSteps[(r - 1 + i) % 4];
    const int x = creature->x + step[0], y = creature->y + step[1];
    if (limit && (std::abs(x - creature->homeX) > limit || std::abs(y - creature->homeY) > limit)) continue;
    if (NPCMove(creature, x, y)) break;
  }
  return 2;
}

int CGame::IsPlacementBlocked(int capability, int x, int y) {
  int empty = 1;
  if (IsQMapObjectBlocking(&empty, x, y, capability, 1, nullptr)) return 1;
  if (empty && IsTileBlocked(x, y, capability, nullptr)) return 1;
  return x == world.partyX && y == world.partyY ? 1 : 0;
}
