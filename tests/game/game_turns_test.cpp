// The world's turn on the demo's overworld with a test character: skip turns and their
// pauses, extra turns, the turn-looping question, the rates in force and their timers, meals
// and starvation, the light, the wind, conditions, the creature pass, the end of play and the
// party's turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commands/party_list.h"
#include "data/byte_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/effect.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/power.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/random.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "platform/headless.h"
#include "platform/messages.h"
#include "support/walker_game_fixture.h"

namespace {

// The overworld without objects and without its scripts: nothing acts but the character.
const std::string kQuietMap = DemoMapFile("");

class GameTurnsTest : public WalkerGameTest {
 protected:
  void SetUp() override {
    WalkerGameTest::SetUp();
    ResetRandom();
    ASSERT_NE(StartWalker(kQuietMap), nullptr) << AllText();
    game->settings.wind = 0;  // no draws unless a case asks for wind
    display->Clear();
  }
  void TearDown() override {
    ResetRandom();
    WalkerGameTest::TearDown();
  }
  CGCreature* Self() const { return Wren()->creature; }
  // The world turns since the mark: the food timer counts one a turn under a rate it never reaches.
  void CountTurns() {
    game->turn.foodRate = 30000;
    game->turn.foodCounter = 0;
  }
  int TurnsCounted() const { return game->turn.foodCounter; }
  // Wren boards a vehicle of that speed factor; it is hers until the case drops it.
  void Board(float speed) {
    vehicleDef.speed = speed;
    auto* vehicle = new CGVehicle;
    vehicle->def = &vehicleDef;
    Wren()->vehicle = vehicle;
  }
  void LeaveVehicle() {
    delete Wren()->vehicle;
    Wren()->vehicle = nullptr;
  }
  CGVehicleDef vehicleDef;
};

TEST_F(GameTurnsTest, SkipTurnsPauseBetweenTheWorldTurnsThatFollowTheCommand) {
  const struct {
    int skip, fast;
    int turns;
    std::uint64_t pausedMs;
  } cases[] = {
      {0, 0, 1, 0},
      {3, 1, 4, 100 + 250 + 250},
      {2, 2, 3, 100 + 100},
      {2, 0, 3, 250 + 250},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skip * 10 + c.fast);
    display->Clear();
    CountTurns();
    game->turn.skipTurns = static_cast<std::uint8_t>(c.skip);
    game->turn.fastSkipTurns = static_cast<std::uint8_t>(c.fast);
    const std::uint64_t before = plat::NowMs();
    ASSERT_EQ(game->Pass(), 1);
    EXPECT_EQ(plat::NowMs() - before, c.pausedMs);
    EXPECT_EQ(TurnsCounted(), c.turns);
    EXPECT_EQ(game->turn.skipTurns, 0);
    EXPECT_EQ(AllText(), "PASS\nCMD:") << "one prompt, after the last turn";
  }
}

TEST_F(GameTurnsTest, ExtraTurnsStopTheWorldButNotTheTriggersOrTheCharacter) {
  CountTurns();
  game->turn.extraTurns = 2;
  game->turn.lightPoints = 5;
  Self()->legsParalyzed = 3;
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(TurnsCounted(), 0) << "no meal timer";
  EXPECT_EQ(game->turn.lightPoints, 5) << "no light burnt";
  EXPECT_EQ(Self()->legsParalyzed, 2) << "the character's own conditions still count down";
  EXPECT_EQ(game->turn.extraTurns, 1);
  ASSERT_EQ(game->Pass(), 1);
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(game->turn.extraTurns, 0);
  EXPECT_EQ(TurnsCounted(), 1);
}

TEST_F(GameTurnsTest, TurnLoopingQuestionAfterNineAutomaticTurns) {
  // A long wait: the question comes with 8; "no" goes on, "yes" ends play without saving.
  game->turn.skipTurns = 30;
  ScriptKeys("NY");
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_NE(Flat(AllText()).find("Turn looping has reached 8; quit? NO"), std::string::npos) << AllText();
  EXPECT_NE(Flat(AllText()).find("Turn looping has reached 8; quit? YES"), std::string::npos) << AllText();
  EXPECT_EQ(game->turn.running, 0);
  EXPECT_EQ(game->displays.control->endMenuRequest, 1);
  EXPECT_EQ(game->displays.control->endMenuSaveAllowed, 0);
  EXPECT_EQ(game->turn.skipTurns, 30 - 17) << "asked after 9 world turns, and again after 8 more";
}

TEST_F(GameTurnsTest, ASleepingCharacterWaitsTurnsUntilTheSleepEnds) {
  Self()->sleepEffect = 2;
  Self()->wakeValue = 50;
  Self()->sleepCount = 60;
  Wren()->pcFlags |= kPCAsleep;
  CountTurns();
  const std::uint64_t before = plat::NowMs();
  SetRandomScript({1, 1, 1, 1});  // four failed saves against the gas
  ASSERT_EQ(game->Pass(), 1);
  // Four turns asleep, then the count reaches its limit and the character wakes.
  EXPECT_EQ(TurnsCounted(), 5);
  EXPECT_EQ(plat::NowMs() - before, 4u * 250);
  EXPECT_EQ(Self()->sleepEffect, 0);
  EXPECT_EQ(Wren()->pcFlags & kPCAsleep, 0);
  EXPECT_TRUE(ShowsLine("You are asleep!"));
  EXPECT_TRUE(ShowsLine("You wake up!"));
  EXPECT_EQ(GetRandomLog().size(), 4u);
  EXPECT_EQ(GetRandomScriptErrors(), "");
  EXPECT_EQ(AllText().substr(AllText().size() - 4), "CMD:");
}

TEST_F(GameTurnsTest, RatesInForceAndTheirTimers) {
  const struct {
    const char* what;
    std::int16_t food, mapFood;
    std::uint8_t lightRate, pointRate, poisonRate, damageRate;
    float speed;  // 0: on foot
    std::int16_t foodRate;
    std::uint16_t lightInForce, lightPoints, poisonCreature, poisonPC, damageMult;
  } cases[] = {
      {"FOOD 10 aboard at 0.5", 10, -1, 0, 1, 0, 1, 0.5f, 5, 0, 1, 0, 0, 1},
      {"a rate of 1 stays 1 aboard", 1, -1, 0, 1, 0, 1, 0.5f, 1, 0, 1, 0, 0, 1},
      {"the map's FOOD first", 40, 8, 0, 1, 0, 1, 0.0f, 8, 0, 1, 0, 0, 1},
      {"LIGHTRATE 3 2 with FOOD 4", 4, -1, 3, 2, 0, 1, 0.0f, 4, 6, 1, 0, 0, 1},
      // The rates are bytes: a product of two rates wraps at 256, and so does a rate aboard.
      {"LIGHTRATE 10 1 with FOOD 40 wraps to 144", 40, -1, 10, 1, 0, 1, 0.0f, 40, 144, 1, 0, 0, 1},
      {"LIGHTRATE 10 with FOOD 20 aboard at 1.5 wraps to 44", 20, -1, 10, 1, 0, 1, 1.5f, 30, 44, 1, 0, 0, 1},
      {"LIGHTRATE 16 with FOOD 16 wraps to no rate", 16, -1, 16, 1, 0, 1, 0.0f, 16, 0, 1, 0, 0, 1},
      {"POISONRATE 16 with FOOD 16 wraps to no rate", 16, -1, 0, 1, 16, 1, 0.5f, 8, 0, 1, 0, 0, 1},
      {"POISONRATE 4 2 with FOOD 40", 40, -1, 0, 1, 4, 2, 0.0f, 40, 0, 1, 80, 80, 1},
      {"POISONRATE 3 6 with FOOD 4", 4, -1, 0, 1, 3, 6, 0.0f, 4, 0, 1, 2, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game->settings.food = c.food;
    game->world.mapData->food = c.mapFood;
    game->settings.lightRate = c.lightRate;
    game->settings.lightPointRate = c.pointRate;
    game->settings.poisonDurationRate = c.poisonRate;
    game->settings.poisonDamageRate = c.damageRate;
    game->turn.foodRate = game->turn.lightRateInForce = game->turn.poisonPCRate = 0;
    if (c.speed > 0) Board(c.speed);
    game->UpdateFoodRate();
    game->UpdateLightRate();
    game->UpdatePoisonRate();
    LeaveVehicle();
    EXPECT_EQ(game->turn.foodRate, c.foodRate);
    if (c.lightRate) {
      EXPECT_EQ(game->turn.lightRateInForce, c.lightInForce);
      EXPECT_EQ(game->turn.lightReducedPoints, c.lightPoints);
    }
    if (c.poisonRate) {
      EXPECT_EQ(game->turn.poisonCreatureRate, c.poisonCreature);
      EXPECT_EQ(game->turn.poisonPCRate, c.poisonPC);
      EXPECT_EQ(game->turn.poisonDamageMult, c.damageMult);
    }
  }
  // Boarding rescales the timers: 8 of 10 moves becomes trunc(8 x 5 / 10 + 0.5) = 4 of 5.
  game->settings.food = 10;
  game->world.mapData->food = -1;
  game->UpdateFoodRate();
  game->turn.foodCounter = 8;
  Board(0.5f);
  game->UpdateFoodRate();
  EXPECT_EQ(game->turn.foodRate, 5);
  EXPECT_EQ(game->turn.foodCounter, 4);
  LeaveVehicle();
  game->UpdateFoodRate();
  EXPECT_EQ(game->turn.foodCounter, 8);
  // The terrain effect's rate: FOOD 12 with an effect rate of 8 gives 12 / gcd(12, 8) = 3.
  game->settings.food = 12;
  game->turn.terrainEffect = 3;
  game->turn.terrainEffectRate = 8;
  game->UpdateTerrainEffectRate();
  EXPECT_EQ(game->turn.terrainRateInForce, 3);
  EXPECT_EQ(game->turn.terrainDelay, 2);
  game->ClearTerrainEffectRate();
  EXPECT_EQ(game->turn.terrainRateInForce, 0);
  EXPECT_EQ(game->turn.terrainEffectRate, 0);
}

TEST_F(GameTurnsTest, LightBurnsAtItsRateAndTheDarkComesWhenItIsOut) {
  // LIGHTRATE 3 2 with FOOD 4: one point every sixth move.
  game->settings.food = 4;
  game->settings.lightRate = 3;
  game->settings.lightPointRate = 2;
  game->UpdateLightRate();
  game->turn.lightPoints = 10;
  for (int i = 0; i < 5; ++i) ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(game->turn.lightPoints, 10);
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(game->turn.lightPoints, 9);
  // The demo's LIGHTRATE 10 1 with FOOD 40: 400 wraps to a point every 144 moves.
  game->settings.food = 40;
  game->settings.lightRate = 10;
  game->settings.lightPointRate = 1;
  game->turn.lightRateInForce = 0;
  game->UpdateLightRate();
  game->turn.lightCounter = 142;
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(game->turn.lightPoints, 9);
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(game->turn.lightPoints, 8);
  EXPECT_EQ(game->turn.lightCounter, 0);

  // Without a rate a point a turn; on a DARK map the dark falls once the light is out.
  game->settings.lightRate = 0;
  game->world.mapData->darkness = 1;
  game->turn.lightPoints = 1;
  display->Clear();
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(game->turn.lightPoints, 0);
  EXPECT_EQ(game->displays.dark, 0);
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(game->displays.dark, 1);
  EXPECT_EQ(AllText(), "PASS\nCMD: PASS\nIT'S DARK!\nCMD:");
  // While the party waits the dark says nothing.
  display->Clear();
  game->turn.skipTurns = 1;
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(AllText(), "PASS\nIT'S DARK!\nCMD:") << "only the turn the player sees";
}

TEST_F(GameTurnsTest, MealsAndStarvation) {
  game->settings.food = 1;  // a meal every move
  game->world.mapData->food = -1;
  game->UpdateFoodRate();
  // With rations one is eaten a meal.
  CGInventory* inventory = Wren()->inventory;
  inventory->items.Init(game->scenario.itemDefs->GetCount());
  inventory->InitList(game->scenario.itemDefs.get(), game->scenario.vehicleDefs.get());
  const int rations = 2;  // the demo's Rations
  ASSERT_EQ(game->GiveInvItem(rations, 2), 1) << AllText();
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(inventory->GetItem(rations)->quantity, 1);
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(inventory->GetItem(rations)->quantity, 0);

  const struct {
    std::uint8_t noFoodDamage;
    std::int16_t hpAfter;
    const char* line;
  } cases[] = {
      {25, 9, "Starvation damage: 3"},  // 12 x 25 x 0.01
      {1, 11, "Starvation damage: 1"},  // 0.12 is at least 1
      {100, 0, "Starvation damage: 12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.noFoodDamage);
    display->Clear();
    Self()->hp = 12;
    game->settings.noFoodDamage = c.noFoodDamage;
    if (c.hpAfter == 0) ScriptKeys(" ");  // the key after a death
    ASSERT_EQ(game->Pass(), 1);
    EXPECT_EQ(Self()->hp, c.hpAfter);
    EXPECT_TRUE(ShowsLine(c.line)) << AllText();
  }
  EXPECT_TRUE(ShowsLine("Wren is dead!"));
  EXPECT_EQ(game->turn.running, 0);
}

TEST_F(GameTurnsTest, WithoutFoodDamageSetACharacterWithoutFoodDiesAtTheNextMeal) {
  game->settings.food = 3;
  game->world.mapData->food = -1;
  game->settings.noFoodDamage = 0;
  game->UpdateFoodRate();
  ASSERT_EQ(game->Pass(), 1);
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(Self()->hp, 12);
  ScriptKeys(" ");
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(Self()->hp, 0);
  EXPECT_EQ(AllText(), "PASS\nCMD: PASS\nCMD: PASS\nWren is dead!\n");
  EXPECT_EQ(game->turn.running, 0);
  EXPECT_EQ(game->displays.control->endMenuRequest, 1);
  EXPECT_EQ(game->displays.control->endMenuSaveAllowed, 1);
  EXPECT_EQ(game->displays.partyMarkerShown, 0);
  // After the end every command is silent.
  display->Clear();
  EXPECT_EQ(game->Pass(), 1);
  EXPECT_EQ(game->Move(1, 0, "EAST"), 1);
  EXPECT_EQ(AllText(), "");
}

TEST_F(GameTurnsTest, WindRollsEverySecondTurnFromTheDrawsItIsHanded) {
  game->settings.wind = 1;
  game->settings.windCalm = 10;
  game->turn.windCounter = 0;
  game->turn.currentWind = 0;
  // Turn 1: 10 is no keep (at most 25), 50 is above the calm: direction 3. Turn 2: no roll.
  // Turn 3: 80 keeps the wind. Turn 5: 20, then 7 is calm.
  SetRandomScript({10, 50, 3, 80, 20, 7});
  std::vector<std::uint8_t> winds;
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(game->Pass(), 1);
    winds.push_back(game->turn.currentWind);
  }
  EXPECT_EQ(winds, (std::vector<std::uint8_t>{3, 3, 3, 3, 5}));
  EXPECT_EQ(GetRandomScriptErrors(), "");
  const std::vector<RandomDraw>& log = GetRandomLog();
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[2].max, 4) << "the direction is one of four";
}

TEST_F(GameTurnsTest, ConditionsWearOffAndPoisonHurts) {
  CGPower* venom = game->scenario.effects->At(1)->GetPower();
  ASSERT_NE(venom, nullptr);
  venom->dice[0] = 1;
  venom->dice[1] = 4;
  game->settings.poisonDurationRate = 0;  // damage every turn, times 1
  Self()->poisonEffect = 1;
  Self()->armsParalyzed = 1;
  SetRandomScript({3});
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(Self()->hp, 9);
  EXPECT_EQ(Self()->armsParalyzed, 0);
  EXPECT_TRUE(ShowsLine("Poison damage: 3"));
  // With POISONRATE the character's rate decides: 2 a hurt every second turn, twice the dice.
  game->settings.poisonDurationRate = 1;
  game->turn.poisonPCRate = 2;
  game->turn.poisonDamageMult = 2;
  Self()->poisonCounter = 0;
  SetRandomScript({1});
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(Self()->hp, 9);
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(Self()->hp, 7);
}

TEST_F(GameTurnsTest, CreaturesTakeTheirTurnsAfterTheFirstTurnOfTheMap) {
  ui->FreeGame();
  display->Clear();
  ASSERT_NE(StartWalker(DemoMapFile("CLIST: 4\nC: 1 1 30 30\nC: 2 1 31 30\nCSTATEOFF\nC: 3 1 32 30\nEND\n")), nullptr)
      << AllText();
  game->settings.wind = 0;
  game->settings.poisonDurationRate = 0;
  CCreatureList* rats = game->world.creatures.get();
  for (int i = 1; i <= 3; ++i) {
    rats->At(i)->legsParalyzed = 5;
    rats->At(i)->poisonEffect = 1;
  }
  CGPower* venom = game->scenario.effects->At(1)->GetPower();
  venom->dice[0] = 1;
  venom->dice[1] = 2;
  SetRandomScript({1, 1});
  display->Clear();
  ASSERT_EQ(game->Pass(), 1);
  // Creature 2 is switched off; the others pass through the AI's marker and their conditions tick.
  EXPECT_EQ(rats->At(1)->legsParalyzed, 4);
  EXPECT_EQ(rats->At(2)->legsParalyzed, 5);
  EXPECT_EQ(rats->At(3)->legsParalyzed, 4);
  EXPECT_EQ(AllText(), "PASS\nGiant Rat takes poison damage: 1\nGiant Rat takes poison damage: 1\nCMD:");
  EXPECT_EQ(game->turn.interruptedCreature, 0);
  // A pass that was interrupted resumes after the creature that interrupted it.
  game->turn.interruptedCreature = 1;
  display->Clear();
  ASSERT_EQ(game->StartPlayerTurn(), 1);
  EXPECT_EQ(rats->At(1)->legsParalyzed, 4);
  EXPECT_EQ(rats->At(3)->legsParalyzed, 3);
  EXPECT_EQ(game->turn.interruptedCreature, 0);
}

TEST_F(GameTurnsTest, TheFirstTurnOfAMapLeavesTheCreaturesUnlessTheMapSaysSo) {
  ui->FreeGame();
  ASSERT_NE(StartWalker(DemoMapFile("CLIST: 2\nC: 1 1 30 30\nEND\n")), nullptr) << AllText();
  CGCreature* rat = game->world.creatures->At(1);
  rat->legsParalyzed = 5;
  game->world.firstTurn = 1;
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(rat->legsParalyzed, 5);
  EXPECT_EQ(game->world.firstTurn, 0);
  game->world.firstTurn = 1;
  game->world.mapFlags |= kMapFlagCreaturesMove;
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(rat->legsParalyzed, 4);
}

TEST_F(GameTurnsTest, WinningByFlagOrByKill) {
  ASSERT_EQ(game->settings.winMode, kWinFlag);
  ASSERT_EQ(game->settings.winValue, 12);
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(game->turn.running, 1);
  Wren()->flags->Set(12, 1);
  ScriptKeys(" ");
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_TRUE(ShowsLine("You have won!"));
  EXPECT_EQ(game->turn.running, 0);
  EXPECT_EQ(game->displays.control->endMenuRequest, 1);
  EXPECT_EQ(game->displays.control->endMenuSaveAllowed, 1);

  // WIN KILL: the creature of that definition wins the game at the next check; its kill
  // script runs with it as the current creature, which the context does not keep.
  game->turn.won = 0;
  game->settings.winMode = kWinKill;
  game->settings.winValue = 1;
  WriteTextFile("DATA1/script9.dat", "SCRIPT: 1\n10 Message \"The rat squeaks its last.\"\nEND\n");
  CGCreature rat;
  CGCreatureDef ratDef;
  ratDef.killScript = 9;
  rat.defId = 1;
  rat.def = &ratDef;
  ASSERT_EQ(game->CheckKillResult(&rat), 1);
  EXPECT_TRUE(ShowsLine("The rat squeaks its last.")) << AllText();
  EXPECT_EQ(game->turn.won, 1);
  EXPECT_EQ(game->context.creature, nullptr);
  ratDef.killScript = 77;
  EXPECT_EQ(game->CheckKillResult(&rat), 0);
  EXPECT_TRUE(ShowsLine("ERROR (CheckKillResult): Failed to run kill result script 77")) << AllText();
}

TEST_F(GameTurnsTest, OnlyADestroyedVehicleCostsATurn) {
  vehicleDef.hp = 20;
  vehicleDef.SetName("Boat");
  Board(1.0f);
  Wren()->vehicle->hp = 5;
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(game->turn.skipTurns, 0) << "an intact hull adds no wait";
  // A wrecked hull looks for an escape craft; without one the character dies with it.
  Wren()->vehicle->hp = 0;
  display->Clear();
  EXPECT_EQ(game->Pass(), 1);
  EXPECT_EQ(AllText(),
            "PASS\nYour Boat has been destroyed!\nChecking for escape craft...\n0 (or <RETURN>): Select none\n"
            "Vehicles in standard inventory:\nNone\nWren is dead!\n");
  EXPECT_EQ(game->turn.running, 0);
  EXPECT_EQ(game->turn.skipTurns, 1);
  LeaveVehicle();
}

// In a party the wreck's death is told once as well, whether the party travels together or
// its round has ended: the game is over, and the members' check neither tells it again nor
// hands the turn on.
TEST_F(GameTurnsTest, AWreckWithoutAnEscapeCraftEndsAPartysGameWithOneDeath) {
  CGPC* ash = JoinParty("Ash", 8, 8);
  vehicleDef.hp = 20;
  vehicleDef.SetName("Boat");
  for (const bool split : {false, true}) {
    SCOPED_TRACE(split ? "a split party's round" : "a party together");
    game->turn.running = 1;
    game->turn.splitTurn = split ? 1 : 0;
    Wren()->creature->hp = 12;
    Board(1.0f);
    Wren()->vehicle->hp = 0;
    display->Clear();
    ScriptKeys("{SPACE}{SPACE}");
    EXPECT_EQ(split ? game->EndPartyTurn() : game->Pass(), 1);
    const std::string text = AllText();
    EXPECT_NE(text.find("Wren is dead!"), std::string::npos) << text;
    EXPECT_EQ(text.find("Wren is dead!"), text.rfind("Wren is dead!")) << text;
    EXPECT_FALSE(ShowsText("Ash")) << text;
    EXPECT_EQ(plat::ScriptStepsLeft(), 1u) << "one key for the one death";
    EXPECT_EQ(game->turn.currentPC, Wren());
    EXPECT_EQ(ash->creature->hp, 8);
    EXPECT_EQ(game->turn.running, 0);
    while (plat::ScriptStepsLeft() > 0) APumpMessage();
    LeaveVehicle();
  }
  game->turn.splitTurn = 0;
}

// The party's turn: a member who dies leaves play; a split party's turn passes to the next
// living member, and a round ends with the world's turn.
TEST_F(GameTurnsTest, APartyMemberWhoDiesLeavesPlay) {
  CGPC* ash = JoinParty("Ash", 0, 8);
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(AllText(), "PASS\nAsh is dead!\nCMD:");
  EXPECT_EQ(ash->creature->state, 1);
  EXPECT_EQ(game->CheckMemberDeaths(), 0) << "Wren lives";
  Self()->hp = 0;
  EXPECT_EQ(game->CheckMemberDeaths(), 1);

  Self()->hp = 12;
  Self()->state = 0;
  CGPC* bryn = JoinParty("Bryn", 6, 6);
  bryn->creature->x = 21;
  bryn->creature->y = 30;
  game->turn.splitTurn = 1;
  CountTurns();
  display->Clear();
  EXPECT_EQ(game->Pass(), 1);
  EXPECT_EQ(AllText(), "PASS\nTURN: Bryn\nCMD:");
  EXPECT_EQ(game->turn.currentPC, bryn);
  EXPECT_EQ(game->turn.splitTurn, 3);
  EXPECT_EQ(TurnsCounted(), 0) << "the round goes on";
  display->Clear();
  EXPECT_EQ(game->Pass(), 1);
  EXPECT_EQ(AllText(), "PASS\nTURN: Wren\nCMD:") << "Ash is passed over";
  EXPECT_EQ(game->turn.currentPC, Wren());
  EXPECT_EQ(TurnsCounted(), 1) << "the world's turn after the round";
  game->turn.splitTurn = 0;
}

// A split party's member who must wait sits out its turns while the others act; when every
// member waits, the turn-looping question comes as for a single character.
TEST_F(GameTurnsTest, ASplitPartysWaitingMemberSitsOutItsTurns) {
  CGPC* bryn = JoinParty("Bryn", 6, 6);
  bryn->creature->x = 21;
  bryn->creature->y = 30;
  bryn->creature->delay = 1;
  game->turn.splitTurn = 1;
  CountTurns();
  display->Clear();
  EXPECT_EQ(game->Pass(), 1);
  EXPECT_EQ(AllText(), "PASS\nTURN: Bryn\nBryn is delayed!\nTURN: Wren\nCMD:");
  EXPECT_EQ(TurnsCounted(), 1) << "the round ended with her wait";

  bryn->creature->sleepEffect = 2;
  bryn->creature->wakeValue = 50;
  bryn->pcFlags |= kPCAsleep;
  SetRandomScript({1});  // her save against the sleep fails
  display->Clear();
  EXPECT_EQ(game->Pass(), 1);
  EXPECT_EQ(AllText(), "PASS\nTURN: Bryn\nBryn is asleep!\nYou are asleep!\nCritical failure!\nTURN: Wren\nCMD:");

  bryn->creature->sleepEffect = 0;
  bryn->creature->delay = 30;
  game->turn.skipTurns = 30;
  ScriptKeys("Y");
  display->Clear();
  EXPECT_EQ(game->Pass(), 1);
  std::string rounds;
  for (int round = 0; round < 4; ++round) rounds += "TURN: Bryn\nBryn is delayed!\nTURN: Wren\nWren is delayed!\n";
  EXPECT_EQ(AllText(), "PASS\n" + rounds + "TURN: Bryn\nBryn is delayed!\nTurn looping has reached 8; quit? YES\n");
  EXPECT_EQ(game->turn.running, 0);
  game->turn.splitTurn = 0;
}

}  // namespace
