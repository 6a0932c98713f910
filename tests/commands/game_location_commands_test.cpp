// ENTER on the overworld: a NORMAL location used (into Harrowmere), a sign read line by line
// (its text never a format), a location a vehicle may not use, other kinds and no location.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "commands/world_commands_fixture.h"
#include "data/location.h"
#include "data/location_def.h"
#include "data/map.h"

namespace {

constexpr std::uint16_t kTownDef = 1;  // NORMAL, ENTER
constexpr std::uint16_t kSignDef = 4;  // SIGN
constexpr std::uint16_t kTowerDef = 5;  // UP

class GameLocationCommandsTest : public WorldCommandsTest {
 protected:
  std::string Enter() {
    return Run("", [this] { return game->Enter(); });
  }
  // The location goes on the party's own square, where Enter looks for it. A failed creation is
  // only reported here, and the null still reaches the caller.
  CGLocation* PlaceLocation(std::uint16_t def) {
    CGLocation* location = game->CreateApplyLocation(def, PartyX(), PartyY());
    EXPECT_NE(location, nullptr) << AllText();
    return location;
  }
};

TEST_F(GameLocationCommandsTest, ANormalLocationIsUsedAndTakesATurn) {
  CGLocation* town = PlaceLocation(kTownDef);
  // The target is set before Enter runs: map 2 at (15, 20), which the checks below expect as the
  // party's new place.
  town->targetMap = 2;
  town->targetX = 15;
  town->targetY = 20;
  const std::string shown = Enter();
  // Only the start of the text is compared, so whatever follows the arrival message is left open.
  EXPECT_EQ(shown.rfind("ENTER-Harrowmere\nYou pass under the town gate.\n", 0), 0u) << shown;
  EXPECT_EQ(game->world.map->mapId, 2);
  EXPECT_EQ(PartyX(), 15);
  EXPECT_EQ(PartyY(), 20);
  EXPECT_EQ(Turns(), 1);
}

TEST_F(GameLocationCommandsTest, ASignIsReadLineByLine) {
  CGLocation* sign = PlaceLocation(kSignDef);
  sign->message = new char[32];
  // The 26 characters and their terminator fit the 32 bytes. Passing the text through "%s" stores
  // its own %s and %n literally.
  std::snprintf(sign->message, 32, "%s", "North: %s%n\nSouth: the sea");
  EXPECT_EQ(Enter(), "ENTER-The sign reads:\nNorth: %s%n\nSouth: the sea\n\nCMD:");
  EXPECT_EQ(Turns(), 1);
  delete[] sign->message;
  // Cleared after the delete, since the next Enter reads the pointer again.
  sign->message = nullptr;
  EXPECT_EQ(Enter(), "ENTER-The sign reads:\n\nCMD:") << "a blank sign";
}

TEST_F(GameLocationCommandsTest, RefusalsTakeNoTime) {
  EXPECT_EQ(Enter(), "ENTER WHAT?\nCMD:");
  PlaceLocation(kTowerDef);
  EXPECT_EQ(Enter(), "ENTER WHAT?\nCMD:") << "KLIMB's";
  // The tower must leave the square first, so that the next refusal comes from the town and the
  // boat.
  game->RemoveMapObject(kQMapLocation, game->GetLocationAt(PartyX(), PartyY(), 0)->id, 1);
  PlaceLocation(kTownDef);
  Aboard(kBoatDef);
  EXPECT_EQ(Enter(), "ENTER-ONLY ON FOOT!\nCMD:");
  EXPECT_EQ(game->world.map->mapId, 1);
  // One count covers all three refusals.
  EXPECT_EQ(Turns(), 0);
}

}  // namespace
