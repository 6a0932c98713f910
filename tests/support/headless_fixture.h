// Fixture for tests on the headless backend: a fresh platform, the virtual clock, and a
// temporary game directory as the working directory for the length of the test.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/window.h"

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A visible window of a plain class whose procedure is the default one (or proc).
  plat::WindowHandle MakeWindow(int width = 640, int height = 480, plat::WindowProc proc = nullptr);

  const std::string& GameDir() const { return gameDir_; }

 private:
  std::string gameDir_;
  std::string oldDir_;
};

// Absolute path of a file under tests/fixtures/.
std::string FixturePath(const std::string& relative);
// Writes text to a file under the current directory (creating directories); returns the path.
std::string WriteTextFile(const std::string& relative, const std::string& text);
std::string ReadTextFile(const std::string& path);

// Waits until the file clock passes the write times of the files written so far, as it has in
// play by the time a file is synced or summed again (plat::IsSettledStamp).
void LetTheFileClockStep();
// Whether the file system gives path a birth time; without one no sync or sum is remembered.
bool FileHasBirthTime(const std::string& path);
constexpr const char* kNoBirthTimes = "the file system gives no birth times";
