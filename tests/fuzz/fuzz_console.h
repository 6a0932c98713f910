// Shared by the fuzz targets whose loaders print their errors: the headless backend and one
// window with a text display bound to the console, made once for the whole run.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "fuzz/fuzz_input.h"
#include "platform/backend.h"
#include "platform/files.h"

// Font matching keeps blocks of its own for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// The headless backend and the main window only: what the program has before its first
// text display, when errors are kept rather than printed.
inline void StartFuzzWindow() {
  static const bool started =
      plat::StartBackend(plat::BackendKind::kHeadless) && ACreateMainWindow(0, 0, 1024, 600) != 0;
  if (!started) __builtin_trap();
}

inline void StartFuzzConsole() {
  static const bool started = [] {
    StartFuzzWindow();
    // Kept for the whole run and never destroyed: it must not outlive the platform at exit.
    auto* display = new CTextDisplay;
    display->SetWindow(AGetMainWindow(), 0, 0);
    display->SetTextSize(80, 25);
    display->InitBuffer(400);
    display->ApplyDefaultFont(1, nullptr);
    SetConsoleDisplay(display);
    SetTextAutoPause(0);
    return true;
  }();
  if (!started) __builtin_trap();
}

// The input as a file of the data set directory DATA1 (made when missing).
inline bool WriteFuzzInput(const std::string& path, const std::uint8_t* data, std::size_t size) {
  if (WriteFuzzBytes(path.c_str(), data, size)) return true;
  std::error_code error;
  std::filesystem::create_directories("DATA1", error);
  return WriteFuzzBytes(path.c_str(), data, size);
}

// A hash of the input, for targets that try one of several cases per input: any change of the
// input picks another, so that a run meets them all.
inline std::uint32_t FuzzInputHash(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

// The input cut at each line "=====" into at most maxParts texts (more are left out).
inline std::vector<std::string> FuzzInputParts(const std::uint8_t* data, std::size_t size, std::size_t maxParts) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string separator = "\n=====\n";
  std::vector<std::string> parts;
  for (std::size_t start = 0; start <= input.size() && parts.size() < maxParts;) {
    std::size_t end = input.find(separator, start);
    if (end == std::string::npos) end = input.size();
    parts.push_back(input.substr(start, end - start));
    start = end + separator.size();
  }
  return parts;
}

inline bool WriteFuzzText(const std::string& path, const std::string& text) {
  return WriteFuzzInput(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// An empty "save" with the directory dir in it (a current save, an old one).
inline void FreshSaveDir(const char* dir) {
  plat::RemoveTree("save");  // one walk: the library's own opens each directory twice
  std::error_code error;
  std::filesystem::create_directories(dir, error);
}
