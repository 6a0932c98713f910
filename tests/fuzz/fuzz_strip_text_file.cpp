// Strips the input as a data file: a success writes only lines that end in one line feed and
// are neither blank nor comments; a failure leaves no output behind.
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_console.h"
#include "tools/data_file_strip_tool.h"

namespace {

std::string ReadAll(const char* path) {
  std::string text;
  if (std::FILE* f = std::fopen(path, "rb")) {
    char block[4096];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, f)) > 0) text.append(block, got);
    std::fclose(f);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  std::error_code error;
  std::filesystem::remove("fuzz_output.dat", error);
  if (!WriteFuzzInput("fuzz_input.dat", data, size)) return 0;
  const int stripped = StripTextFile("fuzz_input.dat", "fuzz_output.dat");
  const bool written = std::filesystem::exists("fuzz_output.dat", error);
  if (!stripped) {
    if (written) __builtin_trap();
    return 0;
  }
  const std::string out = ReadAll("fuzz_output.dat");
  if (!written || out.size() > size + 1 || out.find('\0') != std::string::npos) __builtin_trap();
  if (!out.empty() && out.back() != '\n') __builtin_trap();
  for (std::size_t start = 0; start < out.size();) {
    const std::size_t end = out.find('\n', start);
    const std::string line = out.substr(start, end - start);
    if (line.empty() || line[0] == '#' || line.rfind("/*", 0) == 0 || line.rfind("*/", 0) == 0) __builtin_trap();
    start = end + 1;
  }
  return 0;
}
