// The game object's start of play on the first map, the cheat menu's jump to a map, and the
// command prompt that ends every command taking no game time.
#include "data/creature.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/text_display.h"
#include "game/game.h"

// Takes play up to the player's first turn, and gives commands that take no game time their
// prompt. Start loads the start map only when no map is present, runs the map's start script
// before the first full redraw, and sets turn.running only once that redraw has succeeded; until
// then IllegalCommand stays silent. A missing map display, a failed load or a failed redraw
// returns 0 before the turn starts.
int CGame::Start() {
  if (!displays.overhead) {
    PrintMessage("ERROR: Map display undefined");
    return 0;
  }
  displays.partyMarkerShown = 1;
  if (!world.map) {
    world.mapFlags = static_cast<std::uint8_t>(world.mapFlags & ~kMapFlagFromBuffer);
    if (!LoadMap(settings.startMap)) return 0;
  }
  PlaceActiveCreature();
  DrawStatusPanel();
  if (world.mapData && world.mapData->startScript) RunScriptByID(world.mapData->startScript, kScriptTypeStart);
  CheckRunTurnScript();
  if (!RedrawAll()) return 0;
  turn.cheatMode = 0;
  turn.running = 1;
  CheckTriggersAt(ActiveCreature());
  world.firstTurn = 0;
  if (displays.dark) PrintMessage("IT'S DARK!");
  StartPlayerTurn();
  return 1;
}

int CGame::GotoMap(std::uint16_t mapId) {
  if (!LoadMap(mapId)) return 0;
  if (world.mapData && world.mapData->startScript) RunScriptByID(world.mapData->startScript, kScriptTypeStart);
  return RedrawAll();
}

int CGame::EnterGameView() {
  SetMapUIMode();
  // The status panel is drawn even if the redraw fails, but only the redraw decides the result.
  const int drawn = RedrawAll();
  DrawStatusPanel();
  return drawn;
}

int CGame::IllegalCommand() {
  if (!turn.running) return 1;
  PrintMessage("-ILLEGAL COMMAND!");
  return ShowCommandPrompt();
}

int CGame::ShowCommandPrompt() {
  PrintPrompt("CMD: ");
  if (displays.mainText) displays.mainText->ResetPauseCount();
  return 1;
}

int CGame::EndCommand() { return ShowCommandPrompt(); }

int CGame::HelpCommand() {
  Help(nullptr);
  return ShowCommandPrompt();
}
