// Morale: what one roll spends, how the categories are brought back in line with the total,
// gains under a cap, and the morale line of the stats screen.
#include "rules/pc_morale.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/pc.h"
#include "framework/data_buffer.h"
#include "support/console_fixture.h"

namespace {

// Tests how a character's morale total and its list of category points are kept in step.
// SetCategories gives the character a fresh list and a total, which may disagree on purpose, and
// Category reads or writes one entry. The tests then spend from the total, let Update settle the
// difference, add points under a cap and print the result. Error messages are compared as well, so
// a refused call must report itself once.
class PCMoraleTest : public ConsoleTest {
 protected:
  // Replaces the old list, so one test can run several cases on the same character. The entries
  // are 2 bytes each, to match the 16-bit view that Category takes of the buffer.
  void SetCategories(const std::vector<int>& points, int total) {
    delete pc.moraleCategories;
    pc.moraleCategories = new CDataBuffer;
    ASSERT_NE(pc.moraleCategories->Init(static_cast<int>(points.size()), 2), nullptr);
    for (std::size_t i = 0; i < points.size(); ++i) Category(static_cast<int>(i)) = static_cast<std::int16_t>(points[i]);
    pc.morale = static_cast<std::int16_t>(total);
  }
  // Valid only after SetCategories, since it reads the buffer without a null or range check.
  std::int16_t& Category(int i) { return static_cast<std::int16_t*>(pc.moraleCategories->data)[i]; }
  CGPC pc;
  CPCMorale morale;
};

TEST_F(PCMoraleTest, UseSpendsTheShareOfOneRoll) {
  struct Case {
    int total;
    int spent;
  };
  // 10 % of 7 truncates to 0: one point is spent anyway; 100 spends the maximum of 5.
  const Case cases[] = {{7, 1}, {100, 5}, {30, 3}, {1, 1}, {0, 0}, {-4, 0}};
  // The total carries no state between cases. A total of 0 or below spends nothing, so the minimum
  // of one point never pushes it further down.
  for (const Case& c : cases) {
    pc.morale = static_cast<std::int16_t>(c.total);
    EXPECT_EQ(morale.Use(&pc), c.spent) << c.total;
    EXPECT_EQ(pc.morale, c.total - c.spent) << c.total;
  }
  EXPECT_EQ(morale.Use(nullptr), 0);
  EXPECT_EQ(AllText(), "ERROR (CPCMorale::Use): Missing parameter\n");
}

TEST_F(PCMoraleTest, UpdateTakesTheExcessFromTheCategories) {
  struct Case {
    std::vector<int> categories;
    int total;
    int result;
    std::vector<int> after;
    int totalAfter;
  };
  const Case cases[] = {
      {{6, 4}, 5, 1, {3, 2}, 5},    // first pass: 3 and 2
      {{3, 2}, 5, 1, {3, 2}, 5},    // already in line
      {{10, 0, 5}, 12, 1, {8, 0, 4}, 12},
      {{1, 1, 1}, 1, 1, {0, 0, 1}, 1},  // each share is at least 1
      {{2, 2}, 6, 0, {2, 2}, 4},    // fewer than the total: the total follows
  };
  // For 10, 0, 5 and a total of 12 the excess is 3 of 15, so the shares are 2, 0 and 1, giving 8,
  // 0, 4. For 1, 1, 1 and a total of 1 the excess is 2; the first two entries give one point each
  // and the third is left alone.
  for (const Case& c : cases) {
    SetCategories(c.categories, c.total);
    EXPECT_EQ(morale.Update(&pc), c.result);
    for (std::size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(Category(static_cast<int>(i)), c.after[i]) << i;
    EXPECT_EQ(pc.morale, c.totalAfter);
  }
  EXPECT_EQ(AllText(), "ERROR (CPCMorale::Update): Categories less than total; resetting total\n");
}

TEST_F(PCMoraleTest, AddGainsUnderTheCapAndShowsTheLine) {
  SetCategories({3, 2}, 5);
  EXPECT_EQ(morale.Add(&pc, 1, 4, 0), 1);
  EXPECT_EQ(Category(1), 6);
  EXPECT_EQ(pc.morale, 9);
  // Category 0 goes from 3 to the cap of 8 instead of 13, and the total rises by the 5 points
  // really gained, from 9 to 14.
  EXPECT_EQ(morale.Add(&pc, 0, 10, 8), 1);  // held at the cap
  EXPECT_EQ(Category(0), 8);
  EXPECT_EQ(pc.morale, 14);
  // A cap below the present value does not pull the category down, and the call still succeeds
  // with a gain of 0.
  EXPECT_EQ(morale.Add(&pc, 0, 2, 5), 1);  // above the cap already: nothing
  EXPECT_EQ(Category(0), 8);
  // Two categories make 0 and 1 the valid choices, so 2 is refused.
  EXPECT_EQ(morale.Add(&pc, 2, 1, 0), 0);
  EXPECT_EQ(morale.Add(&pc, 0, 0, 0), 0);
  EXPECT_EQ(morale.Display(&pc), 1);
  EXPECT_EQ(morale.Clear(&pc), 1);
  // After Clear the line shows the total without the bracketed categories.
  EXPECT_EQ(morale.Display(&pc), 1);
  EXPECT_EQ(Category(0), 0);
  EXPECT_EQ(AllText(),
            "You have gained 4 points of morale (category 1)\n"
            "You have gained 5 points of morale (category 0)\n"
            "You have gained 0 points of morale (category 0)\n"
            "ERROR (CPCMorale::Add): Category out of range (selection 2, range 0-2)\n"
            "ERROR (CPCMorale::Add): Amount must be 1 or greater (given: 0)\n"
            "Morale: 14 (8 6)\n"
            "Morale: 0\n");
}

TEST_F(PCMoraleTest, MissingListsAreReported) {
  EXPECT_EQ(morale.Update(&pc), 0);
  EXPECT_EQ(morale.Display(&pc), 1);  // nothing to show
  // A list object without data is a fault for Display too, whereas no list at all simply prints
  // nothing.
  pc.moraleCategories = new CDataBuffer;
  EXPECT_EQ(morale.Update(&pc), 0);
  EXPECT_EQ(morale.Display(&pc), 0);
  EXPECT_EQ(morale.Clear(nullptr), 0);
  EXPECT_EQ(AllText(),
            "ERROR (CPCMorale::Update): Missing parameter\n"
            "ERROR (CPCMorale::Update): List not initialized\n"
            "ERROR (CPCMorale::Display): List not initialized\n"
            "ERROR (CPCMorale::Clear): Missing parameter\n");
}

}  // namespace
