// Reading main.cfg into the application object's settings: every keyword, refused values,
// comments, and one level of INCLUDE.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/console.h"
#include "framework/font_spec.h"
#include "framework/text_display.h"
#include "game/game_ui.h"
#include "support/console_fixture.h"

namespace {

// Each test writes a small config file, has a new CGameUI read it with ReadConfig, and compares
// the object's public fields with the expected values. Accepted values, refused lines, includes
// and ResetConfig are covered in turn. The tables pair config text with a check or with the
// expected refusal, and a refused line must print an ERROR while the reading still returns 1. Only
// a missing file or a failed include makes ReadConfig return 0 here. Some state lives outside the
// object, such as the console's input mode, so the console is reset after each test, before the
// base fixture is taken down.
class GameUIConfigTest : public ConsoleTest {
 protected:
  void TearDown() override {
    ResetConsole();
    ConsoleTest::TearDown();
  }
};

// One table row: the text becomes case.cfg, and check looks at the object that has read it. A
// lambda is needed because each row looks at different fields of different types.
struct ConfigCase {
  const char* text;
  std::function<void(const CGameUI&)> check;
  const char* error;  // part of the ERROR line printed, or nullptr for none
};

// Besides plain values, this covers numbers that are silently ignored. In a pair such as
// WINDOWSIZE each number can be judged alone, whereas a line reported as refused leaves its
// setting as it was.
TEST_F(GameUIConfigTest, EachLineSetsItsSetting) {
  // The expected values lean on the defaults of a new object, such as an 800 pixel window width,
  // 64 text columns and 100 ring rows, so changing a default means changing rows here.
  // "WINDOWSIZE:1024 768" has no blank after the colon and leaves the width at 800 without any
  // error.
  const ConfigCase cases[] = {
      {"WINDOW: FULL\n", [](const CGameUI& ui) { EXPECT_EQ(ui.fullScreen, 1); }, nullptr},
      {"WINDOW: FULL\nWINDOW: BIG\n", [](const CGameUI& ui) { EXPECT_EQ(ui.fullScreen, 1); }, nullptr},
      {"WINDOWSIZE: 0 700\n",
       [](const CGameUI& ui) {
         // The 0 is skipped and the default 800 stays, yet 700 from the same line is taken.
         EXPECT_EQ(ui.windowWidth, 800);
         EXPECT_EQ(ui.windowHeight, 700);
       },
       nullptr},
      {"WINDOWSIZE:1024 768\n", [](const CGameUI& ui) { EXPECT_EQ(ui.windowWidth, 800); }, nullptr},
      {"RELWINDOWSIZE: 0.5 -1\n",
       [](const CGameUI& ui) {
         // The fractions are also judged one by one: 0.5 is stored, while -1 leaves the height at
         // its default 0.
         EXPECT_FLOAT_EQ(ui.relWindowWidth, 0.5f);
         EXPECT_FLOAT_EQ(ui.relWindowHeight, 0.0f);
       },
       nullptr},
      {"SCALE: 0\nFPSCALE: 2\nVMSCALE: 3\n",
       [](const CGameUI& ui) {
         // SCALE 0 is below 1 and keeps the default, without stopping the two lines after it.
         EXPECT_EQ(ui.scale, 1);
         EXPECT_EQ(ui.fpScale, 2);
         EXPECT_EQ(ui.vmScale, 3);
       },
       nullptr},
      {"SCALERATIO: 0.5 0.25\n", [](const CGameUI& ui) { EXPECT_FLOAT_EQ(ui.scaleRatioY, 0.25f); }, nullptr},
      {"SCALERATIO: -1 0.5\n", [](const CGameUI& ui) { EXPECT_FLOAT_EQ(ui.scaleRatioX, 0.0f); }, "SCALERATIO"},
      {"FONTSIZE: 3\nFSFONTSIZE: 1\nSBFONTSIZE: 4\n",
       [](const CGameUI& ui) {
         EXPECT_EQ(ui.tdFontScale, 3);
         EXPECT_EQ(ui.fsFontScale, 1);
         EXPECT_EQ(ui.sbFontScale, 4);
       },
       nullptr},
      {"FONTSIZE: 0\n", [](const CGameUI& ui) { EXPECT_EQ(ui.tdFontScale, 2); }, "FONTSIZE 0 refused"},
      {"TDNOAUTO: yes\nSBNOAUTO: yes\n",
       [](const CGameUI& ui) {
         // These keywords switch something off, so the field goes from 1 to 0. The value here is a
         // word, while the reset test below gets the same effect with 1.
         EXPECT_EQ(ui.tdAutoPosition, 0);
         EXPECT_EQ(ui.sbAutoPosition, 0);
       },
       nullptr},
      {"TDPOS: 10 20\nSBPOS: 5 6\nSCREENPOS: 3 4\n",
       [](const CGameUI& ui) {
         EXPECT_EQ(ui.tdPosY, 20);
         EXPECT_EQ(ui.sbPosX, 5);
         EXPECT_EQ(ui.screenPosY, 4);
       },
       nullptr},
      {"TDSIZE: 80 30\nTDBUFFER: 300\nSBSIZE: 12 5\n",
       [](const CGameUI& ui) {
         EXPECT_EQ(ui.tdColumns, 80);
         EXPECT_EQ(ui.tdRows, 30);
         // The ring is counted in cells, rows times columns: 300 x 80 = 24000 still fits.
         EXPECT_EQ(ui.tdRingRows, 300);
         EXPECT_EQ(ui.sbColumns, 12);
         EXPECT_EQ(ui.sbRows, 5);
       },
       nullptr},
      {"TDSIZE: 0 25\n", [](const CGameUI& ui) { EXPECT_EQ(ui.tdColumns, 64); }, "TDSIZE 0 25 refused"},
      {"SBSIZE: 4 -1\n", [](const CGameUI& ui) { EXPECT_EQ(ui.sbRows, 4); }, "SBSIZE 4 -1 refused"},
      // 600 rows of 64 columns are more than a ring holds.
      {"TDBUFFER: 600\n", [](const CGameUI& ui) { EXPECT_EQ(ui.tdRingRows, 100); }, "TDBUFFER 600 refused"},
      {"TDBUFFER: 500\nTDSIZE: 70 25\n",
       [](const CGameUI& ui) {
         // The two settings limit each other, so the order of the lines decides which one is
         // refused. 500 rows x 64 columns = 32000 cells fit, then 70 columns would need 35000, and
         // TDSIZE is the line that fails.
         EXPECT_EQ(ui.tdRingRows, 500);
         EXPECT_EQ(ui.tdColumns, 64);
       },
       "TDSIZE 70 25 refused"},
      {"FSBUFFER: 200\n", [](const CGameUI& ui) { EXPECT_EQ(ui.fsRingRows, 200); }, nullptr},
      {"FSBUFFER: 0\n", [](const CGameUI& ui) { EXPECT_EQ(ui.fsRingRows, 50); }, "FSBUFFER 0 refused"},
      {"SCREENPOSREL: 0.5 0.25\nSCREENSIZE: 9 7\n",
       [](const CGameUI& ui) {
         EXPECT_FLOAT_EQ(ui.relScreenPosX, 0.5f);
         EXPECT_EQ(ui.screenWidth, 9);
         EXPECT_EQ(ui.screenHeight, 7);
       },
       nullptr},
      {"SCREENSIZE: 0 7\n", [](const CGameUI& ui) { EXPECT_EQ(ui.screenHeight, 5); }, "SCREENSIZE 0 7 refused"},
      {"FSDRAW: 1\nFSDRAW: -1\n", [](const CGameUI& ui) { EXPECT_EQ(ui.fsbDrawing, 1); }, nullptr},
      {"DATASET: 4\nDATASET: 0\n", [](const CGameUI& ui) { EXPECT_EQ(ui.dataSet, 4); }, nullptr},
      {"TITLE:   A %s title  \n", [](const CGameUI& ui) { EXPECT_STREQ(ui.GetTitle(), "A %s title  "); }, nullptr},
      {"TITLE: Gone\nTITLE: <NULL>\n", [](const CGameUI& ui) { EXPECT_EQ(ui.GetTitle(), nullptr); }, nullptr},
      {"TIMER: 0\nTIMERCOUNTMAX: 5\n",
       [](const CGameUI& ui) {
         // TIMER 0 keeps the default period of 1000 without an error.
         EXPECT_EQ(ui.timerPeriod, 1000);
         EXPECT_EQ(ui.timerCountMax, 5);
       },
       nullptr},
      {"OHANIMFREQ: 2\nFPANIMFREQ: 3\nVMANIMFREQ: 0\n",
       [](const CGameUI& ui) {
         EXPECT_EQ(ui.ohAnimFreq, 2);
         EXPECT_EQ(ui.fpAnimFreq, 3);
         EXPECT_EQ(ui.vmAnimFreq, 1);
       },
       nullptr},
      {"FONTGCW: 1\n", [](const CGameUI& ui) { EXPECT_EQ(ui.font, nullptr); }, nullptr},
      {"FONT: \"Courier New\" 12 400\nFONTGCW: 1\nFONTFIXED: 1\n",
       [](const CGameUI& ui) {
         // FONTGCW and FONTFIXED only add flags to a font that exists, so FONT has to come first;
         // the row above shows FONTGCW alone leaving font null. The ASSERT leaves just this lambda
         // on failure, which keeps the lines below from reading through a null pointer.
         ASSERT_NE(ui.font, nullptr);
         EXPECT_STREQ(ui.font->face, "Courier New");
         EXPECT_EQ(ui.font->height, 12);
         EXPECT_EQ(ui.font->weight, 400);
         EXPECT_EQ(ui.font->flags, kFontWidthFromBlank | kFontAnyPitch);
       },
       nullptr},
      // The height is kept in a byte: 256 would be a font of no height.
      {"FONT: \"Courier\" 256 400\n", [](const CGameUI& ui) { EXPECT_EQ(ui.font, nullptr); }, "FONT"},
      {"INPUTMODE: OVERTYPE\n", [](const CGameUI&) { EXPECT_EQ(GetInputMode(0), 2); }, nullptr},
      // The keyword is all up to the colon: "SCALE " is not SCALE.
      {"SCALE : 4\n", [](const CGameUI& ui) { EXPECT_EQ(ui.scale, 1); }, nullptr},
      {"# SCALE: 4\n/*\nSCALE: 5\n*/\nFPSCALE: 2\nUNKNOWN: 3\n\n",
       [](const CGameUI& ui) {
         // SCALE stays 1 because both of its lines are inside comments. FPSCALE, right after the
         // closing mark, shows that reading resumes there, and the unknown keyword and the blank
         // line pass without an error.
         EXPECT_EQ(ui.scale, 1);
         EXPECT_EQ(ui.fpScale, 2);
       },
       nullptr},
  };
  for (const ConfigCase& c : cases) {
    SCOPED_TRACE(c.text);
    // INPUTMODE changes the console and not the CGameUI, so a new object alone would not undo it
    // for the next row. The input is set again after the reset.
    ResetConsole();
    SetConsoleInput(input);
    display->Clear();
    WriteTextFile("case.cfg", c.text);
    CGameUI ui;
    // The result is 1 for rows with a refused line too: a bad value is reported but does not fail
    // the reading.
    EXPECT_EQ(ui.ReadConfig("case.cfg"), 1);
    c.check(ui);
    // Rows without an error text demand that no ERROR is shown at all, so a value that is ignored
    // must also be ignored silently.
    if (c.error)
      EXPECT_TRUE(ShowsText(std::string("ERROR (ReadConfig): ") + c.error)) << AllText();
    else
      EXPECT_FALSE(ShowsText("ERROR")) << AllText();
  }
}

// Brings int and float settings into one comparable list. The explicit cast is needed because a
// braced list refuses narrowing conversions, and a double holds each 32-bit integer exactly.
template <typename... T>
std::vector<double> Doubles(T... values) {
  return {static_cast<double>(values)...};
}

// Every setting a main.cfg line can change, to see that a refused line changed none.
std::vector<double> Settings(const CGameUI& ui) {
  // A new numeric setting has to be added to this list, or the refusal test will not notice a
  // refused line changing it. A stored NaN would show up too, since NaN never equals itself.
  std::vector<double> v = Doubles(
      ui.fullScreen, ui.windowWidth, ui.windowHeight, ui.relWindowWidth, ui.relWindowHeight, ui.tdPosX, ui.tdPosY,
      ui.tdRingRows, ui.tdColumns, ui.tdRows, ui.tdFontScale, ui.tdAutoPosition, ui.fsRingRows, ui.fsFontScale,
      ui.sbPosX, ui.sbPosY, ui.sbColumns, ui.sbRows, ui.sbFontScale, ui.sbAutoPosition, ui.screenPosX, ui.screenPosY,
      ui.relScreenPosX, ui.relScreenPosY, ui.screenWidth, ui.screenHeight, ui.scale, ui.scaleRatioX, ui.scaleRatioY,
      ui.fpScale, ui.vmScale, ui.fsbDrawing, ui.dataSet, ui.timerPeriod, ui.timerCountMax, ui.ohAnimFreq,
      ui.fpAnimFreq, ui.vmAnimFreq, ui.font ? 1 : 0);
  // Height and weight are read only when there is a font. The 1 or 0 before them already tells an
  // object with a font from one without.
  if (ui.font) v.insert(v.end(), {double(ui.font->height), double(ui.font->weight)});
  return v;
}

// Two objects are compared: one reads only the setup lines, the other the same setup plus the line
// under test. Equal settings afterwards mean the refused line left nothing behind, not even the
// valid half of a pair such as "640 16385".
TEST_F(GameUIConfigTest, ValuesBeyondWhatTheLayoutHoldsAreRefusedAndChangeNothing) {
  struct Refusal {
    const char* setup;  // lines read first, accepted
    const char* line;
    const char* why;
  };
  // Many values sit one past a limit or would turn into a valid number if cut to a smaller type:
  // 4294967297 is 1 in 32 bits, and 65537 is 1 in 16 bits. The font rows multiply height by scale:
  // 255 x 3 = 765 and 20 x 30 = 600 both exceed 512, while their setups pass, with 255 x 2 = 510
  // and 15 x 30 = 450.
  const Refusal cases[] = {
      {"", "WINDOWSIZE: 2147483647 2147483647", "a window is at most 16384 pixels each way"},
      {"", "WINDOWSIZE: 640 16385", "a window is at most 16384 pixels each way"},
      {"", "WINDOWSIZE: 99999999999999999999 5", "a window is at most 16384 pixels each way"},
      {"", "RELWINDOWSIZE: 100 100", "a fraction of the screen is at most 1"},
      {"", "RELWINDOWSIZE: inf 0.5", "a fraction of the screen must be a finite number"},
      {"", "RELWINDOWSIZE: 0.5 nan", "a fraction of the screen must be a finite number"},
      {"", "SCALE: 2147483647", "a scale is at most 16384"},
      {"", "FPSCALE: 16385", "a scale is at most 16384"},
      {"", "VMSCALE: 4294967297", "a scale is at most 16384"},
      {"", "SCALERATIO: inf inf", "a ratio must be a finite number"},
      {"", "SCALERATIO: 1.5 1", "the map area fills at most the whole screen (ratio 1)"},
      {"", "FONTSIZE: 1000", "a character would be more than 512 pixels high"},
      {"", "FONTSIZE: 35", "a character would be more than 512 pixels high"},  // 15 x 35
      {"", "FSFONTSIZE: -70000", "the font scale must be at least 1"},
      {"FONT: \"Courier\" 255 0", "SBFONTSIZE: 3", "a character would be more than 512 pixels high"},
      {"FSFONTSIZE: 30", "FONT: \"Courier\" 20 0", "a character would be more than 512 pixels high"},
      {"", "FONT: \"Courier\" 257 400", "the font height must be 1 to 255"},  // no longer wraps to 1
      {"", "FONT: \"Courier\" 12 2000", "a font weight is 0 to 1000"},
      {"", "TDPOS: 2147483647 0", "a position in the window is 0 to 16384"},
      {"", "TDPOS: -1 0", "a position in the window is 0 to 16384"},
      {"", "SBPOS: 0 16385", "a position in the window is 0 to 16384"},
      {"", "SCREENPOS: 0 2147483647", "a position in the window is 0 to 16384"},
      {"", "TDSIZE: 40000 25", "columns and rows must be 1 to 16384"},  // %hd would wrap it
      {"", "SBSIZE: 10 16385", "columns and rows must be 1 to 16384"},
      {"", "SBSIZE: 16384 2", "the ring would be larger than a text display holds"},
      {"", "TDBUFFER: 9223372036854775807", "the ring would be larger than a text display holds"},
      {"", "SCREENPOSREL: inf 0", "a fraction must be a finite number"},
      {"", "SCREENPOSREL: 0.5 2", "a fraction of the free area is at most 1"},
      {"", "SCREENSIZE: 32768 32768", "the map area must be 1 to 16384 tiles each way"},
      {"", "FSDRAW: 256", "the value is kept in a byte: 0 to 255"},
      {"", "DATASET: 65537", "scenario IDs are 1 to 65535"},
      {"", "TIMER: 2147483648", "the period is at most 2147483647 ms"},
      {"", "TIMERCOUNTMAX: -2147483649", "not a 32-bit number"},
      {"", "OHANIMFREQ: 32768", "a frequency is at most 32767 ticks"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.line);
    display->Clear();
    WriteTextFile("setup.cfg", std::string(c.setup) + "\n");
    WriteTextFile("case.cfg", std::string(c.setup) + "\n" + c.line + "\n");
    CGameUI before, after;
    ASSERT_EQ(before.ReadConfig("setup.cfg"), 1);
    // The setup must be accepted without a message, otherwise an ERROR found later could come from
    // it and not from the line under test.
    ASSERT_FALSE(ShowsText("ERROR")) << AllText();
    EXPECT_EQ(after.ReadConfig("case.cfg"), 1);
    EXPECT_EQ(Settings(after), Settings(before));
    // Despite its name this holds the whole line. The message repeats the line without its colon,
    // so "SCALE: 2147483647" is expected as "ERROR (ReadConfig): SCALE 2147483647 refused: a scale
    // is at most 16384".
    const std::string colon = c.line;
    const std::string expected = "ERROR (ReadConfig): " + colon.substr(0, colon.find(':')) +
                                 colon.substr(colon.find(':') + 1) + " refused: " + c.why;
    EXPECT_NE(Flat(AllText()).find(expected), std::string::npos) << expected << "\n" << AllText();
  }
}

// The counterpart of the refusal test: values at or just inside the limits must be stored
// unchanged and without a message. When a limit moves, both tables have to move with it.
TEST_F(GameUIConfigTest, ExtremesTheLayoutHoldsAreTaken) {
  const ConfigCase cases[] = {
      {"WINDOWSIZE: 16384 16384\nRELWINDOWSIZE: 1 1\n",
       [](const CGameUI& ui) {
         EXPECT_EQ(ui.windowWidth, 16384);
         EXPECT_FLOAT_EQ(ui.relWindowHeight, 1.0f);
       },
       nullptr},
      // Below 1 is no setting, as before: silently kept.
      {"WINDOWSIZE: -99999999999999999999 700\nSCALE: -5\n",
       [](const CGameUI& ui) {
         // A number far below the 32-bit range still counts as below 1 and is ignored, where the
         // same digits without the minus sign are refused with an error.
         EXPECT_EQ(ui.windowWidth, 800);
         EXPECT_EQ(ui.windowHeight, 700);
         EXPECT_EQ(ui.scale, 1);
       },
       nullptr},
      {"SCALE: 16384\nFPSCALE: 16384\nVMSCALE: 16384\nSCALERATIO: 1 1\n",
       [](const CGameUI& ui) {
         EXPECT_EQ(ui.scale, 16384);
         EXPECT_EQ(ui.vmScale, 16384);
         EXPECT_FLOAT_EQ(ui.scaleRatioX, 1.0f);
       },
       nullptr},
      {"FONTSIZE: 34\nFONT: \"Courier\" 15 1000\n",
       [](const CGameUI& ui) {
         // 34 is the largest scale for a font 15 high: 34 x 15 = 510 fits into 512, and 35 x 15 =
         // 525 does not.
         EXPECT_EQ(ui.tdFontScale, 34);
         ASSERT_NE(ui.font, nullptr);
         EXPECT_EQ(ui.font->weight, 1000);
       },
       nullptr},
      {"TDPOS: 16384 0\nSCREENPOS: 0 16384\nSCREENPOSREL: -5 1\nSCREENSIZE: 16384 16384\n",
       [](const CGameUI& ui) {
         EXPECT_EQ(ui.tdPosX, 16384);
         EXPECT_EQ(ui.screenPosY, 16384);
         // Only the upper end of this fraction is limited. A negative value is stored as it is,
         // and the default is itself negative, -1.
         EXPECT_FLOAT_EQ(ui.relScreenPosX, -5.0f);
         EXPECT_EQ(ui.screenHeight, 16384);
       },
       nullptr},
      {"SBSIZE: 16384 1\nFSDRAW: 255\nDATASET: 65535\n",
       [](const CGameUI& ui) {
         // One row of 16384 columns fits the ring, while the refusal table shows two rows, 32768
         // cells, being turned down.
         EXPECT_EQ(ui.sbColumns, 16384);
         EXPECT_EQ(ui.fsbDrawing, 255);
         EXPECT_EQ(ui.dataSet, 65535);
       },
       nullptr},
      {"TIMER: 2147483647\nTIMERCOUNTMAX: -2147483648\nOHANIMFREQ: 32767\n",
       [](const CGameUI& ui) {
         EXPECT_EQ(ui.timerPeriod, 2147483647);
         // Unlike the period, this count may be negative, so the whole 32-bit range is accepted.
         EXPECT_EQ(ui.timerCountMax, INT32_MIN);
         EXPECT_EQ(ui.ohAnimFreq, 32767);
       },
       nullptr},
  };
  for (const ConfigCase& c : cases) {
    SCOPED_TRACE(c.text);
    display->Clear();
    WriteTextFile("case.cfg", c.text);
    CGameUI ui;
    EXPECT_EQ(ui.ReadConfig("case.cfg"), 1);
    c.check(ui);
    EXPECT_FALSE(ShowsText("ERROR")) << AllText();
  }
}

// A null path makes ReadConfig build the name from dataSet, here DATA3/main.cfg. Set 1 has no such
// file in this test, and a missing file gives 0.
TEST_F(GameUIConfigTest, DefaultPathFollowsTheDataSet) {
  WriteTextFile("DATA3/main.cfg", "SCALE: 4\n");
  CGameUI ui;
  ui.dataSet = 3;
  EXPECT_EQ(ui.ReadConfig(nullptr), 1);
  EXPECT_EQ(ui.scale, 4);
  ui.dataSet = 1;
  EXPECT_EQ(ui.ReadConfig(nullptr), 0);
}

// The DATASET line stands before INCLUDE because the included name is looked up in the current
// data set's directory. SCALE after the include shows that reading goes on in the outer file.
TEST_F(GameUIConfigTest, IncludeReadsOneLevelFromTheDataSet) {
  WriteTextFile("DATA2/more.cfg", "FPSCALE: 3\n");
  WriteTextFile("DATA2/main.cfg", "DATASET: 2\nINCLUDE: more.cfg\nSCALE: 2\n");
  CGameUI ui;
  EXPECT_EQ(ui.ReadConfig("DATA2/main.cfg"), 1);
  EXPECT_EQ(ui.fpScale, 3);
  EXPECT_EQ(ui.scale, 2);
}

// Each main.cfg has a line before and a line after the include. The first must stay in force and
// the second must never be reached.
TEST_F(GameUIConfigTest, FailedIncludeEndsTheReadingAndKeepsWhatWasRead) {
  struct IncludeCase {
    const char* included;
    const char* line;
  };
  const IncludeCase cases[] = {
      {"VMSCALE: 4\nINCLUDE: third.cfg\nFPSCALE: 5\n", nullptr},  // an include inside an include
      {nullptr, nullptr},                                         // the included file is missing
      {"VMSCALE: 4\n", "INCLUDE: ../DATA1/more.cfg"},             // a name that climbs out
  };
  // This file exists so that the nested include can fail only because of its depth. Were it read,
  // the period would become 5.
  WriteTextFile("DATA1/third.cfg", "TIMER: 5\n");
  for (const IncludeCase& c : cases) {
    SCOPED_TRACE(c.line ? c.line : c.included ? c.included : "missing");
    display->Clear();
    // The first row's more.cfg would otherwise still be there for the row that needs it missing.
    // Removing a file that does not exist is no error.
    std::filesystem::remove("DATA1/more.cfg");
    if (c.included) WriteTextFile("DATA1/more.cfg", c.included);
    const std::string include = c.line ? c.line : "INCLUDE: more.cfg";
    WriteTextFile("DATA1/main.cfg", "SCALE: 2\n" + include + "\nTIMER: 300\n");
    CGameUI ui;
    EXPECT_EQ(ui.ReadConfig(nullptr), 0);
    EXPECT_EQ(ui.scale, 2);
    // Still the default: neither 5 from third.cfg nor 300 from the end of main.cfg was read.
    EXPECT_EQ(ui.timerPeriod, 1000);
    // In the first row this shows that the included file, too, is abandoned at its failing line,
    // before FPSCALE.
    EXPECT_EQ(ui.fpScale, 0);
    if (c.line) {
      EXPECT_TRUE(ShowsText("ERROR (ReadConfig): INCLUDE name outside the data set (../DATA1/more.cfg)")) << AllText();
      // The name leads back to a more.cfg that does exist and holds VMSCALE 4, so the 0 shows it
      // was refused for its path and never opened.
      EXPECT_EQ(ui.vmScale, 0);
    }
  }
}

// The file gives each setting checked below a value other than its default, so a field that
// ResetConfig skips can be told from one it restores.
TEST_F(GameUIConfigTest, ResetConfigRestoresTheScenarioSettingsOnly) {
  WriteTextFile("case.cfg",
                "TDNOAUTO: 1\nSBNOAUTO: 1\nSCALE: 3\nOHANIMFREQ: 4\nSCREENPOSREL: 0.5 0.5\nSBPOS: 7 8\n"
                "SBFONTSIZE: 5\nSCREENPOS: 9 9\nSCREENSIZE: 8 8\nSCALERATIO: 0.5 0.5\nFPSCALE: 2\nVMSCALE: 2\n"
                "FSDRAW: 1\nTIMER: 50\nTITLE: Old\nWINDOWSIZE: 640 480\nTDSIZE: 40 10\nFSBUFFER: 80\n"
                "DATASET: 6\nFONT: \"Courier\" 12 0\n");
  CGameUI ui;
  ASSERT_EQ(ui.ReadConfig("case.cfg"), 1);
  ui.ResetConfig();
  // The automatic position of the text display is restored, although its size, checked further
  // down, is kept.
  EXPECT_EQ(ui.tdAutoPosition, 1);
  EXPECT_EQ(ui.sbAutoPosition, 1);
  EXPECT_EQ(ui.scale, 1);
  EXPECT_EQ(ui.ohAnimFreq, 1);
  // The default is -1 and not 0, as 0 would be a valid fraction.
  EXPECT_FLOAT_EQ(ui.relScreenPosX, -1.0f);
  EXPECT_EQ(ui.sbPosX, 0);
  EXPECT_EQ(ui.sbFontScale, 2);
  EXPECT_EQ(ui.screenPosX, 0);
  EXPECT_EQ(ui.screenWidth, 5);
  EXPECT_FLOAT_EQ(ui.scaleRatioX, 0.0f);
  EXPECT_EQ(ui.fpScale, 0);
  EXPECT_EQ(ui.vmScale, 0);
  EXPECT_EQ(ui.fsbDrawing, 0);
  EXPECT_EQ(ui.timerPeriod, 1000);
  EXPECT_EQ(ui.GetTitle(), nullptr);
  // Kept: window, text display and full-screen settings, the data set and the font.
  EXPECT_EQ(ui.windowWidth, 640);
  EXPECT_EQ(ui.tdColumns, 40);
  EXPECT_EQ(ui.fsRingRows, 80);
  EXPECT_EQ(ui.dataSet, 6);
  // The font must survive the reset, so code that runs afterwards can go on using the one that was
  // configured.
  EXPECT_NE(ui.font, nullptr);
}

}  // namespace
