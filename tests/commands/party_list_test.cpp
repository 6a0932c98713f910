// The routines over a party list: the listings, deaths, the turn order's look-ups with their
// errors, the leader's choice, the members out of play and the flag exchange.
#include "commands/party_list.h"

#include <gtest/gtest.h>

#include <string>

#include "data/byte_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/text_display.h"
#include "support/console_fixture.h"

namespace {

// Checks the free functions that walk a party list, each test building its own party in a list of
// four slots. Slots are counted from 1 and may be empty, so every function has to cope with gaps.
// Two fields decide most results: the creature's hp, where 0 or less means dead, and its state,
// where 1 means out of play. Members are made on the heap and handed to the list, which is deleted
// whole after each test. The display collects the error lines, compared as one text at the end of
// a test.
class PartyListTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    list = new CPartyList;
    list->Init(4);
  }
  void TearDown() override {
    DeletePartyList(list);
    ConsoleTest::TearDown();
  }
  // The maximum HP is the definition's hp, fixed at 8, and the creature's own hp is the current
  // value. The default square is the same for everyone, so tests about stacking must pass their
  // own x and y.
  CGPC* Add(int slot, const char* name, int hp, int x = 5, int y = 5) {
    auto* member = new CGPC;
    member->Init();
    member->creature->def->SetName(name);
    member->creature->def->hp = 8;
    member->creature->hp = static_cast<std::int16_t>(hp);
    member->creature->x = static_cast<std::int16_t>(x);
    member->creature->y = static_cast<std::int16_t>(y);
    list->SetAt(slot, member);
    return member;
  }
  std::string Listed(int detailed) {
    display->Clear();
    ListPartyMembers(list, detailed);
    return AllText();
  }
  CPartyList* list = nullptr;
};

TEST_F(PartyListTest, ListsShowEverySlotHeldWithTheConditionsInTheDetailedForm) {
  CGPC* ash = Add(1, "Ash", 5);
  CGPC* bryn = Add(3, "Bryn", 0);
  // SP are listed only for a member with maximum SP, which is why Ash's line ends after the HP.
  bryn->maxSp = 4;
  bryn->sp = 1;
  bryn->creature->state = 1;
  bryn->creature->delay = 2;
  bryn->creature->armsParalyzed = 1;
  bryn->creature->legsParalyzed = 1;
  bryn->creature->sleepEffect = 3;
  bryn->creature->poisonEffect = 4;
  Add(4, "Cole", 8);
  // The pointer is cleared after the delete so that the list's own clean-up does not meet a freed
  // creature; the listing then shows the slot as UNDEFINED.
  delete list->At(4)->creature;
  list->At(4)->creature = nullptr;
  EXPECT_EQ(Listed(0), "1: Ash\n3: Bryn\n4: UNDEFINED\n");
  EXPECT_EQ(Listed(1),
            "1: Ash  HP 5/8\n3: Bryn  HP 0/8  SP 1/4\nOFFMAP\nDELAYED\nCAN'T ATTACK\nCAN'T MOVE\nASLEEP\nPOISONED\n"
            "4: UNDEFINED\n");
  // The 24 characters are Ash's line with its line break, 15, and POISONED with its own, 9.
  ash->creature->poisonEffect = 1;
  EXPECT_EQ(Listed(1).substr(0, 24), "1: Ash  HP 5/8\nPOISONED\n");
}

// The result is 0 while somebody living is in play, 1 when nobody is alive, and 2 when the living
// are all out of play. A member found dead is announced, has a negative hp raised to 0 and gets
// state 1, which keeps the next call silent.
TEST_F(PartyListTest, DeathsLeavePlayAndTellWhoIsLeft) {
  EXPECT_EQ(CheckPartyDeaths(nullptr), 1);
  EXPECT_EQ(CheckPartyDeaths(list), 1) << "an empty list has nobody alive";
  CGPC* ash = Add(1, "Ash", -3);
  CGPC* bryn = Add(2, "Bryn", 6);
  EXPECT_EQ(CheckPartyDeaths(list), 0);
  EXPECT_EQ(AllText(), "Ash is dead!\n");
  EXPECT_EQ(ash->creature->hp, 0);
  EXPECT_EQ(ash->creature->state, 1);
  display->Clear();
  EXPECT_EQ(CheckPartyDeaths(list), 0);
  EXPECT_EQ(AllText(), "") << "the dead die once";
  bryn->creature->state = 1;  // gone through an exit
  EXPECT_EQ(CheckPartyDeaths(list), 2);
  bryn->creature->hp = 0;
  EXPECT_EQ(CheckPartyDeaths(list), 1);
}

TEST_F(PartyListTest, TheNextLivingMemberWrapsOncePastTheLastSlot) {
  Add(1, "Ash", 5);
  Add(2, "Bryn", 0);
  CGPC* cole = Add(4, "Cole", 3);
  // Slot 2 is dead and slot 3 empty, so a search from either ends at slot 4. Position 5 is one
  // past the last slot and is accepted: it starts again at slot 1 and reports the wrap.
  const struct {
    int position, slot, wrapped;
  } cases[] = {{1, 1, 0}, {2, 4, 0}, {4, 4, 0}, {5, 1, 1}, {3, 4, 0}};
  for (const auto& c : cases) {
    CGPC* member = nullptr;
    int slot = -1, wrapped = -1;
    EXPECT_EQ(GetNextPartyMember(list, c.position, &member, &slot, &wrapped), 1);
    EXPECT_EQ(slot, c.slot) << c.position;
    EXPECT_EQ(wrapped, c.wrapped) << c.position;
    EXPECT_EQ(member, list->At(c.slot));
  }
  cole->creature->hp = 0;
  CGPC* member = nullptr;
  int slot = 0, wrapped = 0;
  // From slot 2 the search passes a dead, an empty and a dead slot, then wraps to Ash.
  EXPECT_EQ(GetNextPartyMember(list, 2, &member, &slot, &wrapped), 1);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(wrapped, 1);
  list->At(1)->creature->hp = 0;
  // With nobody alive the call still returns 1, so a caller has to test the member pointer and not
  // only the result.
  EXPECT_EQ(GetNextPartyMember(list, 1, &member, &slot, &wrapped), 1);
  EXPECT_EQ(member, nullptr) << "nobody alive";

  EXPECT_EQ(GetNextPartyMember(nullptr, 1, &member, &slot, &wrapped), 0);
  EXPECT_EQ(GetNextPartyMember(list, 0, &member, &slot, &wrapped), 0);
  CPartyList empty;
  EXPECT_EQ(GetNextPartyMember(&empty, 1, &member, &slot, &wrapped), 0);
  EXPECT_EQ(AllText(),
            "ERROR (GetNextPartyMember): Missing param(s)\nERROR (GetNextPartyMember): Invalid party position 0\n"
            "ERROR (GetNextPartyMember): Invalid party size 0\n");
}

TEST_F(PartyListTest, AMemberOnTheSquareOfAnEarlierOneInPlayIsPassedOver) {
  Add(1, "Ash", 5, 3, 3);
  CGPC* bryn = Add(2, "Bryn", 5, 4, 3);
  Add(3, "Cole", 5, 3, 3);
  // The result is 1 for a member who takes a turn, 2 for one standing on an earlier member's
  // square, and 0 for an error.
  EXPECT_EQ(CheckStackedPM(list, 1), 1);
  EXPECT_EQ(CheckStackedPM(list, 2), 1);
  EXPECT_EQ(CheckStackedPM(list, 3), 2);
  list->At(1)->creature->state = 1;
  EXPECT_EQ(CheckStackedPM(list, 3), 1) << "a member out of play stacks nobody";
  list->At(1)->creature->state = 0;
  list->At(1)->creature->hp = 0;
  EXPECT_EQ(CheckStackedPM(list, 3), 1) << "nor does a dead one";
  // Ash is still dead here, so it is Bryn, now on (3, 3) as well, who makes Cole stacked.
  bryn->creature->x = 3;
  EXPECT_EQ(CheckStackedPM(list, 3), 2);

  EXPECT_EQ(CheckStackedPM(nullptr, 2), 0);
  EXPECT_EQ(CheckStackedPM(list, 4), 0);
  EXPECT_EQ(CheckStackedPM(list, 5), 0);
  CPartyList empty;
  EXPECT_EQ(CheckStackedPM(&empty, 1), 0);
  EXPECT_EQ(AllText(),
            "ERROR (CheckStackedPM): Missing param(s)\nERROR (CheckStackedPM): Could not get char 4\n"
            "ERROR (CheckStackedPM): Invalid pos 5 greater than list size 4\n"
            "ERROR (CheckStackedPM): Invalid party size 0\n");
}

TEST_F(PartyListTest, TheLeaderIsAMainCharacterFirstThenTheHigherLevelThenTheEarlierSlot) {
  EXPECT_EQ(GetPrimaryPM(list), nullptr);
  CGPC* ash = Add(1, "Ash", 5);
  CGPC* bryn = Add(2, "Bryn", 5);
  CGPC* cole = Add(3, "Cole", 5);
  // A pcId of 0, left by Init, marks a main character; Ash's 2 takes him out of that group despite
  // his level 9.
  ash->pcId = 2;
  ash->level = 9;
  bryn->level = 2;
  cole->level = 3;
  EXPECT_EQ(GetPrimaryPM(list), cole) << "main characters before a higher level";
  bryn->level = 3;
  EXPECT_EQ(GetPrimaryPM(list), bryn) << "the earlier slot on a tie";
  // Now nobody has pcId 0, so the level alone decides and Ash's 9 wins.
  bryn->pcId = cole->pcId = 4;
  EXPECT_EQ(GetPrimaryPM(list), ash);
}

TEST_F(PartyListTest, LookUpsByIDStatusSlotAndMember) {
  CGPC* ash = Add(1, "Ash", 0);
  CGPC* bryn = Add(3, "Bryn", 4);
  ash->pcId = 7;
  ash->creature->state = 1;
  EXPECT_EQ(FindPMByID(list, 7), ash);
  EXPECT_EQ(FindPMByID(list, 0), bryn);
  EXPECT_EQ(FindPMByID(list, 9), nullptr);
  EXPECT_EQ(FindPMByStatus(list, 1), ash);
  EXPECT_EQ(FindPMByStatus(list, 0), bryn);
  EXPECT_EQ(GetPartyMember(list, 3), bryn);
  EXPECT_EQ(GetPartyMember(list, 2), nullptr);
  EXPECT_EQ(GetPartyMember(list, 5), nullptr);
  EXPECT_EQ(GetPartyMember(nullptr, 1), nullptr);
  EXPECT_EQ(GetPartyPos(list, bryn), 3);
  // No slot is numbered 0, so 0 can stand for a member who is not in the list.
  CGPC stranger;
  EXPECT_EQ(GetPartyPos(list, &stranger), 0);
}

TEST_F(PartyListTest, MembersOutOfPlayComeBackAliveAndDelaysClear) {
  CGPC* ash = Add(1, "Ash", 5);
  CGPC* bryn = Add(2, "Bryn", 0);
  Add(3, "Cole", 2);
  ash->creature->state = bryn->creature->state = 1;
  ash->creature->delay = 3;
  EXPECT_EQ(CountActivePM(list), 1);
  // Both hp and state count: Ash has 5 HP and returns, Bryn has 0 and keeps state 1. With Cole,
  // who never left, two are active.
  EXPECT_EQ(RestoreOffmapPM(list), 1);
  EXPECT_EQ(ash->creature->state, 0);
  EXPECT_EQ(bryn->creature->state, 1) << "the dead stay out";
  EXPECT_EQ(CountActivePM(list), 2);
  EXPECT_EQ(ClearPMDelayed(list), 1);
  EXPECT_EQ(ash->creature->delay, 0);
}

TEST_F(PartyListTest, TheFlagListsChangeHands) {
  CGPC* ash = Add(1, "Ash", 5);
  CGPC* bryn = Add(2, "Bryn", 5);
  auto* flags = new CBList;
  flags->Init(8);
  ash->flags = flags;
  // The pointers themselves are exchanged and no list is copied, so Ash is left with Bryn's null.
  // With a missing partner nothing moves.
  EXPECT_EQ(SwapPCFlags(ash, bryn), 1);
  EXPECT_EQ(bryn->flags, flags);
  EXPECT_EQ(ash->flags, nullptr);
  EXPECT_EQ(SwapPCFlags(ash, nullptr), 0);
  EXPECT_EQ(bryn->flags, flags);
}

}  // namespace
