// YELL and REST on the game object: the scenario's yell script (or a shout into the void),
// and the rest script where creature attacks open zoom maps.
#include <string>

#include "data/script_file.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_utils.h"
#include "game/game.h"
#include "script/script_state.h"

namespace {

constexpr int kYellLineMax = 511;

}  // namespace

int CGame::Yell() {
  if (!turn.running) return 1;
  PrintMessage("YELL WHAT?");
  const std::string path = DataSetDir(dataSet) + "\\script-yell.dat";
  if (CScript* script = LoadScriptFile(path.c_str(), dataSet)) {
    const int ran = RunScript(script);
    DeleteScript(script);
    if (!ran) return 0;
  } else {
    DebugText("Load of YELL script failed");
    InputLine(kYellLineMax);  // heard by nobody
  }
  return EndPlayerTurn();
}

int CGame::Rest() {
  if (!turn.running) return 1;
  PrintMessage("REST");
  if (!turn.zoomAttackMode) {
    PrintMessage("NOT HERE!");
    return ShowCommandPrompt();
  }
  if (!RunScriptByName("script-rest.dat", 0)) return 0;
  if (context.lastState == kScriptError) {
    PrintMessage("Error (Rest): Script failed");
    return ShowCommandPrompt();
  }
  if (context.lastState == kScriptAbort) return ShowCommandPrompt();
  if (!turn.zmGroupSize) return EndPlayerTurn();
  // In a zoom-map fight a rest skips the world's turn: the turn script, then the next player turn.
  if (!CheckRunTurnScript()) return 0;
  return StartPlayerTurn();
}
