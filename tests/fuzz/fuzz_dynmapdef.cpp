// Loads the input as built-map table 0 of data set 1, then builds maps from a small world
// around every cell and facing, and checks each built map's size and start.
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
  // Big tables are built once; small ones (the size of rooms, 32 x 32 at most) around every
  // cell and facing: 80 builds of a larger map per input cost more than they find.
  const bool big = std::int64_t{table->width} * table->height > 1024;
  auto world = MakeWorld(*table, data, size);
  CDynMapBuilder builder;
  if (!builder.Init(nullptr, table.get(), 1, world.get())) return 0;
  for (int y = -1; y <= 2; ++y)
    for (int x = -1; x <= 3; ++x)
      for (int facing = 0; facing < 4; ++facing) {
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
        if (big) {
          delete builder.TakeMap();
          return 0;
        }
      }
  delete builder.TakeMap();
  return 0;
}
