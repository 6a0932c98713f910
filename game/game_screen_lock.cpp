// The game object's screen lock: the view stands still and the party walks across it, until
// the party would leave the window the lock allows.
#include <algorithm>

#include "display/map_display.h"
#include "framework/console.h"
#include "game/game.h"

int CGame::ClearScreenLocking() {
  displays.screenLock = 0;
  displays.screenLockDrawing = 0;
  return 1;
}

int CGame::SetScreenLockingByMap() {
  // The first-person view has nothing to lock.
  if (displays.displayType == kDisplayFirstPerson) return 1;
  CMDisplay* d = ActiveMap();
  int w = 0, h = 0;
  if (d) d->GetViewSize(&w, &h);
  if (d && (w <= 2 || h <= 2)) return 1;
  // The view stands over the middle of the larger of view and map; the display takes no
  // focus beyond the map, so a view twice the map's size keeps it on the last cell.
  const int focusX = std::min(std::max(w, world.Width()) / 2, world.Width() - 1);
  const int focusY = std::min(std::max(h, world.Height()) / 2, world.Height() - 1);
  int col = 0, row = 0;
  if (!d || !d->SetFocus(focusX, focusY) || !d->MapToScreen(&col, &row, world.partyX, world.partyY)) {
    if (d) d->SetFocus(world.partyX, world.partyY);
    PrintMessage("ERROR (SetScreenLockingByMap): Failed");
    return 0;
  }
  LockScreenAt(col, row, w, h);
  return 1;
}

int CGame::ToggleScreenLock() {
  CMDisplay* d = ActiveMap();
  if (displays.displayType == kDisplayFirstPerson || !d) {
    PrintMessage("NOT HERE!");
    return ShowCommandPrompt();
  }
  if (!displays.screenLock) {
    int w = 0, h = 0, col = 0, row = 0;
    d->GetViewSize(&w, &h);
    if (w < 2 || h < 2) return 0;
    d->GetViewCenter(&col, &row);
    LockScreenAt(col, row, w, h);
    PrintMessage("Screen locked");
  } else {
    ClearScreenLocking();
    DisplayMove(world.partyX, world.partyY);
    RedrawAll();
    PrintMessage("Screen unlocked");
  }
  return ShowCommandPrompt();
}

int CGame::ScreenLockOptions() {
  CMDisplay* d = ActiveMap();
  if (displays.displayType == kDisplayFirstPerson || !d) {
    PrintMessage("NOT HERE!");
    return ShowCommandPrompt();
  }
  PrintMessage("Screen locking options");
  PrintMessage("C: Center");
  PrintMessage("M: Set/reset map default position");
  PrintPrompt("? ");
  const int key = InputKey();
  if (key == 'C' || key == 'c') {
    PrintMessage("CENTER");
    if (!displays.screenLock) {
      PrintMessage("Screen locking not active");
    } else {
      int col = 0, row = 0;
      DisplayMove(world.partyX, world.partyY);
      d->GetViewCenter(&col, &row);
      SetLockedCell(col, row);
    }
  } else if (key == 'M' || key == 'm') {
    PrintMessage("MAP");
    int w = 0, h = 0;
    d->GetViewSize(&w, &h);
    if (w < world.Width() || h < world.Height())
      PrintMessage("Not here");
    else
      SetScreenLockingByMap();
  } else {
    PrintMessage("NONE!");
  }
  RedrawAll();
  return ShowCommandPrompt();
}
