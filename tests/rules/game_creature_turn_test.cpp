// One creature's AI turn: wandering, noticing the party, the way across wrapping edges, ranged
// and melee reach, fleeing to the edge, cornered creatures, powers, zoom-map fights, closest-
// enemy allies and the merchant's place behind its counter.
#include <string>

#include "combat_fixture.h"
#include "data/keyword_codes.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/npc_def.h"
#include "data/power.h"

namespace {

class GameCreatureTurnTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    ASSERT_NE(Start(), nullptr) << AllText();
  }
  // One turn with these draws; what it gave.
  int TurnOf(CGCreature* c, std::vector<int> draws = {}) {
    Fresh(std::move(draws));
    return game->CreatureTurn(c);
  }
  static std::string At(const CGCreature* c) { return std::to_string(c->x) + "," + std::to_string(c->y); }
};

TEST_F(GameCreatureTurnTest, AWandererStepsInTheDirectionDrawnWithinItsLimit) {
  struct Case {
    const char* what;
    int frequency;
    int aiDist;
    std::vector<int> draws;
    bool walled;  // mountains on all four sides
    const char* ranges;
    const char* end;
  };
  // From (11, 10), home (10, 10).
  const Case cases[] = {
      {"frequency 0 always steps: east", 0, 0, {2}, false, "1-4", "12,10"},
      {"frequency 4 stays on 5 to 8", 4, 0, {5}, false, "1-8", "11,10"},
      {"frequency 4 steps on 1 to 4: south", 4, 0, {3}, false, "1-8", "11,11"},
      {"east is beyond the limit of 1: south next", 4, 1, {2}, false, "1-8", "11,11"},
      {"north, within the limit", 4, 1, {1}, false, "1-8", "11,9"},
      {"walled in", 4, 0, {4}, true, "1-8", "11,10"},
  };
  for (const Case& c : cases) {
    CGCreature* rat = MakeIn(kRat, 11, 10, kAIWander);
    ASSERT_NE(rat, nullptr);
    rat->homeX = 10;
    rat->homeY = 10;
    rat->aiDist = static_cast<std::int16_t>(c.aiDist);
    game->settings.aiNoWanderFreq = static_cast<std::uint8_t>(c.frequency);
    for (auto [x, y] : {std::pair{11, 9}, {12, 10}, {11, 11}, {10, 10}}) SetCell(x, y, c.walled ? kMountains : kGrass);
    EXPECT_EQ(TurnOf(rat, c.draws), 2) << c.what;
    EXPECT_EQ(DrawRanges(), c.ranges) << c.what;
    EXPECT_EQ(At(rat), c.end) << c.what;
    ASSERT_EQ(game->RemoveCreature(rat), 1);
  }
  // Paralyzed legs keep it in place without a draw.
  CGCreature* rat = MakeIn(kRat, 11, 10, kAIWander);
  rat->legsParalyzed = 2;
  EXPECT_EQ(TurnOf(rat), 2);
  EXPECT_EQ(DrawRanges(), "");
}

TEST_F(GameCreatureTurnTest, AWatcherNoticesThePartyWithinItsDistanceAndWakesItsGroup) {
  CGCreature* rat = MakeIn(kRat, 9, 5, kAIHostile);
  CGCreature* mate = MakeIn(kSpider, 18, 25, kAIHostile);
  ASSERT_TRUE(rat && mate);
  rat->aiDist = 3;
  rat->groupId = mate->groupId = 1;
  EXPECT_EQ(TurnOf(rat), 2);
  EXPECT_EQ(rat->aiMode, kAIHostile) << "4 cells away";
  EXPECT_EQ(At(rat), "9,5");
  // A wall between blinds a creature that must see its prey.
  ASSERT_EQ(game->NPCMove(rat, 8, 5), 1);
  rat->creatureFlags |= kCreatureAgroLos;
  SetCell(7, 5, kMountains);
  EXPECT_EQ(TurnOf(rat), 2);
  EXPECT_EQ(rat->aiMode, kAIHostile);
  SetCell(7, 5, kGrass);
  EXPECT_EQ(TurnOf(rat), 2);
  EXPECT_EQ(rat->aiMode, kAIAttack);
  EXPECT_EQ(At(rat), "7,5") << "it closes in the same turn";
  EXPECT_EQ(mate->aiMode, kAIAttack) << "its group was provoked";
}

TEST_F(GameCreatureTurnTest, TheWayToThePartyRunsOverAWrappingEdge) {
  ui->FreeGame();
  ASSERT_NE(Start("B: E W ; WRAP ; WRAP\nB: N S ; FILL 1\n"), nullptr) << AllText();
  PlaceParty(18, 5);
  CGCreature* rat = MakeIn(kRat, 1, 5, kAIAttack);
  ASSERT_NE(rat, nullptr);
  EXPECT_EQ(TurnOf(rat), 2);
  EXPECT_EQ(At(rat), "0,5") << "west, the short way";
  EXPECT_EQ(TurnOf(rat), 2);
  EXPECT_EQ(At(rat), "19,5") << "over the edge";
  EXPECT_EQ(TurnOf(rat, {50, 2}), 2);
  EXPECT_EQ(Said(), "Giant Rat ATTACKS--HIT!!! (D:2)");
}

TEST_F(GameCreatureTurnTest, RangedAndMeleeReach) {
  struct Case {
    const char* what;
    int range;
    bool rangedAttacks;
    bool diagonal;
    int x, y;
    bool wall;  // mountains at (7, 5)
    std::vector<int> draws;
    const char* end;
    const char* said;
  };
  const Case cases[] = {
      {"range 4, 6 away: closes in", 4, true, true, 11, 5, false, {}, "10,5", ""},
      {"range 4, 4 away: shoots", 4, true, true, 9, 5, false, {50, 2}, "9,5", "Giant Rat ATTACKS--HIT!!! (D:2)"},
      {"range 4 behind a wall: tries to move, never melees", 4, true, true, 8, 5, true, {}, "8,5", ""},
      {"range 4, shooting not allowed here: moves", 4, false, true, 7, 5, false, {}, "6,5", ""},
      {"range 4, shooting not allowed: melee next to the party", 4, false, true, 6, 5, false, {50, 2}, "6,5",
       "Giant Rat ATTACKS--HIT!!! (D:2)"},
      {"diagonal melee", 0, false, true, 6, 6, false, {1}, "6,6", "Giant Rat ATTACKS--CRITICAL MISS!!!"},
      {"no diagonal melee without diagonal moves", 0, false, false, 6, 6, false, {}, "5,6", ""},
  };
  for (const Case& c : cases) {
    Def(kRat)->range = static_cast<std::uint16_t>(c.range);
    game->world.mapData->rangedAttack = c.rangedAttacks ? 1 : 0;
    game->turn.aiDiagonalInForce = c.diagonal ? 1 : 0;
    SetCell(7, 5, c.wall ? kMountains : kGrass);
    CGCreature* rat = MakeIn(kRat, c.x, c.y, kAIAttack);
    ASSERT_NE(rat, nullptr);
    Wren()->creature->hp = 12;
    EXPECT_EQ(TurnOf(rat, c.draws), 2) << c.what;
    EXPECT_EQ(At(rat), c.end) << c.what;
    EXPECT_EQ(Said(), c.said) << c.what;
    ASSERT_EQ(game->RemoveCreature(rat), 1);
  }
}

TEST_F(GameCreatureTurnTest, AttackDelayAndTheMinimumLevel) {
  Def(kRat)->attackDelay = 2;
  CGCreature* rat = MakeIn(kRat, 6, 5, kAIAttack);
  ASSERT_NE(rat, nullptr);
  game->SetMessageLevel(1);
  EXPECT_EQ(TurnOf(rat, {50, 2}), 2);
  EXPECT_EQ(Said(), "") << "a creature's blows are not told at the minimum level";
  EXPECT_EQ(game->GetMessageLevel(), 1);
  EXPECT_EQ(Wren()->creature->hp, 10);
  EXPECT_EQ(rat->delay, 2);
  // The delay and sleep pass without a draw.
  EXPECT_EQ(TurnOf(rat), 2);
  EXPECT_EQ(rat->delay, 1);
  rat->delay = 0;
  rat->sleepEffect = 3;
  EXPECT_EQ(TurnOf(rat), 2);
  EXPECT_EQ(DrawRanges(), "");
  // A turn with play stopped ends the pass.
  rat->sleepEffect = 0;
  game->turn.running = 0;
  EXPECT_EQ(TurnOf(rat, {50, 2}), 1);
  game->turn.running = 1;
}

TEST_F(GameCreatureTurnTest, StatesThatDoNothingAndOnesThatAreNoState) {
  for (int mode : {kAIInactive, kAIStatic}) {
    CGCreature* rat = MakeIn(kRat, 6, 5, mode);
    EXPECT_EQ(TurnOf(rat), 2);
    EXPECT_EQ(DrawRanges(), "");
    ASSERT_EQ(game->RemoveCreature(rat), 1);
  }
  CGCreature* odd = MakeIn(kRat, 6, 5, 0);
  EXPECT_EQ(TurnOf(odd), 0);
  EXPECT_EQ(Said(), "ERROR (CreatureTurn): Invalid AI state 0 (creature " + std::to_string(odd->id) + ")");
}

TEST_F(GameCreatureTurnTest, FleeingToTheEdge) {
  PlaceParty(3, 5);
  struct Case {
    int retreatType;
    const char* end;
    int mode;
  };
  // At (0, 5), fleeing west off the map, whose edges do not wrap.
  const Case cases[] = {{0, "0,5", kAIRetreat}, {1, "0,5", kAIEscaped}};
  for (const Case& c : cases) {
    game->settings.aiRetreatType = static_cast<std::uint8_t>(c.retreatType);
    CGCreature* rat = MakeIn(kRat, 0, 5, kAIRetreat);
    EXPECT_EQ(TurnOf(rat), 2);
    EXPECT_EQ(At(rat), c.end);
    EXPECT_EQ(rat->aiMode, c.mode);
    ASSERT_EQ(game->RemoveCreature(rat), 1);
  }
  // The creature pass sends an escaped one off with its experience.
  CGCreature* rat = MakeIn(kRat, 0, 5, kAIRetreat);
  const int slot = rat->id;
  display->Clear();
  EXPECT_EQ(game->CreatureTurns(1), 2);
  EXPECT_TRUE(ShowsLine("Giant Rat retreated!")) << Said();
  EXPECT_EQ(game->world.creatures->At(slot), nullptr);
}

TEST_F(GameCreatureTurnTest, FleeingTurnsToRageOrIsCornered) {
  // Under rule 0 three turns of flight end in rage.
  CGCreature* rat = MakeIn(kRat, 8, 5, kAIRetreat);
  for (int turn = 1; turn <= 2; ++turn) {
    EXPECT_EQ(TurnOf(rat), 2);
    EXPECT_EQ(rat->aiMode, kAIRetreat);
    EXPECT_EQ(rat->retreat, turn);
  }
  EXPECT_EQ(TurnOf(rat), 2);
  EXPECT_EQ(rat->aiMode, kAIEnraged);
  EXPECT_EQ(rat->retreat, 0);
  EXPECT_EQ(At(rat), "11,5") << "it fled all three turns";
  // Under rule 1 a creature that cannot flee is cornered, and then flees again.
  game->settings.aiRetreatType = 1;
  rat->aiMode = kAIRetreat;
  for (auto [x, y] : {std::pair{12, 5}, {12, 4}, {12, 6}}) SetCell(x, y, kMountains);
  EXPECT_EQ(TurnOf(rat), 2);
  EXPECT_EQ(rat->aiMode, kAICornered);
  SetCell(12, 5, kGrass);
  EXPECT_EQ(TurnOf(rat), 2);
  EXPECT_EQ(rat->aiMode, kAIRetreat);
  EXPECT_EQ(At(rat), "12,5");
}

TEST_F(GameCreatureTurnTest, ASpecialPowerOnItsChance) {
  CGCreature* spider = MakeIn(kSpider, 6, 5, kAIAttack);
  ASSERT_NE(spider, nullptr);
  // The venom is the power of its EPOWER: effect, on a chance of 25 within 1 cell.
  ASSERT_EQ(Def(kSpider)->power, nullptr);
  ASSERT_EQ(Def(kSpider)->powerEffect, 10);
  EXPECT_EQ(TurnOf(spider, {10}), 2);
  EXPECT_TRUE(Said().starts_with("Cellar Spider uses a power!")) << Said();
  EXPECT_EQ(TurnOf(spider, {90, 50, 2}), 2) << "the chance missed: a bite";
  EXPECT_TRUE(DrawRanges().starts_with("1-100 1-100 1-6")) << DrawRanges();
  EXPECT_FALSE(Said().starts_with("Cellar Spider uses a power!")) << Said();
  // Out of the power's range of 1 it closes in instead.
  ASSERT_EQ(game->NPCMove(spider, 7, 5), 1);
  EXPECT_EQ(TurnOf(spider, {10}), 2);
  EXPECT_EQ(At(spider), "6,5");
  EXPECT_EQ(Said(), "");
  // No power in a zoom-map attack mode.
  game->turn.zoomAttackMode = 1;
  ASSERT_EQ(game->NPCMove(spider, 7, 5), 1);
  EXPECT_EQ(TurnOf(spider), 2);
  EXPECT_EQ(DrawRanges(), "");
}

TEST_F(GameCreatureTurnTest, UnderTheZoomAttackModeAMeleeAttackOpensAFight) {
  // The map is kept in memory while the fight goes on (the demo's zoom maps are in its group),
  // as the demo's overworld is.
  ui->FreeGame();
  ASSERT_NE(Start("B: ALL ; FILL 1\n", "AIATTACKTYPE: NORMAL\nGROUP: 1\nMBUFFER: 1\n"), nullptr) << AllText();
  game->turn.zoomAttackMode = 1;
  game->turn.skipTurns = 1;
  game->world.firstTurn = 1;
  CGCreature* rat = MakeIn(kRat, 6, 5, kAIAttack);
  const std::uint16_t ratId = rat->id;
  rat->def->egroup = 0;  // no group of its own: ZOOMENEMIES counts the rats
  EXPECT_EQ(TurnOf(rat, {1}), 1);
  EXPECT_EQ(Said(), "Giant Rat ATTACKS");
  // The fight on the field, against ZOOMENEMIES (1d4, 1 drawn) rats.
  EXPECT_EQ(game->world.map->mapId, 11);
  EXPECT_EQ(game->turn.zmGroupSize, 1);
  EXPECT_EQ(game->zoom.encounterCreature, ratId);
  EXPECT_EQ(game->world.firstTurn, 0);
  EXPECT_EQ(DrawRanges(), "1-4");
  // Back on the main map, its game data shows the party was skipping turns.
  ASSERT_EQ(game->RetreatZoomMap(1), 1) << AllText();
  EXPECT_EQ(game->world.map->mapId, 1);
  EXPECT_TRUE(game->world.mapData->flags & kMapDataDoTriggers) << "the party was skipping turns";
  EXPECT_EQ(game->world.arrivalCode, kArrivalTriggers);
}

TEST_F(GameCreatureTurnTest, AnAllyFindsTheNearestEnemyUnderClosestEnemyTargeting) {
  game->turn.closestEnemyTargeting = 1;
  CGCreature* guard = MakeIn(kGuard, 10, 10, kAIAttack);
  ASSERT_NE(guard, nullptr);
  guard->attackTargets = kAttackTargetPCEnemies;
  // Nobody within reach: it waits.
  EXPECT_EQ(TurnOf(guard), 2);
  EXPECT_EQ(At(guard), "10,10");
  CGCreature* rat = MakeIn(kRat, 13, 10, kAIHostile);
  rat->attackTargets = kAttackTargetPCs;
  EXPECT_EQ(TurnOf(guard), 2);
  EXPECT_EQ(At(guard), "11,10") << "towards the rat, not the party";
  EXPECT_EQ(TurnOf(guard), 2);
  EXPECT_EQ(TurnOf(guard, {5}), 2);
  EXPECT_EQ(Said(), "Town Guard ATTACKS Giant Rat--MISS (Giant Rat)");
  EXPECT_EQ(rat->aiMode, kAIAttack) << "the ally's blow woke it";
}

TEST_F(GameCreatureTurnTest, AMerchantKeepsNearItsHome) {
  CGCreature* merchant = MakeIn(kMerchant, 10, 10, kAIMerchant);
  ASSERT_NE(merchant, nullptr);
  struct Case {
    const char* what;
    int px, py;
    const char* ranges;
    const char* end;
  };
  const Case cases[] = {
      {"in line, 2 away: stays", 10, 12, "", "10,10"},
      {"a knight's move away, no counter: home, where it is", 11, 12, "", "10,10"},
      {"the party far from its home: it wanders", 10, 13, "1-8", "10,10"},
  };
  for (const Case& c : cases) {
    PlaceParty(c.px, c.py);
    EXPECT_EQ(TurnOf(merchant, {6}), 2) << c.what;
    EXPECT_EQ(DrawRanges(), c.ranges) << c.what;
    EXPECT_EQ(At(merchant), c.end) << c.what;
  }
  // Away from home it heads back.
  ASSERT_EQ(game->NPCMove(merchant, 12, 10), 1);
  PlaceParty(11, 12);
  EXPECT_EQ(TurnOf(merchant), 2);
  EXPECT_EQ(At(merchant), "11,10");
}

TEST_F(GameCreatureTurnTest, AtTheHighestLevelEveryBlowIsToldInFull) {
  game->SetMessageLevel(4);
  CGCreature* rat = MakeIn(kRat, 6, 5, kAIAttack);
  ASSERT_NE(rat, nullptr);
  EXPECT_EQ(TurnOf(rat, {50, 2}), 2);
  EXPECT_TRUE(Said().starts_with("Giant Rat attacks you!\n")) << Said();
  ASSERT_EQ(game->RemoveCreature(rat), 1);
  // An ally's blow at another creature names both.
  game->turn.closestEnemyTargeting = 1;
  CGCreature* guard = MakeIn(kGuard, 10, 10, kAIAttack);
  rat = MakeIn(kRat, 11, 10, kAIHostile);
  ASSERT_TRUE(guard && rat);
  guard->attackTargets = kAttackTargetPCEnemies;
  rat->attackTargets = kAttackTargetPCs;
  EXPECT_EQ(TurnOf(guard, {5}), 2);
  EXPECT_TRUE(Said().starts_with("Town Guard attacks Giant Rat!\n")) << Said();
}

TEST_F(GameCreatureTurnTest, AZoomFightIsToldAtTheHighestLevel) {
  ui->FreeGame();
  ASSERT_NE(Start("B: ALL ; FILL 1\n", "AIATTACKTYPE: NORMAL\nGROUP: 1\nMBUFFER: 1\n"), nullptr) << AllText();
  game->SetMessageLevel(4);
  game->turn.zoomAttackMode = 1;
  CGCreature* rat = MakeIn(kRat, 6, 5, kAIAttack);
  ASSERT_NE(rat, nullptr);
  rat->def->egroup = 0;  // no group of its own: ZOOMENEMIES counts the rats
  EXPECT_EQ(TurnOf(rat, {1}), 1);
  EXPECT_TRUE(Said().starts_with("Giant Rat attacks you!")) << Said();
  EXPECT_EQ(game->world.map->mapId, 11);
}

TEST_F(GameCreatureTurnTest, APowerAimedAtAnotherCreature) {
  struct Case {
    const char* what;
    int kind;
    bool checkLos;
    int ratX;
    bool wall;  // mountains between the guard and the rat
    bool used;
  };
  // The guard, an ally of the party at (10, 10), and a cornered rat that attacks the party.
  const Case cases[] = {
      {"damage, next to it", kPowerDamage, false, 11, false, true},
      {"theft is for the party only", kPowerTheft, false, 11, false, false},
      {"in sight", kPowerDamage, true, 12, false, true},
      {"out of sight", kPowerDamage, true, 12, true, false},
  };
  game->turn.closestEnemyTargeting = 1;
  game->turn.findEnemyDistInForce = 3;
  for (const Case& c : cases) {
    auto* power = new CGPower;
    power->kind = static_cast<std::uint16_t>(c.kind);
    power->chance = 100;
    power->checkLos = c.checkLos ? 1 : 0;
    power->dice[0] = 1;
    power->dice[1] = 2;
    delete Def(kGuard)->power;
    Def(kGuard)->power = power;
    SetCell(11, 10, c.wall ? kMountains : kGrass);
    CGCreature* guard = MakeIn(kGuard, 10, 10, kAIAttack);
    CGCreature* rat = MakeIn(kRat, c.ratX, 10, kAICornered);
    ASSERT_TRUE(guard && rat) << c.what;
    guard->attackTargets = kAttackTargetPCEnemies;
    rat->attackTargets = kAttackTargetPCs;
    Fresh({});
    game->CreatureTurn(guard);
    EXPECT_EQ(Said().starts_with("Town Guard uses a power!"), c.used) << c.what << ": " << Said();
    if (c.used) {
      EXPECT_EQ(rat->aiMode, kAIEnraged) << c.what << ": a cornered creature turns on its attacker";
    }
    ASSERT_EQ(game->RemoveCreature(guard), 1);
    ASSERT_EQ(game->RemoveCreature(rat), 1);
  }
}

TEST_F(GameCreatureTurnTest, UnderClosestEnemyTargetingAPartyHunterFallsBackOnTheParty) {
  game->turn.closestEnemyTargeting = 1;
  game->turn.findEnemyDistInForce = 2;
  CGCreature* rat = MakeIn(kRat, 10, 5, kAIAttack);
  ASSERT_NE(rat, nullptr);
  rat->attackTargets = kAttackTargetPCs;
  EXPECT_EQ(TurnOf(rat), 2);
  EXPECT_EQ(At(rat), "9,5") << "no enemy within reach: it heads for the party";
}

TEST_F(GameCreatureTurnTest, AMerchantTalksAcrossItsCounter) {
  constexpr std::uint16_t kCounter = 24;
  struct Case {
    const char* what;
    int px, py;
    const char* end;
  };
  // Home at (10, 10), the counter diagonally next to it at (11, 11).
  const Case cases[] = {
      {"two across, one down: level with the customer", 12, 11, "10,11"},
      {"one across, two down: level with the customer", 11, 12, "11,10"},
  };
  SetCell(11, 11, kCounter);
  for (const Case& c : cases) {
    CGCreature* merchant = MakeIn(kMerchant, 10, 10, kAIMerchant);
    ASSERT_NE(merchant, nullptr);
    merchant->homeX = 10;
    merchant->homeY = 10;
    PlaceParty(c.px, c.py);
    EXPECT_EQ(TurnOf(merchant), 2) << c.what;
    EXPECT_EQ(At(merchant), c.end) << c.what;
    ASSERT_EQ(game->RemoveCreature(merchant), 1);
  }
}

TEST_F(GameCreatureTurnTest, TheMovementRuleInForceChoosesTheStep) {
  struct Case {
    int type;
    std::vector<int> draws;
    const char* ranges;
    const char* end;
  };
  // A rat at (8, 5) after the party at (5, 5), the way west blocked: the simple rule stays, the
  // others draw their way around (rule 5 gives up at the mountains).
  const Case cases[] = {
      {1, {}, "", "8,5"},
      {4, {0, 0}, "0-1 0-1", "8,4"},
      {5, {0}, "0-1", "8,5"},
      {6, {0, 0}, "0-1 0-1", "8,4"},
  };
  SetCell(7, 5, kMountains);
  for (const Case& c : cases) {
    game->turn.aiMoveTypeInForce = static_cast<std::uint8_t>(c.type);
    CGCreature* rat = MakeIn(kRat, 8, 5, kAIAttack);
    ASSERT_NE(rat, nullptr);
    EXPECT_EQ(TurnOf(rat, c.draws), 2) << c.type;
    EXPECT_EQ(DrawRanges(), c.ranges) << c.type;
    EXPECT_EQ(At(rat), c.end) << c.type;
    ASSERT_EQ(game->RemoveCreature(rat), 1);
  }
}

}  // namespace
