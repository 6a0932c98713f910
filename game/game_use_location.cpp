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

  if (linkType == kLinkNormal && (location->targetMap == 0 || location->targetMap == mapId)) {
    const int x = location->targetX, y = location->targetY;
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
    if (location->targetFacing != 255) world.facing = location->targetFacing;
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

  if (turn.splitTurn) {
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
  }
  if (turn.party) ClearPMDelayed(turn.party.get());
  return MoveByLocation(location, linkType);
}

int CGame::MoveByLocation(CGLocation* location, int linkType) {
  const CGLocationDef* def = location->def;
  std::uint16_t targetMap = location->targetMap;
  int x = location->targetX, y = location->targetY;
  std::uint8_t facing = 255;
  bool position = true, turnTo = true;
  switch (linkType) {
    case kLinkNormal:
      if (x < 0) x = world.partyX;
      if (y < 0) y = world.partyY;
      facing = location->targetFacing == 255 ? world.facing : location->targetFacing;
      break;
    case kLinkEnterMap:
      position = turnTo = false;
      break;
    case kLinkExitMap: {
      std::uint16_t exitX = 0, exitY = 0;
      GetExitMap(&targetMap, &exitX, &exitY);
      x = exitX;
      y = exitY;
      break;
    }
    case kLinkObject:
      facing = location->targetFacing;
      break;
    default:  // the borders: the position comes with the new map
      break;
  }
  if (targetMap == 0) {
    if (location->message) {
      PrintTextLine(location->message);
      return 1;
    }
    PrintMessage("ERROR (Use Location): Illegal link map value 0");
    return 0;
  }
  switch (location->posType) {
    case kPosGiven:
      x = location->targetX;
      y = location->targetY;
      position = true;
      break;
    case kPosOffset:
      x = world.partyX + location->targetX;
      y = world.partyY + location->targetY;
      position = true;
      break;
    case kPosCurrent:
      x = world.partyX;
      y = world.partyY;
      position = true;
      break;
    case kPosMap:
      position = false;
      break;
    default:
      break;
  }
  switch (location->dirType) {
    case kPosGiven:
      facing = location->targetFacing;
      turnTo = true;
      break;
    case kPosCurrent:
      facing = world.facing;
      turnTo = true;
      break;
    case kPosMap:
      turnTo = false;
      break;
    default:
      break;
  }

  // What the arrival needs of the location: the map left (and the location with it) may be
  // freed by the change.
  const std::string afterMessage = def && def->afterMessage ? def->afterMessage : "";
  const bool hasAfterMessage = def && def->afterMessage;
  const int afterEffect = def ? def->fx[1] : 0;
  const int afterSound = def ? def->sounds[1] : 0;
  const std::uint8_t locFlags = def ? def->locFlags : 0;
  const std::uint16_t objLink = location->objLink;
  const std::uint8_t cellShift = location->cellShift;
  const std::uint8_t doTriggers = location->doTriggers;
  const std::uint8_t linkFlags = location->linkFlags;
  const bool pushes = (linkFlags & kLinkEnter) || (def && (def->locFlags & kLocEnter)) || linkType == kLinkEnterMap ||
                      linkType == kLinkEnterBorder;
  const bool pops = (linkFlags & kLinkExit) || linkType == kLinkExitMap;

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
  if (def && def->cellBuffering) world.skipGroupCheck = 1;
  if (!LeaveMapArmingSecurity(location->doAutosave)) return 0;
  location = nullptr;
  def = nullptr;
  // A use pops and pushes at most once each, whatever asks for it: the exit map it leads to
  // is used up before the way back from here is kept.
  if (pops) PopExitMap();
  if (pushes) PushExitMap(fromMap, static_cast<std::uint16_t>(fromX), static_cast<std::uint16_t>(fromY));
  if (!LoadMap(targetMap)) {
    ReturnToMapLeft(fromMap, fromX, fromY, fromFacing, stack);
    PrintMessage("ERROR (Use Location): Load/apply map failed");
    return 0;
  }

  int result = 1;
  const int capability = MoveCapability();
  const std::uint8_t d = world.borderDirection;
  if (linkType == kLinkBorder) {
    const int side = d <= 3 ? (d + 2) % 4 : d == 4 || d == 5 ? d : 255;
    const CMapBorder* edge = side <= 3 ? GetEdgeBorder(side) : nullptr;
    const CMapUDBorder* ud = side == 4 ? world.map->downBorder : side == 5 ? world.map->upBorder : nullptr;
    if (edge) {
      x = edge->startX;
      y = edge->startY;
    } else if (ud) {
      x = ud->startX;
      y = ud->startY;
    } else {
      position = turnTo = false;
    }
    if (world.mapData && world.mapData->borderStart) ProcessMapStartString(world.mapData->borderStart, side);
  } else if (linkType == kLinkEnterBorder) {
    bool found = false;
    for (int i = 0; d <= 3 && i < 4 && !found; ++i) {
      const CMapBorder* edge = GetEdgeBorder((d + 2 + i) % 4);
      if (!edge || edge->startX < 0 || edge->startY < 0 || edge->startX >= world.Width() ||
          edge->startY >= world.Height())
        continue;
      if (IsTileBlocked(edge->startX, edge->startY, capability, nullptr)) continue;
      x = edge->startX;
      y = edge->startY;
      found = true;
    }
    if (!found) position = turnTo = false;
  } else if (linkType == kLinkObject) {
    const CGLocation* target = world.locations ? world.locations->At(objLink) : nullptr;
    if (target) {
      x = target->x;
      y = target->y;
    } else {
      // The party stays at the map's start.
      PrintMessage("ERROR (Use Location): Destination object undefined");
      result = 0;
      position = false;
    }
  }

  if (position) {
    world.partyX = x;
    world.partyY = y;
  }
  if (displays.displayType != kDisplayFirstPerson || facing == 255) turnTo = false;
  if (turnTo) world.facing = facing;

  const CMap* now = world.map.get();  // the new map's start and flags
  if (linkType != kLinkExitMap && now->altStartX >= 0 && now->altStartY >= 0 &&
      IsTileBlocked(world.partyX, world.partyY, capability, nullptr) &&
      !IsTileBlocked(now->altStartX, now->altStartY, capability, nullptr)) {
    world.partyX = now->altStartX;
    world.partyY = now->altStartY;
    if (now->altFacing != 255) world.facing = now->altFacing;
    position = turnTo = true;
  }

  if (cellShift && IsPosBlocked(capability, world.partyX, world.partyY)) {
    int sx = world.partyX, sy = world.partyY;
    const int shifted = linkType == kLinkBorder || linkType == kLinkEnterBorder
                            ? BorderCollisionShift(&sx, &sy, cellShift, d)
                            : CollisionShift(&sx, &sy, cellShift);
    if (shifted) {
      world.partyX = sx;
      world.partyY = sy;
      position = true;
    } else {
      PrintMessage("ERROR (Use Location): Collision shift failed");
      result = 0;
    }
  }
  if (displays.displayType == kDisplayFirstPerson && now->startFacing == 255) turnTo = true;

  if (position) {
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

  if (now->mapFlags & 1) {
    if (!SetScreenLockingByMap()) result = 0;
  } else if ((position || turnTo) && !DisplayMove(world.partyX, world.partyY)) {
    PrintMessage("ERROR (Use Location): Display move failed (%d, %d)", world.partyX, world.partyY);
    result = 0;
  }

  PlaceActiveCreature();
  world.arrivalCode = doTriggers ? kArrivalTriggers : kArrivalMapChange;
  if (world.mapData && world.mapData->startScript) RunScriptByID(world.mapData->startScript, kScriptTypeStart);
  if (!RedrawAll()) {
    PrintMessage("ERROR (Use Location): Redraw failed");
    return 0;
  }
  ShowLocationArrival(hasAfterMessage ? afterMessage.c_str() : nullptr, afterEffect, afterSound, locFlags);
  VerifyCreatureList();
  if (world.map && (world.map->mapFlags & 2))
    SplitPartyShow(static_cast<std::uint8_t>(linkType == kLinkBorder && d < 4 ? d : 5));
  if (linkFlags & kLinkCheckTriggers) {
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
