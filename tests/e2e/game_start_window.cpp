// A real-window session: the demo's game built and started through the application object on
// the sdl backend, in the working directory (which holds DATA1). Exit 0 when the start map
// shows in the window as in the golden image, which is the middle of the view (the party's
// centre cell left out).
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "display/map_display.h"
#include "framework/cell_array.h"
#include "framework/shell.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "platform/backend.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  if (!plat::StartBackend(plat::BackendKind::kSdl)) return 3;
  int status = 1;
  {
    CGameUI ui;
    if (ui.Start() && ui.InitGame() && ui.StartGame() && ui.GetGame()->RedrawAll()) {
      ASleep(300);  // the window presents its surface between batches of messages
      CBArray golden;
      int x = 0, y = 0, w = 0, h = 0, gw = 0, gh = 0;
      ui.ohDisplay->GetScreenPos(&x, &y);
      const std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
      std::uint8_t* expected = nullptr;
      if (surface && golden.Load(argv[1]) && golden.GetSize(&gw, &gh, nullptr) && golden.GetDataOut(&expected) &&
          x + gw <= w && y + gh <= h) {
        // The golden view is smaller than the window's: both are centred on the party.
        int viewW = 0, viewH = 0;
        ui.ohDisplay->GetViewSize(&viewW, &viewH);
        constexpr int kCell = 32;
        x += (viewW * kCell - gw) / 2;
        y += (viewH * kCell - gh) / 2;
        int differing = 0;
        const int c0 = gw / 2 - 16, c1 = gw / 2 + 16;
        for (int row = 0; row < gh; ++row)
          for (int col = 0; col < gw; ++col) {
            if (col >= c0 && col < c1 && row >= c0 && row < c1) continue;
            const std::uint8_t* want = expected + (static_cast<std::size_t>(gh - 1 - row) * gw + col) * 4;
            if (std::memcmp(&surface[(y + row) * w + x + col], want, 4) != 0) ++differing;
          }
        std::printf("%d pixels differ\n", differing);
        status = differing == 0 ? 0 : 1;
      }
    }
    ui.FreeGame();
  }
  plat::ShutdownBackend();
  return status;
}
