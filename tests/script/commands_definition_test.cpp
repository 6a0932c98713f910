// The creature and NPC definition commands on the harness's map, where a Giant Rat (creature
// 1, definition 1) stands at (8, 5): copies, replacements and what the rat is bound to after
// them, deletions under a live creature, and the walk that undoes the map's definitions.
#include <gtest/gtest.h>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/def_list_routines.h"
#include "data/npc_def.h"
#include "data/power.h"
#include "game/game.h"
#include "game/map_buffer.h"
#include "game/qmap.h"
#include "script/undo_list.h"
#include "support/script_command_fixture.h"

namespace {

#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"

CGCreatureDef* Def(const ScriptCommandTest& t, int id) {
  return ListItemAt<CGCreatureDef>(t.Game().scenario.creatureDefs.get(), id);
}
CGNPCDef* NPC(const ScriptCommandTest& t, int id) { return ListItemAt<CGNPCDef>(t.Game().scenario.npcDefs.get(), id); }
CGCreature* Rat(const ScriptCommandTest& t) { return t.Game().world.creatures->At(1); }

// The creature entries of the rat's cell, taken off one by one.
int RatEntries(ScriptCommandTest& t) {
  int n = 0;
  int depth = 0;
  while (t.Game().world.qmap->RemoveObjectEntry(&depth, 8, 5, kQMapCreature, 1, 1)) ++n;
  return n;
}

const ScriptCase kCases[] = {
    // A copy keeps every other value; the rat, without TEMPREPDEF, takes the new HP.
    {.name = "CreateCreatureDefCopyReplace", .script = "10 CreateCreatureDef 1 -COPY 1 -HP 40 -REPLACE\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               CGCreatureDef* def = Def(t, 1);
               EXPECT_STREQ(def->name, "Giant Rat");
               EXPECT_EQ(def->hp, 40);
               EXPECT_EQ(def->defFlags & kDefTempReplacement, kDefTempReplacement);
               EXPECT_EQ(Rat(t)->def, def);
               EXPECT_EQ(Rat(t)->hp, 40);
               EXPECT_TRUE(Rat(t)->stateFlags & kCreatureTempRepDef);
             }}},
    // The rat's theft of rations is a power of the copy's own, its texts and script too.
    {.name = "CreateCreatureDefCopiesThePower", .script = "10 CreateCreatureDef 19 -COPY 1\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               const CGPower* own = Def(t, 1)->power;
               const CGPower* copy = Def(t, 19)->power;
               ASSERT_NE(own, nullptr);
               ASSERT_NE(copy, nullptr);
               EXPECT_NE(copy, own);
               EXPECT_EQ(copy->kind, own->kind);
               EXPECT_EQ(copy->chance, own->chance);
               if (own->name) {
                 EXPECT_STREQ(copy->name, own->name);
                 EXPECT_NE(copy->name, own->name);
               }
             }}},
    {.name = "CreateCreatureDefSavesUnderrun", .script = "10 CreateCreatureDef 19 -SAVES 1 2\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateCreatureDef -SAVES): Argument underrun", 0), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(Def(t, 19), nullptr); }}},
    {.name = "CreateCreatureDefValues",
     .script = "10 CreateCreatureDef 19 -RANGE 5 -DAMAGE 2d6+1 -NAME \"Rat %s\" -SAVES 1 2 3 -FEARLESS -AI HOSTILE "
               "-TCAP WATER -XP 70000\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               const CGCreatureDef* def = Def(t, 19);
               ASSERT_NE(def, nullptr);
               EXPECT_EQ(def->range, 5);
               EXPECT_EQ(def->dice[0], 2);
               EXPECT_EQ(def->dice[1], 6);
               EXPECT_EQ(def->dice[2], 1);
               EXPECT_STREQ(def->name, "Rat %s");
               EXPECT_EQ(def->saves[2], 3);
               EXPECT_EQ(def->combatFlags & kCombatFearless, kCombatFearless);
               EXPECT_EQ(def->terrain, 6);
               EXPECT_EQ(def->xp, 70000);
               EXPECT_EQ(def->id, 19);
             }}},
    {.name = "CreateCreatureDefMisspeltOptionChangesNothing", .script = "10 CreateCreatureDef 19 -HP 4 -HPX 4\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateCreatureDef): Invalid option: -HPX", 0), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(Def(t, 19), nullptr); }}},
    {.name = "CreateCreatureDefRefusesATakenID", .script = "10 CreateCreatureDef 1 -HP 4\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateCreatureDef): Could not add def 1 to list", 0), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_STREQ(Def(t, 1)->name, "Giant Rat"); }}},
    // A value error comes after the definition was added: it stays, with what was set.
    {.name = "CreateCreatureDefBadDamageKeepsTheDefinition", .script = "10 CreateCreatureDef 19 -HP 7 -DAMAGE x\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateCreatureDef -DAMAGE): Could not set damage \"x\"", 0), .ran = 0,
             .check = [](ScriptCommandTest& t) {
               ASSERT_NE(Def(t, 19), nullptr);
               EXPECT_EQ(Def(t, 19)->hp, 7);
             }}},
    {.name = "CreateCreatureDefReplaceOfNone", .script = "10 CreateCreatureDef 19 -REPLACE\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateCreatureDef): Could not get replace def 19", 0), .ran = 0}},
    {.name = "CreateCreatureDefCopyOfNone", .script = "10 CreateCreatureDef 19 -COPY 15\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateCreatureDef): Could not get copy def 15", 0), .ran = 0}},
    {.name = "CreateNPCDefFlagsAndTexts",
     .script = "10 CreateNPCDef 15 -NOCOMBAT -HIDENAME -NAME \"%s%n\" -LOOK \"%d\" -SCONV Hello -STORE 2 -AI STATIC\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               const CGNPCDef* npc = NPC(t, 15);
               ASSERT_NE(npc, nullptr);
               EXPECT_EQ(npc->npcFlags, 0x0C);
               EXPECT_STREQ(npc->name, "%s%n");
               EXPECT_STREQ(npc->look, "%d");
               EXPECT_STREQ(npc->conversation, "Hello");
               EXPECT_EQ(npc->store, 2);
             }}},
    {.name = "CreateNPCDefCopyKeepsItsOwnTexts", .script = "10 CreateNPCDef 15 -COPY 2 -NAME Other\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               ASSERT_NE(NPC(t, 2)->conversation, nullptr);
               EXPECT_STREQ(NPC(t, 15)->conversation, NPC(t, 2)->conversation);
               EXPECT_NE(NPC(t, 15)->conversation, NPC(t, 2)->conversation);
               EXPECT_STREQ(NPC(t, 2)->name, "Maren the Sage");
             }}},
    {.name = "ApplyCreatureTempDefsWithoutTempDefs", .script = "10 ApplyCreatureTempDefs\n", .out = {.printed = ""}},
    {.name = "DeleteNPCDefOfNone", .script = "10 DeleteNPCDef 7\n",
     .out = {.printed = FAILED("SCRIPT ERROR (DeleteNPCDef): Could not delete ID 7", 0), .ran = 0}},
};

SCRIPT_COMMAND_CASES(DefinitionCommandsTest, kCases);

class DefinitionUndoTest : public ScriptCommandTest {};

// The replaced definition comes back with the walk, and the rat is bound to it again, keeping
// the HP it has.
TEST_F(DefinitionUndoTest, AReplacementIsUndoneAndTheRatBoundBack) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  CGCreatureDef* rat = Def(*this, 1);
  ASSERT_EQ(RunLines("10 CreateCreatureDef 1 -COPY 1 -HP 40 -REPLACE\n20 CreateNPCDef 6 -NAME Temp\n"), 1) << AllText();
  ASSERT_EQ(game->CGProcessTCRevList(), 1) << AllText();
  EXPECT_EQ(Def(*this, 1), rat);
  EXPECT_EQ(Rat(*this)->def, rat);
  EXPECT_EQ(Rat(*this)->hp, 40);
  EXPECT_EQ(NPC(*this, 6), nullptr);
}

// Deleted under the rat: it is unbound and off its cell, not undone by the walk, until a new
// definition of its ID is applied; placed again, it stands on its cell once.
TEST_F(DefinitionUndoTest, DeletedUnderALiveCreatureAndAppliedAgain) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  ASSERT_EQ(RunLines("10 DeleteCreatureDef 1\n"), 1) << AllText();
  EXPECT_EQ(Rat(*this)->def, nullptr);
  EXPECT_EQ(Rat(*this)->state, 1);
  EXPECT_EQ(game->world.qmap->GetHead(8, 5, kQMapCreature), nullptr);
  ASSERT_EQ(game->CGProcessTCRevList(), 1);
  EXPECT_EQ(Def(*this, 1), nullptr) << "a deletion is not undone";
  Rat(*this)->stateFlags |= kCreatureTempDef;
  ASSERT_EQ(RunLines("10 ApplyCreatureTempDefs\n20 CreateCreatureDef 1 -COPY 6\n30 ApplyCreatureTempDefs\n"
                "40 ApplyCreatureTempDefs\n"),
            1)
      << AllText();
  EXPECT_TRUE(ShowsText("SCRIPT ERROR (ApplyCreatureTempDefs): Could not get definition 1")) << AllText();
  EXPECT_EQ(Rat(*this)->def, Def(*this, 1));
  EXPECT_EQ(Rat(*this)->state, 0);
  EXPECT_EQ(RatEntries(*this), 1);
}

// -NOREV frees the replaced definition at once: the rat is bound to the new one, HP kept.
TEST_F(DefinitionUndoTest, NoRevNoRepUpdateLeavesNothingPointingAtTheOld) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  const std::int16_t hp = Rat(*this)->hp;
  ASSERT_EQ(RunLines("10 CreateCreatureDef 1 -COPY 1 -HP 40 -REPLACE -NOREV -NOREPUPDATE\n"), 1) << AllText();
  EXPECT_EQ(Rat(*this)->def, Def(*this, 1));
  EXPECT_EQ(Rat(*this)->hp, hp);
  EXPECT_EQ(game->services.undoList, nullptr);
  EXPECT_EQ(game->CGProcessTCRevList(), 1);
  EXPECT_EQ(Def(*this, 1)->hp, 40) << "-NOREV lasts";
}

// Harrowmere kept in memory: its guard (creature 2, definition 3) follows the definition of its
// ID, and with none left it is off its cell there.
TEST_F(DefinitionUndoTest, ABufferedMapsCreatureIsBoundAgain) {
  // The walk map in Harrowmere's group, so that each waits in memory while the other is played.
  WriteMapCells("walk", 20, 30, [](int, int) { return kGrass; });
  WriteTestMapSet("B: ALL ; FILL 8\n");
  ASSERT_NE(StartWalker(DemoMapFile("GROUP: 1\nFBUFFER: 1\nMBUFFER: 1\n")), nullptr) << AllText();
  ASSERT_EQ(game->MoveToMapPos(2, 15, 20, 1), 1) << AllText();
  ASSERT_EQ(game->MoveToMapPos(1, 5, 5, 1), 1) << AllText();
  CGMapBuffer* town = nullptr;
  for (int slot = 0; slot < game->world.memoryBuffers->capacity && !town; ++slot)
    if (game->world.memoryBuffers->GetIDAt(slot) == 2) town = game->world.memoryBuffers->GetAt(slot);
  ASSERT_NE(town, nullptr) << "Harrowmere is kept in memory";
  CGCreature* guard = town->creatures->At(2);
  ASSERT_NE(guard, nullptr);
  ASSERT_EQ(guard->def, Def(*this, 3));
  ASSERT_EQ(RunLines("10 CreateCreatureDef 3 -COPY 3 -REPLACE -NOREV -HP 99\n"), 1) << AllText();
  EXPECT_EQ(guard->def, Def(*this, 3));
  ASSERT_EQ(RunLines("10 DeleteCreatureDef 3\n"), 1) << AllText();
  EXPECT_EQ(guard->def, nullptr);
  EXPECT_EQ(guard->state, 1);
  EXPECT_EQ(town->qmap->GetHead(guard->x, guard->y, kQMapCreature), nullptr);
}

// The rat as a party member waiting on the map: it owns a copy of its definition and shows
// NPC definition 2.
void WaitsOnTheMap(ScriptCommandTest& t) {
  CGCreature* rat = Rat(t);
  auto* own = new CGCreatureDef;
  ASSERT_EQ(CopyCreatureDef(rat->def, own), 1);
  rat->def = own;
  rat->stateFlags |= kCreatureOwnsDef;
  rat->npcDefId = 2;
  rat->npcDef = NPC(t, 2);
}

// Its own definition is never re-bound, not even as TEMPDEF: the map's definition of the ID
// would be freed with the creature.
TEST_F(DefinitionUndoTest, AWaitingMemberKeepsItsOwnDefinition) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  WaitsOnTheMap(*this);
  const CGCreatureDef* own = Rat(*this)->def;
  Rat(*this)->stateFlags |= kCreatureTempDef;
  ASSERT_EQ(RunLines("10 ApplyCreatureTempDefs\n"), 1) << AllText();
  EXPECT_EQ(Rat(*this)->def, own);
}

// Its NPC definition is the scenario's: it follows the list as any creature's does.
TEST_F(DefinitionUndoTest, AWaitingMemberFollowsItsNPCDefinition) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  WaitsOnTheMap(*this);
  CGNPCDef* sage = NPC(*this, 2);
  ASSERT_EQ(RunLines("10 CreateNPCDef 2 -COPY 2 -REPLACE -NAME Other\n"), 1) << AllText();
  EXPECT_STREQ(Rat(*this)->GetTrueName(), "Other");
  ASSERT_EQ(game->CGProcessTCRevList(), 1) << AllText();
  EXPECT_EQ(Rat(*this)->npcDef, sage);
  ASSERT_EQ(RunLines("10 DeleteNPCDef 2\n"), 1) << AllText();
  EXPECT_EQ(Rat(*this)->npcDef, nullptr);
}

TEST_F(DefinitionUndoTest, ApplyTwicePlacesTheCreatureOnce) {
  ASSERT_NE(StartCommandMap(), nullptr) << AllText();
  ASSERT_EQ(RunLines("10 CreateCreatureDef 1 -COPY 6 -REPLACE -APPLY -APPLY\n"), 1) << AllText();
  EXPECT_EQ(Rat(*this)->def, Def(*this, 1));
  EXPECT_STREQ(Rat(*this)->def->name, "Grey Wolf");
  EXPECT_EQ(RatEntries(*this), 1);
}

}  // namespace
