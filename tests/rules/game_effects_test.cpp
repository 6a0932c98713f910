// Effects applied by ID and as records, and the look-ups of an effect by ID, by tile (its
// group) and by map cell.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/effect.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "rules/power_fixture.h"

namespace {

// Runs effects on a player and a monster, and follows a map cell to its effect: the cell holds a
// tile ID, the tile has a group, and the group serves as an effect ID. SetUp builds that chain on
// top of the power fixture, with one row of three cells for tiles 5, 6 and 7. TearDown unhooks the
// tile set before the base class tears down, because the game merely points at a member of the
// fixture.
class GameEffectsTest : public PowerRulesTest {
 protected:
  void SetUp() override {
    PowerRulesTest::SetUp();
    ASSERT_EQ(tiles.Init(4, 0, 0), 1);
    AddTile(5, 14);  // Blow
    AddTile(6, 0);
    AddTile(7, 24);  // a group no effect stands for
    game->displays.ohTileSet = &tiles;
    game->world.map = std::make_unique<CMap>();
    ASSERT_EQ(game->world.map->CreateArray()->Create(3, 1, 2), 1);
    ASSERT_EQ(game->world.map->cells->SetData(cells), 1);
  }
  void TearDown() override {
    game->displays.ohTileSet = nullptr;
    PowerRulesTest::TearDown();
  }
  void AddTile(std::uint16_t id, std::uint16_t group) {
    auto* tile = new CTile;
    tile->group = group;
    ASSERT_EQ(tiles.Append(id, tile), 1);
  }
  CTileSet tiles;
  std::uint16_t cells[3] = {5, 6, 7};
};

TEST_F(GameEffectsTest, EffectsByIdAndAsRecords) {
  // The hit points carry over from step to step, so the order matters: the call by ID leaves 24,
  // and the same effect passed as a record takes 6 more, to 18.
  EXPECT_EQ(game->DoEffect(14, &monster, nullptr), 1);
  EXPECT_EQ(Self()->hp, 24);
  EXPECT_EQ(game->DoEffectObj(game->GetEffect(14), &monster), 1);
  EXPECT_EQ(Self()->hp, 18);
  EXPECT_EQ(game->DoEffectNPC(14, &monster, Self(), nullptr), 1);
  EXPECT_EQ(monster.hp, 6);
  // Effects that are no powers do nothing here.
  EXPECT_EQ(game->DoEffect(19, nullptr, nullptr), 1);
  EXPECT_EQ(game->DoEffect(20, nullptr, nullptr), 1);
  EXPECT_EQ(Self()->hp, 18);
  EXPECT_EQ(game->DoEffectNPC(19, &monster, nullptr, nullptr), 1);
}

TEST_F(GameEffectsTest, UnknownEffects) {
  EXPECT_EQ(game->DoEffect(99, nullptr, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (DoEffect): Effect 99 undefined"));
  EXPECT_EQ(game->DoEffect(0, nullptr, nullptr), 0);
  EXPECT_EQ(game->DoEffectObj(nullptr, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (DoEffect): Effect undefined"));
  // Emptied first, or the errors printed above would still be in AllText.
  display->Clear();
  EXPECT_EQ(game->DoEffectNPC(99, &monster, nullptr, nullptr), 0);
  EXPECT_EQ(AllText(), "") << "silently";
  EXPECT_EQ(game->DoTerrainEffect(99, nullptr, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (DoTerrainEffect): No effect defined"));
}

TEST_F(GameEffectsTest, TheEffectOfATileIsTheEffectOfItsGroup) {
  EXPECT_NE(game->GetEffectPower(14), nullptr);
  EXPECT_EQ(game->GetEffectPower(19), nullptr);
  EXPECT_EQ(game->GetTileEffect(5), game->GetEffect(14));
  EXPECT_EQ(game->GetTileEffect(6), nullptr);
  EXPECT_EQ(game->GetTileEffect(8), nullptr) << "no such tile";
  EXPECT_EQ(game->GetTerrainEffectAt(0, 0), game->GetEffect(14));
  EXPECT_EQ(game->GetTerrainEffectIDAt(0, 0), 14);
  EXPECT_EQ(game->GetTerrainEffectIDAt(1, 0), 0);
  // Tile 7 has group 24, yet the answer is 0 and not the bare group number.
  EXPECT_EQ(game->GetTerrainEffectIDAt(2, 0), 0) << "a group that names no effect";
  EXPECT_EQ(game->GetTerrainEffectIDAt(5, 5), 0) << "off the map";
  // Cell, tile and group stay as they were, but without the scenario's effects the 14 they lead to
  // comes out as 0.
  auto effects = std::move(game->scenario.effects);
  EXPECT_EQ(game->GetTerrainEffectIDAt(0, 0), 0);
  EXPECT_EQ(game->GetEffect(14), nullptr);
  game->scenario.effects = std::move(effects);
}

}  // namespace
