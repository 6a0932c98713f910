// What a plug-in can hand the engine's call-backs: the input's first byte picks APICommand
// (even) or APIScriptCommand (odd); the rest, cut at each line break, is the command word and
// its arguments. All run on one demo game started for the whole run, with the default
// character on the start map. Keys that end every wait (Enter, and Y for the yes-or-no
// questions) are queued before each call.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/console.h"
#include "framework/shell.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "script/plugin_api.h"
#include "script/plugin_manager.h"

// Font matching keeps blocks of its own for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

constexpr std::size_t kMaxArgs = 300;  // a few beyond the call-back's limit
constexpr std::size_t kQueuedKeys = 16;

CGame* StartFuzzGame() {
  static CGame* const game = []() -> CGame* {
    std::error_code error;
    std::filesystem::remove_all("DATA1", error);
    std::filesystem::copy(KELVO_SOURCE_DIR "/scenarios/DATA1", "DATA1", std::filesystem::copy_options::recursive,
                          error);
    std::filesystem::create_directories("save/Default1", error);
    if (!plat::StartBackend(plat::BackendKind::kHeadless)) return nullptr;
    plat::SetExitOnStuck(false);
    // Kept for the whole run, as the shell keeps it until the program ends.
    static CGameUI* const ui = new CGameUI;
    if (!ui->Start() || !ui->InitGame()) return nullptr;
    CGame* made = ui->GetGame();
    if (!made->CreatePCFromFile("DATA1\\pc.dat") || !made->LoadGameDefaultsLastFile("INVORDER:") || !ui->StartGame())
      return nullptr;
    SetTextAutoPause(0);
    SetAPIGame(made);
    return made;
  }();
  if (!game) __builtin_trap();
  return game;
}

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
  CGame* game = StartFuzzGame();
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
