// Loads the input as built-map table 0 of data set 1, then builds maps from a small world
// around one cell in every facing, and checks each built map's size and start.
#include <cstdint>
#include <memory>

#include "data/map.h"
#include "data/map_border.h"
#include "framework/cell_array.h"
#include "fuzz/fuzz_console.h"
#include "rules/dyn_map_builder.h"
#include "rules/dyn_map_defs.h"

namespace {

// A 3 x 2 world of the first tiles the table names (or the input's bytes), wrapping west and
// east, filling north.
std::unique_ptr<CMap> MakeWorld(const CDynMapDefs& table, const std::uint8_t* data, std::size_t size) {
  auto world = std::make_unique<CMap>();
  world->CreateArray()->Create(3, 2, 2);
  for (int i = 0; i < 6; ++i) {
    std::uint16_t tile = table.entries.empty() ? 0 : table.entries[i % table.entries.size()].worldTile;
    if (size > 0 && data[i % size] % 4 == 0) tile = data[i % size];
    world->cells->SetCell(&tile, i % 3, i / 3);
  }
  auto* wrap = new CMapBorder;
  wrap->edgeType = kEdgeWrap;
  world->SetBorder(kEdgeW, wrap);
  world->SetBorder(kEdgeE, wrap);
  auto* fill = new CMapBorder;
  fill->edgeType = kEdgeFill;
  fill->fillTile = table.floor;
  world->SetBorder(kEdgeN, fill);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/dynmapdef0.dat", data, size)) return 0;
  std::unique_ptr<CDynMapDefs> table = LoadDynamicMapDefs(1, 0);
  if (!table) return 0;
  if (static_cast<int>(table->entries.size()) > table->room) __builtin_trap();
  // A table past 128 x 128 cells is only loaded: the builder runs the same code at any size,
  // and one build of the largest (1024 x 1024) costs as much as a thousand of room size.
  const std::int64_t cells = std::int64_t{table->width} * table->height;
  if (cells > 128 * 128) return 0;
  auto world = MakeWorld(*table, data, size);
  CDynMapBuilder builder;
  if (!builder.Init(nullptr, table.get(), 1, world.get())) return 0;
  // One party cell per input, in every facing: the input's hash picks it among the world's
  // cells, its wrapping and filled edges and the open south (x -1..3, y -1..2), so a run
  // meets every cell without building 80 maps for each input.
  const std::uint32_t hash = FuzzInputHash(data, size);
  const int x = static_cast<int>(hash % 5) - 1, y = static_cast<int>(hash / 5 % 4) - 1;
  // A big table (larger than any room) is built in one facing: each build costs its size.
  const int facings = cells > 1024 ? 1 : 4;
  for (int facing = 0; facing < facings; ++facing) {
    if (!builder.Build(x, y, facing)) __builtin_trap();
    int w = 0, h = 0, cellSize = 0;
    if (!builder.GetMap()->cells->GetSize(&w, &h, &cellSize) || w != table->width || h != table->height)
      __builtin_trap();
    for (int side = 0; side < 4; ++side) {
      if (!builder.PlaceParty(side)) __builtin_trap();
      const CMap* map = builder.GetMap();
      if (map->startX < 1 || map->startY < 1 || map->startX > w - 2 || map->startY > h - 2) __builtin_trap();
      CheckBlocked(&builder, side);
    }
  }
  delete builder.TakeMap();
  return 0;
}
