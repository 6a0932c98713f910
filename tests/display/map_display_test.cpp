#include "display/map_display.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/map.h"
#include "data/map_border.h"
#include "data/map_set_loader.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "display/tile_set_loader.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "framework/shell.h"
#include "platform/window.h"
#include "support/golden_image.h"
#include "support/headless_fixture.h"

namespace {

constexpr int kFrame = 2;  // frames of 2 x 2 pixels
constexpr std::uint16_t kWall = 9;
constexpr std::uint16_t kAnimated = 20;  // frames 4, 5, 6
constexpr std::uint16_t kCursorWork = 21;

// Frame k is one colour, except that its top row (the last row, images being bottom-up) has
// the blue byte raised, so a frame drawn upside down shows.
std::uint32_t FrameColour(int id, bool top) { return (static_cast<std::uint32_t>(id) * 0x102030u) ^ (top ? 0x7Fu : 0u); }

// A small world: frames 1 .. 12, tiles 1 .. 12 showing the frame of their own ID (tile 9 is a
// wall), an animated tile and the overlay cursor's work tile; a map, and a display on a
// headless main window.
class MapDisplayTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetShellState();
    ASSERT_EQ(ACreateMainWindow(0, 0, 256, 256), 1);
    ASSERT_EQ(frames.Init(kFrame, kFrame, 4, 32, 0), 1);
    for (int id = 1; id <= 12; ++id) {
      auto* pixels = static_cast<std::uint32_t*>(std::malloc(kFrame * kFrame * 4));
      pixels[0] = pixels[1] = FrameColour(id, false);
      pixels[2] = pixels[3] = FrameColour(id, true);
      ASSERT_EQ(frames.Append(static_cast<std::int16_t>(id), pixels), 1);
    }
    ASSERT_EQ(tiles.Init(32, 0, 0), 1);
    for (int id = 1; id <= 12; ++id) AddTile(static_cast<std::uint16_t>(id), {static_cast<std::uint16_t>(id)}, id == kWall ? kViewBlocked : kViewUnblocked);
    AddTile(kAnimated, {4, 5, 6}, kViewUnblocked);
    AddTile(kCursorWork, {7}, kViewCursorWork);
  }
  void TearDown() override {
    display.reset();
    map.reset();
    ResetShellState();
    HeadlessTest::TearDown();
  }

  void AddTile(std::uint16_t id, std::vector<std::uint16_t> frameIds, std::uint8_t view) {
    auto* tile = new CTile;
    tile->InitFrames(static_cast<int>(frameIds.size()));
    for (size_t i = 0; i < frameIds.size(); ++i) tile->SetFrame(static_cast<int>(i), frameIds[i]);
    tile->view = view;
    ASSERT_EQ(tiles.Append(id, tile), 1);
  }

  // rows: one string per map row (row 0 first), each character a tile ID in base 36.
  void MakeMap(const std::vector<std::string>& rows, int startX = 0, int startY = 0) {
    map = std::make_unique<CMap>();
    map->cells = new CBArray;
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    ASSERT_EQ(map->cells->Create(w, h, 2), 1);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint16_t id = static_cast<std::uint16_t>(std::stoi(std::string(1, rows[y][x]), nullptr, 36));
        map->cells->SetCell(&id, x, y);
      }
    map->startX = static_cast<std::int16_t>(startX);
    map->startY = static_cast<std::int16_t>(startY);
  }
  // An open map of w x h plain cells (tile 1).
  void MakeOpenMap(int w, int h, int startX, int startY) {
    MakeMap(std::vector<std::string>(h, std::string(w, '1')), startX, startY);
  }
  CMapBorder* Border(std::uint8_t type, std::uint16_t fill = 0) {
    auto* border = new CMapBorder;
    border->edgeType = type;
    border->fillTile = fill;
    return border;
  }

  void MakeDisplay(int viewW, int viewH, int scale = 1, int x = 0, int y = 0) {
    display = std::make_unique<CMDisplay>();
    ASSERT_EQ(display->SetScreen(x, y, viewW, viewH, scale), 1);
    ASSERT_EQ(display->SetSets(&tiles, &frames), 1);
    ASSERT_EQ(display->SetMap(map.get()), 1);
  }

  // View tile IDs, row by row, each as a base-36 character ('.' for 0).
  std::vector<std::string> ScreenTiles() {
    int w = 0, h = 0;
    display->GetViewSize(&w, &h);
    std::vector<std::string> rows;
    for (int y = 0; y < h; ++y) {
      std::string row;
      for (int x = 0; x < w; ++x) {
        std::uint16_t id = 0;
        display->GetScreenTileMap()->GetCell(&id, x, y);
        row += id == 0 ? '.' : "0123456789abcdefghijklmnopqrstuvwxyz"[id % 36];
      }
      rows.push_back(row);
    }
    return rows;
  }
  const std::uint8_t* Frame(int id) { return static_cast<const std::uint8_t*>(frames.FindById(static_cast<std::int16_t>(id))); }
  std::uint32_t SurfaceAt(int x, int y) {
    int w = 0, h = 0;
    std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
    return surface[y * w + x] & 0xFFFFFFu;
  }
  int Redraw(bool los = false) {
    if (!display->CreateSTMap() || !display->CreateSFMap()) return 0;
    if (los && !display->ApplyLOS()) return 0;
    return display->RenderFSBuffer() && display->Display();
  }

  CBArraySet frames;
  CTileSet tiles;
  std::unique_ptr<CMap> map;
  std::unique_ptr<CMDisplay> display;
};

TEST_F(MapDisplayTest, ThreeByThreeMapAtScaleTwoGivesTheFramePixels) {
  const std::vector<std::string> rows = {"123", "231", "312"};
  for (int fsb : {0, 1}) {
    SCOPED_TRACE(fsb ? "full-screen buffer" : "cell by cell");
    int sw = 0, sh = 0;
    std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &sw, &sh);
    std::memset(surface, 0, sizeof(std::uint32_t) * sw * sh);
    MakeMap(rows, 1, 1);
    MakeDisplay(3, 3, 2, 10, 20);
    ASSERT_EQ(display->SetFSBMode(fsb), 1);
    ASSERT_EQ(Redraw(), 1);
    // Each cell is 4 x 4 window pixels; the top half of a cell is its frame's top row.
    for (int y = 18; y < 20 + 12 + 2; ++y)
      for (int x = 8; x < 10 + 12 + 2; ++x) {
        std::uint32_t want = 0;
        if (x >= 10 && x < 22 && y >= 20 && y < 32) {
          const int col = (x - 10) / 4, row = (y - 20) / 4;
          want = FrameColour(rows[row][col] - '0', (y - 20) % 4 < 2);
        }
        ASSERT_EQ(SurfaceAt(x, y), want) << x << "," << y;
      }
  }
  // The buffer itself is bottom-up: its first image row is the bottom row of view row 2.
  const auto* fsb = reinterpret_cast<const std::uint32_t*>(display->GetFSBuffer());
  ASSERT_NE(fsb, nullptr);
  EXPECT_EQ(fsb[0], FrameColour(3, false));
  EXPECT_EQ(fsb[6 + 2], FrameColour(1, true));
  EXPECT_EQ(fsb[5 * 6 + 5], FrameColour(3, true));
}

TEST_F(MapDisplayTest, EdgeSidesAreChosenByPosition) {
  // A map 20 wide and 10 high; each side's FILL border shows the side's number.
  MakeOpenMap(20, 10, 0, 0);
  for (int side = kSideN; side <= kSideNW; ++side) map->SetBorder(side - 1, Border(kEdgeFill, static_cast<std::uint16_t>(side)));
  MakeDisplay(3, 3);
  ASSERT_EQ(display->SetFocus(0, 9), 1);
  ASSERT_EQ(display->CreateSTMap(), 1);
  EXPECT_EQ(ScreenTiles(), (std::vector<std::string>{"711", "711", "655"}));
  ASSERT_EQ(display->SetFocus(19, 0), 1);
  ASSERT_EQ(display->CreateSTMap(), 1);
  EXPECT_EQ(ScreenTiles(), (std::vector<std::string>{"112", "113", "113"}));
  display->SetScreen(-1, -1, 22, 12, 0);
  ASSERT_EQ(display->SetFocus(10, 5), 1);  // the view centre (11, 6) shows (10, 5)
  ASSERT_EQ(display->CreateSTMap(), 1);
  auto view = ScreenTiles();
  auto edgeRow = [](char west, char middle, char east) {
    std::string row(22, middle);
    row.front() = west;
    row.back() = east;
    return row;
  };
  EXPECT_EQ(view[0], edgeRow('8', '1', '2'));
  EXPECT_EQ(view[5], edgeRow('7', '1', '3'));
  EXPECT_EQ(view[11], edgeRow('6', '5', '4'));
}

TEST_F(MapDisplayTest, FillWrapAndEchoAtACorner) {
  struct Case {
    std::uint8_t type;
    std::vector<std::string> view;
  } cases[] = {
      // The map is 3 x 3; the view of 5 x 5 is centred on its corner cell (0, 0).
      {kEdgeFill, {"bbbbb", "bbbbb", "bb12c", "bb456", "bb78a"}},
      {kEdgeWrap, {"56456", "8a78a", "2c12c", "56456", "8a78a"}},
      {kEdgeEcho, {"..123", "..123", "1112c", "44456", "7778a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    MakeMap({"123", "456", "78a"});
    map->SetAllBorders(Border(c.type, 11));
    MakeDisplay(5, 5);
    // An object on the overlay at (2, 0): wrapped views show it, echoed edges do not.
    ASSERT_NE(display->CreateOL(), nullptr);
    ASSERT_EQ(display->SetOLTile(2, 0, 12), 1);
    ASSERT_EQ(display->CreateSTMap(), 1);
    EXPECT_EQ(ScreenTiles(), c.view);
  }
}

TEST_F(MapDisplayTest, WrappedViewsPlaceMapPositions) {
  MakeOpenMap(4, 4, 0, 0);
  map->SetAllBorders(Border(kEdgeWrap));
  MakeDisplay(5, 3);  // wider than the map
  int col = -1, row = -1;
  // Focus (0, 0) at view cell (2, 1): map column 3, just across the east edge, shows at
  // view column 1, west of the focus.
  EXPECT_EQ(display->MapToScreen(&col, &row, 3, 0), 1);
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 1);
  ASSERT_EQ(display->SetFocus(3, 3), 1);
  EXPECT_EQ(display->MapToScreen(&col, &row, 0, 0), 1);
  EXPECT_EQ(col, 3);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(display->MapToScreen(&col, &row, 1, 1), 0);
  // Without wrapping a position off the view is refused.
  map->SetAllBorders(Border(kEdgeFill, 1));
  EXPECT_EQ(display->MapToScreen(&col, &row, 0, 0), 0);
  int x = 0, y = 0;
  EXPECT_EQ(display->ScreenToMap(&x, &y, 2, 1), 1);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 3);
  EXPECT_EQ(display->ScreenToMap(&x, &y, 3, 1), 0);
  EXPECT_EQ(x, 4);
}

TEST_F(MapDisplayTest, LineOfSightBlanksWhatLiesBehindWalls) {
  // The viewer stands at (3, 2), the view's centre; the view shows the whole map.
  struct Case {
    const char* name;
    std::vector<std::string> map, seen;
  } cases[] = {
      {"wall east of the centre",
       {"1111111", "1111111", "1111911", "1111111", "1111111"},
       {"11111..", "11111..", "11119..", "11111..", "11111.."}},
      {"wall north",
       {"1111111", "1119111", "1111111", "1111111", "1111111"},
       {".......", "1119111", "1111111", "1111111", "1111111"}},
      {"wall north-east",
       {"1111111", "1111911", "1111111", "1111111", "1111111"},
       {"11111..", "1111911", "1111111", "1111111", "1111111"}},
      // The wall next to the viewer hides all behind it, the wall beyond included.
      {"two walls west",
       {"1111111", "1111111", "1991111", "1111111", "1111111"},
       {"..11111", "..11111", "..91111", "..11111", "..11111"}},
      {"no wall", {"1111111", "1111111", "1111111", "1111111", "1111111"},
       {"1111111", "1111111", "1111111", "1111111", "1111111"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeMap(c.map, 3, 2);
    MakeDisplay(7, 5);
    ASSERT_EQ(Redraw(true), 1);
    EXPECT_EQ(ScreenTiles(), c.seen);
    std::uint8_t* blank = nullptr;
    display->GetBlankFrame()->GetDataOut(&blank);
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 7; ++col) {
        const bool hidden = c.seen[row][col] == '.';
        EXPECT_EQ(display->GetCellFrame(col, row) == blank, hidden) << col << "," << row;
        EXPECT_EQ(display->GetCellTile(col, row) == nullptr, hidden) << col << "," << row;
      }
  }
}

TEST_F(MapDisplayTest, SightSweepsFitEveryViewSize) {
  // Walls everywhere but under the viewer: every sweep meets one at once. Under ASan a sweep
  // that left the screen maps would fail here; the viewer's own cell always stays.
  for (int w = 1; w <= 6; ++w)
    for (int h = 1; h <= 6; ++h) {
      SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
      MakeMap(std::vector<std::string>(8, "99999999"), 4, 4);
      std::uint16_t open = 1;
      map->cells->SetCell(&open, 4, 4);
      MakeDisplay(w, h);
      ASSERT_EQ(display->CreateSTMap(), 1);
      ASSERT_EQ(display->CreateSFMap(), 1);
      ASSERT_EQ(display->ApplyLOS(), 1);
      int cx = 0, cy = 0;
      display->GetViewCenter(&cx, &cy);
      EXPECT_NE(display->GetCellTile(cx, cy), nullptr);
      for (int col = 0; col < w; ++col)
        for (int row = 0; row < h; ++row) {
          ASSERT_EQ(display->CreateSTMap(), 1);
          ASSERT_EQ(display->CreateSFMap(), 1);
          ASSERT_EQ(display->ApplyLOSFrom(col, row), 1);
          EXPECT_NE(display->GetCellTile(col, row), nullptr) << col << "," << row;
        }
      EXPECT_EQ(display->ApplyLOSFrom(w, 0), 0);
      EXPECT_EQ(display->ApplyLOSFrom(0, -1), 0);
    }
}

TEST_F(MapDisplayTest, SightFromAnotherCellSweepsToTheViewEdge) {
  struct Case {
    int col, row;
    std::vector<std::string> seen;
  } cases[] = {
      {1, 1, {"1111...", "1119...", "1111...", "1111...", "1111..."}},  // east
      {5, 3, {"...1111", "1119111", "1111111", "1111111", "1111111"}},  // north-west, out to (0, 0)
  };
  for (const Case& c : cases) {
    MakeMap({"1111111", "1119111", "1111111", "1111111", "1111111"}, 3, 2);
    MakeDisplay(7, 5);
    ASSERT_EQ(display->CreateSTMap(), 1);
    ASSERT_EQ(display->CreateSFMap(), 1);
    ASSERT_EQ(display->ApplyLOSFrom(c.col, c.row), 1);
    EXPECT_EQ(ScreenTiles(), c.seen) << c.col << "," << c.row;
  }
}

TEST_F(MapDisplayTest, AnimationStepsOnEveryNthTick) {
  MakeMap({"k1", "11"}, 1, 1);  // the animated tile at view cell (0, 0)
  MakeDisplay(2, 2);
  ASSERT_EQ(display->SetAnimFreq(3), 1);
  EXPECT_EQ(display->SetAnimFreq(0), 0);
  ASSERT_EQ(Redraw(), 1);
  std::vector<int> counters;
  for (int tick = 0; tick < 10; ++tick) {
    ASSERT_EQ(display->AnimateTick(tick), 1);
    counters.push_back(display->GetAnimCounter());
  }
  EXPECT_EQ(counters, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4}));
  // Counter 7 on a tile of three frames shows its second frame.
  ASSERT_EQ(display->SetAnimCounter(6), 1);
  ASSERT_EQ(display->AnimateTick(0), 1);
  EXPECT_EQ(display->GetCellFrame(0, 0), Frame(5));
  EXPECT_EQ(SurfaceAt(0, 0), FrameColour(5, true));
  // After 23 comes 0; negative counters count back from 24.
  ASSERT_EQ(display->SetAnimCounter(-1), 1);
  EXPECT_EQ(display->GetAnimCounter(), 23);
  ASSERT_EQ(display->AnimateTick(3), 1);
  EXPECT_EQ(display->GetAnimCounter(), 0);
  EXPECT_EQ(display->GetCellFrame(0, 0), Frame(4));
  display->AdvanceAnimCounter(50);
  EXPECT_EQ(display->GetAnimCounter(), 2);
  ASSERT_EQ(display->SetAnimate(0), 1);
  ASSERT_EQ(display->AnimateTick(0), 1);
  EXPECT_EQ(display->GetAnimCounter(), 2);
}

TEST_F(MapDisplayTest, TicksKeepSightBlankingAndPlacedTiles) {
  MakeMap({"11111", "11111", "11911", "11111", "11111"}, 1, 2);
  MakeDisplay(5, 5);
  ASSERT_EQ(display->CreateSTMap(), 1);
  ASSERT_EQ(display->SetScreenTileRel(0, 0, kAnimated), 1);  // the party
  ASSERT_EQ(display->SetScreenTileAt(1, 0, 3), 1);
  EXPECT_EQ(display->SetScreenTileAt(9, 0, 3), 0);
  ASSERT_EQ(display->CreateSFMap(), 1);
  ASSERT_EQ(display->ApplyLOS(), 1);
  const auto before = ScreenTiles();
  // No borders: the column west of the map shows nothing; the wall hides the last column.
  EXPECT_EQ(before, (std::vector<std::string>{".131.", ".111.", ".1k9.", ".111.", ".111."}));
  ASSERT_EQ(display->AnimateTick(0), 1);
  EXPECT_EQ(ScreenTiles(), before);
  EXPECT_EQ(display->GetCellFrame(2, 2), Frame(5));
  EXPECT_EQ(display->GetCellTile(4, 2), nullptr);
  EXPECT_EQ(display->GetCellFrame(2, 0), Frame(3));
}

TEST_F(MapDisplayTest, OverlayTilesAreDrawnOverTheirCells) {
  MakeMap({"111", "111", "111"}, 1, 1);
  MakeDisplay(3, 3, 2);
  EXPECT_EQ(display->SetOLTile(0, 0, 5), 0);  // no layer yet
  CBArray* layer = display->CreateOL();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(display->CreateOL(), layer);
  ASSERT_EQ(display->SetOLTile(2, 0, 5), 1);
  EXPECT_EQ(display->SetOLTile(3, 0, 5), 0);
  ASSERT_EQ(Redraw(), 1);
  EXPECT_EQ(display->GetCellTile(2, 0), tiles.Get(5));
  EXPECT_EQ(SurfaceAt(8, 0), FrameColour(5, true));
  EXPECT_EQ(SurfaceAt(8, 3), FrameColour(5, false));
  ASSERT_EQ(display->MoveOLTile(2, 0, 1, 2), 1);
  ASSERT_EQ(Redraw(), 1);
  EXPECT_EQ(ScreenTiles(), (std::vector<std::string>{"111", "111", "151"}));
  // A detached layer stays its holder's; a layer of another size is refused.
  ASSERT_EQ(display->DetachOL(), 1);
  EXPECT_EQ(display->GetOL(), nullptr);
  std::unique_ptr<CBArray> held(layer);
  CBArray* small = new CBArray;
  ASSERT_EQ(small->Create(2, 3, 2), 1);
  EXPECT_EQ(display->AttachOL(small), 0);
  delete small;
  // An attached layer is the display's, and a new map frees it.
  ASSERT_EQ(display->AttachOL(held.release()), 1);
  ASSERT_EQ(Redraw(), 1);
  EXPECT_EQ(ScreenTiles()[2], "151");
  ASSERT_EQ(display->SetMap(map.get()), 1);
  EXPECT_EQ(display->GetOL(), nullptr);
}

TEST_F(MapDisplayTest, FxOverlayShowsItsTilesAcrossTicks) {
  MakeOpenMap(4, 4, 1, 1);
  MakeDisplay(4, 4);
  CTile* fx[4] = {tiles.Get(kAnimated), nullptr, tiles.Get(kCursorWork), tiles.Get(3)};
  EXPECT_EQ(display->SetFXOverlay(fx, 1, 1, 4, 2, nullptr), 0);
  EXPECT_EQ(display->SetFXOverlay(fx, 2, 1, 1, 2, nullptr), 0);
  ASSERT_EQ(display->SetFXOverlay(fx, 1, 1, 2, 2, nullptr), 1);
  ASSERT_EQ(Redraw(), 1);
  ASSERT_EQ(display->ApplyFXOverlay(), 1);
  EXPECT_EQ(display->GetCellFrame(1, 1), Frame(4));
  EXPECT_EQ(display->GetCellTile(2, 1), tiles.Get(1));  // a gap in the overlay keeps the cell
  EXPECT_EQ(display->GetCellFrame(1, 2), Frame(7));
  EXPECT_EQ(display->GetCellTile(1, 2), nullptr);  // the cursor's work tile is no tile
  EXPECT_EQ(display->GetCellTile(2, 2), tiles.Get(3));
  ASSERT_EQ(display->AnimateTick(0), 1);
  EXPECT_EQ(display->GetCellFrame(1, 1), Frame(5));
  EXPECT_EQ(SurfaceAt(2, 2), FrameColour(5, true));
  // FX frames of another size do not fit the view's cells.
  CBArraySet big;
  ASSERT_EQ(big.Init(4, 4, 4, 4, 0), 1);
  ASSERT_EQ(display->SetFXOverlay(fx, 1, 1, 2, 2, &big), 1);
  EXPECT_EQ(display->ApplyFXOverlay(), 0);
  ASSERT_EQ(display->SetFXOverlay(nullptr, 0, 0, 0, 0, nullptr), 1);
  EXPECT_EQ(display->ApplyFXOverlay(), 0);
}

TEST_F(MapDisplayTest, BlankShowsTheBlankFrameInBothModes) {
  MakeOpenMap(3, 3, 1, 1);
  for (int fsb : {0, 1}) {
    MakeDisplay(3, 3, 1, 5, 5);
    ASSERT_EQ(display->SetFSBMode(fsb), 1);
    ASSERT_EQ(Redraw(), 1);
    EXPECT_EQ(SurfaceAt(5, 5), FrameColour(1, true));
    ASSERT_EQ(display->Blank(), 1);
    for (int y = 5; y < 11; ++y)
      for (int x = 5; x < 11; ++x) ASSERT_EQ(SurfaceAt(x, y), 0u) << fsb << ": " << x << "," << y;
  }
  // Darkness: a blank display builds a tile map of nothing; a new map clears it.
  ASSERT_EQ(display->SetBlank(1), 1);
  ASSERT_EQ(display->CreateSTMap(), 1);
  EXPECT_EQ(ScreenTiles(), (std::vector<std::string>{"...", "...", "..."}));
  ASSERT_EQ(display->SetMap(map.get()), 1);
  EXPECT_EQ(display->GetBlank(), 0);
  ASSERT_EQ(display->DrawCellFrame(Frame(6), 2, 0), 1);
  EXPECT_EQ(SurfaceAt(5 + 4, 5), FrameColour(6, true));
  EXPECT_EQ(display->DrawCellFrame(Frame(6), 3, 0), 0);
}

// The buffer is copied by frame-row size, two rows at a time where a row is shorter than a
// cache line: every size, and an odd frame height, give the frames in their places.
TEST_F(MapDisplayTest, FullScreenBufferHoldsEveryFrameInPlaceForEveryFrameSize) {
  struct Size {
    int w, h;
  };
  for (const Size size : {Size{8, 7}, Size{8, 8}, Size{16, 3}, Size{32, 2}, Size{64, 1}, Size{3, 5}}) {
    CBArraySet sized;
    ASSERT_EQ(sized.Init(size.w, size.h, 4, 8, 0), 1);
    const std::size_t pixels = static_cast<std::size_t>(size.w) * size.h;
    for (int id = 1; id <= 4; ++id) {
      auto* frame = static_cast<std::uint32_t*>(std::malloc(pixels * 4));
      for (std::size_t i = 0; i < pixels; ++i) frame[i] = static_cast<std::uint32_t>(id << 24) | static_cast<std::uint32_t>(i);
      ASSERT_EQ(sized.Append(static_cast<std::int16_t>(id), frame), 1);
    }
    MakeMap({"123", "412", "341"}, 1, 1);
    MakeDisplay(3, 3);
    ASSERT_EQ(display->SetSets(nullptr, &sized), 1);
    ASSERT_EQ(display->SetFSBMode(1), 1);
    ASSERT_EQ(display->CreateSTMap(), 1);
    ASSERT_EQ(display->CreateSFMap(), 1);
    ASSERT_EQ(display->RenderFSBuffer(), 1);
    const auto* fsb = reinterpret_cast<const std::uint32_t*>(display->GetFSBuffer());
    const int imageW = 3 * size.w;
    int wrong = 0;
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        const auto* frame = reinterpret_cast<const std::uint32_t*>(display->GetCellFrame(col, row));
        // Bottom-up: view row 0 is the last band; frame row r is band row r.
        const std::uint32_t* band = fsb + static_cast<std::size_t>(2 - row) * size.h * imageW;
        for (int r = 0; r < size.h; ++r)
          for (int x = 0; x < size.w; ++x)
            if (band[r * imageW + col * size.w + x] != frame[r * size.w + x]) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << size.w << " x " << size.h;
    display.reset();  // it points into the sized frames
  }
}

TEST_F(MapDisplayTest, SetUpKeepsWhatIsNotGiven) {
  MakeOpenMap(5, 5, 2, 2);
  MakeDisplay(3, 3, 2, 10, 10);
  ASSERT_EQ(Redraw(), 1);
  // The same view size: position and scale only, the screen maps stay.
  ASSERT_EQ(display->SetScreen(-1, 40, 3, 3, 0), 1);
  int x = 0, y = 0;
  display->GetScreenPos(&x, &y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 40);
  EXPECT_EQ(ScreenTiles()[0], "111");
  ASSERT_EQ(display->Display(), 1);
  EXPECT_EQ(SurfaceAt(10 + 11, 40 + 11), FrameColour(1, false));  // still scale 2
  // A new size: centre moves and the maps start over.
  ASSERT_EQ(display->SetScreen(-1, -1, 4, 2, 0), 1);
  int cx = 0, cy = 0;
  display->GetViewCenter(&cx, &cy);
  EXPECT_EQ(cx, 2);
  EXPECT_EQ(cy, 1);
  EXPECT_EQ(ScreenTiles(), (std::vector<std::string>{"....", "...."}));
  EXPECT_EQ(display->GetCellFrame(3, 1), nullptr);
  ASSERT_EQ(display->SetFSBMode(1), 1);
  ASSERT_EQ(Redraw(), 1);
  // Sets: nullptr keeps the current ones; frames must be 4-byte pixels.
  EXPECT_EQ(display->SetSets(nullptr, nullptr), 1);
  CMDisplay fresh;
  EXPECT_EQ(fresh.SetSets(&tiles, nullptr), 0);
  CBArraySet ids;
  ASSERT_EQ(ids.Init(2, 2, 2, 4, 0), 1);
  EXPECT_EQ(fresh.SetSets(&tiles, &ids), 0);
  EXPECT_EQ(fresh.CreateSTMap(), 0);  // no map
  // A bigger frame set makes the blank frame and the buffer again.
  CBArraySet big;
  ASSERT_EQ(big.Init(4, 4, 4, 4, 0), 1);
  ASSERT_EQ(display->SetSets(nullptr, &big), 1);
  int bw = 0;
  display->GetBlankFrame()->GetSize(&bw, nullptr, nullptr);
  EXPECT_EQ(bw, 4);
  ASSERT_EQ(Redraw(), 1);
}

TEST_F(MapDisplayTest, SwappedSetsLeaveNothingPointingIntoTheOldOnes) {
  MakeOpenMap(3, 3, 1, 1);
  MakeDisplay(3, 3);
  {
    // Sets of the same frame size, freed right after the swap back, before any redraw.
    CBArraySet oldFrames;
    ASSERT_EQ(oldFrames.Init(kFrame, kFrame, 4, 4, 0), 1);
    auto* pixels = static_cast<std::uint8_t*>(std::malloc(kFrame * kFrame * 4));
    std::memset(pixels, 0x55, kFrame * kFrame * 4);
    ASSERT_EQ(oldFrames.Append(1, pixels), 1);
    CTileSet oldTiles;
    ASSERT_EQ(oldTiles.Init(4, 0, 0), 1);
    auto* wall = new CTile;
    wall->InitFrames(1);
    wall->SetFrame(0, 1);
    wall->view = kViewBlocked;
    ASSERT_EQ(oldTiles.Append(1, wall), 1);
    ASSERT_EQ(display->SetSets(&oldTiles, &oldFrames), 1);
    ASSERT_EQ(Redraw(), 1);
    ASSERT_EQ(display->SetSets(&tiles, &frames), 1);
  }
  // Until the next redraw the cells show the blank frame and hold no tile.
  ASSERT_EQ(display->Display(), 1);
  EXPECT_EQ(SurfaceAt(0, 0), 0u);
  EXPECT_EQ(display->GetCellTile(1, 0), nullptr);
  ASSERT_EQ(display->ApplyLOS(), 1);
  ASSERT_EQ(Redraw(), 1);
  EXPECT_EQ(SurfaceAt(0, 0), FrameColour(1, true));
}

TEST_F(MapDisplayTest, FocusStaysOnTheMap) {
  MakeOpenMap(10, 4, 0, 0);
  MakeDisplay(3, 3);
  EXPECT_EQ(display->SetFocus(10, 0), 0);
  EXPECT_EQ(display->SetFocus(-1, 0), 0);
  ASSERT_EQ(display->SetFocusRel(0.55f, 0.5f), 1);
  int x = 0, y = 0;
  display->GetFocus(&x, &y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 2);
  ASSERT_EQ(display->MoveFocus(-6, 3), 1);
  display->GetFocus(&x, &y);
  EXPECT_EQ(x, 9);
  EXPECT_EQ(y, 1);
  map->startX = 10;
  EXPECT_EQ(display->SetMap(map.get()), 0);
  CMap empty;
  EXPECT_EQ(display->SetMap(&empty), 0);
}

// The demo's overworld at its start position, 11 x 11 cells: the window's pixels after a
// cell-by-cell redraw, and the full-screen buffer of the same view, are both the golden
// image (bottom-up, as the engine's images are) byte for byte. KELVO_UPDATE_GOLDEN=1 writes it anew.
class MapDisplayGoldenTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetShellState();
  }
  void TearDown() override {
    ResetShellState();
    HeadlessTest::TearDown();
  }
};

TEST_F(MapDisplayGoldenTest, DemoStartViewMatchesTheGoldenImage) {
  std::filesystem::create_directory_symlink(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1");
  CTileSet* tiles = nullptr;
  CBArraySet* frames = nullptr;
  CMap* loaded = nullptr;
  ASSERT_EQ(LoadCreateFSAndTSByDataID(&tiles, &frames, 1, nullptr), 1);
  std::unique_ptr<CTileSet> tileSet(tiles);
  std::unique_ptr<CBArraySet> frameSet(frames);
  ASSERT_EQ(LoadMapByID(&loaded, 1, 1), 1);
  std::unique_ptr<CMap> overworld(loaded);

  constexpr int kView = 11, kSide = kView * 32;
  ASSERT_EQ(ACreateMainWindow(0, 0, kSide, kSide), 1);
  CMDisplay display;
  ASSERT_EQ(display.SetScreen(0, 0, kView, kView, 1), 1);
  ASSERT_EQ(display.SetSets(tiles, frames), 1);
  ASSERT_EQ(display.SetMap(loaded), 1);
  ASSERT_EQ(display.CreateSTMap() && display.CreateSFMap() && display.Display(), 1);

  int w = 0, h = 0;
  const std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
  const TestImage shown = ImageOfSurface(surface, w, 0, 0, kSide, kSide);

  const char* golden = "golden/demo_start_view.til";
  if (const char* update = std::getenv("KELVO_UPDATE_GOLDEN"); update && *update == '1') {
    CBArray array;
    ASSERT_EQ(array.Create(kSide, kSide, 4), 1);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) array.SetCell(&surface[y * w + x], x, kSide - 1 - y);
    std::filesystem::create_directories(std::filesystem::path(FixturePath(golden)).parent_path());
    ASSERT_EQ(array.Save(FixturePath(golden).c_str()), 1);
  }
  const TestImage expected = LoadGoldenImage(golden);
  ASSERT_FALSE(expected.pixels.empty()) << FixturePath(golden);
  EXPECT_TRUE(ImagesMatch(expected, shown, "window"));

  ASSERT_EQ(display.SetFSBMode(1), 1);
  ASSERT_EQ(display.RenderFSBuffer(), 1);
  EXPECT_TRUE(ImagesMatch(expected, ImageOfBottomUpBytes(display.GetFSBuffer(), kSide, kSide), "fs-buffer"));
}

// The view map shows the overhead display's layer: it draws it, a new map only forgets it,
// and freeing the two displays in either order frees the layer once (ASan watches).
TEST_F(MapDisplayTest, ABorrowedOverlayIsShownButNeverFreedByTheBorrower) {
  MakeMap({"111", "111", "111"}, 1, 1);
  auto make = [this] {
    auto made = std::make_unique<CMDisplay>();
    EXPECT_EQ(made->SetScreen(0, 0, 3, 3, 1), 1);
    EXPECT_EQ(made->SetSets(&tiles, &frames), 1);
    EXPECT_EQ(made->SetMap(map.get()), 1);
    return made;
  };
  for (const bool ownerFirst : {false, true}) {
    SCOPED_TRACE(ownerFirst);
    std::unique_ptr<CMDisplay> owner = make();
    std::unique_ptr<CMDisplay> borrower = make();
    CBArray* layer = owner->CreateOL();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(owner->SetOLTile(1, 1, 5), 1);
    ASSERT_EQ(borrower->BorrowOL(layer), 1);
    EXPECT_EQ(borrower->GetOL(), layer);
    ASSERT_TRUE(borrower->CreateSTMap() && borrower->CreateSFMap());
    EXPECT_EQ(borrower->GetCellTile(1, 1), tiles.Get(5));
    ASSERT_EQ(borrower->SetMap(map.get()), 1);
    EXPECT_EQ(borrower->GetOL(), nullptr);
    EXPECT_EQ(owner->GetOL(), layer);
    ASSERT_EQ(borrower->BorrowOL(layer), 1);
    if (ownerFirst) owner.reset();
    borrower.reset();
  }
}

}  // namespace
