// The scaled blit of a 640 x 480 picture at scale 2, beside memcpy of the same destination bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/shell.h"
#include "platform/backend.h"

namespace {

constexpr int kWidth = 640, kHeight = 480, kScale = 2;

// Shell state is cleared between stopping the old backend and starting the new one, so the window
// opens on a fresh shell; it is 1280 x 960, the scaled picture's size.
void SetUpWindow() {
  plat::ShutdownBackend();
  ResetShellState();
  plat::StartBackend(plat::BackendKind::kHeadless);
  ACreateMainWindow(0, 0, kWidth * kScale, kHeight * kScale);
}

void BM_DisplayScaledBitmap(benchmark::State& state) {
  SetUpWindow();
  std::vector<std::uint32_t> pixels(kWidth * kHeight);
  // Multiplying spreads the index over the colour bits so neighbours differ; the mask clears the
  // top byte. Index 1 gives 0x9E3779B1, stored as 0x3779B1.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFFu;
  for (auto _ : state) benchmark::DoNotOptimize(DisplayScaledBitmap(pixels.data(), kWidth, kHeight, 0, 0, kScale, kScale));
  // Counts destination bytes, four a pixel: 4,915,200 a pass, the same as the memcpy baseline.
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * kScale * kScale * 4);
  plat::ShutdownBackend();
}
BENCHMARK(BM_DisplayScaledBitmap);

// The baseline: copying as many bytes as the blit writes.
void BM_MemcpyDestinationBytes(benchmark::State& state) {
  const size_t bytes = static_cast<size_t>(kWidth) * kHeight * kScale * kScale * 4;
  // Both buffers are filled here, so first-touch page costs stay outside the timed loop.
  std::vector<std::uint8_t> src(bytes, 7), dst(bytes);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_MemcpyDestinationBytes);

}  // namespace

BENCHMARK_MAIN();
