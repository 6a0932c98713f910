// MOVE NPC on the overworld's road with the Gate Guard east of the party: the creatures that
// will not or cannot move (each answer a turn), the anchor around its home, the party stepping
// out of the way (a skipped turn) or blocked, and the creature blocked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "commands/world_commands_fixture.h"
#include "data/map.h"
#include "data/map_border.h"
#include "data/npc_def.h"
#include "platform/wave_out.h"

namespace {

constexpr std::uint16_t kGuardDef = 3;
constexpr std::uint16_t kGateGuard = 3;
const std::string kAsked = "MOVE NPC -- EAST -- Gate Guard\n";

class GameMoveNPCCommandTest : public WorldCommandsTest {
 protected:
  void SetUp() override {
    WorldCommandsTest::SetUp();
    x = PartyX();
    y = PartyY();
    guard = Place(kGuardDef, x + 1, y, kGateGuard);
    plat::ClearSoundLog();
  }
  std::string MoveNPC(const std::string& keys) {
    return Run("{RIGHT}" + keys, [this] { return game->MoveNPC(); });
  }
  bool GuardAt(int gx, int gy) const { return CreatureAt(gx, gy) == guard && guard->x == gx && guard->y == gy; }
  bool BlockedSoundPlayed() const {
    const auto log = plat::GetSoundLog();
    return std::any_of(log.begin(), log.end(), [](const plat::PlayedSound& s) { return s.soundId == 3; });
  }
  int x = 0, y = 0;
  CGCreature* guard = nullptr;
};

TEST_F(GameMoveNPCCommandTest, ACreatureThatWillNotOrCannotMoveAnswersAndTakesATurn) {
  struct Case {
    const char* answer;
    void (*make)(CGCreature*);
  } cases[] = {
      {"No response", [](CGCreature* c) { c->aiMode = kAIHostile; }},
      {"Target declines to move", [](CGCreature* c) { c->aiMode = kAIStatic; }},
      {"Target is unable to move (delayed)", [](CGCreature* c) { c->delay = 2; }},
      {"Target is unable to move", [](CGCreature* c) { c->sleepEffect = 2; }},
      {"Target is unable to move", [](CGCreature* c) { c->legsParalyzed = 3; }},
  };
  int turns = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    guard->aiMode = kAIInactive;
    guard->delay = guard->legsParalyzed = 0;
    guard->sleepEffect = 0;
    c.make(guard);
    // The world's turn follows: the hostile guard strikes, the sleeper wakes.
    const std::string shown = MoveNPC("");
    EXPECT_EQ(shown.rfind(kAsked + c.answer + "\n", 0), 0u) << shown;
    EXPECT_EQ(Turns(), ++turns);
  }
  EXPECT_EQ(Run("{LEFT}", [this] { return game->MoveNPC(); }), "MOVE NPC -- WEST -- NONE!\nCMD:");
  EXPECT_EQ(Run(" ", [this] { return game->MoveNPC(); }), "MOVE NPC -- NOT HERE!\nCMD:");
  EXPECT_EQ(Turns(), turns + 1);
}

TEST_F(GameMoveNPCCommandTest, TheCreatureStepsAsideWithinItsAnchor) {
  game->scenario.npcDefs->At(kGateGuard)->anchor = 1;
  guard->homeX = static_cast<std::int16_t>(x + 1);
  EXPECT_EQ(MoveNPC("{RIGHT}"), kAsked + "WHERE -- EAST\nCMD:") << "one from home";
  EXPECT_TRUE(GuardAt(x + 2, y));

  ASSERT_EQ(game->NPCMove(guard, x + 1, y), 1);
  guard->delay = 0;
  guard->homeX = static_cast<std::int16_t>(x);  // east is now two from home
  EXPECT_EQ(MoveNPC("{RIGHT}"), kAsked + "WHERE -- EAST\nTarget declines to move to this position\nCMD:");
  EXPECT_TRUE(GuardAt(x + 1, y));
  EXPECT_EQ(MoveNPC("X"), kAsked + "WHERE -- NOTHING!\nCMD:") << "cancelled: no time";
  EXPECT_EQ(Turns(), 2);
}

TEST_F(GameMoveNPCCommandTest, OntoThePartysSquareThePartyStepsAsideFirstAndSkipsATurn) {
  EXPECT_EQ(MoveNPC("{LEFT}{UP}"), kAsked + "WHERE -- WEST\nYou move where? NORTH\nCMD:");
  EXPECT_EQ(PartyY(), y - 1);
  EXPECT_TRUE(GuardAt(x, y));
  EXPECT_EQ(Turns(), 2) << "the turn and the one skipped";

  // Blocked: the party stays, and so does the creature, now south of it.
  guard->delay = 0;
  SetCell(x, y - 2, kDeepWater);
  EXPECT_EQ(Run("{DOWN}{UP}{UP}", [this] { return game->MoveNPC(); }),
            "MOVE NPC -- SOUTH -- Gate Guard\nWHERE -- NORTH\nYou move where? NORTH\nBLOCKED!\nCMD:");
  EXPECT_TRUE(BlockedSoundPlayed());
  EXPECT_EQ(PartyY(), y - 1);
  EXPECT_TRUE(GuardAt(x, y));
}

TEST_F(GameMoveNPCCommandTest, ThePartyDoesNotStepAsideOverAClosedEdge) {
  PartyAt(63, y);
  ASSERT_EQ(game->NPCMove(guard, 62, y), 1);
  guard->delay = 0;
  CMapBorder* east = game->world.map->borders[kEdgeE];
  const std::uint8_t wrap = east->edgeType;
  east->edgeType = kEdgeFill;
  // Sent east onto the party, which would have to step east off the map.
  EXPECT_EQ(Run("{LEFT}{RIGHT}{RIGHT}", [this] { return game->MoveNPC(); }),
            "MOVE NPC -- WEST -- Gate Guard\nWHERE -- EAST\nYou move where? EAST\nNOT HERE!\nCMD:");
  east->edgeType = wrap;
  EXPECT_EQ(PartyX(), 63);
  EXPECT_TRUE(GuardAt(62, y));
  EXPECT_EQ(Turns(), 1);
}

TEST_F(GameMoveNPCCommandTest, ACreatureBlockedStaysAndTheTurnEnds) {
  SetCell(x + 2, y, kDeepWater);
  EXPECT_EQ(MoveNPC("{RIGHT}"), kAsked + "WHERE -- EAST -- BLOCKED!\nCMD:");
  EXPECT_TRUE(GuardAt(x + 1, y));
  EXPECT_TRUE(BlockedSoundPlayed());
  EXPECT_EQ(guard->delay, 0);
  EXPECT_EQ(Turns(), 1);
}

}  // namespace
