// Printing 10,000 word-wrapped lines on a text display drawn into a headless window.
#include <benchmark/benchmark.h>

#include "framework/shell.h"
#include "framework/text_display.h"
#include "platform/backend.h"

namespace {

void BM_Print10000WrappedLines(benchmark::State& state) {
  plat::ShutdownBackend();
  ResetShellState();
  plat::StartBackend(plat::BackendKind::kHeadless);
  ACreateMainWindow(0, 0, 800, 650);
  const char* line =
      "The road to Harrowmere winds past the old mill, where the river bends twice before the bridge.";
  for (auto _ : state) {
    state.PauseTiming();
    auto display = new CTextDisplay();
    display->SetWindow(AGetMainWindow(), 0, 0);
    display->SetTextSize(100, 40);
    display->InitBuffer(200);
    display->ApplyDefaultFont(1, nullptr);
    state.ResumeTiming();
    for (int i = 0; i < 10000; ++i) display->Print(line, 1);
    state.PauseTiming();
    delete display;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  plat::ShutdownBackend();
}
BENCHMARK(BM_Print10000WrappedLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
