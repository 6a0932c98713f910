// Casting a complex spell on the game object: one of the character's spells it can afford,
// run as the script "script-spell-<reference>.dat"; the spell list keeps the last script
// loaded, so casting one spell again reads no file.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "data/class_def.h"
#include "data/cspell.h"
#include "data/pc.h"
#include "data/script_file.h"
#include "data/word_list.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/text_display.h"
#include "commands/status_panel.h"
#include "game/game.h"
#include "script/script_state.h"

namespace {

// The spells the character may cast: its own known list for a caster that learns them, else
// its class's. false for none.
bool CastableSpells(const CGPC* pc, const std::uint16_t** ids, int* count) {
  const CGClassDef* cls = pc ? pc->classDef : nullptr;
  if (!cls) return false;
  if (cls->casterType == 1) {
    if (!pc->spells) return false;
    *ids = pc->spells->GetItems();
    *count = pc->spells->GetCount();
  } else {
    *ids = cls->spells;
    *count = cls->spellCount;
  }
  return *ids && *count > 0;
}

// The spell's script in the list's cache, loaded when another spell's (or none) is there.
// false after the loader's message.
bool CacheSpellScript(CGCSpellList* list, const CGCSpell* spell, int dataSet) {
  if (list->script && list->value == spell->refId) return true;
  char name[40];
  std::snprintf(name, sizeof name, "script-spell-%d.dat", spell->refId);
  const std::string path = DataSetFile(dataSet, name);
  CScript* script = LoadScriptFile(path.c_str(), dataSet);
  if (!script) {
    PrintMessage("ERROR (CastCSpell): Could not load script %s", ShownPath(path.c_str()).c_str());
    return false;
  }
  if (list->script) DeleteScript(list->script);
  list->script = script;
  list->value = spell->refId;
  return true;
}

}  // namespace

int CGame::CastCSpell() {
  if (displays.mainText) displays.mainText->SetAutoPause(0);
  CGPC* pc = turn.currentPC;
  PrintMessage("CAST:");
  const std::uint16_t* ids = nullptr;
  int count = 0;
  if (!CastableSpells(pc, &ids, &count)) {
    PrintMessage("You do not know any spells!");
    return ShowCommandPrompt();
  }
  CGCSpellList* list = scenario.cspells.get();
  ListCSpells(list, ids, count, pc->sp);
  TextPause();
  PrintPrompt("WHICH? ");
  std::int32_t n = 0;
  const CGCSpell* spell = InputInt(&n) ? GetNthCSpell(list, ids, count, pc->sp, n) : nullptr;
  if (!spell) {
    PrintMessage("NONE!");
    return ShowCommandPrompt();
  }
  if (spell->spCost > pc->sp) {
    PrintMessage("NOT ENOUGH SP! (requires %d, have %d)", spell->spCost, pc->sp);
    return ShowCommandPrompt();
  }
  auto cannot = [this]() {
    PrintMessage("Error (CastCSpell): Could not complete spell");
    return ShowCommandPrompt();
  };
  if (!CacheSpellScript(list, spell, dataSet)) return cannot();
  const std::uint8_t cost = spell->spCost;

  // Out of the cache while it runs: a cast from inside the script must not free it.
  CScript* script = list->script;
  const std::uint16_t reference = list->value;
  list->script = nullptr;
  list->value = 0;
  context.sflag = spell->value;
  context.zmEnded = 0;
  const int ran = RunScript(script);
  context.sflag = 0;
  if (list->script) DeleteScript(list->script);
  list->script = script;
  list->value = reference;
  if (!ran) return cannot();

  const std::uint8_t state = context.lastState;
  if (state == kScriptError) return cannot();
  if (state == kScriptAbort) return ShowCommandPrompt();
  // The script may have changed the active character: the one now active pays.
  pc = turn.currentPC;
  if (pc) pc->sp = static_cast<std::int16_t>(std::max(pc->sp - cost, INT16_MIN));
  if (context.deferredTurn || context.zmEnded) {
    context.deferredTurn = 0;
    context.zmEnded = 0;
    if (pc) UpdateStatusValue(kStatusSP, pc->sp);
    return 1;
  }
  if (!turn.zoomAttackMode) return EndPlayerTurn();
  if (displays.redrawNeeded) RedrawAll();
  CheckPCDead();
  if (!turn.running) return 1;
  if (turn.currentPC) UpdateStatusValue(kStatusSP, turn.currentPC->sp);
  return ShowCommandPrompt();
}
