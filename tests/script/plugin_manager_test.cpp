// Plug-in libraries as the scenario configuration loads them: the manager's slots and its
// failures, the paths a scenario may name, the libraries found beside a plug-in, the player's
// permission, and a second reading.
#include <elf.h>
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
#include <fstream>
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

// Moves the library's dynamic section, as its segment header gives it, to the end of the file.
void PointDynamicPastTheEnd(const std::string& path) {
  const auto size = std::filesystem::file_size(path);
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  Elf64_Ehdr header;
  file.read(reinterpret_cast<char*>(&header), sizeof header);
  for (int i = 0; i < header.e_phnum; ++i) {
    const auto at = static_cast<std::streamoff>(header.e_phoff + i * sizeof(Elf64_Phdr));
    Elf64_Phdr segment;
    file.seekg(at).read(reinterpret_cast<char*>(&segment), sizeof segment);
    if (segment.p_type != PT_DYNAMIC) continue;
    segment.p_offset = size;
    file.seekp(at).write(reinterpret_cast<const char*>(&segment), sizeof segment);
  }
}

// The file of each loaded object; for one loaded through a descriptor, the file it names.
std::vector<std::string> LoadedFilePaths() {
  std::vector<std::string> paths;
  for (const std::string& name : LoadedObjects()) {
    std::error_code error;
    paths.push_back(name.starts_with("/proc/self/fd/") ? std::filesystem::read_symlink(name, error).string() : name);
  }
  return paths;
}

class PlugInManagerTest : public PlugInTest {
 protected:
  void SetUp() override {
    PlugInTest::SetUp();
    for (const char* name : {"demo", "demo2", "demo_main0", "demo_nocommand", "demo_nomain"})
      CopyFixturePlugIn(name, std::string("DATA1/plugins/") + name + ".so");
    WriteTextFile("DATA1/plugins/text.so", "not a library\n");
    CopyFixturePlugIn("demo", "DATA1/plugins/cut.so");
    std::filesystem::resize_file("DATA1/plugins/cut.so", std::filesystem::file_size("DATA1/plugins/cut.so") / 2);
    CopyFixturePlugIn("demo", "DATA1/plugins/past_end.so");
    PointDynamicPastTheEnd("DATA1/plugins/past_end.so");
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
  const std::string failed = "ERROR (PlugInLoad): Failed to load plugin " + std::filesystem::canonical("DATA1/plugins").string();
  const Case cases[] = {
      {2,
       {"DATA1/plugins/demo.so", "DATA1/plugins/demo2.so", "DATA1/plugins/demo_main0.so"},
       {1, 1, 0},
       "ERROR (CPlugInManager/Load): Command list overrun",
       2},
      {2, {"DATA1/plugins/none.so"}, {0}, "ERROR (PlugInLoad): Failed to load plugin DATA1/plugins/none.so", 0},
      {2, {"DATA1/plugins/text.so"}, {0}, failed + "/text.so", 0},
      {2, {"DATA1/plugins/cut.so"}, {0}, failed + "/cut.so", 0},
      {2, {"DATA1/plugins/past_end.so"}, {0}, failed + "/past_end.so", 0},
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

// A library that crashes as it is loaded, in a constructor of its own or of a library it
// needs, is named as one that crashes in its main.
using PlugInCrashDeathTest = PlugInManagerTest;

TEST_F(PlugInCrashDeathTest, ACrashWhileLoadingNamesThePlugIn) {
  for (const char* name : {"demo_load_crash", "demo_main_crash", "demo_helped"}) {
    const std::string path = std::string("DATA1/plugins/") + name + ".so";
    CopyFixturePlugIn(name, path);
    CopyFixturePlugIn("demohelper_crash", "DATA1/plugins/libdemohelper.so");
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

// What a plug-in needs is loaded from beside it, a regular file known to the loader by the
// name needed, and only then the plug-in; else nothing of it is loaded. The base is what the
// helper needs in turn.
TEST_F(PlugInManagerTest, APlugInRunsWithTheLibrariesItNeedsBesideIt) {
  CopyFixturePlugIn("libdemohelper", "DATA1/lib/libdemohelper.so");
  enum Under { kNothing, kFixture, kLink, kFifo };
  struct Case {
    const char* dir;
    Under under;  // what lies under the name needed
    const char* helper;
    bool base;
    const char* printed;  // "" when it fails to load
  };
  // The last case loads the helper, which answers to its soname from then on.
  const Case cases[] = {
      {"none", kNothing, nullptr, true, ""},
      {"nosoname", kFixture, "demohelper_nosoname", true, ""},
      {"nobase", kFixture, "libdemohelper", false, ""},
      {"link", kLink, nullptr, true, ""},  // to the helper inside the data set
      {"fifo", kFifo, nullptr, true, ""},
      {"beside", kFixture, "libdemohelper", true, "pong\nhelper beside"},
  };
  setenv("KELVO_PLUGINS", "1", 1);
  for (const Case& c : cases) {
    const std::string dir = std::string("DATA1/") + c.dir;
    const std::string helper = dir + "/libdemohelper.so";
    CopyFixturePlugIn("demo_helped", dir + "/helped.so");
    if (c.base) CopyFixturePlugIn("libdemobase", dir + "/libdemobase.so");
    if (c.under == kFixture) CopyFixturePlugIn(c.helper, helper);
    if (c.under == kLink) std::filesystem::create_symlink("../lib/libdemohelper.so", helper);
    if (c.under == kFifo) {
      ASSERT_EQ(::mkfifo(helper.c_str(), 0600), 0);
    }
    display->Clear();
    const std::vector<std::string> before = LoadedObjects();
    ASSERT_EQ(ReadConfig("PLUGIN: " + dir + "/helped.so\nPLUGINCMD: ping\nPLUGINCMD: helper\n"), 1);
    if (*c.printed) {
      EXPECT_EQ(Printed(), c.printed);
      EXPECT_EQ(UsedSlots(), 1);
    } else {
      const std::string path = std::filesystem::canonical(dir + "/helped.so").string();
      EXPECT_EQ(Unwrapped(Printed()), "ERROR (PlugInLoad): Failed to load plugin " + path) << c.dir;
      EXPECT_EQ(LoadedObjects(), before) << c.dir;
    }
  }
  // A name loaded already is that library to the system: another file of it is not loaded.
  CopyFixturePlugIn("demo_helped", "DATA1/other/helped.so");
  CopyFixturePlugIn("demohelper_other", "DATA1/other/libdemohelper.so");
  display->Clear();
  ASSERT_EQ(ReadConfig("PLUGIN: DATA1/other/helped.so\nPLUGINCMD: helper\n"), 1);
  EXPECT_EQ(Printed(), "helper beside");
  const std::string other = std::filesystem::canonical("DATA1/other/libdemohelper.so").string();
  for (const std::string& path : LoadedFilePaths()) {
    EXPECT_NE(path, other);
  }
}

// The plug-in's directory swapped for a link out of the data set, over and over, while the
// configuration is read: what the check saw is what runs, so the outside library never does,
// nor a library it needs from outside.
TEST_F(PlugInManagerTest, ADirectorySwappedForALinkOutNeverRunsTheLibraryOutside) {
  constexpr int kStarts = 200;
  // A library of its own name each time: one loaded before would be found again by its name.
  for (int i = 0; i < kStarts; ++i) {
    CopyFixturePlugIn("demo_helped", "DATA1/race/lib" + std::to_string(i) + ".so");
    CopyFixturePlugIn("demo2", "outside/lib" + std::to_string(i) + ".so");
  }
  for (const char* dir : {"DATA1/race", "outside"}) CopyFixturePlugIn("libdemobase", std::string(dir) + "/libdemobase.so");
  CopyFixturePlugIn("libdemohelper", "DATA1/race/libdemohelper.so");
  CopyFixturePlugIn("demohelper_other", "outside/libdemohelper.so");
  const std::string away = std::filesystem::canonical("outside").string() + "/";
  std::filesystem::create_symlink("../outside", "DATA1/away");
  setenv("KELVO_PLUGINS", "1", 1);
  std::atomic<bool> stop = false;
  std::thread swapper([&stop] {
    while (!stop) ::renameat2(AT_FDCWD, "DATA1/race", AT_FDCWD, "DATA1/away", RENAME_EXCHANGE);
  });
  int inside = 0, outside = 0;
  for (int i = 0; i < kStarts; ++i) {
    display->Clear();
    ReadConfig("PLUGIN: DATA1/race/lib" + std::to_string(i) + ".so\nPLUGINCMD: ping\nPLUGINCMD: helper\n");
    const std::string said = Printed();
    inside += said == "pong\nhelper beside";
    outside += said.find("pong 2") != std::string::npos || said.find("outside") != std::string::npos;
  }
  stop = true;
  swapper.join();
  EXPECT_EQ(outside, 0) << inside << " loaded from inside";
  for (const std::string& path : LoadedFilePaths()) {
    EXPECT_FALSE(path.starts_with(away)) << path;
  }
  // The directory back in its place, its libraries load.
  if (std::filesystem::is_symlink("DATA1/race"))
    ::renameat2(AT_FDCWD, "DATA1/race", AT_FDCWD, "DATA1/away", RENAME_EXCHANGE);
  CopyFixturePlugIn("demo_helped", "DATA1/race/last.so");
  display->Clear();
  ReadConfig("PLUGIN: DATA1/race/last.so\nPLUGINCMD: ping\nPLUGINCMD: helper\n");
  EXPECT_EQ(Printed(), "pong\nhelper beside");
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
