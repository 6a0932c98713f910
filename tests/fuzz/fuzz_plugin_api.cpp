// What a plug-in can hand the engine's call-backs: the input's first byte picks APICommand
// (even) or APIScriptCommand (odd); the rest, cut at each line break, is the command word and
// its arguments. All run on one demo game started for the whole run, with the default
// character on the start map. Keys that end every wait (Enter, and Y for the yes-or-no
// questions) are queued before each call.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/shell.h"
#include "fuzz/fuzz_demo_game.h"
#include "game/game.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "script/plugin_api.h"
#include "script/plugin_manager.h"

// Font matching keeps blocks of its own for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

constexpr std::size_t kMaxArgs = 300;  // a few beyond the call-back's limit
constexpr std::size_t kQueuedKeys = 16;

// Once, on the game started for the run.
void SetUpGame(CGame& game) { SetAPIGame(&game); }

// Enter, Enter, Y over and over, whatever the calls before took: a line entry gets an empty
// line within three keys (a conversation's input loops until one), a yes-or-no question its Y.
void QueueKeys() {
  static unsigned queued = 0;
  while (plat::ScriptStepsLeft() < kQueuedKeys)
    plat::ScriptKey(queued++ % 3 == 2 ? plat::kVkA + ('Y' - 'A') : plat::kVkReturn);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  CGame* game = StartFuzzDemoGame(SetUpGame);
  std::vector<std::string> parts;
  std::string part;
  for (std::size_t i = 1; i < size && parts.size() <= kMaxArgs; ++i) {
    if (data[i] == '\n') {
      parts.push_back(part);
      part.clear();
    } else {
      part.push_back(static_cast<char>(data[i]));
    }
  }
  if (parts.size() <= kMaxArgs) parts.push_back(part);
  std::vector<const char*> args;
  for (std::size_t i = 1; i < parts.size(); ++i) args.push_back(parts[i].c_str());
  QueueKeys();
  const int argc = static_cast<int>(args.size());
  if (data[0] % 2 == 0)
    APICommand(parts[0].c_str(), argc, args.data());
  else
    APIScriptCommand(parts[0].c_str(), argc, args.data());
  // Every wait of one call ends with the keys queued; running out would quit the program.
  if (AIsQuitting() || GetAPIGame() != game) __builtin_trap();
  return 0;
}
