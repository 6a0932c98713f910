// Runs each line of the input through the script console into one demo game, started for the
// whole run with the default character on the overworld, as a scenario author types them:
// split into the command word and its arguments, built into the console's script line and run
// on the game's embedded engine. At most 64 lines of at most 511 characters, as the line
// editor hands them over. Enter and Esc stay queued, so every wait for a key or a line ends.
// The split is checked too: an argument with a blank came from quotes and holds none of them,
// and no more arguments than the line could hold. After each input the game's script state
// must be as every line leaves it: depth 0, auto-redraw on, no nested command.
#include <cstdint>
#include <string>
#include <vector>

#include "data/script_line.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "fuzz/fuzz_console.h"
#include "fuzz/fuzz_demo_game.h"
#include "game/game.h"
#include "tools/consoles.h"

namespace {

constexpr std::size_t kMaxLines = 64;
constexpr std::size_t kMaxTyped = 511;

void CheckSplit(const std::string& line) {
  std::string word;
  std::vector<std::string> args;
  if (!SplitConsoleLine(line.c_str(), &word, &args)) {
    if (!word.empty() || !args.empty()) __builtin_trap();
    return;
  }
  if (word.empty() || word.find(' ') != std::string::npos) __builtin_trap();
  if (args.size() > line.size() / 2 + 1 || args.size() > kConsoleMaxArgs) __builtin_trap();
  for (const std::string& arg : args)
    if (arg.find(' ') != std::string::npos && arg.find('"') != std::string::npos) __builtin_trap();
}

void SetUpGame(CGame&) { QueueFuzzKeys(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetTextDisplaysPaint(1);  // before the game starts, whose displays draw from the first
  CGame* game = StartFuzzDemoGame(SetUpGame);
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (input.find('\0') != std::string::npos) return 0;
  CScriptLine line;
  std::size_t lines = 0;
  for (std::size_t start = 0; start < input.size() && lines < kMaxLines; ++lines) {
    std::size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    const std::string typed = input.substr(start, std::min(end - start, kMaxTyped));
    start = end + 1;
    CheckSplit(typed);
    if (!typed.empty()) RunConsoleLine(*game, typed, &line);
    if (AIsQuitting()) __builtin_trap();
  }
  if (game->context.depth != 0 || game->context.autoRedraw != 1 || game->context.commandDepth != 0) __builtin_trap();
  return 0;
}
