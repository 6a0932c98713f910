// The target cursor on the demo's overhead view, driven by scripted keys: where it starts,
// how it moves, what it says and shows, what Return accepts, and the ranged attack prompt.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "display/map_display.h"
#include "framework/cell_buffer_set.h"
#include "framework/shell.h"
#include "framework/sound_set.h"
#include "framework/text_display.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "game/qmap.h"
#include "platform/headless.h"
#include "platform/wave_out.h"
#include "platform/window.h"
#include "support/demo_game_fixture.h"

namespace {

// Drives the target cursor of a started demo game with scripted input and checks the cell it
// yields, the marks it draws and the text it prints. The cursor call returns only when a target is
// accepted or the choice is cancelled, so keys and checks are queued before it; a queued check
// runs inside the call, once the keys ahead of it are handled. Offsets given to and returned by
// SelectRangedTarget count from the party, while SelectTargetPos gives map positions and remembers
// the last one. The later tests use the same cursor through the attack prompt.
constexpr std::uint16_t kForest = 6;
// Compared without the top byte, which Pixel masks off.
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Starts the demo for each test and keeps the view's geometry, which the pixel helpers need: the
// centre cell, where the party is shown, and the unscaled frame size.
class TargetingTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    display->SetWindow(window, 0, 400);  // below the map area, which its text would cover
    // A fatal failure in SetUp keeps the test body from running, so the tests can use view and
    // game without checking them.
    ASSERT_NE(StartDemo(), nullptr);
    view = ui->ohDisplay.get();
    view->GetViewCenter(&centreCol, &centreRow);
    int cellSize = 0;
    view->GetFrameSet()->GetSize(&frameW, &frameH, &cellSize);
  }
  // The party stands at (x, y), shown at the view centre.
  void PlaceParty(int x, int y) {
    game->world.partyX = x;
    game->world.partyY = y;
    // A failed assertion here leaves only this helper; the calling test carries on.
    ASSERT_EQ(game->DisplayMove(x, y), 1);
    ASSERT_EQ(game->RedrawAll(), 1);
  }
  void SetCell(int x, int y, std::uint16_t tile) {
    // Cells are stored row by row: on a map 100 wide, (3, 2) is element 203. Nothing checks the
    // range, so the position must lie on the map.
    game->world.Cells()[y * game->world.Width() + x] = tile;
    ASSERT_EQ(game->RedrawAll(), 1);
  }
  // Colour of pixel (x, y from the top) of view cell (col, row) on the window.
  std::uint32_t Pixel(int col, int row, int x, int y) const {
    int sx = 0, sy = 0, w = 0, h = 0;
    view->GetScreenPos(&sx, &sy);
    const int scale = game->displays.ohScale;
    const std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
    // Cell and pixel offsets are scaled first, then moved by the view's place in the window. With
    // 32-pixel frames, scale 2 and the view at (10, 20), pixel (0, 16) of cell (2, 1) is at x = 10
    // + 64 * 2 = 138 and y = 20 + 48 * 2 = 116.
    return surface[(sy + (row * frameH + y) * scale) * w + sx + (col * frameW + x) * scale] & 0xFFFFFFu;
  }
  // Samples the left edge at half height, (0, 16) in a 32 x 32 frame, which the border covers.
  bool Bordered(int col, int row) const { return Pixel(col, row, 0, frameH / 2) == kWhite; }
  // Samples a point on the diagonal well inside the border, (8, 8) in a 32 x 32 frame, so a plain
  // border does not count as a cross.
  bool Crossed(int col, int row) const { return Pixel(col, row, frameW / 4, frameH / 4) == kWhite; }
  // The map area's pixels.
  std::vector<std::uint32_t> MapArea() const {
    int viewW = 0, viewH = 0;
    view->GetViewSize(&viewW, &viewH);
    // Filled cell by cell, not in scan lines, and with one sample per unscaled pixel; good for
    // comparing with another MapArea, not as an image.
    std::vector<std::uint32_t> pixels;
    for (int row = 0; row < viewH; ++row)
      for (int col = 0; col < viewW; ++col)
        for (int y = 0; y < frameH; ++y)
          for (int x = 0; x < frameW; ++x) pixels.push_back(Pixel(col, row, x, y));
    return pixels;
  }
  std::string Tail(std::size_t chars) const {
    std::string text = Flat(AllText());
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // A text shorter than asked for comes back whole; the subtraction would wrap round otherwise.
    return text.size() > chars ? text.substr(text.size() - chars) : text;
  }
  // Trailing blanks are cut from the display's text, so an expected string must not end in one.
  bool EndsWith(const std::string& said) const { return Tail(said.size()) == said; }
  // The -1 values are neither success nor failure, so a result the game never wrote stands out.
  struct Choice {
    int result = -1, dx = 0, dy = 0, cancelled = -1;
  };
  Choice Cursor(int dx, int dy, int range) {
    Choice c;
    c.dx = dx;
    c.dy = dy;
    // The offsets go in as the cursor's start and come back as its choice.
    c.result = game->SelectRangedTarget(&c.dx, &c.dy, &c.cancelled, range);
    return c;
  }
  CMDisplay* view = nullptr;
  int centreCol = 0, centreRow = 0, frameW = 0, frameH = 0;
};

TEST_F(TargetingTest, ArrowsMoveTheMarkAndReturnAcceptsWithinRange) {
  const std::vector<std::uint32_t> before = MapArea();
  ScriptKeys("{RIGHT}");
  // Runs after RIGHT and before DOWN, while the mark is one cell east of the party.
  plat::ScriptCheck([&] {
    EXPECT_TRUE(Bordered(centreCol + 1, centreRow));
    EXPECT_FALSE(Crossed(centreCol + 1, centreRow));
    EXPECT_FALSE(Bordered(centreCol, centreRow));
  });
  ScriptKeys("{DOWN}{RETURN}");
  const Choice c = Cursor(0, 0, 3);
  EXPECT_EQ(c.result, 1);
  EXPECT_EQ(c.cancelled, 0);
  EXPECT_EQ(c.dx, 1);
  EXPECT_EQ(c.dy, 1);
  // The cell at (1, 1) still reads DIST: 1, so a diagonal neighbour counts as one step away.
  EXPECT_TRUE(EndsWith("DIST: 0 CMD: EAST DIST: 1 CMD: SOUTH DIST: 1 CMD:")) << Tail(60);
  EXPECT_TRUE(MapArea() == before) << "a mark stayed on the view";
}

TEST_F(TargetingTest, ReturnDoesNothingBeyondRange) {
  ScriptKeys("{RIGHT}{RIGHT}");
  plat::ScriptCheck([&] { EXPECT_TRUE(Crossed(centreCol + 2, centreRow)) << "style 2 beyond range"; });
  // The first RETURN falls on distance 2 with range 1 and must be ignored; had it ended the
  // cursor, dx would come back as 2.
  ScriptKeys("{RETURN}{LEFT}");
  plat::ScriptCheck([&] { EXPECT_FALSE(Crossed(centreCol + 1, centreRow)); });
  ScriptKeys("{RETURN}");
  const Choice c = Cursor(0, 0, 1);
  EXPECT_EQ(c.result, 1);
  EXPECT_EQ(c.cancelled, 0);
  EXPECT_EQ(c.dx, 1);
  EXPECT_TRUE(EndsWith("CMD: EAST DIST: 2 CMD: WEST DIST: 1 CMD:")) << Tail(60);
}

TEST_F(TargetingTest, SpaceCentresAndTheViewsEdgeBlocks) {
  // Sounds played while the demo started must not count towards the log checked below.
  plat::ClearSoundLog();
  ScriptKeys("{SPACE}");
  // One UP more than there are rows above the centre: with centreRow 5, five steps reach row 0 and
  // the sixth is the blocked one.
  for (int i = 0; i <= centreRow; ++i) ScriptKeys("{UP}");
  plat::ScriptCheck([&] { EXPECT_TRUE(Bordered(centreCol, 0)); });
  ScriptKeys("{F5}x{ESCAPE}");  // other keys do nothing
  const Choice c = Cursor(0, -2, 10);
  EXPECT_EQ(c.result, 1);
  EXPECT_EQ(c.cancelled, 1);
  EXPECT_TRUE(EndsWith("DIST: 2 CMD: CENTER DIST: 0 CMD: NORTH DIST: 1 CMD: NORTH DIST: 2 CMD: NORTH DIST: 3 "
                       "CMD: NORTH DIST: 4 CMD: NORTH DIST: 5 CMD: NORTH BLOCKED! CMD:"))
      << Tail(200);
  const auto log = plat::GetSoundLog();
  // Only the blocked step makes a sound; the five good steps, SPACE and the ignored keys add
  // nothing.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].soundId, 3);
}

TEST_F(TargetingTest, AStartOutOfViewRangeOrSightBeginsOnTheParty) {
  // The torch on the road lies there and would be seen in place of the forest.
  ASSERT_EQ(game->RemoveMapObject(kQMapItem, 2, 1), 1);
  SetCell(game->world.partyX + 1, game->world.partyY, kForest);
  struct Case {
    int dx, dy, range;
    int chosenDx, chosenDy;
    const char* dist;
  };
  // Each refused start breaks one rule: the range of 20 leaves only the view's edge to refuse the
  // second case, and (2, 0) is within range 5 but hidden by the forest at (1, 0).
  const Case cases[] = {
      {-2, 1, 5, -2, 1, "DIST: 2"},       // taken as it is
      {centreCol + 1, 0, 20, 0, 0, "DIST: 0"},  // outside the view
      {0, 3, 2, 0, 0, "DIST: 0"},         // beyond range
      {2, 0, 5, 0, 0, "DIST: 0"},         // behind the forest
      {1, 0, 5, 1, 0, "DIST: 1"},         // the forest itself is in sight
  };
  for (const Case& c : cases) {
    // RETURN alone accepts the cell the cursor begins on, so the returned offsets are the start
    // the game chose.
    ScriptKeys("{RETURN}");
    const Choice got = Cursor(c.dx, c.dy, c.range);
    EXPECT_EQ(got.cancelled, 0);
    EXPECT_EQ(got.dx, c.chosenDx) << c.dx << " " << c.dy;
    EXPECT_EQ(got.dy, c.chosenDy) << c.dx << " " << c.dy;
    EXPECT_TRUE(EndsWith(std::string(c.dist) + " CMD:")) << Tail(40);
  }
}

TEST_F(TargetingTest, OnTheOverworldTheCellBehindTheForestIsBlocked) {
  PlaceParty(47, 29);  // the eastern forest begins at x 50
  ScriptKeys("{RIGHT}{RIGHT}{RIGHT}{RIGHT}");
  plat::ScriptCheck([&] { EXPECT_TRUE(Crossed(centreCol + 4, centreRow)); });
  // x 51 is distance 4 within range 8, so it is sight that refuses RETURN here; ESCAPE is then
  // needed to end the cursor.
  ScriptKeys("{RETURN}{ESCAPE}");
  const Choice c = Cursor(0, 0, 8);
  EXPECT_EQ(c.cancelled, 1);
  EXPECT_TRUE(EndsWith("DIST: 2 CMD: EAST DIST: 3 CMD: EAST DIST: 4 (BLOCKED) CMD:")) << Tail(80);
}

TEST_F(TargetingTest, QuittingCancelsAndTakesTheMarkAway) {
  // The frame pointer stands for what the cell shows: the mark swaps in another frame, and
  // cancelling must bring back this very one.
  const std::uint8_t* shown = view->GetCellFrame(centreCol + 1, centreRow);
  ScriptKeys("{RIGHT}");
  plat::ScriptCheck([&] { EXPECT_NE(view->GetCellFrame(centreCol + 1, centreRow), shown); });
  plat::ScriptClose();
  const Choice c = Cursor(0, 0, 3);
  EXPECT_EQ(c.result, 1);
  EXPECT_EQ(c.cancelled, 1);
  EXPECT_EQ(view->GetCellFrame(centreCol + 1, centreRow), shown);
}

TEST_F(TargetingTest, ACellBeyondAnEdgeThatDoesNotWrapIsNoTarget) {
  ASSERT_EQ(game->GotoMap(2), 1);  // Harrowmere: 24 rows, its edges filled
  // The number of steps to the first row off the map: with 24 rows and the party at y 20 it would
  // be 4, landing on row 24 when the last is 23.
  const int below = game->world.Height() - game->world.partyY;
  // The row must be in view, or the cursor would stop at the view's edge and the test would prove
  // nothing about the map's edge.
  ASSERT_LE(below, centreRow);
  for (int i = 0; i < below; ++i) ScriptKeys("{DOWN}");
  plat::ScriptCheck([&] { EXPECT_TRUE(Crossed(centreCol, centreRow + below)); });
  ScriptKeys("{RETURN}{ESCAPE}");
  EXPECT_EQ(Cursor(0, 0, 10).cancelled, 1);
  ScriptKeys("{RETURN}");
  // The same cell as a start is refused too, and the cursor falls back to the party.
  const Choice start = Cursor(0, below, 10);
  EXPECT_EQ(start.dy, 0);
}

TEST_F(TargetingTest, ATargetBeyondAWrappingEdgeIsCarriedIntoTheMap) {
  // The start map's west edge wraps onto its east column.
  int wrappedX = -1, wrappedY = 30;
  std::uint16_t tile = 0;
  // The position is rewritten in place, from x -1 to the last column; this confirms the wrap that
  // the rest of the test relies on.
  ASSERT_EQ(game->GetTileLinked(&wrappedX, &wrappedY, &tile), 0);
  ASSERT_EQ(wrappedX, game->world.Width() - 1);
  PlaceParty(2, 30);
  ScriptKeys("{LEFT}{LEFT}{LEFT}{LEFT}");
  plat::ScriptCheck([&] { EXPECT_TRUE(Bordered(centreCol - 4, centreRow)); });
  ScriptKeys("{RETURN}");
  int x = 0, y = 0, cancelled = 1;
  ASSERT_EQ(game->SelectTargetPos(&x, &y, &cancelled, 5), 1);
  EXPECT_EQ(cancelled, 0);
  // From x 2, four steps west give -2, which wraps to the width less 2.
  EXPECT_EQ(x, game->world.Width() - 2);
  EXPECT_EQ(y, 30);
}

TEST_F(TargetingTest, TheTargetPositionStartsFromTheLastOne) {
  int x = 0, y = 0, cancelled = 1;
  EXPECT_EQ(game->targeting.lastTargetX, -1);
  ScriptKeys("{RIGHT}{RIGHT}{DOWN}{RETURN}");
  ASSERT_EQ(game->SelectTargetPos(&x, &y, &cancelled, 5), 1);
  EXPECT_EQ(x, game->world.partyX + 2);
  EXPECT_EQ(y, game->world.partyY + 1);
  EXPECT_EQ(game->targeting.lastTargetX, x);
  EXPECT_EQ(game->targeting.lastTargetY, y);
  const int firstX = x, firstY = y;
  // The remembered target is a map cell, not an offset: with the party one step east it is now at
  // (1, 1), hence DIST: 1.
  PlaceParty(game->world.partyX + 1, game->world.partyY);
  ScriptKeys("{RETURN}");
  ASSERT_EQ(game->SelectTargetPos(&x, &y, &cancelled, 5), 1);
  EXPECT_EQ(x, firstX);
  EXPECT_EQ(y, firstY);
  EXPECT_TRUE(EndsWith("DIST: 1 CMD:"));
  ScriptKeys("{ESCAPE}");
  // Marker values: a cancelled choice must leave x, and the remembered target, as they were.
  x = y = 7;
  ASSERT_EQ(game->SelectTargetPos(&x, &y, &cancelled, 5), 1);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(game->targeting.lastTargetX, firstX);
}

TEST_F(TargetingTest, TheCursorCancelsInFirstPersonAndNeedsItsPosition) {
  int dx = 0, dy = 0, cancelled = 0;
  game->displays.displayType = kDisplayFirstPerson;
  // No keys are queued, so the call has to cancel by itself; it still returns 1, while the missing
  // position below returns 0.
  EXPECT_EQ(game->SelectRangedTarget(&dx, &dy, &cancelled, 5), 1);
  EXPECT_EQ(cancelled, 1);
  game->displays.displayType = kDisplayOverhead;
  EXPECT_EQ(game->SelectRangedTarget(nullptr, &dy, &cancelled, 5), 0);
  EXPECT_TRUE(ShowsText("ERROR (SelectRangedTarget): Position required"));  // after the first prompt
}

TEST_F(TargetingTest, TheDemoHasABowForItsArrowsAndTheRangedSounds) {
  const CGItemDef* bow = game->scenario.itemDefs->Get(14);
  const CGItemDef* arrows = game->scenario.itemDefs->Get(12);
  ASSERT_NE(bow, nullptr);
  ASSERT_NE(arrows, nullptr);
  EXPECT_GT(bow->weaponRange, 1);
  // Sharing an ammunition class is what pairs the arrows with the bow.
  EXPECT_EQ(bow->ammoClass, arrows->ammoClass);
  EXPECT_NE(bow->weaponRangeColor, 0);
  for (std::uint16_t sound : {10, 11}) EXPECT_NE(GetSoundByID(game->scenario.soundSet.get(), sound), nullptr) << sound;
}

// Adds a lone character with a reach of 4, which the attack prompt uses as the cursor's range.
// Init has to succeed before the range is set, since that reaches through the creature to its
// definition.
class AttackPromptTest : public TargetingTest {
 protected:
  void SetUp() override {
    TargetingTest::SetUp();
    auto* pc = new CGPC;
    ASSERT_EQ(pc->Init(), 1);
    pc->creature->def->range = 4;
    game->turn.SetSoloPC(pc);
  }
};

TEST_F(AttackPromptTest, CancelledSaysNone) {
  struct Case {
    const char* label;
    int level;
    const char* said;
  };
  // Without a label the text says ATTACK; level 4 puts blanks around the dashes, levels 1 and 2 do
  // not.
  const Case cases[] = {
      {nullptr, 2, "ATTACK--NONE! CMD:"},
      {nullptr, 4, "ATTACK -- NONE! CMD:"},
      {"FIRE", 1, "FIRE--NONE! CMD:"},
  };
  for (const Case& c : cases) {
    game->SetMessageLevel(c.level);
    ScriptKeys("{ESCAPE}");
    // Returns 1 for a cancelled prompt; an attack carried out returns 2, as the next test shows.
    EXPECT_EQ(game->SelectAttackTarget(c.label), 1);
    EXPECT_TRUE(EndsWith(std::string("DIST: 0 CMD: ") + c.said)) << Tail(60);
  }
}

// Nothing stands on the chosen cell: the arrow misses.
TEST_F(AttackPromptTest, AChosenTargetIsAttackedAsRangedWithTheRangedSounds) {
  // Five steps go one past the range of 4, so the first RETURN is ignored; LEFT comes back to 4
  // and the second RETURN attacks.
  ScriptKeys("{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RETURN}{LEFT}{RETURN}");
  EXPECT_EQ(game->SelectAttackTarget(nullptr), 2);
  EXPECT_TRUE(EndsWith("DIST: 4 CMD: ATTACK--MISS")) << Tail(90);
  EXPECT_EQ(game->sound.missSound, 10);
  EXPECT_EQ(game->sound.hitSound, 11);
  EXPECT_EQ(game->targeting.lastTargetX, game->world.partyX + 4);
}

}  // namespace
