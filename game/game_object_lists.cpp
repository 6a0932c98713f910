// The game object's reading of the map's object lists: which copy of the map file each list
// comes from, and the placing of a listed object that every kind's Apply routine shares.
#include "data/map.h"
#include "data/map_data.h"
#include "data/object_list_loader.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/qmap.h"

int CGame::LoadObjectList(CVPList** list, char letter) {
  if (!list || !world.map) return 0;
  *list = nullptr;
  const int mapId = world.map->mapId;
  // A copy that is there but damaged ends the map's load (it printed why): the next copy
  // would bring back objects the damaged one had given away.
  int damaged = 0;
  // Locations are never saved: they always come from the data set.
  if (letter != 'L') {
    const CGMapData* data = world.mapData.get();
    const bool inBufferedGroup =
        world.groupBuffer != 0 && data && data->fileBuffer && data->group == world.groupBuffer;
    if (inBufferedGroup && LoadObjectListBufferMap(list, letter, world.groupBuffer, mapId, &damaged)) return 1;
    if (damaged) return 0;
    if (LoadObjectListSaveMap(list, letter, dataSet, mapId, &damaged)) return 1;
    if (damaged) return 0;
  }
  const int fromData = world.map->gameDataName
                           ? LoadObjectListDataNamed(list, letter, dataSet, world.map->gameDataName, &damaged)
                           : LoadObjectListDataMap(list, letter, dataSet, mapId, &damaged);
  if (fromData) return 1;
  if (damaged) return 0;
  *list = NewObjectList(letter, world.objListCapacity);
  return *list ? 1 : 0;
}

int CGame::PlaceListedObject(int kind, int index, int x, int y, std::uint8_t trigger, const char* routine) {
  std::uint16_t oh = 0, fp = 0;
  GetObjectTiles(kind, index, &oh, &fp);
  const std::uint16_t tile = SelectDisplayTile(oh, fp);
  if (!SetOverlayTile(x, y, tile, tile)) {
    PrintMessage("ERROR (%s): Could not add game object %d to overlay map at %d,%d", routine, index, x, y);
    return 0;
  }
  CQMapEntry* entry = world.qmap ? world.qmap->AddAt(x, y, kind, index) : nullptr;
  if (!entry) {
    RefreshTile(x, y);  // the overlay shows what the cell holds
    PrintMessage("ERROR (%s): Could not add game object %d to qmap at %d,%d", routine, index, x, y);
    return 0;
  }
  entry->trigger = trigger;
  return 1;
}
