// The game object's map edges: which border lies beyond a position and what tile it shows,
// and the crossing of an edge (blocked, wrapped, or a change to another map).
#include "commands/party_list.h"
#include "data/creature.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/sound_set.h"
#include "game/game.h"
#include "game/string_object.h"

namespace {

constexpr int kBlockedSound = 3;

// The split party's answer when the member crossing is the last one in play.
constexpr int kCrossingGoesOn = -1;

int WrapIndex(int value, int size) {
  if (size <= 0) return 0;
  const int r = value % size;
  return r < 0 ? r + size : r;
}

// The edge slot of a position off a map of w x h cells.
int SlotOf(int x, int y, int w, int h) {
  if (x < 0) return y < 0 ? kEdgeNW : y < h ? kEdgeW : kEdgeSW;
  if (x >= w) return y < 0 ? kEdgeNE : y < h ? kEdgeE : kEdgeSE;
  return y < 0 ? kEdgeN : kEdgeS;
}

bool Crosses(const CMap* map, int edge) {
  return map && map->borders[edge] && map->borders[edge]->action == kBorderActionWrap;
}

}  // namespace

int CGame::GetBorderLink(const CMapBorder** border, int* slot, int* x, int* y) {
  if (border) *border = nullptr;
  if (slot) *slot = 0;
  if (!x || !y || !world.map) return 0;
  if (*x >= 0 && *y >= 0 && *x < world.Width() && *y < world.Height()) return 0;
  const int edge = SlotOf(*x, *y, world.Width(), world.Height());
  const CMapBorder* found = world.map->borders[edge];
  if (found && found->action == kBorderActionWrap) {
    if (*x < 0) *x += world.Width();
    else if (*x >= world.Width()) *x -= world.Width();
    if (*y < 0) *y += world.Height();
    else if (*y >= world.Height()) *y -= world.Height();
  }
  if (border) *border = found;
  if (slot) *slot = edge + 1;
  return 1;
}

const CMapBorder* CGame::GetEdgeBorder(int direction) {
  static const int kEdges[4] = {kEdgeN, kEdgeE, kEdgeS, kEdgeW};
  if (!world.map || direction < 0 || direction > 3) return nullptr;
  return world.map->borders[kEdges[direction]];
}

std::uint16_t CGame::GetTileId(int x, int y) {
  if (!world.Cells() || x < 0 || y < 0 || x >= world.Width() || y >= world.Height()) return 0;
  return world.Cells()[y * world.Width() + x];
}

int CGame::GetTileLinked(int* x, int* y, std::uint16_t* tile) {
  if (tile) *tile = 0;
  if (!x || !y) return 1;
  if (*x >= 0 && *y >= 0 && *x < world.Width() && *y < world.Height()) {
    if (tile) *tile = GetTileId(*x, *y);
    return 0;
  }
  if (!world.map) return 1;
  const int edge = SlotOf(*x, *y, world.Width(), world.Height());
  const CMapBorder* border = world.map->borders[edge];
  if (!border) return 1;
  std::uint16_t found = 0;
  switch (border->edgeType) {
    case kEdgeFill:
      found = border->fillTile;
      break;
    case kEdgeWrap:
      *x = WrapIndex(*x, world.Width());
      *y = WrapIndex(*y, world.Height());
      if (tile) *tile = GetTileId(*x, *y);
      return 0;
    case kEdgeEcho:
      // The west and east edges give column 0 of the row; north and south the nearest row's
      // cell, as the display echoes them; corners nothing.
      if (edge == kEdgeW || edge == kEdgeE)
        found = GetTileId(0, *y);
      else if (edge == kEdgeN)
        found = GetTileId(*x, 0);
      else if (edge == kEdgeS)
        found = GetTileId(*x, world.Height() - 1);
      break;
    default:
      break;
  }
  if (tile) *tile = found;
  return 1;
}

int CGame::GetTileLinkedS(std::int16_t* x, std::int16_t* y, std::uint16_t* tile) {
  if (!x || !y) return GetTileLinked(nullptr, nullptr, tile);
  int wx = *x, wy = *y;
  const int result = GetTileLinked(&wx, &wy, tile);
  *x = static_cast<std::int16_t>(wx);
  *y = static_cast<std::int16_t>(wy);
  return result;
}

std::uint16_t CGame::GetTileLinkedId(int x, int y) {
  std::uint16_t tile = 0;
  GetTileLinked(&x, &y, &tile);
  return tile;
}

int CGame::BorderMove(int* x, int* y, const CMapBorder* border, int side, int partyMove) {
  if (!x || !y) return 0;
  if (turn.inZoomMap) return RetreatZoomMap(0);
  const int action = border ? border->action : 0;
  if (action > kBorderActionLinkWrap) {
    PrintNewLine();
    PrintMessage("ERROR (BorderMove): Invalid border type %d", action);
    return 0;
  }
  if (action == 0) {
    PrintNewLine();
    if (border && border->message)
      PrintMessage("%s", border->message);
    else
      PrintMessage("%s", displays.displayType == kDisplayFirstPerson ? "--BLOCKED!" : "--INVALID MOVE!");
    PlaySound(kBlockedSound, kSoundPlayWait);
    ShowCommandPrompt();
    return 1;
  }
  if (action == kBorderActionWrap) {
    *x = WrapIndex(*x, world.Width());
    *y = WrapIndex(*y, world.Height());
    if (border->message) PrintMessage("%s", border->message);
    return 2;
  }
  return BorderChangeMap(x, y, border, side, partyMove);
}

// What a change of map across a border keeps for the arrival: the border and the map it
// belongs to are freed or buffered by the change.
struct CBorderCrossing {
  std::uint8_t action = 0;
  std::uint8_t borderFacing = 0;
  std::uint8_t flags = 0;
  std::uint8_t shift = 0;
  std::uint16_t target = 0;
  int nx = 0, ny = 0;  // the position on the target map
  int side = 0;
  int partyMove = 0;
  CStringObject message;
};

int CGame::BorderChangeMap(int* x, int* y, const CMapBorder* border, int side, int partyMove) {
  CBorderCrossing crossing;
  crossing.action = border->action;
  crossing.borderFacing = border->targetFacing;
  crossing.flags = border->flags;
  crossing.shift = border->cellShift ? border->cellShift : (world.map ? world.map->allBordersShift : 0);
  crossing.side = side;
  crossing.partyMove = partyMove;
  AimBorderCrossing(*border, *x, *y, &crossing);

  if (turn.splitTurn && partyMove) {
    const int answer = SplitPartyBorderExit(side);
    if (answer != kCrossingGoesOn) return answer;
  }

  if (crossing.target == 0) {
    PrintNewLine();
    PrintMessage("ERROR (BorderMove): Link map undefined");
    return 0;
  }
  if (partyMove) {
    PrintNewLine();
    PrintPrompt("Are you sure you wish to exit? ");
    if (!AskYesNo()) return ShowCommandPrompt();
  }
  if (world.mapData && world.mapData->exitScript) RunScriptByID(world.mapData->exitScript, kScriptTypeExit);
  if (turn.splitTurn) RestoreOffmapPM(turn.party.get());
  if (turn.party) ClearPMDelayed(turn.party.get());
  crossing.message.Alloc(border->message);
  border = nullptr;
  const std::uint8_t facing = world.facing;
  if (!LeaveMapArmingSecurity()) return 0;
  if (crossing.action == kBorderActionExit) PopExitMap();
  if (!LoadMap(crossing.target)) return 0;
  return ArriveAcrossBorder(crossing, facing, x, y);
}

// The target map and the position there: the exit map's with the border's offset, the
// border's link position, or the position wrapped with the offset.
void CGame::AimBorderCrossing(const CMapBorder& border, int x, int y, CBorderCrossing* crossing) {
  crossing->target = border.targetMap;
  crossing->nx = x;
  crossing->ny = y;
  if (crossing->action == kBorderActionExit) {
    std::uint16_t exitX = 0, exitY = 0;
    GetExitMap(&crossing->target, &exitX, &exitY);
    crossing->nx = exitX + border.targetX;
    crossing->ny = exitY + border.targetY;
    if (border.targetX == 0 && border.targetY == 0)
      world.borderDirection = static_cast<std::uint8_t>((world.borderDirection + 2) % 4);
  } else if (crossing->action == kBorderActionLink) {
    crossing->nx = border.targetX;
    crossing->ny = border.targetY;
  } else {
    crossing->nx = WrapIndex(x, world.Width()) + border.targetX;
    crossing->ny = WrapIndex(y, world.Height()) + border.targetY;
  }
}

// A split party leaves a map by one side, a member at a time: kCrossingGoesOn for the last
// one in play, else the command's result.
int CGame::SplitPartyBorderExit(int side) {
  if (!world.mapData || world.mapData->hostile != kMapModeZoom) {
    PrintNewLine();
    PrintMessage("You may not exit here when the party is split");
    PlaySound(kBlockedSound, kSoundPlayWait);
    return ShowCommandPrompt();
  }
  if (world.exitBorder && world.exitBorder != side + 1) {
    PrintMessage("You must use the same exit as the rest of your party");
    PlaySound(kBlockedSound, kSoundPlayWait);
    return ShowCommandPrompt();
  }
  if (CountActivePM(turn.party.get()) <= 1) return kCrossingGoesOn;
  // The member leaves alone; the rest follow through the same side.
  PrintNewLine();
  PrintPrompt("Are you sure you wish to exit? ");
  if (!AskYesNo()) return ShowCommandPrompt();
  if (turn.currentPC && turn.currentPC->creature) turn.currentPC->creature->state = 1;
  PlaySound(sound.stepSound, kSoundPlayWait);
  world.exitBorder = static_cast<std::uint8_t>(side + 1);
  EndPlayerTurn();
  return 1;
}

// The party on the new map, with the facing it had on the map left.
int CGame::ArriveAcrossBorder(const CBorderCrossing& crossing, std::uint8_t facing, int* x, int* y) {
  int nx = crossing.nx, ny = crossing.ny;
  const int side = crossing.side;
  // A coordinate still off the new map goes to the edge, or round it where that edge wraps.
  if (nx < 0)
    nx = Crosses(world.map.get(), kEdgeW) ? world.Width() - 1 : 0;
  else if (nx >= world.Width())
    nx = Crosses(world.map.get(), kEdgeE) ? 0 : world.Width() - 1;
  if (ny < 0)
    ny = Crosses(world.map.get(), kEdgeN) ? world.Height() - 1 : 0;
  else if (ny >= world.Height())
    ny = Crosses(world.map.get(), kEdgeS) ? 0 : world.Height() - 1;
  if (crossing.partyMove && crossing.shift && IsPosBlocked(MoveCapability(), nx, ny) &&
      !BorderCollisionShift(&nx, &ny, crossing.shift, side))
    return 0;
  world.partyX = *x = nx;
  world.partyY = *y = ny;
  world.facing = facing;
  if (displays.displayType == kDisplayFirstPerson && crossing.borderFacing != 255) world.facing = crossing.borderFacing;
  world.stepDirection = static_cast<std::uint8_t>(side + 1);
  if (!DisplayMove(nx, ny)) {
    PrintMessage("ERROR: Display move failed");
    return 0;
  }
  if (crossing.message.Get()) PrintMessage("%s", crossing.message.Get());
  PlaySound(sound.stepSound, kSoundPlayWait);
  displays.redrawNeeded = 1;
  if (world.mapData && world.mapData->startScript) RunScriptByID(world.mapData->startScript, kScriptTypeStart);
  if (crossing.flags & kBorderCreaturesFirstTurn)
    world.mapFlags = static_cast<std::uint8_t>(world.mapFlags | kMapFlagCreaturesMove);
  world.arrivalCode = (crossing.flags & kBorderDoTriggers) ? kArrivalTriggers : kArrivalMapChange;
  EndPlayerTurn();
  return 1;
}
