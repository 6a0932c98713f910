// The game object's step of the party: wind, the map edge, collision, the screen lock and the
// terrain cost; the flight loop's step; and the target square next to the party.
#include "commands/directions.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/location.h"
#include "data/location_def.h"
#include "data/pc.h"
#include "data/terrain_info.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "display/map_display.h"
#include "framework/console.h"
#include "game/edge_side.h"
#include "game/game.h"
#include "game/qmap.h"

namespace {

// Winds 1 to 4 are a StepDirection value plus one and 0 skips the wind test in MovePC, so calm
// takes a number outside both.
constexpr int kWindCalm = 5;

}  // namespace

// North and south do not rank alike: dy < 0 is tested first, then dx > 0, so (1,-1) gives 0, (1,1)
// gives 1 and (-1,1) gives 2. A step of (0,0) gives 255.
std::uint8_t CGame::StepDirection(int dx, int dy) const {
  if (dy < 0) return 0;
  if (dx > 0) return 1;
  if (dy > 0) return 2;
  if (dx < 0) return 3;
  return 255;
}

// Kind 2 cannot step where wind equals direction + 1, so wind 1 stops a step north (0). Kinds 1
// and 3 can, but IsWindSlowed charges them one extra turn for it.
int CGame::IsWindBlocked(int sailKind, int direction) const {
  const int wind = turn.currentWind;
  if (sailKind == 1 || sailKind == 3) return wind == kWindCalm ? 1 : 0;
  if (sailKind == 2) return wind == kWindCalm || wind == direction + 1 ? 1 : 0;
  return 0;
}

int CGame::IsWindSlowed(int sailKind, int direction) const {
  if (sailKind == 1 || sailKind == 3) return turn.currentWind == direction + 1 ? 1 : 0;
  return 0;
}

int CGame::MoveCapability() const {
  const CGPC* pc = turn.currentPC;
  return pc && pc->creature && pc->creature->def ? pc->creature->def->terrain : 0;
}

// Returns 0 on failure, 1 when the view shifted instead of the party, 2 when the party moved and 3
// when the step is blocked. A border crossing that ends the step passes on BorderMove's own code.
int CGame::MovePC(int dx, int dy) {
  if (!world.map) return 0;  // the failed map change said why
  if (!turn.currentPC || !turn.currentPC->creature) {
    PrintMessage("ERROR (MovePC): No active character");
    return 0;
  }
  const int capability = MoveCapability();
  int x = world.partyX + dx, y = world.partyY + dy;
  const std::uint8_t direction = StepDirection(dx, dy);
  int cost = 0;
  const CGVehicle* vehicle = turn.currentPC->vehicle;
  const int sailKind = vehicle && vehicle->def ? vehicle->def->wind : 0;
  if (vehicle && turn.currentWind && sailKind) {
    if (IsWindBlocked(sailKind, direction)) return 3;
    cost += IsWindSlowed(sailKind, direction);
  }
  if (direction != 255) world.borderDirection = direction;
  const int side = EdgeSideOff(x, y, world.Width(), world.Height());
  if (side >= 0) {
    // BorderMove gets x and y by address, so after a 2 the rest of the step works on whatever cell
    // they now hold.
    const int crossed = BorderMove(&x, &y, GetEdgeBorder(side), side, 1);
    if (crossed != 2) return crossed;
  }

  int empty = 1, objectTerrain = 0;
  int blocked = IsQMapObjectBlocking(&empty, x, y, capability, 0, &objectTerrain);
  // The tile is asked when empty is still set; otherwise the object's answer stands alone.
  if (empty) blocked = IsTileBlocked(x, y, capability, nullptr);
  if (!blocked && turn.splitTurn && IsPartyMemberAt(x, y)) blocked = 1;
  if (displays.screenLock && ActiveMap()) {
    // The blocked result is handed over rather than tested first, because a locked view may shift
    // towards a cell the party cannot enter.
    const int locked = ScreenLockStep(dx, dy, x, y, blocked);
    if (locked != 2) return locked;
  } else {
    if (blocked) return 3;
    if (!DisplayMove(x, y)) {
      PrintMessage("ERROR: Display move failed");
      return 0;
    }
  }

  world.partyX = x;
  world.partyY = y;
  // Direction 255 plus one wraps to 0 in eight bits, which is the code for no step.
  world.stepDirection = static_cast<std::uint8_t>(direction + 1);
  displays.redrawNeeded = 1;
  // Terrain adds to the wind's charge: 1 for wind and 2 for terrain skip 3 turns.
  if (scenario.terrainInfo) cost += TerrainCost(capability, x, y, objectTerrain);
  if (cost > 0) {
    turn.skipTurns = static_cast<std::uint8_t>(turn.skipTurns + cost);
    turn.fastSkipTurns = static_cast<std::uint8_t>(turn.fastSkipTurns + cost);
    PrintPrompt("--SLOW MOVEMENT!");
  }
  FoldPendingTerrainSteps();
  return 2;
}

int CGame::ScreenLockStep(int dx, int dy, int targetX, int targetY, int blocked) {
  CMDisplay* d = ActiveMap();
  const int col = displays.lockCol + dx, row = displays.lockRow + dy;
  const bool outX = col < 0 || col > displays.lockLastCol;
  const bool outY = row < 0 || row > displays.lockLastRow;
  if (outX || outY) {
    // The view moves instead of the party, in one axis (x first): the party then stands one
    // cell short of the view centre, and its next step in that direction moves it.
    int focusX = 0, focusY = 0, centreCol = 0, centreRow = 0;
    d->GetFocus(&focusX, &focusY);
    d->GetViewCenter(&centreCol, &centreRow);
    if (outX) {
      focusX = targetX;
      // With the centre at column 5 and dx 1, the target cell is centred and the party is at
      // column 4. The next step east gives column 5, which is within the view, so the party walks.
      displays.lockCol = static_cast<std::int8_t>(centreCol - dx);
    } else {
      focusY = targetY;
      displays.lockRow = static_cast<std::int8_t>(centreRow - dy);
    }
    if (!DisplayMove(focusX, focusY)) {
      PrintMessage("ERROR: Display move failed");
      return 0;
    }
    PrintMessage(" VIEW SHIFT");
    RedrawAll();
    ShowCommandPrompt();
    return 1;
  }
  if (blocked) return 3;
  displays.lockCol = static_cast<std::int8_t>(col);
  displays.lockRow = static_cast<std::int8_t>(row);
  return 2;
}

// The caller must have checked scenario.terrainInfo, which is used here without a test.
int CGame::TerrainCost(int capability, int x, int y, int objectTerrain) {
  const CGTerrainInfo* info = scenario.terrainInfo.get();
  int cost = info->GetTerrainGroupValue(capability, GetTileTerrain(GetTileId(x, y)));
  if (objectTerrain) {
    // An object's own terrain costs at least what lies below, unless the object is a
    // location drawn without its base tile.
    const int own = info->GetTerrainGroupValue(capability, objectTerrain);
    const CGLocation* location = GetLocationAt(x, y, 0);
    // With a tile cost of 2, an object cost of 3 gives 3 and an object cost of 1 leaves 2, but a
    // location flagged kLocNoBaseTile gives 1.
    if (own >= cost || (location && location->def && (location->def->locFlags & kLocNoBaseTile))) cost = own;
  }
  return cost;
}

// Wind, blocking, screen lock and terrain cost play no part here, and the redraw happens at once
// instead of being left to redrawNeeded.
int CGame::MoveFlying(int dx, int dy) {
  if (!world.map) return 0;
  int x = world.partyX + dx, y = world.partyY + dy;
  const std::uint8_t direction = StepDirection(dx, dy);
  if (direction != 255) world.borderDirection = direction;
  const int side = EdgeSideOff(x, y, world.Width(), world.Height());
  if (side >= 0) {
    const int crossed = BorderMove(&x, &y, GetEdgeBorder(side), side, 0);
    if (crossed != 2) return crossed;
  }
  world.partyX = x;
  world.partyY = y;
  world.stepDirection = static_cast<std::uint8_t>(direction + 1);
  if (!DisplayMove(x, y)) {
    PrintMessage("ERROR: Display move failed");
    return 0;
  }
  return RedrawAll() ? 2 : 0;
}

int CGame::AskTargetPos(int* x, int* y) {
  int dx = 0, dy = 0;
  if (displays.displayType == kDisplayFirstPerson) {
    if (!GetFacingOffset(&dx, &dy, 1)) return 0;
  } else {
    PrintPrompt("-");
    int cancelled = 0;
    if (!GetDirection(&dx, &dy, &cancelled, 0) || cancelled) return 0;
  }
  int tx = world.partyX + dx, ty = world.partyY + dy;
  // The border link may alter tx and ty, so the range test has to follow it. On a map 40 wide, a
  // tx still at 40 is refused.
  GetBorderLink(nullptr, nullptr, &tx, &ty);
  if (tx < 0 || ty < 0 || tx >= world.Width() || ty >= world.Height()) {
    PrintMessage("NOT HERE!");
    return 0;
  }
  if (x) *x = tx;
  if (y) *y = ty;
  return 1;
}
