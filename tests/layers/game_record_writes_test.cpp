// The script commands and the tools change the game through CGame's methods, so that what a
// change must update with it lives in one place: outside CGame's own methods defined there, no
// file in script/ or tools/ assigns to a field of one of the game's records, directly or
// through a reference or pointer to one. Calls that change a member (a pointer's reset, a
// register's Set) are not looked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The writes that stay, each with why it cannot move: the file and the written path as a
// fault line names them. None stays now.
struct AllowedWrite {
  const char* file;
  const char* path;
  const char* reason;
};
const std::vector<AllowedWrite> kAllowed = {};

// The game's record members: each a public field of CGame holding state others read.
const char* const kRecords =
    "engine|scriptCommands|settings|scenario|displays|sound|services|world|turn|context|targeting|zoom";

// Comments and the insides of string and character literals blanked, line breaks kept.
std::string StripCommentsAndLiterals(const std::string& text) {
  std::string out = text;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out.compare(i, 2, "//") == 0) {
      while (i < out.size() && out[i] != '\n') out[i++] = ' ';
    } else if (out.compare(i, 2, "/*") == 0) {
      const std::size_t end = std::min(out.find("*/", i + 2), out.size() - 2) + 2;
      for (; i < end; ++i)
        if (out[i] != '\n') out[i] = ' ';
      --i;
    } else if (out[i] == '"' || out[i] == '\'') {
      if (out[i] == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(out[i - 1]))) continue;  // 1'000
      const char quote = out[i++];
      for (; i < out.size() && out[i] != quote && out[i] != '\n'; ++i) {
        if (out[i] == '\\' && i + 1 < out.size()) out[i++] = ' ';
        out[i] = ' ';
      }
    }
  }
  return out;
}

struct Write {
  int line;
  std::string path;  // as written, spaces removed
};

std::string WithoutSpaces(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }),
             text.end());
  return text;
}

// The writes to game records in one source: assignments, compound assignments and increments
// of game.<record>[.<field>...] (the game named game, g or any CGame& or CGame* declared in the
// file), and the same through a non-const reference or a pointer bound to such a path, for as
// long as the block that binds it lasts. A -> leaves the record: what it points to is not the
// game's.
std::vector<Write> FindGameRecordWrites(const std::string& source) {
  const std::string text = StripCommentsAndLiterals(source);
  std::string games = "game|g";
  const std::regex gameDecl(R"(\bCGame\s*[&*]\s*(\w+))");
  for (std::sregex_iterator it(text.begin(), text.end(), gameDecl), end; it != end; ++it)
    games.append("|").append((*it)[1].str());
  const std::string fields = R"((?:\s*\.\s*\w+|\s*\[[^\]]*\])*)";
  const std::string path = R"(\b(?:)" + games + R"()\s*(?:\.|->)\s*(?:)" + kRecords + R"()\b)" + fields;
  const std::string assign = R"(\s*(?:[-+*/%&|^]|<<|>>)?=(?!=))";
  const std::string step = R"((?:\+\+|--))";
  const std::regex direct(step + R"(\s*()" + path + ")|(" + path + ")(?:" + assign + "|" + R"(\s*)" + step + ")");
  const std::regex alias(R"((?:^|[;{(,])\s*((?:const\s+)?)[\w:<>]+\s*(?:([&])\s*(\w+)\s*=\s*)" + path +
                         R"(|[*]\s*(\w+)\s*=\s*&\s*)" + path + R"()\s*[;,)])");
  // The record types themselves: a non-const reference or pointer parameter of one aliases a
  // record too. The script engine is left out, as handlers are handed engines of their own.
  const std::regex typed(
      R"((const\s+)?\b(?:CGameSettings|CScenarioTables|CGameDisplays|CGameSound|CGameServices|)"
      R"(CGameMapState|CGameTurnState|CScriptCallContext|CGameTargetState|CGameZoomState)\s*([&*])\s*(\w+))");
  struct Alias {
    std::regex write;
    std::string name;
    int depth;
  };
  std::vector<Alias> aliases;
  const auto addAlias = [&](const std::string& name, bool pointer, int depth) {
    for (const Alias& a : aliases)
      if (a.name == name && a.depth == depth) return;
    const std::string lvalue = pointer ? R"((?:\*\s*)" + name + R"(\b|\b)" + name + R"(\s*->\s*\w+)" + fields + ")"
                                       : R"(\b)" + name + fields;
    aliases.push_back(
        {std::regex("(?:" + step + R"(\s*)" + lvalue + "|" + lvalue + "(?:" + assign + "|" + R"(\s*)" + step + "))"),
         name, depth});
  };
  std::vector<Write> writes;
  std::istringstream lines(text);
  int depth = 0;
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    for (std::sregex_iterator it(line.begin(), line.end(), direct), end; it != end; ++it)
      writes.push_back({number, WithoutSpaces((*it)[1].matched ? (*it)[1].str() : (*it)[2].str())});
    for (const Alias& a : aliases)
      if (std::regex_search(line, a.write)) writes.push_back({number, a.name});
    const auto depthAt = [&](std::ptrdiff_t at) {
      return depth + static_cast<int>(std::count(line.begin(), line.begin() + at, '{') -
                                      std::count(line.begin(), line.begin() + at, '}'));
    };
    for (std::sregex_iterator it(line.begin(), line.end(), alias), end; it != end; ++it) {
      const std::smatch& m = *it;
      if (m[1].length() == 0) addAlias(m[3].matched ? m[3].str() : m[4].str(), !m[3].matched, depthAt(m.position(1)));
    }
    for (std::sregex_iterator it(line.begin(), line.end(), typed), end; it != end; ++it) {
      const std::smatch& m = *it;
      if (m[1].length() > 0) continue;  // a const one only reads
      // A parameter lasts for the body that follows it.
      const std::size_t at = static_cast<std::size_t>(m.position(0));
      const std::size_t before = at == 0 ? std::string::npos : line.find_last_not_of(" \t", at - 1);
      const bool parameter = before != std::string::npos && (line[before] == '(' || line[before] == ',');
      addAlias(m[3].str(), m[2].str() == "*", depthAt(m.position(0)) + (parameter ? 1 : 0));
    }
    for (char c : line) {
      if (c == '{') ++depth;
      if (c == '}') {
        --depth;
        aliases.erase(std::remove_if(aliases.begin(), aliases.end(), [&](const Alias& a) { return a.depth > depth; }),
                      aliases.end());
      }
    }
  }
  return writes;
}

std::vector<std::string> Paths(const std::string& source) {
  std::vector<std::string> paths;
  for (const Write& w : FindGameRecordWrites(source)) paths.push_back(w.path);
  return paths;
}

TEST(GameRecordWritesTest, FindsWritesAndLeavesReads) {
  struct Case {
    const char* source;
    std::vector<std::string> writes;
  };
  const Case cases[] = {
      {"game.displays.redrawNeeded = 1;", {"game.displays.redrawNeeded"}},
      {"g.turn.skipTurns += n; ++game.world.partyX; game.zoom.facing--;",
       {"g.turn.skipTurns", "game.world.partyX", "game.zoom.facing"}},
      {"game.context.list[2].x <<= 1;", {"game.context.list[2].x"}},
      {"game.context = saved;", {"game.context"}},
      {"void F(CGame* gm) { gm->world.facing = 2; }", {"gm->world.facing"}},
      {"p.game.world.partyX = p.x;", {"game.world.partyX"}},
      {"if (game.world.partyX == 3 && game.zoom.facing != 1 && game.turn.x <= 2) return;", {}},
      {"int v = game.world.partyX; F(game.turn.skipTurns);", {}},
      {"game.world.map->cells = nullptr; game.turn.currentPC->hp = 0;", {}},
      {"// game.world.partyX = 1;\nPrint(\"game.world.partyX = 1\");", {}},
      {"{ CGameMapState& world = game.world;\n world.partyX = x;\n world.facing++; }\n{ world.partyX = 2; }",
       {"world", "world"}},
      {"const CGameMapState& world = game.world;\nworld.partyX = x;", {}},
      {"std::int16_t& size = g.turn.zmGroupSize;\nsize = 4;", {"size"}},
      {"CGameZoomState* z = &game.zoom;\nz->facing = 1;\n*z = {};", {"z", "z"}},
      {"int& n = game.context.number;\nif (n == 2) return;", {}},
      {"void Keep(CGameMapState& w, const CGameDisplays& d) {\n  w.facing = 1;\n  d.x = 2;\n}\nvoid F() { w.facing = 3; }",
       {"w"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Paths(c.source), c.writes) << c.source;
}

TEST(GameRecordWritesTest, ScriptAndToolsChangeTheGameThroughItsMethods) {
  const std::filesystem::path root = KELVO_SOURCE_DIR;
  std::vector<std::string> faults;
  int files = 0;
  for (const char* folder : {"script", "tools"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      ++files;
      std::ifstream in(entry.path());
      std::stringstream source;
      source << in.rdbuf();
      const std::string file = std::filesystem::relative(entry.path(), root).string();
      for (const Write& w : FindGameRecordWrites(source.str())) {
        const bool allowed = std::any_of(kAllowed.begin(), kAllowed.end(), [&](const AllowedWrite& a) {
          return file == a.file && w.path == a.path;
        });
        if (!allowed) faults.push_back(file + ":" + std::to_string(w.line) + " writes " + w.path);
      }
    }
  }
  EXPECT_GT(files, 50) << "no sources under " << root;
  std::sort(faults.begin(), faults.end());
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " writes:\n" << all;
}

}  // namespace
