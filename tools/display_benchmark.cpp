// The display benchmarks of the cheat menu: the overhead display's redraw steps (code 2) and
// the first-person display's draws (code 3), each run many times over between two times.
#include <cstdint>

#include "display/map_display.h"
#include "display/vframe_renderer.h"
#include "display/vm_display.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "tools/cheat_input.h"
#include "tools/dev_tools.h"

namespace {

using DisplayStep = int (CMDisplay::*)();

constexpr DisplayStep kSteps[] = {&CMDisplay::CreateSTMap, &CMDisplay::CreateSFMap, &CMDisplay::Display,
                                  &CMDisplay::RenderFSBuffer};
constexpr int kFSBTest = 5;

constexpr int kRenderFrame = 1;
constexpr int kFullRender = 2;

// The time a run starts at, and both times printed once it has ended.
class CBenchmarkClock {
 public:
  CBenchmarkClock() { AFormatTime(start_, sizeof start_); }
  void PrintTimes() const {
    char end[64];
    AFormatTime(end, sizeof end);
    PrintMessage("Start time: %s", start_);
    PrintMessage("End time: %s", end);
  }

 private:
  char start_[64];
};

// Choice 5: one full-screen buffer made afresh and rendered, then blitted n times; the display's
// mode, and whether it had a buffer, are as before afterwards.
void FSBDisplayTest(CMDisplay* display, std::int32_t n) {
  const int mode = display->GetFSBMode();
  const bool hadBuffer = display->GetFSBuffer() != nullptr;
  display->FreeFSBuffer();
  if (!display->SetFSBMode(1)) {
    PrintMessage("ERROR (UIBenchmark): SetFSBMode failed");
  } else if (!display->RenderFSBuffer()) {
    PrintMessage("ERROR (UIBenchmark): RenderFSBuffer failed");
  } else {
    for (std::int32_t i = 0; i < n && !AIsQuitting(); ++i) display->DisplayFSBuffer();
  }
  display->SetFSBMode(mode);
  if (!hadBuffer) display->FreeFSBuffer();
}

}  // namespace

int UIBenchmark(CMDisplay* display) {
  if (!display) return 0;
  PrintMessage("*** CMDisplay Benchmarks ***");
  PrintMessage("1) CreateSTMap");
  PrintMessage("2) CreateSFMap");
  PrintMessage("3) Display");
  PrintMessage("4) FS buffer");
  PrintMessage("5) FSB display test");
  std::int32_t choice = 0, n = 0;
  if (!CheatAskNumber("Choice: ", &choice) || choice < 1 || choice > kFSBTest) return 1;
  CheatAskNumber("Iterations: ", &n);
  const CBenchmarkClock clock;
  if (choice == kFSBTest) {
    FSBDisplayTest(display, n);
  } else {
    const DisplayStep step = kSteps[choice - 1];
    for (std::int32_t i = 0; i < n && !AIsQuitting(); ++i) (display->*step)();
  }
  clock.PrintTimes();
  return 1;
}

int UIVMBenchmark(CVMDisplay* display) {
  if (!display) return 0;
  PrintMessage("*** CMVDisplay Benchmarks ***");
  PrintMessage("1) Render frame");
  PrintMessage("2) Full render");
  std::int32_t choice = 0, frame = 0, n = 0;
  if (!CheatAskNumber("Choice: ", &choice) || (choice != kRenderFrame && choice != kFullRender)) return 1;
  if (choice == kRenderFrame && !CheatAskNumber("Frame? ", &frame)) return 1;
  if (!CheatAskNumber("Iterations? ", &n)) return 1;
  // A typed ID past 16 bits names no frame; it must not wrap into one that exists.
  const bool idFits = frame >= 0 && frame <= UINT16_MAX;
  // The frame goes into the display's image from the display's frame set, as the view's do; a
  // display without an image fails the first draw.
  CVFRenderer renderer;
  renderer.SetTarget(display->GetImage());
  renderer.SetFrameSet(display->GetFrameSet());
  const CBenchmarkClock clock;
  for (std::int32_t i = 0; i < n && !AIsQuitting(); ++i) {
    const int drawn = choice == kFullRender ? display->Render()
                      : idFits
                          ? renderer.DrawFrameByID(static_cast<std::uint16_t>(frame), 0, 0, 1.0f, 1.0f)
                          : 0;
    if (!drawn) {
      PrintMessage("ERROR (Benchmark)");
      return 0;
    }
  }
  clock.PrintTimes();
  return 1;
}
