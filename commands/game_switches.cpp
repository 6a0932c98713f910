// The game object's three switches of the options menus: sound, text pause and the redraw
// trace. Each prints the state it leaves.
#include "framework/console.h"
#include "framework/text_display.h"
#include "game/game.h"

int CGame::ToggleSound() {
  sound.soundOn = sound.soundOn ? 0 : 1;
  PrintMessage(sound.soundOn ? "Sound on" : "Sound off");
  return 1;
}

int CGame::ToggleTextPause() {
  settings.textPause = settings.textPause ? 0 : 1;
  if (!settings.textPause) {
    if (displays.mainText) displays.mainText->SetAutoPause(0);
    PrintMessage("Text pause off");
  } else {
    TextPause();
    PrintMessage("Text pause on");
  }
  return 1;
}

int CGame::ToggleRedrawDebug() {
  turn.redrawTrace = turn.redrawTrace ? 0 : 1;
  PrintMessage(turn.redrawTrace ? "Redraw debug on" : "Redraw debug off");
  return 1;
}
