// A fault inside guards: the innermost guard's line on standard error, then the process still
// ends by the signal. SIGILL, raised, because the sanitizers leave it to its default action.
#include "platform/fault_guard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>

namespace {

void OwnHandler(int) {
  ssize_t written = ::write(STDERR_FILENO, "own", 3);
  (void)written;
  ::_exit(3);
}

TEST(FaultGuardDeathTest, TheInnermostGuardNamesTheFault) {
  EXPECT_EXIT(
      {
        plat::CFaultGuard outer("outer");
        plat::CFaultGuard inner("inner");
        std::raise(SIGILL);
      },
      testing::KilledBySignal(SIGILL), "^inner\n$");
  // An inner guard that has ended gives the line back to the outer one.
  EXPECT_EXIT(
      {
        plat::CFaultGuard outer("outer");
        { plat::CFaultGuard inner("inner"); }
        std::raise(SIGILL);
      },
      testing::KilledBySignal(SIGILL), "^outer\n$");
  // Once the last guard has ended, a fault is no plug-in's.
  EXPECT_EXIT(
      {
        { plat::CFaultGuard guard("guard"); }
        std::raise(SIGILL);
      },
      testing::KilledBySignal(SIGILL), "^$");
}

TEST(FaultGuardDeathTest, AHandlerAlreadyInstalledKeepsTheSignal) {
  EXPECT_EXIT(
      {
        std::signal(SIGILL, OwnHandler);
        plat::CFaultGuard guard("guard");
        std::raise(SIGILL);
      },
      testing::ExitedWithCode(3), "^own$");
}

}  // namespace
