// MOVE NPC on the game object: a friendly creature beside the party asked to step aside, the
// party first stepping out of its way when the creature is sent onto the party's square.
#include <cstdint>
#include <cstdlib>

#include "commands/directions.h"
#include "data/creature.h"
#include "data/keyword_codes.h"
#include "data/npc_def.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/sound_set.h"
#include "game/game.h"

namespace {

constexpr std::uint16_t kBlockedSound = 3;
constexpr int kMoved = 2;
constexpr int kMoveBlocked = 3;

// Why the creature does not move, or nullptr when it can be asked.
const char* MoveNPCRefusal(const CGame& game, const CGCreature* creature) {
  if (!game.IsNonHostile(creature)) return "No response";
  if (creature->aiMode == kAIStatic) return "Target declines to move";
  if (creature->delay) return "Target is unable to move (delayed)";
  if (creature->legsParalyzed || creature->sleepEffect) return "Target is unable to move";
  return nullptr;
}

// The party steps out of the square the creature was sent to. 2 stepped aside (the creature
// may follow), 1 the command has ended (with its turn or prompt), 0 an error.
int StepAside(CGame& game, int* result) {
  const CGPC* pc = game.turn.currentPC;
  if (pc && pc->creature && pc->creature->legsParalyzed) {
    PrintNewLine();
    PrintMessage("You are in the way and cannot move!");
    *result = game.EndPlayerTurn();
    return 1;
  }
  PrintNewLine();
  PrintPrompt("You move where? ");
  int dx = 0, dy = 0, cancelled = 0;
  GetDirection(&dx, &dy, &cancelled, 0);
  if (cancelled) {
    *result = game.ShowCommandPrompt();
    return 1;
  }
  int x = game.world.partyX + dx, y = game.world.partyY + dy;
  std::uint16_t tile = 0;
  if (game.GetTileLinked(&x, &y, &tile)) {
    PrintNewLine();
    PrintMessage("NOT HERE!");
    *result = game.EndPlayerTurn();
    return 1;
  }
  const int moved = game.MovePC(dx, dy);
  PrintNewLine();
  if (!moved) {
    *result = 0;
    return 1;
  }
  if (moved == kMoveBlocked) {
    PrintMessage("BLOCKED!");
    game.PlaySound(kBlockedSound, kSoundPlayWait);
  }
  if (moved != kMoved) {
    *result = game.EndPlayerTurn();
    return 1;
  }
  game.PlaySound(game.sound.stepSound, kSoundPlayWait);
  ++game.turn.skipTurns;
  return 2;
}

}  // namespace

int CGame::MoveNPC() {
  if (!turn.running) return 1;
  PrintPrompt("MOVE NPC -- ");
  int dx = 0, dy = 0, cancelled = 0;
  GetDirection(&dx, &dy, &cancelled, 0);
  if (cancelled) return ShowCommandPrompt();
  CGCreature* creature = GetCreatureAt(world.partyX + dx, world.partyY + dy, 1);
  if (!creature) {
    PrintMessage(" -- NONE!");
    return EndPlayerTurn();
  }
  PrintMessage(" -- %s", creature->GetName() ? creature->GetName() : "");
  if (const char* refusal = MoveNPCRefusal(*this, creature)) {
    PrintMessage("%s", refusal);
    return EndPlayerTurn();
  }

  PrintPrompt("WHERE -- ");
  GetDirection(&dx, &dy, &cancelled, 0);
  if (cancelled) return ShowCommandPrompt();
  const int toX = creature->x + dx, toY = creature->y + dy;
  const std::uint8_t anchor = creature->npcDef ? creature->npcDef->anchor : 0;
  if (anchor && (std::abs(toX - creature->homeX) > anchor || std::abs(toY - creature->homeY) > anchor)) {
    PrintNewLine();
    PrintMessage("Target declines to move to this position");
    return EndPlayerTurn();
  }
  bool partyMoved = false;
  if (toX == world.partyX && toY == world.partyY) {
    int result = 0;
    if (StepAside(*this, &result) != 2) return result;
    partyMoved = true;
  }
  if (NPCMove(creature, toX, toY)) {
    if (!partyMoved) PrintNewLine();
    ++creature->delay;
  } else {
    if (partyMoved) PrintPrompt("TARGET");
    PrintMessage(" -- BLOCKED!");
    PlaySound(kBlockedSound, kSoundPlayWait);
  }
  return EndPlayerTurn();
}
