// The enemy search of the closest-enemy attack mode: the rings around the searcher in their
// order, the distance it searches, and whom it takes on a cell.
#include <string>
#include <utility>
#include <vector>

#include "combat_fixture.h"
#include "commands/party_list.h"
#include "data/keyword_codes.h"

namespace {

// Checks who becomes a creature's target. CheckEnemyAt judges a single cell, and FindEnemy
// searches round the searcher ring by ring, as far as turn.findEnemyDistInForce allows; both can
// report through isParty whether the find belongs to the party. The tests set that distance, or
// turn.splitTurn, before the calls that depend on it. Several park the party at (2, 25), away from
// the creatures around (10, 10).
class GameEnemySearchTest : public CombatTest {
 protected:
  CGCreature* MakeWith(std::uint16_t def, int x, int y, int mode, int targets) {
    CGCreature* c = MakeIn(def, x, y, mode);
    if (c) c->attackTargets = static_cast<std::uint8_t>(targets);
    return c;
  }
};

TEST_F(GameEnemySearchTest, RingsNearestFirstStraightCellsThenTheSquare) {
  ASSERT_NE(Start(), nullptr) << AllText();
  PlaceParty(2, 25);
  CGCreature* ally = MakeWith(kGuard, 10, 10, kAIAttack, kAttackTargetPCEnemies);
  ASSERT_NE(ally, nullptr);
  // Each ring starts with its cells straight north, east, south and west, then goes clockwise from
  // the north-west corner, past those already searched. Ring 1 has 8 cells and ring 2 has 16, so
  // the 24 rats fill the 5 x 5 square round the ally.
  const std::vector<std::pair<int, int>> order = {
      {10, 9},  {11, 10}, {10, 11}, {9, 10}, {9, 9},   {11, 9},  {11, 11}, {9, 11},
      {10, 8},  {12, 10}, {10, 12}, {8, 10}, {8, 8},   {9, 8},   {11, 8},  {12, 8},
      {12, 9},  {12, 11}, {12, 12}, {11, 12}, {9, 12}, {8, 12},  {8, 11},  {8, 9},
  };
  for (auto [x, y] : order) ASSERT_NE(MakeWith(kRat, x, y, kAIHostile, kAttackTargetPCs), nullptr);
  game->turn.findEnemyDistInForce = 2;
  for (auto [x, y] : order) {
    // Starts at 1 so that the 0 expected below must come from the call.
    int isParty = 1;
    CGCreature* found = game->FindEnemy(ally, &isParty);
    ASSERT_NE(found, nullptr) << x << "," << y;
    EXPECT_EQ(found->x, x);
    EXPECT_EQ(found->y, y);
    EXPECT_EQ(isParty, 0);
    // With the find off the map, the next cell in the list is the first one left, so each pass
    // tests one place in the order.
    ASSERT_EQ(game->RemoveCreature(found), 1);
  }
  EXPECT_EQ(game->FindEnemy(ally, nullptr), nullptr);
}

TEST_F(GameEnemySearchTest, TheDistanceSearched) {
  ASSERT_NE(Start(), nullptr) << AllText();
  PlaceParty(2, 25);
  CGCreature* rat = MakeWith(kRat, 10, 10, kAIHostile, kAttackTargetAll);
  CGCreature* far = MakeWith(kRat, 13, 10, kAIHostile, kAttackTargetPCs);
  ASSERT_TRUE(rat && far);
  game->turn.findEnemyDistInForce = 6;
  EXPECT_EQ(game->FindEnemy(rat, nullptr), far);
  // The other rat is 3 cells away: in kAIHostile mode the smaller of 6 and aiDist 2 holds and
  // misses it, while kAIAttack below leaves aiDist out of account.
  rat->aiDist = 2;  // a watcher searches no farther than it watches
  EXPECT_EQ(game->FindEnemy(rat, nullptr), nullptr);
  rat->aiMode = kAIAttack;
  EXPECT_EQ(game->FindEnemy(rat, nullptr), far);
  game->turn.findEnemyDistInForce = 0;
  EXPECT_EQ(game->FindEnemy(rat, nullptr), nullptr);
  // A search far beyond the map stops at twice its larger side.
  ASSERT_EQ(game->RemoveCreature(far), 1);
  // The party, in ring 15 from here, could otherwise end the search before its limit.
  rat->attackTargets = kAttackTargetDefenders;  // not the party
  game->turn.findEnemyDistInForce = 30000;
  EXPECT_EQ(game->FindEnemy(rat, nullptr), nullptr);
}

TEST_F(GameEnemySearchTest, WhomACellGives) {
  ASSERT_NE(Start(), nullptr) << AllText();
  PlaceParty(5, 5);
  struct Case {
    const char* what;
    int searcherTargets;
    bool searcherDefender;
    int searcherGroup;  // its target group
    int otherMode;      // -1: nobody on the cell
    int otherTargets;
    bool otherDefender;
    int otherGroup;
    bool taken;
  };
  // Between two creatures with kAttackTargetAll the other's mode decides: kAIHostile is taken,
  // kAIStatic is spared. A static one without targets is still taken, so it is the shared target
  // that spares it. Enmity also works backwards: a defender with no targets of its own takes an
  // attacker of defenders, and an ally of the party takes one that attacks the party, in
  // kAIRetreat but not in kAIStatic.
  const Case cases[] = {
      {"all: a plain hostile", kAttackTargetAll, false, 0, kAIHostile, 0, false, 0, true},
      {"all: another of all, hostile", kAttackTargetAll, false, 0, kAIHostile, kAttackTargetAll, false, 0, true},
      {"all: another of all, peaceful", kAttackTargetAll, false, 0, kAIStatic, kAttackTargetAll, false, 0, false},
      {"all: a peaceful bystander", kAttackTargetAll, false, 0, kAIStatic, 0, false, 0, true},
      {"defenders: a defender", kAttackTargetDefenders, false, 0, kAIStatic, 0, true, 0, true},
      {"the party's foe: the party's ally", kAttackTargetPCs, false, 0, kAIStatic, kAttackTargetPCEnemies, false, 0,
       true},
      {"its target group", 0, false, 7, kAIStatic, 0, false, 7, true},
      {"another group", 0, false, 7, kAIHostile, 0, false, 6, false},
      {"nobody's foe: a plain hostile", 0, false, 0, kAIHostile, 0, false, 0, false},
      {"a defender: a hostile that attacks defenders", 0, true, 0, kAIAttack, kAttackTargetDefenders, false, 0, true},
      {"an ally: a hostile that attacks the party", kAttackTargetPCEnemies, false, 0, kAIRetreat, kAttackTargetPCs,
       false, 0, true},
      {"an ally: a peaceful one that would", kAttackTargetPCEnemies, false, 0, kAIStatic, kAttackTargetPCs, false, 0,
       false},
      {"an empty cell", kAttackTargetAll, false, 0, -1, 0, false, 0, false},
  };
  for (const Case& c : cases) {
    CGCreature* searcher = MakeWith(kRat, 10, 10, kAIAttack, c.searcherTargets);
    ASSERT_NE(searcher, nullptr);
    // Assigned outright, so the row alone decides who is a defender, whatever the creature was
    // made with.
    searcher->creatureFlags = c.searcherDefender ? kCreatureDefender : 0;
    searcher->targetGroup = static_cast<std::uint8_t>(c.searcherGroup);
    CGCreature* other = c.otherMode >= 0 ? MakeWith(kRat, 11, 10, c.otherMode, c.otherTargets) : nullptr;
    if (other) {
      other->creatureFlags = c.otherDefender ? kCreatureDefender : 0;
      other->groupId = static_cast<std::uint8_t>(c.otherGroup);
    }
    int isParty = 1;
    EXPECT_EQ(game->CheckEnemyAt(searcher, 11, 10, &isParty), c.taken ? other : nullptr) << c.what;
    EXPECT_EQ(isParty, 0) << c.what;
    // Both cells must be free again before the next row places its pair.
    ASSERT_EQ(game->RemoveCreature(searcher), 1);
    if (other) {
      ASSERT_EQ(game->RemoveCreature(other), 1);
    }
  }
  // The party's cell: taken by those that attack the party, whoever stands there.
  CGCreature* foe = MakeWith(kRat, 10, 10, kAIAttack, kAttackTargetPCs);
  int isParty = 0;
  EXPECT_EQ(game->CheckEnemyAt(foe, 5, 5, &isParty), Wren()->creature);
  EXPECT_EQ(isParty, 1);
  foe->attackTargets = kAttackTargetPCEnemies;
  EXPECT_EQ(game->CheckEnemyAt(foe, 5, 5, &isParty), nullptr);
  EXPECT_EQ(game->CheckEnemyAt(foe, 10, 10, &isParty), nullptr) << "never itself";
}

TEST_F(GameEnemySearchTest, AWaitingMemberOfASplitParty) {
  ASSERT_NE(Start(), nullptr) << AllText();
  PlaceParty(5, 5);
  CGPC* tam = JoinParty("Tam", 8, 8);
  tam->creature->x = 7;
  tam->creature->y = 7;
  CGCreature* foe = MakeWith(kRat, 10, 10, kAIAttack, kAttackTargetPCs);
  int isParty = 0;
  EXPECT_EQ(game->CheckEnemyAt(foe, 7, 7, &isParty), nullptr) << "together, the party is where Wren is";
  // From here a member counts at its own creature's x and y: (7, 7) gave nobody a moment ago and
  // now gives Tam.
  game->turn.splitTurn = 1;
  EXPECT_EQ(game->CheckEnemyAt(foe, 7, 7, &isParty), tam->creature);
  EXPECT_EQ(isParty, 1);
  EXPECT_EQ(game->GetPartyMemberAt(7, 7), tam);
  EXPECT_EQ(game->IsPartyMemberAt(5, 5), 1);
  tam->creature->hp = 0;
  EXPECT_EQ(game->IsPartyMemberAt(7, 7), 0) << "the dead are not found";
  game->turn.splitTurn = 0;
}

TEST_F(GameEnemySearchTest, CellsOffTheMapComeBackOnceOverAWrappingEdge) {
  ASSERT_NE(Start("B: E W ; WRAP ; WRAP\nB: N S ; FILL 1\n"), nullptr) << AllText();
  PlaceParty(2, 25);
  CGCreature* searcher = MakeWith(kRat, 1, 10, kAIAttack, kAttackTargetAll);
  CGCreature* other = MakeWith(kRat, 18, 0, kAIHostile, 0);
  ASSERT_TRUE(searcher && other);
  // The map is 20 wide, and one width is added or taken once: -2 + 20 and 38 - 20 both give 18,
  // but -22 + 20 is -2, still outside.
  EXPECT_EQ(game->CheckEnemyAt(searcher, -2, 0, nullptr), other);
  EXPECT_EQ(game->CheckEnemyAt(searcher, 38, 0, nullptr), other);
  EXPECT_EQ(game->CheckEnemyAt(searcher, -22, 0, nullptr), nullptr) << "still off the map after one wrap";
  EXPECT_EQ(game->CheckEnemyAt(searcher, 18, -30, nullptr), nullptr) << "north does not wrap";
  // The search reaches it across the edge: 3 west of x 1 and 10 north.
  game->turn.findEnemyDistInForce = 10;
  // The larger offset sets the ring, here 10, so a distance of 10 just reaches it; the party, 15
  // rows south, stays beyond.
  EXPECT_EQ(game->FindEnemy(searcher, nullptr), other);
}

}  // namespace
