// game/game.h groups CGame's routines under comments that name the files defining them; a
// name left behind by a move or a rename sends the reader to nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The files one comment names, as paths from the source root: a bare name lies in game/, or
// in the folder of the last path before it in the same comment. A pattern (`*`) is kept as
// written, so it names no file.
std::vector<std::string> NamedFiles(const std::string& comment) {
  const auto inName = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/' || c == '*';
  };
  std::vector<std::string> files;
  std::string folder = "game";
  for (std::size_t at = 0; (at = comment.find('.', at)) != std::string::npos; ++at) {
    std::size_t end = at + 1;
    while (end < comment.size() && std::isalpha(static_cast<unsigned char>(comment[end]))) ++end;
    const std::string extension = comment.substr(at + 1, end - at - 1);
    std::size_t begin = at;
    while (begin > 0 && inName(comment[begin - 1])) --begin;
    if ((extension != "cpp" && extension != "h") || begin == at) continue;
    const std::string name = comment.substr(begin, end - begin);
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) folder = name.substr(0, slash);
    files.push_back(slash == std::string::npos ? folder + "/" + name : name);
  }
  return files;
}

TEST(GameHeaderFilesTest, ANameTakesTheFolderNamedBeforeItInItsComment) {
  const std::vector<std::string> expected = {"game/game_maps.cpp", "rules/game_attack.cpp",
                                             "rules/game_npc_move*.cpp", "commands/status_panel.h",
                                             "game/game_fx.cpp"};
  EXPECT_EQ(NamedFiles("(game_maps.cpp; rules/game_attack.cpp, game_npc_move*.cpp), "
                       "commands/status_panel.h and game/game_fx.cpp."),
            expected);
}

TEST(GameHeaderFilesTest, EveryFileTheGameHeaderNamesExists) {
  const std::filesystem::path root = KELVO_SOURCE_DIR;
  std::ifstream in(root / "game/game.h");
  ASSERT_TRUE(in) << "game/game.h not readable";
  // Comment lines in a row are one comment; a comment after code stands alone.
  std::vector<std::string> comments;
  bool inComment = false;
  for (std::string line; std::getline(in, line);) {
    const std::size_t at = line.find("//");
    if (at == std::string::npos) {
      inComment = false;
      continue;
    }
    const bool wholeLine = line.find_first_not_of(' ') == at;
    if (!(wholeLine && inComment)) comments.emplace_back();
    comments.back().append(" ").append(line, at + 2);
    inComment = wholeLine;
  }
  int named = 0;
  for (const std::string& comment : comments) {
    for (const std::string& file : NamedFiles(comment)) {
      ++named;
      EXPECT_TRUE(std::filesystem::is_regular_file(root / file)) << file << ", named in:" << comment;
    }
  }
  // The header names well over a hundred files; none found means the comments went unread.
  EXPECT_GT(named, 100);
}

}  // namespace
