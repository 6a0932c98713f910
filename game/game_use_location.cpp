// The game object's use of a location: its script and messages, then the move it leads to:
// within the map, by a link to another map, back out through the exit-map stack, or onto
// the matching border of the next map.
#include <cstdint>
#include <memory>
#include <string>

#include "commands/party_list.h"
#include "data/creature.h"
#include "data/location.h"
#include "data/location_def.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/map_set_loader.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/vpi_list.h"
#include "game/game.h"
#include "script/script_state.h"

namespace {

// An arrival with CHECKTRIGGERS can use the location it lands on at once, and that one the
// next: the chain stops here.
constexpr int kMaxLocationDepth = 8;

// The exit border of a split party whose members leave through a location.
constexpr std::uint8_t kExitThroughLocation = 5;

// A split party's answer when the use goes on to the move.
constexpr int kLocationGoesOn = -1;

void PrintTextLine(const char* text) {
  if (!text) return;
  PrintLines(text);
  PrintNewLine();
}

// Counts a use in progress while it runs.
class CUseDepth {
 public:
  explicit CUseDepth(std::uint8_t* depth) : depth_(depth) { ++*depth_; }
  ~CUseDepth() { --*depth_; }
  CUseDepth(const CUseDepth&) = delete;
  CUseDepth& operator=(const CUseDepth&) = delete;

 private:
  std::uint8_t* depth_;
};

}  // namespace

int CGame::ShowLocationArrival(const char* message, int effect, int soundId, std::uint8_t locFlags) {
  if (message && (!(locFlags & kLocAMessageDark) || displays.dark)) PrintTextLine(message);
  ShowPartyFX(effect, soundId);
  return 1;
}

int CGame::CheckVehicleUseLocation(CGLocation* location) {
  if (!location) {
    PrintNewLine();
    PrintMessage("ERROR (CheckVehicleUseLocation): Missing param(s)");
    return 0;
  }
  const CGPC* pc = turn.currentPC;
  if (!pc || !pc->vehicle || (location->def && (location->def->locFlags & kLocVehicles))) return 1;
  PrintMessage("-ONLY ON FOOT!");
  return 0;
}

int CGame::UseLocation(CGLocation* location) {
  if (!location) {
    PrintMessage("ERROR (Use Location): Missing parameter");
    return 0;
  }
  if (locationDepth_ >= kMaxLocationDepth) {
    PrintMessage("ERROR (Use Location): Locations nested too deeply (%d)", kMaxLocationDepth);
    return 0;
  }
  CUseDepth depth(&locationDepth_);
  const CGLocationDef* def = location->def;

  // A script may take the party to another map or remove the location: the use ends there
  // (the location may be gone). A location made for one use is in no list.
  const CMap* map = world.map.get();
  const std::uint16_t mapId = map ? map->mapId : 0;
  const std::uint16_t id = location->id;
  const bool listed = world.locations && world.locations->At(id) == location;
  auto stillHere = [&] {
    return world.map.get() == map && (world.map ? world.map->mapId : 0) == mapId &&
           (!listed || (world.locations && world.locations->At(id) == location));
  };
  if (location->script) {
    if (!RunScriptByID(location->script, kScriptTypeNone)) {
      PrintMessage("ERROR (UseLocation): Location script failed (%d)", location->script);
      return 0;
    }
    const int state = context.lastState;
    if (state == kScriptError || state == kScriptAbort || state == kScriptInc) return 1;
    if (!stillHere()) return 1;
  }

  if (world.mapData && world.mapData->exitScript) {
    RunScriptByID(world.mapData->exitScript, kScriptTypeExit);
    if (!stillHere()) return 1;
  }
  if (def) {
    PrintTextLine(def->beforeMessage);
    ShowPartyFX(def->fx[0], def->sounds[0]);
    if (def->wait) ASleep(def->wait);
  }

  int linkType = location->linkType ? location->linkType : def && def->entryType ? def->entryType : kLinkNormal;
  if (linkType > kLinkObject) {
    PrintMessage("ERROR (Use Location): Invalid link type %d", linkType);
    return 0;
  }

  if (linkType == kLinkNormal && (location->targetMap == 0 || location->targetMap == mapId))
    return MoveWithinMap(*location, def);
  if (turn.splitTurn) {
    const int answer = SplitPartyLocationExit();
    if (answer != kLocationGoesOn) return answer;
  }
  if (turn.party) ClearPMDelayed(turn.party.get());
  return MoveByLocation(location, linkType);
}

// A location that leads to a place on its own map.
int CGame::MoveWithinMap(const CGLocation& location, const CGLocationDef* def) {
  const int x = location.targetX, y = location.targetY;
  if (x < 0 || x >= world.Width()) {
    PrintMessage("ERROR (Use Location): X position %d out of bounds", x);
    return 0;
  }
  if (y < 0 || y >= world.Height()) {
    PrintMessage("ERROR (Use Location): Y position %d out of bounds", y);
    return 0;
  }
  world.partyX = x;
  world.partyY = y;
  if (location.targetFacing != 255) world.facing = location.targetFacing;
  if (!DisplayMoveLocked(x, y)) {
    PrintMessage("ERROR (Use Location): Display move failed (%d, %d)", x, y);
    return 0;
  }
  PlaceActiveCreature();
  if (!RedrawAll()) {
    PrintMessage("ERROR (Use Location): Redraw failed");
    return 0;
  }
  if (def) ShowLocationArrival(def->afterMessage, def->fx[1], def->sounds[1], def->locFlags);
  return 1;
}

// A split party leaves through a location a member at a time: kLocationGoesOn once the
// last one in play goes, with the others brought back, else the use's result.
int CGame::SplitPartyLocationExit() {
  if (!world.mapData || world.mapData->hostile != kMapModeZoom) {
    PrintMessage("You may not exit here when the party is split");
    return 2;
  }
  if (world.exitBorder && world.exitBorder != kExitThroughLocation) {
    PrintMessage("You must use the same exit as the rest of your party");
    return 2;
  }
  if (CountActivePM(turn.party.get()) > 1) {
    // This member leaves alone; the others follow through the same exit.
    if (CGCreature* self = ActiveCreature()) self->state = 1;
    world.exitBorder = kExitThroughLocation;
    return 1;
  }
  RestoreOffmapPM(turn.party.get());
  return kLocationGoesOn;
}

// A move by a location from its target to the arrival, step by step.
struct CLocationMove {
  int linkType = 0;
  std::uint16_t targetMap = 0;
  int x = 0, y = 0;
  std::uint8_t facing = 255;
  bool position = true, turnTo = true;  // the party takes the position, the facing
  // What the arrival needs of the location: the map left (and the location with it) may be
  // freed by the change.
  std::string afterMessage;
  bool hasAfterMessage = false;
  int afterEffect = 0, afterSound = 0;
  std::uint8_t locFlags = 0;
  std::uint16_t objLink = 0;
  std::uint8_t cellShift = 0, doTriggers = 0, linkFlags = 0;
  bool pushes = false, pops = false;
  // On the new map.
  int capability = 0;
  std::uint8_t borderDirection = 0;
  int result = 1;  // 0 after an error the move goes on from
};

int CGame::MoveByLocation(CGLocation* location, int linkType) {
  CLocationMove move;
  move.linkType = linkType;
  AimLocationMove(*location, &move);
  // 8. No map to go to.
  if (move.targetMap == 0) {
    if (location->message) {
      PrintTextLine(location->message);
      return 1;
    }
    PrintMessage("ERROR (Use Location): Illegal link map value 0");
    return 0;
  }
  KeepForArrival(*location, &move);
  if (!LeaveByLocation(location, &move)) return 0;  // the location may be gone from here on
  PlaceAfterLoading(&move);
  SettleArrival(&move);
  return FinishArrival(move);
}

// 7. and 9. The target by the link type, then by the position and direction types.
void CGame::AimLocationMove(const CGLocation& location, CLocationMove* move) {
  move->targetMap = location.targetMap;
  move->x = location.targetX;
  move->y = location.targetY;
  switch (move->linkType) {
    case kLinkNormal:
      if (move->x < 0) move->x = world.partyX;
      if (move->y < 0) move->y = world.partyY;
      move->facing = location.targetFacing == 255 ? world.facing : location.targetFacing;
      break;
    case kLinkEnterMap:
      move->position = move->turnTo = false;
      break;
    case kLinkExitMap: {
      std::uint16_t exitX = 0, exitY = 0;
      GetExitMap(&move->targetMap, &exitX, &exitY);
      move->x = exitX;
      move->y = exitY;
      break;
    }
    case kLinkObject:
      move->facing = location.targetFacing;
      break;
    default:  // the borders: the position comes with the new map
      break;
  }
  switch (location.posType) {
    case kPosGiven:
      move->x = location.targetX;
      move->y = location.targetY;
      move->position = true;
      break;
    case kPosOffset:
      move->x = world.partyX + location.targetX;
      move->y = world.partyY + location.targetY;
      move->position = true;
      break;
    case kPosCurrent:
      move->x = world.partyX;
      move->y = world.partyY;
      move->position = true;
      break;
    case kPosMap:
      move->position = false;
      break;
    default:
      break;
  }
  switch (location.dirType) {
    case kPosGiven:
      move->facing = location.targetFacing;
      move->turnTo = true;
      break;
    case kPosCurrent:
      move->facing = world.facing;
      move->turnTo = true;
      break;
    case kPosMap:
      move->turnTo = false;
      break;
    default:
      break;
  }
}

// 10. What the arrival takes from the location and its definition.
void CGame::KeepForArrival(const CGLocation& location, CLocationMove* move) {
  const CGLocationDef* def = location.def;
  move->afterMessage = def && def->afterMessage ? def->afterMessage : "";
  move->hasAfterMessage = def && def->afterMessage;
  move->afterEffect = def ? def->fx[1] : 0;
  move->afterSound = def ? def->sounds[1] : 0;
  move->locFlags = def ? def->locFlags : 0;
  move->objLink = location.objLink;
  move->cellShift = location.cellShift;
  move->doTriggers = location.doTriggers;
  move->linkFlags = location.linkFlags;
  const int linkType = move->linkType;
  move->pushes = (move->linkFlags & kLinkEnter) || (def && (def->locFlags & kLocEnter)) ||
                 linkType == kLinkEnterMap || linkType == kLinkEnterBorder;
  move->pops = (move->linkFlags & kLinkExit) || linkType == kLinkExitMap;
}

// 10. The map left and the target loaded, with the exit-map stack kept; a target that cannot
// be loaded brings the map left back. 0 after the error line.
int CGame::LeaveByLocation(CGLocation* location, CLocationMove* move) {
  const std::uint16_t targetMap = move->targetMap;
  // A map that cannot be loaded would leave the game without one once this map is left.
  int slot = 0;
  bool available = world.memoryBuffers && world.memoryBuffers->FindPos(static_cast<std::int16_t>(targetMap), &slot);
  if (!available) {
    CMap* probe = nullptr;
    available = LoadCreateMapMS(&probe, dataSet, targetMap) != 0;
    delete probe;
  }
  if (!available) {
    PrintMessage("ERROR (Use Location): Load/apply map failed");
    return 0;
  }

  const std::uint16_t fromMap = world.map ? world.map->mapId : 0;
  const int fromX = world.partyX, fromY = world.partyY;
  const std::uint8_t fromFacing = world.facing;
  CExitMap stack[3];
  for (int i = 0; i < 3; ++i) stack[i] = world.exitMaps[i];
  if (location->def && location->def->cellBuffering) world.skipGroupCheck = 1;
  if (!LeaveMapArmingSecurity(location->doAutosave)) return 0;
  // A use pops and pushes at most once each, whatever asks for it: the exit map it leads to
  // is used up before the way back from here is kept.
  if (move->pops) PopExitMap();
  if (move->pushes) PushExitMap(fromMap, static_cast<std::uint16_t>(fromX), static_cast<std::uint16_t>(fromY));
  if (!LoadMap(targetMap)) {
    ReturnToMapLeft(fromMap, fromX, fromY, fromFacing, stack);
    PrintMessage("ERROR (Use Location): Load/apply map failed");
    return 0;
  }
  return 1;
}

// 11. The position the new map gives a border link, an entry by a border and an object link.
void CGame::PlaceAfterLoading(CLocationMove* move) {
  move->capability = MoveCapability();
  const std::uint8_t d = move->borderDirection = world.borderDirection;
  if (move->linkType == kLinkBorder) {
    const int side = d <= 3 ? (d + 2) % 4 : d == 4 || d == 5 ? d : 255;
    const CMapBorder* edge = side <= 3 ? GetEdgeBorder(side) : nullptr;
    const CMapUDBorder* ud = side == 4 ? world.map->downBorder : side == 5 ? world.map->upBorder : nullptr;
    if (edge) {
      move->x = edge->startX;
      move->y = edge->startY;
    } else if (ud) {
      move->x = ud->startX;
      move->y = ud->startY;
    } else {
      move->position = move->turnTo = false;
    }
    if (world.mapData && world.mapData->borderStart) ProcessMapStartString(world.mapData->borderStart, side);
  } else if (move->linkType == kLinkEnterBorder) {
    bool found = false;
    for (int i = 0; d <= 3 && i < 4 && !found; ++i) {
      const CMapBorder* edge = GetEdgeBorder((d + 2 + i) % 4);
      if (!edge || edge->startX < 0 || edge->startY < 0 || edge->startX >= world.Width() ||
          edge->startY >= world.Height())
        continue;
      if (IsTileBlocked(edge->startX, edge->startY, move->capability, nullptr)) continue;
      move->x = edge->startX;
      move->y = edge->startY;
      found = true;
    }
    if (!found) move->position = move->turnTo = false;
  } else if (move->linkType == kLinkObject) {
    const CGLocation* target = world.locations ? world.locations->At(move->objLink) : nullptr;
    if (target) {
      move->x = target->x;
      move->y = target->y;
    } else {
      // The party stays at the map's start.
      PrintMessage("ERROR (Use Location): Destination object undefined");
      move->result = 0;
      move->position = false;
    }
  }
}

// 12. to 16. The party takes the position and facing, the map's alternative start or a cell
// shift where that is blocked, and column or row 0 where it lies beyond an edge.
void CGame::SettleArrival(CLocationMove* move) {
  if (move->position) {
    world.partyX = move->x;
    world.partyY = move->y;
  }
  if (displays.displayType != kDisplayFirstPerson || move->facing == 255) move->turnTo = false;
  if (move->turnTo) world.facing = move->facing;

  const CMap* now = world.map.get();  // the new map's start and flags
  const int capability = move->capability;
  if (move->linkType != kLinkExitMap && now->altStartX >= 0 && now->altStartY >= 0 &&
      IsTileBlocked(world.partyX, world.partyY, capability, nullptr) &&
      !IsTileBlocked(now->altStartX, now->altStartY, capability, nullptr)) {
    world.partyX = now->altStartX;
    world.partyY = now->altStartY;
    if (now->altFacing != 255) world.facing = now->altFacing;
    move->position = move->turnTo = true;
  }

  if (move->cellShift && IsPosBlocked(capability, world.partyX, world.partyY)) {
    int sx = world.partyX, sy = world.partyY;
    const int shifted = move->linkType == kLinkBorder || move->linkType == kLinkEnterBorder
                            ? BorderCollisionShift(&sx, &sy, move->cellShift, move->borderDirection)
                            : CollisionShift(&sx, &sy, move->cellShift);
    if (shifted) {
      world.partyX = sx;
      world.partyY = sy;
      move->position = true;
    } else {
      PrintMessage("ERROR (Use Location): Collision shift failed");
      move->result = 0;
    }
  }
  if (displays.displayType == kDisplayFirstPerson && now->startFacing == 255) move->turnTo = true;

  if (move->position) {
    // A position beyond either edge (a border's start, an offset) goes to column or row 0.
    if (world.partyX < 0 || world.partyX >= world.Width()) {
      PrintMessage("WARNING (Use Location): X position %d out of bounds, using 0 instead", world.partyX);
      world.partyX = 0;
    }
    if (world.partyY < 0 || world.partyY >= world.Height()) {
      PrintMessage("WARNING (Use Location): Y position %d out of bounds, using 0 instead", world.partyY);
      world.partyY = 0;
    }
  }
}

// 17. to 20. The display, the arrival's scripts, messages and party spread, and the triggers
// of an arrival that checks them.
int CGame::FinishArrival(const CLocationMove& move) {
  int result = move.result;
  if (world.map->mapFlags & 1) {
    if (!SetScreenLockingByMap()) result = 0;
  } else if ((move.position || move.turnTo) && !DisplayMove(world.partyX, world.partyY)) {
    PrintMessage("ERROR (Use Location): Display move failed (%d, %d)", world.partyX, world.partyY);
    result = 0;
  }

  PlaceActiveCreature();
  world.arrivalCode = move.doTriggers ? kArrivalTriggers : kArrivalMapChange;
  if (world.mapData && world.mapData->startScript) RunScriptByID(world.mapData->startScript, kScriptTypeStart);
  if (!RedrawAll()) {
    PrintMessage("ERROR (Use Location): Redraw failed");
    return 0;
  }
  ShowLocationArrival(move.hasAfterMessage ? move.afterMessage.c_str() : nullptr, move.afterEffect, move.afterSound,
                      move.locFlags);
  VerifyCreatureList();
  const std::uint8_t d = move.borderDirection;
  if (world.map && (world.map->mapFlags & 2))
    SplitPartyShow(static_cast<std::uint8_t>(move.linkType == kLinkBorder && d < 4 ? d : 5));
  if (move.linkFlags & kLinkCheckTriggers) {
    world.arrivalCode = kArrivalTriggers;
    world.borderDirection = 255;
    if (CGCreature* self = ActiveCreature()) CheckTriggersAt(self);
  }
  return result;
}

int CGame::ReturnToMapLeft(std::uint16_t mapId, int x, int y, std::uint8_t facing, const CExitMap* stack) {
  for (int i = 0; i < 3; ++i) world.exitMaps[i] = stack[i];
  // A load that failed before it changed anything leaves the map in place; one that failed
  // later, or a map that went into the memory buffer, needs it loaded again.
  if (!world.map || world.map->mapId != mapId || !world.mapData || !world.qmap) {
    if (!LoadMap(mapId)) return 0;
  }
  if (x >= 0 && x < world.Width()) world.partyX = x;
  if (y >= 0 && y < world.Height()) world.partyY = y;
  world.facing = facing;
  DisplayMove(world.partyX, world.partyY);
  PlaceActiveCreature();
  displays.redrawNeeded = 1;
  return 1;
}
