/*
 * Checks how creature groups are rolled and how they are read from text files. ProcessEGroup turns
 * the entries into a list of definitions and amounts; the first entry is the primary one, and the
 * later ones can add to it, take from it or be a percentage of it. CEGroupState remembers the
 * primary amount between calls, so the primary entry must be processed first. Groups are built in
 * code for the arithmetic and written to files for the loader, whose tests cover syntax, faults
 * and references from one file to another.
 */
#include "rules/egroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/text_display.h"
#include "rules/egroup_loader.h"
#include "rules/rules_fixture.h"

namespace {

class EGroupTest : public RulesTest {
 protected:
  // The specs of a roll as (definition, amount) pairs.
  std::vector<std::pair<int, int>> Roll(const CEGroup& group, int* total, int expectedResult = 1) {
    CEncSpecList* specs = nullptr;
    // The 99 is the definition given to a primary entry whose own is 0. EXPECT is used because
    // GoogleTest's ASSERT macros return without a value and cannot stand in a function that
    // returns one.
    EXPECT_EQ(ProcessEGroup(&specs, total, &group, 99), expectedResult);
    std::vector<std::pair<int, int>> out;
    // Positions in the list count from 1, and the list pointer may still be null when the group
    // rolled nothing.
    for (int pos = 1; specs && pos <= specs->GetCount(); ++pos)
      if (const CEncSpec* spec = specs->At(pos)) out.emplace_back(spec->defId, spec->amount);
    // The pairs are copied out before the list goes, so callers hold nothing that points into it.
    FreeEncSpecList(specs);
    return out;
  }
  static CEGroupEntry Fixed(int n, int def = 0, bool subtractive = false) {
    CEGroupEntry e;
    e.type = kEGroupFixed;
    // The amount is stored in 16 bits, so n must stay within -32768 to 32767.
    e.add = static_cast<std::int16_t>(n);
    e.defId = static_cast<std::uint16_t>(def);
    e.subtractive = subtractive;
    return e;
  }
  static CEGroup Group(std::vector<CEGroupEntry> entries) {
    CEGroup g;
    // The size has to be read before the move below, which leaves the source vector with
    // unspecified contents.
    g.slots = static_cast<int>(entries.size());
    g.entries = std::move(entries);
    return g;
  }
};

using Specs = std::vector<std::pair<int, int>>;

TEST_F(EGroupTest, SubtractiveEntriesAndAdjustment) {
  int total = 0;
  // The 4 are taken out of the 10, so the primary keeps 6 and the total stays 10.
  EXPECT_EQ(Roll(Group({Fixed(10), Fixed(4, 7, true)}), &total), (Specs{{99, 6}, {7, 4}}));
  EXPECT_EQ(total, 10);
  // At least one primary creature remains: of 3, only 2 can be taken although 5 are asked for.
  // With a primary of 1 nothing can be taken, and the second entry yields no spec at all.
  EXPECT_EQ(Roll(Group({Fixed(3, 5), Fixed(5, 7, true)}), &total), (Specs{{5, 1}, {7, 2}}));
  EXPECT_EQ(total, 3);
  EXPECT_EQ(Roll(Group({Fixed(1), Fixed(5, 7, true)}), &total), (Specs{{99, 1}}));
  EXPECT_EQ(total, 1);

  CEGroup adjusted = Group({Fixed(6), Fixed(4, 7)});
  adjusted.adjAdd = 20;
  // The rolled 6 + 4 = 10 is scaled to 20: 6 x 20 / 10 = 12 and 4 x 20 / 10 = 8.
  EXPECT_EQ(Roll(adjusted, &total), (Specs{{99, 12}, {7, 8}}));
  EXPECT_EQ(total, 20);
  // Rounding down leaves a rest for the first spec; no spec drops below 1.
  CEGroup thirds = Group({Fixed(1), Fixed(1, 7), Fixed(1, 8)});
  thirds.adjAdd = 5;
  // Each gets 1 x 5 / 3, rounded down to 1, and the remaining 2 go to the first spec.
  EXPECT_EQ(Roll(thirds, &total), (Specs{{99, 3}, {7, 1}, {8, 1}}));
  thirds.adjAdd = 2;
  // Here 1 x 2 / 3 rounds down to 0 and is raised to 1, so three creatures come out while the
  // total still reports the adjusted 2.
  EXPECT_EQ(Roll(thirds, &total), (Specs{{99, 1}, {7, 1}, {8, 1}}));
  EXPECT_EQ(total, 2);
}

TEST_F(EGroupTest, EmptyAndBrokenGroups) {
  // Starts at a value no roll here gives, so the 0 checked below must have been written by the
  // call.
  int total = 7;
  // A primary of nothing: a subtractive entry has nothing to take from, the adjustment
  // nothing to scale, and the group rolls no creature.
  CEGroup empty = Group({Fixed(0), Fixed(3, 7, true)});
  empty.adjAdd = 5;
  EXPECT_EQ(Roll(empty, &total, 0), Specs{});
  EXPECT_EQ(total, 0);
  // A negative roll is no creature; a negative adjustment is none.
  CEGroup negative = Group({Fixed(-3), Fixed(2, 7)});
  negative.adjAdd = -4;
  EXPECT_EQ(Roll(negative, &total), (Specs{{7, 2}}));
  EXPECT_EQ(total, 2);
  EXPECT_EQ(Roll(Group({Fixed(3, 0, true)}), &total, 0), Specs{});
  EXPECT_TRUE(ShowsLine("ERROR (ProcessEGroup): Subtractive flag not allowed for primary entry"));
  CEGroupEntry percent;
  percent.type = kEGroupPercent;
  EXPECT_EQ(Roll(Group({percent}), &total, 0), Specs{});
  EXPECT_TRUE(ShowsLine("ERROR (GetAmount): Entry type 3 not allowed for primary entry"));
  CEGroupEntry unknown;
  unknown.type = 9;
  EXPECT_EQ(Roll(Group({Fixed(2), unknown}), &total, 0), Specs{});
  EXPECT_TRUE(ShowsLine("ERROR (GetAmount): Entry type 9 not defined"));
  // 30000 + 3000 = 33000 is more than a signed 16-bit number holds, though each amount fits by
  // itself.
  EXPECT_EQ(Roll(Group({Fixed(30000), Fixed(3000, 7)}), &total, 0), Specs{});
  EXPECT_TRUE(ShowsLine("ERROR (ProcessEGroup): Group total above 32767"));
  CEGroupState state;
  int amount = 5;
  CEGroupEntry share = percent;
  share.add = 50;
  // The second argument is 0 for a secondary entry. With no primary in this new state there is
  // nothing to take 50 % of, and the preset 5 is overwritten with 0.
  EXPECT_EQ(state.GetAmount(share, 0, &amount), 0);
  EXPECT_EQ(amount, 0);
  EXPECT_TRUE(ShowsLine("ERROR (GetAmount): Primary entry not yet processed"));
}

TEST_F(EGroupTest, ChancesDiceAndPercentages) {
  // Primary 2d6+1; 30 % chance of 1d4 of definition 7; a quarter of the primary as 8.
  CEGroupEntry primary;
  primary.type = kEGroupDice;
  primary.count = 2;
  primary.sides = 6;
  primary.add = 1;
  CEGroupEntry maybe;
  maybe.type = kEGroupDice;
  maybe.chance = 30;
  maybe.defId = 7;
  maybe.count = 1;
  maybe.sides = 4;
  CEGroupEntry quarter;
  quarter.type = kEGroupPercent;
  quarter.defId = 8;
  quarter.add = 25;
  const CEGroup group = Group({primary, maybe, quarter});
  int total = 0;
  // 3 + 6 + 1 makes the primary 10. The next draw, 30, is not above the chance of 30, so the 1d4
  // is rolled and gives 4. The last entry has chance 0 and takes no draw.
  SetRandomScript({3, 6, 30, 4});
  EXPECT_EQ(Roll(group, &total), (Specs{{99, 10}, {7, 4}, {8, 3}}));  // 2.5 rounds up
  EXPECT_EQ(total, 17);
  // 31 is above the chance, so the second entry is left out before its die is rolled; this is why
  // three draws are logged rather than four.
  SetRandomScript({1, 1, 31});
  EXPECT_EQ(Roll(group, &total), (Specs{{99, 3}, {8, 1}}));  // 0.75 rounds to 1
  EXPECT_EQ(total, 4);
  EXPECT_EQ(GetRandomLog().size(), 3u);

  // The share: trunc(primary x dice x 0.01 + 0.5) with 0.01 in single precision, at least 1.
  struct Share {
    int primary, percent, expected;
  };
  // 150 x 1 gives 1.5 + 0.5 = 2, while 149 x 1 gives 1.99 and is cut to 1. 9 x 5 gives 0.95, is
  // cut to 0 and raised to 1. Percentages above 100 are allowed.
  const Share shares[] = {{100, 3, 3}, {150, 1, 2}, {149, 1, 1}, {7, 10, 1}, {9, 5, 1}, {40, 0, 1}, {1000, 250, 2500}};
  for (const Share& s : shares) {
    CEGroupState state;
    int amount = 0;
    // The 1 marks the entry as primary, which stores its amount for the share below. Each row
    // needs a fresh state so that no earlier primary is used.
    ASSERT_EQ(state.GetAmount(Fixed(s.primary), 1, &amount), 1);
    CEGroupEntry share;
    share.type = kEGroupPercent;
    share.add = static_cast<std::int16_t>(s.percent);
    ASSERT_EQ(state.GetAmount(share, 0, &amount), 1);
    EXPECT_EQ(amount, s.expected) << s.primary << " x " << s.percent;
  }
}

TEST_F(EGroupTest, ReadsTheWantedGroupOnly) {
  WriteTextFile("DATA1/egroup1.dat",
                "GROUP: 1 2\nP: 5\nS: S 0 7 1\n"
                "GROUP: 2 6\n"
                "P: 2 3 1\nID: 6\n"
                "S: S- 50 7 1 4\n"
                "S: % 0 8 25\n"
                "S: %- 20 9 1 6 10\n"
                "S: S 10 7 2\n"
                "ADJTOTAL: 3 2\n"
                "GROUP: 3 1\nP: 9\n");
  auto group = LoadEGroup(1, 1, 2, 0);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(AllText(), "");
  // Slots is the room declared by the GROUP line, one more than the five entries that follow.
  EXPECT_EQ(group->slots, 6);
  ASSERT_EQ(group->entries.size(), 5u);
  struct Expected {
    int type, subtractive, chance, def, add, count, sides;
  };
  // A single value makes a fixed entry, and two or three make dice with the bonus last, 0 when
  // left out. Percentages keep their own type with or without dice, and a minus after the type
  // letter makes the entry subtractive. The ID line sets the primary's definition.
  const Expected expected[] = {{kEGroupDice, 0, 0, 6, 1, 2, 3},     {kEGroupDice, 1, 50, 7, 0, 1, 4},
                               {kEGroupPercent, 0, 0, 8, 25, 0, 0}, {kEGroupPercent, 1, 20, 9, 10, 1, 6},
                               {kEGroupFixed, 0, 10, 7, 2, 0, 0}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const CEGroupEntry& e = group->entries[i];
    EXPECT_EQ(e.type, expected[i].type);
    EXPECT_EQ(e.subtractive, expected[i].subtractive);
    EXPECT_EQ(e.chance, expected[i].chance);
    EXPECT_EQ(e.defId, expected[i].def);
    EXPECT_EQ(e.add, expected[i].add);
    EXPECT_EQ(e.count, expected[i].count);
    EXPECT_EQ(e.sides, expected[i].sides);
  }
  EXPECT_EQ(group->adjCount, 3);
  EXPECT_EQ(group->adjSides, 2);
  EXPECT_EQ(group->adjAdd, 0);
  auto last = LoadEGroup(1, 1, 3, 0);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->entries[0].add, 9);
  // An absent group and an absent file both give null without a message.
  EXPECT_EQ(LoadEGroup(1, 1, 4, 0), nullptr);
  EXPECT_EQ(LoadEGroup(1, 2, 1, 0), nullptr);
  EXPECT_EQ(AllText(), "");
}

TEST_F(EGroupTest, FileFaults) {
  // Faults in the group line, a missing primary or a bad secondary entry discard the group. Values
  // must stand on the same line as their keyword.
  const LoadCase cases[] = {
      {"group without slots", "GROUP: 1 0\nP: 3\n", false, "ERROR (LoadEGroup): List has not been defined"},
      {"slots too many", "GROUP: 1 65536\nP: 3\n", false, "ERROR (LoadEGroup): Invalid slot count 65536 (1-65535)"},
      {"secondary first", "GROUP: 1 2\nS: S 0 7 1\n", false, "ERROR (LoadEGroup): Primary entry not defined"},
      {"ID first", "GROUP: 1 2\nID: 7\n", false, "ERROR (LoadEGroup): Primary entry not defined"},
      {"primary of two values", "GROUP: 1 2\nP: 3 4\n", false, "ERROR (LoadEGroup/P): Use 1 or 3 params"},
      {"primary value on the next line", "GROUP: 1 2\nP:\n3\n", false, "ERROR (LoadEGroup/P): Use 1 or 3 params"},
      {"secondary type", "GROUP: 1 2\nP: 3\nS: X 0 7 1\n", false, "ERROR (LoadEGroup/S): Invalid type X"},
      {"secondary of two values", "GROUP: 1 2\nP: 3\nS: S 0 7\n", false, "ERROR (LoadEGroup/S): Use 4 or 6 params"},
      {"secondary of seven values", "GROUP: 1 2\nP: 3\nS: S 0 7 1 2 3 4\n", false,
       "ERROR (LoadEGroup/S): Use 4 or 6 params"},
      {"more entries than slots", "GROUP: 1 1\nP: 3\nS: S 0 7 1\n", false,
       "ERROR (LoadEGroup/S): Too many entries (the group holds 1)"},
      // These two leave the group as it was.
      {"second primary", "GROUP: 1 1\nP: 3\nP: 8\n", true, "ERROR (LoadEGroup): Primary entry already defined"},
      {"adjustment of four values", "GROUP: 1 1\nP: 3\nADJTOTAL: 1 2 3 4\n", true,
       "ERROR (LoadEGroup/ADJTOTAL): Use 1 or 3 params"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    display->Clear();
    WriteTextFile("DATA1/egroup4.dat", c.text);
    auto group = LoadEGroup(1, 4, 1, 0);
    EXPECT_EQ(group != nullptr, c.loads);
    EXPECT_TRUE(ShowsLine(c.message)) << AllText();
    if (group) {
      EXPECT_EQ(group->entries.size(), 1u);
      // The second primary must not replace the first, so the value is still 3 and not 8.
      EXPECT_EQ(group->entries[0].add, 3);
      EXPECT_EQ(group->adjAdd, 0);
    }
  }
}

TEST_F(EGroupTest, ReferencesNestUpToSevenDeep) {
  // File n refers group 5 to file n + 1; the last file holds it.
  auto chain = [](int files) {
    // Group 4 comes first in each of these files, so the loader has to pass over an unwanted group
    // before it reaches the reference.
    for (int n = 1; n < files; ++n)
      WriteTextFile("DATA1/egroup" + std::to_string(n) + ".dat",
                    "GROUP: 4 1\nP: 1\nFILEIDREF: 5 " + std::to_string(n + 1) + "\n");
    WriteTextFile("DATA1/egroup" + std::to_string(files) + ".dat", "GROUP: 5 1\nP: 12\n");
  };
  chain(8);  // seven references
  auto group = LoadEGroup(1, 1, 5, 0);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->entries[0].add, 12);
  EXPECT_EQ(AllText(), "");
  // Rewrites the same files, so file 8 now refers on to file 9 instead of holding the group.
  chain(9);  // eight
  EXPECT_EQ(LoadEGroup(1, 1, 5, 0), nullptr);
  // The whole text is compared, so the error must be shown once and not again at each level on the
  // way back.
  EXPECT_EQ(AllText(), "ERROR (LoadEGroup FILEIDREF): Too many nested references\n");
  display->Clear();
  // A file that refers to itself is ended by the same depth limit.
  WriteTextFile("DATA1/egroup3.dat", "FILEIDREF: 5 3\n");
  EXPECT_EQ(LoadEGroup(1, 3, 5, 0), nullptr);
  EXPECT_EQ(AllText(), "ERROR (LoadEGroup FILEIDREF): Too many nested references\n");
  // A reference ends the group read before it.
  WriteTextFile("DATA1/egroup3.dat", "GROUP: 5 2\nP: 2\nFILEIDREF: 6 1\nS: S 0 7 1\n");
  group = LoadEGroup(1, 3, 5, 0);
  ASSERT_NE(group, nullptr);
  // The S line after the reference is not added, although the group has a second slot free.
  EXPECT_EQ(group->entries.size(), 1u);
}

}  // namespace
