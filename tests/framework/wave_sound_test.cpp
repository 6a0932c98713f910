/*
 * Plays small generated wave files through CWaveSound on the headless platform and judges the
 * result by the platform's sound log and virtual clock. A sound is loaded, then opened, then
 * played, either directly or through the PlaySoundMode and PlaySoundObj commands. The log is
 * shared by all sounds, so entries are told apart by the soundId given to each before it plays.
 * Virtual time lets start times be compared to the exact millisecond.
 */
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
    // IDs such as 3 and 7 come back in several tests, so a play left in the log would be counted
    // by Starts() in the next one.
    plat::ClearSoundLog();
  }
  // A loaded and opened sound of ms milliseconds, logged under id.
  void LoadTone(CWaveSound* sound, int ms, int id) {
    // The ID in the name gives two sounds of one test a file each, such as tone1.wav and
    // tone2.wav.
    std::string path = WriteTextFile("tone" + std::to_string(id) + ".wav", WaveBytes(ms));
    sound->soundId = id;
    ASSERT_EQ(sound->Load(path.c_str()), 1);
    ASSERT_EQ(sound->Open(), 1);
  }
  // Start times in virtual milliseconds, in log order; empty when nothing was played under id.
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
    const char* why;
  } cases[] = {{"sound/short_header.wav", "the RIFF size runs past the end of the file"},
               {"sound/data_size_lies.wav", "the data chunk runs past the end of the file"},
               {"sound/riff_size_lies.wav", "the RIFF size runs past the end of the file"},
               {"sound/twelve_bits.wav", "not 8 or 16 bits a sample"},
               {"sound/missing.wav", "no such file"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    CWaveSound sound;
    const char* why = nullptr;
    EXPECT_EQ(sound.Load(FixturePath(c.fixture).c_str(), &why), 0);
    EXPECT_STREQ(why, c.why);
    // After a refused load the object can still be called: Open and Play answer 0.
    EXPECT_EQ(sound.Open(), 0);
    EXPECT_EQ(sound.Play(0, 0), 0);
  }
}

// The layouts other programs write play as the plain one does; the rest is refused with why.
TEST_F(WaveSoundTest, ChunkLayoutsAsOtherProgramsWriteThem) {
  auto spec = [](int fmtSize, const char* before, const char* after, int bits = 8, int channels = 1, int tag = 1) {
    WaveSpec s;
    s.fmtSize = fmtSize;
    s.before = before;
    s.after = after;
    s.bits = bits;
    s.channels = channels;
    s.formatTag = tag;
    return s;
  };
  struct Case {
    const char* label;
    WaveSpec spec;
    const char* why;  // nullptr: plays
  } cases[] = {
      {"plain", spec(16, "", ""), nullptr},
      {"18-byte fmt", spec(18, "", ""), nullptr},
      {"fact chunk", spec(18, "fact", ""), nullptr},
      {"LIST chunk", spec(16, "LIST", ""), nullptr},
      {"odd-sized chunk and its pad byte", spec(16, "odd", ""), nullptr},
      {"data before LIST", spec(16, "", "LIST odd"), nullptr},
      {"extensible 40-byte fmt", spec(40, "fact", "LIST"), nullptr},
      {"16-bit stereo", spec(16, "LIST", "", 16, 2), nullptr},
      {"24 bits", spec(16, "", "", 24), "not 8 or 16 bits a sample"},
      {"four channels", spec(16, "", "", 16, 4), "neither mono nor stereo"},
      {"float samples", spec(16, "", "", 16, 1, 3), "not PCM"},
      {"extensible float", spec(40, "", "", 16, 1, 3), "not PCM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string bytes = WaveFile(c.spec);
    const std::string path = WriteTextFile("layout.wav", bytes);
    CWaveSound sound;
    sound.soundId = 9;
    const char* why = nullptr;
    EXPECT_EQ(sound.Load(path.c_str(), &why), c.why ? 0 : 1);
    // An accepted file leaves why null, and EXPECT_STREQ takes two null pointers as equal.
    EXPECT_STREQ(why, c.why);
    if (c.why) continue;
    EXPECT_EQ(sound.GetFormat().channels, c.spec.channels);
    // Holds for the 40-byte fmt too: its tag field is 0xFFFE in the file, and the 1 comes from the
    // sub-format behind it.
    EXPECT_EQ(sound.GetFormat().formatTag, 1);
    // The samples are the data chunk's and nothing else: the play lasts the tone's 100 ms.
    WaveLayout layout;
    ASSERT_EQ(ReadWaveLayout(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &layout), nullptr);
    // dataOffset is the first sample, so the chunk's name lies 8 bytes before it, ahead of the
    // 4-byte size.
    EXPECT_EQ(bytes.compare(layout.dataOffset - 8, 4, "data"), 0);
    // 100 ms at 8000 Hz is 800 frames: 800 bytes for 8-bit mono, 800 * 2 * 16 / 8 = 3200 for
    // 16-bit stereo.
    EXPECT_EQ(layout.dataBytes, 800u * c.spec.channels * c.spec.bits / 8);
    ASSERT_EQ(sound.Open(), 1);
    plat::ClearSoundLog();
    ASSERT_EQ(sound.Play(1, 0), 1);
    EXPECT_EQ(sound.WaitFinished(1000, 10), 1);
    ASSERT_EQ(plat::GetSoundLog().size(), 1u);
  }
  // Cut inside a chunk: refused, never read past.
  const std::string whole = WaveFile(spec(16, "LIST", ""));
  // 11 is one byte short of the 12-byte RIFF header, 30 falls inside the fmt body (bytes 20 to
  // 35), and the last cut drops one sample byte.
  for (std::size_t cut : {std::size_t{11}, std::size_t{30}, whole.size() - 1}) {
    std::string bytes = whole.substr(0, cut);
    EXPECT_NE(ReadWaveLayout(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), nullptr), nullptr) << cut;
  }
}

TEST_F(WaveSoundTest, WaitReturnsWhenTheSoundEndsInVirtualTime) {
  CWaveSound sound;
  LoadTone(&sound, 250, 7);
  std::uint64_t start = plat::NowMs();
  EXPECT_EQ(PlaySoundObj(&sound, kSoundPlayWait), 1);
  // The 250 ms tone is still playing at the polls at 100 and 200 ms; the one at 300 ms is the
  // first to find it ended.
  EXPECT_EQ(plat::NowMs() - start, 300u);  // polled every 100 ms
  EXPECT_FALSE(sound.HasTrackedPlay());
  EXPECT_EQ(Starts(7), std::vector<std::uint64_t>{start});
  EXPECT_EQ(PlaySoundObj(&sound, kSoundWaitFinished), 1);  // nothing tracked
  EXPECT_EQ(PlaySoundObj(nullptr, kSoundPlayWait), 1);
}

TEST_F(WaveSoundTest, AWaitEndsWhenTheProgramQuits) {
  CWaveSound sound;
  LoadTone(&sound, 2000, 7);
  // The play has to be a tracked one: with nothing tracked the wait would answer 1 at once.
  ASSERT_EQ(PlaySoundMode(&sound, kSoundPlayKept), 1);
  AQuit();
  const std::uint64_t start = plat::NowMs();
  EXPECT_EQ(sound.WaitFinished(60000, 100), 0);
  EXPECT_EQ(plat::NowMs(), start);
  EXPECT_EQ(PlaySoundObj(&sound, kSoundPlayWait), 1) << "a played sound's wait as well";
  EXPECT_EQ(plat::NowMs(), start);
  // The quit state outlives this test, and waits in later tests would end early if it stayed set.
  ResetShellState();
}

TEST_F(WaveSoundTest, LoopPlaysUntilStopped) {
  CWaveSound sound;
  LoadTone(&sound, 100, 3);
  std::uint64_t t = plat::NowMs();
  ASSERT_EQ(PlaySoundMode(&sound, kSoundPlayLoop), 1);
  // 350 ms lies between the rounds starting at 300 and 400 ms, so exactly four starts are logged.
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
  // Half a round in, so the second loop is requested while the first still sounds.
  plat::SleepBlocking(50);
  ASSERT_EQ(PlaySoundMode(&sound, kSoundPlayLoop), 1);
  EXPECT_EQ(PlaySoundMode(&sound, kSoundStop), 1);
  std::size_t played = Starts(3).size();
  // Long enough for ten more rounds, if the one stop had left either loop running.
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
  // Brings the clock to exactly 200 ms: a play counts as ended in the very millisecond its length
  // is reached.
  plat::SleepBlocking(50);
  EXPECT_EQ(PlaySoundMode(&sound, kSoundReap), 1);
  EXPECT_FALSE(sound.HasTrackedPlay());
  // With nothing tracked a reap answers 0, whereas a wait answers 1.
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
  // The second play of a starts when its first ends, at t + 100, although b sounds until t + 300:
  // only writes to the same sound queue.
  EXPECT_EQ(Starts(1), (std::vector<std::uint64_t>{t, t + 100}));
  EXPECT_EQ(Starts(2), std::vector<std::uint64_t>{t});
}

TEST_F(WaveSoundTest, DestroyWhilePlayingLeavesNothingBehind) {
  auto* sound = new CWaveSound;
  LoadTone(sound, 500, 5);
  ASSERT_EQ(sound->Play(0, 0), 1);  // fire and forget
  ASSERT_EQ(sound->Play(0, 1), 1);  // looped
  // Stops 100 ms into the 500 ms play, so the delete meets one play under way and the loop still
  // to come.
  plat::SleepBlocking(100);
  EXPECT_EQ(DeleteSound(sound), 1);
  plat::SleepBlocking(2000);  // no completion may reach the freed sound or its headers
  EXPECT_EQ(DeleteSound(nullptr), 0);
}

}  // namespace
