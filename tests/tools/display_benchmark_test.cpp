// The overhead display's benchmarks: each choice runs and is timed, and the full-screen-buffer
// test leaves the display's mode and buffer as it found them.
#include <gtest/gtest.h>

#include <string>

#include "display/map_display.h"
#include "framework/text_display.h"
#include "game/game.h"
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

}  // namespace
