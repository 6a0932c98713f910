// Steps the item commands share.
#include "commands/item_command_steps.h"

#include "framework/text_display.h"
#include "game/game.h"
#include "game/qmap.h"
#include "rules/rule_utils.h"

// Follows the next links down from the top entry. A link of 0, a missing quality map or a failed
// look-up ends the walk, so a square without objects gives an empty vector.
std::vector<const CQMapEntry*> SquareStack(CGame& game, int x, int y) {
  std::vector<const CQMapEntry*> stack;
  // Entry numbers are 16 bits wide: a stack longer than that is a broken link.
  for (const CQMapEntry* entry = game.GetQMapObjectAt(x, y, 0, 1); entry && stack.size() < 65535;
       entry = entry->next && game.world.qmap ? game.world.qmap->GetEntry(entry->next, 0, 0) : nullptr)
    stack.push_back(entry);
  return stack;
}

void ProvokeOwnerGroup(CGame& game, std::uint8_t group) {
  if (!group) return;
  game.ProvokeGroup(group, 0);
  game.AddReputation(group, -1);
}

void MainAutoPauseOff(CGame& game) {
  if (game.displays.mainText) game.displays.mainText->SetAutoPause(0);
}

// EndPlayerTurn is not reached in the ZOOM attack mode, so a pending redraw is done here, before
// the prompt.
int EndTurnUnlessZoom(CGame& game) {
  if (!game.turn.zoomAttackMode) return game.EndPlayerTurn();
  if (game.displays.redrawNeeded) game.RedrawAll();
  return game.ShowCommandPrompt();
}

// The look-up's own result is not consulted: found starts null and stays so unless the call sets
// it.
CGEffect* TileEffectOfKind(CGame& game, int x, int y, std::uint16_t kind) {
  CGEffect* found = nullptr;
  GetEffectByGID(&found, game.GetTerrainEffectAt(x, y), static_cast<std::int16_t>(kind), game.scenario.effects.get());
  return found;
}
