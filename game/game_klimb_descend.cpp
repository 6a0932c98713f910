// The game object's KLIMB and DESCEND: through the location on the party's cell, or through
// a location made for the one use from the up-down effect of the cell's tile, with the map's
// up and down defaults filling what the location leaves open.
#include <cstdint>
#include <memory>
#include <new>

#include "data/effect.h"
#include "data/location.h"
#include "data/location_def.h"
#include "data/map.h"
#include "data/map_data.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "game/game.h"

namespace {

constexpr int kKlimb = 0;
constexpr int kDescend = 1;

// Which of a location's link values KLIMB or DESCEND took from the map's defaults; the mark
// makes an UPDOWN location take them again for the other direction.
constexpr std::uint8_t kTookMap = 1;
constexpr std::uint8_t kTookState = 2;

}  // namespace

int CGame::KlimbDescend(int dir) {
  if (!turn.running) return 1;
  if (dir != kKlimb && dir != kDescend) return 0;
  PrintPrompt("%s", dir == kDescend ? "DESCEND" : "KLIMB");
  const CGMapData* data = world.mapData.get();
  const CMapUDBorder* border = world.map ? (dir == kDescend ? world.map->downBorder : world.map->upBorder) : nullptr;

  CGLocation* location = GetLocationAt(world.partyX, world.partyY, 1);
  std::unique_ptr<CGLocation> made;  // the one-use location of an up-down tile
  if (!location) {
    const std::uint16_t tile = GetTileId(world.partyX, world.partyY);
    const CGEffect* effect = tile ? GetTileEffect(tile) : nullptr;
    if (effect && effect->kind == kEffectUD) {
      CGLocationDef* def = ListItemAt<CGLocationDef>(scenario.locationDefs.get(), effect->script);
      const bool offered = (data && (dir == kDescend ? data->downMap : data->upMap)) || border;
      if (def && offered) {
        made.reset(new (std::nothrow) CGLocation);
        if (!made || !made->Init(0, def)) {
          PrintMessage("ERROR (KlimbDescend): Init of location object failed");
          return 0;
        }
        location = made.get();
      } else if (effect->message) {
        PrintNewLine();
        PrintLines(effect->message);
        PrintNewLine();
        return EndPlayerTurn();
      }
    }
  }
  if (location && !CheckVehicleUseLocation(location)) return ShowCommandPrompt();

  const std::uint16_t kind = location && location->def ? location->def->kind : 0;
  const bool fits =
      (kind == kLocKindUp && dir == kKlimb) || (kind == kLocKindDown && dir == kDescend) || kind == kLocKindUpDown;
  if (!fits) {
    PrintMessage("-WHAT?");
    return ShowCommandPrompt();
  }
  if (kind == kLocKindUpDown) {
    if (location->defaultsTaken) {
      if (location->defaultsTaken & kTookMap) location->targetMap = 0;
      if (location->defaultsTaken & kTookState) location->linkType = 0;
      location->defaultsTaken = 0;
    } else if (dir == kDescend && location->next && world.locations) {
      if (CGLocation* next = world.locations->At(location->next)) location = next;
    }
  }
  PrintMessage("-%s", location->GetName());

  if (location->targetMap == 0) {
    location->targetMap = data ? (dir == kDescend ? data->downMap : data->upMap) : 0;
    if (location->targetMap == 0 && border && border->targetMap > 0)
      location->targetMap = static_cast<std::uint16_t>(border->targetMap);
    location->defaultsTaken |= kTookMap;
  }
  if (location->linkType == 0) {
    location->linkType = data ? (dir == kDescend ? data->downEntryType : data->upEntryType) : 0;
    location->defaultsTaken |= kTookState;
  }
  if (border) {
    if (border->exitFlag) {
      // A party's members may go one by one: the location pops when the party goes through.
      // The use pops at most once: not here when it pops itself.
      const int linkType = location->linkType ? location->linkType : location->def->entryType;
      if (turn.party)
        location->linkFlags |= kLinkExit;
      else if (!(location->linkFlags & kLinkExit) && linkType != kLinkExitMap)
        PopExitMap();
    }
    if (border->cellBuffering) world.skipGroupCheck = 1;
  }

  const int used = UseLocation(location);
  if (used == 2) return ShowCommandPrompt();
  if (used == 0) return 0;
  world.stepDirection = dir == kDescend ? 6 : 5;
  world.borderDirection = dir == kDescend ? 5 : 4;
  return EndPlayerTurn();
}
