// The SDL audio device under SDL's dummy driver, and no device at all.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "../framework/wave_test_files.h"
#include "framework/sound_set.h"
#include "framework/vpi_list.h"
#include "framework/wave_sound.h"
#include "platform/backend.h"
#include "platform/wave_out.h"

namespace fs = std::filesystem;

namespace {

class SdlWaveOutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::ShutdownBackend();  // the sdl path: no headless clock
    dir_ = fs::temp_directory_path() / ("kelvo-sdl-audio-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "1.wav", std::ios::binary) << WaveBytes(200, 22050, 16, 2);
    std::ofstream(dir_ / "SSET.dat") << "SS: 2\nS: 1\n";
  }
  void TearDown() override {
    plat::ShutdownBackend();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(SdlWaveOutTest, PlaysAndStopsUnderTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(plat::StartBackend(plat::BackendKind::kSdl), 1);
  CWaveSound sound;
  ASSERT_EQ(sound.Load((dir_ / "1.wav").string().c_str()), 1);
  ASSERT_EQ(sound.Open(), 1);
  // A kept play of 200 ms ends on the mixer thread.
  ASSERT_EQ(sound.Play(1, 0), 1);
  EXPECT_EQ(sound.WaitFinished(5000, 10), 1);
  ASSERT_EQ(sound.Play(0, 1), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(450));  // a couple of loops
  EXPECT_EQ(sound.Stop(), 1);
  EXPECT_FALSE(sound.HasTrackedPlay());
  ASSERT_EQ(sound.Play(0, 0), 1);  // fire and forget, freed by the call-back or by Close
  EXPECT_EQ(sound.Destroy(), 1);
}

TEST_F(SdlWaveOutTest, ShutdownWhileASoundPlaysEndsItAndARestartPlaysAgain) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(plat::StartBackend(plat::BackendKind::kSdl), 1);
  CWaveSound kept;
  ASSERT_EQ(kept.Load((dir_ / "1.wav").string().c_str()), 1);
  ASSERT_EQ(kept.Play(1, 0), 1);
  plat::ShutdownBackend();
  // The device went with the backend: the play is over, not waited for in vain.
  EXPECT_EQ(kept.WaitFinished(2000, 10), 1);
  EXPECT_EQ(kept.Play(1, 0), 0);

  ASSERT_EQ(plat::StartBackend(plat::BackendKind::kSdl), 1);
  CWaveSound fresh;
  ASSERT_EQ(fresh.Load((dir_ / "1.wav").string().c_str()), 1);
  ASSERT_EQ(fresh.Play(1, 0), 1);
  EXPECT_EQ(fresh.WaitFinished(5000, 10), 1);
  ASSERT_EQ(kept.Play(1, 0), 1);
  EXPECT_EQ(kept.WaitFinished(5000, 10), 1);
  EXPECT_EQ(kept.Destroy(), 1);
  EXPECT_EQ(fresh.Destroy(), 1);
}

TEST_F(SdlWaveOutTest, WithoutADeviceTheSetDoesNotLoad) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(plat::WaveOutGetNumDevs(), 0);
  CWaveSound sound;
  ASSERT_EQ(sound.Load((dir_ / "1.wav").string().c_str()), 1);
  EXPECT_EQ(sound.Open(), 0);
  EXPECT_EQ(LoadCreateSoundSet(dir_.string().c_str(), "SSET.dat"), nullptr);
}

}  // namespace
