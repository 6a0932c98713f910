// The overhead display's benchmarks (cheat code 2): its redraw steps run many times over.
#include <cstdint>

#include "display/map_display.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "tools/cheat_input.h"
#include "tools/dev_tools.h"

namespace {

using DisplayStep = int (CMDisplay::*)();

constexpr DisplayStep kSteps[] = {&CMDisplay::CreateSTMap, &CMDisplay::CreateSFMap, &CMDisplay::Display,
                                  &CMDisplay::RenderFSBuffer};
constexpr int kFSBTest = 5;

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
  char start[64];
  AFormatTime(start, sizeof start);
  if (choice == kFSBTest) {
    FSBDisplayTest(display, n);
  } else {
    const DisplayStep step = kSteps[choice - 1];
    for (std::int32_t i = 0; i < n && !AIsQuitting(); ++i) (display->*step)();
  }
  char end[64];
  AFormatTime(end, sizeof end);
  PrintMessage("Start time: %s", start);
  PrintMessage("End time: %s", end);
  return 1;
}
