// The game object's world turn: what happens after every command that takes time, the
// automatic turns while the party waits or sleeps, and the end of play by victory or death.
#include <cstdint>

#include "data/byte_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/sound_set.h"
#include "game/game.h"
#include "game/game_ui_control.h"

namespace {

constexpr unsigned kSkipPauseMs = 250;
constexpr unsigned kFastSkipPauseMs = 100;
constexpr int kTurnLoopLimit = 7;  // automatic turns before the player is asked to stop
constexpr std::uint8_t kStatusVehicleHull = 5;
// BoardSecondaryCraft's answers as CheckPCVehicle reads them: this one asks again, kNoCraft is
// fatal, 0 is an error.
constexpr int kCraftRefused = 2;
constexpr int kNoCraft = 3;
constexpr std::uint8_t kObjectGone = 1;  // a map object's state once it is off the map or dead

const char* NameOf(const CGCreature* creature) {
  const char* name = creature ? creature->GetName() : nullptr;
  return name ? name : "";
}

}  // namespace

CGCreature* CGame::ActiveCreature() const { return turn.currentPC ? turn.currentPC->creature : nullptr; }

// The flag alone isn't enough: the creature's sleep effect must be present too, the same pair
// ConditionTick tests before it rolls to wake the character.
int CGame::ActiveAsleep() const {
  const CGCreature* self = ActiveCreature();
  return self && self->sleepEffect && (turn.currentPC->pcFlags & kPCAsleep) ? 1 : 0;
}

// Only raises flags and returns, so callers must test turn.running afterwards and unwind by
// themselves.
void CGame::EndPlay(int saveAllowed) {
  if (displays.control) {
    displays.control->endMenuRequest = 1;
    displays.control->endMenuSaveAllowed = static_cast<std::uint8_t>(saveAllowed);
  }
  turn.running = 0;
}

// The trigger checks read the creature's own position, not the party's, so this has to run before
// them.
void CGame::PlaceActiveCreature() {
  if (CGCreature* self = ActiveCreature()) {
    self->x = static_cast<std::int16_t>(world.partyX);
    self->y = static_cast<std::int16_t>(world.partyY);
    self->facing = world.facing;
  }
}

// The three results are dropped on purpose of the sequence: a failed check doesn't keep the later
// ones from running.
void CGame::CheckTriggersAt(CGCreature* creature) {
  CheckBMapTriggers(creature);
  CheckObjectTriggers(creature);
  CheckRegionTriggers(creature);
}

int CGame::AskTurnLooping(int count) {
  PrintPrompt("Turn looping has reached %d; quit? ", count);
  if (!AskYesNo()) return 0;
  EndPlay(0);
  return 1;
}

// Runs world turns until the player may act again, and returns 0 only on failure. With skipTurns 3
// and fastSkipTurns 1, an awake character sits through pauses of 100, 250 and 250 ms, and the
// fourth world turn leads to the prompt.
int CGame::EndPlayerTurn() {
  if (turn.splitTurn) return EndPlayerTurnPM();
  int loops = 0;
  for (;;) {
    if (!EndPlayerTurnNoStart()) return 0;
    if (!turn.running) break;
    unsigned pause = kSkipPauseMs;
    if (turn.skipTurns > 0) {
      --turn.skipTurns;
      if (turn.fastSkipTurns > 0) {
        --turn.fastSkipTurns;
        pause = kFastSkipPauseMs;
      }
    } else if (!ActiveAsleep()) {
      CheckRunTurnScript();
      if (!turn.running) break;
      if (!StartPlayerTurn()) return 0;
      // Counted down only once the player has the turn, so the world turn just run still saw the
      // old value. With 2 extra turns, two world turns pass without timers or creatures and the
      // third is a full one.
      if (turn.extraTurns > 0) --turn.extraTurns;
      break;
    }
    ASleep(pause);
    // Closing the window during the pause ends the loop.
    if (AIsQuitting()) break;
    // Loops counts finished rounds, so the question first comes in the ninth, showing 8. Declining
    // starts the count again.
    if (loops > kTurnLoopLimit) {
      if (AskTurnLooping(loops)) break;
      loops = 0;
    }
    CheckRunTurnScript();
    ++loops;
    if (!turn.running) break;
  }
  return 1;
}

// Answers 0 for failure, 1 when the turn ends here (won, or the creature pass broke off) and 2
// when the caller should carry on to conditions and closing.
int CGame::WorldTurnOpening() {
  if (CheckWin()) return 1;
  PlaceActiveCreature();
  CheckTriggersAt(ActiveCreature());
  // Each tick tests the extra turns again: a trigger or the food may have changed them.
  if (!turn.extraTurns) FoodTick();
  if (!turn.extraTurns) LightTick();
  if (!turn.extraTurns && settings.wind) WindTick();
  // On the first turn of a map creatures hold still unless its flag lets them move.
  const bool creaturesAct = (!world.firstTurn || (world.mapFlags & kMapFlagCreaturesMove)) && turn.creaturesMove;
  if (creaturesAct && !turn.extraTurns) {
    const int pass = CreatureTurns(1);
    if (pass == 0) return 0;
    // The closing is skipped in this case, so firstTurn and stepDirection keep their values, and
    // StartPlayerTurn picks up the rest of the pass.
    if (pass == 1) {
      if (turn.running) DrawStatusPanel();
      return 1;
    }
  }
  return 2;
}

int CGame::WorldTurnClosing() {
  if (!turn.extraTurns) CheckRandomEnc();
  if (displays.redrawNeeded && !RedrawAll()) return 0;
  DrawStatusPanel();
  // Cleared after the triggers have run: move-only triggers take 0 as "no step", so a turn spent
  // in place won't fire them.
  world.stepDirection = 0;
  world.firstTurn = 0;
  return 1;
}

int CGame::EndPlayerTurnNoStart() {
  if (turn.party) return EndPlayerTurnNoStartJP();
  const int opening = WorldTurnOpening();
  if (opening != 2) return opening;
  // Poison and a lost vehicle can both bring hp to 0, so the death check comes after them and
  // catches either in the same turn.
  ConditionTick(ActiveCreature());
  if (!CheckPCVehicle()) return 0;
  CheckPCDead();
  if (!turn.running) return 1;
  return WorldTurnClosing();
}

// Gives 0 on failure, 1 when a creature's turn interrupts the pass and 2 when all have been gone
// through. The list is fetched anew each round because a turn may replace it.
int CGame::CreatureTurns(int first) {
  ++turn.creaturePass;
  for (int i = first < 1 ? 1 : first;; ++i) {
    CCreatureList* list = world.creatures.get();
    if (!list || i > list->GetCount()) break;
    CGCreature* creature = list->At(i);
    if (!creature || creature->state == 1) continue;
    // Noted before the creature acts, so that an early return leaves the place to resume from.
    turn.interruptedCreature = static_cast<std::int16_t>(i);
    int result = CreatureTurn(creature);
    if (result == 0 || result == 1) return result;
    // The creature's turn may have removed it, or given the map a new list.
    if (world.creatures.get() != list || list->At(i) != creature) continue;
    if (creature->aiMode == kAIEscaped) {
      result = CreatureEscaped(creature);
    } else {
      ConditionTick(creature);
      // Follows the condition tick so that a creature killed by poison is dealt with at once.
      result = ApplyAttackResult(creature, nullptr);
    }
    if (result == 0 || result == 1) return result;
  }
  // Reached only by a completed pass; 0 tells StartPlayerTurn that nothing is left over.
  turn.interruptedCreature = 0;
  return 2;
}

int CGame::StartPlayerTurn() {
  if (turn.interruptedCreature) {
    // The interrupted creature has had its turn: a pass that broke off at 4 goes on at 5.
    const int pass = CreatureTurns(turn.interruptedCreature + 1);
    if (pass == 0) return 0;
    if (pass == 1) return ShowCommandPrompt();
    if (displays.redrawNeeded && !RedrawAll()) return 0;
  }
  if (world.mapFlags & kMapFlagPosTriggers) {
    CheckTriggersAt(ActiveCreature());
    // A one-time request, so it is cleared in the map flags and in the map data alike; otherwise
    // the triggers would run again before the next prompt.
    world.mapFlags = static_cast<std::uint8_t>(world.mapFlags & ~kMapFlagPosTriggers);
    if (CGMapData* data = world.mapData.get())
      data->flags = static_cast<std::uint8_t>(data->flags & ~kMapDataDoTriggers);
  }
  return ShowCommandPrompt();
}

// Won may have been set elsewhere, as by CheckKillResult, which only marks the victory; it is
// announced here at the next world turn.
int CGame::CheckWin() {
  if (settings.winMode == kWinFlag && turn.currentPC && turn.currentPC->flags) {
    std::uint8_t flag = 0;
    if (turn.currentPC->flags->Get(settings.winValue, &flag) && flag) turn.won = 1;
  }
  if (!turn.won) return 0;
  PrintMessage("You have won!");
  RunScriptByName("script-win.dat", 1);
  displays.partyMarkerShown = 0;
  RedrawAll();
  PressAnyKey();
  EndPlay(1);
  return 1;
}

int CGame::CheckKillResult(CGCreature* creature) {
  if (!creature) return 0;
  if (settings.winMode == kWinKill && creature->defId == settings.winValue) turn.won = 1;
  const std::uint16_t script = creature->def ? creature->def->killScript : 0;
  if (!script) return 1;
  // The creature is on its way off the map: the context must not keep it afterwards.
  CGCreature* kept = context.creature;
  context.creature = creature;
  const int ran = RunScriptByID(script, kScriptTypeNone);
  context.creature = kept;
  if (ran) return 1;
  PrintMessage("ERROR (CheckKillResult): Failed to run kill result script %d", script);
  return 0;
}

// Returns 1 dead or alive, so the caller learns of a death from turn.running.
int CGame::CheckPCDead() {
  CGCreature* self = ActiveCreature();
  if (!self || self->hp > 0) return 1;
  const CGVehicle* vehicle = turn.currentPC->vehicle;
  if (vehicle && vehicle->def && vehicle->def->sounds[1]) PlaySound(vehicle->def->sounds[1], kSoundStop);
  // A party's death check has taken the dead member out of play and said so already.
  const bool announced = turn.party && self->state == kObjectGone;
  if (!announced) PrintMessage("%s is dead!", NameOf(self));
  for (std::uint8_t row = 0; row <= 3; ++row) DrawStatusValue(row, 0);
  displays.partyMarkerShown = 0;
  RedrawAll();
  PressAnyKey();
  EndPlay(1);
  return 1;
}

int CGame::CheckPCVehicle() {
  CGPC* pc = turn.currentPC;
  CGVehicle* vehicle = pc && pc->vehicle ? pc->vehicle : turn.zmVehicle.get();
  // A definition with 0 hp describes a vehicle that can't be destroyed, so its own hp isn't looked
  // at.
  if (!vehicle || !vehicle->def || vehicle->def->hp == 0 || vehicle->hp > 0) return 1;
  PrintMessage("Your %s has been destroyed!", vehicle->GetName() ? vehicle->GetName() : "");
  if (turn.inZoomMap) {
    PressAnyKey();
    if (!RetreatZoomMap(1)) {
      PrintMessage("ERROR (CheckPCVehicle): ZM exit failed");
      return 0;
    }
  }
  UpdateStatusValue(kStatusVehicleHull, 0);
  PrintMessage("Checking for escape craft...");
  int boarded = 0;
  do {
    boarded = BoardSecondaryCraft(1);
  } while (boarded == kCraftRefused && !AIsQuitting());
  if (boarded == 0) return 0;
  if (boarded == kNoCraft) {
    // CheckPCDead runs next and goes by hp, not by turn.running, so the death is still announced.
    if (CGCreature* self = ActiveCreature()) self->hp = 0;
    turn.running = 0;
  }
  // Only a destroyed vehicle costs the turn after it.
  if (turn.skipTurns < 255) ++turn.skipTurns;
  return 1;
}
