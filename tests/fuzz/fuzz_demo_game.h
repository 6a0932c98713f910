// Shared by the fuzz targets that play on the demo: one game started on a copy of the demo's
// data set with the default character on the start map, kept for the whole run.
#pragma once
#include <filesystem>

#include "framework/console.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/keys.h"

// Enter and Esc by turns, 64 of them, and at their end the step that queues the next batch:
// every wait for a key or a line ends.
inline void QueueFuzzKeys() {
  for (int i = 0; i < 64; ++i) plat::ScriptKey(i % 2 ? plat::kVkEscape : plat::kVkReturn);
  plat::ScriptCheck(QueueFuzzKeys);
}

// The game, after `started` has run once on it (a target's own set-up); a start that fails
// traps.
inline CGame* StartFuzzDemoGame(void (*started)(CGame& game)) {
  static CGame* const game = [started]() -> CGame* {
    std::error_code error;
    std::filesystem::remove_all("DATA1", error);
    std::filesystem::copy(KELVO_SOURCE_DIR "/scenarios/DATA1", "DATA1", std::filesystem::copy_options::recursive,
                          error);
    std::filesystem::create_directories("save/Default1", error);
    if (!plat::StartBackend(plat::BackendKind::kHeadless)) return nullptr;
    plat::SetExitOnStuck(false);
    // Kept for the whole run, as the shell keeps it until the program ends.
    static CGameUI* const ui = new CGameUI;
    if (!ui->Start() || !ui->InitGame()) return nullptr;
    CGame* made = ui->GetGame();
    if (!made->CreatePCFromFile("DATA1\\pc.dat") || !made->LoadGameDefaultsLastFile("INVORDER:") || !ui->StartGame())
      return nullptr;
    SetTextAutoPause(0);
    started(*made);
    return made;
  }();
  if (!game) __builtin_trap();
  return game;
}
