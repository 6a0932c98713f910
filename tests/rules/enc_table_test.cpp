/*
 * Checks random encounter tables from loading to choosing a creature and a place for it. A table
 * holds entries with running weight totals; Roll counts steps, tests the chance and picks an
 * entry, depending on its mode, and each pick raises the count of active encounters.
 * PickEncCreature and MatchEncEntry then narrow the choice by terrain through a check the caller
 * supplies. Scripted draws make each result exact, and the draw log shows when no number was drawn
 * at all. The last test covers the search for a free map position.
 */
#include "rules/enc_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/text_display.h"
#include "rules/enc_pick.h"
#include "rules/enc_table_loader.h"
#include "rules/random_location.h"
#include "rules/rules_fixture.h"

namespace {

class EncTableTest : public RulesTest {
 protected:
  std::unique_ptr<CGEncTable> Load(const std::string& text) {
    WriteTextFile("DATA1/enctab4.dat", text);
    CGEncTable* table = nullptr;
    const int result = LoadRandomEncTableFile(&table, 1, 4);
    // The result and the pointer must agree, on failure too: 1 comes with a table, 0 with null.
    EXPECT_EQ(result, table ? 1 : 0);
    // The loaded table belongs to the caller, so it is wrapped here to be deleted with the test's
    // variable.
    return std::unique_ptr<CGEncTable>(table);
  }
  std::vector<int> Draws() const {
    std::vector<int> results;
    for (const RandomDraw& d : GetRandomLog()) results.push_back(d.result);
    return results;
  }
};

TEST_F(EncTableTest, ReadsEntriesFlagsAndWeights) {
  // The first ENC stands before the header and is still read, so the loader must know the capacity
  // before it fills the table. Of the two ENCTABLE lines the first counts.
  auto table = Load(
      "# wolves and bandits\n"
      "ENC: 10 CREATURE 6\n"
      "TCAP: WATER\n"
      "TEMPDEF\n"
      "ENCTABLE: 2 3 40 5 and the rest\n"
      "ENC: 30 7 7 trailing words\n"
      "TCAP: 1001\n"
      "ENC: 5 SCRIPT 6\n"  // no room: its weight still counts
      "TEMPDEF\n"          // and it marks nothing
      "FILL\n"
      "AGRO: 3\n"
      "ENCTABLE: 9 9 9 9\n");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(AllText(), "ERROR (Random encounter table loader): Could not add entry\n");
  EXPECT_EQ(table->GetCapacity(), 2);
  EXPECT_EQ(table->period, 3);
  EXPECT_EQ(table->chance, 40);
  EXPECT_EQ(table->GetMax(), 5);
  // 10 + 30 + 5: the refused third entry is included, so the total is higher than the last stored
  // entry's 40.
  EXPECT_EQ(table->totalWeight, 45);
  EXPECT_EQ(table->fill, 1);
  EXPECT_EQ(table->agro, 3);
  const CGEncEntry* wolf = table->GetEntry(0);
  ASSERT_NE(wolf, nullptr);
  EXPECT_EQ(wolf->weight, 10);
  EXPECT_EQ(wolf->kind, kEncCreature);
  EXPECT_EQ(wolf->id, 6);
  EXPECT_EQ(wolf->terrain, 6);
  EXPECT_EQ(wolf->flags, kEncTempDef);
  const CGEncEntry* bandit = table->GetEntry(1);
  ASSERT_NE(bandit, nullptr);
  // An entry stores the running total and not its own weight, so the second one holds 10 + 30.
  EXPECT_EQ(bandit->weight, 40);
  EXPECT_EQ(bandit->kind, 7);
  EXPECT_EQ(bandit->terrain, 1001);
  // The TEMPDEF after the refused entry must not fall back on this one, the last that was added.
  EXPECT_EQ(bandit->flags, 0);
  EXPECT_EQ(table->GetEntry(2), nullptr);
  EXPECT_EQ(table->GetEntry(-1), nullptr);
}

TEST_F(EncTableTest, BadFilesAndLines) {
  // A short first header is not made good by a valid second one, and the table is refused. Bad ENC
  // lines cost just that entry. 2147483000 + 1000 would pass 2147483647, the largest signed 32-bit
  // number, so the second entry is turned down.
  const LoadCase cases[] = {
      {"no header", "ENC: 1 CREATURE 1\n", false, "No valid ENCTABLE: line"},
      {"short header", "ENCTABLE: 2 1 100\nENCTABLE: 2 1 100 1\n", false, "No valid ENCTABLE: line"},
      {"header on two lines", "ENCTABLE: 2 1\n100 1\n", false, "No valid ENCTABLE: line"},
      {"capacity too large", "ENCTABLE: 65536 1 100 1\n", false, "Invalid table size 65536"},
      {"capacity negative", "ENCTABLE: -1 1 100 1\n", false, "Invalid table size -1"},
      {"negative weight", "ENCTABLE: 2 1 100 1\nENC: -5 CREATURE 1\n", true, "Invalid weight -5"},
      {"weights past 32 bits", "ENCTABLE: 3 1 100 1\nENC: 2147483000 1 1\nENC: 1000 1 2\n", true,
       "Invalid weight 1000"},
      {"short entry", "ENCTABLE: 2 1 100 1\nENC: 5 CREATURE\n", true, "Invalid ENC line"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    display->Clear();
    auto table = Load(c.text);
    EXPECT_EQ(table != nullptr, c.loads);
    EXPECT_TRUE(ShowsText(c.message)) << AllText();
    if (table) {
      EXPECT_LE(table->GetEntryCount(), 1);
    }
  }
  CGEncTable* none = nullptr;
  EXPECT_EQ(LoadRandomEncTableFile(&none, 1, 99), 0);  // a missing file is silent
  EXPECT_EQ(none, nullptr);
}

// Four entries of weights 10, 30 (creatures), 0 and 20 (a script).
std::unique_ptr<CGEncTable> MakeTable(int period, int chance, int max) {
  auto table = std::make_unique<CGEncTable>();
  EXPECT_EQ(table->Init(4), 1);
  table->period = period;
  table->chance = chance;
  table->maxActive = max;
  // The running totals are 10, 40, 40 and 60: draws 1-10 pick the first entry, 11-40 the second
  // and 41-60 the last. The third shares its total with the second, so no draw reaches it.
  const int weights[] = {10, 30, 0, 20};
  const std::uint8_t kinds[] = {kEncCreature, kEncCreature, kEncCreature, kEncScript};
  for (int i = 0; i < 4; ++i) {
    CGEncEntry* entry = table->AddEntry(weights[i]);
    entry->kind = kinds[i];
    // The entries get definitions 6, 7, 8 and 9 in order, the numbers the terrain tests rely on.
    entry->id = static_cast<std::uint16_t>(6 + i);
  }
  return table;
}

TEST_F(EncTableTest, StepsRollOnEveryPeriodOnly) {
  auto table = MakeTable(3, 100, 10);
  // With a period of 3, two steps pass without a draw; the third takes two, first the chance and
  // then the pick.
  SetRandomScript({1, 1, 50, 10});
  EXPECT_EQ(table->Roll(kEncRollStep), nullptr);
  EXPECT_EQ(table->Roll(kEncRollStep), nullptr);
  EXPECT_TRUE(GetRandomLog().empty());
  EXPECT_EQ(table->Roll(kEncRollStep), table->GetEntry(0));  // chance 1, pick 1
  EXPECT_EQ(table->step, 0);
  EXPECT_EQ(table->Roll(kEncRollStep), nullptr);
  EXPECT_EQ(table->Roll(kEncRollStep), nullptr);
  EXPECT_EQ(table->Roll(kEncRollStep), table->GetEntry(0));  // chance 50, pick 10
  EXPECT_EQ(Draws(), (std::vector<int>{1, 1, 50, 10}));
  EXPECT_EQ(table->GetCount(), 2);
}

TEST_F(EncTableTest, MaximumStopsStepsAndFillsButNotPicks) {
  auto table = MakeTable(1, 100, 2);
  // Both rolls pass the chance of 100 and land in 11-40. That brings the count to the maximum of
  // 2, where steps and fills stop before drawing.
  SetRandomScript({100, 40, 100, 11});
  EXPECT_EQ(table->Roll(kEncRollStep), table->GetEntry(1));
  EXPECT_EQ(table->Roll(kEncRollStep), table->GetEntry(1));
  EXPECT_EQ(table->Roll(kEncRollStep), nullptr);
  EXPECT_EQ(table->Roll(kEncRollFill), nullptr);
  EXPECT_EQ(GetRandomLog().size(), 4u);  // a full table draws nothing
  table->DecCount();
  EXPECT_EQ(table->GetCount(), 1);

  auto none = MakeTable(1, 100, 0);
  // A pick ignores the maximum and tests no chance, so it takes a single draw, and the count rises
  // to 2 with a maximum of 0.
  SetRandomScript({60, 41});
  EXPECT_EQ(none->Roll(kEncRollStep), nullptr);
  EXPECT_EQ(none->Roll(kEncRollFill), nullptr);
  EXPECT_EQ(none->Roll(kEncRollPick), none->GetEntry(3));  // weight 0 is never picked
  EXPECT_EQ(none->Roll(kEncRollPick), none->GetEntry(3));
  EXPECT_EQ(none->GetCount(), 2);
  EXPECT_EQ(Draws(), (std::vector<int>{60, 41}));
}

TEST_F(EncTableTest, ChanceAndWeightsDecide) {
  auto table = MakeTable(1, 30, 100);
  // The lone 31 fails the chance of 30. After it come pairs of a passing 30 and a pick at the ends
  // of the ranges: 10, 11, 40 and 60.
  SetRandomScript({31, 30, 10, 30, 11, 30, 40, 30, 60});
  EXPECT_EQ(table->Roll(kEncRollStep), nullptr);  // 31 > chance
  const CGEncEntry* expected[] = {table->GetEntry(0), table->GetEntry(1), table->GetEntry(1), table->GetEntry(3)};
  for (const CGEncEntry* entry : expected) EXPECT_EQ(table->Roll(kEncRollStep), entry);
  // The third draw is the first pick, and its upper limit is the total weight, 10 + 30 + 0 + 20.
  EXPECT_EQ(GetRandomLog()[2].max, 60);

  // Weights 10 and 30: the second is three times as likely.
  auto pair = std::make_unique<CGEncTable>();
  pair->Init(2);
  pair->maxActive = 1 << 30;
  pair->AddEntry(10);
  pair->AddEntry(30);
  ResetRandom();
  // A fixed seed makes the sample repeatable. The standard deviation of the share over 4000 picks
  // is about 0.007, so 0.03 leaves room of more than four times that.
  SeedRandomWith(4242);
  int second = 0;
  for (int i = 0; i < 4000; ++i) second += pair->Roll(kEncRollPick) == pair->GetEntry(1);
  EXPECT_NEAR(second / 4000.0, 0.75, 0.03);
}

TEST_F(EncTableTest, EmptyOrWeightlessTablesPickNothing) {
  CGEncTable empty;
  empty.Init(0);
  empty.maxActive = 5;
  CGEncTable weightless;
  weightless.Init(1);
  weightless.maxActive = 5;
  weightless.AddEntry(0);
  // Draws are logged once a script is set, even an empty one; without this line the empty log
  // below would prove nothing.
  SetRandomScript({});
  EXPECT_EQ(empty.Roll(kEncRollPick), nullptr);
  EXPECT_EQ(weightless.Roll(kEncRollPick), nullptr);
  EXPECT_TRUE(GetRandomLog().empty());
  EXPECT_EQ(AllText(), "");
  EXPECT_EQ(weightless.GetCount(), 0);
}

TEST_F(EncTableTest, CountLimits) {
  auto table = MakeTable(1, 100, 3);
  table->SetEncCount(2);
  EXPECT_EQ(table->GetCount(), 2);
  table->SetEncCount(7);
  // A value above the maximum is reported but kept, while a negative one is reported and becomes
  // 0. DecCount does not go below 0 either.
  EXPECT_EQ(table->GetCount(), 7);
  EXPECT_TRUE(ShowsLine("ERROR (SetEncCount): Value outside limits (7 not in 0-3)"));
  table->SetEncCount(-4);
  EXPECT_EQ(table->GetCount(), 0);
  EXPECT_TRUE(ShowsLine("ERROR (SetEncCount): Value outside limits (-4 not in 0-3)"));
  table->DecCount();
  EXPECT_EQ(table->GetCount(), 0);
}

TEST_F(EncTableTest, PicksByTerrain) {
  auto table = MakeTable(1, 100, 10);
  // Entry 2 holds definition 8, which the check below does not know; as a trigger it is no longer
  // among the creatures to choose from.
  table->GetEntry(2)->kind = kEncTrigger;
  // Definition 6 stands on terrain 5 only, 7 on terrain 6 only; 8 and 9 have none.
  const EncTerrainCheck check = [](std::uint16_t def, std::uint16_t terrain) {
    if (def != 6 && def != 7) return kEncNoDefinition;
    return terrain == def - 1 ? kEncStands : kEncBlocked;
  };
  // The picks are 7, 6 and 7. On terrain 5 the last 7 is blocked, so the search goes through the
  // table and returns 6.
  SetRandomScript({40, 5, 40});
  EXPECT_EQ(PickEncCreature(table.get(), 6, check), 7);  // the picked water creature
  EXPECT_EQ(PickEncCreature(table.get(), 5, check), 6);  // picked 6 stands on land
  EXPECT_EQ(PickEncCreature(table.get(), 5, check), 6);  // 7 cannot: the first that can
  // A 0 for kind, definition or terrain leaves that condition out. With terrain 0 the check is not
  // needed, so the trigger matches although 8 has no definition; asked with terrain 6 it fails and
  // reports creature 8.
  EXPECT_EQ(MatchEncEntry(table.get(), kEncTrigger, 0, 0, check), table->GetEntry(2));
  EXPECT_EQ(MatchEncEntry(table.get(), 0, 7, 6, check), table->GetEntry(1));
  EXPECT_EQ(MatchEncEntry(table.get(), kEncCreature, 0, 7, check), nullptr);
  EXPECT_EQ(MatchEncEntry(table.get(), kEncTrigger, 0, 6, check), nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (GetRandomEncMatch): Could get def for creature 8"));
  EXPECT_EQ(PickEncCreature(nullptr, 5, check), 0);
  EXPECT_TRUE(ShowsLine("ERROR (GetRandomEncCreature): Missing param"));
  SetRandomScript({60});
  EXPECT_EQ(PickEncCreature(table.get(), 7, check), 0);  // the script entry, and no creature stands
  // Entry 3 holds number 9 but is a script, so its number must not be looked up as a creature
  // definition.
  EXPECT_FALSE(ShowsText("creature 9"));
}

TEST_F(EncTableTest, RandomLocationDrawsThenScans) {
  // A 4 x 3 map free only at (1, 2): ten draws miss, then the scan goes on from the last.
  std::vector<std::pair<int, int>> tried;
  const PlacementCheck blocked = [&](int x, int y) {
    tried.emplace_back(x, y);
    return x == 1 && y == 2 ? 0 : 1;
  };
  std::vector<int> draws;
  // The draws alternate between (3, 0) and (3, 1), so none hits the free tile and the tenth ends
  // at (3, 1).
  for (int i = 0; i < 10; ++i) draws.insert(draws.end(), {3, i % 2});
  SetRandomScript(draws);
  int x = -1, y = -1;
  ASSERT_EQ(FindRandomLocationOn(&x, &y, 4, 3, blocked), 1);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  ASSERT_EQ(tried.size(), 12u);  // after the last draw (3, 1): (0, 2), then (1, 2)
  // The upper limits are width - 1 and height - 1, since the positions count from 0.
  EXPECT_EQ(GetRandomLog()[0].max, 3);
  EXPECT_EQ(GetRandomLog()[1].max, 2);
  EXPECT_EQ(tried[10], (std::pair<int, int>{0, 2}));

  SetRandomScript({});
  tried.clear();
  // A map of one tile is refused without a draw, even though its tile is free.
  EXPECT_EQ(FindRandomLocationOn(&x, &y, 1, 1, [](int, int) { return 0; }), 0);
  EXPECT_TRUE(GetRandomLog().empty());
  // All blocked: 10 draws and n = 11 scanned positions, then none.
  EXPECT_EQ(FindRandomLocationOn(&x, &y, 4, 3, [&](int px, int py) { return blocked(px, py) || 1; }), 0);
  EXPECT_EQ(tried.size(), 21u);
}

}  // namespace
