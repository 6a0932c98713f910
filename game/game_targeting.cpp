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

struct Target {
  int distance;
  bool blocked;  // out of sight
  bool valid;    // Return takes it
};

// What the cursor is judged by: the party's cell in the view, the view's size and the range.
struct CursorView {
  CGame& game;
  CMDisplay* d;
  int partyCol = 0, partyRow = 0;
  int width = 0, height = 0;
  int range = 0;

  bool InView(int col, int row) const { return col >= 0 && row >= 0 && col < width && row < height; }
  // A cell beyond the map's edge counts only where the edge wraps: what it shows is then a
  // cell of the map, the one the attack reaches.
  bool OnMap(int col, int row) const {
    int x = 0, y = 0;
    if (d->ScreenToMap(&x, &y, col, row)) return true;
    std::uint16_t tile = 0;
    return game.GetTileLinked(&x, &y, &tile) == 0;
  }
  Target Judge(int col, int row) const {
    Target t{TileDistance(std::abs(col - partyCol), std::abs(row - partyRow)), false, false};
    int sight = 1;
    game.CheckScreenLOS(&sight, partyCol, partyRow, col, row);
    t.blocked = sight == 2;
    t.valid = t.distance <= range && !t.blocked && OnMap(col, row);
    return t;
  }
};

// Space centres the cursor and an arrow steps it: false for another key or a step out of
// the view, which leaves it where it was.
bool MoveCursor(CGame& game, const CursorView& view, int key, int* col, int* row) {
  if (key == plat::kVkSpace) {
    PrintMessage("CENTER");
    *col = view.partyCol;
    *row = view.partyRow;
    return true;
  }
  const CursorStep* step = nullptr;
  for (const CursorStep& s : kCursorSteps)
    if (s.key == key) step = &s;
  if (!step) return false;
  PrintMessage("%s", step->name);
  if (!view.InView(*col + step->dx, *row + step->dy)) {
    PrintMessage("BLOCKED!");
    game.PlaySound(kBlockedSound, kSoundPlayWait);
    game.ShowCommandPrompt();
    return false;
  }
  *col += step->dx;
  *row += step->dy;
  return true;
}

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

  CursorView view{*this, d};
  view.range = range;
  if (displays.screenLock) {
    view.partyCol = displays.lockCol;
    view.partyRow = displays.lockRow;
  } else {
    d->GetViewCenter(&view.partyCol, &view.partyRow);
  }
  d->GetViewSize(&view.width, &view.height);

  int col = view.partyCol + *dx, row = view.partyRow + *dy;
  Target target = view.InView(col, row) ? view.Judge(col, row) : Target{0, false, false};
  if (!target.valid) {  // the party's own cell instead
    col = view.partyCol;
    row = view.partyRow;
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
      *dx = col - view.partyCol;
      *dy = row - view.partyRow;
      *cancelled = 0;
      break;
    }
    if (key == plat::kVkEscape) break;
    if (!MoveCursor(*this, view, key, &col, &row)) continue;
    target = view.Judge(col, row);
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
