// CAST and MAGIC on the game object: casting takes the complex form whenever the scenario
// defines complex spells, else the ready simple spell; MAGIC readies a simple spell by its
// number among the scenario's SPELL items.
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/number_reader.h"
#include "game/game.h"

int CGame::Cast() {
  if (!turn.running) return 1;
  return scenario.cspells ? CastCSpell() : CastSSpell();
}

int CGame::Magic() {
  if (!turn.running) return 1;
  PrintPrompt("MAGIC SPELL READY #: ");
  // The whole line is offered, but only its leading number counts, saturated, never wrapped.
  const char* line = InputLine(0);
  const int n = line ? LeadingNumber(line).Clamped() : 0;
  const CGItemDef* spell = n > 0 ? FindItemDefByFilter(kItemSpell, n, nullptr) : nullptr;
  if (turn.currentPC) turn.currentPC->fifthSlot = spell ? spell->id : 0;
  PrintMessage("SPELL READY => %s", spell && spell->name ? spell->name : "None");
  return EndPlayerTurn();
}
