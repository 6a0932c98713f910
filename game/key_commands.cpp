// The command table of the two game views: for every key command, the routine the overhead
// view runs and the one the first-person view runs (none where the command is illegal there).
#include "game/key_commands.h"

#include "framework/console.h"
#include "game/game.h"
#include "game/game_ui.h"

namespace {

using CommandRoutine = int (*)(CGameUI& ui, CGame& game);

// One command's pair of routines. Both the interface and the game are passed to each routine, so a
// row can use whichever it needs; the lambdas in the table must stay free of captures, or they
// would not convert to this plain function pointer.
struct KeyCommandRow {
  // Read only by the order check below: lookups go by the row's position, not by this field.
  KeyCommand code;
  // May be null as well: the rows of kCmdNone and kCmdHyperwarp have no routine in either view.
  CommandRoutine overhead;
  CommandRoutine firstPerson;  // nullptr: illegal in the first-person view
};

// The null that KeyCommandLegal and RunKeyCommand test for; a row holding it stays in the table so
// that the rows after it keep their positions.
constexpr CommandRoutine kIllegal = nullptr;

// A row whose command is the same in both views.
constexpr KeyCommandRow Both(KeyCommand code, CommandRoutine routine) { return {code, routine, routine}; }

// Long for its rows, a row a key command: data, not a routine to split.
constexpr KeyCommandRow kCommands[] = {
    {kCmdNone, kIllegal, kIllegal},
    {kCmdLeft, [](CGameUI&, CGame& g) { return g.Move(-1, 0, "WEST"); },
     [](CGameUI&, CGame& g) { return g.Turn(-1, "LEFT"); }},
    {kCmdRight, [](CGameUI&, CGame& g) { return g.Move(1, 0, "EAST"); },
     [](CGameUI&, CGame& g) { return g.Turn(1, "RIGHT"); }},
    {kCmdUp, [](CGameUI&, CGame& g) { return g.Move(0, -1, "NORTH"); },
     [](CGameUI&, CGame& g) { return g.AdvanceRetreat(1, "ADVANCE"); }},
    {kCmdDown, [](CGameUI&, CGame& g) { return g.Move(0, 1, "SOUTH"); },
     [](CGameUI&, CGame& g) { return g.AdvanceRetreat(-1, "RETREAT"); }},
    {kCmdAttack, [](CGameUI&, CGame& g) { return g.Attack(); }, [](CGameUI&, CGame& g) { return g.AttackAhead(); }},
    Both(kCmdBoard, [](CGameUI&, CGame& g) { return g.Board(); }),
    Both(kCmdCast, [](CGameUI&, CGame& g) { return g.Cast(); }),
    Both(kCmdDescend, [](CGameUI&, CGame& g) { return g.Descend(); }),
    Both(kCmdDrop, [](CGameUI&, CGame& g) { return g.Drop(); }),
    Both(kCmdEnter, [](CGameUI&, CGame& g) { return g.Enter(); }),
    {kCmdFire, [](CGameUI&, CGame& g) { return g.Fire(); }, kIllegal},
    Both(kCmdGet, [](CGameUI&, CGame& g) { return g.Get(); }),
    {kCmdHyperwarp, kIllegal, kIllegal},
    Both(kCmdIgnite, [](CGameUI&, CGame& g) { return g.Ignite(); }),
    Both(kCmdInventory, [](CGameUI&, CGame& g) { return g.ShowInventory(); }),
    Both(kCmdJump, [](CGameUI&, CGame& g) { return g.Jump(); }),
    Both(kCmdKlimb, [](CGameUI&, CGame& g) { return g.Klimb(); }),
    Both(kCmdLaunch, [](CGameUI&, CGame& g) { return g.LaunchLand(); }),
    {kCmdLook, [](CGameUI&, CGame& g) { return g.Look(); }, [](CGameUI&, CGame& g) { return g.LookAhead(); }},
    Both(kCmdMagic, [](CGameUI&, CGame& g) { return g.Magic(); }),
    Both(kCmdMoveNPC, [](CGameUI&, CGame& g) { return g.MoveNPC(); }),
    Both(kCmdNegate, [](CGameUI&, CGame& g) { return g.NegateTime(); }),
    {kCmdOffer, [](CGameUI&, CGame& g) { return g.OfferGold(); }, kIllegal},
    Both(kCmdPass, [](CGameUI&, CGame& g) { return g.Pass(); }),
    Both(kCmdQuitSave, [](CGameUI& ui, CGame&) { return ui.Quit(0); }),
    Both(kCmdQuitNoSave, [](CGameUI& ui, CGame&) { return ui.Quit(1); }),
    Both(kCmdReady, [](CGameUI&, CGame& g) { return g.Ready(); }),
    Both(kCmdRest, [](CGameUI&, CGame& g) { return g.Rest(); }),
    {kCmdSteal, [](CGameUI&, CGame& g) { return g.Steal(); }, kIllegal},
    {kCmdTalk, [](CGameUI&, CGame& g) { return g.Talk(); }, kIllegal},
    {kCmdUnlock, [](CGameUI&, CGame& g) { return g.Unlock(); }, [](CGameUI&, CGame& g) { return g.UnlockAhead(); }},
    Both(kCmdUse, [](CGameUI&, CGame& g) { return g.Use(0); }),
    Both(kCmdUseInv, [](CGameUI&, CGame& g) { return g.Use(1); }),
    Both(kCmdUseVeh, [](CGameUI&, CGame& g) { return g.Use(2); }),
    Both(kCmdView, [](CGameUI&, CGame& g) { return g.View(); }),
    Both(kCmdWear, [](CGameUI&, CGame& g) { return g.Wear(); }),
    Both(kCmdExit, [](CGameUI&, CGame& g) { return g.ExitVehicleCommand(); }),
    Both(kCmdYell, [](CGameUI&, CGame& g) { return g.Yell(); }),
    Both(kCmdStats, [](CGameUI&, CGame& g) { return g.Stats(); }),
    Both(kCmdStatsList, [](CGameUI&, CGame& g) { return g.DetailedStats(); }),
    {kCmdSgo, [](CGameUI&, CGame& g) { return g.ShowObjectState(0, 0); }, kIllegal},
    {kCmdSgoSelect, [](CGameUI&, CGame& g) { return g.ShowObjectState(1, 0); }, kIllegal},
    {kCmdSgoNotMet, [](CGameUI&, CGame& g) { return g.ShowObjectState(2, 2); }, kIllegal},
    {kCmdSgoNotAttacking, [](CGameUI&, CGame& g) { return g.ShowObjectState(2, 3); }, kIllegal},
    {kCmdSgoHP, [](CGameUI&, CGame& g) { return g.ShowObjectState(2, 4); }, kIllegal},
    {kCmdSgoDelayed, [](CGameUI&, CGame& g) { return g.ShowObjectState(2, 5); }, kIllegal},
    {kCmdSgoAlly, [](CGameUI&, CGame& g) { return g.ShowObjectState(2, 6); }, kIllegal},
    Both(kCmdCheatMode, [](CGameUI&, CGame& g) { return g.ToggleCheatMode(); }),
    Both(kCmdPartyOrPass, [](CGameUI&, CGame& g) { return g.PartyAllowed() ? g.PartyCommand() : g.Pass(); }),
    Both(kCmdHelp, [](CGameUI&, CGame& g) { return g.HelpCommand(); }),
    Both(kCmdQuickHelp, [](CGameUI& ui, CGame&) { return ui.QuickHelp(); }),
    Both(kCmdOptions,
         [](CGameUI& ui, CGame&) {
           // The menu's own outcome is not passed on; the command reports 1 in both views.
           ui.OptionsMenu();
           return 1;
         }),
    Both(kCmdSaveGame,
         [](CGameUI& ui, CGame&) {
           // The message goes out first, so it stands ahead of whatever SaveGame prints.
           PrintMessage("Save Game");
           return ui.SaveGame();
         }),
    Both(kCmdLoadGame,
         [](CGameUI&, CGame& g) {
           // As with saving, the command is named before the prompt for a game begins.
           PrintMessage("Load Game");
           return g.PromptLoadNamedGame();
         }),
    Both(kCmdScreenLockOptions, [](CGameUI&, CGame& g) { return g.ScreenLockOptions(); }),
    Both(kCmdScreenLock, [](CGameUI&, CGame& g) { return g.ToggleScreenLock(); }),
    Both(kCmdTestKey,
         [](CGameUI&, CGame& g) {
           PrintMessage("F11: Test key");
           return g.F11Command();
         }),
    Both(kCmdScriptConsole, [](CGameUI&, CGame& g) { return g.ScriptConsoleKey(); }),
    Both(kCmdCheatMenu, [](CGameUI&, CGame& g) { return g.CheatMenu(); }),
    Both(kCmdNextAnimFrame, [](CGameUI&, CGame& g) { return g.AdjustAnimationFrame(1); }),
    Both(kCmdPrevAnimFrame, [](CGameUI&, CGame& g) { return g.AdjustAnimationFrame(-1); }),
};

// The table is indexed by code: every row must stand at its own code.
constexpr bool RowsInCodeOrder() {
  // Codes start at kCmdNone, which is 0, so its row has to come first even though it runs nothing.
  int expected = 0;
  // A row out of place stops the walk: with kCmdRight (2) listed before kCmdLeft (1), the second
  // row is compared with 1 and the result is false.
  for (const KeyCommandRow& row : kCommands)
    if (row.code != expected++) return false;
  // Catches rows missing at the end, which the comparison in the loop cannot see: without the last
  // row the count stops at 61 while kCmdCount is 62.
  return expected == kCmdCount;
}
// Checked at compile time, because RoutineOf indexes the table by code without comparing the row's
// own code. A new command therefore needs its enumerator and its row at the same place.
static_assert(RowsInCodeOrder(), "key command rows must be listed in code order, one per code");

// The single lookup behind both public functions, so the legality test and the actual run cannot
// disagree. Code 11 (kCmdFire) gives a routine for the overhead view and null for the first-person
// view.
CommandRoutine RoutineOf(int code, int view) {
  // Refuses codes outside the table before it is indexed; only 1 to 61 pass. Code 0, which an
  // unknown key-map word gets, ends here and so counts as illegal.
  if (code <= kCmdNone || code >= kCmdCount) return kIllegal;
  const KeyCommandRow& row = kCommands[code];
  // A view that is neither of the two has no commands, so it yields null instead of falling back
  // to one of them.
  return view == kViewFirstPerson ? row.firstPerson : view == kViewOverhead ? row.overhead : kIllegal;
}

}  // namespace

// Answers without running the command or printing a message, so it can be asked ahead of time.
bool KeyCommandLegal(int code, int view) { return RoutineOf(code, view) != kIllegal; }

// The return value says whether a routine ran, not how it went: a command that itself returns 0
// still gives 1 here, with the 0 in *result. When nothing runs, *result is left as it was, so the
// caller must not read it then.
int RunKeyCommand(CGameUI& ui, int code, int view, int* result) {
  CGame* game = ui.GetGame();
  // Without a game there is no object to report the illegal command, so this case returns 0
  // silently.
  if (!game) return 0;
  const CommandRoutine routine = RoutineOf(code, view);
  if (!routine) {
    game->IllegalCommand();
    return 0;
  }
  // The routine runs even if the caller passes no place for its result.
  const int value = routine(ui, *game);
  if (result) *result = value;
  return 1;
}
