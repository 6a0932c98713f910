// Plug-in libraries as the scenario configuration loads them: the manager's slots and its
// failures, the paths a scenario may name, the player's permission, and a second reading.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "framework/text_display.h"
#include "game/game.h"
#include "script/plugin_manager.h"
#include "support/plugin_fixture.h"

namespace {

// Printed text with the display's line breaks taken out: a path longer than a row reads whole.
std::string Unwrapped(std::string text) {
  std::erase(text, '\n');
  return text;
}

class PlugInManagerTest : public PlugInTest {
 protected:
  void SetUp() override {
    PlugInTest::SetUp();
    for (const char* name : {"demo", "demo2", "demo_main0", "demo_nocommand", "demo_nomain"})
      CopyFixturePlugIn(name, std::string("DATA1/plugins/") + name + ".so");
    WriteTextFile("DATA1/plugins/text.so", "not a library\n");
  }
  // Reads scenario1.dat of a new game; the game stays for the test's checks.
  int ReadConfig(const std::string& text) {
    WriteTextFile("DATA1/scenario1.dat", text);
    game = std::make_unique<CGame>();
    return game->ReadConfigFile();
  }
  int UsedSlots() const { return game->services.pluginManager ? game->services.pluginManager->GetUsedCount() : 0; }
};

TEST_F(PlugInManagerTest, LoadFillsSlotsInOrderAndReportsEachFailure) {
  struct Case {
    int slots;
    std::vector<const char*> libraries;
    std::vector<int> results;
    std::string printed;
    int used;
  };
  const std::string text = std::filesystem::canonical("DATA1/plugins/text.so").string();
  const Case cases[] = {
      {2,
       {"DATA1/plugins/demo.so", "DATA1/plugins/demo2.so", "DATA1/plugins/demo_main0.so"},
       {1, 1, 0},
       "ERROR (CPlugInManager/Load): Command list overrun",
       2},
      {2, {"DATA1/plugins/none.so"}, {0}, "ERROR (PlugInLoad): Failed to load plugin DATA1/plugins/none.so", 0},
      {2, {"DATA1/plugins/text.so"}, {0}, "ERROR (PlugInLoad): Failed to load plugin " + text, 0},
      {2, {"DATA1/plugins/demo_main0.so"}, {0}, "ERROR (PlugInLoad): plugin main routine failed", 0},
      {2, {"DATA1/plugins/demo_nomain.so"}, {0}, "ERROR (PlugInLoad): APIPlugInMain undefined", 0},
      {2, {"DATA1/plugins/demo_nocommand.so"}, {0}, "ERROR (CPlugInManager/Load): APIPlugInCommand undefined", 0},
      // The same library again keeps its one slot.
      {2, {"DATA1/plugins/demo.so", "DATA1/plugins/demo.so"}, {1, 1}, "", 1},
  };
  for (const Case& c : cases) {
    display->Clear();
    CPlugInManager manager;
    ASSERT_EQ(manager.Init(c.slots), 1);
    for (std::size_t i = 0; i < c.libraries.size(); ++i)
      EXPECT_EQ(LoadPlugIn(manager, c.libraries[i]), c.results[i]) << c.libraries[i];
    EXPECT_EQ(Unwrapped(Printed()), c.printed) << c.libraries[0];
    EXPECT_EQ(manager.GetUsedCount(), c.used) << c.libraries[0];
  }
}

// A library that crashes as it is loaded, in a constructor of its own, is named as one that
// crashes in its main.
using PlugInCrashDeathTest = PlugInManagerTest;

TEST_F(PlugInCrashDeathTest, ACrashWhileLoadingNamesThePlugIn) {
  for (const char* name : {"demo_load_crash", "demo_main_crash"}) {
    const std::string path = std::string("DATA1/plugins/") + name + ".so";
    CopyFixturePlugIn(name, path);
    const std::string line = "FATAL: plug-in " + std::filesystem::canonical(path).string() + " crashed";
    EXPECT_EXIT(
        {
          CPlugInManager manager;
          manager.Init(1);
          LoadPlugIn(manager, path.c_str());
        },
        testing::KilledBySignal(SIGILL), line)
        << name;
  }
}

TEST_F(PlugInManagerTest, TheFirstAnswerWinsAndOthersReachTheNext) {
  CPlugInManager manager;
  ASSERT_EQ(manager.Init(256), 1);
  ASSERT_EQ(LoadPlugIn(manager, "DATA1/plugins/demo.so"), 1);
  ASSERT_EQ(LoadPlugIn(manager, "DATA1/plugins/demo2.so"), 1);
  EXPECT_STREQ(manager.Command("ping"), "pong");
  // Each library binds its own exported helper, not the one loaded before it.
  EXPECT_STREQ(manager.Command("only2"), "only the second");
  EXPECT_EQ(manager.Command("unknown"), nullptr);
  EXPECT_EQ(manager.Command(nullptr), nullptr);
  EXPECT_EQ(Printed(), "");
}

// Outside names never reach the question, and nothing of them is loaded.
TEST_F(PlugInManagerTest, OnlyTheDataSetsOwnLibrariesRunAndOnlyWhenAllowed) {
  CopyFixturePlugIn("demo", "DATA2/demo.so");
  CopyFixturePlugIn("demo", "plugins/demo.so");
  CopyFixturePlugIn("demo", "outside/demo.so");
  std::filesystem::create_symlink(GameDir() + "/outside/demo.so", "DATA1/plugins/link.so");
  std::filesystem::create_directories("DATA1/more");
  std::filesystem::create_symlink("../plugins/demo2.so", "DATA1/more/inner.so");
  struct Case {
    const char* setting;  // KELVO_PLUGINS; nullptr: unset
    const char* keys;
    const char* name;
    const char* printed;
    int used;
  };
  const char* invalid = "ERROR (ReadConfigFile PLUGIN): Invalid path ";
  const std::string outside[] = {"DATA2/demo.so", "plugins/demo.so", "DATA1/plugins/link.so", "libc.so.6",
                                 "DATA1", "DATA1/plugins/../plugins/demo.so"};
  const Case cases[] = {
      {"1", "", "DATA1/plugins/demo.so", "pong", 1},
      {"0", "", "DATA1/plugins/demo.so", "Plug-in DATA1/plugins/demo.so not loaded: not allowed", 0},
      {nullptr, "y", "DATA1/plugins/demo.so", "Allow plug-in DATA1/plugins/demo.so to run? YES\npong", 1},
      {nullptr, "xn", "DATA1/plugins/demo.so",
       "Allow plug-in DATA1/plugins/demo.so to run? NO\nPlug-in DATA1/plugins/demo.so not loaded: not allowed", 0},
      {"2", "Y", "DATA1/plugins/demo.so", "Allow plug-in DATA1/plugins/demo.so to run? YES\npong", 1},
      {"1", "", "DATA1\\plugins\\Demo.DLL", "pong", 1},
      {"1", "", "DATA1/more/inner.so", "pong 2", 1},
  };
  for (const Case& c : cases) {
    ResetPlugInState();
    if (c.setting) setenv("KELVO_PLUGINS", c.setting, 1);
    ScriptKeys(c.keys);
    display->Clear();
    ASSERT_EQ(ReadConfig(std::string("PLUGIN: ") + c.name + "\nPLUGINCMD: ping\n"), 1);
    EXPECT_EQ(Printed(), c.printed) << c.name << " " << (c.setting ? c.setting : "unset");
    EXPECT_EQ(UsedSlots(), c.used) << c.name;
  }
  for (const std::string& name : outside) {
    ResetPlugInState();
    display->Clear();
    const std::vector<std::string> before = LoadedObjects();
    ASSERT_EQ(ReadConfig("PLUGIN: " + name + "\nPLUGINCMD: ping\n"), 1);
    EXPECT_EQ(Printed(), invalid + name) << name;
    EXPECT_EQ(game->services.pluginManager.get(), nullptr) << name;
    EXPECT_EQ(LoadedObjects(), before) << name;
  }
}

// The plug-in's directory swapped for a link out of the data set, over and over, while the
// configuration is read: what the check saw is what runs, so the outside library never does.
TEST_F(PlugInManagerTest, ADirectorySwappedForALinkOutNeverRunsTheLibraryOutside) {
  constexpr int kStarts = 200;
  // A library of its own name each time: one loaded before would be found again by its name.
  for (int i = 0; i < kStarts; ++i) {
    CopyFixturePlugIn("demo", "DATA1/race/lib" + std::to_string(i) + ".so");
    CopyFixturePlugIn("demo2", "outside/lib" + std::to_string(i) + ".so");
  }
  std::filesystem::create_symlink("../outside", "DATA1/away");
  setenv("KELVO_PLUGINS", "1", 1);
  std::atomic<bool> stop = false;
  std::thread swapper([&stop] {
    while (!stop) ::renameat2(AT_FDCWD, "DATA1/race", AT_FDCWD, "DATA1/away", RENAME_EXCHANGE);
  });
  int inside = 0, outside = 0;
  for (int i = 0; i < kStarts; ++i) {
    display->Clear();
    ReadConfig("PLUGIN: DATA1/race/lib" + std::to_string(i) + ".so\nPLUGINCMD: ping\n");
    const std::string said = Printed();
    inside += said == "pong";
    outside += said.find("pong 2") != std::string::npos;
  }
  stop = true;
  swapper.join();
  EXPECT_EQ(outside, 0) << inside << " loaded from inside";
  // The directory back in its place, its libraries load.
  if (std::filesystem::is_symlink("DATA1/race"))
    ::renameat2(AT_FDCWD, "DATA1/race", AT_FDCWD, "DATA1/away", RENAME_EXCHANGE);
  CopyFixturePlugIn("demo", "DATA1/race/last.so");
  display->Clear();
  ReadConfig("PLUGIN: DATA1/race/last.so\nPLUGINCMD: ping\n");
  EXPECT_EQ(Printed(), "pong");
}

// A name that is no regular file is refused before anything opens it (a fifo would wait for a
// writer for ever) and before the player is asked about it.
TEST_F(PlugInManagerTest, ANameThatIsNoRegularFileIsRefusedUnopened) {
  ASSERT_EQ(::mkfifo("DATA1/plugins/fifo.so", 0600), 0);
  std::filesystem::create_symlink("/dev/zero", "DATA1/plugins/zero.so");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "DATA1/plugins/socket.so");
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  std::filesystem::create_directories("DATA1/plugins/dir.so");
  const std::string real = std::filesystem::canonical("DATA1/plugins").string();
  struct Case {
    const char* name;
    const char* printed;  // after "ERROR ", with the plug-in's real path behind it
  };
  const Case cases[] = {
      {"fifo.so", "(PlugInLoad): Failed to load plugin "},
      {"socket.so", "(PlugInLoad): Failed to load plugin "},
      {"dir.so", "(PlugInLoad): Failed to load plugin "},
      // A link to a device leads out of the data set.
      {"zero.so", "(ReadConfigFile PLUGIN): Invalid path "},
  };
  for (const Case& c : cases) {
    ResetPlugInState();
    display->Clear();
    const std::string name = std::string("DATA1/plugins/") + c.name;
    ASSERT_EQ(ReadConfig("PLUGIN: " + name + "\nPLUGINCMD: ping\n"), 1);
    const bool linked = std::filesystem::is_symlink(name);
    EXPECT_EQ(Unwrapped(Printed()), std::string("ERROR ") + c.printed + (linked ? name : real + "/" + c.name)) << c.name;
    EXPECT_EQ(UsedSlots(), 0) << c.name;
  }
  ::close(sock);
}

// A reset reads the configuration again: the library is loaded again and its main runs
// again, but the player is asked once and the plug-in keeps its one slot.
TEST_F(PlugInManagerTest, ASecondReadingRunsMainAgainWithoutAskingAgain) {
  WriteTextFile("DATA1/scenario1.dat", "PLUGIN: DATA1/plugins/demo.so\nPLUGINCMD: mains\n");
  ScriptKeys("y");
  game = std::make_unique<CGame>();
  ASSERT_EQ(game->ReadConfigFile(), 1);
  CPlugInManager* manager = game->services.pluginManager.get();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(game->ReadConfigFile(), 1);
  EXPECT_EQ(game->services.pluginManager.get(), manager);
  EXPECT_EQ(manager->GetUsedCount(), 1);
  EXPECT_EQ(Printed(), "Allow plug-in DATA1/plugins/demo.so to run? YES\n1\n2");
  // A later game reads its own configuration: main again, and no question.
  display->Clear();
  game = std::make_unique<CGame>();
  ASSERT_EQ(game->ReadConfigFile(), 1);
  EXPECT_EQ(Printed(), "3");
}

}  // namespace
