// The game object's map buffers: a map kept in memory after the party left it (and put back
// when the party returns), and the group's buffer directory of object-list files.
#include <memory>
#include <new>
#include <utility>

#include "data/buffer_dirs.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/map_file_saver.h"
#include "display/map_display.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/vpi_list.h"
#include "game/game.h"
#include "game/map_buffer.h"
#include "game/qmap.h"
#include "rules/enc_table.h"
#include "rules/zm_enc_list.h"

int CGame::MemoryBufferMap() {
  CGMapData* data = world.mapData.get();
  if (!data || !data->memBuffer || !world.groupBuffer || !world.map || !world.memoryBuffers) return 1;
  DebugMessage("Memory buffering map %d", world.map->mapId);
  std::unique_ptr<CGMapBuffer> record(new (std::nothrow) CGMapBuffer);
  if (!record) return 0;
  const auto id = static_cast<std::int16_t>(world.map->mapId);
  data->creatureTurn = turn.interruptedCreature;
  record->map = std::move(world.map);
  record->mapData = std::move(world.mapData);
  record->qmap = std::move(world.qmap);
  record->creatures = std::move(world.creatures);
  record->vehicles = std::move(world.vehicles);
  record->locations = std::move(world.locations);
  record->items = std::move(world.items);
  record->encounters = std::move(world.encounters);
  record->triggers = std::move(world.triggers);
  record->triggerZones = std::move(world.triggerZones);
  record->zmEncInfo = std::move(turn.zmEncInfo);
  record->mapModified = world.mapModified;
  record->overlay.reset(DetachActiveOverlay());
  // The display lets go of the map too: until the next map is set the game has none, and a
  // buffered map may be freed (leaving the group, a load) while no other map is shown.
  if (CMDisplay* shown = ActiveMap()) shown->DropMap();
  // Once the ring of slots is full the add overwrites its oldest slot: the map kept there
  // goes first, with all it owns.
  CMapBufferList& buffers = *world.memoryBuffers;
  const int slot = buffers.next;
  delete buffers.GetAt(slot);
  buffers.RemoveAt(slot);
  if (!buffers.Add(id, record.get())) return 0;
  (void)record.release();
  return 1;
}

int CGame::RestoreBufferedMap(CGMapBuffer* record) {
  if (!record || !record->map || !record->map->cells) return 0;
  if (!SetDisplayType(record->map->displayMode)) return 0;
  // The old map's objects go before their map.
  world.creatures = std::move(record->creatures);
  world.vehicles = std::move(record->vehicles);
  world.locations = std::move(record->locations);
  world.items = std::move(record->items);
  world.qmap = std::move(record->qmap);
  world.mapData = std::move(record->mapData);
  world.encounters = std::move(record->encounters);
  world.triggers = std::move(record->triggers);
  world.triggerZones = std::move(record->triggerZones);
  turn.zmEncInfo = std::move(record->zmEncInfo);
  world.mapModified = record->mapModified;
  world.groupBuffer = world.mapData ? world.mapData->group : 0;
  CMap* map = record->map.release();
  SetMapOnDisplay(map);
  TakeMap(map);
  if (CBArray* overlay = record->overlay.release()) {
    if (!AttachActiveOverlay(overlay)) delete overlay;
  }
  if (!CreateOverlay()) {
    PrintMessage("ERROR: Could not create overlay map");
    return 0;
  }
  CheckTCRevList();
  return StartMap();
}

int CGame::WriteGroupBuffer() {
  const CGMapData* data = world.mapData.get();
  if (!data || !data->fileBuffer || !world.groupBuffer || !world.map) return 1;
  if (!SaveMapToGroupBuffer(world.groupBuffer)) {
    PrintMessage("ERROR: Failed to buffer map");
    return 0;
  }
  return 1;
}

int CGame::SaveMapToGroupBuffer(std::uint16_t group) {
  if (!world.map) return 0;
  return SaveMapFileBufferMap(group, world.map->mapId, world.creatures.get(), world.vehicles.get(),
                              world.items.get());
}

int CGame::CheckGroupBuffer() {
  if (world.skipGroupCheck) {
    world.skipGroupCheck = 0;
    return 1;
  }
  const CGMapData* data = world.mapData.get();
  const std::uint16_t group = data ? data->group : 0;
  DebugMessage("Group buffer: %d", group);
  if (group == world.groupBuffer) return 1;
  if (world.groupBuffer) {
    // Leaving the group: its maps are not kept any longer.
    DebugMessage("Deleting group buffer %d", world.groupBuffer);
    FreeMapBuffers(world.memoryBuffers.get());
    if (world.groupBufferMade) DeleteBufferDir(world.groupBuffer);
    world.groupBufferMade = 0;
  }
  if (data && data->fileBuffer && group) {
    // A directory left from an earlier game holds stale lists.
    DebugMessage("Deleting group buffer %d", group);
    DeleteBufferDir(group);
    DebugMessage("Creating group buffer %d", group);
    if (CreateBufferDir(group)) world.groupBufferMade = 1;
  }
  world.groupBuffer = group;
  return 1;
}
