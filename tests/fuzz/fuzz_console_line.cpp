// Splits the input as a line of the script console into its command word and arguments, and
// checks the split: an argument with a blank came from quotes and holds none of them (a bare
// word keeps a quote inside it), and no more arguments than the line could hold.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/consoles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The line editor hands over at most 511 characters, without a terminating zero inside.
  const std::string line(reinterpret_cast<const char*>(data), size > 511 ? 511 : size);
  if (line.find('\0') != std::string::npos) return 0;
  std::string word;
  std::vector<std::string> args;
  if (!SplitConsoleLine(line.c_str(), &word, &args)) {
    if (!word.empty() || !args.empty()) __builtin_trap();
    return 0;
  }
  if (word.empty() || word.find(' ') != std::string::npos) __builtin_trap();
  if (args.size() > line.size() / 2 + 1 || args.size() > kConsoleMaxArgs) __builtin_trap();
  for (const std::string& arg : args)
    if (arg.find(' ') != std::string::npos && arg.find('"') != std::string::npos) __builtin_trap();
  return 0;
}
