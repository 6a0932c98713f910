// Triggers in play on a small test map: the flags of a position trigger, the zones after the
// cell, the first turn of a map by its arrival code, the object under the party, a script
// that changes the map or moves the party, and the demo's own triggers on a walk.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "data/creature.h"
#include "data/map.h"
#include "data/pc.h"
#include "data/trigger.h"
#include "framework/debug_output.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/map_buffer.h"
#include "game/qmap.h"
#include "support/walker_game_fixture.h"

namespace {

// The non-empty lines shown, joined by "|".
std::string Lines(const std::string& text) {
  std::istringstream in(text);
  std::string line, joined;
  while (std::getline(in, line))
    if (!line.empty()) joined += (joined.empty() ? "" : "|") + line;
  return joined;
}

class GameTriggersTest : public WalkerGameTest {
 protected:
  void TearDown() override {
    ResetDebugOutput();
    WalkerGameTest::TearDown();
  }
  // The test map (map 1) with the fixture's triggers; extra lines go into its game data.
  CGame* StartOn(const std::string& gameData = "") {
    WriteTextFile("DATA1/triglist1.dat", ReadTextFile(FixturePath("triggers/cells_and_zones.dat")));
    WriteTestMapSet("B: ALL ; FILL 1\n");
    if (!StartWalker(DemoMapFile("TRIGGERLIST: 1\n" + gameData))) return nullptr;
    display->Clear();
    return game;
  }
  CGCreature* Self() const { return pc->creature; }
  CGTrigger* Trigger(int id) const { return game->world.triggers->Get(static_cast<std::int16_t>(id)); }
  std::uint16_t CellTrigger(int x, int y) const { return game->world.qmap->GetTrigger(x, y); }
  void StandAt(int x, int y) { ASSERT_EQ(game->MoveToMapPos(0, x, y, 1), 1); }
  // Where trigger 7's Pos TARGET -MOVEPC takes the party.
  void AimAt(int x, int y) {
    game->context.targetX = static_cast<std::int16_t>(x);
    game->context.targetY = static_cast<std::int16_t>(y);
  }
  // What the checks at the party's cell print.
  std::string Fire() {
    display->Clear();
    game->CheckRegionTriggers(Self());
    return Lines(AllText());
  }
  int MapId() const { return game->world.map ? game->world.map->mapId : 0; }
  void LeaveThroughATrigger(const std::string& gameData);
};

TEST_F(GameTriggersTest, FlagsDecideWhetherAndHowOftenACellTriggerFires) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  struct Case {
    const char* what;
    std::uint16_t cell;  // the trigger put on (10, 12)
    std::uint8_t flags, flags2, zoneAFlags;
    int skip, asleep, dark, step;
    const char* first;
    const char* second;
    std::uint16_t cellAfter;
    bool done;
  };
  const Case cases[] = {
      {"plain: every time, cell first, then the zones in list order", 1, 0, 0, 0, 0, 0, 0, 0,
       "cell|zone A|zone B", "cell|zone A|zone B", 1, true},
      {"ONCE", 1, kTriggerOnce, 0, 0, 0, 0, 0, 0, "cell|zone A|zone B", "zone A|zone B", 1, true},
      {"ONCE ending INC fires again", 4, kTriggerOnce, 0, 0, 0, 0, 0, 0, "inc|zone A|zone B", "inc|zone A|zone B", 4,
       false},
      {"REMOVE clears the cell", 1, kTriggerRemove, 0, 0, 0, 0, 0, 0, "cell|zone A|zone B", "zone A|zone B", 0, true},
      {"REMOVE ending INC keeps it", 4, kTriggerRemove, 0, 0, 0, 0, 0, 0, "inc|zone A|zone B", "inc|zone A|zone B", 4,
       false},
      {"a REMOVE zone leaves the cell's own trigger", 1, 0, 0, kTriggerRemove, 0, 0, 0, 0, "cell|zone A|zone B",
       "cell|zone A|zone B", 1, true},
      {"NOINCAP with skip turns", 1, kTriggerNoIncap, 0, 0, 1, 0, 0, 0, "zone A|zone B", "zone A|zone B", 1, false},
      {"NOINCAP asleep", 1, kTriggerNoIncap, 0, 0, 0, 1, 0, 0, "zone A|zone B", "zone A|zone B", 1, false},
      {"NOINCAP awake", 1, kTriggerNoIncap, 0, 0, 0, 0, 0, 0, "cell|zone A|zone B", "cell|zone A|zone B", 1, true},
      {"NODARK in the dark", 1, 0, kTriggerNoDark, 0, 0, 0, 1, 0, "zone A|zone B", "zone A|zone B", 1, false},
      {"NODARK in the light", 1, 0, kTriggerNoDark, 0, 0, 0, 0, 0, "cell|zone A|zone B", "cell|zone A|zone B", 1, true},
      {"MOVEONLY without a step", 1, kTriggerMoveOnly, 0, 0, 0, 0, 0, 0, "zone A|zone B", "zone A|zone B", 1, false},
      {"MOVEONLY after a step", 1, kTriggerMoveOnly, 0, 0, 0, 0, 0, 3, "cell|zone A|zone B", "cell|zone A|zone B", 1,
       true},
  };
  StandAt(10, 12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(game->LoadMapTriggers(), 1);
    ASSERT_EQ(game->world.qmap->SetTriggerRect(c.cell, 10, 12, -1, -1), 1);
    CGTrigger* trigger = Trigger(c.cell);
    trigger->flags = static_cast<std::uint8_t>(trigger->flags | c.flags);
    trigger->flags2 = c.flags2;
    Trigger(2)->flags = c.zoneAFlags;
    game->turn.skipTurns = static_cast<std::uint8_t>(c.skip);
    Self()->sleepEffect = static_cast<std::uint16_t>(c.asleep);
    pc->pcFlags = c.asleep ? kPCAsleep : 0;
    game->displays.dark = static_cast<std::uint8_t>(c.dark);
    game->world.stepDirection = static_cast<std::uint8_t>(c.step);

    EXPECT_EQ(Fire(), c.first);
    EXPECT_EQ(Fire(), c.second);
    EXPECT_EQ(CellTrigger(10, 12), c.cellAfter);
    EXPECT_EQ((trigger->flags & kTriggerDone) != 0, c.done);
    EXPECT_EQ(trigger->flags & kTriggerRunning, 0);
    EXPECT_NE(trigger->script, nullptr);
    EXPECT_EQ(CellTrigger(11, 12), 0) << "no other cell changes";
  }
  game->turn.skipTurns = 0;
  Self()->sleepEffect = 0;
  game->displays.dark = 0;

  ToggleDebugOutput();
  ASSERT_EQ(game->LoadMapTriggers(), 1);
  ASSERT_EQ(game->world.qmap->SetTriggerRect(4, 10, 12, -1, -1), 1);
  Trigger(4)->flags = kTriggerRemove;
  EXPECT_EQ(Fire(),
            "inc|DBG (CheckPosTriggers): Script done flag not set due to state INCOMPLETE|"
            "DBG (CheckPosTriggers): Script remove not done due to state INCOMPLETE|zone A|zone B");
  EXPECT_EQ(game->CheckPosTriggers(Self(), 9), 2) << "no such trigger";
}

TEST_F(GameTriggersTest, APassDoesNotFireMoveOnlyAStepOntoItDoes) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  StandAt(3, 3);
  display->Clear();
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_FALSE(ShowsLine("gulls")) << AllText();
  ASSERT_EQ(game->Move(1, 0, "EAST"), 1);
  display->Clear();
  ASSERT_EQ(game->Move(-1, 0, "WEST"), 1);
  EXPECT_TRUE(ShowsLine("gulls")) << AllText();
  EXPECT_EQ(game->world.stepDirection, 0) << "the turn clears it after the checks";
}

// On a map's first turn the arrival code decides: after a loaded game (1) only IMMEDIATE
// position triggers fire, and the object under the party fires after codes 1, 2 and 4.
TEST_F(GameTriggersTest, TheArrivalCodeDecidesWhatFiresOnTheFirstTurn) {
  ASSERT_NE(StartOn("LLIST: 4\nL: 1 2 10 12; \"<NULL>\" 0 -1 -1 255\nLMESSAGE: \"rubble\"\nEND\n"), nullptr)
      << AllText();
  CQMapEntry* entry = game->world.qmap->GetHead(10, 12, kQMapLocation);
  ASSERT_NE(entry, nullptr);
  entry->trigger = 1;
  StandAt(10, 12);
  const std::string location = "rubble";  // the location's message: it leads nowhere
  struct Case {
    int firstTurn, arrival;
    std::uint8_t immediate;
    bool object, position;
  };
  const Case cases[] = {
      {1, kArrivalOrdinary, 0, false, true},  {1, kArrivalLoad, 0, true, false},
      {1, kArrivalLoad, kTriggerImmediate, true, true},
      {1, kArrivalNewGame, 0, true, true},    {1, kArrivalMapChange, 0, false, true},
      {1, kArrivalTriggers, 0, true, true},   {0, kArrivalOrdinary, 0, true, true},
      {0, kArrivalLoad, 0, true, true},       {0, kArrivalMapChange, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "first turn " << c.firstTurn << ", arrival " << c.arrival);
    // Only the cell's trigger: the zones are IMMEDIATE-less and would repeat the position rule.
    Trigger(1)->flags = c.immediate;
    Trigger(2)->flags = Trigger(3)->flags = kTriggerOnce | kTriggerDone;
    game->world.firstTurn = static_cast<std::uint8_t>(c.firstTurn);
    game->world.arrivalCode = static_cast<std::uint8_t>(c.arrival);
    display->Clear();
    game->CheckBMapTriggers(Self());
    game->CheckObjectTriggers(Self());
    game->CheckRegionTriggers(Self());
    std::string expected = c.object ? location : "";
    if (c.position) expected += std::string(expected.empty() ? "" : "|") + "cell";
    EXPECT_EQ(Lines(AllText()), expected);
  }
}

TEST_F(GameTriggersTest, ASplitPartyMemberIsSentBackFromAnotherExit) {
  ASSERT_NE(StartOn("LLIST: 4\nL: 1 2 10 12; \"<NULL>\" 0 -1 -1 255\nEND\n"), nullptr) << AllText();
  EXPECT_EQ(game->UseLocationAtParty(), 0) << "no location at the party's cell";
  StandAt(10, 12);
  game->turn.skipTurns = 1;
  EXPECT_EQ(game->UseLocationAtParty(), 1);
  EXPECT_EQ(AllText(), "") << "nothing while skip turns run";
  game->turn.skipTurns = 0;

  game->turn.splitTurn = 1;
  game->world.exitBorder = 2;  // the first members left east
  const struct {
    int step, x, y;
  } cases[] = {{1, 10, 13}, {2, 9, 12}, {3, 10, 11}, {4, 11, 12}};
  for (const auto& c : cases) {
    StandAt(10, 12);
    game->world.stepDirection = static_cast<std::uint8_t>(c.step);
    display->Clear();
    EXPECT_EQ(game->UseLocationAtParty(), 1);
    EXPECT_EQ(Lines(AllText()), "You must use the same exit as the rest of your party");
    EXPECT_EQ(game->world.partyX, c.x) << c.step;
    EXPECT_EQ(game->world.partyY, c.y) << c.step;
    EXPECT_EQ(Self()->x, c.x);
    EXPECT_EQ(Self()->y, c.y);
  }
  game->turn.splitTurn = 0;
}

TEST_F(GameTriggersTest, ATriggersTerrainBlocksMoversAndABorderStartCanMarkItDone) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  constexpr int kWalker = 1000, kBlocked = 1;
  EXPECT_EQ(game->IsTriggerTileBlocking(10, 12, kWalker), 0) << "no TCAP: blocks nobody";
  Trigger(1)->terrain = kBlocked;
  EXPECT_EQ(game->IsTriggerTileBlocking(10, 12, kWalker), 1);
  EXPECT_EQ(game->IsTriggerTileBlocking(11, 12, kWalker), 0) << "a cell without a trigger";

  EXPECT_EQ(game->ProcessMapStartString("N TD 1", 2), 1);
  EXPECT_EQ(Trigger(1)->flags & kTriggerDone, 0) << "not armed from the south";
  EXPECT_EQ(game->ProcessMapStartString("S TD 1 TD 9", 2), 1);
  EXPECT_EQ(Trigger(1)->flags & kTriggerDone, kTriggerDone);
  EXPECT_TRUE(ShowsLine("ERROR (ProcessMapStartString TD): Invalid trigger 9")) << AllText();
}

TEST_F(GameTriggersTest, NoEffectUnderfootEndsARunningTerrainEffect) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  auto run = [&] {
    game->turn.terrainEffect = 12;
    game->turn.terrainStepCount = 3;
    game->turn.terrainEffectRate = 2;
    game->turn.terrainEffectCounter = 4;
    game->turn.terrainRateInForce = 5;
  };
  run();
  game->world.firstTurn = 0;
  EXPECT_EQ(game->CheckBMapTriggers(Self()), 1);
  EXPECT_EQ(game->turn.terrainEffect, 0);
  EXPECT_EQ(game->turn.terrainStepCount, 0);
  EXPECT_EQ(game->turn.terrainEffectCounter, 0);
  EXPECT_EQ(game->turn.terrainEffectRate, 0);
  EXPECT_EQ(game->turn.terrainRateInForce, 0);

  run();
  game->world.firstTurn = 1;
  game->world.arrivalCode = kArrivalLoad;
  EXPECT_EQ(game->CheckBMapTriggers(Self()), 1);
  EXPECT_EQ(game->turn.terrainEffect, 12) << "nothing on a loaded game's first turn";

  game->world.firstTurn = 0;
  Self()->x = -1;
  EXPECT_EQ(game->CheckBMapTriggers(Self()), 0);
  EXPECT_TRUE(ShowsLine("ERROR (CheckBMapTriggers): Invalid position less than 0"));
}

// Trigger 6 on the cell (10, 12) takes the party to map 2 (map 1's game data and map 2's
// get gameData), and the checks there run through the turn's entry.
void GameTriggersTest::LeaveThroughATrigger(const std::string& gameData) {
  WriteTextFile("DATA1/map2.dat", DemoMapFile(gameData));
  ASSERT_NE(StartOn(gameData), nullptr) << AllText();
  ASSERT_EQ(game->world.qmap->SetTriggerRect(6, 10, 12, -1, -1), 1);
  Trigger(6)->flags = kTriggerOnce | kTriggerRemove;
  StandAt(10, 12);
  ToggleDebugOutput();
  display->Clear();
  ASSERT_EQ(game->CheckRegionTriggers(Self()), 1);
  ASSERT_EQ(MapId(), 2);
  EXPECT_TRUE(ShowsLine("away"));
  EXPECT_FALSE(ShowsLine("zone A")) << "the zones' walk stops on the new map: " << AllText();
}

// Kept in memory, map 1 keeps the trigger: it counts as done and leaves its cell.
TEST_F(GameTriggersTest, AScriptThatLeavesForAnotherMapFinishesTheTriggerOfTheBufferedMap) {
  LeaveThroughATrigger("GROUP: 1\nMBUFFER: 1\nFBUFFER: 1\n");
  CGMapBuffer* buffer = game->GetExitMapBuffer();
  ASSERT_NE(buffer, nullptr);
  CGTrigger* trigger = buffer->triggers->Get(6);
  ASSERT_NE(trigger, nullptr);
  EXPECT_EQ(trigger->flags, kTriggerOnce | kTriggerRemove | kTriggerDone);
  EXPECT_NE(trigger->script, nullptr);
  EXPECT_EQ(buffer->qmap->GetTrigger(10, 12), 0) << "cleared in the buffered map";
  EXPECT_FALSE(ShowsLine("DBG (CheckPosTriggers): Script deleted after load")) << AllText();

  ASSERT_EQ(game->MoveToMapPos(1, 10, 12, 1), 1);
  EXPECT_EQ(Trigger(6), trigger);
  EXPECT_EQ(CellTrigger(10, 12), 0);
  EXPECT_EQ(Fire(), "zone A|zone B");
}

// Left to its files, map 1's trigger went with its list: only the script the check held is
// freed (AddressSanitizer watches that nothing else is touched).
TEST_F(GameTriggersTest, AScriptThatLeavesAMapNotKeptInMemoryOnlyFreesItsScript) {
  LeaveThroughATrigger("");
  EXPECT_EQ(game->GetExitMapBuffer(), nullptr);
  EXPECT_TRUE(ShowsLine("DBG (CheckPosTriggers): Script deleted after load")) << AllText();
}

// The script's move asks for the triggers at the new cell: they run after it. A trigger that
// moves the party onto itself every time stops after a fixed depth.
TEST_F(GameTriggersTest, AScriptThatMovesThePartyRunsTheTriggersOfItsNewCellBounded) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  ASSERT_EQ(game->world.qmap->SetTriggerRect(7, 2, 2, -1, -1), 1);
  StandAt(2, 2);
  AimAt(10, 12);
  EXPECT_EQ(Fire(), "moved|cell|zone A|zone B");
  EXPECT_EQ(game->world.partyX, 10);
  EXPECT_EQ(game->world.triggerRecheck, 0);

  ToggleDebugOutput();
  AimAt(2, 2);
  StandAt(2, 2);
  std::string expected;
  for (int run = 0; run < 9; ++run) expected += "moved|";
  EXPECT_EQ(Fire(), expected + "DBG (CheckPosTriggers): Re-check skipped after 8 nested re-checks");
  EXPECT_EQ(game->world.triggerRecheckDepth, 0);
}

TEST_F(GameTriggersTest, AScriptThatChecksItsOwnCellDoesNotRunItselfAgain) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  ASSERT_EQ(game->world.qmap->SetTriggerRect(8, 10, 12, -1, -1), 1);
  StandAt(10, 12);
  // The nested check runs the zones, then the outer walk goes on with them.
  EXPECT_EQ(Fire(), "again|zone A|zone B|zone A|zone B");
  EXPECT_EQ(Trigger(8)->flags, kTriggerDone);
}

// The demo played with keys: the milestone on the road greets once, and Harrowmere's market
// square fires when the party walks into it.
TEST_F(GameTriggersTest, TheDemosMilestoneGreetsOnceAndItsMarketSquareFires) {
  const std::string milestone = "A milestone by the road reads: HARROWMERE, JUST NORTH. THE DOCK, WEST.";
  firstHowlHeard = true;  // the first howl's wolf would stand on the milestone
  ASSERT_NE(StartWalker(), nullptr) << AllText();
  ASSERT_EQ(game->world.partyX, 20);
  display->Clear();
  Play("{RIGHT}");
  EXPECT_FALSE(ShowsLine(milestone)) << AllText();
  Play("{RIGHT}");
  EXPECT_EQ(game->world.partyX, 22);
  EXPECT_TRUE(ShowsLine(milestone)) << AllText();
  display->Clear();
  Play("{RIGHT}{LEFT}");
  EXPECT_EQ(game->world.partyX, 22);
  EXPECT_EQ(AllText(), "EAST\nCMD: WEST\nCMD:") << "once only";

  // Into the town as the walk through it enters (its entrance is not built yet), past the
  // sage on the east side: the rat comes from the west.
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1) << AllText();
  display->Clear();
  Play("{UP}{RIGHT}{UP}");
  EXPECT_FALSE(ShowsText("market square")) << AllText();
  Play("{UP}");
  EXPECT_EQ(game->world.partyY, 17);
  EXPECT_TRUE(ShowsLine("Stalls and awnings crowd the market square; traders cry their wares.")) << AllText();
}

// The Deep Cellar's entrance, which the party's mark covers once it stands there, says at the
// first step onto it that D goes down; neither standing on it nor stepping back onto it repeats it.
TEST_F(GameTriggersTest, TheDeepCellarsStepsTellTheWayDownAtTheFirstStepOntoThem) {
  const std::string steps = "Worn steps lead down into the dark here. (D goes down.)";
  firstHowlHeard = true;
  ASSERT_NE(StartWalker(), nullptr) << AllText();
  ASSERT_EQ(game->MoveToMapPos(1, 42, 16, 1), 1) << AllText();
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    display->Clear();
    Play("{UP}");
    EXPECT_EQ(game->world.partyY, 15);
    EXPECT_EQ(ShowsLine(steps), visit == 0) << AllText();
    display->Clear();
    Play("={DOWN}");
    EXPECT_FALSE(ShowsLine(steps)) << AllText();
  }
}

}  // namespace
