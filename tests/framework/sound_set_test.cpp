/*
 * Drives the loading, lookup, playing and removal of sound sets. The tests write small wave files
 * and an SSET.dat into DATA1, load the set from there, and then ask for sounds by ID, where an
 * alias and its target must lead to the same object. Failed loads are judged by the lines shown on
 * the console display, and playback by the platform's sound log, which has to be cleared before
 * the calls whose entries are counted. A loaded set belongs to the test, which ends by handing it
 * to DeleteSoundSet.
 */
#include "framework/sound_set.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/text_display.h"
#include "framework/vpi_list.h"
#include "framework/wave_sound.h"
#include "platform/system.h"
#include "platform/wave_out.h"
#include "support/console_fixture.h"
#include "wave_test_files.h"

namespace {

class SoundSetTest : public ConsoleTest {
 protected:
  // DATA1 with the wave files of the given IDs (100 ms each) and SSET.dat.
  void MakeDataSet(std::initializer_list<int> ids, const std::string& sset) {
    for (int id : ids) WriteTextFile("DATA1/" + std::to_string(id) + ".wav", WaveBytes(100));
    WriteTextFile("DATA1/SSET.dat", sset);
  }
};

// No S: line names 4 by itself, so finding it shows that two numbers stand for a range with both
// ends included. 6 lies between the loaded IDs and must stay absent, and the comment and MUSIC:
// lines must not stop the load.
TEST_F(SoundSetTest, LoadsRangesAndAliases) {
  MakeDataSet({3, 4, 5, 7},
              "# sounds of the demo\n"
              "SS: 10\n"
              "S: 5 3\n"
              "S: 3 5\n"
              "S: 7\n"
              "ALIAS: 20 4\n"
              "ALIAS: 21 4\n"
              "MUSIC: 9\n");
  CSoundSet* set = LoadDatasetSoundSet(1);
  ASSERT_NE(set, nullptr);
  for (int id : {3, 4, 5, 7}) {
    SCOPED_TRACE(id);
    CWaveSound* sound = GetSoundByID(set, static_cast<std::uint16_t>(id));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->soundId, id);
  }
  EXPECT_EQ(GetSoundByID(set, 6), nullptr);
  EXPECT_EQ(GetSoundByID(set, 20), GetSoundByID(set, 4));
  EXPECT_EQ(GetSoundByID(set, 21), GetSoundByID(set, 4));
  EXPECT_EQ(GetSoundByID(set, 0), nullptr);

  plat::ClearSoundLog();
  // ID 0 counts as success without playing anything, while an unknown ID or a null set gives 0.
  // The log therefore holds one entry after these four calls, and it carries the target's ID 4
  // rather than the alias 21.
  EXPECT_EQ(PlaySoundByID(set, 0, kSoundPlayWait), 1);
  EXPECT_EQ(PlaySoundByID(set, 6, kSoundPlayWait), 0);
  EXPECT_EQ(PlaySoundByID(nullptr, 3, kSoundPlayWait), 0);
  EXPECT_EQ(PlaySoundByID(set, 21, kSoundPlayWait), 1);
  ASSERT_EQ(plat::GetSoundLog().size(), 1u);
  EXPECT_EQ(plat::GetSoundLog()[0].soundId, 4);
  EXPECT_EQ(DeleteSoundSet(set), 1);  // the sound with two aliases is freed once
}

// Every failure names SSET.dat and the line it stopped at; a failed sound names its wave file.
TEST_F(SoundSetTest, FailedLoadsGiveNoSet) {
  // Lines are counted from 1, and the number expected is that of the line that stopped the load:
  // in "SS: 4", "S: 3", "ALIAS: 20" it is 3. The same ID listed twice takes two places, so a set
  // of size 1 is already full at the second "S: 3".
  struct Case {
    const char* label;
    std::string sset;
    const char* message;  // nullptr: only the file line
    int line;
  } cases[] = {
      {"alias before SS:", "ALIAS: 20 3\nSS: 4\nS: 3\n",
       "ERROR (LoadCreateSoundSet, Alias): The soundset has not been created", 1},
      {"alias underrun", "SS: 4\nS: 3\nALIAS: 20\n", "ERROR (LoadCreateSoundSet, Alias): Argument underrun", 3},
      {"alias of nothing", "SS: 4\nS: 3\nALIAS: 20 9\n",
       "ERROR (LoadCreateSoundSet, Alias): Could not get target 9 for alias 20", 3},
      {"alias beyond capacity", "SS: 1\nS: 3\nALIAS: 20 3\n",
       "ERROR (LoadCreateSoundSet, Alias): Could not add object for alias 20", 3},
      {"sounds beyond capacity", "SS: 1\nS: 3\nS: 3\n", "ERROR (LoadCreateSoundSet): More sounds than the set size 1",
       3},
      {"S: before SS:", "S: 3\nSS: 4\n", nullptr, 1},
      {"SS: without a number", "SS: many\n", nullptr, 1},
      {"a set too large to hold", "SS: 2000000000\nS: 3\n", "ERROR (LoadCreateSoundSet): Invalid set size 2000000000",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MakeDataSet({3}, c.sset);
    EXPECT_EQ(LoadCreateSoundSet("DATA1", "SSET.dat"), nullptr);
    if (c.message) {
      EXPECT_TRUE(ShowsLine(c.message)) << AllText();
    }
    EXPECT_TRUE(ShowsLine("ERROR (LoadCreateSoundSet): Could not load DATA1/SSET.dat, line " + std::to_string(c.line)))
        << AllText();
    // Without this the messages of one case would still be on the display and could satisfy the
    // checks of the next.
    display->Clear();
  }
  EXPECT_EQ(LoadCreateSoundSet("DATA1", "none.dat"), nullptr);
  MakeDataSet({}, "# only a comment\n");
  EXPECT_EQ(LoadCreateSoundSet("DATA1", "SSET.dat"), nullptr);  // no "SS:" line
}

// A wave that cannot be played costs its own sound, named with its file and why; the others
// of the set still play.
TEST_F(SoundSetTest, ABadWaveDropsOnlyItsOwnSound) {
  WriteTextFile("DATA1/8.wav", "RIFF too short");
  WaveSpec wide;
  wide.bits = 24;
  WriteTextFile("DATA1/9.wav", WaveFile(wide));
  // Three sounds fail in different ways: 4.wav was never written, 8.wav is no wave file and 9.wav
  // has 24 bits a sample. The size of 8 leaves room for the five sounds and the alias, so capacity
  // plays no part here.
  MakeDataSet({3, 5}, "SS: 8\nS: 3 4\nS: 5\nS: 8 9\nALIAS: 20 5\n");
  CSoundSet* set = LoadCreateSoundSet("DATA1", "SSET.dat");
  ASSERT_NE(set, nullptr) << AllText();
  EXPECT_NE(GetSoundByID(set, 3), nullptr);
  EXPECT_NE(GetSoundByID(set, 5), nullptr);
  EXPECT_EQ(GetSoundByID(set, 20), GetSoundByID(set, 5));
  for (int id : {4, 8, 9}) EXPECT_EQ(GetSoundByID(set, static_cast<std::uint16_t>(id)), nullptr) << id;
  EXPECT_NE(Flat(AllText()).find("ERROR (LoadCreateSoundSet): Could not load sound file DATA1/4.wav: no such file"), std::string::npos) << AllText();
  EXPECT_NE(Flat(AllText()).find("ERROR (LoadCreateSoundSet): Could not load sound file DATA1/8.wav: not a RIFF WAVE file"), std::string::npos);
  EXPECT_NE(Flat(AllText()).find("ERROR (LoadCreateSoundSet): Could not load sound file DATA1/9.wav: not 8 or 16 bits a sample"), std::string::npos);
  EXPECT_EQ(PlaySoundByID(set, 20, kSoundPlayWait), 1);
  EXPECT_EQ(DeleteSoundSet(set), 1);
}

// Removal works through either name: ID 3 takes alias 20 with it, and alias 21 takes its target 4.
// A second removal finds nothing and gives 0, and the emptied set can still be deleted.
TEST_F(SoundSetTest, RemovingASoundTakesItsAliasesAndStopsIt) {
  MakeDataSet({3, 4}, "SS: 6\nS: 3 4\nALIAS: 20 3\nALIAS: 21 4\n");
  CSoundSet* set = LoadCreateSoundSet("DATA1", "SSET.dat");
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(PlaySoundByID(set, 3, kSoundPlayLoop), 1);
  ASSERT_EQ(PlaySoundByID(set, 3, kSoundPlayOnce), 1);
  // Half of the 100 ms wave, so both the loop and the single play are under way when the sound is
  // removed.
  plat::SleepBlocking(50);
  EXPECT_EQ(RemoveSound(set, 3), 1);
  EXPECT_EQ(GetSoundByID(set, 3), nullptr);
  EXPECT_EQ(GetSoundByID(set, 20), nullptr);
  EXPECT_EQ(RemoveSound(set, 21), 1);  // by its alias
  EXPECT_EQ(GetSoundByID(set, 4), nullptr);
  plat::ClearSoundLog();
  // Long enough for about ten passes of the 100 ms wave, so a loop that survived the removal would
  // have time to show in the log.
  plat::SleepBlocking(1000);
  EXPECT_TRUE(plat::GetSoundLog().empty());
  EXPECT_EQ(RemoveSound(set, 3), 0);
  EXPECT_EQ(RemoveSound(set, 0), 0);
  EXPECT_EQ(RemoveSound(nullptr, 4), 0);
  EXPECT_EQ(DeleteSoundSet(set), 1);
}

}  // namespace

namespace {

// Uses the data set in the source tree instead of files written by the test, so a change to that
// SSET.dat or its waves has to keep IDs 1 to 5 loadable.
TEST_F(SoundSetTest, DemoSoundSetLoads) {
  std::string dir = std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1";
  CSoundSet* set = LoadCreateSoundSet(dir.c_str(), "SSET.dat");
  ASSERT_NE(set, nullptr);
  for (int id = 1; id <= 5; ++id) EXPECT_NE(GetSoundByID(set, static_cast<std::uint16_t>(id)), nullptr) << id;
  EXPECT_EQ(PlaySoundByID(set, 5, kSoundPlayWait), 1);
  EXPECT_EQ(DeleteSoundSet(set), 1);
}

}  // namespace
