// Runs the input as a script through CGame::RunScript on one demo game, started for the whole
// run with the default character on the overworld, so the game commands reach a map, its
// objects and triggers, the party and the displays (fuzz_script_engine's game has none). At
// most 10,000 lines. Enter and Esc stay queued, a batch more whenever one is used up, so
// every wait for a key or a line ends; the commands that start the step count afresh after
// such a wait (DoConvInput, DoStringInput, Verify) and SetSafety become NOOP, so that a loop
// ends at the safety limit.
// Its text displays paint, as the game's do, so that what the scripts print is drawn too.
// After each run the game's script state must be as every run leaves it: depth 0, auto-redraw
// on, and nothing in the slot that the run made or that lives in its script.
#include <cstdint>

#include "data/pc.h"
#include "data/script_file.h"
#include "data/script_line.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/vpi_list.h"
#include "fuzz/fuzz_console.h"
#include "fuzz/fuzz_demo_game.h"
#include "game/game.h"

namespace {

constexpr int kMaxLines = 10000;

// Once, on the game started for the run: a party of three, so the party commands find members.
void SetUpGame(CGame& game) {
  QueueFuzzKeys();
  if (!game.CreateParty() || !game.turn.party) __builtin_trap();
  for (std::uint16_t id : {2, 3}) {
    CGPC* member = game.LoadMemberFromFile("DATA1\\pc.dat");
    int slot = 0;
    if (!member || !game.turn.party->AddFree(&slot, member)) __builtin_trap();
    member->pcId = id;
  }
}

bool RestartsTheStepCount(std::uint16_t id) { return id == 10 || id == 12 || id == 13 || id == 18; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetTextDisplaysPaint(1);  // before the game starts, whose displays draw from the first
  CGame* game = StartFuzzDemoGame(SetUpGame);
  if (!WriteFuzzInput("DATA1/fuzzrun.dat", data, size)) return 0;
  CScript* script = LoadScriptFile("DATA1\\fuzzrun.dat", 1);
  if (!script) return 0;
  if (script->GetCount() > kMaxLines) {
    DeleteScript(script);
    return 0;
  }
  for (int slot = 0; slot < script->GetCount(); ++slot) {
    auto* line = static_cast<CScriptLine*>(script->GetAt(slot));
    if (line && RestartsTheStepCount(line->GetCommandID())) line->SetCommandID(1);
  }
  game->context.object.Clear();
  game->RunScript(script);
  DeleteScript(script);
  const CScriptObject& slot = game->context.object;
  if (game->context.depth != 0 || game->context.autoRedraw != 1 || slot.IsOwned() ||
      slot.GetKind() == ScriptObjectKind::kScriptLine || AIsQuitting())
    __builtin_trap();
  return 0;
}
