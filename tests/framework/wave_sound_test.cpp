#include "framework/wave_sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/shell.h"
#include "framework/sound_set.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "platform/wave_out.h"
#include "support/headless_fixture.h"
#include "wave_test_files.h"

namespace {

class WaveSoundTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    plat::ClearSoundLog();
  }
  // A loaded and opened sound of ms milliseconds, logged under id.
  void LoadTone(CWaveSound* sound, int ms, int id) {
    std::string path = WriteTextFile("tone" + std::to_string(id) + ".wav", WaveBytes(ms));
    sound->soundId = id;
    ASSERT_EQ(sound->Load(path.c_str()), 1);
    ASSERT_EQ(sound->Open(), 1);
  }
  static std::vector<std::uint64_t> Starts(int id) {
    std::vector<std::uint64_t> starts;
    for (const plat::PlayedSound& p : plat::GetSoundLog())
      if (p.soundId == id) starts.push_back(p.startMs);
    return starts;
  }
};

TEST_F(WaveSoundTest, BrokenFilesAreRefused) {
  struct Case {
    const char* fixture;
    int loads;
  } cases[] = {{"sound/short_header.wav", 0},
               {"sound/data_size_lies.wav", 0},
               {"sound/riff_size_lies.wav", 0},
               {"sound/twelve_bits.wav", 1},  // loads, but no device takes it
               {"sound/missing.wav", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    CWaveSound sound;
    EXPECT_EQ(sound.Load(FixturePath(c.fixture).c_str()), c.loads);
    EXPECT_EQ(sound.Open(), 0);
    EXPECT_EQ(sound.Play(0, 0), 0);
  }
}

TEST_F(WaveSoundTest, WaitReturnsWhenTheSoundEndsInVirtualTime) {
  CWaveSound sound;
  LoadTone(&sound, 250, 7);
  std::uint64_t start = plat::NowMs();
  EXPECT_EQ(PlaySoundObj(&sound, kSoundPlayWait), 1);
  EXPECT_EQ(plat::NowMs() - start, 300u);  // polled every 100 ms
  EXPECT_FALSE(sound.HasTrackedPlay());
  EXPECT_EQ(Starts(7), std::vector<std::uint64_t>{start});
  EXPECT_EQ(PlaySoundObj(&sound, kSoundWaitFinished), 1);  // nothing tracked
  EXPECT_EQ(PlaySoundObj(nullptr, kSoundPlayWait), 1);
}

TEST_F(WaveSoundTest, AWaitEndsWhenTheProgramQuits) {
  CWaveSound sound;
  LoadTone(&sound, 2000, 7);
  ASSERT_EQ(PlaySoundMode(&sound, kSoundPlayKept), 1);
  AQuit();
  const std::uint64_t start = plat::NowMs();
  EXPECT_EQ(sound.WaitFinished(60000, 100), 0);
  EXPECT_EQ(plat::NowMs(), start);
  EXPECT_EQ(PlaySoundObj(&sound, kSoundPlayWait), 1) << "a played sound's wait as well";
  EXPECT_EQ(plat::NowMs(), start);
  ResetShellState();
}

TEST_F(WaveSoundTest, LoopPlaysUntilStopped) {
  CWaveSound sound;
  LoadTone(&sound, 100, 3);
  std::uint64_t t = plat::NowMs();
  ASSERT_EQ(PlaySoundMode(&sound, kSoundPlayLoop), 1);
  plat::SleepBlocking(350);
  EXPECT_EQ(Starts(3), (std::vector<std::uint64_t>{t, t + 100, t + 200, t + 300}));
  EXPECT_EQ(PlaySoundMode(&sound, kSoundStop), 1);
  plat::SleepBlocking(500);
  EXPECT_EQ(Starts(3).size(), 4u);
  EXPECT_EQ(PlaySoundMode(&sound, kSoundStop), 1);  // a second stop
}

TEST_F(WaveSoundTest, SecondLoopOfTheSameSoundCanStillBeStopped) {
  CWaveSound sound;
  LoadTone(&sound, 100, 3);
  ASSERT_EQ(PlaySoundMode(&sound, kSoundPlayLoop), 1);
  plat::SleepBlocking(50);
  ASSERT_EQ(PlaySoundMode(&sound, kSoundPlayLoop), 1);
  EXPECT_EQ(PlaySoundMode(&sound, kSoundStop), 1);
  std::size_t played = Starts(3).size();
  plat::SleepBlocking(1000);
  EXPECT_EQ(Starts(3).size(), played);
}

TEST_F(WaveSoundTest, KeptPlayIsReapedOnlyAfterItEnds) {
  CWaveSound sound;
  LoadTone(&sound, 200, 4);
  ASSERT_EQ(PlaySoundMode(&sound, kSoundPlayKept), 1);
  plat::SleepBlocking(150);
  EXPECT_EQ(PlaySoundMode(&sound, kSoundReap), 0);
  EXPECT_TRUE(sound.HasTrackedPlay());
  plat::SleepBlocking(50);
  EXPECT_EQ(PlaySoundMode(&sound, kSoundReap), 1);
  EXPECT_FALSE(sound.HasTrackedPlay());
  EXPECT_EQ(PlaySoundMode(&sound, kSoundReap), 0);
}

TEST_F(WaveSoundTest, SoundsPlayTogetherAndOnePlaysItsWritesInTurn) {
  CWaveSound a, b;
  LoadTone(&a, 100, 1);
  LoadTone(&b, 300, 2);
  std::uint64_t t = plat::NowMs();
  ASSERT_EQ(PlaySoundMode(&b, kSoundPlayOnce), 1);
  ASSERT_EQ(PlaySoundMode(&a, kSoundPlayOnce), 1);
  ASSERT_EQ(PlaySoundMode(&a, kSoundPlayOnce), 1);  // queued behind the first
  plat::SleepBlocking(1000);
  EXPECT_EQ(Starts(1), (std::vector<std::uint64_t>{t, t + 100}));
  EXPECT_EQ(Starts(2), std::vector<std::uint64_t>{t});
}

TEST_F(WaveSoundTest, DestroyWhilePlayingLeavesNothingBehind) {
  auto* sound = new CWaveSound;
  LoadTone(sound, 500, 5);
  ASSERT_EQ(sound->Play(0, 0), 1);  // fire and forget
  ASSERT_EQ(sound->Play(0, 1), 1);  // looped
  plat::SleepBlocking(100);
  EXPECT_EQ(DeleteSound(sound), 1);
  plat::SleepBlocking(2000);  // no completion may reach the freed sound or its headers
  EXPECT_EQ(DeleteSound(nullptr), 0);
}

}  // namespace
