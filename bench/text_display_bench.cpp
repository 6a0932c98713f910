// Printing on a text display drawn into a headless window: 10,000 word-wrapped lines, and one
// line that scrolls the view beside one that does not and a memmove of the display's pixels,
// measured in the same run; one row of text drawn beside a memcpy of its pixels. A display
// puts its drawing off until the window is drawn into, read or shown; the painted variants
// read the surface after every line, so each line pays for its drawing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/shell.h"
#include "framework/text_display.h"
#include "platform/backend.h"
#include "platform/drawing.h"
#include "platform/window.h"

namespace {

constexpr int kColumns = 100, kRows = 40, kRingRows = 200;

void StartWindow() {
  plat::ShutdownBackend();
  ResetShellState();
  plat::StartBackend(plat::BackendKind::kHeadless);
  ACreateMainWindow(0, 0, 800, 650);
}

std::unique_ptr<CTextDisplay> MakeDisplay() {
  auto display = std::make_unique<CTextDisplay>();
  display->SetWindow(AGetMainWindow(), 0, 0);
  display->SetTextSize(kColumns, kRows);
  display->InitBuffer(kRingRows);
  display->ApplyDefaultFont(1, nullptr);
  return display;
}

// Lines of different texts and lengths, as a game's messages are, none wider than the display.
std::vector<std::string> MessageLines() {
  const char* words[] = {"the", "road", "to", "Harrowmere", "winds", "past", "old", "mill,", "where",
                         "river", "bends", "twice", "before", "bridge.", "HIT!!!", "MISS"};
  std::vector<std::string> lines;
  unsigned seed = 7;
  for (int i = 0; i < 64; ++i) {
    std::string line;
    const std::size_t length = 40 + i % 50;
    while (line.size() < length) {
      seed = seed * 1103515245u + 12345u;
      line += words[(seed >> 16) % 16];
      line += ' ';
    }
    line.resize(length);
    lines.push_back(line);
  }
  return lines;
}

void BM_Print10000WrappedLines(benchmark::State& state) {
  StartWindow();
  const char* line =
      "The road to Harrowmere winds past the old mill, where the river bends twice before the bridge.";
  for (auto _ : state) {
    state.PauseTiming();
    auto display = MakeDisplay();
    state.ResumeTiming();
    for (int i = 0; i < 10000; ++i) display->Print(line, 1);
    // The screen showing the last of them is part of the work.
    benchmark::DoNotOptimize(plat::GetSurface(AGetMainWindow(), nullptr, nullptr));
    state.PauseTiming();
    display.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  plat::ShutdownBackend();
}
BENCHMARK(BM_Print10000WrappedLines)->Unit(benchmark::kMillisecond);

// Every line is printed on the last visible row, so its line break scrolls the view. Painted:
// the surface is read after every line, which paints what was put off.
void PrintScrolling(benchmark::State& state, bool painted) {
  StartWindow();
  {
    const std::vector<std::string> lines = MessageLines();
    auto display = MakeDisplay();
    for (int i = 0; i < kRingRows + kRows; ++i) display->Print(lines[i % lines.size()].c_str(), 1);
    std::size_t next = 0;
    for (auto _ : state) {
      display->Print(lines[next].c_str(), 1);
      if (painted) benchmark::DoNotOptimize(plat::GetSurface(AGetMainWindow(), nullptr, nullptr));
      next = (next + 1) % lines.size();
    }
  }
  state.SetItemsProcessed(state.iterations());
  plat::ShutdownBackend();
}

void BM_PrintScrolling(benchmark::State& state) { PrintScrolling(state, false); }
BENCHMARK(BM_PrintScrolling)->Unit(benchmark::kMicrosecond);

void BM_PrintScrollingPainted(benchmark::State& state) { PrintScrolling(state, true); }
BENCHMARK(BM_PrintScrollingPainted)->Unit(benchmark::kMicrosecond);

// The same lines printed above the last row, each painted: the cursor goes back to the top row
// before it reaches the last one, so no line break scrolls.
void BM_PrintNoScroll(benchmark::State& state) {
  StartWindow();
  {
    const std::vector<std::string> lines = MessageLines();
    auto display = MakeDisplay();
    std::size_t next = 0;
    for (auto _ : state) {
      if (display->GetCursorRow() == kRows - 2) display->SetRow(0);
      display->Print(lines[next].c_str(), 1);
      benchmark::DoNotOptimize(plat::GetSurface(AGetMainWindow(), nullptr, nullptr));
      next = (next + 1) % lines.size();
    }
  }
  state.SetItemsProcessed(state.iterations());
  plat::ShutdownBackend();
}
BENCHMARK(BM_PrintNoScroll)->Unit(benchmark::kMicrosecond);

// The pixel bytes of the display and of one of its rows, in the default font.
std::size_t ConsoleRowBytes() {
  StartWindow();
  int w = 0, h = 0;
  MakeDisplay()->GetCellSize(&w, &h);
  plat::ShutdownBackend();
  return static_cast<std::size_t>(kColumns) * w * h * 4;
}

// What a scroll must do at least: move the display's pixels up by a row.
void BM_MemcpyConsoleBytes(benchmark::State& state) {
  const std::size_t row = ConsoleRowBytes(), bytes = row * kRows;
  std::vector<std::uint8_t> pixels(bytes + row, 7);
  for (auto _ : state) {
    std::memmove(pixels.data(), pixels.data() + row, bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_MemcpyConsoleBytes)->Unit(benchmark::kMicrosecond);

// A full row of the display's text drawn by the platform, white on black.
void BM_TextOutLine(benchmark::State& state) {
  StartWindow();
  std::string line;
  for (const std::string& l : MessageLines()) line += l + ' ';
  line.resize(kColumns);
  plat::DcHandle dc = plat::GetDC(AGetMainWindow());
  plat::SelectFont(dc, plat::GetStockFont(plat::kSystemFixedFont));
  plat::SetTextColor(dc, plat::Color{255, 255, 255});
  for (auto _ : state) benchmark::DoNotOptimize(plat::TextOut(dc, 0, 16, line.data(), kColumns));
  plat::ReleaseDC(AGetMainWindow(), dc);
  state.SetItemsProcessed(state.iterations() * kColumns);
  plat::ShutdownBackend();
}
BENCHMARK(BM_TextOutLine)->Unit(benchmark::kMicrosecond);

void BM_MemcpyConsoleRowBytes(benchmark::State& state) {
  const std::size_t bytes = ConsoleRowBytes();
  std::vector<std::uint8_t> src(bytes, 7), dst(bytes);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_MemcpyConsoleRowBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
