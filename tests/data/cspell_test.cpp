/*
 * Loads spell lists from small text files and then picks from them the spells a caster can pay
 * for. The loader keeps a current spell that SP:, REFID: and BVALUE: lines fill in, reports a line
 * it cannot use and goes on to the next. The selection routines walk an array of known spell IDs
 * in its own order and number the affordable ones from 1, so the listing and the lookup by number
 * must agree.
 */
#include "data/cspell.h"

#include <gtest/gtest.h>

#include "data/cspells_loader.h"
#include "support/console_fixture.h"

namespace {

class CSpellTest : public ConsoleTest {
 protected:
  // Runs after failed assertions too, so a test may stop early without leaking the list. The
  // pointer is null when nothing was loaded, which delete accepts.
  void TearDown() override {
    delete spells;
    ConsoleTest::TearDown();
  }
  CGCSpellList* spells = nullptr;
};

TEST_F(CSpellTest, LoaderReportsBadLinesAndReadsOn) {
  // The first SP: has no spell to go to. BVALUE: 264 is kept as 264 - 256 = 8, and SPELL: 9 does
  // not fit a list of 3. The SP: 2 after Spark goes with Spark, so Bolt, which replaces it, starts
  // again at 0.
  WriteTextFile("DATA1/cspells.dat",
                "BRAXOLINDE1997 DATA V1\n"
                "LIST: 3\n"
                "SP: 4\n"
                "SPELL: 1 \"Mend Wounds\"\n"
                "SP: 3\nREFID: 20\nBVALUE: 264\n"
                "SP:\n"
                "REFID: x\n"
                "SPELL: 2\n"
                "SPELL: 9 \"Far\"\n"
                "SPELL: 3 \"Spark\" extra\n"
                "SP: 2\n"
                "SPELL: 3 \"Bolt\"\n");
  spells = LoadCSpellList(1);
  ASSERT_NE(spells, nullptr);
  const CGCSpell* mend = spells->Find(1);
  ASSERT_NE(mend, nullptr);
  EXPECT_STREQ(mend->name, "Mend Wounds");
  EXPECT_EQ(mend->spCost, 3);
  EXPECT_EQ(mend->refId, 20);
  EXPECT_EQ(mend->value, 8);  // a byte
  EXPECT_EQ(spells->Find(2), nullptr);
  ASSERT_NE(spells->Find(3), nullptr);
  EXPECT_STREQ(spells->Find(3)->name, "Bolt");  // the second SPELL: 3 replaced the first
  EXPECT_EQ(spells->Find(3)->spCost, 0);
  // Compares the whole output, so a missing, repeated or reordered message fails as well.
  EXPECT_EQ(AllText(),
            "ERROR (LoadCSpellList SP): Spell object not defined\n"
            "ERROR (LoadCSpellList SP): Could not read line\n"
            "ERROR (LoadCSpellList REFID): Argument underrun\n"
            "ERROR (LoadCSpellList SPELL): Argument underrun\n"
            "ERROR (LoadCSpellList SPELL): Could not add object to list\n");
}

TEST_F(CSpellTest, LoaderWithoutFileOrList) {
  EXPECT_EQ(LoadCSpellList(1), nullptr);
  EXPECT_EQ(AllText(), "");  // only a debug warning
  WriteTextFile("DATA1/cspells.dat", "SPELL: 1 \"A\"\n");
  EXPECT_EQ(LoadCSpellList(1), nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (LoadCSpellList): Could not get list"));
  WriteTextFile("DATA1/cspells.dat", "LIST: 70000\n");
  EXPECT_EQ(LoadCSpellList(1), nullptr);
}

TEST_F(CSpellTest, AffordableSpellsAreNumberedFromOne) {
  WriteTextFile("DATA1/cspells.dat",
                "LIST: 4\nSPELL: 1 \"Heal\"\nSP: 5\nSPELL: 2 \"Spark\"\nSP: 2\nSPELL: 4 \"Storm\"\nSP: 9\n");
  spells = LoadCSpellList(1);
  ASSERT_NE(spells, nullptr);
  // Known spells: an ID without a spell and one outside the list are passed over.
  const std::uint16_t ids[] = {4, 3, 1, 200, 2};
  // With 5 points, ID 4 costs 9 and drops out, 1 costs 5 and just fits, and 2 costs 2: two spells.
  EXPECT_EQ(ListCSpells(spells, ids, 5, 5), 2);
  EXPECT_EQ(AllText(), "1: Heal (5 SP)\n2: Spark (2 SP)\n");
  // The choice counts from 1, but the result is a zero-based place in ids: choice 1 is ID 1 at
  // place 2, choice 2 is ID 2 at place 4. A choice of 0 or past the last gives -1.
  EXPECT_EQ(GetNthCSpellIndex(spells, ids, 5, 5, 1), 2);
  EXPECT_EQ(GetNthCSpellIndex(spells, ids, 5, 5, 2), 4);
  EXPECT_EQ(GetNthCSpellIndex(spells, ids, 5, 5, 3), -1);
  EXPECT_EQ(GetNthCSpellIndex(spells, ids, 5, 5, 0), -1);
  // With 9 points the spell with ID 4 becomes affordable, and as it stands first in ids it becomes
  // choice 1.
  EXPECT_EQ(GetNthCSpell(spells, ids, 5, 9, 1), spells->Find(4));
  EXPECT_EQ(GetNthCSpell(spells, ids, 5, 1, 1), nullptr);
}

}  // namespace
