#include "display/vm_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/map.h"
#include "data/map_border.h"
#include "display/vframe_set.h"
#include "display/vframe_set_loader.h"
#include "display/vtile_set.h"
#include "display/vtile_set_loader.h"
#include "framework/cell_array.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "platform/window.h"
#include "support/console_fixture.h"
#include "support/golden_image.h"

namespace {

constexpr std::uint16_t kWall = 1, kFloor = 2, kBox = 3, kDoor = 4, kLamp = 5, kBorderTile = 50, kBorderFrame = 12;
constexpr int kW = 64, kH = 32;

struct SetsFree {
  void operator()(CVFrameSet* set) const { FreeVFrameSet(set); }
  void operator()(CVTileSet* set) const { FreeVTileSet(set); }
};

// A map of w x h cells, each cell's ID made by id (x, y).
template <typename F>
std::unique_ptr<CMap> GridMap(int w, int h, F id) {
  auto map = std::make_unique<CMap>();
  map->cells = new CBArray;
  map->cells->Create(w, h, 2);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint16_t v = id(x, y);
      map->cells->SetCell(&v, x, y);
    }
  map->startX = map->startY = 0;
  return map;
}

// rows: a map row a string, row 0 first: W wall, . floor, o floor with a box on the overlay
// (seen only ahead), l floor with a lamp (seen from the side lanes too), P the party's cell
// (floor), D the party's cell in a door (opaque).
struct Plan {
  std::vector<std::string> rows;
  int facing = 0;
};

class VMDisplayTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    ResetShellState();
    ASSERT_EQ(ACreateMainWindow(0, 0, 200, 100), 1);
    LoadSets();
  }
  void LoadSets() {
    const std::string dir = FixturePath("vm_display");
    frames.reset(LoadCreateVFrameSet(dir.c_str(), "VFSET.dat", nullptr));
    tiles.reset(LoadCreateVTileSet(dir.c_str(), "VTSET.dat"));
    ASSERT_NE(frames, nullptr) << AllText();
    ASSERT_NE(tiles, nullptr) << AllText();
  }
  void TearDown() override {
    vm.reset();
    map.reset();
    ResetShellState();
    ConsoleTest::TearDown();
  }

  // The display of the flat fixture: 64 x 32, 4 rows, side step 16 8.
  void MakeDisplay(std::uint8_t border = kVMBorderLines, std::uint16_t borderId = 0, int screenX = 10) {
    vm = std::make_unique<CVMDisplay>();
    ASSERT_EQ(vm->SetSize(kW, kH), 1);
    ASSERT_EQ(vm->SetRows(4), 1);
    ASSERT_EQ(vm->SetSide(16, 8), 1);
    ASSERT_EQ(vm->SetBorder(border, borderId), 1);
    ASSERT_EQ(vm->Init(screenX, 20, 1), 1);
    ASSERT_EQ(vm->SetSets(tiles.get(), frames.get()), 1);
  }

  void ShowPlan(const Plan& plan) {
    const int w = static_cast<int>(plan.rows[0].size()), h = static_cast<int>(plan.rows.size());
    map = GridMap(w, h, [&](int x, int y) {
      const char c = plan.rows[y][x];
      return c == 'W' ? kWall : c == 'D' ? kDoor : kFloor;
    });
    ASSERT_EQ(vm->SetMap(map.get()), 1);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const char c = plan.rows[y][x];
        if (c == 'o' || c == 'l') {
          ASSERT_NE(vm->CreateOL(), nullptr);
          ASSERT_EQ(vm->SetOLTile(x, y, c == 'o' ? kBox : kLamp), 1);
        }
        if (c == 'P' || c == 'D') {
          ASSERT_EQ(vm->SetPos(x, y, plan.facing), 1);
        }
      }
  }

  TestImage Drawn() { return ImageOfArray(*vm->GetImage()); }

  std::unique_ptr<CVFrameSet, SetsFree> frames;
  std::unique_ptr<CVTileSet, SetsFree> tiles;
  std::unique_ptr<CMap> map;
  std::unique_ptr<CVMDisplay> vm;
};

// Cell IDs that name their position: 100 + 10 y + x on a 10 x 10 map.
std::uint16_t CellId(int x, int y) { return static_cast<std::uint16_t>(100 + 10 * y + x); }

TEST_F(VMDisplayTest, LanesAndRowsFollowTheFacing) {
  vm = std::make_unique<CVMDisplay>();
  ASSERT_EQ(vm->SetRows(3), 1);
  ASSERT_EQ(vm->Init(0, 0, 1), 1);
  map = GridMap(10, 10, CellId);
  ASSERT_EQ(vm->SetMap(map.get()), 1);
  struct Case {
    int facing;
    int cells[3][3][2];  // lane (viewer's left to right), row: the map position
  };
  const Case cases[] = {
      {0, {{{4, 5}, {4, 4}, {4, 3}}, {{5, 5}, {5, 4}, {5, 3}}, {{6, 5}, {6, 4}, {6, 3}}}},
      {1, {{{5, 4}, {6, 4}, {7, 4}}, {{5, 5}, {6, 5}, {7, 5}}, {{5, 6}, {6, 6}, {7, 6}}}},
      {2, {{{6, 5}, {6, 6}, {6, 7}}, {{5, 5}, {5, 6}, {5, 7}}, {{4, 5}, {4, 6}, {4, 7}}}},
      {3, {{{5, 6}, {4, 6}, {3, 6}}, {{5, 5}, {4, 5}, {3, 5}}, {{5, 4}, {4, 4}, {3, 4}}}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(vm->SetPos(5, 5, c.facing), 1);
    ASSERT_EQ(vm->CreateSTMap(), 1);
    for (int lane = 0; lane < 3; ++lane)
      for (int row = 0; row < 3; ++row)
        EXPECT_EQ(vm->GetGridTile(lane, row), CellId(c.cells[lane][row][0], c.cells[lane][row][1]))
            << "facing " << c.facing << " lane " << lane << " row " << row;
  }
}

TEST_F(VMDisplayTest, CellsBeyondTheEdgeComeFromTheBorderOfTheirSide) {
  vm = std::make_unique<CVMDisplay>();
  ASSERT_EQ(vm->SetRows(3), 1);
  ASSERT_EQ(vm->Init(0, 0, 1), 1);
  map = GridMap(10, 10, CellId);
  auto border = [](std::uint8_t type, std::uint16_t fill = 0) {
    auto* b = new CMapBorder;
    b->edgeType = type;
    b->fillTile = fill;
    return b;
  };
  struct Case {
    const char* what;
    int edge;  // the border's slot; -1: every slot
    std::uint8_t type;
    int x, y, facing, lane, row;
    std::uint16_t tile, olTile;
  };
  const Case cases[] = {
      {"fill north", -1, kEdgeFill, 0, 0, 0, 1, 1, 77, 0},
      {"fill north-west corner", -1, kEdgeFill, 0, 0, 0, 0, 1, 77, 0},
      {"wrap west", kEdgeW, kEdgeWrap, 0, 5, 3, 1, 1, CellId(9, 5), 9},
      {"wrap west, two over", kEdgeW, kEdgeWrap, 0, 5, 3, 1, 2, CellId(8, 5), 8},
      {"wrap north", kEdgeN, kEdgeWrap, 5, 0, 0, 1, 2, CellId(5, 8), 5},
      {"echo north", kEdgeN, kEdgeEcho, 5, 0, 0, 1, 1, CellId(5, 0), 0},
      {"echo east", kEdgeE, kEdgeEcho, 9, 5, 1, 1, 2, CellId(9, 5), 0},
      {"echo south", kEdgeS, kEdgeEcho, 3, 9, 2, 1, 1, CellId(3, 9), 0},
      {"echo west", kEdgeW, kEdgeEcho, 0, 2, 3, 1, 1, CellId(0, 2), 0},
      {"echo north-east corner", -1, kEdgeEcho, 9, 0, 0, 2, 1, 0, 0},
      {"no border", kEdgeCount, kEdgeFill, 5, 0, 0, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    for (int slot = 0; slot < kEdgeCount; ++slot) map->SetBorder(slot, nullptr);
    if (c.edge < 0)
      map->SetAllBorders(border(c.type, 77));
    else if (c.edge < kEdgeCount)
      map->SetBorder(c.edge, border(c.type, 77));
    ASSERT_EQ(vm->SetMap(map.get()), 1);
    ASSERT_NE(vm->CreateOL(), nullptr);
    // Objects of the cells the borders name: only a wrapped cell shows its own.
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) vm->SetOLTile(x, y, static_cast<std::uint16_t>(x));
    ASSERT_EQ(vm->SetPos(c.x, c.y, c.facing), 1);
    ASSERT_EQ(vm->CreateSTMap(), 1);
    EXPECT_EQ(vm->GetGridTile(c.lane, c.row), c.tile) << c.what;
    EXPECT_EQ(vm->GetGridOLTile(c.lane, c.row), c.olTile) << c.what;
  }
}

TEST_F(VMDisplayTest, PositionsFacingsAndWhatTheDisplayRefuses) {
  MakeDisplay();
  map = GridMap(8, 6, [](int, int) { return kFloor; });
  map->startX = 2;
  map->startY = 3;
  map->startFacing = 1;
  ASSERT_EQ(vm->SetMap(map.get()), 1);
  int x = 0, y = 0, facing = 0;
  vm->GetPos(&x, &y, &facing);
  EXPECT_EQ(x * 100 + y * 10 + facing, 231);
  EXPECT_EQ(vm->SetPos(4, 4, kVMKeepFacing), 1);
  vm->GetPos(&x, &y, &facing);
  EXPECT_EQ(x * 100 + y * 10 + facing, 441) << "255 keeps the facing";
  EXPECT_EQ(vm->SetPos(4, 4, 4), 0);
  EXPECT_EQ(vm->SetPos(4, 4, 254), 0);
  EXPECT_EQ(vm->SetPos(8, 0, 0), 0);
  EXPECT_EQ(vm->SetPos(0, -1, 0), 0);
  vm->GetPos(&x, &y, &facing);
  EXPECT_EQ(x * 100 + y * 10 + facing, 441);

  // A start off the map is refused but the map is taken.
  map->startX = 20;
  EXPECT_EQ(vm->SetMap(map.get()), 0);
  EXPECT_EQ(vm->SetPos(1, 1, 0), 1);

  // Cells of another width and layers of another size are never read as the map's.
  CMap wide;
  wide.cells = new CBArray;
  wide.cells->Create(8, 6, 4);
  EXPECT_EQ(vm->SetMap(&wide), 0);
  auto* small = new CBArray;
  small->Create(7, 6, 2);
  EXPECT_EQ(vm->AttachOL(small), 0);
  delete small;
  auto* thick = new CBArray;
  thick->Create(8, 6, 4);
  EXPECT_EQ(vm->AttachOL(thick), 0);
  delete thick;
  auto* fits = new CBArray;
  fits->Create(8, 6, 2);
  fits->Fill(0);
  EXPECT_EQ(vm->AttachOL(fits), 1);
  EXPECT_EQ(vm->GetOL(), fits);
  EXPECT_EQ(vm->SetOLTile(3, 3, kBox), 1);
  EXPECT_EQ(vm->MoveOLTile(3, 3, 4, 3), 1);
  std::uint16_t moved = 0, left = 1;
  fits->GetCell(&moved, 4, 3);
  fits->GetCell(&left, 3, 3);
  EXPECT_EQ(moved * 10 + left, kBox * 10);
  EXPECT_EQ(vm->DetachOL(), 1);
  EXPECT_EQ(vm->GetOL(), nullptr);
  delete fits;  // detached: the display forgot it

  EXPECT_EQ(vm->SetAnimFreq(0), 0);
  EXPECT_EQ(vm->SetAnimFreq(65536), 0);
  EXPECT_EQ(vm->SetAnimFreq(65535), 1);
  // The grids and the image are made by Init: the settings that size them come before it.
  EXPECT_EQ(vm->SetRows(5), 0);
  EXPECT_EQ(vm->SetSize(32, 16), 0);
  EXPECT_EQ(vm->GetRows(), 4);
}

TEST_F(VMDisplayTest, AnimationStepsOnEveryThirdTickAndShowsTheView) {
  MakeDisplay();
  ShowPlan({{"WWW", "W.W", "W.W", "WPW"}, 0});
  ASSERT_EQ(vm->SetAnimFreq(3), 1);
  ASSERT_EQ(vm->SetAnimFrame(-1), 1);
  EXPECT_EQ(vm->GetAnimFrame(), 23);
  ASSERT_EQ(vm->CreateSTMap(), 1);
  std::vector<int> frames;
  for (int tick = 0; tick < 7; ++tick) {
    ASSERT_EQ(vm->AnimateTick(tick), 1);
    frames.push_back(vm->GetAnimFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 1, 1, 1, 2}));
  int w = 0, h = 0;
  const std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
  // The wall face ahead at depth 3 stands in the middle of the image, shown at (10, 20).
  EXPECT_EQ(surface[(20 + 16) * w + 10 + 31], 0x00A0A0A0u);
  vm->SetAnimate(0);
  ASSERT_EQ(vm->AnimateTick(9), 1);
  EXPECT_EQ(vm->GetAnimFrame(), 2);
  EXPECT_EQ(vm->AdvanceAnimFrame(-3), 1);
  EXPECT_EQ(vm->GetAnimFrame(), 23);
}

// Each case drawn into the flat fixture's 64 x 32 view and compared with its row of the golden
// sheet (KELVO_UPDATE_GOLDEN=1 renews it).
TEST_F(VMDisplayTest, ViewsMatchTheGoldenSheet) {
  struct Case {
    const char* name;
    Plan plan;
    std::uint8_t border = kVMBorderLines;
    std::uint16_t borderId = 0;
    bool blank = false;
  };
  const Plan corridor{{"W.W.", "W.W.", "W.W.", "W.W.", "WPW."}, 0};
  const Case cases[] = {
      // Walls on both sides all the way: each wall's face, no back edge behind a wall, one at
      // the last row.
      {"corridor", corridor},
      // The face two ahead ends the view there; the side walls of that row are hidden.
      {"wall two ahead", {{"W.W.", "W.W.", "WWW.", "W.W.", "WPW."}, 0}},
      // An opening on the left one ahead: the wall beyond it shows its near face, and the wall
      // beside the party its back edge.
      {"opening left", {{"W.W.", "W.W.", "W.W.", "..W.", "WPW."}, 0}},
      {"opening right", {{"W.W.", "W.W.", "W.W.", "W...", "WPW."}, 0}},
      // Standing in a doorway (an opaque cell): the walls beside it are not drawn.
      {"own cell opaque", {{"W.W.", "W.W.", "W.W.", "W.W.", "WDW."}, 0}},
      // Open floor beside the party at the last row: no row beyond it was drawn, so no face.
      {"open at the last row", {{".....", ".....", "W.W..", "W.W..", "WPW.."}, 0}},
      {"overlay", {{"W.W.", "W.W.", "WoW.", "W.W.", "WPW."}, 0}},
      {"facing east", {{"WWWWW", "P....", "WW.WW"}, 1}},
      {"blank", corridor, kVMBorderLines, 0, true},
      {"border none", corridor, kVMBorderNone},
      {"border frame", corridor, kVMBorderFrame, kBorderFrame},
      {"border tile", corridor, kVMBorderTile, kBorderTile},
      {"border tile missing", corridor, kVMBorderTile, 99},
  };
  const int count = static_cast<int>(sizeof(cases) / sizeof(cases[0]));
  TestImage sheet{kW, kH * count, std::vector<std::uint32_t>(static_cast<std::size_t>(kW) * kH * count)};
  std::vector<TestImage> drawn;
  for (const Case& c : cases) {
    MakeDisplay(c.border, c.borderId);
    ShowPlan(c.plan);
    vm->SetBlank(c.blank ? 1 : 0);
    ASSERT_EQ(vm->FullRedraw(), 1) << c.name << ": " << AllText();
    drawn.push_back(Drawn());
    std::copy(drawn.back().pixels.begin(), drawn.back().pixels.end(),
              sheet.pixels.begin() + static_cast<std::ptrdiff_t>(drawn.size() - 1) * kW * kH);
  }
  EXPECT_EQ(AllText(), "");
  const std::string golden = FixturePath("golden/vm_display_views.png");
  if (const char* update = std::getenv("KELVO_UPDATE_GOLDEN"); update && *update == '1') {
    ASSERT_TRUE(SavePngImage(sheet, golden));
  }
  const TestImage expected = LoadPngImage(golden);
  ASSERT_EQ(expected.pixels.size(), sheet.pixels.size()) << golden;
  for (int i = 0; i < count; ++i) {
    TestImage want{kW, kH, std::vector<std::uint32_t>(expected.pixels.begin() + static_cast<std::ptrdiff_t>(i) * kW * kH,
                                                      expected.pixels.begin() + static_cast<std::ptrdiff_t>(i + 1) * kW * kH)};
    std::string label = cases[i].name;
    for (char& ch : label)
      if (ch == ' ') ch = '_';
    EXPECT_TRUE(ImagesMatch(want, drawn[i], label));
  }
}

// The lamp's looks from the left and the right lane (frames 14 and 15 of the fixture).
constexpr std::uint32_t kLampLeft = 0xFAC800, kLampRight = 0x00C8FA;

int CountOf(const TestImage& image, std::uint32_t pixel) {
  return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), pixel));
}

// An object in a side lane is drawn with the lane's key at its row, where the lane's own cell
// is drawn: hidden beside the wall that ends the view and beside a party in a doorway.
TEST_F(VMDisplayTest, ObjectsInTheSideLanesShowWhereTheirCellsAreSeen) {
  struct Case {
    const char* what;
    Plan plan;
    int left, right;  // pixels of each look: at depth 1 a box of 4 x 6, at depth 0 of 8 x 12
  };
  const Case cases[] = {
      {"one ahead on both sides", {{".....", ".....", ".l.l.", "..P.."}, 0}, 24, 24},
      {"beside the party", {{".....", ".....", ".....", ".lPl."}, 0}, 96, 96},
      {"left only, two ahead", {{".....", ".l...", ".....", "..P.."}, 0}, 6, 0},
      {"beside the wall that ends the view", {{".....", ".lWl.", ".....", "..P.."}, 0}, 0, 0},
      {"beside a party in a doorway", {{".....", ".....", ".....", ".lDl."}, 0}, 0, 0},
      {"facing east, one ahead on the left", {{".....", "...l.", "..P..", "....."}, 1}, 24, 0},
  };
  for (const Case& c : cases) {
    MakeDisplay();
    ShowPlan(c.plan);
    ASSERT_EQ(vm->FullRedraw(), 1) << c.what << ": " << AllText();
    const TestImage image = Drawn();
    EXPECT_EQ(CountOf(image, kLampLeft), c.left) << c.what;
    EXPECT_EQ(CountOf(image, kLampRight), c.right) << c.what;
  }
  // A tile with no look for a side lane draws nothing there.
  MakeDisplay();
  ShowPlan({{".....", ".....", ".o.o.", ".oPo."}, 0});
  ASSERT_EQ(vm->FullRedraw(), 1) << AllText();
  const TestImage withBoxes = Drawn();
  ShowPlan({{".....", ".....", ".....", "..P.."}, 0});
  ASSERT_EQ(vm->FullRedraw(), 1) << AllText();
  EXPECT_EQ(withBoxes.pixels, Drawn().pixels);
}

TEST_F(VMDisplayTest, FailuresOfEachStepAreNamedOnce) {
  MakeDisplay(kVMBorderFrame, 99);  // a border frame the set lacks
  ShowPlan({{"W.W", "WPW"}, 0});
  EXPECT_EQ(vm->FullRedraw(), 0);
  EXPECT_EQ(AllText(), "ERROR (FullRedraw vector): Render failed\n");
  display->Clear();

  CVMDisplay noMap;
  ASSERT_EQ(noMap.Init(0, 0, 1), 1);
  EXPECT_EQ(noMap.FullRedraw(), 0);
  EXPECT_EQ(AllText(), "ERROR (FullRedraw vector): Create screen tile map failed\n");
  display->Clear();
  // Dark: no tile map is needed, only the border is drawn.
  ASSERT_EQ(noMap.SetBlank(1), 1);
  EXPECT_EQ(noMap.FullRedraw(), 1);
  EXPECT_EQ(AllText(), "");

  CVMDisplay never;
  EXPECT_EQ(never.Render(), 0);
  EXPECT_EQ(never.Display(), 0);
  EXPECT_EQ(never.ClearAndDisplay(), 0);
  EXPECT_EQ(never.Init(0, 0, 0), 0);
}

TEST_F(VMDisplayTest, ClearAndDisplayShowsABlackImage) {
  MakeDisplay();
  ShowPlan({{"W.W", "WPW"}, 0});
  ASSERT_EQ(vm->FullRedraw(), 1);
  ASSERT_EQ(vm->ClearAndDisplay(), 1);
  int w = 0, h = 0;
  const std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
  for (int y = 20; y < 20 + kH; ++y)
    for (int x = 10; x < 10 + kW; ++x) ASSERT_EQ(surface[y * w + x], 0u) << x << ", " << y;
}

// VConfig.dat's lines: what each sets, and a refused value ends the read with its message while
// the settings before it stay.
TEST_F(VMDisplayTest, ConfigLinesSetTheDisplayOrAreRefused) {
  struct Case {
    const char* text;
    int w, h, rows;
    std::uint8_t border;
    std::uint16_t borderId;
    int side;  // sideX * 1000 + sideY
    bool refused;
  };
  const Case cases[] = {
      {nullptr, 256, 128, 12, kVMBorderLines, 0, 64032, false},
      {"BORDER: NONE\n", 256, 128, 12, kVMBorderNone, 0, 64032, false},
      {"BORDER: FRAME 12\n", 256, 128, 12, kVMBorderFrame, 12, 64032, false},
      {"BORDER: TILE 50\n", 256, 128, 12, kVMBorderTile, 50, 64032, false},
      {"BORDER: 7\n", 256, 128, 12, kVMBorderFrame, 7, 64032, false},
      {"BORDER: FRAME 0\n", 256, 128, 12, kVMBorderNone, 0, 64032, false},
      {"BORDER: FRAME\n", 256, 128, 12, kVMBorderLines, 0, 64032, true},
      {"BORDER: ROUND\n", 256, 128, 12, kVMBorderLines, 0, 64032, true},
      {"SIZE: 64 32\nROWS: 4\nSIDE: 16 8\nROFFSET: 2 1\n", 64, 32, 4, kVMBorderLines, 0, 16008, false},
      {"SIZE: 4096 4096\nROWS: 256\n", 4096, 4096, 256, kVMBorderLines, 0, 64032, false},
      {"SIZE: 0 32\n", 256, 128, 12, kVMBorderLines, 0, 64032, true},
      {"SIZE: 4097 10\n", 256, 128, 12, kVMBorderLines, 0, 64032, true},
      {"SIZE: 64\n", 256, 128, 12, kVMBorderLines, 0, 64032, true},
      {"ROWS: 257\n", 256, 128, 12, kVMBorderLines, 0, 64032, true},
      {"ROWS: 0\n", 256, 128, 12, kVMBorderLines, 0, 64032, true},
      {"SIDE: -1 0\n", 256, 128, 12, kVMBorderLines, 0, 64032, true},
      {"ROFFSET: 0 -1\n", 256, 128, 12, kVMBorderLines, 0, 64032, true},
      {"SIZE: 64 32\nROWS: 0\nSIDE: 1 1\n", 64, 32, 12, kVMBorderLines, 0, 64032, true},
      {"# a comment\nSCALE: 3\nBRAXOLINDE1997 DATA V1\n", 256, 128, 12, kVMBorderLines, 0, 64032, false},
  };
  std::filesystem::create_directory("DATA3");
  for (const Case& c : cases) {
    std::filesystem::remove("DATA3/VConfig.dat");
    if (c.text) WriteTextFile("DATA3/VConfig.dat", c.text);
    display->Clear();
    CVMDisplay config;
    EXPECT_EQ(LoadCVMDisplayConfig(&config, 3), 1) << (c.text ? c.text : "no file");
    int w = 0, h = 0, sx = 0, sy = 0;
    std::uint8_t border = 0;
    std::uint16_t id = 0;
    config.GetSize(&w, &h);
    config.GetSide(&sx, &sy);
    config.GetBorder(&border, &id);
    const std::string what = c.text ? c.text : "no file";
    EXPECT_EQ(w, c.w) << what;
    EXPECT_EQ(h, c.h) << what;
    EXPECT_EQ(config.GetRows(), c.rows) << what;
    EXPECT_EQ(border, c.border) << what;
    EXPECT_EQ(id, c.borderId) << what;
    EXPECT_EQ(sx * 1000 + sy, c.side) << what;
    EXPECT_EQ(ShowsLine("ERROR (LoadCVMDisplayConfig): Failed"), c.refused) << what << AllText();
    if (!c.refused) {
      EXPECT_EQ(AllText(), "") << what;
    }
  }
  int rx = 0, ry = 0;
  CVMDisplay config;
  WriteTextFile("DATA3/VConfig.dat", "ROFFSET: 2 1\n");
  LoadCVMDisplayConfig(&config, 3);
  config.GetROffset(&rx, &ry);
  EXPECT_EQ(rx * 10 + ry, 21);
  EXPECT_EQ(LoadCVMDisplayConfig(nullptr, 3), 0);
}

}  // namespace
