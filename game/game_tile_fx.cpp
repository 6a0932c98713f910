// The game object's tile-animation effects: a tile's frames played over one cell or over
// every cell of the overhead view, cycle after cycle, for a number of cycles and as long as
// their sound lasts.
#include <cstdint>

#include "display/fx_definition.h"
#include "display/map_display.h"
#include "display/tile.h"
#include "display/tile_overlay.h"
#include "display/tile_set.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/sound_set.h"
#include "game/animation_hold.h"
#include "game/game.h"

namespace {

constexpr int kMaxCycles = 99;
constexpr int kDefaultFrameDelayMs = 100;

// The effect's sound, played kept so that the cycles can poll it; one still playing when the
// effect ends (after its last cycle, or on a failure) is stopped.
class CKeptSound {
 public:
  ~CKeptSound() {
    if (sound_) PlaySoundMode(sound_, kSoundStop);
  }
  // 1 also when there is nothing to play (no ID, or the game's sound off); 0 for a sound the
  // set lacks or one that cannot start.
  int Start(CGame& game, std::uint16_t id) {
    if (!id || !game.sound.soundOn) return 1;
    sound_ = GetSoundByID(game.scenario.soundSet.get(), id);
    if (!sound_ || !PlaySoundMode(sound_, kSoundPlayKept)) {
      sound_ = nullptr;
      return 0;
    }
    return 1;
  }
  bool Finished() {
    if (sound_ && PlaySoundMode(sound_, kSoundReap)) sound_ = nullptr;
    return !sound_;
  }

 private:
  CWaveSound* sound_ = nullptr;
};

CTile* ExactTile(CTileSet* set, std::uint16_t id) {
  int index = 0;
  return set && set->FindIndex(id, &index) ? set->GetAt(index) : nullptr;
}

CTileOverlayParams OverlayParams(const CTileFXParams* params) {
  CTileOverlayParams out;
  if (params) {
    out.R = params->R;
    out.G = params->G;
    out.B = params->B;
    out.skipEmpty = params->skipEmpty;
  }
  return out;
}

unsigned FrameDelay(const CTileFXParams* params) {
  return params && params->delay >= 0 ? static_cast<unsigned>(params->delay) : kDefaultFrameDelayMs;
}

// Cycles of the tile's frames over the display, each frame drawn by draw (overlay, params with
// that frame) and shown for the frame delay, until at least cycles have run and the sound has
// ended, at most kMaxCycles; the display as it was at the end. 1/0.
template <typename Draw>
int PlayTileFX(CGame& game, CMDisplay* d, const CTile& tile, int cycles, std::uint16_t soundId,
               const CTileFXParams* params, CTileOverlayParams op, Draw draw) {
  CKeptSound sound;
  if (!sound.Start(game, soundId)) return 0;
  CAnimationHold<CMDisplay> still(d);
  CTileOverlay overlay;
  if (!overlay.Attach(d)) return 0;
  const unsigned delay = FrameDelay(params);
  int played = 1;
  for (int done = 0; played && done < kMaxCycles && !AIsQuitting();) {
    for (int i = 0; played && i < tile.GetFrameCount(); ++i) {
      op.frameId = tile.frames[i];
      played = draw(overlay, op);
      if (played) ASleep(delay);
    }
    ++done;
    if (done >= cycles && sound.Finished()) break;
  }
  return overlay.Release() && played ? 1 : 0;
}

}  // namespace

int CGame::TileOLFX(int x, int y, std::uint16_t tileId, int cycles, std::uint16_t soundId,
                    const CTileFXParams* params) {
  CMDisplay* d = displays.displayOn ? ActiveMap() : nullptr;
  if (!d) {
    PlaySound(soundId, kSoundPlayWait);
    return 1;
  }
  int col = 0, row = 0;
  if (!d->MapToScreen(&col, &row, x, y)) return 1;
  const auto failed = [] {
    PrintMessage("ERROR (TileOLFX)");
    return 0;
  };
  const CTile* tile = ExactTile(displays.ohTileSet, tileId);
  if (!tile || tile->GetFrameCount() < 1) return failed();
  CTileOverlayParams op = OverlayParams(params);
  op.skipEmpty = 0;
  op.singleFrame = tile->GetFrameCount() == 1 ? 1 : 0;
  const auto draw = [col, row](CTileOverlay& overlay, const CTileOverlayParams& p) {
    return overlay.Draw(col, row, kOverlayFrame, &p);
  };
  return PlayTileFX(*this, d, *tile, cycles, soundId, params, op, draw) ? 1 : failed();
}

int CGame::TileOLFXMulti(std::uint16_t tileId, int cycles, std::uint16_t soundId, const CTileFXParams* params) {
  CMDisplay* d = displays.displayOn ? ActiveMap() : nullptr;
  if (!d) {
    PlaySound(soundId, kSoundPlayWait);
    return 1;
  }
  const auto failed = [] {
    PrintMessage("ERROR (TileOLFXMulti)");
    return 0;
  };
  const CTile* tile = ExactTile(displays.ohTileSet, tileId);
  if (!tile || tile->GetFrameCount() < 1) return failed();
  const auto draw = [](CTileOverlay& overlay, const CTileOverlayParams& p) {
    return overlay.DrawView(kOverlayFrame, 0, &p);
  };
  return PlayTileFX(*this, d, *tile, cycles, soundId, params, OverlayParams(params), draw) ? 1 : failed();
}
