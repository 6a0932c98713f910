// The player's movement commands on the game object: the overhead step and the first-person
// turn and step, their cheat forms, passing, jumping, and the commands that take no time.
#include <cstdint>

#include "commands/directions.h"
#include "commands/position_line.h"
#include "commands/test_hook.h"
#include "data/creature.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/sound_set.h"
#include "game/game.h"

namespace {

// Carries out steps, turns and a few commands that leave the party where it is. Move and Turn
// divert to their cheat forms first, then refuse when the turn is not running or the legs are
// paralyzed, and finally act. A command closes with EndPlayerTurn when it costs the turn and with
// ShowCommandPrompt when it does not. AdvanceRetreat reduces a first-person step to Move, using
// the offset GetFacingOffset derives from world.facing.
constexpr std::uint16_t kRefusedSound = 3;
constexpr int kMovedResult = 2;
constexpr int kBlockedResult = 3;

}  // namespace

void PrintPositionLine(const CGameMapState& world) {
  PrintMessage("DBG: Position: %d %d, Facing: %s", world.partyX, world.partyY, GetDirName(world.facing));
}

int CGame::GetFacingOffset(int* dx, int* dy, int n) {
  *dx = *dy = 0;
  // A facing above 3 has no step, so the offset stays 0, 0. For the others n scales the step, and
  // -1 reverses it for a retreat.
  if (world.facing > 3) return 1;
  DirectionStep(world.facing, dx, dy);
  *dx *= n;
  *dy *= n;
  return 1;
}

int CGame::Move(int dx, int dy, const char* name) {
  // Tested before turn.running, so cheat steps work even while the turn is not running.
  if (turn.cheatMode) return CheatMove(dx, dy, name);
  if (!turn.running) return 1;
  PrintPrompt("%s", name);
  const CGCreature* self = ActiveCreature();
  if (self && self->legsParalyzed) {
    PrintNewLine();
    if (settings.messageLevel >= 2) PrintMessage("Can't move (legs paralyzed)");
    PlaySound(kRefusedSound, kSoundPlayWait);
    return ShowCommandPrompt();
  }
  const int moved = MovePC(dx, dy);
  // A blocked step goes back to the prompt and does not cost the turn.
  if (moved == kBlockedResult) {
    PrintMessage(displays.displayType == kDisplayFirstPerson ? "--BLOCKED!" : "--INVALID MOVE!");
    PlaySound(kRefusedSound, kSoundPlayWait);
    return ShowCommandPrompt();
  }
  if (moved != kMovedResult) return moved;  // an error, or a move handled elsewhere
  PrintNewLine();
  PlaySound(sound.stepSound, kSoundPlayWait);
  return EndPlayerTurn();
}

int CGame::CheatMove(int dx, int dy, const char* name) {
  PrintMessage("%s", name);
  int x = world.partyX + dx;
  int y = world.partyY + dy;
  // Leaving one edge enters at the opposite one: on a map 64 wide, x = -1 becomes 63 and x = 64
  // becomes 0.
  if (x < 0) x = world.Width() - 1;
  if (x >= world.Width()) x = 0;
  if (y < 0) y = world.Height() - 1;
  if (y >= world.Height()) y = 0;
  // With the screen locked, the party's cell moves within the fixed view and DisplayMove is not
  // called. The bounds are checked before any position is stored, so a refused step changes
  // nothing.
  if (displays.screenLock) {
    const int col = displays.lockCol + dx;
    const int row = displays.lockRow + dy;
    if (col < 0 || row < 0 || col > displays.lockLastCol || row > displays.lockLastRow) {
      PrintMessage("Blocked");
      PrintPositionLine(world);
      return ShowCommandPrompt();
    }
    displays.lockCol = static_cast<std::int8_t>(col);
    displays.lockRow = static_cast<std::int8_t>(row);
  } else if (!DisplayMove(x, y)) {
    PrintMessage("ERROR: Display move failed");
    return 0;
  }
  world.partyX = x;
  world.partyY = y;
  // The active creature keeps its own coordinates, which must follow the party's.
  if (CGCreature* self = ActiveCreature()) {
    self->x = static_cast<std::int16_t>(x);
    self->y = static_cast<std::int16_t>(y);
  }
  PrintPositionLine(world);
  if (!RedrawAll()) return 0;
  return ShowCommandPrompt();
}

int CGame::Turn(int delta, const char* name) {
  if (turn.cheatMode) return CheatTurn(delta, name);
  if (!turn.running) return 1;
  PrintMessage("%s", name);
  const CGCreature* self = ActiveCreature();
  if (self && self->legsParalyzed) {
    if (settings.messageLevel >= 2) PrintMessage("Can't move (legs paralyzed)");
    PlaySound(kRefusedSound, kSoundPlayWait);
    return ShowCommandPrompt();
  }
  // Adding 4 before the second remainder keeps left turns in 0 to 3: facing 0 with delta -1 gives
  // -1, then 3.
  world.facing = static_cast<std::uint8_t>(((world.facing + delta) % 4 + 4) % 4);
  if (!DisplayMove(world.partyX, world.partyY)) {
    PrintMessage("ERROR: Display move failed");
    return 0;
  }
  // Unless turning is free it ends the turn and leaves the redraw flagged; a free turn redraws at
  // once and returns to the prompt.
  if (!settings.fpTurningFree) {
    displays.redrawNeeded = 1;
    return EndPlayerTurn();
  }
  if (!RedrawAll()) return 0;
  return ShowCommandPrompt();
}

int CGame::CheatTurn(int delta, const char* name) {
  PrintMessage("%s", name);
  world.facing = static_cast<std::uint8_t>(((world.facing + delta) % 4 + 4) % 4);
  if (!DisplayMove(world.partyX, world.partyY)) {
    PrintMessage("ERROR: Display move failed");
    return 0;
  }
  if (CGCreature* self = ActiveCreature()) self->facing = world.facing;
  PrintPositionLine(world);
  if (!RedrawAll()) return 0;
  return ShowCommandPrompt();
}

int CGame::AdvanceRetreat(int sign, const char* name) {
  int dx = 0, dy = 0;
  GetFacingOffset(&dx, &dy, sign);
  return Move(dx, dy, name);
}

int CGame::Pass() {
  if (!turn.running) return 1;
  PrintMessage("PASS");
  // Passing is not a step, so the direction recorded for the last one is cleared.
  world.stepDirection = 0;
  if (turn.cheatMode) PrintPositionLine(world);
  return EndPlayerTurn();
}

int CGame::Jump() {
  if (!turn.running) return 1;
  // Moves nothing, yet still costs the turn.
  PrintMessage("JUMP...WHEE...");
  return EndPlayerTurn();
}

int CGame::Steal() {
  if (!turn.running) return 1;
  PrintMessage("STEAL [NYI]");
  return ShowCommandPrompt();
}

int CGame::F11Command() {
  if (!turn.running) return 1;
  TestHook();
  return ShowCommandPrompt();
}
