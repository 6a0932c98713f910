// The game object's view of the objects on the map through the quality map: which object
// stands at a position (the top entry of its cell), the tile the overlay shows for it, and
// putting objects on and taking them off the map.
#include <cstdint>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/location.h"
#include "data/location_def.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "display/tile.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/qmap.h"
#include "rules/zm_enc_list.h"

namespace {

// The head of a map object and the tiles of its definition, whatever its kind.
struct MapObjectView {
  // Points at the object's own state byte, so a write through the view changes the object itself.
  // Null is how the view says that no object was found, and it dangles once the object is deleted.
  std::uint8_t* state = nullptr;
  std::int16_t x = -1;
  std::int16_t y = -1;
  // Can be null while state is set: an object without a definition still counts as found.
  const CGObjDef* def = nullptr;
};

template <typename T>
MapObjectView ViewOf(T* object) {
  MapObjectView view;
  if (!object) return view;
  view.state = &object->state;
  view.x = object->x;
  view.y = object->y;
  view.def = object->def;
  return view;
}

// The object of a kind and list position; a view with no state when there is none.
MapObjectView FindObject(const CGameMapState& world, int kind, int index) {
  // An unknown kind, a list that is not there and an empty slot all end in the same empty view, so
  // callers test state once and may then use the matching list without checking it again.
  switch (kind) {
    case kQMapCreature:
      return ViewOf(world.creatures ? world.creatures->At(index) : nullptr);
    case kQMapVehicle:
      return ViewOf(world.vehicles ? world.vehicles->At(index) : nullptr);
    case kQMapLocation:
      return ViewOf(world.locations ? world.locations->At(index) : nullptr);
    case kQMapItem:
      return ViewOf(world.items ? world.items->At(index) : nullptr);
    default:
      return MapObjectView{};
  }
}

}  // namespace

// Kind 0 asks for the top entry whatever its kind. A position off the map with followBorders at 0
// goes to the quality map as it is.
CQMapEntry* CGame::GetQMapObjectAt(int x, int y, int kind, int followBorders) {
  if (!world.qmap) return nullptr;
  const bool outside = x < 0 || y < 0 || x >= world.Width() || y >= world.Height();
  if (outside && followBorders) {
    // Only a wrapping edge leads onto a cell of this map.
    std::uint16_t tile = 0;
    // x and y are this method's own copies. The link may rewrite them to the cell it leads to,
    // which the lookup below then uses, while the caller's coordinates stay unchanged.
    if (GetTileLinked(&x, &y, &tile) != 0) return nullptr;
  }
  return world.qmap->GetHead(x, y, kind);
}

// An index means something only within the list of its kind: creature 5 and vehicle 5 are
// different objects. The kind is therefore checked before the index is used. A null entry gives
// null, which lets GetCreatureAt and its siblings pass on a failed lookup directly.
CGCreature* CGame::GetQMapCreature(const CQMapEntry* entry) {
  return entry && entry->kind == kQMapCreature && world.creatures ? world.creatures->At(entry->index) : nullptr;
}
CGVehicle* CGame::GetQMapVehicle(const CQMapEntry* entry) {
  return entry && entry->kind == kQMapVehicle && world.vehicles ? world.vehicles->At(entry->index) : nullptr;
}
CGLocation* CGame::GetQMapLocation(const CQMapEntry* entry) {
  return entry && entry->kind == kQMapLocation && world.locations ? world.locations->At(entry->index) : nullptr;
}
CGItem* CGame::GetQMapItem(const CQMapEntry* entry) {
  return entry && entry->kind == kQMapItem && world.items ? world.items->At(entry->index) : nullptr;
}

CGCreature* CGame::GetCreatureAt(int x, int y, int followBorders) {
  return GetQMapCreature(GetQMapObjectAt(x, y, kQMapCreature, followBorders));
}
CGVehicle* CGame::GetVehicleAt(int x, int y, int followBorders) {
  return GetQMapVehicle(GetQMapObjectAt(x, y, kQMapVehicle, followBorders));
}
CGLocation* CGame::GetLocationAt(int x, int y, int followBorders) {
  return GetQMapLocation(GetQMapObjectAt(x, y, kQMapLocation, followBorders));
}
CGItem* CGame::GetItemAt(int x, int y, int followBorders) {
  return GetQMapItem(GetQMapObjectAt(x, y, kQMapItem, followBorders));
}

// Both outputs are written even on failure, as 0. The result is 0 for a missing object and also
// for one without a definition.
int CGame::GetObjectTiles(int kind, int index, std::uint16_t* ohTile, std::uint16_t* fpTile) {
  const MapObjectView object = FindObject(world, kind, index);
  if (ohTile) *ohTile = object.def ? object.def->tile : 0;
  if (fpTile) *fpTile = object.def ? object.def->vtile : 0;
  return object.def ? 1 : 0;
}

// Picks by display type alone; unlike SelectDisplayTile it does not turn a clear tile into 0.
int CGame::GetObjectTile(std::uint16_t* tile, int kind, int index) {
  std::uint16_t oh = 0, fp = 0;
  const int found = GetObjectTiles(kind, index, &oh, &fp);
  if (tile) *tile = displays.displayType == kDisplayFirstPerson ? fp : oh;
  return found;
}

// A tile whose view type is clear becomes 0, the same value RefreshTile sets for an empty cell.
// Tile 0 skips the type lookup.
std::uint16_t CGame::SelectDisplayTile(std::uint16_t ohTile, std::uint16_t fpTile) {
  const std::uint16_t tile = displays.displayType == kDisplayFirstPerson ? fpTile : ohTile;
  return tile != 0 && GetTileViewType(tile) == kViewClear ? 0 : tile;
}

// Works the overlay out again from the entry now on top, so it has to run after the stack has
// changed.
int CGame::RefreshTile(int x, int y) {
  const CQMapEntry* top = world.qmap ? world.qmap->GetHead(x, y, 0) : nullptr;
  std::uint16_t tile = 0;
  if (top) {
    std::uint16_t oh = 0, fp = 0;
    GetObjectTiles(top->kind, top->index, &oh, &fp);
    tile = SelectDisplayTile(oh, fp);
  }
  return SetOverlayTile(x, y, tile, tile);
}

CQMapEntry* CGame::AddQMapObject(int x, int y, std::uint16_t ohTile, std::uint16_t fpTile, int kind, int index) {
  if (!world.qmap) return nullptr;
  if (kind == kQMapCreature) ++turn.creatureCensus;
  const std::uint16_t tile = SelectDisplayTile(ohTile, fpTile);
  // The overlay goes first: if it is refused, the quality map is still untouched. If the entry
  // then cannot be added, RefreshTile puts back the tile of the old top.
  if (!SetOverlayTile(x, y, tile, tile)) return nullptr;
  CQMapEntry* entry = world.qmap->AddAt(x, y, kind, index);
  if (!entry) RefreshTile(x, y);
  return entry;
}

int CGame::PushListedObject(int kind, int index, int x, int y, std::uint8_t trigger) {
  std::uint16_t oh = 0, fp = 0;
  GetObjectTiles(kind, index, &oh, &fp);
  CQMapEntry* entry = AddQMapObject(x, y, oh, fp, kind, index);
  if (entry) entry->trigger = trigger;
  return entry ? 1 : 0;
}

int CGame::RemoveTopObjectAt(int x, int y) {
  ++turn.creatureCensus;  // whatever the kind: one test is cheaper than looking
  if (!world.qmap || !world.qmap->RemoveTop(x, y)) return 0;
  RefreshTile(x, y);
  return 1;
}

// The entry's kind is read before the removal, while the entry still belongs to the cell.
int CGame::RemoveQMapEntryAt(int x, int y, CQMapEntry* entry) {
  if (entry && entry->kind == kQMapCreature) ++turn.creatureCensus;
  int depth = 0;
  if (!world.qmap || !world.qmap->RemoveEntry(&depth, x, y, entry, 1)) return 0;
  // Depth 0 is the top. Taking an entry from depth 2 leaves the same object showing, so the
  // overlay needs no change.
  if (depth == 0) RefreshTile(x, y);
  return 1;
}

int CGame::RemoveQMapObjectAt(int x, int y, int kind, int index) {
  // Kind 0 names no particular kind, so it is counted as a possible creature.
  if (kind == kQMapCreature || kind == 0) ++turn.creatureCensus;
  int depth = 0;
  if (!world.qmap || !world.qmap->RemoveObjectEntry(&depth, x, y, kind, index, 1)) return 0;
  if (depth == 0) RefreshTile(x, y);
  return 1;
}

// State 1 marks an object that is in its list but off the map. It is cleared before the push puts
// the object back on its cell.
int CGame::ShowMapObject(int kind, int index) {
  const MapObjectView object = FindObject(world, kind, index);
  if (!object.state) return 0;
  // An object already on the map keeps its one entry.
  if (*object.state != 1) return 1;
  *object.state = 0;
  switch (kind) {
    case kQMapCreature:
      return PushCreatureToMap(world.creatures->At(index));
    case kQMapVehicle:
      return PushVehicleToMap(world.vehicles->At(index));
    case kQMapLocation:
      return PushLocationToMap(world.locations->At(index));
    default:
      return PushItemToMap(world.items->At(index));
  }
}

// With del 0 the object stays in its list with state 1, and ShowMapObject can bring it back.
// Otherwise it is deleted for good.
int CGame::RemoveMapObject(int kind, int index, int del) {
  const MapObjectView object = FindObject(world, kind, index);
  if (!object.state) return 0;
  // An object already off the map has no entry to remove.
  RemoveQMapObjectAt(object.x, object.y, kind, index);
  if (!del) {
    *object.state = 1;
    return 1;
  }
  // The script-call context must not keep what goes.
  const auto free = [this, index](auto* list) {
    auto* object = list->At(index);
    context.object.Forget(object);
    delete object;
    // The slot is emptied, not closed up, because quality map entries refer to objects by index
    // and the others must keep theirs.
    list->SetAt(index, nullptr);
  };
  switch (kind) {
    case kQMapCreature:
      // Compared while the list still holds the creature; after the free below the slot is null
      // and would no longer match.
      if (context.creature == world.creatures->At(index)) context.creature = nullptr;
      // A group it stood for would go to whatever creature takes its ID next.
      RemoveZMEncInfo(turn.zmEncInfo.get(), static_cast<std::uint16_t>(index));
      free(world.creatures.get());
      break;
    case kQMapVehicle:
      free(world.vehicles.get());
      break;
    case kQMapLocation:
      free(world.locations.get());
      break;
    default:
      free(world.items.get());
      break;
  }
  return 1;
}

// Returns 0 when a vehicle on top was destroyed, and 1 in every other case, including an empty
// cell and both errors.
int CGame::QMapCollisionMoveEffect(int x, int y) {
  const CQMapEntry* top = GetQMapObjectAt(x, y, 0, 0);
  if (!top) return 1;
  switch (top->kind) {
    case kQMapCreature:
    case kQMapLocation:
    case kQMapItem:
      return 1;
    case kQMapVehicle:
      break;
    default:
      PrintMessage("ERROR (QMapCollisionMoveEffect): Invalid object type %d", top->kind);
      return 1;
  }
  // Copied now because RemoveMapObject takes away the entry that top points to.
  const int index = top->index;
  CGVehicle* vehicle = GetQMapVehicle(top);
  if (!vehicle) {
    PrintMessage("ERROR (QMapCollisionMoveEffect): Could not get vehicle object at %d %d", x, y);
    return 1;
  }
  sound.hitSound = 7;
  ShowHitFXAt(x, y);
  // The name is read before the removal below, which deletes the vehicle.
  PrintMessage("%s has been destroyed!", vehicle->GetName());
  RemoveMapObject(kQMapVehicle, index, 1);
  return 0;
}
