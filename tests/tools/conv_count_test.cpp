// The conversation-count tool: the counts of a map's creatures, their files, the total over
// the map files, and the bounds of its 16-bit list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/creature.h"
#include "data/npc_def.h"
#include "framework/text_display.h"
#include "support/console_fixture.h"
#include "tools/conv_count.h"

namespace {

class ConvCountTest : public ConsoleTest {
 protected:
  // What the display shows, its lines joined by blanks.
  std::string Shown() const {
    std::string text = Flat(AllText());
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  // Adds the text as one count file; 1/0 with what it printed.
  int Accumulate(const std::string& text) {
    WriteTextFile("count.txt", text);
    display->Clear();
    return TotalAccumConvCountFile(&list, "count.txt", &lowest, &highest);
  }
  CGConvCountResultList list;
  int lowest = 0, highest = 0;
};

TEST_F(ConvCountTest, CountFilesAddUpWithinTheirBounds) {
  const struct {
    const char* file;
    int result;
    const char* shown;
    int slots;  // of the list afterwards
  } cases[] = {
      {"LIST: 4\n2: 2\n", 1, "", 32},                       // a size below 32 still gives 32 slots
      {"LIST: 4\n2: 3\n# comment\n/*\n2: 9\n*/\n", 1, "", 32},  // 2 + 3
      {"2: 1\n", 1, "", 32},                                // no LIST: nothing added
      {"LIST: 4\nsee 2: 7 /*\n", 1, "", 32},                // a note: its later words are no entry
      {"LIST: 40\n7: 0\n", 0, "ERROR(TotalAccumConvCountFile): Invalid entry value \"0\"", 32},
      {"LIST: 40\n7:\n", 0, "ERROR(TotalAccumConvCountFile): Invalid entry", 32},
      {"LIST: 40\n0: 1\n", 0, "ERROR(TotalAccumConvCountFile): Invalid entry", 32},
      {"LIST: 40\n65536: 1\n", 0, "ERROR(TotalAccumConvCountFile): Invalid entry", 32},
      {"LIST: 40\n7: 32768\n", 0, "ERROR(TotalAccumConvCountFile): Invalid entry value \"32768\"", 32},
      {"LIST: 40\n2: 32767\n", 0, "ERROR(TotalAccumConvCountFile): Could not add entry for 2", 32},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Accumulate(c.file), c.result) << c.file;
    EXPECT_EQ(Shown(), c.shown) << c.file;
    EXPECT_EQ(list.GetSize(), c.slots) << c.file;
  }
  ASSERT_NE(list.Find(2), nullptr);
  EXPECT_EQ(list.Find(2)->count, 5);
  EXPECT_EQ(lowest, 2);
  EXPECT_EQ(highest, 2);
  CGConvCountResultList big;
  WriteTextFile("count.txt", "LIST: 40000\n1: 1\n");
  display->Clear();
  EXPECT_EQ(TotalAccumConvCountFile(&big, "count.txt", &lowest, &highest), 0);
  EXPECT_EQ(Shown(), "ERROR (CGConvCountResultList::Init): Invalid list size 40000");
}

TEST_F(ConvCountTest, AFullListGrowsBy32UpToItsLimit) {
  ASSERT_EQ(list.Init(32), 1);
  for (int key = 1; key <= 33; ++key) ASSERT_NE(list.FindOrAdd(static_cast<std::uint16_t>(key)), nullptr);
  EXPECT_EQ(list.GetSize(), 64);
  EXPECT_EQ(list.Find(33), list.FindOrAdd(33));
  EXPECT_EQ(list.Find(34), nullptr);
  CGConvCountResultList full;
  ASSERT_EQ(full.Init(kConvCountMaxSlots), 1);
  bool added = true;
  for (int key = 1; key <= kConvCountMaxSlots; ++key) added = added && full.FindOrAdd(static_cast<std::uint16_t>(key));
  ASSERT_TRUE(added);
  display->Clear();
  EXPECT_EQ(full.FindOrAdd(40000), nullptr);
  EXPECT_EQ(Shown(),
            "ERROR (CGConvCountResultList::FindOrAdd): Could not allocate new realloc list element size 32799");
  EXPECT_EQ(full.GetSize(), kConvCountMaxSlots);
  EXPECT_EQ(full.Init(0), 0);
}

TEST_F(ConvCountTest, AMapsCountsAreSavedAndTotalled) {
  CGNPCDef talker, mute;
  talker.conversationValue = 1;
  CCreatureList creatures;
  ASSERT_EQ(creatures.Init(4), 1);
  CGCreature a, b, c;
  a.npcDefId = 3, a.npcDef = &talker;
  b.npcDefId = 3, b.npcDef = &talker;
  c.npcDefId = 5, c.npcDef = &mute;
  creatures.SetAt(1, &a);
  creatures.SetAt(2, &b);
  creatures.SetAt(3, &c);
  // Without conversation data nothing is written.
  CCreatureList silent;
  ASSERT_EQ(silent.Init(2), 1);
  silent.SetAt(1, &c);
  EXPECT_EQ(ConvCountCreatureList(&silent, 7), 1);
  EXPECT_EQ(Shown(), "Conv list:");
  EXPECT_FALSE(std::filesystem::exists("Tool-ConvCount"));
  display->Clear();
  EXPECT_EQ(ConvCountCreatureList(&creatures, 7), 1);
  EXPECT_EQ(AllText(), "Conv list:\n3: 2\n");
  EXPECT_EQ(ReadTextFile("Tool-ConvCount/map7.txt"), "LIST: 4\n3: 2\n");
  WriteTextFile("Tool-ConvCount/map8.txt", "LIST: 2\n1: 4\n3: 3\n");
  // A write killed before its rename leaves its temporary: map 7 is still counted once.
  WriteTextFile("Tool-ConvCount/map7.txt.tmp", "LIST: 4\n3: 2\n");
  display->Clear();
  EXPECT_EQ(ConvCountTotal(1), 1);
  EXPECT_EQ(AllText(), "map7.txt\nmap8.txt\n1: 4\n3: 5\n");
  EXPECT_EQ(ReadTextFile("Tool-ConvCount/total.txt"), "LIST: 32\n1: 4\n3: 5\n");
  // A total that cannot be written names its file with "/" between names, as every message does.
  std::filesystem::create_directory("Tool-ConvCount/total.txt.tmp");
  display->Clear();
  EXPECT_EQ(ConvCountTotal(1), 0);
  EXPECT_TRUE(ShowsLine("ERROR (OutputCGConvCountResultList): Could not open Tool-ConvCount/total.txt")) << AllText();
  for (int i = 1; i <= 3; ++i) creatures.SetAt(i, nullptr);
  silent.SetAt(1, nullptr);
}

}  // namespace
