// The zoom-map commands on a grass map kept in memory while the party fights (its zoom maps
// are the demo's clearing and field), with a hostile Grey Wolf at (8, 5) standing for its
// pack and encounter table 5 of wolves and bandits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/creature.h"
#include "data/map.h"
#include "framework/random.h"
#include "game/game.h"
#include "game/map_buffer.h"
#include "game/qmap.h"
#include "rules/enc_table.h"
#include "rules/zm_enc_info.h"
#include "support/script_command_fixture.h"

namespace {

#define FAILED(line) line "\nSCRIPT ERROR: Line 0\nERROR (RunScript): Could not run script"
#define JUMP_OR_NOT "20 Message no\n30 Message yes\n"

constexpr std::uint16_t kWolf = 6;

CGame& G(ScriptCommandTest& t) { return t.Game(); }
int MapId(ScriptCommandTest& t) { return G(t).world.map ? G(t).world.map->mapId : 0; }

// The fight against the wolf's pack, its group kept to two wolves by the rolls.
void InAFight(ScriptCommandTest& t) {
  CGCreature* wolf = G(t).GetCreatureAt(8, 5, 0);
  ASSERT_NE(wolf, nullptr);
  SetRandomScript({1, 3});
  ASSERT_EQ(G(t).StartZoomMap(8, 5, wolf, kZMEntryPartyAttack), 1) << t.Shows("");
  ASSERT_EQ(MapId(t), 11);
  ASSERT_NE(G(t).GetExitMapBuffer(), nullptr);
}

// In the fight, one kill from victory, with a wolf of the pack as the current creature.
void OneKillFromVictory(ScriptCommandTest& t) {
  InAFight(t);
  CCreatureList* list = G(t).world.creatures.get();
  for (int pos = 1; pos <= list->capacity; ++pos)
    if (list->At(pos) && list->At(pos)->defId == kWolf) G(t).context.creature = list->At(pos);
  G(t).turn.defeatedHostiles = static_cast<std::int16_t>(G(t).turn.zmGroupSize - 1);
}

// In the fight, the main map's table with two encounters under way, its next pick handed.
void FromTheExitMapsTable(ScriptCommandTest& t, int pick) {
  InAFight(t);
  G(t).GetExitMapBuffer()->encounters->active = 2;
  SetRandomScript({pick});
}

// The pick counts as an encounter, which the group is not: the count stays.
void CountStays(ScriptCommandTest& t) {
  ASSERT_FALSE(GetRandomLog().empty());
  EXPECT_EQ(GetRandomLog().front().max, 100);
  EXPECT_EQ(G(t).GetExitMapBuffer()->encounters->active, 2);
}

class ZoomMapCommandsTest : public ScriptCommandTest, public ::testing::WithParamInterface<ScriptCase> {
 protected:
  void SetUp() override {
    ScriptCommandTest::SetUp();
    WriteTextFile("DATA1/MAPSET.dat",
                  "M: 1 walk ; 5 5 2\nB: ALL ; FILL 1\n"
                  "M: 10 clearing ; 10 10 0\nB: ALL ; FILL 6 ; EXIT\n"
                  "M: 11 field ; 10 10 0\nB: ALL ; FILL 1 ; EXIT\n");
    WriteTextFile("DATA1/enctab5.dat", "ENCTABLE: 4 8 20 3\nENC: 50 CREATURE 6\nENC: 50 CREATURE 7\n");
    ASSERT_NE(StartWalker(DemoMapFile("EGTABLE: 1\nGROUP: 1\nMBUFFER: 1\nENCTABLE: 5\nCLIST: 8\nC: 1 6 8 5; 0 0 HOSTILE\nEND\n")),
              nullptr)
        << AllText();
  }
};

TEST_P(ZoomMapCommandsTest, Runs) { RunCase(GetParam()); }

const ScriptCase kCases[] = {
    // CheckZoom.
    {.name = "CheckZoomNotActiveOutsideAFight", .script = "10 CheckZoom !ACTIVE 30\n" JUMP_OR_NOT, .out = {.printed = "yes"}},
    {.name = "CheckZoomActiveInAFight", .script = "10 CheckZoom ACTIVE 30\n" JUMP_OR_NOT, .in = {.setUp = InAFight},
     .out = {.printed = "yes"}},
    {.name = "CheckZoomAttackType", .script = "10 CheckZoom ATTACKTYPE 30\n" JUMP_OR_NOT,
     .in = {.setUp = [](ScriptCommandTest& t) { G(t).turn.zoomAttackMode = 1; }}, .out = {.printed = "yes"}},
    {.name = "CheckZoomInvalid", .script = "10 CheckZoom OPEN 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckZoom): Invalid type \"OPEN\""), .ran = 0}},

    // CheckZM reads only an entry's information.
    {.name = "CheckZMOutsideAnEntry", .script = "10 CheckZM TTile 33 30\n",
     .in = {.setUp = [](ScriptCommandTest& t) { G(t).context.object.Set(G(t).world.creatures->At(1)); }},
     .out = {.printed = FAILED("SCRIPT ERROR (CheckZM): Script target object undefined"), .ran = 0,
             .slot = ScriptObjectKind::kCreature}},
    {.name = "CheckZMTargetTile", .script = "10 CheckZM TTile 33 30\n" JUMP_OR_NOT,
     .in = {.setUp = [](ScriptCommandTest& t) {
              G(t).zoom.entryInfo.targetTile = 33;
              G(t).context.object.Set(&G(t).zoom.entryInfo);
            }},
     .out = {.printed = "yes", .slot = ScriptObjectKind::kZMEntryInfo}},

    // InitZMEnemies counts the creatures that are no allies.
    {.name = "InitZMEnemiesCountsTheHostiles", .script = "10 InitZMEnemies COUNT -TYPECOUNT 2 -CREATURE 7\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
              for (int x : {1, 2, 3}) G(t).CreateApplyCreature(kWolf, x, 9, 0)->attackTargets = 0x02;
              G(t).CreateApplyCreature(kWolf, 4, 9, 0)->attackTargets = 0x08;
            }},
     .out = {.printed = "", .number = 7, .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(G(t).turn.zmGroupSize, 4);
               EXPECT_EQ(G(t).zoom.kinds, 2);
             }}},
    // A group on a main map is no zoom-map fight: its last kill wins nothing and leaves nowhere.
    {.name = "InitZMEnemiesOnTheMainMap", .script = "10 InitZMEnemies 1\n20 CreatureDamage 1 DEATH -NOFX\n30 Message after\n",
     .in = {.setUp = [](ScriptCommandTest& t) { G(t).PushExitMap(10, 2, 2); }},
     .out = {.printed = "Grey Wolf KILLED!\nWARNING (ApplyXP): Could not check level up (no class)\nafter",
             .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(MapId(t), 1);
               EXPECT_NE(G(t).world.items, nullptr);
             }}},
    {.name = "InitZMEnemiesInvalidOption", .script = "10 InitZMEnemies 3 -ALL\n",
     .out = {.printed = FAILED("SCRIPT ERROR (InitZMEnemies): Invalid option: -ALL"), .ran = 0}},

    // CreateZMEnemies.
    {.name = "CreateZMEnemiesDroppedByType", .script = "10 CreateZMEnemies -CTYPE 6 -NOCDFTYPE 1\n",
     .in = {.number = 9}, .out = {.printed = "", .state = 3, .number = 0}},
    {.name = "CreateZMEnemiesUnevenPositions", .script = "10 CreateZMEnemies -CTYPE 12 -POS 1 2 3\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateZMEnemies -POS): Low or uneven number of args: 3"), .ran = 0}},
    {.name = "CreateZMEnemiesPositionsOnlyOnce", .script = "10 Def 1 1\n20 CreateZMEnemies -POS 2 2 -POSDEF 10\n",
     .out = {.printed = "SCRIPT ERROR (CreateZMEnemies -POSDEF): Pos list only allowed once\nSCRIPT ERROR: Line 1\n"
                        "ERROR (RunScript): Could not run script",
             .ran = 0}},
    {.name = "CreateZMEnemiesAtGivenPositions", .script = "10 CreateZMEnemies -CTYPE 7 -EGTAB 1 -POS 1 1 3 1 -DIRPOS S\n",
     .in = {.setUp = InAFight},
     // The bandits of egroup1.dat, one or two: one drawn.
     .out = {.printed = "", .number = 7, .check = [](ScriptCommandTest& t) { EXPECT_EQ(G(t).turn.zmGroupSize, 1); }}},
    // The table's pick is handed its draw out of 100: up to 50 the wolf, above it the bandit.
    {.name = "CreateZMEnemiesFromTheExitMapsTable", .script = "10 CreateZMEnemies -EGTAB OMAP -TERRAIN LAND -ETAB OMAP -DIRPOS E\n",
     .in = {.setUp = [](ScriptCommandTest& t) { FromTheExitMapsTable(t, 50); }},
     .out = {.printed = "", .number = 6, .check = CountStays}},
    {.name = "CreateZMEnemiesFromTheExitMapsTableSecondEntry",
     .script = "10 CreateZMEnemies -EGTAB OMAP -TERRAIN LAND -ETAB OMAP -DIRPOS E\n",
     .in = {.setUp = [](ScriptCommandTest& t) { FromTheExitMapsTable(t, 51); }},
     .out = {.printed = "", .number = 7, .check = CountStays}},
    {.name = "CreateZMEnemiesTypeTwice", .script = "10 CreateZMEnemies -CTYPE 6 -ETAB 5\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateZMEnemies -ETAB): Creature type already defined"), .ran = 0}},
    {.name = "CreateZMEnemiesOmapWithoutBuffer", .script = "10 CreateZMEnemies -ETAB OMAP\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateZMEnemies -ETAB OMAP): Could not get map from buffer"), .ran = 0}},

    // VerifyRE loads a table for the test and frees it either way.
    {.name = "VerifyRELoadedTable", .script = "10 VerifyRE 30 -ETAB 5 -TYPE CREATURE -ID 7\n" JUMP_OR_NOT,
     .out = {.printed = "yes"}},
    {.name = "VerifyRELoadedTableWithout", .script = "10 VerifyRE 30 -ETAB 5 -ID 2\n" JUMP_OR_NOT,
     .out = {.printed = "no yes"}},
    {.name = "VerifyREOfTheMapNot", .script = "10 VerifyRE 30 -NOT\n" JUMP_OR_NOT, .out = {.printed = "no yes"}},
    {.name = "VerifyRETableZero", .script = "10 VerifyRE 30 -ETAB 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (VerifyRE -ETAB): Invalid value 0"), .ran = 0}},
    {.name = "VerifyREOmapWithoutBufferFails", .script = "10 VerifyRE 30 -ETAB OMAP\n" JUMP_OR_NOT,
     .out = {.printed = "no yes"}},

    // CheckExitMapBuffer.
    {.name = "CheckExitMapBufferTable", .script = "10 CheckExitMapBuffer ETAB 5 30\n" JUMP_OR_NOT,
     .in = {.setUp = InAFight}, .out = {.printed = "yes"}},
    {.name = "CheckExitMapBufferWithoutBuffer", .script = "10 CheckExitMapBuffer ETAB 5 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckExitMapBuffer): Could not get map from buffer"), .ran = 0}},

    // EnterZM and ExitZM.
    {.name = "EnterZMOnANormalMap", .script = "10 EnterZM\n",
     .in = {.setUp = [](ScriptCommandTest& t) { G(t).turn.zoomAttackMode = 0; }},
     .out = {.printed = FAILED("SCRIPT ERROR (EnterZM): ZM not enabled on this map"), .ran = 0}},
    // Inside a fight, even on a zoom map of the ZOOM attack mode, no second zoom map opens.
    {.name = "EnterZMInAFight", .script = "10 EnterZM\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
              InAFight(t);
              G(t).turn.zoomAttackMode = 1;
            }},
     .out = {.printed = FAILED("SCRIPT ERROR (EnterZM): ZM not enabled on this map"), .ran = 0,
             .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(MapId(t), 11);
               EXPECT_EQ(G(t).turn.inZoomMap, 1);
               std::uint16_t exitMap = 0;
               G(t).GetExitMap(&exitMap, nullptr, nullptr);
               EXPECT_EQ(exitMap, 1);
             }}},
    {.name = "EnterZMAndBack", .script = "10 EnterZM -REDRAW\n20 CMessage \"\" -SFLAG\n30 ExitZM\n",
     .in = {.setUp = [](ScriptCommandTest& t) { G(t).turn.zoomAttackMode = 1; }},
     .out = {.check = [](ScriptCommandTest& t) {
               EXPECT_EQ(MapId(t), 1);
               EXPECT_EQ(G(t).turn.zmGroupSize, 0);
               EXPECT_EQ(G(t).zoom.encounterCreature, 0);
             }}},
    // Outside a fight there is no zoom map to leave: the map's own way out stays untaken.
    {.name = "ExitZMOutsideAFight", .script = "10 ExitZM\n",
     .in = {.setUp = [](ScriptCommandTest& t) { G(t).PushExitMap(10, 2, 2); }},
     .out = {.printed = FAILED("SCRIPT ERROR (ExitZM): ZoomMapExit failed"), .ran = 0,
             .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(MapId(t), 1);
               std::uint16_t exitMap = 0;
               G(t).GetExitMap(&exitMap, nullptr, nullptr);
               EXPECT_EQ(exitMap, 10);
             }}},
    {.name = "ExitZMAfterTheKillThatEndedTheFight", .script = "10 CreatureDamage 0 DEATH -NOFX\n20 ExitZM\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
              G(t).PushExitMap(10, 2, 2);  // the main map's own way out
              OneKillFromVictory(t);
            }},
     .out = {.printed = "Grey Wolf KILLED!\nWARNING (ApplyXP): Could not check level up (no class)\nVictory!\n"
                        "You gain: Gold Coins: 3\nCMD: SCRIPT ERROR (ExitZM): ZoomMapExit failed\nSCRIPT ERROR: Line 1\n"
                        "ERROR (RunScript): Could not run script",
             .ran = 0, .check = [](ScriptCommandTest& t) { EXPECT_EQ(MapId(t), 1); }}},
    {.name = "ExitZMEndsTheFight", .script = "10 ExitZM\n20 CheckZoom ACTIVE 40\n30 Message over\n40 BREAK\n",
     .in = {.setUp = InAFight},
     .out = {.printed = "over", .check = [](ScriptCommandTest& t) { EXPECT_EQ(MapId(t), 1); }}},

    // SetZMRetreat: chasers of the kind CreateZMEnemies chose on the buffered exit map.
    {.name = "SetZMRetreatTwoChasers", .script = "10 SetZMRetreat -CREATURE TARGET -CREATURE TARGET\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
              InAFight(t);
              G(t).context.number = 7;
            }},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               CGMapBuffer* buffer = G(t).GetExitMapBuffer();
               ASSERT_NE(buffer, nullptr);
               int chasers = 0;
               for (int pos = 1; pos <= buffer->creatures->capacity; ++pos) {
                 const CGCreature* c = buffer->creatures->At(pos);
                 if (!c || c->defId != 7) continue;
                 ++chasers;
                 EXPECT_EQ(c->stateFlags & kCreatureNoGroupRewards, kCreatureNoGroupRewards);
                 EXPECT_GE(c->delay, 1);
                 EXPECT_EQ(std::make_pair(int{c->x}, int{c->y}), std::make_pair(5, 5));
               }
               EXPECT_EQ(chasers, 2);
               const CQMapEntry* top = buffer->qmap->GetHead(5, 5, 0);
               ASSERT_NE(top, nullptr);
               EXPECT_EQ(top->index, G(t).zoom.encounterCreature);
             }}},
    {.name = "SetZMRetreatWithoutExitMap", .script = "10 SetZMRetreat -CREATURE 6\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetZMRetreat -CREATURE): Could not get exit map"), .ran = 0}},

    // A chasing pack is kept under its wolf's ID: deleting the wolf takes it along (or the next
    // creature given that ID would bring the pack to its own fight), a new ID takes it along.
    {.name = "DeletedChaserLeavesNoPack", .script = "10 RemoveMapObj Creature 1 -DELETE\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
              InAFight(t);
              ASSERT_EQ(G(t).RetreatZoomMap(1), 1);
              ASSERT_EQ(MapId(t), 1);
            }},
     .out = {.check = [](ScriptCommandTest& t) {
               G(t).zoom.encounterCreature = 1;
               int total = 0;
               std::unique_ptr<ZMEncInfo> pack(G(t).TakeStoredZMEncInfo(&total));
               EXPECT_EQ(pack.get(), nullptr);
             }}},
    {.name = "SwappedChaserKeepsItsPack", .script = "10 SwapCreatureID 1 7\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
              InAFight(t);
              ASSERT_EQ(G(t).RetreatZoomMap(1), 1);
              ASSERT_EQ(MapId(t), 1);
            }},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               int total = 0;
               G(t).zoom.encounterCreature = 1;
               EXPECT_EQ(std::unique_ptr<ZMEncInfo>(G(t).TakeStoredZMEncInfo(&total)).get(), nullptr);
               G(t).zoom.encounterCreature = 7;
               EXPECT_NE(std::unique_ptr<ZMEncInfo>(G(t).TakeStoredZMEncInfo(&total)).get(), nullptr);
             }}},
    // The demo's YELL: a battle cry in a zoom-map fight, without a word asked.
    {.name = "YellInAFightIsABattleCry", .script = "10 Script script-yell.dat -FN\n", .in = {.setUp = InAFight},
     .out = {.printed = "You roar a battle cry, and your foes falter!"}},

    // A kill that wins the fight: the party is back, its turn begun, and the command that ran
    // the script must end no turn of its own.
    {.name = "CreatureDamageEndingTheFight", .script = "10 CreatureDamage 0 DEATH -NOFX\n",
     .in = {.setUp = OneKillFromVictory},
     .out = {.check = [](ScriptCommandTest& t) {
               EXPECT_EQ(MapId(t), 1);
               EXPECT_EQ(G(t).context.zmEnded, 1);
               EXPECT_EQ(G(t).context.deferredTurn, 1);
             }}},
};

INSTANTIATE_TEST_SUITE_P(Table, ZoomMapCommandsTest, ::testing::ValuesIn(kCases), ScriptCaseName);

}  // namespace
