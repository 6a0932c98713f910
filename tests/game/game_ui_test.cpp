// End to end: the program started through ExeMain on the headless backend, driven by keys,
// read back from its text displays.
#include "game/game_ui.h"

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/game_ui_factory.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game_ui_factory_registration.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "support/console_fixture.h"
#include "support/headless_fixture.h"

namespace {

// What one display shows, from the dump of every display.
std::string Section(const std::string& dump, const std::string& name) {
  const std::string head = "== " + name + " ==\n";
  std::size_t at = dump.find(head);
  // A display missing from the dump gives an empty string, in which a search for any text fails.
  if (at == std::string::npos) return "";
  at += head.size();
  const std::size_t end = dump.find("\n== ", at);
  // The section ends before the next heading. The + 1 keeps the line break in front of that
  // heading, so a search may include the end of the last line.
  return dump.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
}

// Runs the whole program. A test queues its full script first, keys and checks in the order they
// are to happen, then calls Run, which works through the script inside ExeMain and returns when
// the program quits. The snapshots are filled on the way and compared afterwards.
class GameUITest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetShellState();
    ResetConsole();
    ResetDebugOutput();
    // ExeMain does not name the game's class: the framework gets the application object from the
    // registered factory, so this has to come before Run.
    RegisterGameUIFactory();
    // A scenario whose main.cfg sets nothing: no configuration error waits for a key.
    WriteTextFile("DATA1/main.cfg", "");
  }
  void TearDown() override {
    SetGameUIFactory(nullptr);
    ResetShellState();
    ResetConsole();
    ResetDebugOutput();
    HeadlessTest::TearDown();
  }
  // Takes what the displays show at this point of the script.
  std::string* Snapshot() {
    shots.emplace_back();
    std::string* slot = &shots.back();
    // The dump is taken when the script reaches this point, not now. Until Run has got there the
    // returned string is empty, so tests read it only after Run.
    plat::ScriptCheck([slot] { *slot = plat::DumpTextDisplays(); });
    return slot;
  }
  void QuitWithYes() {
    ScriptKeys("QY");
    // The check stands behind the Y in the script, so it is reached only if the program keeps
    // serving input after the quit was confirmed.
    plat::ScriptCheck([] { ADD_FAILURE() << "the program went on after Q and Y"; });
  }
  int Run(const char* commandLine = "") {
      const int result = ExeMain(nullptr, nullptr, commandLine);
    EXPECT_FALSE(plat::IsStuck());
    return result;
  }
  std::deque<std::string> shots;  // pointers into it stay valid
};

TEST_F(GameUITest, EmptyCommandLineShowsTheMainMenuOfDataSet1) {
  WriteTextFile("DATA1/main.cfg", "TITLE: The Test Vale\n");
  std::string* menu = Snapshot();
  QuitWithYes();
  EXPECT_EQ(Run(), 1);
  const std::string fs = Section(*menu, "fullscreen");
  for (const char* line : {"Kelvo Engine", "Scenario ID: 1", "The Test Vale", "1: Start new game (default character)",
                           "2: Start new game (create character)", "3: Load and start current game",
                           "4: Load and start saved game", "S: Set scenario ID", "A: Advanced options", "Q: Quit",
                           "CHOICE:"})
    EXPECT_NE(fs.find(line), std::string::npos) << line << "\n" << fs;
  // The menu items stand in one column: the first item's column is the margin.
  const std::size_t first = fs.find("1: Start new game");
  // The column is the distance from the last line break, less one. For "\n  1:" the item is at 3
  // and the break at 0, which gives column 2.
  const std::size_t col = first - fs.rfind('\n', first) - 1;
  const std::size_t quit = fs.find("Q: Quit");
  EXPECT_EQ(quit - fs.rfind('\n', quit) - 1, col);
}

TEST_F(GameUITest, CommandLinePathIsTheConfiguration) {
  // The file lies outside any DATA directory, so the ID 7 and the title can only have come from
  // the path on the command line.
  WriteTextFile("custom.cfg", "DATASET: 7\nTITLE: Seventh\n");
  std::string* menu = Snapshot();
  QuitWithYes();
  EXPECT_EQ(Run("custom.cfg"), 1);
  EXPECT_NE(menu->find("Scenario ID: 7"), std::string::npos) << *menu;
  EXPECT_NE(menu->find("Seventh"), std::string::npos);
  EXPECT_EQ(menu->find("Unable to read config file"), std::string::npos);
}

TEST_F(GameUITest, UnreadableConfigurationIsShownUntilAKeyAndDefaultsStay) {
  std::filesystem::remove("DATA1/main.cfg");
  std::string* before = Snapshot();
  // The message holds the menu back until a key comes, and this blank is that key. The snapshots
  // on either side show the message and then the menu.
  ScriptKeys(" ");
  std::string* menu = Snapshot();
  QuitWithYes();
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(Section(*before, "fullscreen").find("ERROR: Unable to read config file \"DATA1\\main.cfg\""),
            std::string::npos)
      << *before;
  EXPECT_NE(Section(*menu, "fullscreen").find("Scenario ID: 1"), std::string::npos) << *menu;
}

TEST_F(GameUITest, RefusedConfigValuesAreShownInOrderBeforeTheMenu) {
  // Three lines hold values to be refused, and the messages must follow the order of the file. The
  // title between them is accepted and has format signs in it to show that it is printed as it
  // stands.
  WriteTextFile("DATA1/main.cfg", "TDSIZE: 0 25\nFSBUFFER: 900\nTITLE: %s%n\nWINDOWSIZE: 2147483647 2147483647\n");
  std::string* before = Snapshot();
  ScriptKeys(" ");
  std::string* menu = Snapshot();
  QuitWithYes();
  EXPECT_EQ(Run(), 1);
  // A long message wraps at the width of the display, so the search runs on the flattened text.
  const std::string shown = Flat(Section(*before, "fullscreen"));
  const std::size_t first = shown.find("ERROR (ReadConfig): TDSIZE 0 25 refused");
  const std::size_t second = shown.find("ERROR (ReadConfig): FSBUFFER 900 refused");
  const std::size_t third = shown.find("ERROR (ReadConfig): WINDOWSIZE 2147483647 2147483647 refused");
  EXPECT_NE(first, std::string::npos) << shown;
  EXPECT_LT(first, second) << shown;
  EXPECT_LT(second, third) << shown;
  // npos is the largest value of its type, so the comparison above would hold with the third
  // message missing. This check rules that out.
  EXPECT_NE(third, std::string::npos) << shown;
  EXPECT_EQ(shown.find("CHOICE:"), std::string::npos) << "the menu waits for the key";
  // The title is text, not a format.
  EXPECT_NE(Section(*menu, "fullscreen").find("%s%n"), std::string::npos) << *menu;
}

TEST_F(GameUITest, ScenarioIDAbove65535IsRefusedNotWrapped) {
  WriteTextFile("DATA1/main.cfg", "TITLE: First\n");
  // In 16 bits 65537 would become 1. The directory exists with a valid configuration, so the
  // refusal has to come from the range check and not from a missing file.
  WriteTextFile("DATA65537/main.cfg", "TITLE: Wrapped\n");
  ScriptKeys("S65537{RETURN}");
  std::string* refused = Snapshot();
  ScriptKeys(" ");
  std::string* menu = Snapshot();
  QuitWithYes();
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(Flat(*refused).find("ERROR: Scenario ID 65537 refused: scenario IDs are 1 to 65535"), std::string::npos)
      << *refused;
  // A refused ID changes nothing: scenario 1 and its title are still in force.
  EXPECT_NE(menu->find("Scenario ID: 1"), std::string::npos) << *menu;
  EXPECT_NE(menu->find("First"), std::string::npos) << *menu;
  EXPECT_EQ(menu->find("Wrapped"), std::string::npos) << *menu;
}

TEST_F(GameUITest, AScenarioChosenWithSShowsItsRefusedValuesBeforeTheMenu) {
  // 99999 is above the scale limit of 16384 and 70000 above the ID limit of 65535. Both lines are
  // dropped, yet the change of scenario itself goes through.
  WriteTextFile("DATA2/main.cfg", "SCALE: 99999\nDATASET: 70000\nTITLE: Second\n");
  ScriptKeys("S2{RETURN}");
  std::string* shown = Snapshot();
  ScriptKeys(" ");
  std::string* menu = Snapshot();
  QuitWithYes();
  EXPECT_EQ(Run(), 1);
  const std::string text = Flat(Section(*shown, "fullscreen"));
  const std::size_t scale = text.find("ERROR (ReadConfig): SCALE 99999 refused: a scale is at most 16384");
  EXPECT_NE(scale, std::string::npos) << text;
  EXPECT_LT(scale, text.find("ERROR (ReadConfig): DATASET 70000 refused")) << text;
  // The ID typed after S stands, as the refused DATASET line does not replace it.
  EXPECT_NE(menu->find("Scenario ID: 2"), std::string::npos) << *menu;
  EXPECT_EQ(menu->find("refused"), std::string::npos) << "the menu is drawn anew after the key";
}

TEST_F(GameUITest, TheLargestWindowAndFontSettingsStartAndDraw) {
  WriteTextFile("DATA1/main.cfg", "WINDOWSIZE: 16384 600\nFONTSIZE: 34\nFSFONTSIZE: 34\nTDPOS: 16384 16384\n");
  std::string* menu = Snapshot();
  QuitWithYes();
  EXPECT_EQ(Run(), 1);
  // Values right at the limits must pass without a refusal, and the console placed at 16384, 16384
  // must not stop the start.
  EXPECT_EQ(menu->find("ERROR"), std::string::npos) << *menu;
  // One 510-pixel row of the menu fits: its last.
  EXPECT_NE(Section(*menu, "fullscreen").find("CHOICE:"), std::string::npos) << *menu;
}

// A FONT whose characters leave no room for the main menu's lines, or for one character of the
// console at its place, is refused before the menu, which the default font then shows.
struct FontFitCase {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  const char* config;
  const char* refusal;  // nullptr: the font is kept
};

// GoogleTest finds this by its name and signature and uses it in failure messages, where it would
// otherwise print the bytes of the struct.
void PrintTo(const FontFitCase& c, std::ostream* out) { *out << c.name; }

// GameUITest brings the program run and the snapshots, and WithParamInterface adds GetParam, so
// each table row runs as a test with its own SetUp.
class FontFitTest : public GameUITest, public ::testing::WithParamInterface<FontFitCase> {};

TEST_P(FontFitTest, AFontTooLargeForTheWindowGivesWayToTheDefault) {
  const FontFitCase& c = GetParam();
  WriteTextFile("DATA1/main.cfg", c.config);
  std::string* before = Snapshot();
  // A refusal waits for a key. A font that is kept shows no message, so no key is queued and both
  // snapshots show the menu.
  if (c.refusal) ScriptKeys(" ");
  std::string* menu = Snapshot();
  QuitWithYes();
  EXPECT_EQ(Run(), 1);
  const std::string shown = Flat(Section(*before, "fullscreen"));
  if (c.refusal)
    EXPECT_NE(shown.find(c.refusal), std::string::npos) << shown;
  else
    EXPECT_EQ(shown.find("ERROR"), std::string::npos) << shown;
  // Whichever font won, the first item, the last item and the prompt must all be readable.
  for (const char* line : {"1: Start new game (default character)", "Q: Quit", "CHOICE:"})
    EXPECT_NE(Section(*menu, "fullscreen").find(line), std::string::npos) << line << "\n" << *menu;
}

// A character's height times the scale, added to its y, must stay within the window height of 650.
// Size 30 at scale 8 is 240 high, and 418 + 240 = 658 does not fit; at scale 7 it is 210, and 628
// fits. FSFONTSIZE 1 keeps the menu small there, so that the console alone decides. A console
// placed wholly outside the window is no reason to refuse a font.
const FontFitCase kFontFitCases[] = {
    {"TallestSizeForTheMenu", "FONT: \"Fixedsys\" 255\n",
     "ERROR: Font \"Fixedsys\" 255 refused: at scale 2 the main menu needs"},
    {"ConsoleCharacterBelowItsPlace", "FONT: \"Fixedsys\" 30\nFSFONTSIZE: 1\nFONTSIZE: 8\nTDPOS: 0 418\n",
     "ERROR: Font \"Fixedsys\" 30 refused: at scale 8 a console character of 120 x 240 pixels at (0, 418) does not "
     "fit the window of 800 x 650; the default font is used"},
    {"ConsoleCharacterThatFits", "FONT: \"Fixedsys\" 30\nFSFONTSIZE: 1\nFONTSIZE: 7\nTDPOS: 0 418\n", nullptr},
    {"ConsolePlacedOutsideTheWindow", "FONT: \"Fixedsys\" 16\nTDPOS: 16384 16384\n", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Table, FontFitTest, ::testing::ValuesIn(kFontFitCases),
                         [](const ::testing::TestParamInfo<FontFitCase>& info) { return std::string(info.param.name); });

TEST_F(GameUITest, UnknownScenarioBlocksTheGameItemsUntilAValidOneIsSet) {
  WriteTextFile("DATA1/main.cfg", "TITLE: First\n");
  WriteTextFile("DATA2/main.cfg", "TITLE: Second\n");
  // There is no DATA9, so reading its configuration fails and the ID falls to 0, which stands for
  // no valid scenario.
  ScriptKeys("S9{RETURN}");
  std::string* failed = Snapshot();
  ScriptKeys(" ");
  std::string* zero = Snapshot();
  std::vector<std::string*> refusals;
  // Each of the four game items is refused with a message that waits for a key; the blank returns
  // to the menu for the next one.
  for (const char* item : {"1", "2", "3", "4"}) {
    ScriptKeys(item);
    refusals.push_back(Snapshot());
    ScriptKeys(" ");
  }
  // D asks for a scenario ID just as S does, though the menu does not list it. A valid ID ends the
  // blocked state.
  ScriptKeys("D2{RETURN}");
  std::string* second = Snapshot();
  QuitWithYes();
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(failed->find("Scenario ID? 9"), std::string::npos) << *failed;
  EXPECT_NE(Flat(*failed).find("ERROR: Failed to read config file (DATA9/main.cfg)"), std::string::npos) << *failed;
  EXPECT_NE(zero->find("Scenario ID: 0"), std::string::npos) << *zero;
  EXPECT_EQ(zero->find("First"), std::string::npos) << "the old title stays after a failed change";
  for (std::string* shot : refusals)
    EXPECT_NE(shot->find("Please select a valid scenario first"), std::string::npos) << *shot;
  EXPECT_NE(second->find("Scenario ID: 2"), std::string::npos) << *second;
  EXPECT_NE(second->find("Second"), std::string::npos);
}

TEST_F(GameUITest, GameItemsAnswerThatTheGameIsNotAvailable) {
  WriteTextFile("DATA1/main.cfg", "TITLE: First\n");
  ScriptKeys("1");
  std::string* newGame = Snapshot();
  // The blank at the start of each of these scripts ends the message of the item before, and the
  // next character picks a new item.
  ScriptKeys(" 3");
  std::string* noSave = Snapshot();
  ScriptKeys(" 4{RETURN}");
  std::string* load = Snapshot();
  ScriptKeys(" AX");
  std::string* advanced = Snapshot();
  ScriptKeys(" ");
  std::string* back = Snapshot();
  QuitWithYes();
  EXPECT_EQ(Run(), 1);
  // Starting a game prints on the main display and not on the full-screen one that holds the menu.
  const std::string main = Section(*newGame, "main");
  EXPECT_NE(main.find("Initializing game ..."), std::string::npos) << main;
  // The test's data set has no TILESET.dat, so the game cannot be built.
  EXPECT_NE(Flat(main).find("ERROR: Failed to create frame set and/or tile set from DATA1/TILESET.dat"), std::string::npos) << main;
  EXPECT_NE(main.find("ERROR: Failed to initialize game"), std::string::npos);
  EXPECT_NE(noSave->find("Current save does not exist"), std::string::npos) << *noSave;
  EXPECT_NE(Flat(*load).find("Please enter save name: Cancelled"), std::string::npos) << *load;
  EXPECT_NE(advanced->find("Advanced Options Menu"), std::string::npos) << *advanced;
  EXPECT_NE(advanced->find("NONE"), std::string::npos);
  EXPECT_NE(Section(*back, "fullscreen").find("Scenario ID: 1"), std::string::npos) << *back;
}

TEST_F(GameUITest, SpecialOptionsRunTheToolsAndTheDebugMenu) {
  ScriptKeys("{F2}");
  std::string* special = Snapshot();
  ScriptKeys("B");
  std::string* tool = Snapshot();
  // The blank ends the tool, the first F2 opens the special options again and the second F2,
  // pressed inside them, opens the debug options.
  ScriptKeys(" {F2}{F2}");
  std::string* debug = Snapshot();
  ScriptKeys("D");
  std::string* toggled = Snapshot();
  ScriptKeys(" ");
  std::string* back = Snapshot();
  QuitWithYes();
  EXPECT_EQ(Run(), 1);
  const std::string menu = Section(*special, "fullscreen");
  for (const char* line : {"Special Options Menu", "A: Vector Frame Display", "B: Sound Set Player",
                           "C: Bitmap Conversion Tool", "D: Image Viewer", "E: Data File Strip Tool",
                           "F: Combine File Tool", "Z: Benchmarks", "CHOICE:"})
    EXPECT_NE(menu.find(line), std::string::npos) << line << "\n" << menu;
  // The sound-set player runs on the main display; this data set has no sounds to play.
  EXPECT_NE(Flat(Section(*tool, "main")).find("*** Sound Test *** Could not create sound set"), std::string::npos)
      << *tool;
  const std::string options = Section(*debug, "main");
  EXPECT_NE(options.find("*** Options Menu ***"), std::string::npos) << options;
  EXPECT_NE(options.find("D: Toggle Debug Messages"), std::string::npos);
  EXPECT_EQ(options.find("sound set"), std::string::npos) << "a tool starts on an empty console\n" << options;
  EXPECT_NE(Section(*toggled, "main").find("DBG ON"), std::string::npos) << *toggled;
  EXPECT_NE(Section(*back, "fullscreen").find("Kelvo Engine"), std::string::npos) << *back;
  // The switch turned on inside the program outlasts it, and TearDown sets it back.
  EXPECT_EQ(IsDebugOutputOn(), 1);
}

TEST_F(GameUITest, TheTextBenchmarksPrintTheirLinesWithoutPausing) {
  // The debug options run on the main display: there it is found, and its auto-pause set on.
  CTextDisplay* mainDisplay = nullptr;
  ScriptKeys("{F2}{F2}");
  // The display does not exist until ExeMain has made it, so its address is fetched from within
  // the script. It is also used only there, while the program is still running.
  plat::ScriptCheck([&] {
    mainDisplay = GetTextDisplay();
    SetTextAutoPause(1);
  });
  int during = -1, after = -1;
  // X leaves the debug options, F2 opens the special options and Z the benchmarks. The check after
  // it reads the auto-pause while the benchmark menu waits.
  ScriptKeys("X{F2}Z");
  plat::ScriptCheck([&] { during = GetTextAutoPause(); });
  ScriptKeys("2{RETURN}3{RETURN}");
  // The display shows a few rows only: its ring holds the rest.
  std::string ring;
  plat::ScriptCheck([&] {
    for (int i = 0; i < mainDisplay->GetRingRows(); ++i) ring += Flat(mainDisplay->GetRowText(i)) + "|";
  });
  // An empty answer leaves the benchmarks. The auto-pause that was set to 1 before must then be
  // back, although it was 0 during them.
  ScriptKeys("{RETURN}");
  plat::ScriptCheck([&] { after = mainDisplay ? mainDisplay->GetAutoPause() : -1; });
  QuitWithYes();
  EXPECT_EQ(Run(), 1);
  // Start and end time are the same because the headless clock stands still, so the text can be
  // compared exactly. Each "|" marks the end of a ring row.
  EXPECT_NE(ring.find("Iterations: 3 |TEST LINE 0 |TEST LINE 1 |TEST LINE 2 |Start time: H:12 M:34 S:56 MS:789 |"
                      "End time: H:12 M:34 S:56 MS:789 |*** Benchmarks *** |"),
            std::string::npos)
      << ring;
  EXPECT_EQ(during, 0);
  EXPECT_EQ(after, 1);
}

// The text benchmark times the drawing of its lines: each is drawn as it is printed, where a
// paint put off to the window's next showing would draw the last screen once.
TEST_F(GameUITest, TheTextBenchmarkDrawsEachLineWithinItsTimes) {
  constexpr int kLines = 60;
  int drawn = 0;
  bool counting = false;
  // Stops at the question for the number of lines, so that the drawing of the menus before it is
  // not counted.
  ScriptKeys("{F2}Z1{RETURN}");
  plat::ScriptCheck([&] {
    counting = true;
    // Adds 1 for each piece of text drawn while counting is on, and 0 otherwise.
    plat::SetTextOutObserver([&](plat::WindowHandle, int, int, int) { drawn += counting; });
  });
  ScriptKeys(std::to_string(kLines) + "{RETURN}");
  plat::ScriptCheck([&] {
    counting = false;
    // The observer refers to local variables, so it is removed before the test returns.
    plat::SetTextOutObserver(nullptr);
  });
  ScriptKeys("0{RETURN}");
  QuitWithYes();
  EXPECT_EQ(Run(), 1);
  // A lower bound, since the times and the next prompt are drawn as well. Sixty lines drawn as one
  // last screen would stay below it.
  EXPECT_GE(drawn, kLines);
}

TEST_F(GameUITest, TheMainMenusUnlistedKeys) {
  std::string* menu = Snapshot();
  ScriptKeys("X");
  std::string* ignored = Snapshot();
  ScriptKeys("{F11}");
  std::string* test = Snapshot();
  // The blank ends the test routine, and F1 then draws the menu again.
  ScriptKeys(" {F1}");
  std::string* again = Snapshot();
  QuitWithYes();
  EXPECT_EQ(Run(), 1);
  // The whole dumps are compared, so a single stray character on any display would show.
  EXPECT_EQ(*ignored, *menu) << "an unknown key is not even echoed";
  EXPECT_NE(Section(*test, "fullscreen").find("CHOICE: Test Routine\n"), std::string::npos) << *test;
  EXPECT_EQ(*again, *menu) << "F1 shows the menu anew";
}

TEST_F(GameUITest, QuitAsksAndNoKeepsTheMenu) {
  ScriptKeys("Q");
  std::string* asked = Snapshot();
  // N has to bring back a clean menu, without the question. The Q and Y that follow show that it
  // still takes keys.
  ScriptKeys("N");
  std::string* kept = Snapshot();
  QuitWithYes();
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(asked->find("Are you sure you want to quit?"), std::string::npos) << *asked;
  EXPECT_NE(Section(*kept, "fullscreen").find("CHOICE:"), std::string::npos) << *kept;
  EXPECT_EQ(Section(*kept, "fullscreen").find("Are you sure"), std::string::npos) << "the menu is shown anew";
}

TEST_F(GameUITest, ClosingTheWindowFromTheMenuQuits) {
  // No key comes first, so the close request meets the menu while it waits for a choice. The
  // program must end without asking.
  plat::ScriptClose();
  plat::ScriptCheck([] { ADD_FAILURE() << "the program went on after the window closed"; });
  EXPECT_EQ(Run(), 1);
}

TEST_F(GameUITest, ClosingTheWindowDuringAKeyWaitQuits) {
  // S leaves the program waiting inside the question for the ID. The close that follows has to end
  // that inner wait and the menu around it, so that ExeMain still returns 1.
  ScriptKeys("S");
  std::string* waiting = Snapshot();
  plat::ScriptClose();
  plat::ScriptCheck([] { ADD_FAILURE() << "the program went on after the window closed"; });
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(waiting->find("Scenario ID?"), std::string::npos) << *waiting;
}

}  // namespace
