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

// A step's answer when the step goes on.
constexpr int kStepGoesOn = -1;

// A step off the map's edge: kStepGoesOn with (x, y) taken round a wrapping edge, else the
// step's answer; a fleeing creature escapes, or stays and counts as moved.
int StepOverEdge(CGame& game, CGCreature* creature, int* x, int* y) {
  const int width = game.world.Width(), height = game.world.Height();
  const int side = EdgeSideOff(*x, *y, width, height);
  if (side < 0) return kStepGoesOn;
  const CMapBorder* border = game.GetEdgeBorder(side);
  if (!border) return 0;
  if (border->action == kBorderActionWrap) {
    if (*x < 0) *x = width - 1;
    if (*x >= width) *x = 0;
    if (*y < 0) *y = height - 1;
    if (*y >= height) *y = 0;
    return kStepGoesOn;
  }
  if (creature->aiMode != kAIRetreat) return 0;
  if (game.settings.aiRetreatType == 1) creature->aiMode = kAIEscaped;
  return 1;
}

// Whether the cell is closed to the creature; *objectTerrain is the terrain of an object
// standing there, *hitsParty a moving effect's step onto the party.
bool StepBlocked(CGame& game, const CGCreature* creature, int x, int y, int* objectTerrain, bool* hitsParty) {
  const CGCreatureDef* def = creature->def;
  const int capability = def->terrain;
  const CGameMapState& world = game.world;
  if (def->moveFlags & kMoveEffect) {
    if (game.IsTileBlocked(x, y, capability, nullptr) || !game.QMapCollisionMoveEffect(x, y)) return true;
    *hitsParty = x == world.partyX && y == world.partyY;
    return false;
  }
  int empty = 1;
  // Creatures do not share a cell.
  if (game.IsQMapObjectBlocking(&empty, x, y, capability, 1, objectTerrain)) return true;
  if (game.IsTriggerTileBlocking(x, y, capability)) return true;
  if (empty && game.IsTileBlocked(x, y, capability, nullptr)) return true;
  if (x == world.partyX && y == world.partyY) return true;
  return game.turn.splitTurn && game.IsPartyMemberAt(x, y);
}

// The creature's entry moved in the quality map and the two cells redrawn.
void PlaceSteppedCreature(CGame& game, CGCreature* creature, int x, int y) {
  CQMap* qmap = game.world.qmap.get();
  const int oldX = creature->x, oldY = creature->y;
  const int number = qmap->RemoveObjectEntry(nullptr, oldX, oldY, kQMapCreature, creature->id, 0);
  creature->x = static_cast<std::int16_t>(x);
  creature->y = static_cast<std::int16_t>(y);
  if (number) {
    qmap->PushEntry(x, y, number, nullptr);
  } else {
    game.PushCreatureToMap(creature);  // it had no entry: it gets one where it now stands
  }
  if (!(creature->stateFlags & kCreatureHidden)) {
    game.RefreshTile(oldX, oldY);
    game.RefreshTile(x, y);
  }
  game.displays.redrawNeeded = 1;
}

// A moving effect that reached the party runs its script.
void RunMoveEffect(CGame& game, CGCreature* creature, const CGCreatureDef* def) {
  game.RedrawAll();
  // A moving effect's definition carries its script where others keep their kill script.
  const std::uint16_t script = def->killScript;
  if (!script) {
    PrintMessage("ERROR (NPCMove): Move effect undefined script");
    return;
  }
  CGCreature* kept = game.context.creature;
  game.context.creature = creature;
  const int ran = game.RunScriptByID(script, kScriptTypeNone);
  // The script may have removed the creature (and with it what the context held).
  if (game.context.creature == creature) game.context.creature = kept;
  if (!ran) PrintMessage("ERROR (NPCMove): Failed to run move effect script %d", script);
}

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
  const int edge = StepOverEdge(*this, creature, &x, &y);
  if (edge != kStepGoesOn) return edge;
  int objectTerrain = 0;
  bool hitsParty = false;
  if (StepBlocked(*this, creature, x, y, &objectTerrain, &hitsParty)) return 0;
  PlaceSteppedCreature(*this, creature, x, y);

  const int capability = def->terrain;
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
  if (hitsParty) RunMoveEffect(*this, creature, def);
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
