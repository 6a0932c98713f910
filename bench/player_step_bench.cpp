// One player step on the demo's overworld as a player takes it: the arrow key through the
// application object, the move, the world's turn and every redraw the game does (map, side
// bar, console, the paint the window asks for), beside the redraw of the same map view alone.
// The party walks east and west on the road by the start; random encounters are left out of
// the copy of the demo, so every step is a plain one, and the animation timer is stopped.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "bench_demo_game.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "framework/random.h"
#include "game/game_ui.h"
#include "platform/keys.h"
#include "platform/messages.h"
#include "platform/window.h"

namespace {

// The demo started as its main menu's first choice starts it, on the headless backend.
struct DemoSession {
  std::unique_ptr<CGameUI> ui;
  CGame* game = nullptr;
  CGItem* food = nullptr;
  std::int32_t foodAtStart = 0;

  DemoSession() {
    CopyDemoInto("kelvo-bench-step");
    DropLine("DATA1/map1.dat", "ENCTABLE: 1\n");
    std::filesystem::create_directories("save");
    plat::ShutdownBackend();
    ResetShellState();
    plat::StartBackend(plat::BackendKind::kHeadless);
    SeedRandomWith(1997);
    ui = std::make_unique<CGameUI>();
    if (!ui->Start()) return;
    Key(plat::kVk0 + 1);
    // The map's animation runs on the game timer, four times a second, whether the party
    // walks or not: it is not part of a step. The headless clock moves while the step sound
    // plays, so the timer would tick inside the steps measured.
    AStopGameTimer();
    game = ui->GetGame();
    const CGPC* pc = game ? game->turn.currentPC : nullptr;
    food = pc && pc->inventory ? pc->inventory->FindByType(kItemFood) : nullptr;
    if (food) foodAtStart = food->quantity;
  }
  ~DemoSession() {
    ui.reset();
    plat::ShutdownBackend();
  }
  bool Playing() const { return game && food && !AIsQuitting(); }

  // Posted and served as the main loop serves them, with the paints they ask for.
  void Key(int vk) {
    plat::WindowHandle window = AGetMainWindow();
    plat::PostMessage(window, plat::kMsgKeyDown, static_cast<plat::WParam>(vk), 0);
    plat::PostMessage(window, plat::kMsgKeyUp, static_cast<plat::WParam>(vk), 0);
    plat::Message msg;
    while (plat::PeekMessage(&msg)) {
      plat::TranslateMessage(msg);
      plat::DispatchMessage(msg);
    }
  }
};

void BM_PlayerStep(benchmark::State& state) {
  DemoSession session;
  if (!session.Playing()) {
    state.SkipWithError("the demo did not start");
    return;
  }
  bool east = true;
  for (auto _ : state) {
    session.Key(east ? plat::kVkRight : plat::kVkLeft);
    east = !east;
    // The walk would starve the party in the end.
    session.food->quantity = session.foodAtStart;
    // What a player sees after the step is part of it.
    benchmark::DoNotOptimize(plat::GetSurface(AGetMainWindow(), nullptr, nullptr));
  }
  if (!session.Playing()) state.SkipWithError("the party did not walk to the end");
}
BENCHMARK(BM_PlayerStep)->Unit(benchmark::kMicrosecond);

void BM_OverheadRedraw(benchmark::State& state) {
  DemoSession session;
  if (!session.Playing()) {
    state.SkipWithError("the demo did not start");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(session.game->RedrawAll());
    benchmark::DoNotOptimize(plat::GetSurface(AGetMainWindow(), nullptr, nullptr));
  }
  state.SetLabel("the demo's overworld");
}
BENCHMARK(BM_OverheadRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
