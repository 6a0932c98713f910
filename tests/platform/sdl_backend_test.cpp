#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/window.h"

namespace {

// Without any display the sdl backend must refuse to start instead of showing nothing and
// waiting for keys that never come.
TEST(SdlBackendTest, NoDisplayMeansNoStartAndNoWindow) {
  // A machine with a graphics card could be taken over by the console driver.
  if (access("/dev/dri", F_OK) == 0) GTEST_SKIP() << "a direct-rendering device is present";
  plat::ShutdownBackend();
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(plat::StartBackend(plat::BackendKind::kSdl), 0);
  EXPECT_EQ(plat::IsBackendStarted(), 0);
  plat::RegisterWindowClass("KelvoSdlTestWindow", plat::DefWindowProc, 0);
  EXPECT_EQ(plat::CreateWindow("KelvoSdlTestWindow", "Kelvo", 0, 64, 48), nullptr);
  plat::ShutdownBackend();
}

}  // namespace
