// The game object's ring effects: the rings around a position marked with a tile in the
// overhead view, or drawn over with a standard effect, for the length of their sound; beyond
// the first ring only the cells in sight of the centre.
#include <cstdint>

#include "display/fx_definition.h"
#include "display/map_display.h"
#include "display/standard_fx.h"
#include "framework/circle_iterator.h"
#include "framework/console.h"
#include "framework/sound_set.h"
#include "game/game.h"

namespace {

constexpr const char* kRoutine = "FXCircleIterator";
constexpr int kMaxPositions = 255;
constexpr int kLOSBlocked = 2;
constexpr std::uint8_t kFXClassStandard = 1;

// mark (x, y) for each position of rings 1 .. range around (x, y) that lies on the map and,
// beyond the first ring, in sight of the centre; at most kMaxPositions are taken from the
// rings. 1, or 0 after the failure's line (mark prints its own).
template <typename Mark>
int ForEachRingPosition(CGame& game, int x, int y, int range, Mark mark) {
  CCircleIterator rings;
  if (range < 1 || !rings.Init(1, range)) {
    PrintMessage("ERROR (%s): Could not init iterator", kRoutine);
    return 0;
  }
  rings.SetCenter(x, y);
  for (int taken = 0; taken < kMaxPositions; ++taken) {
    int px = 0, py = 0;
    const int next = rings.Next(&px, &py);
    if (next == 3) return 1;
    if (next != 1) {
      PrintMessage("ERROR (%s): Error in iterator", kRoutine);
      return 0;
    }
    if (px < 0 || py < 0 || px >= game.world.Width() || py >= game.world.Height()) continue;
    if (rings.GetRadius() >= 2) {
      int sight = 1;
      game.CheckLOS(&sight, x, y, px, py);
      if (sight == kLOSBlocked) continue;
    }
    if (!mark(px, py)) return 0;
  }
  return 1;
}

}  // namespace

int CGame::FXCircleIterator(int x, int y, int range, int includeCentre, std::uint16_t tileId,
                            std::uint16_t soundId) {
  CMDisplay* d = displays.displayOn ? ActiveMap() : nullptr;
  if (!d) {
    PlaySound(soundId, kSoundPlayWait);
    return 1;
  }
  // Cells out of view are not shown; the rest take the tile until the view is redrawn.
  const auto place = [&](int px, int py) {
    d->SetScreenTileAt(px, py, tileId);
    return 1;
  };
  if (!ForEachRingPosition(*this, x, y, range, place)) return 0;
  if (includeCentre) place(x, y);
  if (!d->Refresh()) {
    PrintMessage("ERROR (%s): Could not redraw (apply temporary changes)", kRoutine);
    RedrawAll();
    return 0;
  }
  WaitForEffect(soundId);
  if (!RedrawAll()) {
    PrintMessage("ERROR (%s): Could not redraw (restore without changes)", kRoutine);
    return 0;
  }
  return 1;
}

int CGame::FXCircleIteratorEx(int x, int y, int range, int includeCentre, const CFXDefinition* def) {
  if (!def) {
    PrintMessage("ERROR (%s): FX definition param missing", kRoutine);
    return 0;
  }
  CMDisplay* d = displays.displayOn ? ActiveMap() : nullptr;
  if (!d) {
    PlaySound(def->soundId, kSoundPlayWait);
    return 1;
  }
  // Drawn straight over each cell in view (the display's animation held until it is done), or
  // the definition's tile in the screen tile map.
  CStandardFX fx;
  int shown = 0;
  if (def->fxClass == kFXClassStandard) {
    if (!fx.Init(d)) {
      PrintMessage("ERROR (%s): Could not init standard FX object", kRoutine);
      return 0;
    }
    fx.SetType(def->type);
    fx.SetColor(def->R, def->G, def->B);
    fx.SetFrameId(def->tileId);
    fx.SetPostMode(def->postMode);
    const auto apply = [&](int px, int py) {
      int col = 0, row = 0;
      if (!d->MapToScreen(&col, &row, px, py)) return 1;
      if (fx.Apply(col, row)) return 1;
      PrintMessage("ERROR (%s): Error in draw function for pos %d %d", kRoutine, px, py);
      return 0;
    };
    shown = ForEachRingPosition(*this, x, y, range, apply) && (!includeCentre || apply(x, y));
  } else {
    const auto place = [&](int px, int py) {
      d->SetScreenTileAt(px, py, def->tileId);
      return 1;
    };
    shown = ForEachRingPosition(*this, x, y, range, place);
    if (shown && includeCentre) place(x, y);
    if (shown && !d->Refresh()) {
      PrintMessage("ERROR (%s): Could not redraw (apply temporary changes)", kRoutine);
      shown = 0;
    }
  }
  if (shown) WaitForEffect(def->soundId);
  if (!RedrawAll()) {
    if (shown) PrintMessage("ERROR (%s): Could not redraw (restore without changes)", kRoutine);
    return 0;
  }
  fx.RestoreAnimate();
  fx.Free();
  return shown;
}
