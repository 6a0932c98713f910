// The demo played through the application object with a test character: into Harrowmere by
// a step onto the town and out through its gate; up the Old Tower and down its ladder; a
// step west in the boat; the skyship into orbit, to the Pale Moon and back, and down onto
// the landing field.
#include <gtest/gtest.h>

#include <string>

#include "data/creature.h"
#include "data/inventory.h"
#include "data/location.h"
#include "data/map.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "game/qmap.h"
#include "platform/headless.h"
#include "support/walker_game_fixture.h"

namespace {

constexpr std::uint16_t kSkyshipFuel = 11;

class DemoJourneyTest : public WalkerGameTest {
 protected:
  int MapId() const { return game->world.map ? game->world.map->mapId : 0; }
  bool At(std::uint16_t map, int x, int y) const {
    return MapId() == map && game->world.partyX == x && game->world.partyY == y;
  }
  // What BOARD does with the vehicle on the party's cell: it leaves the map for the character.
  CGVehicle* BoardHere() {
    CGVehicle* vehicle = game->GetVehicleAt(game->world.partyX, game->world.partyY, 0);
    if (!vehicle) return nullptr;
    game->RemoveQMapObjectAt(vehicle->x, vehicle->y, kQMapVehicle, vehicle->id);
    game->world.vehicles->SetAt(vehicle->id, nullptr);
    EXPECT_EQ(game->BoardVehicle(vehicle), 1) << AllText();
    return vehicle;
  }
  // X-IT: the vehicle stays on the party's cell.
  void LeaveHere() {
    CGVehicle* vehicle = Wren()->vehicle;
    ASSERT_EQ(game->ExitVehicle(), 1);
    ASSERT_EQ(game->PlaceVehicle(vehicle, game->world.partyX, game->world.partyY), 1);
  }
};

TEST_F(DemoJourneyTest, AStepOntoTheTownEntersItAndTheGateLeadsBackToTheRoad) {
  ASSERT_NE(StartWalker(), nullptr) << AllText();
  ASSERT_TRUE(At(1, 20, 30));
  Play("{UP}");  // onto the town: its location fires as the step's object trigger
  EXPECT_TRUE(ShowsLine("You pass under the town gate.")) << AllText();
  EXPECT_TRUE(At(2, 15, 20));
  EXPECT_EQ(game->world.exitMaps[0].map, 1);
  Play("{DOWN}{DOWN}{DOWN}{DOWN}Y");
  EXPECT_TRUE(ShowsText("Are you sure you wish to exit? YES")) << AllText();
  EXPECT_TRUE(ShowsLine("You leave Harrowmere.")) << AllText();
  EXPECT_TRUE(At(1, 20, 30));
  EXPECT_EQ(game->world.exitMaps[0].map, 0);
}

TEST_F(DemoJourneyTest, UpTheTowerOutInTheBoatAndIntoSpaceAndBack) {
  ASSERT_NE(StartWalker(), nullptr) << AllText();
  CGInventory* inventory = Wren()->inventory;
  inventory->items.Init(game->scenario.itemDefs->GetCount());
  inventory->InitList(game->scenario.itemDefs.get(), game->scenario.vehicleDefs.get());

  // Up the Old Tower and down its ladder.
  ASSERT_EQ(game->MoveToMapPos(1, 53, 40, 0), 1);
  ASSERT_EQ(game->KlimbDescend(0), 1) << AllText();
  EXPECT_TRUE(ShowsText("KLIMB-Old Tower")) << AllText();
  EXPECT_TRUE(At(5, 3, 4));
  Play("{UP}");
  ASSERT_TRUE(At(5, 3, 3)) << AllText();
  ASSERT_EQ(game->KlimbDescend(1), 1) << AllText();
  EXPECT_TRUE(ShowsText("DESCEND-Tower Ladder")) << AllText();
  EXPECT_TRUE(At(1, 53, 40));
  EXPECT_EQ(game->world.exitMaps[0].map, 0);

  // From the dock onto the boat, and a step west over the shallows.
  ASSERT_EQ(game->MoveToMapPos(1, 13, 30, 0), 1);
  Play("{LEFT}");
  ASSERT_TRUE(At(1, 12, 30)) << "a walker steps onto the boat";
  ASSERT_NE(BoardHere(), nullptr);
  Play("{LEFT}");
  EXPECT_TRUE(At(1, 11, 30)) << AllText();
  LeaveHere();
  EXPECT_NE(game->GetVehicleAt(11, 30, 0), nullptr);

  // The skyship from the landing field into orbit, to the Pale Moon and back on two fuel.
  ASSERT_EQ(game->GiveInvItem(kSkyshipFuel, 2), 1);
  ASSERT_EQ(game->MoveToMapPos(1, 32, 36, 0), 1);
  CGVehicle* skyship = BoardHere();
  ASSERT_NE(skyship, nullptr);
  ScriptKeys("H3{RETURN}-2{RETURN}1{RETURN}H0{RETURN}0{RETURN}0{RETURN}L");
  // The scan walks the 64 x 64 overworld column by column: (32, 36) is its 2084th step.
  plat::ScriptAdvance(2084 * 100 + 50);
  ScriptKeys("L");
  ASSERT_EQ(game->LaunchSpacecraft(skyship), 1) << AllText();
  const std::string text = Flat(AllText());
  for (const char* said : {"YOU ARE ORBITTING Harrow.", "YOU ARE ORBITTING Pale Moon.", "LAND Skyship."})
    EXPECT_NE(text.find(said), std::string::npos) << said;
  EXPECT_EQ(inventory->GetInvQuantity(kSkyshipFuel), 0);
  EXPECT_TRUE(At(1, 32, 36)) << "on the landing field";
  EXPECT_EQ(game->displays.control->mode, kUIModeOverhead);
  LeaveHere();
  EXPECT_EQ(game->GetVehicleAt(32, 36, 0), skyship);
}

// The scan after orbit starts over the sea at (0,0) and steps every 100 ms down each column:
// the landing strip across the wrapping edge comes under it within seconds.
TEST_F(DemoJourneyTest, TheLandingScanCrossesALandingStripWithinSeconds) {
  ASSERT_NE(StartWalker(), nullptr) << AllText();
  ASSERT_EQ(game->MoveToMapPos(1, 32, 36, 0), 1);
  CGVehicle* skyship = BoardHere();
  ASSERT_NE(skyship, nullptr);
  ASSERT_EQ(game->MoveToMapPos(1, 0, 0, 0), 1);
  constexpr int kLand = 5;  // the skyship's launch terrain
  const int height = game->world.Height();
  int step = 0;
  while (step < game->world.Width() * height && game->IsPosBlocked(kLand, step / height, step % height)) ++step;
  EXPECT_LE(step * 100, 15000) << "the first cell to land on is step " << step;
  const int x = step / height, y = step % height;
  EXPECT_STREQ(game->GetTileName(game->GetTileId(x, y)), "Landing strip");

  plat::ScriptAdvance(step * 100 + 50);
  ScriptKeys("L");
  ASSERT_EQ(game->LandingScan(skyship), 1) << AllText();
  EXPECT_TRUE(ShowsText("LAND Skyship.")) << AllText();
  EXPECT_TRUE(At(1, x, y));
  EXPECT_GT(Wren()->creature->hp, 0);
}

}  // namespace
