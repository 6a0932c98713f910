// The game object's target cursor on the overhead view, the map position it chooses (kept as
// the last target) and the ranged attack prompt.
#include <cstdlib>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "display/map_display.h"
#include "display/tile_overlay.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/sound_set.h"
#include "game/game.h"
#include "platform/keys.h"
#include "rules/rule_utils.h"

namespace {

struct CursorStep {
  int key;
  int dx, dy;
  const char* name;
};

constexpr CursorStep kCursorSteps[] = {
    {plat::kVkLeft, -1, 0, "WEST"},
    {plat::kVkUp, 0, -1, "NORTH"},
    {plat::kVkRight, 1, 0, "EAST"},
    {plat::kVkDown, 0, 1, "SOUTH"},
};

constexpr std::uint16_t kBlockedSound = 3;
constexpr std::uint16_t kRangedMissSound = 10;
constexpr std::uint16_t kRangedHitSound = 11;

}  // namespace

int CGame::SelectRangedTarget(int* dx, int* dy, int* cancelled, int range) {
  CMDisplay* d = ActiveMap();
  if (!d || !displays.displayOn) {
    if (cancelled) *cancelled = 1;
    return 1;
  }
  if (!dx || !dy || !cancelled) {
    PrintMessage("ERROR (SelectRangedTarget): Position required");
    return 0;
  }
  *cancelled = 1;
  CTileOverlay cursor;  // released on every way out, so no mark stays on the view
  if (!cursor.Attach(d)) return 0;

  int partyCol = 0, partyRow = 0, viewW = 0, viewH = 0;
  if (displays.screenLock) {
    partyCol = displays.lockCol;
    partyRow = displays.lockRow;
  } else {
    d->GetViewCenter(&partyCol, &partyRow);
  }
  d->GetViewSize(&viewW, &viewH);
  const auto inView = [&](int col, int row) { return col >= 0 && row >= 0 && col < viewW && row < viewH; };
  // A cell beyond the map's edge counts only where the edge wraps: what it shows is then a
  // cell of the map, the one the attack reaches.
  const auto onMap = [&](int col, int row) {
    int x = 0, y = 0;
    if (d->ScreenToMap(&x, &y, col, row)) return true;
    std::uint16_t tile = 0;
    return GetTileLinked(&x, &y, &tile) == 0;
  };
  struct Target {
    int distance;
    bool blocked;  // out of sight
    bool valid;    // Return takes it
  };
  const auto judge = [&](int col, int row) {
    Target t{TileDistance(std::abs(col - partyCol), std::abs(row - partyRow)), false, false};
    int sight = 1;
    CheckScreenLOS(&sight, partyCol, partyRow, col, row);
    t.blocked = sight == 2;
    t.valid = t.distance <= range && !t.blocked && onMap(col, row);
    return t;
  };

  int col = partyCol + *dx, row = partyRow + *dy;
  Target target = inView(col, row) ? judge(col, row) : Target{0, false, false};
  if (!target.valid) {  // the party's own cell instead
    col = partyCol;
    row = partyRow;
    target = {0, false, true};
  }
  if (!cursor.Draw(col, row, kOverlayBorder, nullptr)) return 0;
  PrintMessage("DIST: %d", target.distance);
  ShowCommandPrompt();

  for (;;) {
    const int key = InputKey();
    if (key == 0 || AIsQuitting()) break;  // quitting cancels
    if (key == plat::kVkReturn) {
      if (!target.valid) continue;
      *dx = col - partyCol;
      *dy = row - partyRow;
      *cancelled = 0;
      break;
    }
    if (key == plat::kVkEscape) break;
    if (key == plat::kVkSpace) {
      PrintMessage("CENTER");
      col = partyCol;
      row = partyRow;
    } else {
      const CursorStep* step = nullptr;
      for (const CursorStep& s : kCursorSteps)
        if (s.key == key) step = &s;
      if (!step) continue;
      PrintMessage("%s", step->name);
      if (!inView(col + step->dx, row + step->dy)) {
        PrintMessage("BLOCKED!");
        PlaySound(kBlockedSound, kSoundPlayWait);
        ShowCommandPrompt();
        continue;
      }
      col += step->dx;
      row += step->dy;
    }
    target = judge(col, row);
    if (target.blocked)
      PrintMessage("DIST: %d (BLOCKED)", target.distance);
    else
      PrintMessage("DIST: %d", target.distance);
    if (!cursor.Draw(col, row, target.valid ? kOverlayBorder : kOverlayBorderX, nullptr)) return 0;
    ShowCommandPrompt();
  }
  cursor.Release();
  return 1;
}

int CGame::SelectTargetPos(int* x, int* y, int* cancelled, int range) {
  int dx = 0, dy = 0;
  if (targeting.lastTargetX >= 0 && targeting.lastTargetY >= 0) {
    dx = targeting.lastTargetX - world.partyX;
    dy = targeting.lastTargetY - world.partyY;
  }
  if (!x || !y) return SelectRangedTarget(nullptr, nullptr, cancelled, range);
  if (!SelectRangedTarget(&dx, &dy, cancelled, range)) return 0;
  if (!cancelled || *cancelled) return 1;
  int tx = world.partyX + dx, ty = world.partyY + dy;
  std::uint16_t tile = 0;
  GetTileLinked(&tx, &ty, &tile);  // a cell beyond a wrapping edge is carried into the map
  targeting.lastTargetX = static_cast<std::int16_t>(tx);
  targeting.lastTargetY = static_cast<std::int16_t>(ty);
  *x = tx;
  *y = ty;
  return 1;
}

int CGame::SelectAttackTarget(const char* label) {
  const char* name = label ? label : "ATTACK";
  PrintNewLine();
  const CGPC* pc = turn.currentPC;
  const CGCreatureDef* def = pc && pc->creature ? pc->creature->def : nullptr;
  if (!def) return 0;
  int x = 0, y = 0, cancelled = 1;
  if (!SelectTargetPos(&x, &y, &cancelled, def->range)) return 0;
  if (cancelled) {
    if (GetMessageLevel() >= 4)
      PrintMessage("%s -- NONE!", name);
    else
      PrintMessage("%s--NONE!", name);
    return ShowCommandPrompt();
  }
  PrintPrompt("%s", name);
  sound.missSound = kRangedMissSound;
  sound.hitSound = kRangedHitSound;
  return PCAttackPos(x, y, 1);
}
