/*
 * Starts the headless backend afresh for each test and moves the process into a new temporary
 * directory, so the relative paths a test writes land where TearDown deletes them. The free
 * functions find fixtures by absolute path, read and write small files, and deal with file times.
 */
#include "support/headless_fixture.h"

#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/backend.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/window.h"

namespace fs = std::filesystem;

void HeadlessTest::SetUp() {
  // Stopping the backend and clearing faults first gives the same start whatever an earlier test
  // left.
  plat::ShutdownBackend();
  plat::ResetFaults();
  ASSERT_EQ(plat::StartBackend(plat::BackendKind::kHeadless), 1);
  plat::SetExitOnStuck(false);
  oldDir_ = fs::current_path().string();
  char pattern[] = "/tmp/kelvo-test-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  gameDir_ = pattern;
  fs::current_path(gameDir_);
}

void HeadlessTest::TearDown() {
  plat::ShutdownBackend();
  plat::ResetFaults();
  std::error_code ec;
  // The process leaves the directory before it is removed. TearDown also runs after a failed
  // SetUp, when either path may be empty, and the error_code forms keep that from throwing.
  fs::current_path(oldDir_, ec);
  if (!gameDir_.empty()) fs::remove_all(gameDir_, ec);
}

plat::WindowHandle HeadlessTest::MakeWindow(int width, int height, plat::WindowProc proc) {
  // A class keeps the procedure it was registered with, so windows with a procedure of their own
  // need a second class name.
  const char* name = proc ? "KelvoTestProcWindow" : "KelvoTestWindow";
  if (!plat::ClassExists(name)) plat::RegisterWindowClass(name, proc ? proc : plat::DefWindowProc, 0);
  return plat::CreateWindow(name, "test", 0, width, height);
}

std::string FixturePath(const std::string& relative) {
  return std::string(KELVO_FIXTURES_DIR) + "/" + relative;
}

std::string WriteTextFile(const std::string& relative, const std::string& text) {
  fs::path path(relative);
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  return path.string();
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void LetTheFileClockStep() {
  const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch()).count();
  while (plat::FileClockNow() <= now) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool FileHasBirthTime(const std::string& path) {
  struct statx st;
  // A successful call is not enough, as the returned mask tells whether the birth time was filled
  // in.
  return ::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &st) == 0 && (st.stx_mask & STATX_BTIME) != 0;
}
