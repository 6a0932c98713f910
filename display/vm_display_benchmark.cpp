// CVMDisplay's benchmark (cheat code 3): one vector frame drawn many times, or the whole view
// rendered many times, into the display's image. Neither rebuilds the grids nor blits, so the
// time is the drawing's alone.
#include <cstdint>

#include "display/vm_display.h"
#include "framework/console.h"
#include "framework/shell.h"

namespace {

constexpr int kRenderFrame = 1;
constexpr int kFullRender = 2;

int AskNumber(const char* prompt, std::int32_t* value) {
  PrintPrompt("%s", prompt);
  return InputInt(value);
}

}  // namespace

int CVMDisplay::Benchmark() {
  PrintMessage("*** CMVDisplay Benchmarks ***");
  PrintMessage("1) Render frame");
  PrintMessage("2) Full render");
  std::int32_t choice = 0, frame = 0, n = 0;
  if (!AskNumber("Choice: ", &choice) || (choice != kRenderFrame && choice != kFullRender)) return 1;
  if (choice == kRenderFrame && !AskNumber("Frame? ", &frame)) return 1;
  if (!AskNumber("Iterations? ", &n)) return 1;
  // A typed ID past 16 bits names no frame; it must not wrap into one that exists.
  const bool idFits = frame >= 0 && frame <= UINT16_MAX;
  char start[64];
  AFormatTime(start, sizeof start);
  for (std::int32_t i = 0; i < n && !AIsQuitting(); ++i) {
    const int drawn = choice == kFullRender ? Render()
                      : idFits && renderer_
                          ? renderer_->DrawFrameByID(static_cast<std::uint16_t>(frame), 0, 0, 1.0f, 1.0f)
                          : 0;
    if (!drawn) {
      PrintMessage("ERROR (Benchmark)");
      return 0;
    }
  }
  char end[64];
  AFormatTime(end, sizeof end);
  PrintMessage("Start time: %s", start);
  PrintMessage("End time: %s", end);
  return 1;
}
