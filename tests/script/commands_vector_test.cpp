// The vector frame and vector tile commands on the harness's map, against the first-person
// view's sets of the demo: grids filled by rows, conditions, entities appended, image colours,
// files whose "F:" sections add frames, and what the walk leaves of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/vframe.h"
#include "display/vframe_set.h"
#include "display/vm_display.h"
#include "display/vtile.h"
#include "display/vtile_set.h"
#include "framework/cell_array.h"
#include "framework/pixel.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "script/undo_list.h"
#include "support/script_command_fixture.h"

namespace {

#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"

// Reads through displays.firstPerson without a null check, so it and VFrameOf may be called only
// while that view is in place. VTile takes its set from fpTileSet and does not depend on the view.
CVFrameSet* VFrames(const ScriptCommandTest& t) { return t.Game().displays.firstPerson->GetFrameSet(); }
// The cast keeps the low 16 bits, so an ID of 65536 would look up 0. The callers here stay inside
// the 16-bit range.
CVTile* VTile(const ScriptCommandTest& t, int id) { return t.Game().displays.fpTileSet->GetByID(static_cast<std::uint16_t>(id)); }
VFrame* VFrameOf(const ScriptCommandTest& t, int id) { return VFrames(t)->GetByID(static_cast<std::uint16_t>(id)); }

// Joins the frame IDs of one grid row with single spaces and no trailing one, so that a row can be
// compared as text, as in "70 71 71 71". The tile is dereferenced at once, so a case asserts that
// it exists first.
std::string Row(const CVTile* tile, int row) {
  std::string text;
  for (int c = 0; c < tile->framesPerRow; ++c) {
    if (c) text += ' ';
    text += std::to_string(tile->GetFrame(row, c));
  }
  return text;
}

// Frame 960: one image of 2 x 1 pixels, (200, 100, 50) and the transparent black.
void AddImageFrame(ScriptCommandTest& t) {
  auto* frame = new VFrame;
  auto* image = new CBArray;
  // The image is 2 wide and 1 high with 4 bytes to a cell, the size of the pixel buffer below.
  // Filling it with 0 first is what leaves the second pixel as the transparent black.
  ASSERT_TRUE(frame->Init(2) && image->Create(2, 1, 4) && image->Fill(0));
  std::uint8_t pixel[4];
  image->SetCell(MakePixel(pixel, 200, 100, 50), 0, 0);
  // The result is the number of the new entity, and numbering starts at 1. ImagePixel relies on it
  // when it asks frame 960 for image 1.
  ASSERT_EQ(frame->AddEntity(kVFImage, image), 1);
  ASSERT_EQ(VFrames(t)->AddFree(960, frame), 1);
}

// The bytes of a cell lie blue, green, red, so they are printed from index 2 down to 0. The text
// then has the order of MakePixel's arguments: the untouched first pixel reads "200 100 50".
std::string ImagePixel(const ScriptCommandTest& t, int x) {
  std::uint8_t cell[4] = {};
  GetFrameImage(VFrameOf(t, 960), 1)->GetCell(cell, x, 0);
  return std::to_string(cell[2]) + " " + std::to_string(cell[1]) + " " + std::to_string(cell[0]);
}

const ScriptCase kCases[] = {
    {.name = "CreateVTileFramesFillTheRowWithTheLast", .script = "10 CreateVTile 300 -FPCOUNT 2 -FCOUNT 4 -FRAMES 1 70 71\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               ASSERT_NE(VTile(t, 300), nullptr);
               // The value after -FRAMES is the row and the rest fill it from column 0. With four
               // columns and the two values 70 and 71, the last value repeats in columns 2 and 3.
               EXPECT_EQ(Row(VTile(t, 300), 1), "70 71 71 71");
               // The other row keeps the zeros of a new grid, which shows that the fill stops at
               // the end of its own row.
               EXPECT_EQ(Row(VTile(t, 300), 0), "0 0 0 0");
             }}},
    {.name = "CreateVTileFrameOutsideTheGrid", .script = "10 CreateVTile 300 -FPCOUNT 2 -FRAME 2 0 70\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateVTile -FRAME): Could not add frame 70 to tile 300", 0), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_NE(VTile(t, 300), nullptr) << "the tile stays"; }}},
    {.name = "CreateVTileConditionDirections", .script = "10 CreateVTile 300 -CONARRAY 2 -CONDIR 0 5 N E -CONDF POS\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               const CVTCondition* c = VTile(t, 300)->GetCondition(0);
               ASSERT_NE(c, nullptr);
               EXPECT_EQ(c->posKey, 5);
               // N and E each set one bit of the mask, and together they give 1 + 2 = 3.
               EXPECT_EQ(c->dirBits, 3);
               EXPECT_EQ(VTile(t, 300)->cdefMode, 1);
             }}},
    {.name = "CreateVTileInvalidDirection", .script = "10 CreateVTile 300 -CONARRAY 1 -CONDIR 0 5 N Q\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateVTile -CONDIR): Invalid dir: Q", 0), .ran = 0}},
    {.name = "CreateVTileGridTooLarge", .script = "10 CreateVTile 300 -FPCOUNT 300 -FCOUNT 300\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateVTile): Could not init grid of 300 rows", 0), .ran = 0}},
    {.name = "CreateVTileStrayValue", .script = "10 CreateVTile 300 -NAME a b\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateVTile): Invalid option: b", 0), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(VTile(t, 300), nullptr); }}},
    {.name = "CreateVTileRefusesATakenID", .script = "10 CreateVTile 19\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateVTile): Could not add tile 19 to tileset", 0), .ran = 0}},
    // ID 0 marks an empty slot: a frame or tile under it no look-up, deletion or undo finds.
    {.name = "CreateVFrameOfIDZero", .script = "10 CreateVFrame 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateVFrame): Could not add frame 0 to frameset", 0), .ran = 0}},
    {.name = "CreateVTileOfAnIDPast16Bits", .script = "10 CreateVTile 65536\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateVTile): 65536 refused: outside 0 to 65535", 0), .ran = 0}},
    // The first pass refuses a number of the values before the tile is made.
    {.name = "CreateVTileFramePast16Bits", .script = "10 CreateVTile 900 -NAME x -FRAMES 0 4 70000\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateVTile): 70000 refused: outside 0 to 65535", 0), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().displays.fpTileSet->GetByID(900), nullptr); }}},
    {.name = "CreateVFrameEntityCountOutOfRange", .script = "10 CreateVFrame 900 -ECOUNT 70000\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateVFrame -ECOUNT): Entity count 70000 out of range", 0), .ran = 0}},
    {.name = "EditVFrameAppendsEntitiesPastItsCount",
     .script = "10 CreateVFrame 900\n20 EditVFrame 900 -ECOLOR 1 2 3 -EREV 1 0 0 1 -ELINE 0 0 5 5 -FRAME 4\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               VFrame* frame = VFrameOf(t, 900);
               ASSERT_EQ(frame->EntityCount(), 4);
               EXPECT_EQ(frame->GetType(2), kVFRev);
               // The four flags 1 0 0 1 are packed into one value, with the outer two bits set: 1
               // + 8 = 0x09.
               EXPECT_EQ(frame->Record<CVFRev>(2)->bits, 0x09);
               EXPECT_EQ(frame->Record<CVFLine>(3)->x2, 5);
               EXPECT_EQ(frame->Record<CVFFrameRef>(4)->frameId, 4);
             }}},
    {.name = "EditVFrameHalvesAllButTheTransparentColour", .script = "10 EditVFrame 960 -ADJICOLORS M 0.5 0.5 0.5\n",
     .in = {.setUp = AddImageFrame}, .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               // Each component is multiplied by its own factor, here 0.5: 200, 100 and 50 become
               // 100, 50 and 25.
               EXPECT_EQ(ImagePixel(t, 0), "100 50 25");
               EXPECT_EQ(ImagePixel(t, 1), "0 0 0");
             }}},
    {.name = "EditVFrameImageColourAndGrey", .script = "10 EditVFrame 960 -COLOR 9 9 9 -REPICOLOR 200 100 50 -SETIGREY\n",
     .in = {.setUp = AddImageFrame}, .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               // The options work in sequence: -COLOR sets the drawing colour, -REPICOLOR puts it
               // in place of 200 100 50, and the grey step then meets three equal components,
               // which it leaves at 9.
               EXPECT_EQ(ImagePixel(t, 0), "9 9 9");
             }}},
    {.name = "EditVFrameAdjustType", .script = "10 EditVFrame 960 -ADJICOLORS X 1 1 1\n", .in = {.setUp = AddImageFrame},
     .out = {.printed = FAILED("SCRIPT ERROR (EditVFrame -ADJICOLORS): Invalid type: X", 0), .ran = 0}},
    {.name = "EditVFrameNoSuchImage", .script = "10 EditVFrame 960 -GETIMAGE 2\n", .in = {.setUp = AddImageFrame},
     .out = {.printed = FAILED("SCRIPT ERROR (EditVFrame -GETIMAGE): Could not get image number 2 for frame 960", 0),
             .ran = 0}},
    {.name = "EditVFrameImageLoadOutsideTheDataSet", .script = "10 EditVFrame 960 -ILOAD ../x.til\n",
     .in = {.setUp = AddImageFrame},
     .out = {.printed = FAILED("SCRIPT ERROR (EditVFrame -ILOAD): Could not load ../x.til", 0), .ran = 0}},
    {.name = "EditVFrameMissingFrame", .script = "10 EditVFrame 901 -COLOR 1 1 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (EditVFrame): Could not find frame 901", 0), .ran = 0}},
    {.name = "DeleteVTileOfNone", .script = "10 DeleteVTile 301\n",
     .out = {.printed = FAILED("SCRIPT ERROR (DeleteVTile): Could not delete ID 301", 0), .ran = 0}},
};

SCRIPT_COMMAND_CASES(VectorCommandsTest, kCases);

// Adds nothing to the base fixture. These tests are written out by hand because they call the walk
// themselves after the script and look at the sets before and after it.
class VectorUndoTest : public ScriptCommandTest {};

// A file of entity lines and two "F:" sections: the new frame and both of the file's go with
// the walk.
TEST_F(VectorUndoTest, ALoadsFramesGoWithTheWalk) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  // Lines before the first "F:" belong to the frame being loaded, here 900. A section line then
  // switches to a frame of its own, so the later colour goes to 950 and the line to 951.
  WriteTextFile("DATA1/two.vf", "COLOR 1 2 3\nF: 950 2\nCOLOR 4 5 6\nF: 951 2\nLINE 0 0 1 1\n");
  ASSERT_EQ(RunLines("10 CreateVFrame 900 -ECOUNT 4 -LOAD two.vf\n"), 1) << AllText();
  ASSERT_NE(VFrameOf(*this, 900), nullptr);
  // The count is of entities held, not of places reserved: -ECOUNT 4 made room for four, and the
  // file gave this frame one colour.
  EXPECT_EQ(VFrameOf(*this, 900)->EntityCount(), 1);
  ASSERT_NE(VFrameOf(*this, 950), nullptr);
  ASSERT_NE(VFrameOf(*this, 951), nullptr);
  ASSERT_EQ(game->CGProcessTCRevList(), 1) << AllText();
  EXPECT_EQ(VFrameOf(*this, 900), nullptr);
  EXPECT_EQ(VFrameOf(*this, 950), nullptr);
  EXPECT_EQ(VFrameOf(*this, 951), nullptr);
}

// A section naming a frame the set holds is refused: the walk takes a created ID out of the
// set, and would take the scenario's frame 1 in place of the file's.
TEST_F(VectorUndoTest, ALoadsSectionOfATakenIDIsRefused) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  // The pointer is kept so that the last check can tell the scenario's own frame from another one
  // stored under the same ID.
  VFrame* one = VFrameOf(*this, 1);
  ASSERT_NE(one, nullptr);
  // The good section comes first on purpose: 950 is loaded before the section for frame 1 fails,
  // so the walk has part of a failed load to take back.
  WriteTextFile("DATA1/taken.vf", "F: 950 2\nLINE 0 0 1 1\nF: 1 2\nCOLOR 1 2 3\n");
  EXPECT_EQ(RunLines("10 CreateVFrame 900 -LOAD taken.vf\n"), 0);
  EXPECT_TRUE(ShowsText("SCRIPT ERROR (CreateVFrame): Could not load")) << AllText();
  ASSERT_EQ(game->CGProcessTCRevList(), 1) << AllText();
  EXPECT_EQ(VFrameOf(*this, 1), one);
  EXPECT_EQ(VFrameOf(*this, 950), nullptr);
}

// A frame made here and deleted here: its entry finds nothing and says nothing.
TEST_F(VectorUndoTest, AFrameDeletedBeforeTheWalk) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  ASSERT_EQ(RunLines("10 CreateVFrame 900\n20 DeleteVFrame 900\n"), 1) << AllText();
  // Clears the script's output, so that Printed() below holds what the walk itself wrote.
  display->Clear();
  ASSERT_EQ(game->CGProcessTCRevList(), 1);
  EXPECT_EQ(Printed(), "");
}

// A walk without the first-person sets keeps their entries (compacted in front); a newer
// change recorded after it goes behind them and is undone first.
TEST_F(VectorUndoTest, AWalkWithoutTheVectorSetsThenANewerChange) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  // One change to each kind of set. The plain frame can be undone without the first-person view
  // and the vector tile cannot, which leaves one of the two entries after the first walk.
  ASSERT_EQ(RunLines("10 CreateFrame 900\n20 CreateVTile 300 -GID 1\n"), 1) << AllText();
  CVMDisplay* view = game->displays.firstPerson;
  game->displays.firstPerson = nullptr;
  // Checked with EXPECT and not ASSERT, so that a failure here still reaches the next line and
  // puts the view back.
  EXPECT_EQ(game->CGProcessTCRevList(), 0);
  game->displays.firstPerson = view;
  EXPECT_TRUE(ShowsText("ERROR (ProcessTCRevList): Missing vector tileset param")) << AllText();
  ASSERT_NE(game->services.undoList, nullptr);
  EXPECT_EQ(game->services.undoList->CountUsed(), 1);
  ASSERT_EQ(RunLines("10 CreateVTile 300 -COPY 300 -REPLACE -GID 2\n"), 1) << AllText();
  EXPECT_EQ(VTile(*this, 300)->group, 2);
  display->Clear();
  ASSERT_EQ(game->CGProcessTCRevList(), 1) << AllText();
  // The order of undoing shows here. Taking back the replacement first restores the group 1 tile,
  // and undoing its creation then removes it. The other way round, the restored tile would be left
  // under 300.
  EXPECT_EQ(VTile(*this, 300), nullptr);
  EXPECT_EQ(Printed(), "");
  // A walk that finishes drops the list, while the incomplete one above had to leave it in place.
  EXPECT_EQ(game->services.undoList, nullptr);
}

}  // namespace
