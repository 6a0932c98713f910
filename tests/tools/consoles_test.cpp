// The script console on the game's embedded engine and the plug-in console: repeat, edit, tags,
// quoted arguments, refused words, result states, the longest lines; the plug-ins' answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text_display.h"
#include "game/game.h"
#include "support/plugin_fixture.h"
#include "tools/consoles.h"

namespace {

class ScriptConsoleTest : public ScriptTest {
 protected:
  std::string Console(const std::string& keys) {
    display->Clear();
    ScriptKeys(keys);
    EXPECT_EQ(console(*game), 1);
    return Printed();
  }
};

constexpr const char* kHeading =
    "*** Script Console ***\n!!: Repeat\ne: Edit previous command\nt: Display tag\n<Return>: Exit\n\n";

TEST_F(ScriptConsoleTest, EachLineRunsOneCommandAndShowsItsState) {
  const struct {
    const char* keys;
    const char* shown;  // after the heading
  } cases[] = {
      {"!!{RETURN}{RETURN}", "> !!\nNo previous command defined\n>"},
      {"Message \"Hello there\"{RETURN}!!{RETURN}{RETURN}", "> Message \"Hello there\"\nHello there\n> !!\nHello there\n>"},
      // Return on the prefilled line runs it again, from its text.
      {"Message hi{RETURN}e{RETURN}{RETURN}{RETURN}", "> Message hi\nhi\n> e\n> Message hi\nhi\n>"},
      {"GOTO 7{RETURN}t{RETURN}{RETURN}", "> GOTO 7\nTag: 7\n> t\nTag: 7\n>"},
      {"message hi{RETURN}Bogus{RETURN}{RETURN}", "> message hi\nInvalid command message\n> Bogus\nInvalid command Bogus\n>"},
      {"GOTO{RETURN}{RETURN}", "> GOTO\nSCRIPT ERROR (GOTO): Argument underrun\nSCRIPT ERROR: Line 0\nResult state: ERROR\n>"},
      {"BREAK ABORT{RETURN}BREAK INC{RETURN}{RETURN}", "> BREAK ABORT\nResult state: ABORT\n> BREAK INC\nResult state: INCOMPLETE\n>"},
      // An open quote runs to the end of the line.
      {"Message \"open  quote{RETURN}{RETURN}", "> Message \"open  quote\nopen  quote\n>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Console(c.keys), std::string(kHeading) + c.shown) << c.keys;
}

// A refused word keeps the line built before it for "!!".
TEST_F(ScriptConsoleTest, ARefusedWordKeepsThePreviousLine) {
  EXPECT_EQ(Console("Message one{RETURN}Bogus{RETURN}!!{RETURN}{RETURN}"),
            std::string(kHeading) + "> Message one\none\n> Bogus\nInvalid command Bogus\n> !!\none\n>");
}

TEST_F(ScriptConsoleTest, TheSplitKeepsQuotedBlanksAndEveryArgument) {
  std::string word;
  std::vector<std::string> args;
  ASSERT_EQ(SplitConsoleLine("Message \"a  b\" c \"\" \"d", &word, &args), 1);
  EXPECT_EQ(word, "Message");
  EXPECT_EQ(args, (std::vector<std::string>{"a  b", "c", "", "d"}));
  EXPECT_EQ(SplitConsoleLine(" Message", &word, &args), 0);
  EXPECT_EQ(SplitConsoleLine("", &word, &args), 0);
  // The editor's longest line: a one-letter word and 255 one-letter arguments.
  std::string longest = "M";
  for (int i = 0; i < 255; ++i) longest += " a";
  ASSERT_EQ(longest.size(), 511u);
  ASSERT_EQ(SplitConsoleLine(longest.c_str(), &word, &args), 1);
  EXPECT_EQ(args.size(), 255u);
  const std::string ran = Console(longest + "{RETURN}{RETURN}");
  EXPECT_EQ(ran.substr(ran.size() - 4), "aa\n>") << "the echo, then the message of its first argument";
  EXPECT_EQ(ran.find("ERROR"), std::string::npos) << ran;
}

class PluginConsoleTest : public PlugInTest {};

TEST_F(PluginConsoleTest, AnswersOfThePlugInsOrTheWarning) {
  EXPECT_EQ(PluginConsole(nullptr), 1);
  EXPECT_EQ(Printed(), "ERROR (PluginConsole): Plugin manager not created");
  CopyFixturePlugIn("demo", "DATA1/plugins/demo.so");
  WriteTextFile("DATA1/scenario1.dat", "PLUGIN: DATA1/plugins/demo.so\n");
  ScriptKeys("y");
  ASSERT_EQ(game->ReadConfigFile(), 1);
  ASSERT_NE(game->services.pluginManager, nullptr);
  display->Clear();
  ScriptKeys("ping{RETURN}nobody{RETURN}{RETURN}");
  EXPECT_EQ(PluginConsole(game->services.pluginManager.get()), 1);
  EXPECT_EQ(Printed(), "*** Plugin Console ***\n(<Return> to exit)\n\n> ping\npong\n> nobody\n"
                       "WARNING (PluginConsole): No plugin returned a value\n>");
}

}  // namespace
