// Loads the input as DATA1's VConfig.dat into a first-person display, makes it (Init) and renders
// a small walled map from one of a few positions and facings, beyond its edges too, with the
// flat frames of tests/fixtures/vm_display: whatever the settings, the read gives 1, the image
// keeps to their limits and nothing is drawn outside it (frames that do not fit fail the
// render, which is no fault).
#include <cstdint>
#include <string>

#include "data/map.h"
#include "data/map_border.h"
#include "display/vframe_set.h"
#include "display/vframe_set_loader.h"
#include "display/vm_display.h"
#include "display/vtile_set.h"
#include "display/vtile_set_loader.h"
#include "framework/cell_array.h"
#include "fuzz/fuzz_console.h"

namespace {

struct Fixture {
  CVFrameSet* frames = nullptr;
  CVTileSet* tiles = nullptr;
  CMap map;
};

// Made once and kept for the run: the sets and an 8 x 6 map of walls (1), floors (2) and a
// door (4), with an object (3) on its overlay and echoed edges.
Fixture& Shared() {
  static Fixture* fixture = [] {
    auto* f = new Fixture;
    const std::string dir = std::string(KELVO_SOURCE_DIR) + "/tests/fixtures/vm_display";
    f->frames = LoadCreateVFrameSet(dir.c_str(), "VFSET.dat", nullptr);
    f->tiles = LoadCreateVTileSet(dir.c_str(), "VTSET.dat");
    if (!f->frames || !f->tiles) __builtin_trap();
    f->map.cells = new CBArray;
    f->map.cells->Create(8, 6, 2);
    const char* rows[6] = {"WWWWWWWW", "W......W", "W.WW.D.W", "W......W", "W.W..W.W", "WWWWWWWW"};
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) {
        const std::uint16_t id = rows[y][x] == 'W' ? 1 : rows[y][x] == 'D' ? 4 : 2;
        f->map.cells->SetCell(&id, x, y);
      }
    auto* echo = new CMapBorder;
    echo->edgeType = kEdgeEcho;
    f->map.SetAllBorders(echo);
    f->map.startX = 1;
    f->map.startY = 1;
    return f;
  }();
  return *fixture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  Fixture& f = Shared();
  if (!WriteFuzzInput("DATA1/VConfig.dat", data, size)) return 0;
  CVMDisplay display;
  if (LoadCVMDisplayConfig(&display, 1) != 1) __builtin_trap();
  int w = 0, h = 0;
  display.GetSize(&w, &h);
  if (w < 1 || h < 1 || w > kVMMaxImageSide || h > kVMMaxImageSide) __builtin_trap();
  if (display.GetRows() < 1 || display.GetRows() > kVMMaxRows) __builtin_trap();
  // Images past the demo's 256 x 128 are only read: making one costs its size (up to 64 MB) in fresh
  // pages, and what it draws is the same code at any size.
  if (static_cast<long long>(w) * h > 256 * 128) return 0;
  if (!display.Init(0, 0, 1) || !display.SetSets(f.tiles, f.frames) || !display.SetMap(&f.map)) return 0;
  if (!display.CreateOL() || !display.SetOLTile(4, 3, 3)) __builtin_trap();
  // One place and facing per input, picked by its hash: a render costs the image's size.
  static constexpr int kPlaces[3][2] = {{1, 1}, {6, 3}, {5, 2}};
  const std::uint32_t hash = FuzzInputHash(data, size);
  const auto& at = kPlaces[hash % 3];
  if (!display.SetPos(at[0], at[1], static_cast<int>(hash / 3 % 4))) __builtin_trap();
  if (!display.CreateSTMap()) __builtin_trap();
  // The view or the blanked one, by the hash too. Frames that do not fit the image fail a
  // render, which is no fault.
  display.SetBlank(hash / 12 % 2 ? 1 : 0);
  display.Render();
  return 0;
}
