// The game object's location list: loading it from the data set, binding each location to
// its definition and placing it, and making new locations on the map.
#include <new>

#include "data/location.h"
#include "data/location_def.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "game/game_object_making.h"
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
  ApplyListedObjects<CGLocationDef>(*this, world.locations.get(), scenario.locationDefs.get(), kQMapLocation,
                                    "ApplyLocationList", [](CGLocation*) {}, LocationEntryTrigger);
  return 1;
}

int CGame::SetUpLocation(CGLocation* location, std::uint16_t defId) {
  return SetUpFromDefinition<CGLocationDef>(location, scenario.locationDefs.get(), defId, "SetUpLocation", "location");
}

CGLocation* CGame::CreateLocation(std::uint16_t defId) {
  return MakeObject(*this, &CGame::SetUpLocation, defId, "CreateLocation", "location");
}

int CGame::PushLocationToMap(CGLocation* location) {
  return location &&
         PushListedObject(kQMapLocation, location->id, location->x, location->y, LocationEntryTrigger(location));
}

CGLocation* CGame::CreateApplyLocation(std::uint16_t defId, int x, int y) {
  return CreateApplyObject(*this, world.locations.get(), [&] { return CreateLocation(defId); }, x, y, 0,
                           &CGame::PushLocationToMap, "CreateApplyLocation", "location");
}
