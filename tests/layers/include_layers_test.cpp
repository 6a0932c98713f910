// The layer order of the source folders, read from every source's #include lines: a folder
// includes only its own layer and those below it, the platform's private headers stay inside
// platform/, and only platform/ reaches operating-system and library headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// Lowest first; game, rules, commands and script share one layer and may include each other,
// as they call each other both ways. The tools stand above them all: nothing includes a tool.
const std::map<std::string, int> kLayers = {
    {"platform", 0}, {"framework", 1}, {"data", 2},     {"display", 3}, {"game", 4},
    {"rules", 4},    {"commands", 4},  {"script", 4},   {"tools", 5},
};

// Empty when a source in folder `from` may include `target`; else why not. `angled` is an
// include in angle brackets, `macro` one through a macro name (such as a library's header).
std::string IncludeFault(const std::string& from, const std::string& target, bool angled, bool macro) {
  if (macro || angled) {
    if (from == "platform") return "";
    // The C++ standard library's headers have neither extension nor folder.
    if (!macro && target.find_first_of("./") == std::string::npos) return "";
    return "an operating-system or library header outside platform/";
  }
  const std::size_t slash = target.find('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash);
  const auto layer = kLayers.find(folder);
  if (layer == kLayers.end()) return "a header outside the engine's folders";
  if (layer->second > kLayers.at(from)) return "a header of a higher layer";
  if (from != "platform" && target.rfind("platform/detail/", 0) == 0) return "a private platform header";
  return "";
}

TEST(IncludeLayersTest, RuleTable) {
  struct Case {
    const char* from;
    const char* target;
    bool angled;
    bool macro;
    bool allowed;
  };
  const Case cases[] = {
      {"data", "framework/console.h", false, false, true},
      {"data", "data/map.h", false, false, true},
      {"data", "platform/paths.h", false, false, true},
      {"data", "script/script_file.h", false, false, false},
      {"data", "display/tile.h", false, false, false},
      {"framework", "game/game_ui.h", false, false, false},
      {"display", "data/map.h", false, false, true},
      {"display", "game/game.h", false, false, false},
      {"game", "script/script_engine.h", false, false, true},
      {"script", "game/game.h", false, false, true},
      {"tools", "rules/stores_loader.h", false, false, true},
      {"tools", "script/script_engine.h", false, false, true},
      {"game", "tools/dev_tools.h", false, false, false},
      {"commands", "tools/test_hook.h", false, false, false},
      {"script", "tools/consoles.h", false, false, false},
      {"framework", "platform/detail/platform_state.h", false, false, false},
      {"platform", "platform/detail/platform_state.h", false, false, true},
      {"platform", "framework/console.h", false, false, false},
      {"game", "tests/support/temp_file.h", false, false, false},
      {"game", "launcher/kelvo_launcher.h", false, false, false},
      {"data", "map.h", false, false, false},
      {"framework", "cstdio", true, false, true},
      {"framework", "unistd.h", true, false, false},
      {"display", "SDL2/SDL.h", true, false, false},
      {"platform", "SDL2/SDL.h", true, false, true},
      {"platform", "FT_FREETYPE_H", false, true, true},
      {"framework", "FT_FREETYPE_H", false, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IncludeFault(c.from, c.target, c.angled, c.macro).empty(), c.allowed) << c.from << " -> " << c.target;
}

TEST(IncludeLayersTest, EverySourceKeepsToItsLayer) {
  const std::filesystem::path root = KELVO_SOURCE_DIR;
  const std::regex include(R"re(^\s*#\s*include\s*(?:"([^"]*)"|<([^>]*)>|(\S+)))re");
  std::vector<std::string> faults;
  int files = 0;
  for (const auto& [folder, layer] : kLayers) {
    if (!std::filesystem::is_directory(root / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const bool angled = m[2].matched, macro = m[3].matched;
        const std::string target = m[1].matched ? m[1].str() : angled ? m[2].str() : m[3].str();
        const std::string fault = IncludeFault(folder, target, angled, macro);
        if (!fault.empty())
          faults.push_back(std::filesystem::relative(entry.path(), root).string() + ":" + std::to_string(number) +
                           " includes " + target + ": " + fault);
      }
    }
  }
  EXPECT_GT(files, 0) << "no sources under " << root;
  std::sort(faults.begin(), faults.end());
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

}  // namespace
