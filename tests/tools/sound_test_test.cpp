// The sound-set player: each play mode on the headless sound log, a sound the set lacks, and a
// data set without sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/text_display.h"
#include "framework/wave_test_files.h"
#include "platform/wave_out.h"
#include "support/console_fixture.h"
#include "tools/dev_tools.h"

namespace {

class SoundTestTool : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    for (int id : {1, 2}) WriteTextFile("DATA1/" + std::to_string(id) + ".wav", WaveBytes(100));
    WriteTextFile("DATA1/SSET.dat", "SS: 4\nS: 1 2\n");
    WriteTextFile("DATA2/3.wav", WaveBytes(100));
    WriteTextFile("DATA2/SSET.dat", "SS: 4\nS: 3\n");
    plat::ClearSoundLog();
  }
  std::vector<int> Played() const {
    std::vector<int> ids;
    for (const plat::PlayedSound& s : plat::GetSoundLog()) ids.push_back(s.soundId);
    return ids;
  }
};

TEST_F(SoundTestTool, EachKeyPlaysTheSelectedSoundInItsMode) {
  // Return and S wait for the sound, A starts it, C loops it until X stops it.
  ScriptKeys("{RETURN}SI2{RETURN}A{ESCAPE}");
  EXPECT_EQ(UISoundTest(), 1);
  EXPECT_EQ(Played(), (std::vector<int>{1, 1, 2}));
  for (const char* line : {"*** Sound Test ***", "L: Load data ID", "Playing...", "Playing synchronous...", "ID? 2",
                           "Playing asynchronous..."})
    EXPECT_TRUE(ShowsLine(line)) << line << "\n" << AllText();
  plat::ClearSoundLog();
  display->Clear();
  ScriptKeys("CX{ESCAPE}");
  EXPECT_EQ(UISoundTest(), 1);
  EXPECT_EQ(AllText().find("Playing continual...\nDone\nStopping continual...\nDone"), AllText().find("Playing"))
      << AllText();
  ASSERT_FALSE(Played().empty());
  EXPECT_EQ(Played()[0], 1);
}

TEST_F(SoundTestTool, AMissingSoundOrSetIsSaidAndTheToolGoesOnOrEnds) {
  // An ID past 16 bits is refused, not wrapped to 1: the sound selected before plays again.
  ScriptKeys("I7{RETURN}{RETURN}L2{RETURN}I3{RETURN}{RETURN}I65537{RETURN}{RETURN}L0{RETURN}L9{RETURN}");
  EXPECT_EQ(UISoundTest(), 0);
  EXPECT_EQ(Played(), (std::vector<int>{3, 3}));
  const std::string shown = AllText();
  EXPECT_NE(shown.find("ID? 7\nPlaying...\nCould not play sound object"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Data ID? 2\nLoading ...\nDone"), std::string::npos) << shown;
  EXPECT_NE(shown.find("ID? 65537\nInvalid value 65537\nPlaying..."), std::string::npos) << shown;
  EXPECT_NE(shown.find("Data ID? 0\nERROR: Data ID 0 refused: data IDs are 1 to 65535"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Data ID? 9\nLoading ...\nCould not create sound set"), std::string::npos) << shown;

  std::filesystem::remove_all("DATA1");
  display->Clear();
  EXPECT_EQ(UISoundTest(), 0);
  EXPECT_EQ(AllText(), "*** Sound Test ***\nCould not create sound set\n");
}

}  // namespace
