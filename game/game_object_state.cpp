// The game object's creature-state overlay: the creatures in the overhead view marked by
// colour for the state asked (not met, not attacking, wounded, delayed, allies) until a key.
#include <cstdint>
#include <memory>
#include <new>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/npc_def.h"
#include "data/pc.h"
#include "display/map_display.h"
#include "display/standard_fx.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "game/game.h"

namespace {

// The states a cell can be marked for.
constexpr int kStateCreatures = 1, kStateNotMet = 2, kStateNotAttacking = 3, kStateWounded = 4,
              kStateDelayed = 5, kStateAllies = 6;
// An NPC of this kind is scenery: it is not marked as a creature.
constexpr std::uint16_t kNPCKindScenery = 8;
// The one effect type drawn for every state; marks differ only in the colour set before each cell.
constexpr int kDotsEffect = 5;

struct Rgb {
  std::uint8_t r, g, b;
};

// Codes 1 and 2 have no case of their own, so both come out white. Code 0 means no mark and is
// skipped before the colour is looked up.
Rgb CodeColour(int code) {
  switch (code) {
    case 3: return {0, 0, 0};
    case 4: return {255, 0, 0};
    case 5: return {0, 255, 0};
    case 6: return {0, 0, 255};
    case 7: return {255, 255, 0};
    case 8: return {127, 127, 127};
    default: return {255, 255, 255};
  }
}

bool IsAlly(const CGCreature& c) { return (c.attackTargets & kAttackTargetPCEnemies) != 0; }

// Any one of these conditions is enough, whatever the creature's attitude to the party.
bool HeldBack(const CGCreature& c) {
  return c.aiMode == kAIRetreat || c.aiMode == kAICornered || c.retreat || c.delay || c.sleepEffect ||
         c.legsParalyzed || c.armsParalyzed;
}

bool AttacksParty(const CGCreature& c) {
  return c.aiMode == kAIHostile || c.aiMode == kAIEnraged || c.aiMode == kAIAttack;
}

// The code of a creature for the state asked; member: it is a party member.
int StateCode(int mode, const CGCreature& c, bool member) {
  switch (mode) {
    case kStateCreatures:
      return 1;
    case kStateNotMet:
      return !member && !(c.stateFlags & kCreatureMet) ? 1 : 0;
    // The order decides: a hostile creature that is asleep is caught by HeldBack and gets 2
    // (white), not 5 (green), and an ally gets 6 (blue) even when delayed.
    case kStateNotAttacking:
      if (member || IsAlly(c)) return 6;
      if (HeldBack(c)) return 2;
      return AttacksParty(c) ? 5 : 0;
    case kStateWounded: {
      // A creature without a definition or with no maximum gets no mark, which also keeps the
      // division below from dividing by zero.
      const int most = c.def ? c.def->hp : 0;
      if (most <= 0) return 0;
      // Whole-number division rounds down: 199 of 400 gives 49 and code 4 (red), 200 gives 50 and
      // code 7 (yellow), 399 gives 99 and still 7, and 400 gives 100 and no mark.
      const long percent = 100L * c.hp / most;
      return percent < 50 ? 4 : percent >= 100 ? 0 : 7;
    }
    case kStateDelayed:
      return c.delay ? 1 : 0;
    case kStateAllies:
      return member ? 6 : IsAlly(c) ? 1 : 0;
    default:
      return 0;
  }
}

}  // namespace

// Works in two passes: the first stores a code for each view cell, the second draws the non-zero
// ones. Darkness or no active overhead view returns 1, as nothing failed; 0 is kept for errors.
int CGame::ShowGObjectState(int mode) {
  constexpr const char* kRoutine = "ShowGObjectState";
  if (displays.dark) {
    PrintMessage("IT IS TOO DARK!");
    return 1;
  }
  // The marks are drawn over the overhead view; a first-person view has no cells to mark.
  CMDisplay* d = displays.displayOn ? ActiveMap() : nullptr;
  if (!d) return 1;
  CBArray* screenTiles = d->GetScreenTileMap();
  if (!screenTiles) {
    PrintMessage("ERROR (%s): Could not get screen tile map", kRoutine);
    return 0;
  }
  std::uint8_t* data = nullptr;
  if (!screenTiles->GetDataOut(&data) || !data) {
    PrintMessage("ERROR (%s): Could not get screen tile map array", kRoutine);
    return 0;
  }
  // The bytes are read as 16-bit tile numbers, row after row, viewW to a row; codes uses the same
  // index.
  const auto* tiles = reinterpret_cast<const std::uint16_t*>(data);
  int viewW = 0, viewH = 0;
  d->GetViewSize(&viewW, &viewH);
  // The trailing parentheses zero the array, so cells the first pass skips stay unmarked.
  std::unique_ptr<std::uint8_t[]> codes(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(viewW) * viewH]());
  if (!codes) {
    PrintMessage("ERROR (%s): Could not init FX map", kRoutine);
    return 0;
  }
  bool any = false;
  for (int row = 0; row < viewH; ++row)
    for (int col = 0; col < viewW; ++col) {
      int x = 0, y = 0;
      const std::size_t i = static_cast<std::size_t>(row) * viewW + col;
      if (!tiles[i] || !d->ScreenToMap(&x, &y, col, row)) continue;
      CGCreature* creature = GetCreatureAt(x, y, 0);
      if (creature && creature->npcDef && creature->npcDef->kind == kNPCKindScenery) creature = nullptr;
      bool member = creature && creature->def && creature->def->aiMode == kAIModePC;
      // In a split party a cell without a creature may hold another member. The active member is
      // left out here, and one found is marked as a member whatever its definition says.
      if (!creature && turn.splitTurn) {
        const CGPC* pc = GetPartyMemberAt(x, y);
        if (pc && pc != turn.currentPC) {
          creature = pc->creature;
          member = true;
        }
      }
      if (!creature) continue;
      codes[i] = static_cast<std::uint8_t>(StateCode(mode, *creature, member));
      // Stays true once a cell is marked; if none is, the drawing pass is skipped, but the key is
      // still waited for.
      any = any || codes[i];
    }
  CStandardFX fx;
  if (!fx.Init(d) || !fx.SetType(kDotsEffect)) {
    PrintMessage("ERROR (%s): Could not init FX object", kRoutine);
    return 0;
  }
  for (int row = 0; row < viewH && any; ++row)
    for (int col = 0; col < viewW; ++col) {
      const int code = codes[static_cast<std::size_t>(row) * viewW + col];
      if (!code) continue;
      const Rgb c = CodeColour(code);
      fx.SetColor(c.r, c.g, c.b);
      // The effect takes screen cells, so the map position is worked out again only for the
      // message.
      if (!fx.Apply(col, row)) {
        int x = 0, y = 0;
        d->ScreenToMap(&x, &y, col, row);
        PrintMessage("ERROR (%s): Error in draw function at pos %d %d", kRoutine, x, y);
        return 0;
      }
    }
  PressAnyKey();
  fx.RestoreAnimate();
  return RedrawAll();
}
