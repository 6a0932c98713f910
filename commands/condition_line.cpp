// The game object's condition words of a creature, as the statistics screens print them.
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "framework/console.h"
#include "game/game.h"

int CGame::ShowConditionLine(CGCreature* creature) {
  if (!creature) return 1;
  // A player character's own creature has limbs; another creature's powers are immobilised.
  const bool pc = creature->def && creature->def->aiMode == kAIModePC;
  bool any = false;
  if (creature->armsParalyzed) {
    PrintPrompt("%s", pc ? " ARMS PARALYZED " : " ATTACKS IMMOBILIZED ");
    any = true;
  }
  if (creature->legsParalyzed) {
    PrintPrompt("%s", pc ? " LEGS PARALYZED " : " MOVEMENT IMMOBILIZED ");
    any = true;
  }
  if (creature->sleepEffect) {
    PrintPrompt(" ASLEEP ");
    any = true;
  }
  if (creature->poisonEffect) {
    PrintPrompt(" POISONED ");
    any = true;
  }
  if (!any) PrintPrompt(" GOOD");
  PrintNewLine();
  return 1;
}
