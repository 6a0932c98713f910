/*
 * Checks that a list of encounter infos survives being saved and loaded, and that one fault in a
 * file means no list at all. MakeInfo builds infos with filled spec lists, SaveZMEncList writes
 * them to save/Default1/egsaveN.dat, where N is its second argument, and LoadZMEncList reads them
 * back. Shape turns a list into plain values so that two lists can be compared by content. The
 * fixture creates the directory first and frees its own list at the end, while a loaded list is
 * freed by the test that asked for it.
 */
#include "rules/zm_enc_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/text_display.h"
#include "framework/vpi_linked_list.h"
#include "rules/rules_fixture.h"
#include "rules/zm_enc_info.h"

namespace {

// One info as (key, initial total, room, specs as (definition, amount)).
struct InfoShape {
  int key;
  int total;
  // The number of positions in the spec list, which can be larger than the number of specs in it.
  int room;
  std::vector<std::pair<int, int>> specs;
  bool operator==(const InfoShape&) const = default;
};

// A null list gives the same empty result as a list without nodes, so a comparison of shapes alone
// cannot tell a failed load from an empty list.
std::vector<InfoShape> Shape(const CVPILinkedList* list) {
  std::vector<InfoShape> out;
  for (const CVPILinkedList::Node* node = list ? list->head : nullptr; node; node = node->next) {
    const auto* info = static_cast<const ZMEncInfo*>(node->item);
    // The cast makes the key unsigned: one held as -1 would show as 65535.
    InfoShape shape{static_cast<std::uint16_t>(node->key), info->initialTotal, 0, {}};
    if (info->specs) {
      shape.room = info->specs->GetCount();
      // Positions run from 1 and may be empty; those are skipped here but still counted in the
      // room.
      for (int pos = 1; pos <= info->specs->GetCount(); ++pos)
        if (const CEncSpec* spec = info->specs->At(pos)) shape.specs.emplace_back(spec->defId, spec->amount);
    }
    out.push_back(shape);
  }
  return out;
}

ZMEncInfo* MakeInfo(int total, std::vector<std::pair<int, int>> specs) {
  auto* info = new ZMEncInfo;
  info->initialTotal = static_cast<std::int16_t>(total);
  info->specs = CreateEncSpecList(static_cast<int>(specs.size()));
  for (std::size_t i = 0; i < specs.size(); ++i) {
    auto* spec = new CEncSpec;
    spec->defId = static_cast<std::uint16_t>(specs[i].first);
    spec->amount = static_cast<std::int16_t>(specs[i].second);
    // The vector counts from 0 and the spec list from 1, hence the added 1. The list has exactly
    // as much room as there are specs.
    info->specs->SetAt(static_cast<int>(i) + 1, spec);
  }
  return info;
}

class ZMEncListTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    std::filesystem::create_directories("save/Default1");
  }
  void TearDown() override {
    // The fault test never sets the list, so this call also has to accept null.
    FreeZMEncList(list);
    RulesTest::TearDown();
  }
  CVPILinkedList* list = nullptr;
};

TEST_F(ZMEncListTest, RoundTripKeepsOrderKeysTotalsAndRooms) {
  list = new CVPILinkedList;
  // The goblins and their chief of which one goblin fell, and a second group behind it.
  list->Add(12, MakeInfo(4, {{3, 2}, {4, 1}}));
  list->Add(5, MakeInfo(2, {{6, 2}}));
  ASSERT_EQ(SaveZMEncList(1, 1, list), 1);
  // Each EI line carries key and initial total, SL the room, and each E line a definition and its
  // amount. The total 4 has to be stored, since the specs left add up to only 2 + 1 = 3.
  EXPECT_EQ(ReadTextFile("save/Default1/egsave1.dat"),
            "BRAXOLINDE1997 DATA V1\n\nEI: 12 4\nSL: 2\nE: 3 2\nE: 4 1\n\nEI: 5 2\nSL: 1\nE: 6 2\n");
  CVPILinkedList* loaded = LoadZMEncList(1, 1);
  EXPECT_EQ(Shape(loaded), Shape(list));
  FreeZMEncList(loaded);
  EXPECT_EQ(ShowsText("ERROR"), false);
}

TEST_F(ZMEncListTest, EmptyListRemovesTheMapsOldFile) {
  list = new CVPILinkedList;
  list->Add(7, MakeInfo(3, {{6, 3}}));
  ASSERT_EQ(SaveZMEncList(1, 2, list), 1);
  ASSERT_TRUE(std::filesystem::exists("save/Default1/egsave2.dat"));
  // The group was defeated since: nothing may bring it back under its old ID.
  RemoveZMEncInfo(list, 7);
  // Saving an empty list succeeds with 1 and deletes the file written above, and a null list is
  // treated the same way below.
  ASSERT_EQ(SaveZMEncList(1, 2, list), 1);
  EXPECT_FALSE(std::filesystem::exists("save/Default1/egsave2.dat"));
  EXPECT_EQ(SaveZMEncList(1, 2, nullptr), 1);
  EXPECT_EQ(LoadZMEncList(1, 2), nullptr);
}

TEST_F(ZMEncListTest, WriterSkipsWhatTheReaderWouldRefuse) {
  list = new CVPILinkedList;
  auto* bare = new ZMEncInfo;  // no spec list
  bare->initialTotal = 2;
  list->Add(3, bare);
  list->Add(4, MakeInfo(2, {{6, 0}, {7, 2}}));
  ASSERT_EQ(SaveZMEncList(1, 1, list), 1);
  CVPILinkedList* loaded = LoadZMEncList(1, 1);
  // Info 3 is left out entirely, having no spec list to write. Info 4 loses only the spec with
  // amount 0 and keeps its room of 2, so one position is empty after loading.
  EXPECT_EQ(Shape(loaded), (std::vector<InfoShape>{{4, 2, 2, {{7, 2}}}}));
  FreeZMEncList(loaded);
}

TEST_F(ZMEncListTest, AnyFaultDiscardsTheWholeList) {
  // Only the last row loads: comments and unknown keywords are passed over. In "fault after a good
  // info" the complete info 4 is discarded along with the bad one.
  const LoadCase cases[] = {
      {"id 0", "EI: 0 2\nSL: 1\nE: 6 2\n", false, "ERROR (LoadZMEncList): Invalid list ID 0"},
      {"total 0", "EI: 4 0\n", false, "ERROR (LoadZMEncList): Invalid original total 0"},
      {"room 0", "EI: 4 2\nSL: 0\n", false, "ERROR (LoadZMEncList): Invalid spec list buffer size 0"},
      {"room too large", "EI: 4 2\nSL: 65536\n", false, "ERROR (LoadZMEncList): Invalid spec list buffer size 65536"},
      {"spec id 0", "EI: 4 2\nSL: 1\nE: 0 2\n", false, "ERROR (LoadZMEncList): Invalid spec ID 0"},
      {"amount 0", "EI: 4 2\nSL: 1\nE: 6 0\n", false, "ERROR (LoadZMEncList): Invalid spec amount 0"},
      {"past the room", "EI: 4 2\nSL: 1\nE: 6 1\nE: 7 1\n", false,
       "ERROR (LoadZMEncList): Could not add spec object to list"},
      {"spec before room", "EI: 4 2\nE: 6 1\n", false, "ERROR (LoadZMEncList): Spec before its spec list"},
      {"fault after a good info", "EI: 4 2\nSL: 1\nE: 6 2\nEI: 5 -1\n", false,
       "ERROR (LoadZMEncList): Invalid original total -1"},
      {"other lines skipped", "# chasers\nXX: 1\nEI: 4 2\nSL: 1\nE: 6 2\n", true, nullptr},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    display->Clear();
    // The 9 in the file name must match the second argument of the load below.
    WriteTextFile("save/Default1/egsave9.dat", std::string("BRAXOLINDE1997 DATA V1\n") + c.text);
    CVPILinkedList* loaded = LoadZMEncList(1, 9);
    EXPECT_EQ(loaded != nullptr, c.loads);
    if (c.message) {
      EXPECT_TRUE(ShowsLine(c.message)) << AllText();
    }
    FreeZMEncList(loaded);
  }
}

TEST_F(ZMEncListTest, RemoveAndDebugListing) {
  list = new CVPILinkedList;
  list->Add(7, MakeInfo(4, {{3, 2}, {4, 1}}));
  list->Add(9, MakeInfo(1, {{6, 1}}));
  // Adds up the amounts, 2 + 1 = 3, rather than counting the two specs.
  EXPECT_EQ(CountSpecs(static_cast<ZMEncInfo*>(list->head->item)->specs), 3);
  // The 4 is a definition ID, not a position.
  EXPECT_EQ(FindSpec(static_cast<ZMEncInfo*>(list->head->item)->specs, 4)->amount, 1);
  EXPECT_EQ(RemoveZMEncInfo(list, 7), 1);
  // Removing a key that is no longer there changes nothing and returns 0.
  EXPECT_EQ(RemoveZMEncInfo(list, 7), 0);
  DebugZMEncList(list);
  // Key 9 directly after the heading shows that info 7 is gone.
  EXPECT_NE(AllText().find("List:\n9:\nOrig Total: 1\nSpec 6: 1"), std::string::npos) << AllText();
  RemoveZMEncInfo(list, 9);
  // Removing the last info leaves an empty list, not a null one, and the listing says so.
  DebugZMEncList(list);
  EXPECT_TRUE(ShowsLine("Empty"));
}

}  // namespace
