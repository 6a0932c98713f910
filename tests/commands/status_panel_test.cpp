// The status panel on a ten-column side bar: the rows and reverse-video marks each field
// leaves, the single-field updates, the configurable lines, a short side bar, and the panel of
// the demo's template character.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/status_panel.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/text_display.h"
#include "framework/text_display_registry.h"
#include "game/game.h"
#include "platform/window.h"
#include "support/console_fixture.h"
#include "support/demo_game_fixture.h"
#include "support/item_defs.h"

namespace {

// Draws the status panel into a real side bar and reads back its characters and its reverse-video
// marks. Panel ties together the item definitions, the bar, the game and one character, and each
// test makes a fresh one. A whole redraw takes its values from the character and the settings,
// while the single-field updates draw the value they are passed and leave the other rows alone.
// Rows 0 to 3 are fixed as H.P., FOOD, EXP. and GOLD; rows 4 and 5 show what sbField4 and sbField5
// select. The last test goes through the application object and the demo's files instead.
enum : int { kGold = 1, kRations, kTorch, kSword, kGems };

// One game with its side bar and a character: HP 12 of 12, 100 gold, 5 rations, 2 torches,
// torches on line 4 and the wind on line 5.
struct Panel {
  // Ten columns hold a label of five characters and a value that starts in column 5. The main
  // display serves for both of the game's other text displays.
  Panel(plat::WindowHandle window, CTextDisplay* main, int rows) {
    bar.SetWindow(window, 800, 0);
    bar.SetTextSize(10, rows);
    EXPECT_EQ(bar.InitBuffer(rows), 1);
    EXPECT_EQ(bar.ApplyDefaultFont(1, nullptr), 1);
    EXPECT_EQ(bar.InitAttributes(), 1);
    game.SetTextDisplays(main, main, &bar);
    defs.Add(kGold, "Gold Coins", kItemCurrency);
    defs.Add(kRations, "Rations", kItemFood);
    defs.Add(kTorch, "Torch", kItemLight);
    defs.Add(kSword, "Short Sword", kItemWeapon);
    defs.Add(kGems, "Gems", kItemCurrency);
    defs.AddVehicle(1, "Boat")->hp = 20;
    pc = new CGPC;
    // The character is handed to the game before it is filled, and the game owns it from here on.
    game.turn.SetSoloPC(pc);
    EXPECT_EQ(pc->Init(), 1);
    EXPECT_EQ(pc->inventory->items.Init(16), 1);
    // The inventory only borrows the definitions; they belong to the panel.
    pc->inventory->itemDefs = &defs.items;
    pc->creature->def->hp = 12;
    pc->creature->hp = 12;
    Give(kGold, 100);
    Give(kRations, 5);
    Give(kTorch, 2);
    game.settings.sbField4 = kStatusTorches;
    game.settings.sbField5 = kStatusWind;
    game.settings.wind = 2;
  }
  // The quantity is set, not added: Give(kGold, 250) on top of the first 100 leaves 250.
  CGItem* Give(int id, std::int32_t quantity) {
    CGItem* item = pc->inventory->GetCreateItem(id);
    item->quantity = quantity;
    return item;
  }
  // The definition gives the boat a maximum hull of 20, so 15 counts as damaged and 20 as whole.
  void Board(std::int16_t hull) {
    pc->vehicle = new CGVehicle;
    pc->vehicle->Init(1, defs.vehicles.At(1));
    pc->vehicle->hp = hull;
  }
  std::string Row(int row) const { return bar.GetRowText(row); }
  // The columns of a row that hold a reverse-video mark, as "5 9".
  std::string Marks(int row) const {
    // A reversed field reads "5 9": one mark where the value starts and one in column 9, where it
    // ends. A plain field gives an empty string.
    std::string out;
    for (int col = 0; col < bar.GetColumns(); ++col) {
      if (!bar.GetAttribute(row, col)) continue;
      if (!out.empty()) out += ' ';
      out += std::to_string(col);
    }
    return out;
  }
  TestItemDefs defs;  // outlives the game, whose character's items point into it
  CTextDisplay bar;
  CGame game;
  CGPC* pc = nullptr;  // owned by the game
};

class StatusPanelTest : public ConsoleTest {
 protected:
  std::unique_ptr<Panel> MakePanel(int rows = 6) { return std::make_unique<Panel>(window, display, rows); }
};

// The act runs on a panel that has already been drawn, so an expected empty row also proves that
// the old text was erased.
struct PanelCase {
  const char* name;
  std::function<void(Panel&)> act;  // after a first whole panel
  int row;
  const char* text;  // the row's ten characters
  const char* marks;
};

void Redraw(Panel& p) { p.game.DrawStatusPanel(); }

TEST_F(StatusPanelTest, RowsAndMarksOfEachField) {
  const PanelCase cases[] = {
      {"HP below its maximum is reversed",
       [](Panel& p) {
         p.pc->creature->hp = 7;
         Redraw(p);
       },
       0, "H.P.=0007 ", "5 9"},
      {"HP at its maximum is plain", Redraw, 0, "H.P.=0012 ", ""},
      {"a negative HP keeps its last digit in the field",
       [](Panel& p) {
         // With its sign the value takes five characters, columns 5 to 9, so the closing mark
         // shares column 9 with the last digit.
         p.pc->creature->hp = -5;
         Redraw(p);
       },
       0, "H.P.=-0005", "5 9"},
      {"food below 100 is reversed", Redraw, 1, "FOOD=0005 ", "5 9"},
      {"XP above 99999 shows thousands",
       [](Panel& p) {
         // 123456 / 1000 is 123, padded to four digits before the K.
         p.pc->xp = 123456;
         Redraw(p);
       },
       2, "EXP.=0123K", ""},
      {"XP of 99999 is five digits",
       [](Panel& p) {
         // Four digits are the minimum width, not the limit; 99999 still fits the five columns
         // left after the label.
         p.pc->xp = 99999;
         Redraw(p);
       },
       2, "EXP.=99999", ""},
      {"XP past 9999 thousands stays in its field",
       [](Panel& p) {
         // 12345678 would be 12345 thousands, one digit too many with the K, so the value stops at
         // 9999.
         p.pc->xp = 12345678;
         Redraw(p);
       },
       2, "EXP.=9999K", ""},
      {"gold is the first CURRENCY item", Redraw, 3, "GOLD=0100 ", ""},
      {"a vehicle with a hull replaces the H.P. row",
       [](Panel& p) {
         // 15 is below the boat's 20 and is marked, although the character's own HP are full.
         p.Board(15);
         Redraw(p);
       },
       0, "H.P.=0015 ", "5 9"},
      {"HP updates leave the hull alone",
       [](Panel& p) {
         // The 3 must not appear: while a hull is shown, row 0 belongs to the vehicle.
         p.Board(20);
         Redraw(p);
         p.game.UpdateStatusValue(kStatusHP, 3);
       },
       0, "H.P.=0020 ", ""},
      {"a hull update draws on the H.P. row",
       [](Panel& p) {
         p.Board(20);
         Redraw(p);
         p.game.UpdateStatusValue(kStatusVehicleHull, 4);
       },
       0, "H.P.=0004 ", "5 9"},
      {"a hull update without a hull does nothing",
       [](Panel& p) { p.game.UpdateStatusValue(kStatusVehicleHull, 4); }, 0, "H.P.=0012 ", ""},
      {"an HP update compares with the maximum", [](Panel& p) { p.game.UpdateStatusValue(kStatusHP, 11); }, 0,
       "H.P.=0011 ", "5 9"},
      {"food back at 100 loses its marks", [](Panel& p) { p.game.UpdateStatusValue(kStatusFood, 100); }, 1,
       "FOOD=0100 ", ""},
      {"the H.P. row of a dead character", [](Panel& p) { p.game.DrawStatusValue(kStatusRowHP, 0); }, 0,
       "H.P.=0000 ", "5 9"},
      {"an XP update is plain", [](Panel& p) { p.game.UpdateStatusValue(kStatusXP, 7); }, 2, "EXP.=0007 ", ""},
      {"SP on line 5 without maximum SP leaves it empty",
       [](Panel& p) {
         p.game.settings.sbField5 = kStatusSP;
         Redraw(p);
       },
       5, "          ", ""},
      {"SP on line 5 below its maximum",
       [](Panel& p) {
         p.game.settings.sbField5 = kStatusSP;
         p.pc->maxSp = 10;
         p.pc->sp = 4;
         Redraw(p);
       },
       5, "S.P.=0004 ", "5 9"},
      {"clearing the SP line removes its marks",
       [](Panel& p) {
         // SP are 0 of 10 here, so the redraw sets marks; clearing has to remove them along with
         // the text, or they would reverse whatever is drawn there next.
         p.game.settings.sbField5 = kStatusSP;
         p.pc->maxSp = 10;
         Redraw(p);
         EXPECT_EQ(p.game.ClearStatusLine(kStatusSP), 1);
       },
       5, "          ", ""},
      {"an SP update goes to the line that shows SP",
       [](Panel& p) {
         // The update finds its row through the settings, here row 4 instead of row 5, and
         // compares 9 with the maximum of 10.
         p.game.settings.sbField4 = kStatusSP;
         p.pc->maxSp = 10;
         p.pc->sp = 10;
         Redraw(p);
         p.game.UpdateStatusValue(kStatusSP, 9);
       },
       4, "S.P.=0009 ", "5 9"},
      {"torches on line 4", Redraw, 4, "TRCH=0002 ", ""},
      {"line 5 keeps its row when line 4 shows nothing",
       [](Panel& p) {
         p.game.settings.sbField4 = kStatusSP;
         p.game.settings.sbField5 = kStatusTorches;
         Redraw(p);
         p.game.UpdateStatusValue(kStatusTorches, 9);
       },
       5, "TRCH=0009 ", ""},
      {"FOOD draws nothing on line 4",
       [](Panel& p) {
         // FOOD has its fixed row 1 and is not among the choices for the configurable lines.
         p.game.settings.sbField4 = kStatusFood;
         Redraw(p);
       },
       4, "          ", ""},
      {"CURRENCY updates GOLD", [](Panel& p) { p.game.UpdateStatusForItem(p.Give(kGold, 250)); }, 3, "GOLD=0250 ",
       ""},
      {"FOOD updates FOOD", [](Panel& p) { p.game.UpdateStatusForItem(p.Give(kRations, 120)); }, 1, "FOOD=0120 ",
       ""},
      {"LIGHT updates TORCHES", [](Panel& p) { p.game.UpdateStatusForItem(p.Give(kTorch, 7)); }, 4, "TRCH=0007 ",
       ""},
      {"another type updates nothing",
       [](Panel& p) {
         // The gold changes in the inventory without an update, so the old 0100 shows that the
         // sword did not set off a redraw of the whole panel.
         p.Give(kGold, 250);
         p.game.UpdateStatusForItem(p.Give(kSword, 1));
       },
       3, "GOLD=0100 ", ""},
      {"a second CURRENCY item leaves the gold shown",
       [](Panel& p) { p.game.UpdateStatusForItem(p.Give(kGems, 3)); }, 3, "GOLD=0100 ", ""},
      {"no wind line on a map without wind",
       [](Panel& p) {
         // The line depends on settings.wind as well as on the field chosen: with 0 there it stays
         // blank although sbField5 still asks for the wind.
         p.game.settings.wind = 0;
         Redraw(p);
       },
       5, "          ", ""},
      {"a wind update shows the direction's word", [](Panel& p) { p.game.UpdateStatusValue(kStatusWind, 2); }, 5,
       "WIND=EAST ", ""},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own panel, so settings and marks of one cannot reach the next.
    auto panel = MakePanel();
    ASSERT_EQ(panel->game.DrawStatusPanel(), 1);
    c.act(*panel);
    EXPECT_EQ(panel->Row(c.row), c.text);
    EXPECT_EQ(panel->Marks(c.row), c.marks);
    // The marks come in pairs: the display's colours are back to normal.
    EXPECT_EQ(panel->bar.GetTextColor().r, 255);
  }
}

TEST_F(StatusPanelTest, TheWholePanelAndItsWindWords) {
  auto p = MakePanel();
  // The index is the value of currentWind, 0 to 5. Each text is padded to the full ten columns, so
  // a shorter word also has to wipe the end of a longer one: EAST follows NORTH.
  const char* const words[] = {"WIND=NONE ", "WIND=NORTH", "WIND=EAST ", "WIND=SOUTH", "WIND=WEST ", "WIND=CALM "};
  for (int direction = 0; direction < 6; ++direction) {
    SCOPED_TRACE(direction);
    p->game.turn.currentWind = static_cast<std::uint8_t>(direction);
    ASSERT_EQ(p->game.DrawStatusPanel(), 1);
    EXPECT_EQ(p->Row(5), words[direction]);
  }
  // The loop leaves currentWind at 5, hence CALM in the last row.
  const std::vector<std::string> rows = {"H.P.=0012 ", "FOOD=0005 ", "EXP.=0000 ",
                                         "GOLD=0100 ", "TRCH=0002 ", "WIND=CALM "};
  for (int row = 0; row < 6; ++row) EXPECT_EQ(p->Row(row), rows[row]) << row;
  // The wind switched off takes its line with it.
  p->game.settings.wind = 0;
  p->game.DrawStatusPanel();
  EXPECT_EQ(p->Row(5), "          ");
  EXPECT_EQ(p->game.ClearStatusLine(kStatusGold), 0);
  EXPECT_EQ(p->game.ClearStatusLine(kStatusTorches), 1);
  EXPECT_EQ(p->Row(4), "          ");
}

// The pixels drawn field by field are those a redraw of the side bar gives, reverse video
// and the K and minus forms included.
TEST_F(StatusPanelTest, ARedrawShowsWhatTheFieldsDrew) {
  auto p = MakePanel();
  // These values bring out the special forms together: "-0005" reversed, "0123K", and food of 99,
  // just under the limit of 100.
  p->pc->creature->hp = -5;
  p->pc->xp = 123456;
  p->Give(kRations, 99);
  p->game.DrawStatusPanel();
  int w = 0, h = 0;
  const std::uint32_t* surface = plat::GetSurface(window, &w, &h);
  // The pixels are copied before Redraw, since the surface pointer may show the same memory
  // afterwards.
  const std::vector<std::uint32_t> drawn(surface, surface + w * h);
  p->bar.Redraw();
  surface = plat::GetSurface(window, &w, &h);
  EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), surface));
}

// A side bar of four rows keeps the fixed fields in place: lines 4 and 5 have no row there,
// and a line break on its last row would scroll H.P. away.
TEST_F(StatusPanelTest, AShortSideBarKeepsItsFixedRows) {
  auto p = MakePanel(4);
  p->game.DrawStatusPanel();
  p->game.UpdateStatusValue(kStatusTorches, 3);
  p->game.ClearStatusLine(kStatusWind);
  const std::vector<std::string> rows = {"H.P.=0012 ", "FOOD=0005 ", "EXP.=0000 ", "GOLD=0100 "};
  for (int row = 0; row < 4; ++row) EXPECT_EQ(p->bar.GetVisibleRowText(row), rows[row]) << row;
}

TEST_F(StatusPanelTest, NothingIsDrawnWithoutABarOrACharacter) {
  auto p = MakePanel();
  CGPC* pc = p->pc;
  // No panel has been drawn yet, so row 0 must still be blank after both calls. Having no
  // character is no error: they return 1.
  p->game.turn.currentPC = nullptr;
  EXPECT_EQ(p->game.DrawStatusPanel(), 1);
  EXPECT_EQ(p->game.UpdateStatusValue(kStatusHP, 3), 1);
  EXPECT_EQ(p->Row(0), "          ");
  // The character comes back first, so that the calls below lack only the bar.
  p->game.turn.currentPC = pc;
  p->game.SetTextDisplays(display, display, nullptr);
  EXPECT_EQ(p->game.DrawStatusPanel(), 1);
  EXPECT_EQ(p->game.UpdateStatusForItem(pc->inventory->GetItem(kGold)), 1);
  EXPECT_EQ(p->game.ClearStatusLine(kStatusSP), 1);
  // Even without a bar the field itself is judged: SP may be cleared and gives 1, EXP. has a fixed
  // row and gives 0.
  EXPECT_EQ(p->game.ClearStatusLine(kStatusXP), 0);
}

// The demo's template character started through the application object: the side bar of
// main.cfg and the fields of scenario1.dat, as the headless dump shows them.
class DemoStatusPanelTest : public DemoGameTest {};

// The order matters: the configuration is read before InitGame, the game is fetched after it, and
// the character is loaded before StartGame.
TEST_F(DemoStatusPanelTest, TheTemplateCharacterFillsTheSideBar) {
  ASSERT_EQ(ui->ReadConfig("DATA1/main.cfg"), 1);
  ui->screenWidth = ui->screenHeight = 11;
  ASSERT_EQ(ui->InitGame(), 1) << AllText();
  game = ui->GetGame();
  ASSERT_EQ(game->CreatePCFromFile("DATA1\\pc.dat"), 1) << AllText();
  ASSERT_EQ(ui->StartGame(), 1) << AllText();
  const std::string dump = DumpAllTextDisplays();
  EXPECT_NE(dump.find("== sidebar ==\nH.P.=0012\nFOOD=0120\nEXP.=0000\nGOLD=0100\nTRCH=0002\nWIND=NONE\n"),
            std::string::npos)
      << dump;
  // Food of 100 or more is no warning: none of the lines is in reverse video.
  CTextDisplay* bar = ui->GetSidebar();
  ASSERT_NE(bar, nullptr);
  // Column 5 is where the opening mark of a reversed value would stand; row 1 is FOOD and row 0
  // H.P.
  EXPECT_EQ(bar->GetAttribute(1, 5), 0);
  EXPECT_EQ(bar->GetAttribute(0, 5), 0);
}

}  // namespace
