// LoadCreateVTileSet: each fault and bound of VTSET.dat (the set freed: ASan watches), names
// and their bounds, and LoadCreateFPSets when either file fails.
#include "display/vtile_set_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "display/vframe_set.h"
#include "display/vtile.h"
#include "display/vtile_set.h"
#include "framework/text_display.h"
#include "support/console_fixture.h"

namespace {

// Writes VTSET.dat texts, loads them through LoadCreateVTileSet and checks either a null result
// with its exact error text or the values held by the loaded set. The fixture makes directory V
// under the working directory, LoadText puts the text there, and the returned TileSet hands its
// pointer to FreeVTileSet when it is reset or leaves scope. The last test works in DATA7 instead,
// because LoadCreateFPSets takes a number, and there the test frees both sets itself.
struct SetFree {
  void operator()(CVTileSet* set) const { FreeVTileSet(set); }
};
using TileSet = std::unique_ptr<CVTileSet, SetFree>;

class VTileSetLoaderTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    std::filesystem::create_directories("V");
  }
  // Each call replaces the same file, so a test can load many texts in turn without cleaning up
  // between them.
  TileSet LoadText(const std::string& text) {
    WriteTextFile("V/VTSET.dat", text);
    return TileSet(LoadCreateVTileSet("V", "VTSET.dat"));
  }
};

TEST_F(VTileSetLoaderTest, EachFaultFailsTheLoad) {
  const std::string tile = "TS: 2\nT: 1 3 3 BLOCKED LAND 0\n";
  struct Case {
    std::string text;
    int line;
  };
  const Case cases[] = {
      {"T: 1 1 1 BLOCKED LAND 0\n", 1},
      {"TS: 1\nTS: 1\n", 2},
      {"TS: 65536\n", 1},
      {"TS: x\n", 1},
      {"TS: 1\nT: 1 257 1 BLOCKED LAND 0\n", 2},
      {"TS: 1\nT: 1 1 257 BLOCKED LAND 0\n", 2},
      {"TS: 1\nT: 1 -1 1 BLOCKED LAND 0\n", 2},
      {"TS: 1\nT: 1 1 1 BLOCKED LAND\n", 2},
      {"TS: 1\nT: 1 1 1\n", 2},
      {"TS: 1\nT: 1 1 1 A B 0\nT: 2 1 1 A B 0\n", 3},
      {"TS: 1\nP: 0 1\n", 2},
      {tile + "P: 2 10 11 12 13\n", 3},
      {tile + "P: 3 1\n", 3},
      {tile + "P: -1 1\n", 3},
      {tile + "P: 0\n", 3},
      {tile + "CDEF: 1 ALL\n", 3},
      {tile + "CDEF: 65536\n", 3},
      {tile + "CDEF: x\n", 3},
      {tile + "C: 0\n", 3},
      {tile + "CDEF: 1\nC: 0\nC: 0\n", 5},
      {tile + "CDEF: 1\nC:\n", 4},
      {tile + "CDEF: 1\nC: 0 POS\n", 4},
      {tile + "CDEF: 1\nC: 0 DIS\n", 4},
      {tile + "CDEF: 1\nC: 0 DIS x-2\n", 4},
      {tile + "CDEF: 1\nC: 0 DIR\n", 4},
      {tile + "CDEF: 1\nC: 0 DIR POS 1\n", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The check below compares the whole display text, so the messages of the previous case must
    // go first.
    display->Clear();
    EXPECT_EQ(LoadText(c.text), nullptr);
    EXPECT_EQ(Flat(AllText()), "ERROR (LoadCreateVTileSet): Failed ERROR (LoadCreateVTileSet): Could not load "
                               "V/VTSET.dat, line " + std::to_string(c.line) + " ");
  }
}

TEST_F(VTileSetLoaderTest, BoundsNamesAndTheLinesThatPass) {
  const std::string longName(300, 'n');
  // These are the largest values that pass: 65535 tiles, 256 rows, 256 frames and 65535
  // conditions, each one below a value that fails in the test above.
  TileSet set = LoadText("TS: 65535\nT: 1 256 256 A B 65536\nP: 255 1 2\nCDEF: 65535 POS\nC: 300 POS 256 DIS 3-300\n"
                         "T: 2 0 0 A B 0 \"" + longName + "\"\nT: 3 1 1 A B 0 \"Half;way\"\nT: 4 1 1 A B 0 \"Open\n"
                         "CDEF: 0\nT: 5 1 1 A B 1 \"\"\n");
  ASSERT_NE(set, nullptr) << AllText();
  EXPECT_EQ(AllText(), "");
  const CVTile* big = set->GetByID(1);
  EXPECT_EQ(big->rows * big->framesPerRow, 65536);
  EXPECT_EQ(big->GetFrame(255, 1), 2);
  EXPECT_EQ(big->group, 0);  // 65536 kept in 16 bits
  // The count comes from CDEF, not from the "C:" lines: one line was given for 65535 conditions.
  ASSERT_EQ(big->conditionCount, 65535);
  const CVTCondition* c = big->GetCondition(0);
  EXPECT_EQ(c->row, 44);  // 300 in a byte
  // The file says 256, which leaves 0 in a byte.
  EXPECT_EQ(c->posKey, 0);
  EXPECT_EQ(c->disMode, kVTDistanceRange);  // 3 .. 44
  EXPECT_EQ(c->max, 44);
  EXPECT_EQ(std::string(set->GetByID(2)->GetName()), std::string(255, 'n'));
  // A semicolon ends the name even inside quotes.
  EXPECT_STREQ(set->GetByID(3)->GetName(), "Half");
  EXPECT_STREQ(set->GetByID(4)->GetName(), "Open");
  EXPECT_STREQ(set->GetByID(5)->GetName(), "");
  // "CDEF: 0" follows tile 4 and is accepted as no conditions.
  EXPECT_EQ(set->GetByID(4)->conditionCount, 0);
  // An empty set is a set.
  set = LoadText("TS: 0\n");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->capacity, 0);
}

TEST_F(VTileSetLoaderTest, AMissingFileIsSilentAndANameThatClimbsOutIsRefused) {
  EXPECT_EQ(LoadCreateVTileSet("V", "VTSET.dat"), nullptr);
  // A file without a "TS:" line gives no set, yet counts as no error.
  EXPECT_EQ(LoadText("# no set\n"), nullptr);
  EXPECT_EQ(AllText(), "");
  EXPECT_EQ(LoadCreateVTileSet("V", "..\\VTSET.dat"), nullptr);
  EXPECT_EQ(AllText(), "ERROR (LoadCreateVTileSet): Invalid file name: ..\\VTSET.dat\n");
}

// Both sets or neither: the frames are freed again when the tiles fail (ASan watches).
TEST_F(VTileSetLoaderTest, FirstPersonSetsLoadTogetherOrNotAtAll) {
  std::filesystem::create_directories("DATA7");
  WriteTextFile("DATA7/VFSET.dat", "FS: 1\nF: 1 1\nLINE 0 0 1 1\n");
  // Starting from a non-null value shows that a failed call itself sets both pointers to null.
  CVTileSet* tiles = reinterpret_cast<CVTileSet*>(1);
  CVFrameSet* frames = reinterpret_cast<CVFrameSet*>(1);
  EXPECT_EQ(LoadCreateFPSets(&tiles, &frames, 7), 0);  // no VTSET.dat
  EXPECT_EQ(tiles, nullptr);
  EXPECT_EQ(frames, nullptr);
  EXPECT_EQ(AllText(), "");

  // The frame file is still good here, so only the tile file can fail the pair.
  WriteTextFile("DATA7/VTSET.dat", "TS: 1\nP: 0 1\n");
  EXPECT_EQ(LoadCreateFPSets(&tiles, &frames, 7), 0);
  EXPECT_EQ(tiles, nullptr);
  EXPECT_EQ(frames, nullptr);
  EXPECT_NE(AllText().find("ERROR (LoadCreateVTileSet): Failed"), std::string::npos);

  WriteTextFile("DATA7/VTSET.dat", "TS: 1\nT: 19 1 1 BLOCKED BLOCKED 0 \"Wall\"\nP: 0 1\n");
  ASSERT_EQ(LoadCreateFPSets(&tiles, &frames, 7), 1);
  EXPECT_NE(tiles->GetByID(19), nullptr);
  EXPECT_NE(frames->GetByID(1), nullptr);
  FreeVTileSet(tiles);
  FreeVFrameSet(frames);

  // Now the tile file is good and the frame file is absent, the reverse of the first case.
  std::filesystem::remove("DATA7/VFSET.dat");
  display->Clear();
  EXPECT_EQ(LoadCreateFPSets(&tiles, &frames, 7), 0);
  EXPECT_EQ(tiles, nullptr);
  EXPECT_EQ(AllText(), "");
}

}  // namespace
