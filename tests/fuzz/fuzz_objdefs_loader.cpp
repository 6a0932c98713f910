// Reads arbitrary bytes as an object definitions file, every kind in turn, with the
// console printing into a headless text display. Whatever the input, the loader must not
// crash, read out of bounds or leak; a list it hands out is freed again.
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "data/objdefs_loader.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "platform/backend.h"
#include "platform/headless.h"

namespace {

void SetUpConsoleOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  plat::StartBackend(plat::BackendKind::kHeadless);
  plat::SetExitOnStuck(false);
  ACreateMainWindow(0, 0, 640, 400);
  static CTextDisplay display;
  display.SetWindow(AGetMainWindow(), 0, 0);
  display.SetTextSize(80, 25);
  display.InitBuffer(100);
  SetConsoleDisplay(&display);
  SetTextAutoPause(0);
  std::filesystem::create_directories("DATA1");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetUpConsoleOnce();
  std::FILE* f = std::fopen("DATA1/objdefs.dat", "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  for (char kind : {'C', 'N', 'L', 'V', 'I'}) {
    CVPList* list = nullptr;
    if (LoadCreateDefs(&list, kind, 1)) FreeDefList(list, kind);
  }
  return 0;
}
