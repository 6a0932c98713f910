// Random encounters on the walker's grass map: a FILL table filling the map at its first visit
// only, the step of a turn placing a creature, a script or a trigger, the stand-in of a
// TEMPDEF group, placements that fail, and picks by terrain from a table of their own.
#include <gtest/gtest.h>

#include <string>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/map_data.h"
#include "data/trigger.h"
#include "framework/random.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "game/qmap.h"
#include "rules/enc_table.h"
#include "support/walker_game_fixture.h"

namespace {

constexpr std::uint16_t kWolf = 6;
constexpr std::uint16_t kBandit = 7;
constexpr int kGrassTerrain = 5;  // LAND

class GameEncountersTest : public WalkerGameTest {
 protected:
  void SetUp() override {
    WalkerGameTest::SetUp();
    ResetRandom();
    WriteTestMapSet("B: ALL ; FILL 1\n");
  }
  void TearDown() override {
    EXPECT_EQ(GetRandomScriptErrors(), "");
    ResetRandom();
    WalkerGameTest::TearDown();
  }
  // The walker's map with encounter table 5 of the text, and these game-data lines.
  CGame* StartWith(const std::string& table, const std::string& data = "") {
    WriteTextFile("DATA1/enctab5.dat", table);
    return StartWalker(DemoMapFile("ENCTABLE: 5\n" + data));
  }
  int Count(std::uint16_t def) const {
    int n = 0;
    const CCreatureList* list = game->world.creatures.get();
    for (int pos = 1; list && pos <= list->capacity; ++pos)
      if (const CGCreature* c = list->At(pos); c && c->defId == def) ++n;
    return n;
  }
  CGCreature* First(std::uint16_t def) const {
    CCreatureList* list = game->world.creatures.get();
    for (int pos = 1; list && pos <= list->capacity; ++pos)
      if (CGCreature* c = list->At(pos); c && c->defId == def) return c;
    return nullptr;
  }
};

TEST_F(GameEncountersTest, AFillTableFillsTheMapOnceWithCreaturesThatKeepTheirDistance) {
  ASSERT_NE(StartWith("ENCTABLE: 4 1 100 3\nFILL\nAGRO: 3\nENC: 10 CREATURE 6\nENC: 10 CREATURE 7\n"), nullptr)
      << AllText();
  EXPECT_EQ(Count(kWolf) + Count(kBandit), 3);
  EXPECT_EQ(game->world.encounters->GetCount(), 3);
  for (const std::uint16_t def : {kWolf, kBandit}) {
    const CGCreature* c = First(def);
    if (!c) continue;
    EXPECT_EQ(c->aiDist, 3);
    EXPECT_EQ(c->homeX, c->x);
    EXPECT_EQ(game->GetCreatureAt(c->x, c->y, 0), c) << "on its cell";
    EXPECT_FALSE(c->x == game->world.partyX && c->y == game->world.partyY);
  }
  // At its maximum the steps bring nothing more; a creature that leaves makes room again.
  ASSERT_EQ(game->CheckRandomEnc(), 1);
  EXPECT_EQ(Count(kWolf) + Count(kBandit), 3);
  ASSERT_EQ(game->RemoveCreature(First(Count(kWolf) ? kWolf : kBandit)), 1);
  EXPECT_EQ(game->world.encounters->GetCount(), 2);
  ASSERT_EQ(game->CheckRandomEnc(), 1);
  EXPECT_EQ(game->world.encounters->GetCount(), 3);

  // A second visit (INITDONE) with the count the map kept fills nothing.
  game->world.mapData->flags |= kMapDataInitDone;
  game->world.mapData->encCount = 1;
  ASSERT_EQ(game->LoadMapEncTable(), 1);
  EXPECT_EQ(game->world.encounters->GetCount(), 1);
}

TEST_F(GameEncountersTest, AStepPlacesWhatItRolls) {
  // Every second step, one chance in two: the first step waits, the second rolls 50 (a hit),
  // picks weight 15 (the bandit) and draws its place.
  ASSERT_NE(StartWith("ENCTABLE: 2 2 50 5\nENC: 10 CREATURE 6\nENC: 10 CREATURE 7\n"), nullptr) << AllText();
  EXPECT_EQ(Count(kWolf) + Count(kBandit), 0) << "no FILL";
  SetRandomScript({50, 15, 7, 9});
  ASSERT_EQ(game->CheckRandomEnc(), 1);
  EXPECT_TRUE(GetRandomLog().empty()) << "the first step only counts";
  ASSERT_EQ(game->CheckRandomEnc(), 1);
  const CGCreature* bandit = First(kBandit);
  ASSERT_NE(bandit, nullptr) << AllText();
  EXPECT_EQ(bandit->x, 7);
  EXPECT_EQ(bandit->y, 9);
  EXPECT_EQ(game->world.encounters->GetCount(), 1);
  // A roll above the chance brings nothing.
  SetRandomScript({51});
  ASSERT_EQ(game->CheckRandomEnc(), 1);
  ASSERT_EQ(game->CheckRandomEnc(), 1);
  EXPECT_EQ(Count(kBandit) + Count(kWolf), 1);
}

TEST_F(GameEncountersTest, ScriptsRunWithoutCountingAndStandInsWaitOffTheMap) {
  WriteTextFile("DATA1/script9.dat", "SCRIPT: 1\n10 Message \"A twig snaps.\"\nEND\n");
  ASSERT_NE(StartWith("ENCTABLE: 2 1 100 5\nENC: 10 SCRIPT 9\nENC: 10 CREATURE 6\nTEMPDEF\n"), nullptr) << AllText();
  SetRandomScript({1, 5});
  ASSERT_EQ(game->CheckRandomEnc(), 1) << AllText();
  EXPECT_TRUE(ShowsText("A twig snaps.")) << AllText();
  EXPECT_EQ(game->world.encounters->GetCount(), 0);

  SetRandomScript({1, 15, 3, 4});
  ASSERT_EQ(game->CheckRandomEnc(), 1) << AllText();
  const CGCreature* group = First(kWolf);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->def, nullptr) << "no definition bound";
  EXPECT_EQ(group->state, 1) << "switched off";
  EXPECT_TRUE(group->stateFlags & kCreatureTempDef);
  EXPECT_EQ(group->x, 3);
  EXPECT_EQ(group->y, 4);
  EXPECT_EQ(game->GetCreatureAt(3, 4, 0), nullptr) << "on no cell";
  EXPECT_EQ(game->world.encounters->GetCount(), 1);
}

// A trigger of the map, at first on one cell.
constexpr const char* kTriggers = "LIST: 2\nT: 2 4 0\nP: 1 1\nEND\n";

TEST_F(GameEncountersTest, ATriggerEntryMovesItsTriggerToARandomCell) {
  // The trigger's terrain: without one, EMPTY, which grass is not.
  const std::string table = "ENCTABLE: 1 1 100 5\nENC: 10 TRIGGER 2\nTCAP: LAND\n";
  WriteTextFile("DATA1/triglist5.dat", kTriggers);
  // Without a trigger list of the map.
  ASSERT_NE(StartWith(table), nullptr) << AllText();
  SetRandomScript({1, 1});
  EXPECT_EQ(game->CheckRandomEnc(), 0);
  EXPECT_TRUE(ShowsText("ERROR (GenerateRandomEnc): Trigger list undefined")) << AllText();
  EXPECT_EQ(game->world.encounters->GetCount(), 0) << "what never came does not count";
  ui->FreeGame();

  ASSERT_NE(StartWith(table, "TRIGGERLIST: 5\n"), nullptr) << AllText();
  SetRandomScript({1, 1, 12, 20});
  ASSERT_EQ(game->CheckRandomEnc(), 1) << AllText();
  EXPECT_EQ(game->world.qmap->GetTrigger(12, 20), 2);
  int slot = 0;
  ASSERT_TRUE(game->world.triggers->FindPos(2, &slot));
  EXPECT_TRUE(game->world.triggers->GetAt(slot)->flags & kTriggerRemove);
}

TEST_F(GameEncountersTest, APlacementWithNowhereToStandFailsAndDoesNotCount) {
  // A wolf that needs water on a map of grass; then a trigger the list lacks.
  WriteTextFile("DATA1/triglist5.dat", kTriggers);
  ASSERT_NE(StartWith("ENCTABLE: 2 1 100 5\nENC: 10 CREATURE 6\nTCAP: WATER\nENC: 10 TRIGGER 9\n",
                      "TRIGGERLIST: 5\n"),
            nullptr)
      << AllText();
  SetRandomScript({1, 1});
  EXPECT_EQ(game->CheckRandomEnc(), 0);
  EXPECT_NE(Flat(AllText()).find("ERROR (GenerateRandomEnc): Could not generate random location for Grey Wolf (terrain 6)"),
            std::string::npos)
      << AllText();
  EXPECT_EQ(Count(kWolf), 0);
  EXPECT_EQ(game->world.encounters->GetCount(), 0);
  SetRandomScript({1, 15});
  EXPECT_EQ(game->CheckRandomEnc(), 0);
  EXPECT_TRUE(ShowsText("ERROR (GenerateRandomEnc): Trigger 9 undefined")) << AllText();
  EXPECT_EQ(game->world.encounters->GetCount(), 0);
}

TEST_F(GameEncountersTest, PicksByTerrainFromATableOfTheirOwn) {
  // Table 6 holds a water wolf first and a land bandit second.
  WriteTextFile("DATA1/enctab6.dat", "ENCTABLE: 2 1 100 0\nENC: 10 CREATURE 6\nENC: 10 CREATURE 7\n");
  ASSERT_NE(StartWith("ENCTABLE: 1 1 100 1\nENC: 10 CREATURE 6\n"), nullptr) << AllText();
  game->scenario.creatureDefs->At(kWolf)->terrain = 6;  // WATER
  const std::int32_t before = game->world.encounters->GetCount();
  SetRandomScript({5});
  EXPECT_EQ(game->GetRandomEncCreatureByID(6, 6), kWolf) << "the pick stands on water";
  SetRandomScript({5});
  EXPECT_EQ(game->GetRandomEncCreatureByID(6, kGrassTerrain), kBandit) << "the first that stands on grass";
  EXPECT_EQ(game->GetRandomEncCreatureByID(7, kGrassTerrain), 0);
  EXPECT_TRUE(ShowsText("ERROR (GetRandomEncCreature): Could not load table 7")) << AllText();
  EXPECT_EQ(game->world.encounters->GetCount(), before) << "the map's own table is not touched";
}

}  // namespace
