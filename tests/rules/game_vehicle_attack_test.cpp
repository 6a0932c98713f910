// A creature that cannot reach the party across water strikes its vehicle's hull instead.
#include <string>

#include "combat_fixture.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "platform/wave_out.h"

namespace {

// Puts Wren in a damaged boat behind deep water, with an attacking rat on the other side, and
// checks when the rat strikes the hull. Strike calls the vehicle attack directly with chosen dice
// and returns the messages, while the last test reaches it through a whole creature turn. Both
// ways share the boat and rat made in SetUp, so tests with several cases set the hull again for
// each.
class GameVehicleAttackTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    ASSERT_NE(Start(), nullptr) << AllText();
    boat = new CGVehicle;
    ASSERT_EQ(boat->Init(0, game->scenario.vehicleDefs->At(1)), 1);  // 20 hull
    boat->hp = 10;
    Wren()->vehicle = boat;  // Wren's from now on
    SetCell(6, 5, kDeepWater);
    SetCell(6, 4, kDeepWater);
    rat = Make(kRat, 7, 4);
    rat->aiMode = kAIAttack;
  }
  std::string Strike(int level, std::vector<int> draws) {
    game->SetMessageLevel(level);
    Fresh(std::move(draws));
    // The result is 1 even when no blow is struck, so only the hull and the messages tell whether
    // the rat attacked.
    EXPECT_EQ(game->CheckAttackVehicle(rat, -1, 1), 1);
    return Said();
  }
  CGVehicle* boat = nullptr;
  CGCreature* rat = nullptr;
};

TEST_F(GameVehicleAttackTest, TheHullTakesTheDiceWithoutARoll) {
  struct Case {
    int level;
    const char* said;
  };
  const Case cases[] = {
      {1, ""},
      {2, "Giant Rat ATTACKS Boat (HP:7)"},
      {3, "Giant Rat ATTACKS Boat\nDamage: 3  HP: 7/20"},
      {4, "Giant Rat attacks Boat!\nDamage: 3  HP: 7/20"},
  };
  for (const Case& c : cases) {
    boat->hp = 10;
    plat::ClearSoundLog();
    EXPECT_EQ(Strike(c.level, {3}), c.said) << c.level;
    EXPECT_EQ(boat->hp, 7);
    // The one draw is the damage die; a roll to hit would add a second range.
    EXPECT_EQ(DrawRanges(), "1-4");
    ASSERT_FALSE(plat::GetSoundLog().empty());
    EXPECT_EQ(plat::GetSoundLog()[0].soundId, 7);
  }
  EXPECT_EQ(Wren()->creature->hp, 12);
}

TEST_F(GameVehicleAttackTest, OnlyAcrossTerrainAndOnlyAHullThatHolds) {
  struct Case {
    const char* what;
    int hull;
    bool ally;
    bool water;
  };
  const Case cases[] = {
      {"a hull already gone", 0, false, true},
      {"the party's ally", 10, true, true},
      {"nothing in the way", 10, false, false},
  };
  for (const Case& c : cases) {
    boat->hp = static_cast<std::int16_t>(c.hull);
    rat->attackTargets = c.ally ? kAttackTargetPCEnemies : kAttackTargetPCs;
    // Each case sets all three cells, so no terrain is left over from the case before.
    for (auto [x, y] : {std::pair{6, 5}, {6, 4}, {7, 5}}) SetCell(x, y, c.water ? kDeepWater : kGrass);
    EXPECT_EQ(Strike(2, {}), "") << c.what;
    EXPECT_EQ(boat->hp, c.hull) << c.what;
  }
}

TEST_F(GameVehicleAttackTest, AStuckAttackerStrikesTheHullWhenTheMapSaysSo) {
  // SetUp left this cell open; with it flooded too, the rat cannot step around the water.
  SetCell(7, 5, kDeepWater);
  game->world.mapData->aiAttackMapVehicle = 1;
  // The scripted 2 is the damage, taking the hull from 10 to 8.
  SetRandomScript({2});
  EXPECT_EQ(game->CreatureTurn(rat), 2);
  EXPECT_EQ(boat->hp, 8);
  EXPECT_EQ(rat->x, 7);
  game->world.mapData->aiAttackMapVehicle = 0;
  SetRandomScript({});
  // The turn returns 2 with or without the attack, so the unchanged hull is what shows that the
  // map's setting was obeyed.
  EXPECT_EQ(game->CreatureTurn(rat), 2);
  EXPECT_EQ(boat->hp, 8);
}

}  // namespace
