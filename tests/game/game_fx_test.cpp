// The map effects on the demo game, read at the headless pause hook while they show and after:
// ShowFX by type on the overhead view, the first-person flash, tile animations over a cell and
// over the view (their cycles, their sound, their cap, a failure halfway), the creature-state
// overlay's colours, and what the cell, tile and ring effects do on a first-person map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/creature.h"
#include "display/fx_definition.h"
#include "display/map_display.h"
#include "display/vm_display.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "framework/shell.h"
#include "framework/sound_set.h"
#include "framework/text_display.h"
#include "framework/vpi_list.h"
#include "framework/wave_sound.h"
#include "framework/wave_test_files.h"
#include "game/game.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/messages.h"
#include "platform/wave_out.h"
#include "platform/window.h"
#include "support/demo_game_fixture.h"

namespace {

constexpr int kCell = 32;
constexpr std::uint32_t kWhite = 0x00FFFFFFu, kBlack = 0u, kRed = 0x00FF0000u;
constexpr std::uint16_t kSparks = 60;     // a tile of three frames: grass and both deep waters
constexpr std::uint16_t kLongSound = 40;  // five seconds
constexpr std::uint16_t kHitSound = 5;    // 160 ms
constexpr std::uint16_t kOrbitSound = 30;  // one second

// What the surface showed at one pause of the clock.
struct Pause {
  plat::PauseKind kind;
  unsigned ms;
  std::uint64_t at;
  std::vector<std::uint32_t> cell;  // the watched cell's pixels, top row first
  int animate;
};

class GameFXTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    // A tile of three frames for the tile animations, and a long sound.
    std::string tiles = ReadTextFile("DATA1/TILESET.dat");
    tiles.replace(tiles.find("T: 1 1 ;"), 0, "T: 60 1 2 3 ; UNBLOCKED LAND 0 \"Sparks\"\n");
    WriteTextFile("DATA1/TILESET.dat", tiles);
    WriteTextFile("DATA1/40.wav", WaveBytes(5000));
    WriteTextFile("DATA1/SSET.dat", ReadTextFile("DATA1/SSET.dat") + "S: 40 40\n");
    ASSERT_NE(StartDemo(), nullptr) << AllText();
    d = ui->ohDisplay.get();
    // The grass (frame 1) gets a black top-left quarter, so that each post mode shows.
    auto* grass = static_cast<std::uint8_t*>(ui->ohFrameSet->FindById(1));
    ASSERT_NE(grass, nullptr);
    for (int y = kCell / 2; y < kCell; ++y) std::memset(grass + (y * kCell) * 4, 0, kCell / 2 * 4);
    // Beside the fixture's text display, which would paint over what the effects draw.
    ASSERT_EQ(d->SetScreen(660, 0, -1, -1, 0), 1);
    display->Clear();
    ASSERT_EQ(game->RedrawAll(), 1);
    plat::SetPauseHook([this](plat::PauseKind kind, unsigned ms) {
      pauses.push_back({kind, ms, plat::NowMs(), Cell(watchCol, watchRow), d->GetAnimate()});
      if (onPause) onPause(pauses.size());
    });
  }
  void TearDown() override {
    plat::SetPauseHook(nullptr);
    DemoGameTest::TearDown();
  }

  // The pixels of a view cell of the overhead display, as the window shows them.
  std::vector<std::uint32_t> Cell(int col, int row) const {
    int sx = 0, sy = 0, w = 0, h = 0;
    d->GetScreenPos(&sx, &sy);
    const std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) out.push_back(surface[(sy + row * kCell + y) * w + sx + col * kCell + x]);
    return out;
  }
  static std::uint32_t At(const std::vector<std::uint32_t>& cell, int x, int y) { return cell[y * kCell + x]; }
  // The watched cell of a map position (the party stands at (20, 30), the view's centre (5, 5)).
  void Watch(int x, int y) {
    ASSERT_EQ(d->MapToScreen(&watchCol, &watchRow, x, y), 1);
    before = Cell(watchCol, watchRow);
  }
  int TimedPauses() const {
    int n = 0;
    for (const Pause& p : pauses) n += p.kind == plat::PauseKind::kTimedPause;
    return n;
  }

  CMDisplay* d = nullptr;
  std::vector<Pause> pauses;
  std::function<void(std::size_t)> onPause;
  int watchCol = 0, watchRow = 0;
  std::vector<std::uint32_t> before;
};

// Grass at (22, 32): its black quarter (8, 8) lies inside the disc, its grass (24, 24) too, its
// corner (0, 0) outside.
TEST_F(GameFXTest, ShowFXByTypeMarksTheCellOrFlashesTheViewAndGivesItBack) {
  const std::uint32_t grass = At(Cell(0, 0), 24, 24);
  struct Case {
    int type;
    std::uint32_t quarter, grassy, corner;  // pixels (8, 8), (24, 24) and (0, 0) during the effect
  };
  const Case cases[] = {
      {2, kWhite, kBlack, kBlack},  // a white disc, the tile's shape black
      {4, kRed, grass, kRed},       // red, the tile over it
      {1, kWhite, kBlack, kWhite},  // the whole view inverted
      {9, kWhite, kBlack, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Watch(22, 32);
    pauses.clear();
    EXPECT_EQ(game->ShowFX(c.type, 0, 22, 32), 1);
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0].kind, plat::PauseKind::kTimedPause);
    EXPECT_EQ(pauses[0].ms, 1000u);  // the effect delay
    EXPECT_EQ(pauses[0].animate, 0);
    EXPECT_EQ(At(pauses[0].cell, 8, 8), c.quarter);
    EXPECT_EQ(At(pauses[0].cell, 24, 24), c.grassy);
    EXPECT_EQ(At(pauses[0].cell, 0, 0), c.corner);
    EXPECT_EQ(Cell(watchCol, watchRow), before);
    EXPECT_EQ(d->GetAnimate(), 1);
  }
  // Type 0 and a cell out of view: only the sound, to its end.
  for (int type : {0, 4}) {
    SCOPED_TRACE(type);
    Watch(22, 32);
    pauses.clear();
    plat::ClearSoundLog();
    EXPECT_EQ(game->ShowFX(type, kHitSound, type ? 40 : 22, type ? 40 : 32), 1);
    ASSERT_EQ(plat::GetSoundLog().size(), 1u);
    EXPECT_EQ(plat::GetSoundLog()[0].soundId, kHitSound);
    EXPECT_EQ(TimedPauses(), 0);
    ASSERT_FALSE(pauses.empty());  // the sound's wait
    for (const Pause& p : pauses) EXPECT_EQ(p.cell, before);
  }
  EXPECT_EQ(AllText(), "");
}

TEST_F(GameFXTest, ACellEffectLastsAsLongAsItsSound) {
  Watch(22, 32);
  const std::uint64_t start = plat::NowMs();
  EXPECT_EQ(game->ShowFX(4, kOrbitSound, 22, 32), 1);
  EXPECT_GE(plat::NowMs() - start, 1000u);
  ASSERT_FALSE(pauses.empty());
  for (const Pause& p : pauses) EXPECT_EQ(At(p.cell, 8, 8), kRed);
  EXPECT_EQ(Cell(watchCol, watchRow), before);
}

// Two cycles of a three-frame tile without sound: six pictures 100 ms apart, each the frame over
// the cell; then the cell as it was.
TEST_F(GameFXTest, ATileAnimationPlaysItsCyclesOverTheCell) {
  const std::uint32_t grass = At(Cell(0, 0), 24, 24);
  auto* water = static_cast<const std::uint32_t*>(ui->ohFrameSet->FindById(2));
  auto* water2 = static_cast<const std::uint32_t*>(ui->ohFrameSet->FindById(3));
  // Frame pixel (24, 24) from the top is row 7 of the bottom-up frame.
  const std::uint32_t frames[3] = {grass, water[7 * kCell + 24] & 0xFFFFFFu, water2[7 * kCell + 24] & 0xFFFFFFu};
  Watch(22, 32);
  EXPECT_EQ(game->TileOLFX(22, 32, kSparks, 2, 0, nullptr), 1);
  ASSERT_EQ(pauses.size(), 6u);
  for (std::size_t i = 0; i < pauses.size(); ++i) {
    EXPECT_EQ(pauses[i].ms, 100u) << i;
    EXPECT_EQ(At(pauses[i].cell, 24, 24), frames[i % 3]) << i;
    if (i) {
      EXPECT_EQ(pauses[i].at - pauses[i - 1].at, 100u) << i;
    }
  }
  EXPECT_EQ(Cell(watchCol, watchRow), before);
  EXPECT_EQ(d->GetAnimate(), 1);
  // Not in view: nothing at all.
  pauses.clear();
  EXPECT_EQ(game->TileOLFX(40, 40, kSparks, 2, 0, nullptr), 1);
  EXPECT_TRUE(pauses.empty());
  EXPECT_EQ(AllText(), "");
}

TEST_F(GameFXTest, ATileAnimationRunsToTheEndOfItsSoundButNotPastNinetyNineCycles) {
  Watch(22, 32);
  // A second of sound outlasts two cycles of 300 ms: four cycles are played.
  EXPECT_EQ(game->TileOLFX(22, 32, kSparks, 2, kOrbitSound, nullptr), 1);
  EXPECT_EQ(TimedPauses(), 12);
  // Five seconds outlast 99 cycles of 30 ms: the effect stops there, and so does the sound.
  pauses.clear();
  CTileFXParams fast;
  fast.delay = 0;
  EXPECT_EQ(game->TileOLFX(22, 32, kSparks, 1, kLongSound, &fast), 1);
  EXPECT_EQ(TimedPauses(), 99 * 3);
  CWaveSound* sound = GetSoundByID(game->scenario.soundSet.get(), kLongSound);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->HasTrackedPlay(), 0);
  EXPECT_EQ(Cell(watchCol, watchRow), before);
  // A sound the set lacks fails the effect before anything is drawn.
  pauses.clear();
  EXPECT_EQ(game->TileOLFX(22, 32, kSparks, 1, 99, nullptr), 0);
  EXPECT_EQ(AllText(), "ERROR (TileOLFX)\n");
  EXPECT_TRUE(pauses.empty());
  EXPECT_EQ(d->GetAnimate(), 1);
}

// The whole-view form: every cell shows the frame, cells without a tile too unless skipped.
TEST_F(GameFXTest, ATileAnimationOverTheWholeView) {
  Watch(22, 32);
  EXPECT_EQ(game->TileOLFXMulti(kSparks, 1, 0, nullptr), 1);
  ASSERT_EQ(pauses.size(), 3u);
  const std::uint32_t water = static_cast<const std::uint32_t*>(ui->ohFrameSet->FindById(2))[7 * kCell + 24] & 0xFFFFFFu;
  EXPECT_EQ(At(pauses[1].cell, 24, 24), water);
  EXPECT_EQ(Cell(watchCol, watchRow), before);
  EXPECT_EQ(AllText(), "");
}

// The view shrinks under the effect at its second picture: the next draw fails, the effect
// says so and gives the display back; the next animation tick reads nothing it freed.
TEST_F(GameFXTest, AFailureHalfwayReleasesTheOverlayAndTheTickAfterItIsClean) {
  Watch(22, 32);
  onPause = [this](std::size_t n) {
    if (n == 2) d->SetScreen(-1, -1, 1, 1, 0);
  };
  EXPECT_EQ(game->TileOLFX(22, 32, kSparks, 2, kOrbitSound, nullptr), 0);
  EXPECT_EQ(AllText(), "ERROR (TileOLFX)\n");
  EXPECT_EQ(d->GetAnimate(), 1);
  onPause = nullptr;
  EXPECT_EQ(d->AnimateTick(0), 1);
  d->SetScreen(-1, -1, 11, 11, 0);
  EXPECT_EQ(game->RedrawAll(), 1);
  EXPECT_EQ(d->AnimateTick(0), 1);
}

// The creature-state overlay: the rat at (24, 34) in the colour of its code, on the odd columns
// of the odd rows, until a key.
TEST_F(GameFXTest, TheCreatureStateOverlayColoursTheRatByItsState) {
  CGCreature* rat = game->GetCreatureAt(24, 34, 0);
  ASSERT_NE(rat, nullptr);
  Watch(24, 34);
  struct Case {
    int mode;
    std::function<void(CGCreature*)> set;
    std::uint32_t dots;  // 0: not marked
  };
  const Case cases[] = {
      {2, [](CGCreature*) {}, kWhite},                              // not met
      {2, [](CGCreature* c) { c->stateFlags |= kCreatureMet; }, 0},  // met
      {3, [](CGCreature*) {}, 0x0000FF00u},                          // hostile: attacking
      {3, [](CGCreature* c) { c->delay = 2; }, kWhite},               // held back
      {3, [](CGCreature* c) { c->attackTargets = kAttackTargetPCEnemies; }, 0x000000FFu},  // an ally
      {4, [](CGCreature* c) { c->hp = 2; }, kRed},                   // wounded below half
      {4, [](CGCreature* c) { c->hp = 4; }, 0x00FFFF00u},            // wounded
      {6, [](CGCreature* c) { c->attackTargets = kAttackTargetPCEnemies; }, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    CGCreature saved;
    CopyCreature(rat, &saved);
    c.set(rat);
    std::vector<std::uint32_t> shown;
    plat::ScriptCheck([&] { shown = Cell(watchCol, watchRow); });
    plat::ScriptKey(plat::kVkSpace);
    EXPECT_EQ(game->ShowGObjectState(c.mode), 1);
    ASSERT_EQ(shown.size(), before.size());
    // Odd row 1 of the bottom-up frame is the second row from the bottom.
    EXPECT_EQ(At(shown, 1, kCell - 2), c.dots ? c.dots : At(before, 1, kCell - 2));
    EXPECT_EQ(At(shown, 2, kCell - 2), At(before, 2, kCell - 2));
    EXPECT_EQ(Cell(watchCol, watchRow), before);
    CopyCreature(&saved, rat);
  }
  game->displays.dark = 1;
  display->Clear();
  EXPECT_EQ(game->ShowGObjectState(2), 1);
  EXPECT_EQ(AllText(), "IT IS TOO DARK!\n");
}

// Range 2 around (22, 32) with a town wall at (23, 32): ring 1 is marked whole, the wall's cell
// too; of ring 2 the cells the wall hides from the centre are not. The view as it was after.
TEST_F(GameFXTest, TheRingEffectMarksWhatTheCentreSees) {
  std::uint16_t* cells = game->world.Cells();
  ASSERT_NE(cells, nullptr);
  constexpr std::uint16_t kTownWall = 16;
  cells[32 * game->world.Width() + 23] = kTownWall;
  ASSERT_EQ(game->RedrawAll(), 1);
  Watch(22, 32);
  std::vector<std::pair<int, int>> marked;
  onPause = [&](std::size_t) {
    const auto* tiles = reinterpret_cast<const std::uint16_t*>([&] {
      std::uint8_t* data = nullptr;
      d->GetScreenTileMap()->GetDataOut(&data);
      return data;
    }());
    int w = 0, h = 0;
    d->GetViewSize(&w, &h);
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col)
        if (tiles[row * w + col] == kSparks) {
          int x = 0, y = 0;
          d->ScreenToMap(&x, &y, col, row);
          marked.emplace_back(x - 22, y - 32);
        }
  };
  EXPECT_EQ(game->FXCircleIterator(22, 32, 2, 0, kSparks, 0), 1);
  const auto has = [&](int dx, int dy) {
    return std::find(marked.begin(), marked.end(), std::make_pair(dx, dy)) != marked.end();
  };
  EXPECT_TRUE(has(1, 0)) << "the wall's own cell, on ring 1";
  EXPECT_TRUE(has(-1, -1) && has(0, 1) && has(-2, 0) && has(0, -2)) << "seen";
  EXPECT_FALSE(has(2, 0)) << "behind the wall";
  EXPECT_FALSE(has(0, 0)) << "the centre is not asked for";
  EXPECT_LT(marked.size(), 20u);
  EXPECT_GE(marked.size(), 17u);
  EXPECT_EQ(Cell(watchCol, watchRow), before);
  // With the centre; and a standard effect drawn straight over the cells.
  marked.clear();
  EXPECT_EQ(game->FXCircleIterator(22, 32, 1, 1, kSparks, 0), 1);
  EXPECT_EQ(marked.size(), 9u);
  onPause = nullptr;
  pauses.clear();
  CFXDefinition def;
  def.fxClass = 1;
  def.type = 3;
  def.G = def.B = 0;
  EXPECT_EQ(game->FXCircleIteratorEx(22, 32, 1, 1, &def), 1);
  ASSERT_EQ(pauses.size(), 1u);
  EXPECT_EQ(At(pauses[0].cell, 8, 8), kRed);  // the centre, drawn red with the tile over it
  EXPECT_EQ(pauses[0].animate, 0);
  EXPECT_EQ(d->GetAnimate(), 1);
  EXPECT_EQ(Cell(watchCol, watchRow), before);
  EXPECT_EQ(game->FXCircleIteratorEx(22, 32, 1, 1, nullptr), 0);
  EXPECT_EQ(AllText(), "ERROR (FXCircleIterator): FX definition param missing\n");
}

// On the cellar's first level: the view flashes with a sound only; the cell, tile and ring
// effects would draw on the hidden overhead display and only play their sound.
TEST_F(GameFXTest, OnAFirstPersonMapOnlyTheViewFlashes) {
  ASSERT_EQ(game->GotoMap(3), 1) << AllText();
  ASSERT_EQ(game->displays.displayType, kDisplayFirstPerson);
  display->Clear();
  ASSERT_EQ(game->RedrawAll(), 1);
  CVMDisplay* fp = ui->fpEngine.get();
  int x = 0, y = 0, scale = 0, w = 0, h = 0;
  fp->GetScreenPos(&x, &y, &scale);
  const std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
  // A pixel of the wall to the left at depth 0: stone, not black.
  const int at = (y + 64 * scale) * w + x + 8 * scale;
  const std::uint32_t wall = surface[at];
  ASSERT_NE(wall, 0u);
  // The hidden overhead display where the game keeps it, under the view: whatever were drawn
  // on it would show there.
  ASSERT_EQ(d->SetScreen(x, y, -1, -1, 0), 1);
  std::vector<std::uint32_t> seen;
  std::vector<int> animating, overheadAnimating;
  plat::SetPauseHook([&](plat::PauseKind, unsigned) {
    seen.push_back(surface[at]);
    animating.push_back(fp->GetAnimate());
    overheadAnimating.push_back(d->GetAnimate());
  });
  EXPECT_EQ(game->ShowFPViewFX(1, 0), 1);
  EXPECT_TRUE(seen.empty()) << "no sound, no flash";
  EXPECT_EQ(game->ShowFX(2, kHitSound, game->world.partyX, game->world.partyY), 1);
  ASSERT_FALSE(seen.empty());
  for (std::uint32_t px : seen) EXPECT_EQ(px, kBlack);
  for (int on : animating) EXPECT_EQ(on, 0);
  EXPECT_EQ(surface[at], wall);
  EXPECT_EQ(fp->GetAnimate(), 1);

  seen.clear();
  plat::ClearSoundLog();
  CFXDefinition def;
  def.fxClass = 1;
  def.type = 3;
  def.soundId = kHitSound;
  EXPECT_EQ(game->ShowCellFX(3, kHitSound, 3, 7, 0, 255, 0, 0), 1);
  EXPECT_EQ(game->ShowViewFX(1, kHitSound), 1);
  EXPECT_EQ(game->TileOLFX(3, 7, kSparks, 1, kHitSound, nullptr), 1);
  EXPECT_EQ(game->TileOLFXMulti(kSparks, 1, kHitSound, nullptr), 1);
  EXPECT_EQ(game->FXCircleIterator(3, 7, 2, 1, kSparks, kHitSound), 1);
  EXPECT_EQ(game->FXCircleIteratorEx(3, 7, 2, 1, &def), 1);
  EXPECT_EQ(plat::GetSoundLog().size(), 6u);
  // Each effect's sound was waited for with the view as it was.
  ASSERT_GE(seen.size(), 6u);
  for (std::uint32_t px : seen) EXPECT_EQ(px, wall);
  for (int on : overheadAnimating) EXPECT_EQ(on, 1);
  EXPECT_EQ(AllText(), "");
}

}  // namespace
