// The game object's cheat switches: whether the scenario allows cheats at all (CHEAT), cheat
// mode (Tab), the animation step in cheat mode ('=' and '-') and the script console's key
// (Shift+F12). CHEAT is a line of a scenario anyone may hand out, so every entry point asks
// CheatsEnabled first and does nothing without it.
#include "commands/position_line.h"
#include "display/map_display.h"
#include "display/vm_display.h"
#include "framework/console.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "tools/consoles.h"

int CGame::CheatsEnabled() { return settings.cheatsEnabled; }

int CGame::ToggleCheatMode() {
  if (!CheatsEnabled()) return 1;
  if (!turn.cheatMode) {
    turn.cheatMode = 1;
    PrintMessage("Cheat mode on");
    PrintPositionLine(world);
    displays.partyMarkerShown = 0;
    if (displays.mainText) displays.mainText->SetAutoPause(0);
  } else {
    turn.cheatMode = 0;
    PrintMessage("Cheat mode off");
    displays.partyMarkerShown = 1;
    TextPause();
    ShowCommandPrompt();
  }
  return RedrawAll();
}

int CGame::AdjustAnimationFrame(int delta) {
  if (!CheatsEnabled() || !turn.cheatMode || !displays.displayOn) return 1;
  int frame = 0;
  if (displays.displayType == kDisplayFirstPerson) {
    CVMDisplay* fp = displays.firstPerson;
    if (!fp) return 0;
    fp->AdvanceAnimFrame(delta);
    if (!fp->Render() || !fp->Display()) return 0;
    frame = fp->GetAnimFrame();
  } else {
    CMDisplay* d = displays.overhead;
    if (!d) return 0;
    d->AdvanceAnimCounter(delta);
    if (!d->CreateSFMap() || !d->RenderFSBuffer() || !d->Display()) return 0;
    frame = d->GetAnimCounter();
  }
  PrintMessage("ADJUST ANIMATION FRAME: %d", frame);
  return ShowCommandPrompt();
}

int CGame::ScriptConsoleKey() {
  if (!CheatsEnabled()) return 1;
  if (displays.mainText) displays.mainText->SetAutoPause(0);
  PrintNewLine();
  console(*this);
  ShowCommandPrompt();
  return TextPause();
}
