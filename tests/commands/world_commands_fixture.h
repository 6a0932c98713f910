// Fixture of the world command tests: the item commands' Wren on the demo's overworld without
// its objects (at (20,30), on the road), with vehicles, creatures and locations placed for
// each case, and the boat carried as the Folding Boat item.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "commands/item_commands_fixture.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "game/qmap.h"

constexpr std::uint16_t kBoatDef = 1;     // sails 1001, a hold of 50000
constexpr std::uint16_t kSkyshipDef = 2;  // class 4, no hold
constexpr std::uint16_t kRatDef = 1;

class WorldCommandsTest : public ItemCommandsTest {
 protected:
  void SetUp() override {
    ItemCommandsTest::SetUp();
    // The boat folds into its item; the tests that want no portable craft clear it.
    VehicleDef(kBoatDef)->itemDef = kFoldingBoat;
  }
  CGVehicleDef* VehicleDef(std::uint16_t id) const { return game->scenario.vehicleDefs->At(id); }
  CGCreatureDef* CreatureDef(std::uint16_t id) const { return game->scenario.creatureDefs->At(id); }
  // Wren aboard a new vehicle of that definition.
  CGVehicle* Aboard(std::uint16_t def) {
    CGVehicle* vehicle = game->CreateVehicle(def);
    EXPECT_EQ(game->BoardVehicle(vehicle), 1) << AllText();
    return vehicle;
  }
  // Wren leaves her vehicle, which goes.
  void LeaveAndDrop() {
    CGVehicle* vehicle = Wren()->vehicle;
    ASSERT_EQ(game->ExitVehicle(), 1);
    delete vehicle;
  }
  CGVehicle* VehicleAt(int x, int y) const { return game->GetVehicleAt(x, y, 0); }
  CGCreature* CreatureAt(int x, int y) const { return game->GetCreatureAt(x, y, 0); }
  // A creature that only stands there.
  CGCreature* Place(std::uint16_t def, int x, int y, std::uint16_t npc = 0) {
    CGCreature* creature = game->CreateApplyCreature(def, x, y, npc);
    EXPECT_NE(creature, nullptr) << AllText();
    if (creature) creature->aiMode = kAIInactive;
    return creature;
  }
  void PartyAt(int x, int y) { ASSERT_EQ(game->MoveToMapPos(1, x, y, 0), 1) << AllText(); }
};
