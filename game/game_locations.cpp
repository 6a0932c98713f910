// The game object's location list: loading it from the data set, binding each location to
// its definition and placing it, and making new locations on the map.
#include <new>

#include "data/location.h"
#include "data/location_def.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "game/qmap.h"

int CGame::LoadLocationList() {
  world.locations.reset();
  CVPList* list = nullptr;
  if (!LoadObjectList(&list, 'L')) return 0;
  world.locations.reset(static_cast<CLocationList*>(list));
  return 1;
}

namespace {

// A location's entry fires the object trigger when its definition's trigger byte says so.
std::uint8_t LocationEntryTrigger(const CGLocation* location) {
  return location->def ? location->def->headerNumber : 0;
}

}  // namespace

int CGame::ApplyLocationList() {
  CLocationList* list = world.locations.get();
  if (!list || !scenario.locationDefs) return 1;
  for (int pos = 1; pos <= list->capacity; ++pos) {
    CGLocation* location = list->At(pos);
    if (!location) continue;
    CGLocationDef* def = ListItemAt<CGLocationDef>(scenario.locationDefs, location->defId);
    if (!def) {
      PrintMessage("ERROR (ApplyLocationList): Could not get definition %d", location->defId);
      continue;
    }
    location->Init(location->id, def);
    if (location->state == 1) continue;
    PlaceListedObject(kQMapLocation, pos, location->x, location->y, LocationEntryTrigger(location),
                      "ApplyLocationList");
  }
  return 1;
}

int CGame::SetUpLocation(CGLocation* location, std::uint16_t defId) {
  if (!location) return 0;
  if (!scenario.locationDefs) {
    PrintMessage("ERROR (SetUpLocation): Undefined location definition list");
    return 0;
  }
  CGLocationDef* def = ListItemAt<CGLocationDef>(scenario.locationDefs, defId);
  if (!def) {
    PrintMessage("ERROR (SetUpLocation): Could not get definition %d", defId);
    return 0;
  }
  if (!location->Init(location->id, def)) {
    PrintMessage("ERROR (SetUpLocation): Init failed");
    return 0;
  }
  return 1;
}

CGLocation* CGame::CreateLocation(std::uint16_t defId) {
  auto* location = new (std::nothrow) CGLocation;
  if (!location) {
    PrintMessage("ERROR (CreateLocation): Could not create location object");
    return nullptr;
  }
  if (!SetUpLocation(location, defId)) {
    delete location;
    return nullptr;
  }
  return location;
}

int CGame::PushLocationToMap(CGLocation* location) {
  if (!location) return 0;
  std::uint16_t oh = 0, fp = 0;
  GetObjectTiles(kQMapLocation, location->id, &oh, &fp);
  CQMapEntry* entry = AddQMapObject(location->x, location->y, oh, fp, kQMapLocation, location->id);
  if (!entry) return 0;
  entry->trigger = LocationEntryTrigger(location);
  return 1;
}

CGLocation* CGame::CreateApplyLocation(std::uint16_t defId, int x, int y) {
  CLocationList* list = world.locations.get();
  if (!list) {
    PrintMessage("ERROR (CreateApplyLocation): Undefined location list");
    return nullptr;
  }
  CGLocation* location = CreateLocation(defId);
  if (!location) {
    PrintMessage("ERROR (CreateApplyLocation): Could not create location object");
    return nullptr;
  }
  location->x = static_cast<std::int16_t>(x);
  location->y = static_cast<std::int16_t>(y);
  int pos = 0;
  if (!list->AddFree(&pos, location)) {
    delete location;
    PrintMessage("ERROR (CreateApplyLocation): Could not add location to list");
    return nullptr;
  }
  location->id = static_cast<std::uint16_t>(pos);
  if (!PushLocationToMap(location)) {
    list->SetAt(pos, nullptr);
    delete location;
    PrintMessage("ERROR (CreateApplyLocation): Could not push location to map");
    return nullptr;
  }
  return location;
}
