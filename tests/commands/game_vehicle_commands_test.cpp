// X-IT and LAUNCH on the overworld: leaving a vehicle where nothing else stands, kept aboard
// when it cannot be placed, a party spread over a zoom map; flight to a landing, the orbit
// and the scan down, and the crafts that do neither.
#include <gtest/gtest.h>

#include <string>

#include "commands/world_commands_fixture.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "platform/headless.h"

namespace {

class GameVehicleCommandsTest : public WorldCommandsTest {
 protected:
  std::string Exit() {
    return Run("", [this] { return game->ExitVehicleCommand(); });
  }
};

TEST_F(GameVehicleCommandsTest, XItLeavesTheVehicleOnAnEmptySquareOnly) {
  EXPECT_EQ(Exit(), "X-IT WHAT?\nCMD:");
  CGVehicle* boat = Aboard(kBoatDef);
  Lay(kTorch, PartyX(), PartyY());
  EXPECT_EQ(Exit(), "X-IT NOT HERE!\nCMD:");
  EXPECT_EQ(Wren()->vehicle, boat);
  EXPECT_EQ(Turns(), 0);
  game->RemoveMapObject(kQMapItem, game->GetItemAt(PartyX(), PartyY(), 0)->id, 1);
  EXPECT_EQ(Exit(), "X-IT\nCMD:");
  EXPECT_EQ(Wren()->vehicle, nullptr);
  EXPECT_EQ(VehicleAt(PartyX(), PartyY()), boat);
  EXPECT_EQ(Turns(), 1);
}

TEST_F(GameVehicleCommandsTest, AVehicleThatCannotBePlacedKeepsTheCharacterAboard) {
  CGVehicle* boat = Aboard(kBoatDef);
  game->world.vehicles->Resize(game->world.vehicles->CountUsed());  // no free slot
  display->Clear();
  EXPECT_EQ(game->ExitVehicleCommand(), 0);
  EXPECT_NE(AllText().find("ERROR (ExitVehicleCommand): Could not place vehicle"), std::string::npos) << AllText();
  EXPECT_EQ(Wren()->vehicle, boat);
  EXPECT_EQ(game->turn.partyTile, VehicleDef(kBoatDef)->tile) << "aboard again";
}

TEST_F(GameVehicleCommandsTest, OnAZoomMapTheLeftPartySpreadsOntoTheLeadersSquare) {
  CGPC* ash = JoinParty("Ash", 10, 10);
  ash->creature->x = ash->creature->y = 0;
  Aboard(kBoatDef);
  game->world.mapData->hostile = kMapModeZoom;
  Exit();
  EXPECT_NE(game->turn.splitTurn, 0) << "split";
  EXPECT_EQ(ash->creature->x, PartyX());
  EXPECT_EQ(ash->creature->y, PartyY());
}

TEST_F(GameVehicleCommandsTest, LaunchFliesAFlyerOrbitsASpacecraftAndRefusesTheRest) {
  EXPECT_EQ(Run("", [this] { return game->LaunchLand(); }), "LAUNCH--WHAT?\nCMD:");
  Aboard(kBoatDef);
  EXPECT_EQ(Run("", [this] { return game->LaunchLand(); }), "LAUNCH--WHAT?\nCMD:");
  EXPECT_EQ(Turns(), 0);

  // A flyer: north until L over the road's grass.
  VehicleDef(kSkyshipDef)->vehicleClass = 3;
  Aboard(kSkyshipDef);
  const std::string flown = Run("L", [this] { return game->LaunchLand(); });
  EXPECT_EQ(flown.rfind("LAUNCH--Skyship\nCMD:", 0), 0u) << flown;
  EXPECT_NE(flown.find("LAND Skyship."), std::string::npos) << flown;
  EXPECT_EQ(Turns(), 1);

  // A spacecraft: into orbit over Harrow, down again by the scan onto the landing field.
  VehicleDef(kSkyshipDef)->vehicleClass = 4;
  PartyAt(32, 36);
  display->Clear();
  ScriptKeys("L");
  plat::ScriptAdvance(2084 * 100 + 50);  // the scan's 2084th step is (32, 36)
  ScriptKeys("L");
  ASSERT_EQ(game->LaunchLand(), 1);
  const std::string text = Flat(AllText());
  for (const char* said : {"LAUNCH--Skyship", "YOU ARE ORBITTING Harrow.", "LAND Skyship."})
    EXPECT_NE(text.find(said), std::string::npos) << said << " in " << text;
  EXPECT_EQ(PartyX(), 32);
  EXPECT_EQ(PartyY(), 36);
  EXPECT_EQ(Turns(), 2);
}

}  // namespace
