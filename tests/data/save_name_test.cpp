/*
 * Checks which names SaveNameRefusal accepts for a save: it returns null for a usable name and a
 * non-null reason otherwise.
 */
#include "data/save_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SaveNameTest, OnlyPlainNamesOfThePlayersOwnAreTaken) {
  // 64 characters is the longest name taken; one more is refused.
  const std::string longest(64, 'a');
  struct Case {
    std::string name;
    bool taken;
  } cases[] = {
      {"hero", true},         {"Hero 2_b-c.d", true}, {"hero.cf", true},     {longest, true},
      {"Default", true},      {"Defaults1", true},    {"Buffer", true},      {"save.tmp2", true},
      {"", false},            {".", false},           {"..", false},         {"a/b", false},
      {"..\\x", false},       {"c:x", false},         {longest + "a", false}, {"tab\there", false},
      {"default2", false},    {"DEFAULT17", false},   {"Buffer3", false},    {"buffer0", false},
      {"GAME.DAT", false},    {"x.tmp", false},       {"x.TMP", false},      {"x-conv", false},
      {"x-new", false},       {"x-OLD", false},       {"caf\xc3\xa9", false},
  };
  for (const Case& c : cases) {
    // Reserved names and endings are matched whatever their case, yet Default alone and Defaults1
    // pass.
    EXPECT_EQ(SaveNameRefusal(c.name.c_str()) == nullptr, c.taken) << "'" << c.name << "'";
  }
  EXPECT_NE(SaveNameRefusal(nullptr), nullptr);
}

}  // namespace
