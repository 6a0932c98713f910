// What libkelvo.so offers a process that loads it: its entry and the plug-in call-backs, and
// nothing else a plug-in could bind to.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

TEST(ExportsTest, LibraryExportsOnlyItsEntryAndTheCallBacks) {
  const std::set<std::string> allowed = {"ExeMain", "APIAppTest", "APIMessage", "APICommand", "APIScriptCommand"};
  const std::string command = std::string("nm -D --defined-only '") + KELVO_LIBRARY_PATH + "' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, n);
  ASSERT_EQ(pclose(pipe), 0) << command << "\n" << output;

  std::set<std::string> exported;
  std::string others;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    std::string name = line.substr(line.find_last_of(' ') + 1);
    name = name.substr(0, name.find('@'));  // a versioned name: its version is not part of it
    if (name.empty()) continue;
    if (allowed.count(name)) {
      exported.insert(name);
    } else {
      others += line + "\n";
    }
  }
  EXPECT_TRUE(others.empty()) << "exported beside the entry points:\n" << others;
  EXPECT_EQ(exported, allowed) << output;
}

}  // namespace
