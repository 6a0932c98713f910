// The cheat menu's script runner (RS): a script of the data set by number, by name or the test
// script, or any file under the game directory, and the SFLAG value scripts read.
#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/file_utils.h"
#include "data/script_file.h"
#include "framework/console.h"
#include "game/game.h"
#include "platform/keys.h"
#include "platform/paths.h"
#include "tools/cheat_input.h"

namespace {

// A script name for "script-%s.dat": a plain name, never a path.
bool IsPlainScriptName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

// The path the key asks for: 1 with *path, 1 with an empty *path when the menu ends, 0 after
// the ERROR line for a name that may not be opened.
int AskScriptPath(CGame& game, int key, std::string* path) {
  path->clear();
  const std::string dir = DataSetDir(game.dataSet);
  std::int32_t id = 0;
  switch (key) {
    case plat::LetterKey('I'):
      if (!CheatAskNumber("ID? ", &id)) return 1;
      if (id < 0 || id > UINT16_MAX) break;
      *path = dir + "\\script" + std::to_string(id) + ".dat";
      return 1;
    case plat::LetterKey('F'): {
      PrintPrompt("Filename? ");
      const std::string typed = InputLine(0);
      if (typed.empty()) return 1;
      // A path as typed, from the game directory: never above it.
      if (!plat::JoinContainedPath("", typed.c_str(), path)) break;
      return 1;
    }
    case plat::LetterKey('N'): {
      PrintPrompt("Name? ");
      const std::string typed = InputLine(0);
      if (typed.empty()) return 1;
      if (!IsPlainScriptName(typed)) break;
      *path = dir + "\\script-" + typed + ".dat";
      return 1;
    }
    case plat::LetterKey('T'):
      *path = dir + "\\script-test.dat";
      return 1;
    default:
      return 1;
  }
  path->clear();
  PrintMessage("ERROR (RunScript): Could not load script");
  return 0;
}

}  // namespace

int CGame::CheatRunScript() {
  for (;;) {
    PrintMessage("I: By ID (script[ID].dat");
    PrintMessage("F: By filename (starting from CWD)");
    PrintMessage("N: By name (script-[NAME].dat)");
    PrintMessage("T: Test script (script-test.dat)");
    PrintMessage("S: Set SFLAG");
    const int key = CheatAskKey("");
    if (key != plat::LetterKey('S')) {
      std::string path;
      if (!AskScriptPath(*this, key, &path)) return 0;
      if (path.empty()) return 1;
      CScript* script = LoadScriptFile(path.c_str(), dataSet);
      if (!script) {
        PrintMessage("ERROR (RunScript): Could not load script");
        return 0;
      }
      const int ran = RunScript(script);
      DeleteScript(script);
      return ran;
    }
    std::int32_t value = 0;
    if (!CheatAskNumber("ID? ", &value)) return 1;
    if (value < 0 || value > 254) {
      PrintMessage("ERROR (RunScript): Invalid SFLAG value %d", value);
      return 0;
    }
    context.sflag = static_cast<std::uint8_t>(value);
  }
}
