/*
 * Checks CBArray, a two-dimensional array of cells with a fixed byte count, and the free routines
 * that go with it: sizes and buffer ownership, the array file, drawing, copying and mirroring.
 * Many tests build an array of 1-byte cells from strings, run one operation and read the cells
 * back as strings, so the expected pictures can be read in the source. Refused calls are checked
 * for their return value and often for leaving the cells as they were. The last tests draw
 * pseudo-random or exhaustive shapes and compare them with a reference: a formula in doubles for
 * lines, and the same fills in 8-byte cells for the 4-byte pixel loops.
 */
#include "framework/cell_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <string>
#include <vector>

#include "framework/file_utils.h"
#include "framework/pixel.h"
#include "framework/shared_buffers.h"
#include "support/console_fixture.h"
#include "support/headless_fixture.h"

namespace {

using Rows = std::vector<std::string>;

// Arrays of 1-byte cells written as one string per row, row 0 first.
void MakeGrid(CBArray* a, const Rows& rows) {
  // The width comes from rows[0], so rows must not be empty and no row may be shorter than the
  // first. A failed assertion here leaves this helper but not the test that called it.
  ASSERT_TRUE(a->Create(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 1));
  for (int y = 0; y < static_cast<int>(rows.size()); ++y)
    for (int x = 0; x < static_cast<int>(rows[0].size()); ++x) a->SetCell(&rows[y][x], x, y);
}

// For 1-byte cells: GetCell writes a whole cell into a single character of the string, so a larger
// cell would run over its neighbours.
Rows GridRows(const CBArray& a) {
  int w = 0, h = 0, cs = 0;
  a.GetSize(&w, &h, &cs);
  Rows rows(h, std::string(w, ' '));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) a.GetCell(&rows[y][x], x, y);
  return rows;
}

Rows Blank(int w, int h) { return Rows(h, std::string(w, '.')); }

// The raw buffer, row 0 first, as a string. The length is passed explicitly, so zero bytes inside
// the cells are kept; an array without a buffer gives an empty string. The cast on w makes the
// whole product a size_t.
std::string Bytes(const CBArray& a) {
  std::uint8_t* data = nullptr;
  int w = 0, h = 0, cs = 0;
  a.GetDataOut(&data);
  a.GetSize(&w, &h, &cs);
  return data ? std::string(reinterpret_cast<char*>(data), static_cast<std::size_t>(w) * h * cs) : std::string();
}

// Constants rather than literals because the drawing calls take the address of a cell value. kInk
// is what gets drawn, kStop is what a fill halts at.
const char kInk = '#';
const char kStop = 'X';

}  // namespace

// --- size and buffer ---

TEST(CellArray, SizesMustBePositiveAndAllocOnlyIntoAnEmptyArray) {
  CBArray a;
  for (auto [w, h, cs] : {std::tuple{0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {-3, 2, 2}}) EXPECT_EQ(a.SetSize(w, h, cs), 0);
  EXPECT_EQ(a.Alloc(), 0) << "no size yet";
  ASSERT_EQ(a.Create(3, 2, 4), 1);
  // Create has already allocated, so a further Alloc is refused.
  EXPECT_EQ(a.Alloc(), 0);
  EXPECT_EQ(a.SetSize(0, 2, 4), 0);
  // 4 x 2 x 4 is 32 bytes, while the buffer made for 3 x 2 x 4 holds 24. The next call asks for 2
  // x 3 x 4, again 24, and passes.
  EXPECT_EQ(a.SetSize(4, 2, 4), 0) << "more bytes than the buffer holds";
  ASSERT_EQ(a.SetSize(2, 3, 4), 1) << "the same bytes seen otherwise";
  ASSERT_EQ(a.SetSize(3, 2, 4), 1);
  int w = 0, h = 0, cs = 0;
  a.GetSize(&w, &h, &cs);
  EXPECT_EQ((std::vector{w, h, cs}), (std::vector{3, 2, 4}));

  CBArray copy;
  a.Fill(0x5a);
  ASSERT_EQ(copy.CopyFrom(&a), 1);
  EXPECT_EQ(Bytes(copy), Bytes(a));
  EXPECT_EQ(copy.CopyFrom(&a), 0) << "a second copy would leak the first buffer";
}

// The pointer is fetched before Detach, since the array gives the buffer up there and this test
// must hand it to b.
TEST(CellArray, DetachHandsTheBufferOnAndKeepsTheCellSize) {
  CBArray a, b;
  ASSERT_EQ(a.Create(2, 2, 2), 1);
  std::uint8_t* data = nullptr;
  a.GetDataOut(&data);
  a.Detach();
  int w = -1, h = -1, cs = -1;
  a.GetSize(&w, &h, &cs);
  EXPECT_EQ((std::vector{w, h, cs}), (std::vector{0, 0, 2}));
  // The size is set before the buffer is attached, and must describe the same 2 x 2 x 2 = 8 bytes
  // that a allocated.
  ASSERT_EQ(b.SetSize(2, 2, 2), 1);
  ASSERT_EQ(b.Attach(data), 1);
  EXPECT_EQ(b.Attach(data), 0) << "a buffer is already held";
}

TEST(CellArray, CellAccessRefusesOutsideAndMissingArguments) {
  CBArray a;
  std::uint16_t v = 0x1234, out = 0;
  EXPECT_EQ(a.SetCell(&v, 0, 0), 0) << "no buffer";
  ASSERT_EQ(a.Create(3, 2, 2), 1);
  a.Fill(0);
  // On a 3 x 2 array, x = 3 and y = 2 are the first coordinates past the end, and -1 the last
  // before the start.
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}}) {
    EXPECT_EQ(a.SetCell(&v, x, y), 0) << x << "," << y;
    EXPECT_EQ(a.GetCell(&out, x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(a.SetCell(nullptr, 0, 0), 0);
  EXPECT_EQ(a.GetCell(nullptr, 0, 0), 0);
  ASSERT_EQ(a.SetCell(&v, 2, 1), 1);
  ASSERT_EQ(a.GetCell(&out, 2, 1), 1);
  EXPECT_EQ(out, 0x1234);
  // Cell 2,1 is number 1 x 3 + 2 = 5, so its two bytes sit at offset 10, after ten zeros. 0x1234
  // lies in memory with its low byte first.
  EXPECT_EQ(Bytes(a), std::string(10, '\0') + "\x34\x12");
}

TEST(CellArray, FillPatternRepeatsOverTheWholeBuffer) {
  CBArray a;
  ASSERT_EQ(a.Create(4, 1, 2), 1);
  EXPECT_EQ(a.FillPattern("ab", 2), 1);
  EXPECT_EQ(Bytes(a), "abababab");
  EXPECT_EQ(a.FillPattern("xyz", 3), 1);
  // The pattern is laid over bytes, not cells: three bytes do not fit a 2-byte cell, and the
  // 8-byte buffer ends after two whole copies and the first two bytes of a third.
  EXPECT_EQ(Bytes(a), "xyzxyzxy");
  EXPECT_EQ(a.FillPattern(nullptr, 2), 0);
  EXPECT_EQ(a.FillPattern("q", 0), 0);
  EXPECT_EQ(Bytes(a), "xyzxyzxy");
}

// --- array file ---

class CellArrayFile : public HeadlessTest {
 protected:
  // Overriding SetUp hides the base version, so it has to be called by hand; ResetSharedBuffers
  // then runs before each test of this fixture.
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetSharedBuffers();
  }
};

TEST_F(CellArrayFile, SaveWritesHeightWidthCellSizeThenTheRawCells) {
  CBArray a;
  ASSERT_EQ(a.Create(3, 2, 4), 1);
  for (int i = 0; i < 6; ++i) {
    std::uint8_t px[4];
    // MakePixel returns its buffer, which lets the result go straight into SetCell. i % 3 and i /
    // 3 walk the cells row by row.
    a.SetCell(MakePixel(px, static_cast<std::uint8_t>(i), 0x80, 0xff), i % 3, i / 3);
  }
  ASSERT_EQ(a.Save("frame.til"), 1) << GetLastErrorText();
  std::string file = ReadTextFile("frame.til");
  // The array was created as width 3, height 2, but the size line puts the height first: "2 3 4".
  // The cells after the tag take 3 x 2 x 4 = 24 bytes.
  std::string header = "BRAXOLINDE1997 B1 V1\n2 3 4\n<Data>\n";
  ASSERT_EQ(file.size(), header.size() + 24);
  EXPECT_EQ(file.substr(0, header.size()), header);
  EXPECT_EQ(file.substr(header.size()), Bytes(a));
  // The second cell was made with red 1, green 0x80 and blue 0xff. The length 4 is given because
  // the last byte is zero and would otherwise end the literal early.
  EXPECT_EQ(file.substr(header.size() + 4, 4), std::string("\xff\x80\x01\x00", 4)) << "blue, green, red, 0";
}

TEST_F(CellArrayFile, RoundTripsMapCellsAndPixels) {
  struct Case {
    int w, h, cs;
  };
  for (Case c : {Case{5, 3, 2}, Case{3, 2, 4}, Case{1, 1, 1}}) {
    CBArray a, b;
    ASSERT_EQ(a.Create(c.w, c.h, c.cs), 1);
    std::uint8_t* data = nullptr;
    a.GetDataOut(&data);
    // The factor 37 is odd, so the values do not repeat within 256 bytes. The largest case has 30
    // bytes, and a lost, shifted or swapped one would show.
    for (int i = 0; i < c.w * c.h * c.cs; ++i) data[i] = static_cast<std::uint8_t>(i * 37 + 11);
    ASSERT_EQ(a.Save("round.dat"), 1) << GetLastErrorText();
    ASSERT_EQ(b.Load("round.dat"), 1) << GetLastErrorText();
    int w = 0, h = 0, cs = 0;
    b.GetSize(&w, &h, &cs);
    EXPECT_EQ((std::vector{w, h, cs}), (std::vector{c.w, c.h, c.cs}));
    EXPECT_EQ(Bytes(b), Bytes(a));
  }
}

TEST_F(CellArrayFile, MapCellsAreLittleEndianTileIdsRowZeroFirst) {
  CBArray a;
  // The fixture has to be 3 cells wide and 2 high, with 2-byte cells, for the loops below to visit
  // it whole.
  ASSERT_EQ(a.Load(FixturePath("cell_array/map_cells.dat").c_str()), 1) << GetLastErrorText();
  std::vector<std::uint16_t> ids;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      std::uint16_t id = 0;
      a.GetCell(&id, x, y);
      ids.push_back(id);
    }
  // 256 and 513 reveal the byte order: stored as 00 01 and 01 02, they would read as 1 and 258
  // with the bytes swapped.
  EXPECT_EQ(ids, (std::vector<std::uint16_t>{1, 2, 3, 256, 513, 65535}));
}

TEST_F(CellArrayFile, LoadChecksOnlyTheFirstHeaderWord) {
  // The version text after the first word differs from what Save writes and is accepted. The size
  // line means height 1, width 2 and 2 bytes per cell, which makes four bytes of data.
  WriteTextFile("other.dat", "BRAXOLINDE1997 B7 anything else\n1 2 2\n<Data>\nabcd");
  CBArray a;
  ASSERT_EQ(a.Load("other.dat"), 1) << GetLastErrorText();
  EXPECT_EQ(Bytes(a), "abcd");
}

// Header lines ended by CR LF (a Windows editor) give the same cells as LF: the data starts
// right after the tag's line end. A CR followed by exactly the cell bytes is a CR line end,
// even when the first cell byte is a line feed.
TEST_F(CellArrayFile, CrLfHeaderLinesGiveTheSameCells) {
  const struct {
    const char* name;
    std::string text;
    std::string cells;
  } cases[] = {
      {"lf", "BRAXOLINDE1997 B1 V1\n2 2 1\n<Data>\nabcd", "abcd"},
      {"crlf", "BRAXOLINDE1997 B1 V1\r\n2 2 1\r\n<Data>\r\nabcd", "abcd"},
      {"crlf cells start with lf", "BRAXOLINDE1997 B1 V1\r\n2 1 1\r\n<Data>\r\n\nb", "\nb"},
      {"cr alone", "BRAXOLINDE1997 B1 V1\n2 1 1\n<Data>\r\nb", "\nb"},
      {"crlf with bytes after the cells", "BRAXOLINDE1997 B1 V1\r\n1 2 1\r\n<Data>\r\nabXYZ", "ab"},
  };
  // The rule shows in the two cases whose first cell is a line feed. Both need 2 bytes. After the
  // CR, "\n\nb" has 3, so its first line feed belongs to the line end; "\nb" has exactly 2, so the
  // line feed is a cell. Bytes beyond the cells, as in the last case, are ignored.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteTextFile("lines.til", c.text);
    CBArray a;
    ASSERT_EQ(a.Load("lines.til"), 1) << GetLastErrorText();
    EXPECT_EQ(Bytes(a), c.cells);
  }
}

TEST_F(CellArrayFile, LoadKeepsABufferOfTheSameByteCountAndTakesTheNewSize) {
  WriteTextFile("wide.dat", "BRAXOLINDE1997 B1 V1\n1 6 1\n<Data>\nabcdef");
  CBArray a;
  // 2 x 3 and the file's 6 x 1 both need 6 bytes, so the pointer must survive the load while the
  // shape changes from three rows to one.
  ASSERT_EQ(a.Create(2, 3, 1), 1);
  std::uint8_t* before = nullptr;
  std::uint8_t* after = nullptr;
  a.GetDataOut(&before);
  ASSERT_EQ(a.Load("wide.dat"), 1);
  a.GetDataOut(&after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(GridRows(a), Rows{"abcdef"});

  CBArray small;
  // One byte cannot hold the file's six, so here Load has to replace the buffer instead of keeping
  // it.
  ASSERT_EQ(small.Create(1, 1, 1), 1);
  ASSERT_EQ(small.Load("wide.dat"), 1);
  EXPECT_EQ(GridRows(small), Rows{"abcdef"});
}

// Every failure names itself in the last-error text, allocates nothing past the file and
// leaves the array as it was.
TEST_F(CellArrayFile, BrokenFilesFailWithTheirReasonAndLeaveTheArray) {
  const std::string head = "BRAXOLINDE1997 B1 V1\n";
  struct Case {
    const char* name;
    std::string content;  // written to name unless the name is a fixture
    const char* error;
  };
  // The large sizes fail at three different steps. 2147483648 is one more than a 32-bit int holds,
  // so the size line itself is rejected. 2147483647 three times can be read, but the product does
  // not fit 64 bits. 65536 three times is 2^48, which does fit, so that file fails when its two
  // bytes of data run out.
  const Case cases[] = {
      {"", "", "CBArray::Load: Empty string invalid file name"},
      {"missing.dat", "", "CBArray::Load: Failed to open file \"missing.dat\": No such file or directory"},
      {"empty.dat", "", "CBArray::Load: Failed to load file type header"},
      {"blank.dat", " \n\n ", "CBArray::Load: Failed to load file type header"},
      {"word.dat", "BRAXOLINDE1998 B1 V1\n1 1 1\n<Data>\nz", "CBArray::Load: Incorrect header"},
      {"nosize.dat", head, "CBArray::Load: Failed to load data header"},
      {"twosizes.dat", head + "2 2\n", "CBArray::Load: Failed to load data header"},
      {"zero.dat", head + "0 2 1\n<Data>\n", "CBArray::Load: Failed to load data header"},
      {"negative.dat", head + "2 -1 1\n<Data>\nab", "CBArray::Load: Failed to load data header"},
      {"letters.dat", head + "2 2 x\n<Data>\nabcd", "CBArray::Load: Failed to load data header"},
      {"toolong.dat", head + "1 2147483648 1\n<Data>\nab", "CBArray::Load: Failed to load data header"},
      {"overflow.dat", head + "2147483647 2147483647 2147483647\n<Data>\nab", "CBArray::Load: Failed to resize memory"},
      {"notag.dat", head + "1 2 1\nData\nab", "CBArray::Load: Failed to find data tag"},
      {"cell_array/truncated.til", "", "CBArray::Load: Failed to load byte data"},
      {"cell_array/lying_header.til", "", "CBArray::Load: Failed to load byte data"},
      {"huge.dat", head + "65536 65536 65536\n<Data>\nab", "CBArray::Load: Failed to load byte data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = c.name;
    // Fixture names are turned into full paths. Other cases with content are written first; the
    // empty name and missing.dat have none and are left alone, while empty.dat must exist with no
    // bytes and so is named explicitly.
    if (path.rfind("cell_array/", 0) == 0)
      path = FixturePath(path);
    else if (!c.content.empty() || path == "empty.dat")
      WriteTextFile(path, c.content);
    CBArray a;
    MakeGrid(&a, {"ab", "cd"});
    std::uint8_t* before = nullptr;
    a.GetDataOut(&before);
    EXPECT_EQ(a.Load(path.c_str()), 0);
    EXPECT_STREQ(GetLastErrorText(), c.error);
    std::uint8_t* after = nullptr;
    a.GetDataOut(&after);
    // The same pointer and the same cells show that a failed load neither swaps the buffer nor
    // writes part of the file into it.
    EXPECT_EQ(after, before);
    EXPECT_EQ(GridRows(a), (Rows{"ab", "cd"}));
  }
  CBArray a;
  // A null name is reported with the same text as an empty one.
  EXPECT_EQ(a.Load(nullptr), 0);
  EXPECT_STREQ(GetLastErrorText(), "CBArray::Load: Empty string invalid file name");
}

TEST_F(CellArrayFile, SaveFailures) {
  CBArray a;
  EXPECT_EQ(a.Save("empty.til"), 0) << "an empty array writes no file";
  EXPECT_STREQ(GetLastErrorText(), "CBArray::Save: Failed to save byte data");
  // The failure must come before the file is created, or an empty file would be left behind.
  EXPECT_FALSE(FileExists("empty.til"));
  ASSERT_EQ(a.Create(1, 1, 1), 1);
  EXPECT_EQ(a.Save("no/such/dir/a.til"), 0);
  EXPECT_STREQ(GetLastErrorText(), "CBArray::Save: Failed to open file \"no/such/dir/a.til\"");
}

// --- drawing ---

TEST(CellArrayDraw, LinesPlotOneCellPerMajorStepBothEndsIncluded) {
  struct Drawn {
    int x1, y1, x2, y2, truncate;
    float offset;
    std::vector<std::pair<int, int>> cells;
  };
  // The first line climbs 1 over 3 steps, so y is 0, 0.33, 0.67, 1. Adding 0.5 and dropping the
  // fraction gives rows 0, 0, 1, 1; truncating alone gives 0, 0, 0, 1. With offset 0.5 the steps
  // count from 0.5, so y is 0.17, 0.5, 0.83, 1.17 and rounds to 0, 1, 1, 1.
  const Drawn lines[] = {
      {0, 0, 3, 1, 0, 0.0f, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {3, 1, 0, 0, 0, 0.0f, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},  // ends ordered by the major axis
      {0, 0, 3, 1, 1, 0.0f, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},  // truncated
      {0, 0, 1, 3, 0, 0.0f, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},  // y is the major axis
      {0, 3, 2, 1, 0, 0.0f, {{0, 3}, {1, 2}, {2, 1}}},          // a tie runs along x
      {0, 0, 3, 1, 0, 0.5f, {{0, 0}, {1, 1}, {2, 1}, {3, 1}}},  // shifted half a step along the slope
      {2, 2, 2, 2, 0, 0.0f, {{2, 2}}},
  };
  for (const Drawn& l : lines) {
    SCOPED_TRACE(testing::Message() << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2 << " t" << l.truncate
                                    << " o" << l.offset);
    CBArray a;
    MakeGrid(&a, Blank(4, 4));
    ASSERT_EQ(a.DrawLineOffset(&kInk, l.x1, l.y1, l.x2, l.y2, l.truncate, l.offset), 1);
    Rows want = Blank(4, 4);
    for (auto [x, y] : l.cells) want[y][x] = kInk;
    EXPECT_EQ(GridRows(a), want);
  }
  CBArray a;
  MakeGrid(&a, Blank(4, 4));
  // An end outside the array refuses the whole line: x = 4 is one past the last column, and
  // nothing is clipped or drawn.
  EXPECT_EQ(a.DrawLine(&kInk, 0, 0, 4, 1), 0);
  EXPECT_EQ(a.DrawLineEx(&kInk, -1, 0, 3, 3, 0), 0);
  EXPECT_EQ(GridRows(a), Blank(4, 4));
}

TEST(CellArrayDraw, OffsetLineDropsCellsPushedOffTheArray) {
  CBArray a;
  MakeGrid(&a, Blank(4, 2));
  // Both ends are inside, so the line is accepted, but an offset of 3 steps raises y by 1. The
  // rounded rows are 1, 1, 2, 2, and the array has no row 2, so the last two cells are dropped.
  ASSERT_EQ(a.DrawLineOffset(&kInk, 0, 0, 3, 1, 0, 3.0f), 1);
  EXPECT_EQ(GridRows(a), (Rows{"....", "##.."}));
}

TEST(CellArrayDraw, LinesAndBoxesOfMultiByteValues) {
  CBArray a;
  ASSERT_EQ(a.Create(4, 3, 2), 1);
  a.Fill(0);
  const std::uint16_t v = 0x0102;
  EXPECT_EQ(a.HLine(&v, 3, 1, 0), 1) << "x2 < x1 draws nothing";
  // HLine takes x1, x2, y while VLine takes x, y1, y2. This call runs from row 2 to row 0 and,
  // like the one above, succeeds without drawing.
  EXPECT_EQ(a.VLine(&v, 0, 2, 0), 1);
  EXPECT_EQ(Bytes(a), std::string(24, '\0'));
  EXPECT_EQ(a.HLine(&v, 1, 4, 0), 0);
  EXPECT_EQ(a.VLine(&v, 0, 0, 3), 0);
  // FillBox accepts its corners in either order but refuses a box that reaches row 4 of a 3-row
  // array, without filling the part inside.
  EXPECT_EQ(a.FillBox(&v, 3, 2, 2, 4), 0);
  EXPECT_EQ(Bytes(a), std::string(24, '\0'));

  ASSERT_EQ(a.HLine(&v, 1, 2, 0), 1);
  ASSERT_EQ(a.VLine(&v, 0, 1, 2), 1);
  ASSERT_EQ(a.FillBox(&v, 3, 2, 2, 1), 1);
  std::string want;
  // Row 0 is 0110, from HLine over columns 1 to 2. Rows 1 and 2 are 1011: column 0 from VLine,
  // columns 2 to 3 from FillBox, whose corners were given in reverse.
  const char* cells = "011010111011";  // row by row
  for (const char* c = cells; *c; ++c) want += *c == '1' ? std::string("\x02\x01", 2) : std::string(2, '\0');
  EXPECT_EQ(Bytes(a), want);
}

TEST(CellArrayDraw, FillsRunFromTheLineToTheStopValueOrTheEdge) {
  struct Case {
    const char* what;
    Rows start;
    int x1, y1, x2, y2, flag;  // up or left
    bool vertical;
    Rows want;
  };
  // In the first case the line from 0,0 to 4,1 starts columns 0 and 1 at row 0 and columns 2 to 4
  // at row 1. Each column then fills downwards; column 2 meets X in row 2, so the cell below it
  // stays blank. The cell on the line itself is written without a test for the stop value, as the
  // third case shows.
  const Case cases[] = {
      {"down stops before X; last row written where no X", {".....", ".....", "..X..", "....."}, 0, 0, 4, 1, 0, true,
       {"##...", "#####", "##X##", "##.##"}},
      {"up", {"X....", ".....", ".X...", "....."}, 0, 3, 4, 3, 1, true, {"X.###", "#.###", "#X###", "#####"}},
      {"line cell over a stop is written", {"..", "X."}, 0, 1, 1, 1, 0, true, {"..", "##"}},
      {"right", {"...X.", ".....", "....."}, 0, 0, 2, 2, 0, false, {"###X.", ".####", "..###"}},
      {"left, ends swapped", {".....", "X....", "....."}, 4, 2, 2, 0, 1, false, {"###..", "X###.", "#####"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CBArray a;
    MakeGrid(&a, c.start);
    // VFillFromLine starts once per column of the line and runs down or up, HFillFromLine once per
    // row and runs right or left. The closing 0 asks for rounding rather than truncation of the
    // line.
    int r = c.vertical ? a.VFillFromLine(&kInk, &kStop, c.x1, c.y1, c.x2, c.y2, c.flag, 0)
                       : a.HFillFromLine(&kInk, &kStop, c.x1, c.y1, c.x2, c.y2, c.flag, 0);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(GridRows(a), c.want);
  }
  CBArray a;
  MakeGrid(&a, Blank(3, 3));
  // x2 = 3 lies outside the 3 columns. The next call lacks a stop value, which is required as
  // well.
  EXPECT_EQ(a.VFillFromLine(&kInk, &kStop, 0, 0, 3, 0, 0, 0), 0);
  EXPECT_EQ(a.HFillFromLine(&kInk, nullptr, 0, 0, 2, 2, 0, 0), 0);
  EXPECT_EQ(GridRows(a), Blank(3, 3));
}

TEST(CellArrayDraw, FillFromColumnByMode) {
  const Rows start = {"X.....X", "..X.X..", "......."};
  const Rows want[] = {
      {"X..###X", "..X#X..", "...####"},  // 0: right
      {"X###..X", "..X#X..", "####..."},  // 1: left
      {"X#####X", "..X#X..", "#######"},  // 2: right, then left
  };
  for (int mode = 0; mode < 3; ++mode) {
    CBArray a;
    MakeGrid(&a, start);
    // The arguments after the values are the column, the two ends of the row range and the mode.
    // The rows come as 2, 0 to show that their order does not matter.
    ASSERT_EQ(a.HFillFromColumn(&kInk, &kStop, 3, 2, 0, mode), 1) << mode;
    EXPECT_EQ(GridRows(a), want[mode]) << mode;
  }
  CBArray a;
  MakeGrid(&a, start);
  // Mode 3 is past the last mode; in the next call row 3 is past the last row.
  EXPECT_EQ(a.HFillFromColumn(&kInk, &kStop, 3, 0, 2, 3), 0);
  EXPECT_EQ(a.HFillFromColumn(&kInk, &kStop, 3, 0, 3, 0), 0);
  EXPECT_EQ(GridRows(a), start);
}

TEST(CellArrayDraw, DotPatterns) {
  CBArray a;
  MakeGrid(&a, Blank(7, 5));
  // Box 1,0 6x5: skip 1 row and 1 column, then a dot every 3rd column and every 2nd row.
  ASSERT_EQ(a.DotPatternBox(1, 0, 6, 5, &kInk, 2, 1, 1, 1), 1);
  // A gap of 2 columns makes a step of 3: the dots start at 1 + 1 = 2, then 5, and 8 is beyond the
  // box. A gap of 1 row gives rows 1 and 3.
  EXPECT_EQ(GridRows(a), (Rows{".......", "..#..#.", ".......", "..#..#.", "......."}));

  CBArray s;
  MakeGrid(&s, Blank(7, 5));
  // The pattern is chosen in unscaled cells and then enlarged. Box columns 0 and 2 become blocks 2
  // wide at x = 1 + 0 and 1 + 4. Box row 1 starts at 2.5, truncated to 2, and its height of 2.5 is
  // truncated to 2, which covers rows 2 and 3.
  ASSERT_EQ(s.DotPatternBoxScaled(1, 0, 3, 2, &kInk, 1, 0, 0, 1, 2.0f, 2.5f), 1);
  EXPECT_EQ(GridRows(s), (Rows{".......", ".......", ".##..##", ".##..##", "......."}));

  // The first two boxes pass the right and the bottom edge by one, the third starts left of the
  // array and the fourth has a negative width.
  for (auto [x, y, w, h] : {std::tuple{1, 0, 7, 5}, {0, 1, 7, 5}, {-1, 0, 2, 2}, {0, 0, -1, 2}}) {
    EXPECT_EQ(a.DotPatternBox(x, y, w, h, &kInk, 0, 0, 0, 0), 0) << x << "," << y << " " << w << "x" << h;
  }
  EXPECT_EQ(s.DotPatternBoxScaled(1, 0, 3, 2, &kInk, 0, 0, 0, 0, 2.4f, 1.0f), 0) << "1 + 3 x 2.4 - 1 >= 7";
}

// --- copies ---

TEST(CellArrayCopy, ScaledBlitPlacesTruncatedBlocksAndSkipsTheKey) {
  struct Case {
    const char* what;
    int x, y;
    float sx, sy;
    const char* key;
    int mirror;
    Rows want;
  };
  // At scale 1.9 the source columns 0, 1, 2 fall at 0, 1.9 and 3.8, truncated to 0, 1 and 3, and a
  // block is truncated to one cell, so column 2 stays blank. At offset -1 with scale 2 the first
  // block covers -1 and 0, of which one column and one row remain.
  const Case cases[] = {
      {"scale 1.9: 1x1 cells at truncated positions", 0, 0, 1.9f, 1.9f, nullptr, 0,
       {"ab.k..", "cd.e..", "......", "......"}},
      {"scale 2: 2x2 blocks", 1, 0, 2.0f, 2.0f, nullptr, 0, {".aabbk", ".aabbk", ".ccdde", ".ccdde"}},
      {"key skipped", 0, 1, 1.0f, 1.0f, "k", 0, {"......", "ab....", "cde...", "......"}},
      {"rows read right to left", 0, 0, 1.0f, 2.0f, nullptr, 1, {"kba...", "kba...", "edc...", "edc..."}},
      {"clipped at the top left", -1, -1, 2.0f, 2.0f, nullptr, 0, {"abbkk.", "cddee.", "cddee.", "......"}},
      {"clipped at the bottom right", 4, 3, 1.0f, 1.0f, nullptr, 0, {"......", "......", "......", "....ab"}},
      {"far outside", 100, -100, 1.0f, 1.0f, nullptr, 0, Blank(6, 4)},
  };
  CBArray src;
  MakeGrid(&src, {"abk", "cde"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CBArray a;
    MakeGrid(&a, Blank(6, 4));
    // Clipping is not a failure: the result is 1 even for the case in which no cell lands on the
    // array.
    EXPECT_EQ(a.ScaledBlitEx(&src, c.x, c.y, c.sx, c.sy, c.key, c.mirror), 1);
    EXPECT_EQ(GridRows(a), c.want);
  }
  CBArray a, wide, empty;
  MakeGrid(&a, Blank(6, 4));
  ASSERT_EQ(wide.Create(1, 1, 2), 1);
  EXPECT_EQ(a.ScaledBlit(&wide, 0, 0, 1.0f, 1.0f, nullptr), 0) << "cell sizes differ";
  EXPECT_EQ(a.ScaledBlit(&empty, 0, 0, 1.0f, 1.0f, nullptr), 0);
  EXPECT_EQ(a.ScaledBlit(&src, 0, 0, 1e30f, 1e30f, nullptr), 1) << "a huge scale is one clipped block";
  EXPECT_EQ(GridRows(a), Rows(4, "aaaaaa"));
}

TEST(CellArrayCopy, CopyRegionClipsToBothArrays) {
  struct Case {
    const char* what;
    int dx, dy, sx1, sy1, sx2, sy2;
    Rows want;
  };
  // Clipping the source moves the destination too. A rectangle from x = -1 placed at 0 puts source
  // column 0 at destination column 1, hence ".ijk" with the l cut off at the right. In the third
  // case source row 2 is the one that lands on row 0.
  const Case cases[] = {
      {"corners in any order", 1, 1, 2, 1, 1, 0, {"....", ".bc.", ".fg."}},
      {"clipped at the right and bottom", 2, 1, 0, 0, 3, 2, {"....", "..ab", "..ef"}},
      {"clipped at the left and top", -1, -2, 0, 0, 3, 2, {"jkl.", "....", "...."}},
      {"source rectangle beyond the source", 0, 0, -1, 2, 9, 9, {".ijk", "....", "...."}},
      {"nothing left", 4, 0, 0, 0, 3, 2, Blank(4, 3)},
  };
  CBArray src;
  MakeGrid(&src, {"abcd", "efgh", "ijkl"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CBArray a;
    MakeGrid(&a, Blank(4, 3));
    EXPECT_EQ(a.CopyRegion(&src, c.dx, c.dy, c.sx1, c.sy1, c.sx2, c.sy2), 1);
    EXPECT_EQ(GridRows(a), c.want);
  }
  CBArray pixels;
  ASSERT_EQ(pixels.Create(4, 3, 4), 1);
  // The cell sizes differ, 4 bytes against 1, so the copy is refused.
  EXPECT_EQ(pixels.CopyRegion(&src, 0, 0, 0, 0, 1, 1), 0);

  CBArray self;
  MakeGrid(&self, {"abcd", "efgh", "ijkl"});
  // The order of the copying matters. Going from the top, row 1 would turn into "eabc" before it
  // was read, and row 2 would end as "ieab" instead of "iefg".
  ASSERT_EQ(self.CopyRegion(&self, 1, 1, 0, 0, 2, 1), 1) << "overlapping, moving down and right";
  EXPECT_EQ(GridRows(self), (Rows{"abcd", "eabc", "iefg"}));
}

TEST(CellArrayCopy, CopyNonKeyAndReplaceValue) {
  CBArray a;
  MakeGrid(&a, {"abc", "def"});
  const char src[] = "x.y..z";
  // The source comes without a size, so it must supply one cell for each cell of the array, here 3
  // x 2 = 6. Cells equal to the key leave the old value standing.
  ASSERT_EQ(a.CopyNonKey(src, "."), 1);
  EXPECT_EQ(GridRows(a), (Rows{"xby", "dez"}));
  EXPECT_EQ(a.CopyNonKey(nullptr, "."), 0);

  CBArray p;
  ASSERT_EQ(p.Create(3, 1, 2), 1);
  ASSERT_EQ(p.SetData("abacba"), 1);
  ASSERT_EQ(p.ReplaceValue("ab", "zz"), 1);
  // The cells are "ab", "ac" and "ba". The second shares its first byte with the searched value
  // but is compared as a whole, so it stays.
  EXPECT_EQ(Bytes(p), "zzacba") << "whole cells only";
  EXPECT_EQ(p.ReplaceValue(nullptr, "zz"), 0);
}

// --- mirror ---

TEST(CellArrayMirror, EachTypeOnASquare) {
  const Rows start = {"abc", "def", "ghi"};
  // The expected grids follow the bits of the type: 2 swaps left and right, 4 swaps top and
  // bottom, and 1 transposes after them. Type 3 turns "abc", "def", "ghi" into "cba", "fed", "ihg"
  // and then into "cfi", "beh", "adg", a quarter turn to the left; type 5 is a quarter turn to the
  // right.
  const Rows want[] = {
      {"adg", "beh", "cfi"},  // 1 transpose
      {"cba", "fed", "ihg"},  // 2 left-right
      {"cfi", "beh", "adg"},  // 3
      {"ghi", "def", "abc"},  // 4 top-bottom
      {"gda", "heb", "ifc"},  // 5
      {"ihg", "fed", "cba"},  // 6 half turn
      {"ifc", "heb", "gda"},  // 7 anti-transpose
  };
  for (int type = 1; type <= 7; ++type) {
    CBArray a;
    MakeGrid(&a, start);
    ASSERT_EQ(a.Mirror(type), 1) << type;
    EXPECT_EQ(GridRows(a), want[type - 1]) << type;
  }
  CBArray a;
  MakeGrid(&a, start);
  EXPECT_EQ(a.Mirror(0), 0);
  EXPECT_EQ(a.Mirror(8), 0);
  EXPECT_EQ(GridRows(a), start);
}

TEST(CellArrayMirror, FlipsOnANonSquareAndRefusesTheAxisSwaps) {
  const Rows start = {"abcd", "efgh"};
  CBArray twice, half, both;
  MakeGrid(&twice, start);
  ASSERT_EQ(twice.Mirror(2), 1);
  ASSERT_EQ(twice.Mirror(2), 1);
  EXPECT_EQ(GridRows(twice), start);

  MakeGrid(&half, start);
  MakeGrid(&both, start);
  // A half turn equals a left-right flip followed by a top-bottom flip, which the other array does
  // in two calls.
  ASSERT_EQ(half.Mirror(6), 1);
  ASSERT_EQ(both.Mirror(2), 1);
  ASSERT_EQ(both.Mirror(4), 1);
  EXPECT_EQ(GridRows(half), (Rows{"hgfe", "dcba"}));
  EXPECT_EQ(GridRows(both), GridRows(half));

  // The odd types exchange rows and columns, so a 4 x 2 array would have to become 2 x 4. They are
  // refused, and half keeps the half turn made above.
  for (int type : {1, 3, 5, 7}) {
    EXPECT_EQ(half.Mirror(type), 0) << type;
    EXPECT_EQ(GridRows(half), (Rows{"hgfe", "dcba"}));
  }
}

// --- free routines ---

TEST(CellArrayRoutines, MatchGridCell) {
  const std::uint16_t grid[] = {1, 2, 3, 4, 5, 6};  // 3 x 2
  const std::uint16_t five = 5;
  // Cell 1,1 of a grid 3 wide is element 1 x 3 + 1 = 4, which holds 5.
  EXPECT_EQ(MatchGridCell(1, 1, &five, grid, 3, 2, 2), 1);
  EXPECT_EQ(MatchGridCell(0, 1, &five, grid, 3, 2, 2), 0);
  for (auto [x, y] : {std::pair{3, 0}, {0, 2}, {-1, 0}}) EXPECT_EQ(MatchGridCell(x, y, &five, grid, 3, 2, 2), 0);

  std::vector<std::uint16_t> big(200 * 200, 0);  // 80000 bytes
  // The last cell is element 39999, at byte offset 79998. An offset kept in 16 bits would end up
  // somewhere else, where the grid holds 0.
  big[199 * 200 + 199] = 7;
  const std::uint16_t seven = 7;
  EXPECT_EQ(MatchGridCell(199, 199, &seven, big.data(), 200, 200, 2), 1);
}

TEST(CellArrayRoutines, ParseStringArgTakesOneWordAtATime) {
  const char* text = "  first\tsecond\nthird  ";
  const char* cursor = text;
  char word[16];
  std::vector<std::string> words;
  for (int i = 0; i < 2; ++i) {
    // The call skips leading blanks, copies one word and moves the cursor, so repeated calls walk
    // through the text. The tab ends "first" just as a space would.
    ASSERT_EQ(ParseStringArg(&cursor, word, sizeof word), 1);
    words.push_back(word);
  }
  EXPECT_EQ(words, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(*cursor, '\n') << "a line break ends the word and is left";

  const char* cut = "abcdefghij";
  // A buffer of 5 takes four characters and the terminator. The cursor stops right after the
  // copied part, so the rest of the word is still there for the next call.
  ASSERT_EQ(ParseStringArg(&cut, word, 5), 1);
  EXPECT_STREQ(word, "abcd");
  EXPECT_STREQ(cut, "efghij");

  std::string longText = std::string(4000, ' ') + std::string(200, 'w');
  // Larger than the 4096-character limit, so the buffer cannot be what cuts the word. 4000 blanks
  // leave room for 96 letters.
  std::vector<char> out(5000);
  const char* at = longText.c_str();
  ASSERT_EQ(ParseStringArg(&at, out.data(), out.size()), 1);
  EXPECT_EQ(std::string(out.data()), std::string(96, 'w')) << "blanks and word count 4096 at most";
  EXPECT_EQ(at - longText.c_str(), 4096);
}

TEST(CellArrayRoutines, MakeAndSplitPixel) {
  std::uint8_t px[4];
  EXPECT_EQ(MakePixel(px, 10, 20, 30), px);
  // Blue, green, red and a zero: 30, 20 and 10 are 1e, 14 and 0a. The string needs its length
  // because of the final zero byte.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(px), 4), std::string("\x1e\x14\x0a\x00", 4));
  std::uint8_t r = 0, b = 0;
  // A null output is allowed and just leaves that component out; a null pixel, below, is refused.
  ASSERT_EQ(SplitPixel(px, &r, nullptr, &b), 1);
  EXPECT_EQ(r, 10);
  EXPECT_EQ(b, 30);
  EXPECT_EQ(SplitPixel(nullptr, &r, nullptr, &b), 0);
}

class CellArrayConsole : public ConsoleTest {};

TEST_F(CellArrayConsole, OnlyParseStringArgPrintsAndLoadLeavesItsTextToTheCaller) {
  CBArray a;
  EXPECT_EQ(a.Load("absent.til"), 0);
  EXPECT_EQ(a.Mirror(9), 0);
  // Checked before ParseStringArg is called, so the empty console text speaks for Load and Mirror
  // alone.
  EXPECT_EQ(AllText(), "");
  const char* cursor = "word";
  char out[8];
  EXPECT_EQ(ParseStringArg(nullptr, out, sizeof out), 0);
  EXPECT_EQ(ParseStringArg(&cursor, nullptr, 8), 0);
  EXPECT_TRUE(ShowsLine("ERROR (ParseStringArg): Missing param(s)")) << AllText();
}

namespace {

// The minor coordinate of a line's step as the engine has always computed it, in doubles.
int ReferenceMinor(int start, int diff, int major, int step, int truncate) {
  double minor = start;
  // A line of a single cell has major 0; the test avoids the division and leaves the start
  // coordinate.
  if (major != 0) minor += static_cast<double>(diff) * step / major;
  // The cast drops the fraction, so adding 0.5 rounds halves up: from 4 with diff -3 over 2 steps,
  // step 1 gives 2.5, which becomes 3. The value lies between the line's ends and so is not
  // negative.
  return static_cast<int>(truncate ? minor : minor + 0.5);
}

// The first four bytes of each cell, row by row, so cells must have at least 4 bytes. The stride
// is the cell size, which lets 4-byte and 8-byte arrays be compared with each other.
std::vector<std::uint32_t> Words(const CBArray& a) {
  int w = 0, h = 0, c = 0;
  a.GetSize(&w, &h, &c);
  std::uint8_t* data = nullptr;
  a.GetDataOut(&data);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < out.size(); ++i) std::memcpy(&out[i], data + i * c, 4);
  return out;
}

}  // namespace

// Lines step their minor coordinate in integers; every cell must be the one the doubles give.
TEST(CellArray, LinesLandOnTheCellsTheDoubleFormulaGives) {
  CBArray a;
  ASSERT_EQ(a.Create(97, 61, 4), 1);
  const std::uint32_t on = 0x00ABCDEF;
  std::uint32_t seed = 7;
  // A fixed seed makes the same lines on every run, so a failure can be repeated. The result lies
  // in 0 to n - 1 and is taken from the upper bits of the state.
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
  };
  for (int line = 0; line < 400; ++line) {
    int x1 = next(97), y1 = next(61), x2 = next(97), y2 = next(61);
    const int truncate = line % 2;
    a.Fill(0);
    ASSERT_EQ(a.DrawLineEx(&on, x1, y1, x2, y2, truncate), 1);
    std::vector<std::uint32_t> want(97 * 61, 0);
    // A tie counts as running along x, and the ends are swapped so that the major coordinate
    // rises. The reference must do the same, because rounding from the other end can pick
    // different cells.
    const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    if ((xMajor && x2 < x1) || (!xMajor && y2 < y1)) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    if (xMajor)
      for (int i = 0; i <= x2 - x1; ++i) want[ReferenceMinor(y1, y2 - y1, x2 - x1, i, truncate) * 97 + x1 + i] = on;
    else
      for (int i = 0; i <= y2 - y1; ++i) want[(y1 + i) * 97 + ReferenceMinor(x1, x2 - x1, y2 - y1, i, truncate)] = on;
    ASSERT_EQ(Words(a), want) << "line " << x1 << "," << y1 << " - " << x2 << "," << y2 << " truncate " << truncate;
    // A fill from the line, steep or not, starts in each column at the cell the doubles give
    // (its stop colour is nowhere, so it runs to the last row).
    if (x2 < x1) {
      // The fill works column by column, so even a steep line now needs its ends ordered by x. A
      // vertical line is left as it is and fills its one column from y1, the upper end after the
      // earlier swap.
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const std::uint32_t nowhere = 0x00FFFFFF;
    a.Fill(0);
    ASSERT_EQ(a.VFillFromLine(&on, &nowhere, x1, y1, x2, y2, 0, truncate), 1);
    std::fill(want.begin(), want.end(), 0u);
    for (int x = x1; x <= x2; ++x)
      for (int y = ReferenceMinor(y1, y2 - y1, x2 - x1, x - x1, truncate); y < 61; ++y) want[y * 97 + x] = on;
    ASSERT_EQ(Words(a), want) << "fill " << x1 << "," << y1 << " - " << x2 << "," << y2 << " truncate " << truncate;
  }
}

// Pixels (4-byte cells) are filled by their own faster loops: the same shapes drawn into cells
// of 8 bytes, which take the plain loops, must come out the same.
TEST(CellArray, PixelFillsMatchTheFillsOfOtherCellSizes) {
  CBArray four, eight;
  ASSERT_EQ(four.Create(50, 40, 4), 1);
  ASSERT_EQ(eight.Create(50, 40, 8), 1);
  const std::uint32_t colours[3] = {0x00112233, 0x00445566, 0};
  std::uint8_t wide[3][8];
  for (int i = 0; i < 3; ++i) {
    std::memcpy(wide[i], &colours[i], 4);
    // The upper half is zero, so two 8-byte cells are equal exactly when their colours are, and
    // stop tests agree at both sizes.
    std::memset(wide[i] + 4, 0, 4);
  }
  // Runs the same drawing on both arrays, handing each the fill value and the stop value in its
  // own cell size.
  auto both = [&](auto draw) {
    draw(four, static_cast<const void*>(&colours[0]), static_cast<const void*>(&colours[1]));
    draw(eight, static_cast<const void*>(wide[0]), static_cast<const void*>(wide[1]));
  };
  std::uint32_t seed = 11;
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
  };
  for (int round = 0; round < 60; ++round) {
    four.Fill(0);
    eight.Fill(0);
    // Some walls of the stop colour, then a fill of each kind that runs into them.
    for (int k = 0; k < 6; ++k) {
      const int x1 = next(50), y1 = next(40), x2 = next(50), y2 = next(40);
      both([&](CBArray& a, const void*, const void* stop) { a.DrawLine(stop, x1, y1, x2, y2); });
    }
    const int x1 = next(50), y1 = next(40), x2 = next(50), y2 = next(40), mode = next(4);
    both([&](CBArray& a, const void* value, const void* stop) {
      // The fills run on top of one another, so later ones also cross cells that earlier ones have
      // filled. Any nonzero flag counts as set, so mode & 2 may be 2; mode % 3 stays within the
      // three column modes.
      a.VFillFromLine(value, stop, x1, y1, x2, y2, mode & 1, mode & 2);
      a.HFillFromLine(value, stop, x2, y1, x1, y2, mode & 2, mode & 1);
      a.HFillFromColumn(value, stop, x1, std::min(y1, y2), std::max(y1, y2), mode % 3);
      a.FillBox(value, x2, y2, x1, y1);
    });
    std::vector<std::uint32_t> wideWords(50 * 40);
    std::uint8_t* data = nullptr;
    eight.GetDataOut(&data);
    // Takes the colour from every 8-byte cell and leaves the zero half out, to match the 4-byte
    // words.
    for (std::size_t i = 0; i < wideWords.size(); ++i) std::memcpy(&wideWords[i], data + i * 8, 4);
    ASSERT_EQ(Words(four), wideWords) << "round " << round;
  }
}

// A fill from a line in a row (or a column) of pixels stops at the first stop cell in its way,
// wherever that lies: inside the wide blocks the pixel loops compare at once, in the last one,
// over cells already filled, or nowhere. The same fill in 8-byte cells takes the plain loop.
TEST(CellArray, PixelFillsStopAtTheFirstStopCellWhereverItLies) {
  // 41 is one more than a multiple of 8, so a run over the full length does not divide evenly into
  // blocks of 2, 4 or 8 cells.
  constexpr int kLength = 41;
  const std::uint32_t fill = 0x00112233, stop = 0x00445566, other = 0x00778899;
  std::uint8_t wide[3][8] = {};
  std::memcpy(wide[0], &fill, 4);
  std::memcpy(wide[1], &stop, 4);
  std::memcpy(wide[2], &other, 4);
  for (int vertical = 0; vertical < 2; ++vertical) {
    const int w = vertical ? 3 : kLength, h = vertical ? kLength : 3;
    CBArray four, eight;
    ASSERT_EQ(four.Create(w, h, 4), 1);
    ASSERT_EQ(eight.Create(w, h, 8), 1);
    // Starts at both ends and at two places between, in both directions, with the stop at each
    // position. This includes a stop behind the start, which the fill does not meet, and one under
    // the start cell, which is overwritten.
    for (int start : {0, 7, 20, kLength - 1})
      for (int dir : {-1, 1})
        for (int at = -1; at < kLength; ++at) {
          // The middle row (or column): other cells, the stop at one place (none for -1).
          for (int i = 0; i < kLength; ++i) {
            const int x = vertical ? 1 : i, y = vertical ? i : 1;
            // The middle row or column is rewritten for every combination, because the previous
            // fill has left its colour there.
            four.SetCell(i == at ? &stop : &other, x, y);
            eight.SetCell(wide[i == at ? 1 : 2], x, y);
          }
          const int x = vertical ? 1 : start, y = vertical ? start : 1;
          if (vertical) {
            // Both ends of the line are the same cell, so the call fills a single column, upwards
            // when dir is negative; the horizontal branch does the same for a single row.
            ASSERT_EQ(four.VFillFromLine(&fill, &stop, x, y, x, y, dir < 0, 0), 1);
            ASSERT_EQ(eight.VFillFromLine(wide[0], wide[1], x, y, x, y, dir < 0, 0), 1);
          } else {
            ASSERT_EQ(four.HFillFromLine(&fill, &stop, x, y, x, y, dir < 0, 0), 1);
            ASSERT_EQ(eight.HFillFromLine(wide[0], wide[1], x, y, x, y, dir < 0, 0), 1);
          }
          ASSERT_EQ(Words(four), Words(eight)) << (vertical ? "column" : "row") << " from " << start << " dir "
                                               << dir << " stop at " << at;
        }
  }
}
