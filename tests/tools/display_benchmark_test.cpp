// The display benchmarks: each overhead choice runs and is timed, and the full-screen-buffer
// test leaves the display's mode and buffer as it found them; the first-person one draws into
// the view's image only.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/map.h"
#include "display/map_display.h"
#include "display/vframe_renderer.h"
#include "display/vframe_set.h"
#include "display/vframe_set_loader.h"
#include "display/vm_display.h"
#include "display/vtile_set.h"
#include "display/vtile_set_loader.h"
#include "framework/cell_array.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "platform/window.h"
#include "support/golden_image.h"
#include "support/walker_game_fixture.h"
#include "tools/dev_tools.h"

namespace {

class DisplayBenchmarkTest : public WalkerGameTest {
 protected:
  std::string Run(const std::string& keys) {
    display->Clear();
    ScriptKeys(keys);
    EXPECT_EQ(UIBenchmark(game->displays.overhead), 1);
    return Flat(AllText());
  }
};

TEST_F(DisplayBenchmarkTest, EachChoiceIsTimedAndTheBufferTestRestoresTheDisplay) {
  ASSERT_NE(StartWalker(), nullptr) << AllText();
  CMDisplay* overhead = game->displays.overhead;
  const std::string menu =
      "*** CMDisplay Benchmarks *** 1) CreateSTMap 2) CreateSFMap 3) Display 4) FS buffer 5) FSB display test Choice: ";
  for (const char* choice : {"1", "2", "3", "4"}) {
    SCOPED_TRACE(choice);
    const std::string shown = Run(std::string(choice) + "{RETURN}3{RETURN}");
    EXPECT_EQ(shown.rfind(menu + choice + " Iterations: 3 Start time: H:", 0), 0u) << shown;
    EXPECT_NE(shown.find(" End time: H:"), std::string::npos) << shown;
  }
  const struct {
    int mode;
    bool buffer;
  } states[] = {{0, false}, {0, true}, {1, true}};
  for (const auto& s : states) {
    SCOPED_TRACE(s.mode * 10 + s.buffer);
    overhead->FreeFSBuffer();
    ASSERT_EQ(overhead->SetFSBMode(s.buffer ? 1 : 0), 1);
    ASSERT_EQ(overhead->SetFSBMode(s.mode), 1);
    const std::string shown = Run("5{RETURN}3{RETURN}");
    EXPECT_NE(shown.find("Iterations: 3 Start time:"), std::string::npos) << shown;
    EXPECT_EQ(overhead->GetFSBMode(), s.mode);
    EXPECT_EQ(overhead->GetFSBuffer() != nullptr, s.buffer);
  }
  EXPECT_EQ(Run("0{RETURN}"), menu + "0 ");
  EXPECT_EQ(Run("{RETURN}"), menu);
  EXPECT_EQ(UIBenchmark(nullptr), 0);
}

struct SetsFree {
  void operator()(CVFrameSet* set) const { FreeVFrameSet(set); }
  void operator()(CVTileSet* set) const { FreeVTileSet(set); }
};

// The first-person display of the flat fixture's sets: 64 x 32, 4 rows, at the window's x 900
// (right of the text, where a blit would show), in a corridor of walls (1) and floor (2).
class VMBenchmarkTest : public ConsoleTest {
 protected:
  static constexpr int kW = 64, kH = 32;
  static constexpr std::uint16_t kWall = 1, kFloor = 2;

  void SetUp() override {
    ConsoleTest::SetUp();
    const std::string dir = FixturePath("vm_display");
    frames.reset(LoadCreateVFrameSet(dir.c_str(), "VFSET.dat", nullptr));
    tiles.reset(LoadCreateVTileSet(dir.c_str(), "VTSET.dat"));
    ASSERT_NE(frames, nullptr) << AllText();
    ASSERT_NE(tiles, nullptr) << AllText();
    map.cells = new CBArray;
    ASSERT_EQ(map.cells->Create(3, 3, 2), 1);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) map.cells->SetCell(x == 1 ? &kFloor : &kWall, x, y);
    map.startX = 1;
    map.startY = 2;
    map.startFacing = 0;
    ASSERT_EQ(vm.SetSize(kW, kH), 1);
    ASSERT_EQ(vm.SetRows(4), 1);
    ASSERT_EQ(vm.SetSide(16, 8), 1);
    ASSERT_EQ(vm.SetBorder(kVMBorderNone, 0), 1);
    ASSERT_EQ(vm.Init(900, 20, 1), 1);
    ASSERT_EQ(vm.SetSets(tiles.get(), frames.get()), 1);
    ASSERT_EQ(vm.SetMap(&map), 1);
  }
  std::string Run(const std::string& keys, int result) {
    display->Clear();
    ScriptKeys(keys);
    EXPECT_EQ(UIVMBenchmark(&vm), result) << keys;
    return Flat(AllText());
  }
  TestImage Drawn() { return ImageOfArray(*vm.GetImage()); }

  std::unique_ptr<CVFrameSet, SetsFree> frames;
  std::unique_ptr<CVTileSet, SetsFree> tiles;
  CMap map;
  CVMDisplay vm;
};

// The benchmark draws into the image only: a frame at (0, 0) with scale 1, or the view from the
// grids the last CreateSTMap built; nothing reaches the window.
TEST_F(VMBenchmarkTest, TheBenchmarkDrawsIntoTheImageOnlyFromTheGridsItHas) {
  ASSERT_EQ(vm.CreateSTMap(), 1);
  ASSERT_EQ(vm.Render(), 1);
  const TestImage view = Drawn();
  // A wall where the corridor was: only a rebuilt grid would show it.
  map.cells->SetCell(&kWall, 1, 1);
  int w = 0, h = 0;
  const std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
  const TestImage window = ImageOfSurface(surface, w, 900, 20, kW, kH);
  const std::string menu = "*** CMVDisplay Benchmarks *** 1) Render frame 2) Full render Choice: ";

  std::string shown = Run("2{RETURN}3{RETURN}", 1);
  EXPECT_TRUE(ImagesMatch(view, Drawn(), "render"));
  EXPECT_EQ(shown.rfind(menu + "2 Iterations? 3 Start time: H:", 0), 0u) << shown;
  EXPECT_NE(shown.find(" End time: H:"), std::string::npos) << shown;

  CBArray expected;
  ASSERT_EQ(expected.Create(kW, kH, 4), 1);
  ASSERT_EQ(expected.Fill(0), 1);
  CVFRenderer renderer;
  ASSERT_EQ(renderer.SetTarget(&expected), 1);
  renderer.SetFrameSet(frames.get());
  ASSERT_EQ(renderer.DrawFrameByID(2, 0, 0, 1.0f, 1.0f), 1);
  ASSERT_EQ(vm.GetImage()->Fill(0), 1);
  shown = Run("1{RETURN}2{RETURN}2{RETURN}", 1);
  EXPECT_TRUE(ImagesMatch(ImageOfArray(expected), Drawn(), "frame"));
  EXPECT_EQ(shown.rfind(menu + "1 Frame? 2 Iterations? 2 Start time: H:", 0), 0u) << shown;
  EXPECT_TRUE(ImagesMatch(window, ImageOfSurface(surface, w, 900, 20, kW, kH), "window"));
}

// An empty answer ends the dialogue at its question; a frame the set lacks, or an ID that would
// wrap into one it has, fails the first draw and prints no times.
TEST_F(VMBenchmarkTest, TheBenchmarkEndsAtAnEmptyAnswerAndAtAFailedDraw) {
  const struct {
    const char* keys;
    int result;
    const char* ending;
  } cases[] = {
      {"{RETURN}", 1, "Choice: "},
      {"3{RETURN}", 1, "Choice: 3 "},
      {"1{RETURN}{RETURN}", 1, "Frame? "},
      {"2{RETURN}{RETURN}", 1, "Iterations? "},
      {"1{RETURN}99{RETURN}4{RETURN}", 0, "Iterations? 4 ERROR (Benchmark) "},
      {"1{RETURN}65538{RETURN}4{RETURN}", 0, "Iterations? 4 ERROR (Benchmark) "},
      {"1{RETURN}99{RETURN}0{RETURN}", 1, "End time: H:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const std::string shown = Run(c.keys, c.result);
    const bool timed = std::string(c.ending).rfind("End", 0) == 0;
    const std::string ending = timed ? shown.substr(shown.rfind("End time: H:")) : shown;
    EXPECT_TRUE(ending.ends_with(c.ending) || timed) << shown;
    EXPECT_EQ(shown.find("Start time: H:") != std::string::npos, timed) << shown;
  }
  CVMDisplay never;
  ScriptKeys("2{RETURN}1{RETURN}");
  EXPECT_EQ(UIVMBenchmark(&never), 0);
  EXPECT_EQ(UIVMBenchmark(nullptr), 0);
}

}  // namespace
