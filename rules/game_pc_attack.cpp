// The game object's attack of the active character on a position: arms and ammunition, the
// target and whom attacking it provokes, a zoom-map fight instead of the blow, and the
// direction prompt of a melee attack on the square next to the party.
#include "commands/directions.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/npc_def.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/sound_set.h"
#include "game/game.h"
#include "game/game_settings.h"

namespace {

constexpr std::uint16_t kRefusedSound = 1;
constexpr int kReputationOfAPeacefulVictim = -100;

// A moving effect or an NPC that does not fight is never a target.
bool CanBeTarget(const CGCreature* creature) {
  if (!creature || !creature->def || (creature->def->moveFlags & kMoveEffect)) return false;
  return !(creature->npcDef && (creature->npcDef->npcFlags & kNPCNoCombat));
}

}  // namespace

CGCreature* CGame::TargetCreatureAt(int x, int y, int quiet) {
  CGCreature* target = GetCreatureAt(x, y, 1);
  if (!CanBeTarget(target)) {
    if (!quiet) {
      PrintMessage("--MISS");
      PlaySound(sound.missSound, kSoundPlayWait);
    }
    return nullptr;
  }
  if (IsPeacefulTarget(target)) {
    ProvokeGroup(target->groupId, 0);
    AddReputation(target->groupId, kReputationOfAPeacefulVictim);
  } else if (settings.aiFlags & kAIFlagAttackersDefended) {
    ProvokeGroup(target->groupId, 0);
  } else if (target->aiMode == kAIHostile) {
    ProvokeGroup(target->groupId, 1);
  }
  ProvokeCreature(target);
  return target;
}

int CGame::PCAttackPos(int x, int y, int ranged) {
  CGPC* pc = turn.currentPC;
  CGCreature* self = pc ? pc->creature : nullptr;
  if (!self || !self->def) {
    PrintMessage("ERROR (PCAttackPos): No active character");
    return 0;
  }
  const int level = GetMessageLevel();
  if (self->armsParalyzed) {
    PrintMessage(" -- NOTHING!");
    if (level >= 2) PrintMessage("Can't attack (arms paralyzed)");
    PlaySound(kRefusedSound, kSoundPlayWait);
    return ShowCommandPrompt();
  }
  if (!turn.zoomAttackMode && pc->ammoRequired) {
    CGItem* ammo = pc->inventory && pc->ammo ? pc->inventory->GetItem(pc->ammo) : nullptr;
    const char* refusal = nullptr;
    if (pc->ammoReadied != pc->ammoRequired)
      refusal = "Ammo not readied!";
    else if (!ammo || ammo->quantity < 1)
      refusal = "Out of ammo!";
    if (refusal) {
      PrintMessage(" -- NOTHING!");
      PrintMessage("%s", refusal);
      return ShowCommandPrompt();
    }
    // Spent whether the shot hits or not.
    RemoveInvItemOne(ammo);
  }

  CGCreature* target = TargetCreatureAt(x, y, 1);
  if (target && turn.zoomAttackMode) {
    if (level == 1)
      PrintNewLine();
    else if (level >= 4)
      PrintMessage(" -- %s", target->GetName());
    else
      PrintMessage("--%s", target->GetName());
    StartZoomMap(x, y, target, kZMEntryPartyAttack);
    world.firstTurn = 0;
    CheckRunTurnScript();
    StartPlayerTurn();
    return 1;
  }
  if (!target) {
    if (ranged) AnimateMissile(world.partyX, world.partyY, x, y, self->def->rangeColor);
    PrintMessage("%s", level >= 4 ? " -- NOTHING!" : "--MISS");
    PlaySound(sound.missSound, kSoundPlayWait);
    return 2;
  }
  PrintPrompt("%s", level >= 4 ? " -- " : "--");
  if (ranged) AnimateMissile(world.partyX, world.partyY, x, y, self->def->rangeColor);
  DoAttack(self, target);
  return ApplyAttackResult(target, nullptr);
}

int CGame::AttackDirection() {
  int dx = 0, dy = 0, cancelled = 0;
  GetDirection(&dx, &dy, &cancelled, 1);
  // A cancelled prompt is no error: the player takes the command back.
  if (cancelled || (dx == 0 && dy == 0)) return ShowCommandPrompt();
  return PCAttackPos(world.partyX + dx, world.partyY + dy, 0);
}
