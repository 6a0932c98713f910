// The movement rules of a creature at (10, 10): each rule's steps in order and its draws, on
// fixtures of blocked cells, with the detour each remembers.
#include <string>
#include <utility>
#include <vector>

#include "combat_fixture.h"
#include "data/keyword_codes.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Steps one rat at a time over a small field and checks where it ends, what it drew and what aiDir
// it keeps. Walker clears the field, sets the row's mountains and makes the rat; the test then
// scripts the random draws. It runs either a whole CreatureTurn, with the rule taken from
// turn.aiMoveTypeInForce, or one of NPCMoveAI4, 5 and 6 directly. Called directly, a rule gives 2
// for a step made and 1 for none.
class GameMoveRulesTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    ASSERT_NE(Start(), nullptr) << AllText();
  }
  // A fresh creature at (10, 10) among mountains at the cells given.
  CGCreature* Walker(const Cells& walls, int mode = kAIFollow) {
    if (creature) game->RemoveCreature(creature);
    // Puts grass back over the last row's mountains; two cells each way is more than the single
    // step a row makes.
    for (int y = 8; y <= 12; ++y)
      for (int x = 8; x <= 12; ++x) SetCell(x, y, kGrass);
    for (auto [x, y] : walls) SetCell(x, y, kMountains);
    creature = Make(kRat, 10, 10);
    if (creature) creature->aiMode = static_cast<std::uint8_t>(mode);
    return creature;
  }
  static std::string At(const CGCreature* c) { return std::to_string(c->x) + "," + std::to_string(c->y); }
  CGCreature* creature = nullptr;
};

TEST_F(GameMoveRulesTest, TheStraightRulesThroughACreaturesTurn) {
  struct Case {
    const char* what;
    int type;
    bool diagonal;
    int px, py;  // the party it follows
    Cells walls;
    std::vector<int> draws;
    const char* ranges;
    const char* end;
  };
  // The party at (15, 13) lies east and south, so the first try is (11, 11). Rule 2 draws once
  // that fails: 1 tries y first, 0 tries x. With the party at (15, 10) there is no way along y,
  // and rule 3 draws again for a sidestep: 1 goes to (10, 11), 0 to (10, 9). If that side is
  // blocked, the other is tried without a third draw.
  const Case cases[] = {
      {"rule 1: the diagonal", 1, true, 15, 13, {}, {}, "", "11,11"},
      {"rule 1: then along x", 1, true, 15, 13, {{11, 11}}, {}, "", "11,10"},
      {"rule 1: then along y", 1, true, 15, 13, {{11, 11}, {11, 10}}, {}, "", "10,11"},
      {"rule 1: stuck", 1, true, 15, 13, {{11, 11}, {11, 10}, {10, 11}}, {}, "", "10,10"},
      {"rule 1 without diagonal moves", 1, false, 15, 13, {}, {}, "", "11,10"},
      {"rule 0 as rule 1", 0, true, 15, 13, {{11, 11}}, {}, "", "11,10"},
      {"rule 7 as rule 1", 7, true, 15, 13, {{11, 11}}, {}, "", "11,10"},
      {"rule 2: the diagonal, no draw", 2, true, 15, 13, {}, {}, "", "11,11"},
      {"rule 2: choice 1 along y first", 2, true, 15, 13, {{11, 11}}, {1}, "0-1", "10,11"},
      {"rule 2: choice 0 along x first", 2, true, 15, 13, {{11, 11}}, {0}, "0-1", "11,10"},
      {"rule 2: choice 1, then along x", 2, true, 15, 13, {{11, 11}, {10, 11}}, {1}, "0-1", "11,10"},
      {"rule 2 has no sidesteps", 2, true, 15, 10, {{11, 10}}, {1}, "0-1", "10,10"},
      {"rule 3: sidestep choice 1 is +1 along the shorter axis", 3, true, 15, 10, {{11, 10}}, {1, 1}, "0-1 0-1",
       "10,11"},
      {"rule 3: choice 0 is -1", 3, true, 15, 10, {{11, 10}}, {1, 0}, "0-1 0-1", "10,9"},
      {"rule 3: then the other side", 3, true, 15, 10, {{11, 10}, {10, 9}}, {1, 0}, "0-1 0-1", "10,11"},
      {"rule 3: along x when y is the longer way", 3, true, 10, 15, {{10, 11}}, {0, 1}, "0-1 0-1", "11,10"},
  };
  for (const Case& c : cases) {
    game->turn.aiMoveTypeInForce = static_cast<std::uint8_t>(c.type);
    game->turn.aiDiagonalInForce = c.diagonal ? 1 : 0;
    PlaceParty(c.px, c.py);
    CGCreature* rat = Walker(c.walls);
    ASSERT_NE(rat, nullptr);
    SetRandomScript(c.draws);
    // The turn gives 2 even for a rat that is stuck, so the end cell has to tell whether it moved.
    EXPECT_EQ(game->CreatureTurn(rat), 2) << c.what;
    EXPECT_EQ(DrawRanges(), c.ranges) << c.what;
    EXPECT_EQ(At(rat), c.end) << c.what;
  }
}

TEST_F(GameMoveRulesTest, RuleFourRemembersItsDetour) {
  struct Case {
    const char* what;
    // The signs of the way to go, then its lengths: 1, 1, 5, 3 is 5 east and 3 south.
    int dx, dy, adx, ady;
    // The direction of the detour taken: 1 north, 2 east, 3 south, 0 for none.
    int memory;
    Cells walls;
    // Each row makes the first draw; the second picks the side of a detour, when the way is
    // blocked and no detour is remembered.
    std::vector<int> draws;
    int result;
    const char* end;
    // The memory can outlast a failed detour: with south and north both blocked it ends at 1, for
    // the north tried last.
    int memoryAfter;
  };
  // Heading east (the party 5 east) unless said.
  const Case cases[] = {
      {"straight on clears the memory", 1, 0, 5, 0, 3, {}, {0}, 2, "11,10", 0},
      {"blocked: a detour south, remembered", 1, 0, 5, 0, 0, {{11, 10}}, {0, 1}, 2, "10,11", 3},
      {"south blocked too: north, remembered", 1, 0, 5, 0, 0, {{11, 10}, {10, 11}}, {0, 1}, 2, "10,9", 1},
      {"choice 0 tries north first", 1, 0, 5, 0, 0, {{11, 10}}, {0, 0}, 2, "10,9", 1},
      {"both sides blocked: a step back; the second detour stays", 1, 0, 5, 0, 0,
       {{11, 10}, {10, 11}, {10, 9}}, {0, 1}, 2, "9,10", 1},
      {"boxed in", 1, 0, 5, 0, 0, {{11, 10}, {10, 11}, {10, 9}, {9, 10}}, {0, 1}, 1, "10,10", 1},
      {"the remembered detour, no second draw", 1, 0, 5, 0, 3, {{11, 10}}, {1}, 2, "10,11", 3},
      {"the remembered detour blocked: forgotten, a step back", 1, 0, 5, 0, 3, {{11, 10}, {10, 11}}, {1}, 2,
       "9,10", 0},
      {"heading north-south a detour goes east or west", 0, 1, 0, 5, 0, {{10, 11}}, {0, 1}, 2, "11,10", 2},
      {"a step against the memory is skipped", 1, 1, 5, 3, 1, {{11, 11}}, {1}, 2, "11,10", 0},
  };
  // In the last row (11, 11) is blocked and a step south would run against the remembered north,
  // so the rat goes east to (11, 10) and forgets the detour.
  for (const Case& c : cases) {
    CGCreature* rat = Walker(c.walls);
    ASSERT_NE(rat, nullptr);
    rat->aiDir = static_cast<std::uint8_t>(c.memory);
    SetRandomScript(c.draws);
    EXPECT_EQ(game->NPCMoveAI4(rat, c.dx, c.dy, c.adx, c.ady), c.result) << c.what;
    EXPECT_EQ(At(rat), c.end) << c.what;
    EXPECT_EQ(rat->aiDir, c.memoryAfter) << c.what;
    EXPECT_EQ(GetRandomLog().size(), c.draws.size()) << c.what;
  }
  CGCreature* rat = Walker({{11, 10}});
  rat->aiDir = 7;
  SetRandomScript({0});
  display->Clear();
  EXPECT_EQ(game->NPCMoveAI4(rat, 1, 0, 5, 0), 0);
  EXPECT_EQ(Said(), "ERROR (NPCMoveAI4): Invalid alt dir 7");
}

TEST_F(GameMoveRulesTest, RulesFiveAndSixSidestepAndRememberTheAxis) {
  struct Case {
    const char* what;
    int rule;
    // Here aiDir names an axis, not a direction: 1 tries y first, 2 tries x first, 0 leaves it to
    // a draw. Heading east with 1, there is nothing to go along y, so the rat steps along x to
    // (11, 10) and the memory is cleared.
    int memory;
    Cells walls;
    // Rule 5 tells the two apart: it gives up at a mountain but sidesteps round a creature. An
    // ally of the party sidesteps the mountain as well.
    bool creatureInTheWay;  // a rat on (11, 10) instead of a mountain
    bool ally;
    std::vector<int> draws;
    int result;
    const char* end;
    int memoryAfter;
  };
  // Heading east: (11, 10) is the way, (10, 11) and (10, 9) the sidesteps.
  const Case cases[] = {
      {"rule 6 straight on", 6, 0, {}, false, false, {0}, 2, "11,10", 0},
      {"rule 6 sidesteps +1 on choice 1, then tries x first", 6, 0, {{11, 10}}, false, false, {0, 1}, 2, "10,11", 2},
      {"rule 6 sidesteps -1 on choice 0", 6, 0, {{11, 10}}, false, false, {0, 0}, 2, "10,9", 2},
      {"rule 6 boxed", 6, 0, {{11, 10}, {10, 11}, {10, 9}}, false, false, {0, 1}, 1, "10,10", 0},
      {"memory 1: along y first, without a draw, then forgotten", 6, 1, {}, false, false, {}, 2, "11,10", 0},
      {"rule 5 gives up at terrain", 5, 0, {{11, 10}}, false, false, {0}, 1, "10,10", 0},
      {"rule 5 sidesteps round a creature", 5, 0, {}, true, false, {0, 1}, 2, "10,11", 2},
      {"rule 5: the party's ally sidesteps terrain too", 5, 0, {{11, 10}}, false, true, {0, 1}, 2, "10,11", 2},
  };
  for (const Case& c : cases) {
    CGCreature* rat = Walker(c.walls);
    ASSERT_NE(rat, nullptr);
    CGCreature* blocker = c.creatureInTheWay ? Make(kRat, 11, 10) : nullptr;
    rat->aiDir = static_cast<std::uint8_t>(c.memory);
    if (c.ally) rat->attackTargets = kAttackTargetPCEnemies;
    SetRandomScript(c.draws);
    const int result = c.rule == 5 ? game->NPCMoveAI5(rat, 1, 0, 5, 0) : game->NPCMoveAI6(rat, 1, 0, 5, 0);
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(At(rat), c.end) << c.what;
    EXPECT_EQ(rat->aiDir, c.memoryAfter) << c.what;
    EXPECT_EQ(GetRandomLog().size(), c.draws.size()) << c.what;
    // Walker removes just its own rat, so this one would still stand at (11, 10) in the next row.
    if (blocker) {
      ASSERT_EQ(game->RemoveCreature(blocker), 1);
    }
  }
}

}  // namespace
