// The game object's per-turn script: set by each map start, continued a little after every
// turn on an engine of its own.
#include <new>

#include "framework/console.h"
#include "game/game.h"
#include "data/script_file.h"
#include "script/script_message_service.h"

namespace {

// One run of the turn script; what its commands let go of is freed when the last run ends,
// engines before the scripts they were attached to.
class TurnScriptRun {
 public:
  explicit TurnScriptRun(CGameServices& services) : services_(services) { ++services_.turnScriptRuns; }
  TurnScriptRun(const TurnScriptRun&) = delete;
  TurnScriptRun& operator=(const TurnScriptRun&) = delete;
  ~TurnScriptRun() {
    if (--services_.turnScriptRuns != 0) return;
    services_.retiredTurnEngines.clear();
    services_.retiredTurnScripts.clear();
  }

 private:
  CGameServices& services_;
};

}  // namespace

void CGameServices::DropTurnScript() {
  if (turnScriptRuns && turnScript) retiredTurnScripts.push_back(std::move(turnScript));
  turnScript.reset();
}

void CGameServices::DropTurnEngine() {
  if (turnScriptRuns && turnEngine) retiredTurnEngines.push_back(std::move(turnEngine));
  turnEngine.reset();
}

int CGame::SetTurnScript(std::uint16_t id) {
  // The turn script is the game's: it is freed whenever it is replaced or cleared.
  if (id == 0) {
    if (!services.turnEngine) return 1;
    if (settings.flags & kGameFlagTurnScriptDelete)
      services.DropTurnEngine();
    else
      services.turnEngine->Reset();
    services.DropTurnScript();
    return 1;
  }
  CScript* script = LoadScript(id);
  if (!script) return 0;
  if (services.turnEngine) {
    services.turnEngine->Reset();
  } else {
    services.turnEngine.reset(new (std::nothrow) CScriptEngine);
    if (!services.turnEngine) {
      DeleteScript(script);
      return 0;
    }
  }
  services.DropTurnScript();
  services.turnScript.reset(script);
  services.turnEngine->Attach(script);
  return 1;
}

int CGame::RunTurnScript() {
  CScriptEngine* run = services.turnEngine.get();
  // A finished turn script stays finished until the next SetTurnScript.
  if (!run || run->IsDone()) return 1;
  run->ResetSteps();  // each turn gets the full safety allowance
  const TurnScriptRun running(services);
  ScriptMessageService service;
  // A command that deleted the engine (a map without a turn script) ends the run.
  while (services.turnEngine.get() == run && !run->IsDone()) {
    if (!service.Continue()) break;
    // The turn ends at the first step the wait counter holds back, which is the step after
    // WaitTurns: so WaitTurns n resumes n - 1 turns later, and WaitTurns 1 does not pause.
    const bool heldBack = run->IsWaiting() && run->waitTurns != 1;
    CScriptLine* line = run->Step();
    if (heldBack) break;
    if (!line) continue;
    if (!ExecScriptCommand(*run, line)) {
      context.autoRedraw = 1;
      return 0;
    }
    RedrawAfterCommand();
  }
  context.autoRedraw = 1;
  return 1;
}

int CGame::CheckRunTurnScript() {
  // The world stands still while extra turns run.
  if (turn.extraTurns) return 1;
  if (RunTurnScript()) return 1;
  PrintMessage("ERROR (CheckRunTurnScript): RunTurnScript failed");
  return 0;
}
