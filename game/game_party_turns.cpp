// The game object's turns of a party: the world turn of a party that travels together, and
// the turn order of a split party, whose members act one after another with a world turn
// after each round.
#include <cstdint>

#include "commands/party_list.h"
#include "commands/status_panel.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "game/game.h"

namespace {

constexpr int kFlashEffect = 8;
constexpr std::int32_t kFlashDelayMs = 250;
constexpr std::uint8_t kExitThroughLocation = 5;
constexpr int kTurnLoopLimit = 7;  // waiting turns before the player is asked to stop
// Answers of the split party's steps beside the turn's own results.
constexpr int kTurnGoesOn = -1;   // the member now active acts
constexpr int kChooseAgain = -2;  // the member now active died in the world's turn

bool InPlay(const CGPC* member) { return member && member->creature && member->creature->state != 1; }

const char* NameOf(const CGPC* member) {
  const char* name = member && member->creature ? member->creature->GetName() : nullptr;
  return name ? name : "";
}

// Once play has stopped: the active character's death (a wreck without an escape craft) is
// told and ends the game, so that the members' check neither tells it again nor hands the
// turn to a member of a game that is over.
bool ActiveCharacterDied(CGame& game) {
  game.CheckPCDead();
  const CGPC* active = game.turn.currentPC;
  return active && active->creature && active->creature->hp <= 0;
}

}  // namespace

int CGame::EndPlayerTurnNoStartJP() {
  const int opening = WorldTurnOpening();
  if (opening != 2) return opening;
  if (!CheckPCVehicle()) return 0;
  if (!turn.running && ActiveCharacterDied(*this)) return 1;
  if (CheckMemberDeaths() == 1) {
    CheckPCDead();
    if (!turn.running) return 1;
  }
  CGPC* active = turn.currentPC;
  if (active && active->creature && active->creature->hp <= 0) {
    CGPC* next = nullptr;
    int slot = 0, wrapped = 0;
    if (!GetNextPartyMember(turn.party.get(), 1, &next, &slot, &wrapped) || !next || !next->creature) {
      PrintMessage("ERROR (EndPlayerTurnNoStartJP): Could not get new active character");
      return 0;
    }
    PrintMessage("%s", NameOf(next));
    ActivateMember(next);
  }
  return WorldTurnClosing();
}

int CGame::CheckMemberDeaths() {
  int alive = 0;
  for (int slot = 1; turn.party && slot <= turn.party->GetCount(); ++slot) {
    CGPC* member = GetPartyMember(turn.party.get(), slot);
    if (!InPlay(member)) continue;
    ConditionTick(member->creature);
    if (member->creature->hp > 0) {
      ++alive;
      continue;
    }
    member->creature->hp = 0;
    member->creature->state = 1;
    PrintMessage("%s is dead!", NameOf(member));
  }
  return alive == 0 ? 1 : 0;
}

int CGame::CheckPMTick() {
  PlaceActiveCreature();
  CheckTriggersAt(ActiveCreature());
  return ConditionTick(ActiveCreature());
}

int CGame::FlashActiveMember() {
  const std::int32_t kept = settings.fxDelay;
  settings.fxDelay = kFlashDelayMs;
  const int shown = ShowPartyFX(kFlashEffect, 0);
  settings.fxDelay = kept;
  return shown;
}

int CGame::EndPlayerTurnPM() {
  CPartyList* party = turn.party.get();
  int loops = 0;
  for (;;) {
    // 1. and 2.
    CheckPMTick();
    if (!turn.splitTurn || !party) return StartPlayerTurn();
    bool endOfRound = false;
    const int passed = PassSplitTurn(party, &endOfRound);
    if (passed != kTurnGoesOn) return passed;

    // 6. The member acts unless it must wait.
    if (!SplitMemberWaits()) {
      if (endOfRound) {
        CheckRunTurnScript();
        if (!turn.running) return 1;
      }
      world.stepDirection = 0;
      return ShowCommandPrompt();
    }
    // 7. A window closed while every member waits ends the turns.
    if (AIsQuitting()) return 1;
    if (loops > kTurnLoopLimit && AskTurnLooping(loops)) return 1;
    if (loops > kTurnLoopLimit) loops = 0;
    ++loops;
    if (endOfRound) CheckRunTurnScript();
    if (!turn.running) return 1;
  }
}

// 3. to 5. The turn passes to the next member; a round that ends brings the world's turn.
// kTurnGoesOn when the member now active is to act, else the party turn's result.
int CGame::PassSplitTurn(CPartyList* party, bool* endOfRound) {
  for (;;) {
    int slot = 0;
    CGPC* next = ChooseNextMember(party, &slot, endOfRound);
    if (!next || !SwitchToMember(next, slot)) return 0;
    if (!*endOfRound) return kTurnGoesOn;
    const int round = EndSplitRound();
    if (round != kChooseAgain) return round;
    *endOfRound = false;  // a new round starts with the next member chosen
  }
}

// 3. The next member in slot order that is in play, alive and not standing on an earlier
// member's square; passing the last slot ends a round. nullptr on an error.
CGPC* CGame::ChooseNextMember(CPartyList* party, int* slot, bool* endOfRound) {
  const int count = party->GetCount();
  *slot = turn.splitTurn;
  for (int tries = 0; tries < count; ++tries) {
    if (++*slot > count) {
      *slot = 1;
      *endOfRound = true;
    }
    CGPC* member = GetPartyMember(party, *slot);
    if (!InPlay(member) || member->creature->hp <= 0) continue;
    const int stacked = CheckStackedPM(party, *slot);
    if (stacked == 0) return nullptr;
    if (stacked == 1) return member;
  }
  PrintMessage("ERROR (EndPlayerTurnPM): No valid party member found");
  return nullptr;
}

// 4. The leaving member keeps its turn state in its record; the new one brings its own. 0
// when the display cannot follow.
int CGame::SwitchToMember(CGPC* next, int slot) {
  CGPC* leaving = turn.currentPC;
  if (leaving) {
    if (leaving->creature) leaving->creature->delay = turn.skipTurns;
    leaving->stepDirection = world.stepDirection;
    leaving->pendingTerrainSteps = turn.pendingTerrainSteps;
    leaving->terrainEffect = turn.terrainEffect;
    leaving->terrainStepCount = turn.terrainStepCount;
    leaving->terrainEffectTimer = static_cast<std::uint8_t>(turn.terrainEffectCounter);
  }
  ActivateMember(next);
  turn.splitTurn = static_cast<std::uint8_t>(slot);
  CGCreature* self = next->creature;
  world.partyX = self->x;
  world.partyY = self->y;
  if (self->facing != 255) world.facing = self->facing;
  turn.skipTurns = self->delay;
  world.stepDirection = next->stepDirection;
  turn.pendingTerrainSteps = next->pendingTerrainSteps;
  turn.terrainEffect = next->terrainEffect;
  turn.terrainStepCount = next->terrainStepCount;
  turn.terrainEffectCounter = next->terrainEffectTimer;
  if (const CGMapData* data = world.mapData.get(); data && data->postTrigger) {
    const int fired = CheckPosTriggers(self, data->postTrigger);
    if (fired == 0) PrintMessage("ERROR (EndPlayerTurnPM): Trigger %d failed to run normally", data->postTrigger);
    if (fired == 2) PrintMessage("ERROR (EndPlayerTurnPM): Invalid trigger %d", data->postTrigger);
  }
  if (!DisplayMoveLocked(world.partyX, world.partyY)) {
    PrintMessage("ERROR (EndPlayerTurnPM): Could not move display to %d %d", world.partyX, world.partyY);
    return 0;
  }
  DrawStatusPanel();
  if (next->maxSp == 0) ClearStatusLine(kStatusSP);
  RedrawAll();
  PrintMessage("TURN: %s", NameOf(next));
  FlashActiveMember();
  return 1;
}

// 5. The world's turn after a round: kTurnGoesOn when the active member is to act,
// kChooseAgain when it died in that turn, else the result the party's turn ends with.
int CGame::EndSplitRound() {
  const int round = EndPartyTurn();
  if (round == 0) return 0;
  if (!turn.running) return 1;
  if (!turn.splitTurn) {
    if (round == 2) return 1;
    if (!turn.skipTurns) return StartPlayerTurn();
    --turn.skipTurns;
    return EndPlayerTurn();
  }
  if (turn.currentPC->creature->hp <= 0) return kChooseAgain;
  if (displays.redrawNeeded && !RedrawAll()) return 0;
  return kTurnGoesOn;
}

// 6. A delayed or sleeping member waits this turn; true when it does.
bool CGame::SplitMemberWaits() {
  CGPC* acting = turn.currentPC;
  if (turn.skipTurns) {
    --turn.skipTurns;
    turn.fastSkipTurns = 0;
    PrintMessage("%s is delayed!", NameOf(acting));
    return true;
  }
  if (ActiveAsleep()) {
    PrintMessage("%s is asleep!", NameOf(acting));
    return true;
  }
  return false;
}

int CGame::EndPartyTurn() {
  if (CheckWin()) return 1;
  if (!turn.extraTurns) FoodTick();
  if (!turn.extraTurns) LightTick();
  if (!turn.extraTurns && settings.wind) WindTick();
  if (turn.creaturesMove && !turn.extraTurns) {
    const int pass = CreatureTurns(1);
    if (pass == 0) return 0;
    if (pass == 1) {
      DrawStatusPanel();
      return 1;
    }
  }
  if (!CheckPCVehicle()) return 0;
  if (!turn.running && ActiveCharacterDied(*this)) return 1;
  const int deaths = CheckPartyDeaths(turn.party.get());
  if (deaths == 1) {
    CheckPCDead();
    if (!turn.running) return 1;
  } else if (deaths == 2) {
    DrawStatusPanel();
    PrintMessage("The party remaining here is dead!");
    PressAnyKey();
    if (turn.inZoomMap) return RetreatZoomMap(1) ? 2 : 0;
    turn.skipTurns = 0;
    const std::uint8_t exit = world.exitBorder;
    if (exit >= 1 && exit <= 4) {
      // The border move changes the map and ends that turn itself.
      const int side = exit - 1;
      int x = 0, y = 0;
      if (BorderMove(&x, &y, GetEdgeBorder(side), side, 0) == 1) return 2;
      PrintMessage("ERROR (EndPartyTurn): Failed to exit map properly");
      return 0;
    }
    if (exit != kExitThroughLocation) {
      PrintMessage("ERROR (EndPartyTurn): Could not resolve party exit");
      return 0;
    }
    if (world.borderDirection == 4 || world.borderDirection == 5) {
      if (KlimbDescend(world.borderDirection == 4 ? 0 : 1)) return 2;
      PrintMessage("ERROR (EndPartyTurn): Failed to exit map properly");
      return 0;
    }
    const CGPC* offMap = nullptr;
    for (int slot = 1; slot <= turn.party->GetCount() && !offMap; ++slot) {
      const CGPC* member = GetPartyMember(turn.party.get(), slot);
      if (member && member->creature && !InPlay(member) && member->creature->hp > 0) offMap = member;
    }
    if (!offMap) {
      PrintMessage("ERROR (EndPartyTurn): Could not get offmap char");
      return 0;
    }
    CGLocation* location = GetLocationAt(offMap->creature->x, offMap->creature->y, 1);
    if (!location) {
      PrintMessage("ERROR (EndPartyTurn): Could not resolve party exit");
      return 0;
    }
    world.partyX = offMap->creature->x;
    world.partyY = offMap->creature->y;
    if (!UseLocation(location)) {
      PrintMessage("ERROR (EndPartyTurn): Failed to exit map properly");
      return 0;
    }
    DrawStatusPanel();
    return 1;
  }
  if (!turn.extraTurns) CheckRandomEnc();
  return 1;
}
