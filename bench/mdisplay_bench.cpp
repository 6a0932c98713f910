// The overhead display's redraw: an 11 x 11 view of 32 x 32 frames at scale 3, cell by cell and
// through the full-screen buffer, beside memcpy of the same destination bytes; the 64 x 64
// view map with a 1000-tile set; and the frame map built from sets of growing capacity, whose
// look-ups must not grow with it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "data/map.h"
#include "display/map_display.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "framework/shell.h"
#include "platform/backend.h"

namespace {

// count tiles with IDs spread evenly over 1 .. capacity, each with one frame of its own ID,
// over a map of random tiles.
struct World {
  CBArraySet frames;
  CTileSet tiles;
  CMap map;
  CMDisplay display;

  int stride = 1;

  World(int frameSize, int count, int capacity, int mapSize) {
    frames.Init(frameSize, frameSize, 4, capacity, 0);
    tiles.Init(capacity, 0, 1);
    const std::size_t bytes = static_cast<std::size_t>(frameSize) * frameSize * 4;
    stride = capacity / count;
    for (int i = 0; i < count; ++i) {
      const int id = 1 + i * stride;
      // Aligned as the frame arrays of the loaders are.
      auto* pixels = static_cast<std::uint8_t*>(std::aligned_alloc(64, (bytes + 63) / 64 * 64));
      std::memset(pixels, id * 37, bytes);
      frames.Append(static_cast<std::int16_t>(id), pixels);
      auto* tile = new CTile;
      tile->InitFrames(1);
      tile->SetFrame(0, static_cast<std::uint16_t>(id));
      tiles.Append(static_cast<std::uint16_t>(id), tile);
    }
    map.cells = new CBArray;
    map.cells->Create(mapSize, mapSize, 2);
    std::uint32_t seed = 12345;
    for (int y = 0; y < mapSize; ++y)
      for (int x = 0; x < mapSize; ++x) {
        seed = seed * 1103515245u + 12345u;
        std::uint16_t id = static_cast<std::uint16_t>(1 + ((seed >> 16) % static_cast<std::uint32_t>(count)) * stride);
        map.cells->SetCell(&id, x, y);
      }
    map.startX = map.startY = static_cast<std::int16_t>(mapSize / 2);
  }
  int Redraw() {
    return display.CreateSTMap() && display.CreateSFMap() && display.RenderFSBuffer() && display.Display();
  }
};

void StartWindow(int width, int height) {
  plat::ShutdownBackend();
  ResetShellState();
  plat::StartBackend(plat::BackendKind::kHeadless);
  ACreateMainWindow(0, 0, width, height);
}

constexpr int kView = 11, kFrame = 32, kScale = 3;
constexpr std::size_t kOverheadBytes = std::size_t{kView} * kFrame * kScale * kView * kFrame * kScale * 4;

void BM_OverheadRedraw(benchmark::State& state) {
  StartWindow(kView * kFrame * kScale, kView * kFrame * kScale);
  {
    World world(kFrame, 38, 64, 64);
    world.display.SetScreen(0, 0, kView, kView, kScale);
    world.display.SetSets(&world.tiles, &world.frames);
    world.display.SetMap(&world.map);
    world.display.SetFSBMode(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(world.Redraw());
  }
  state.SetLabel(state.range(0) ? "full-screen buffer" : "cell by cell");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kOverheadBytes));
  plat::ShutdownBackend();
}
BENCHMARK(BM_OverheadRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The engine's own share of the redraw: the maps and the full-screen buffer, without the blit.
void BM_OverheadComposeOnly(benchmark::State& state) {
  World world(kFrame, 38, 64, 64);
  world.display.SetScreen(0, 0, kView, kView, kScale);
  world.display.SetSets(&world.tiles, &world.frames);
  world.display.SetMap(&world.map);
  world.display.SetFSBMode(1);
  for (auto _ : state)
    benchmark::DoNotOptimize(world.display.CreateSTMap() && world.display.CreateSFMap() && world.display.RenderFSBuffer());
}
BENCHMARK(BM_OverheadComposeOnly)->Unit(benchmark::kMicrosecond);

// The baseline: copying as many bytes as the redraw writes into the window.
void BM_MemcpyOverheadBytes(benchmark::State& state) {
  std::vector<std::uint8_t> src(kOverheadBytes, 7), dst(kOverheadBytes);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), kOverheadBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kOverheadBytes));
}
BENCHMARK(BM_MemcpyOverheadBytes)->Unit(benchmark::kMicrosecond);

// The view map: the whole 64 x 64 map in 8 x 8 frames through the full-screen buffer.
constexpr int kViewMap = 64, kViewMapFrame = 8;
constexpr std::size_t kViewMapBytes = std::size_t{kViewMap} * kViewMapFrame * kViewMap * kViewMapFrame * 4;

void BM_ViewMapRedraw(benchmark::State& state) {
  StartWindow(kViewMap * kViewMapFrame, kViewMap * kViewMapFrame);
  {
    World world(kViewMapFrame, 1000, 1000, kViewMap);
    world.display.SetScreen(0, 0, kViewMap, kViewMap, 1);
    world.display.SetSets(&world.tiles, &world.frames);
    world.display.SetMap(&world.map);
    world.display.SetFSBMode(1);
    for (auto _ : state) benchmark::DoNotOptimize(world.Redraw());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kViewMapBytes));
  plat::ShutdownBackend();
}
BENCHMARK(BM_ViewMapRedraw)->Unit(benchmark::kMicrosecond);

void BM_ViewMapComposeOnly(benchmark::State& state) {
  World world(kViewMapFrame, 1000, 1000, kViewMap);
  world.display.SetScreen(0, 0, kViewMap, kViewMap, 1);
  world.display.SetSets(&world.tiles, &world.frames);
  world.display.SetMap(&world.map);
  world.display.SetFSBMode(1);
  // The frame map alone needs tiles to look up.
  world.display.CreateSTMap();
  const int part = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (part & 1) benchmark::DoNotOptimize(world.display.CreateSTMap());
    if (part & 2) benchmark::DoNotOptimize(world.display.CreateSFMap());
    if (part & 4) benchmark::DoNotOptimize(world.display.RenderFSBuffer());
  }
}
BENCHMARK(BM_ViewMapComposeOnly)->Arg(1)->Arg(2)->Arg(4)->Arg(7)->Unit(benchmark::kMicrosecond);

// The platform's share of it: the one blit of the buffer.
void BM_ViewMapBlitAlone(benchmark::State& state) {
  StartWindow(kViewMap * kViewMapFrame, kViewMap * kViewMapFrame);
  std::vector<std::uint8_t> buffer(kViewMapBytes, 7);
  const int side = kViewMap * kViewMapFrame;
  for (auto _ : state) benchmark::DoNotOptimize(DisplayScaledBitmap(buffer.data(), side, side, 0, 0, 1, 1));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kViewMapBytes));
  plat::ShutdownBackend();
}
BENCHMARK(BM_ViewMapBlitAlone)->Unit(benchmark::kMicrosecond);

void BM_MemcpyViewMapBytes(benchmark::State& state) {
  std::vector<std::uint8_t> src(kViewMapBytes, 7), dst(kViewMapBytes);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), kViewMapBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kViewMapBytes));
}
BENCHMARK(BM_MemcpyViewMapBytes)->Unit(benchmark::kMicrosecond);

// The frame map of the 64 x 64 view alone: 1000 tiles spread over sets of the given
// capacity. The time per run should stay flat as the capacity grows.
void BM_FrameMapLookups(benchmark::State& state) {
  const int capacity = static_cast<int>(state.range(0));
  World world(4, 1000, capacity, kViewMap);
  world.display.SetScreen(0, 0, kViewMap, kViewMap, 1);
  world.display.SetSets(&world.tiles, &world.frames);
  world.display.SetMap(&world.map);
  world.display.CreateSTMap();
  for (auto _ : state) benchmark::DoNotOptimize(world.display.CreateSFMap());
  state.SetItemsProcessed(state.iterations() * kViewMap * kViewMap);
}
BENCHMARK(BM_FrameMapLookups)->Arg(1000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
