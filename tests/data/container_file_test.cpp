#include "data/container_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/container.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/vehicle.h"
#include "framework/line_cursor.h"
#include "framework/text_display.h"
#include "framework/text_reader.h"
#include "support/console_fixture.h"
#include "support/temp_file.h"

namespace {

class ContainerFileTest : public ConsoleTest {
 protected:
  // The block as the object-list reader meets it: "INV:" read, its line's values, the rest
  // of the file after that line.
  std::unique_ptr<CIContainer> Read(const std::string& block) {
    WriteTextFile("block.dat", block);
    CTextReader reader;
    if (!reader.Open("block.dat") || !reader.NextToken()) return nullptr;
    const char* rest = reader.ReadLine();
    CLineCursor values(rest ? rest : "");
    return std::unique_ptr<CIContainer>(LoadContainerEntries(&reader, values));
  }
  static std::string Write(const CIContainer& container) {
    FilePtr file(std::tmpfile());
    EXPECT_EQ(SaveContainerEntries(file.get(), &container), 1);
    return Contents(file.get());
  }
};

// Items after one with charges, a vehicle or the check flag start an INVEX: line; reading
// the written block back gives the same block.
TEST_F(ContainerFileTest, ContinuationLinesAndInvexEntriesSurviveASave) {
  const std::string block =
      "INV: 4200; 1 2 3; 2 6 1\n"
      "CHARGES: 40\n"
      "INVEX: 3 15 1\n"
      "V: 9 2 1 1 30\n"
      "VNAME: \"Little Cloud\"\n"
      "SECCHECK\n"
      "INVEX: 4 9 2; 5 1 100\n"
      "END\n";
  std::unique_ptr<CIContainer> read = Read(block);
  ASSERT_NE(read, nullptr) << AllText();
  EXPECT_EQ(read->weight, 4200);
  EXPECT_EQ(Write(*read), block);
  const auto* boatItem = static_cast<const CGItem*>(read->contents.GetAt(2));
  ASSERT_NE(boatItem, nullptr);
  EXPECT_EQ(boatItem->itemFlags, kItemSecCheck);
  ASSERT_EQ(boatItem->contentsType, kItemVehicle);
  EXPECT_STREQ(static_cast<const CGVehicle*>(boatItem->contents)->ownName, "Little Cloud");

  CIContainer empty;
  EXPECT_EQ(Write(empty), "INV: 0\nEND\n");

  // A long line of entries is cut into INVEX: lines the reader takes whole.
  CIContainer full;
  for (int i = 0; i < 200; ++i) {
    auto* item = new CGItem;
    item->id = 65535;
    item->defId = 65535;
    item->quantity = -2147483647 - 1;
    full.contents.AddHead(item);
  }
  const std::string written = Write(full);
  for (std::size_t start = 0, end; (end = written.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LT(end - start, 4095u);
  std::unique_ptr<CIContainer> back = Read(written);
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back->contents.GetAt(199), nullptr);
  EXPECT_EQ(back->contents.GetAt(200), nullptr);
  EXPECT_EQ(AllText(), "");
}

TEST_F(ContainerFileTest, BadEntriesDropTheWholeContainer) {
  const struct {
    const char* block;
    const char* message;
  } cases[] = {
      {"INV:\nEND\n", "ERROR (LoadContainerEntries): Could not read weight"},
      {"INV: 10; 1 2\nEND\n", "ERROR (LoadLLInventoryEntry): Invalid syntax: 1 2"},
      {"INV: 10; 1 0 4\nEND\n", "ERROR: Must define type ID"},
      {"INV: 10\nCHARGES: 4\nEND\n", "ERROR (LoadInventorySecEntries): Failed"},
      {"INV: 10; 1 2 3\nVNAME: \"Boat\"\nEND\n", "ERROR (LoadInventorySecEntries): Failed"},
      {"INV: 10\nINVEX: x\nEND\n", "ERROR (LoadLLInventoryEntry): Invalid syntax: x"},
      // The charges of a dropped entry are not the item's before it.
      {"INV: 10; 1 2 3; 2 70000 1\nCHARGES: 4\nEND\n", "ERROR (LoadInventorySecEntries): Failed"},
  };
  for (const auto& c : cases) {
    display->Clear();
    EXPECT_EQ(Read(c.block), nullptr) << c.block;
    EXPECT_TRUE(ShowsLine(c.message)) << c.block << AllText();
  }
  // A block that the file leaves open keeps what was read; other keywords are skipped.
  std::unique_ptr<CIContainer> open = Read("INV: 5; 1 2 3\nNOTAKEYWORD 4\nINVEX: 2 2 2");
  ASSERT_NE(open, nullptr);
  EXPECT_NE(open->contents.GetAt(1), nullptr);
  EXPECT_EQ(SaveContainerEntries(nullptr, open.get()), 0);
  EXPECT_TRUE(ShowsLine("ERROR (SaveContainerEntries): Missing parameter (file handle)"));
}

}  // namespace
