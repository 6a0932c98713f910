// The shell's entry and the application object's life: ExeMain, StartApp, CreateGameUI, EndApp.
#include <cstdio>

#include "framework/game_ui_factory.h"
#include "framework/random.h"
#include "framework/shell.h"
#include "framework/shell_state.h"
#include "platform/backend.h"

namespace {
const GameUIFactory* g_factory = nullptr;
}  // namespace

// Only the pointer is kept, so the factory must live until EndApp has called its destroy.
void SetGameUIFactory(const GameUIFactory* factory) { g_factory = factory; }
const GameUIFactory* GetGameUIFactory() { return g_factory; }

KELVO_EXPORT int ExeMain(void* instance, void* /*unused*/, const char* commandLine) {
  // A backend that cannot start leaves window creation to fail with its own message.
  plat::StartBackend();
  // Stored before StartApp, because ACreateMainWindow hands it on when it makes the window.
  Shell().instance = instance;
  int started = StartApp(commandLine ? commandLine : "");
  if (started == 1) {
    plat::Message msg;
    // Runs until the quit message, for which GetMessage gives 0. A failed start never enters the
    // loop.
    while (plat::GetMessage(&msg) != 0) {
      plat::TranslateMessage(msg);
      plat::DispatchMessage(msg);
    }
  }
  // Also needed after a failed start: CreateGameUI may have made the object before its start step
  // failed.
  EndApp();
  return started == 1 ? 1 : 0;
}

int StartApp(const char* commandLine) {
  Shell().startArgument = commandLine;
  // Seeded before the UI object exists, so draws made while it is created or started already use
  // this seed.
  SeedRandom();
  return CreateGameUI();
}

int CreateGameUI() {
  ShellState& shell = Shell();
  CMessageHandler* ui = g_factory && g_factory->create ? g_factory->create() : nullptr;
  if (!ui) {
    AMessageBox("ERROR: Could not instantiate CGameUI object");
    return 0;
  }
  // Recorded before start is called, so EndApp can destroy the object whatever start returns.
  shell.app = ui;
  const char* arg = shell.startArgument;
  // An empty argument is passed as nullptr, the same as no argument.
  g_factory->setConfigPath(ui, arg && arg[0] ? arg : nullptr);
  return g_factory->start(ui) == 1 ? 1 : 0;
}

void EndApp() {
  ShellState& shell = Shell();
  if (shell.app && g_factory && g_factory->destroy) g_factory->destroy(shell.app);
  // Cleared so that a second call does not destroy the object again.
  shell.app = nullptr;
}
