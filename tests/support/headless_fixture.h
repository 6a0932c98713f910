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
