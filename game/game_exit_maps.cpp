// The game object's exit-map stack: where the party returns to from inside a location.
// Three entries, bottom to top; an entry whose map is 0 is empty.
#include "framework/vpi_list.h"
#include "game/game.h"
#include "game/map_buffer.h"

namespace {

constexpr int kExitMaps = 3;

// The topmost used entry, or -1.
int TopExitMap(const CExitMap* stack) {
  for (int i = kExitMaps - 1; i >= 0; --i)
    if (stack[i].map) return i;
  return -1;
}

}  // namespace

int CGame::GetExitMap(std::uint16_t* mapId, std::uint16_t* x, std::uint16_t* y) {
  const int top = TopExitMap(world.exitMaps);
  const CExitMap& entry = world.exitMaps[top < 0 ? 0 : top];
  if (mapId) *mapId = entry.map;
  if (x) *x = entry.x;
  if (y) *y = entry.y;
  return 1;
}

int CGame::PushExitMap(std::uint16_t mapId, std::uint16_t x, std::uint16_t y) {
  int slot = kExitMaps - 1;  // a full stack loses its top entry
  for (int i = 0; i < kExitMaps; ++i) {
    if (!world.exitMaps[i].map) {
      slot = i;
      break;
    }
  }
  world.exitMaps[slot] = {mapId, x, y};
  return 1;
}

int CGame::PopExitMap() {
  const int top = TopExitMap(world.exitMaps);
  if (top >= 0) world.exitMaps[top] = CExitMap{};
  return 1;
}

CGMapBuffer* CGame::GetExitMapBuffer() {
  std::uint16_t mapId = 0;
  GetExitMap(&mapId, nullptr, nullptr);
  if (!mapId || !world.memoryBuffers) return nullptr;
  int slot = 0;
  if (!world.memoryBuffers->FindPos(static_cast<std::int16_t>(mapId), &slot)) return nullptr;
  CGMapBuffer* record = world.memoryBuffers->GetAt(slot);
  return record && record->mapData ? record : nullptr;
}
