// The game object's step before a container opens: its lock script, its key, and its trap,
// which the active character may find and disarm or else sets off.
#include "data/class_def.h"
#include "data/creature.h"
#include "data/effect.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "data/power.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/random.h"
#include "framework/sound_set.h"
#include "game/game.h"
#include "script/script_state.h"

namespace {

// Lock types of an item instance.
constexpr int kLockTrap = 1;
constexpr int kLockKey = 2;
constexpr int kLockScript = 3;

constexpr int kOpen = 2;
constexpr int kClosed = 1;

constexpr std::uint16_t kSoundEvaded = 8;
constexpr int kPowerFailedSave = 3;

// Attribute positions of a PC.
constexpr int kAgility = 1;
constexpr int kIntelligence = 3;

int PCHitPoints(const CGame& game) {
  const CGPC* pc = game.turn.currentPC;
  return pc && pc->creature ? pc->creature->hp : 0;
}

const char* PowerName(const CGPower* power) { return power->name ? power->name : ""; }

// A step's answer when the container's way goes on to the next step.
constexpr int kGoOn = -1;

// A SCRIPT lock: the script's ending keeps the container closed, opens it, or goes on as
// without a lock.
int RunLockScript(CGame& game, CGItem* container) {
  game.context.sflag = container->param;
  const std::uint16_t script = container->refId2;
  const int id = container->id;
  const bool onMap = ListItemAt<CGItem>(game.world.items.get(), id) == container;
  const int ran = game.RunScriptByID(script, kScriptTypeUse);
  game.context.sflag = 0;
  if (!ran) {
    PrintMessage("ERROR (PreprocessGetContainer): Item script failed (%d)", script);
    return 0;
  }
  // The script may have removed the container from the map: it stays closed, unread.
  if (onMap && ListItemAt<CGItem>(game.world.items.get(), id) != container) return kClosed;
  const int state = game.context.lastState;
  if (state == kScriptError || state == kScriptAbort) return kClosed;
  if (state == kScriptInc) return kOpen;
  return kGoOn;
}

// The character's search for the trap: kOpen when it finds and disarms it, kGoOn when the
// trap fires.
int SearchForTrap(CGame& game, const CGPC* pc, const CGEffect* trap, int trapId, int skill) {
  const CGPower* power = trap->GetPower();
  if (!power) {
    PrintMessage("ERROR (PreprocessGetContainer): Power for trap %d undefined", trapId);
    return 0;
  }
  const int roll = RandomInt(1, 100);
  if (roll == 100) {
    DebugMessage("Find/disarm trap critical success (roll=%d)", roll);
    PrintMessage("%s found and disarmed! (critical success)", PowerName(power));
    game.PlaySound(kSoundEvaded, kSoundPlayOnce);
    PressAnyKey();
    return kOpen;
  }
  if (roll == 1) {
    DebugMessage("Find/disarm trap critical failure (roll=%d)", roll);
    return kGoOn;
  }
  DebugMessage("Find/disarm trap unmodified roll=%d", roll);
  const int modified = roll + game.GetPCRollBonus(0) + pc->attributes[kIntelligence] / 10 + skill * (pc->level + 1) +
                       pc->attributes[kAgility] / 5;
  DebugMessage("Find/disarm trap roll=%d (%d)", modified, power->save);
  if (game.settings.messageLevel >= 3) PrintMessage("Find/disarm trap roll: %d  Modified: %d", roll, modified);
  if (modified < power->save) return kGoOn;
  PrintMessage("%s found and disarmed!", PowerName(power));
  game.PlaySound(kSoundEvaded, kSoundPlayOnce);
  PressAnyKey();
  return kOpen;
}

// The trap goes off: the container stays closed when it hurt the character to death, when
// a multiple trap's save failed or when another started a fight.
int FireTrap(CGame& game, CGEffect* trap, int trapId) {
  const int hpBefore = PCHitPoints(game);
  const int groupBefore = game.turn.zmGroupSize;
  const int result = game.DoEffectObj(trap, nullptr);
  if (!result) {
    PrintMessage("ERROR (PreprocessGetContainer): Effect %d failed", trapId);
    return 0;
  }
  const int hpAfter = PCHitPoints(game);
  if (hpAfter != hpBefore) game.DrawStatusPanel();
  if (hpAfter <= 0) return kClosed;
  if (trap->flags & kEffectTrapMulti) {
    if (result == kPowerFailedSave) return kClosed;
  } else if (groupBefore == 0 && game.turn.zmGroupSize != 0) {
    // A fight the trap started comes first.
    return kClosed;
  }
  PressAnyKey();
  return kOpen;
}

}  // namespace

int CGame::PreprocessGetContainer(CGItem* container) {
  if (!container || !container->def) {
    PrintMessage("ERROR (PreprocessGetContainer): Missing parameter");
    return 0;
  }
  CGPC* pc = turn.currentPC;
  if (container->refType == kLockScript) {
    const int answer = RunLockScript(*this, container);
    if (answer != kGoOn) return answer;
  }
  bool keyMissing = false;
  if (container->refType == kLockKey && container->refId2 != 0) {
    PrintPrompt("Locked!  ");
    if (pc && pc->inventory && pc->inventory->GetInvQuantity(container->refId2) != 0) {
      PrintMessage("Unlocked with %s", GetItemDefName(container->refId2));
      PressAnyKey();
      return kOpen;
    }
    PrintMessage("No key will fit.");
    keyMissing = true;
  }
  const int trapId = container->refType == kLockTrap && container->refId2 ? container->refId2 : container->def->effect;
  if (!trapId) return keyMissing ? kClosed : kOpen;
  if (keyMissing) {
    PrintPrompt("Bypass lock? ");
    if (!AskYesNo()) return kClosed;
  }
  CGEffect* trap = scenario.effects ? scenario.effects->At(trapId) : nullptr;
  if (!trap) {
    PrintMessage("ERROR (PreprocessGetContainer): Trap %d undefined", trapId);
    return 0;
  }
  const int skill = pc && pc->classDef ? pc->classDef->traps : 0;
  // Only a character with the skill looks for the trap, or, by the scenario's chance, one without.
  bool looks = pc && skill != 0;
  if (pc && !looks && settings.trapUnskilled) looks = RandomInt(1, 100) <= settings.trapUnskilled;
  if (looks) {
    const int found = SearchForTrap(*this, pc, trap, trapId, skill);
    if (found != kGoOn) return found;
  }
  return FireTrap(*this, trap, trapId);
}
