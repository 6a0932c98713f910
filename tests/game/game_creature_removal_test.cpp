// Creatures leaving the demo's overworld: one removed from under another, one that leaves
// its vehicle behind, every creature at once, those without a definition, and the F11 aid.
#include <gtest/gtest.h>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/typed_lists.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/qmap.h"
#include "support/demo_game_fixture.h"

namespace {

class GameCreatureRemovalTest : public DemoGameTest {};

// The rat turns into a boat when it leaves: its definition names the boat as its vehicle.
TEST_F(GameCreatureRemovalTest, ACreatureLeavesItsVehicleWithItsShareOfTheHull) {
  ASSERT_NE(StartDemo(DemoMapFile("CLIST: 4\nC: 1 1 5 5; 3 0 0\nC: 2 1 6 6; 3 0 0\nC: 3 1 7 7; 0 0 0\nEND\n")),
            nullptr)
      << AllText();
  auto* ratDef = ListItemAt<CGCreatureDef>(game->scenario.creatureDefs.get(), 1);
  ratDef->boardFlags |= kBoardVehicle;
  ratDef->board[0] = 1;

  CGVehicle* left = nullptr;
  ASSERT_EQ(game->RemoveCreatureLeaveVehicle(game->world.creatures->At(1), &left), 1);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->hp, 10) << "3 of 6 hit points: half the boat's 20";
  EXPECT_EQ(game->GetVehicleAt(5, 5, 0), left);

  // Without a maximum the hull stays full.
  ratDef->hp = 0;
  ASSERT_EQ(game->RemoveCreatureLeaveVehicle(game->world.creatures->At(2), &left), 1);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->hp, 20);
  game->world.creatures->At(3)->hp = 0;
  ASSERT_EQ(game->RemoveCreatureLeaveVehicle(game->world.creatures->At(3), &left), 1);
  EXPECT_EQ(left, nullptr) << "a dead creature leaves nothing";
  EXPECT_EQ(game->world.creatures->CountUsed(), 0);
}

TEST_F(GameCreatureRemovalTest, CreaturesWithoutDefinitionGoAndAllCanGoAtOnce) {
  ASSERT_NE(StartDemo(DemoMapFile("CLIST: 4\nC: 1 1 5 5\nC: 2 99 6 6\nC: 3 1 7 7\nCSTATEOFF\nEND\n")), nullptr)
      << AllText();
  display->Clear();
  ASSERT_EQ(game->VerifyCreatureList(), 1);
  EXPECT_TRUE(ShowsLine("ERROR (VerifyCreatureList): Creature 2 missing definition; deleting creature")) << AllText();
  EXPECT_EQ(game->world.creatures->At(2), nullptr);
  game->displays.redrawNeeded = 0;
  ASSERT_EQ(game->RemoveAllCreatures(), 1);
  EXPECT_EQ(game->world.creatures->CountUsed(), 0) << AllText();
  EXPECT_EQ(game->world.qmap->IsEmpty(5, 5), 1);
  EXPECT_EQ(game->displays.redrawNeeded, 1);
  EXPECT_EQ(AllText().find("RemoveAllCreatures"), std::string::npos) << AllText();
}

// A script's current creature and its object slot (a power's target, a used item) never
// keep an object that left the map and was freed, whichever way it went; the slot keeps
// what it holds when something else goes.
TEST_F(GameCreatureRemovalTest, WhatGoesLeavesTheScriptContext) {
  ASSERT_NE(StartDemo(DemoMapFile("CLIST: 4\nC: 1 1 5 5\nC: 2 1 6 6\nC: 3 1 7 7\nEND\n")), nullptr) << AllText();
  CScriptCallContext& context = game->context;
  context.creature = game->world.creatures->At(1);
  context.object.Set(game->world.creatures->At(3));
  ASSERT_EQ(game->ProcessMapStartString("N CRA", 0), 1) << AllText();
  EXPECT_EQ(game->world.creatures->CountUsed(), 0) << "BSTART CRA";
  EXPECT_EQ(context.creature, nullptr);
  EXPECT_TRUE(context.object.IsEmpty());

  CGCreature* kept = game->CreateApplyCreature(1, 5, 5, 0);
  CGCreature* removed = game->CreateApplyCreature(1, 6, 6, 0);
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(removed, nullptr);
  context.object.Set(kept);
  ASSERT_EQ(game->RemoveCreature(removed), 1);
  EXPECT_EQ(context.object.Get<CGCreature>(), kept);
  context.creature = kept;
  ASSERT_EQ(game->RemoveCreature(kept), 1);
  EXPECT_EQ(context.creature, nullptr);
  EXPECT_TRUE(context.object.IsEmpty());

  CGCreature* last = game->CreateApplyCreature(1, 7, 7, 0);
  ASSERT_NE(last, nullptr);
  context.creature = last;
  context.object.Set(last);
  ASSERT_EQ(game->RemoveMapObject(kQMapCreature, last->id, 1), 1);
  EXPECT_EQ(context.creature, nullptr);
  EXPECT_TRUE(context.object.IsEmpty());
}

TEST_F(GameCreatureRemovalTest, TheAidRunsTheScriptOfTheNPCOnThePartysCell) {
  ASSERT_NE(StartDemo(DemoMapFile("CLIST: 4\nC: 1 5 20 30; 0 2 0\nEND\n")), nullptr) << AllText();
  display->Clear();
  // The sage's conversation starts; with no answer typed it ends at once.
  EXPECT_EQ(game->CreatureScriptAtParty(), 1);
  EXPECT_TRUE(ShowsText("The sage marks her page and looks up.")) << AllText();
  game->world.partyX = 21;
  display->Clear();
  EXPECT_EQ(game->CreatureScriptAtParty(), 1);
  EXPECT_EQ(AllText(), "");
}

}  // namespace
