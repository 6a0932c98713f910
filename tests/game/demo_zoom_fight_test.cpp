// A fight of the demo's overworld played through the application object, seeded: the map
// starts with the wolves and bandits its encounter table fills it with, the attack of one of
// them on the waiting party opens the field with its group, the party escapes off the field's
// bottom edge with the group chasing, and once the game is saved and loaded back, the next
// attack of that creature brings exactly the group that chased.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/map.h"
#include "data/pc.h"
#include "framework/random.h"
#include "framework/vpi_linked_list.h"
#include "game/game.h"
#include "game/game_displays.h"
#include "display/vm_display.h"
#include "display/vtile.h"
#include "display/vtile_set.h"
#include "framework/cell_array.h"
#include "game/qmap.h"
#include "rules/enc_table.h"
#include "rules/zm_enc_info.h"
#include "support/golden_image.h"
#include "support/walker_game_fixture.h"

namespace {

constexpr std::uint16_t kWolf = 6;
constexpr std::uint16_t kBandit = 7;
constexpr int kField = 11;

class DemoZoomFightTest : public WalkerGameTest {
 protected:
  void TearDown() override {
    ResetRandom();
    WalkerGameTest::TearDown();
  }
  int MapId() const { return game->world.map ? game->world.map->mapId : 0; }
  static bool IsRoamer(const CGCreature* c) { return c && (c->defId == kWolf || c->defId == kBandit); }
  int CountOnMap(std::uint16_t def) const {
    int n = 0;
    const CCreatureList* list = game->world.creatures.get();
    for (int pos = 1; list && pos <= list->capacity; ++pos)
      if (const CGCreature* c = list->At(pos); c && c->defId == def && c->state != 1) ++n;
    return n;
  }
  CGCreature* FirstRoamer() const {
    CCreatureList* list = game->world.creatures.get();
    for (int pos = 1; list && pos <= list->capacity; ++pos)
      if (CGCreature* c = list->At(pos); IsRoamer(c)) return c;
    return nullptr;
  }
  const ZMEncInfo* Stored(std::uint16_t encounter) const {
    const CVPILinkedList* list = game->turn.zmEncInfo.get();
    for (const CVPILinkedList::Node* n = list ? list->head : nullptr; n; n = n->next)
      if (n->key == static_cast<std::int16_t>(encounter)) return static_cast<const ZMEncInfo*>(n->item);
    return nullptr;
  }
  // Seeded, on the cellar's second level facing north, the party waits for the rat until its
  // blow opens the fight: three rats (its group at its largest), one in each lane, three
  // cells ahead.
  void EnterTheCellarFight() {
    SeedRandomWith(2026);
    ASSERT_NE(StartWalker(), nullptr) << AllText();
    Wren()->creature->def->hp = 500;
    Wren()->creature->hp = 500;
    ASSERT_EQ(game->GotoMap(4), 1) << AllText();
    game->world.facing = 0;
    const CGCreature* rat = game->GetCreatureAt(3, 3, 0);
    ASSERT_NE(rat, nullptr);
    auto* three = new ZMEncInfo;
    three->specs = CreateEncSpecList(1);
    three->specs->SetAt(1, new CEncSpec{1, 3});
    three->initialTotal = 3;
    game->zoom.encounterCreature = rat->id;
    ASSERT_EQ(game->StoreZMEncInfo(three), 1);
    for (int turns = 0; !game->turn.inZoomMap && turns < 8; ++turns) Play("=");
    ASSERT_EQ(game->turn.inZoomMap, 1) << AllText();
  }
  // The creature steps onto the road west of the party.
  void BesideTheParty(CGCreature* c) {
    ASSERT_EQ(game->RemoveQMapObjectAt(c->x, c->y, kQMapCreature, c->id), 1);
    c->x = static_cast<std::int16_t>(game->world.partyX - 1);
    c->y = static_cast<std::int16_t>(game->world.partyY);
    ASSERT_EQ(game->PushCreatureToMap(c), 1);
  }
};

TEST_F(DemoZoomFightTest, AnAttackOpensTheFieldTheGroupChasesTheEscapeAndAttacksAgainWithTheSameGroup) {
  SeedRandomWith(2026);
  ASSERT_NE(StartWalker(), nullptr) << AllText();
  ASSERT_EQ(MapId(), 1);
  // Wren is hardy enough to walk off the field under the pack's teeth.
  Wren()->creature->def->hp = 500;
  Wren()->creature->hp = 500;

  // The table's fill: wolves and bandits, as many as it counts.
  const int roamers = CountOnMap(kWolf) + CountOnMap(kBandit);
  ASSERT_GT(roamers, 0) << AllText();
  EXPECT_EQ(game->world.encounters->GetCount(), roamers);
  CGCreature* roamer = FirstRoamer();
  ASSERT_NE(roamer, nullptr);
  const std::uint16_t roamerId = roamer->id;
  const std::string groupName = roamer->defId == kWolf ? "grey wolf" : "road bandit";
  BesideTheParty(roamer);

  // The party waits ("=" passes); the creature's blow opens the field (the road is no forest)
  // with its whole group.
  Play("=");
  ASSERT_EQ(MapId(), kField) << AllText();
  EXPECT_EQ(game->zoom.encounterCreature, roamerId);
  const int group = CountOnMap(kWolf) + CountOnMap(kBandit);
  EXPECT_GE(group, 1);
  EXPECT_LE(group, 3) << "the groups of egroup1.dat bring one to three";
  EXPECT_EQ(game->turn.zmGroupSize, group);

  // Down to the bottom row and off the edge; a failed escape costs turns and is tried again.
  Play("{DOWN}");
  for (int tries = 0; MapId() == kField && tries < 8; ++tries) Play("{DOWN}Y");
  ASSERT_EQ(MapId(), 1) << AllText();
  EXPECT_TRUE(ShowsText("The " + groupName + " group chases you!")) << AllText();
  EXPECT_EQ(game->world.partyX, 20) << AllText();
  EXPECT_EQ(game->world.partyY, 30);
  const ZMEncInfo* chasing = Stored(roamerId);
  ASSERT_NE(chasing, nullptr);
  const int chasers = CountSpecs(chasing->specs);
  EXPECT_GE(chasers, 1);
  const CEncSpec* wolves = FindSpec(chasing->specs, kWolf);
  const CEncSpec* bandits = FindSpec(chasing->specs, kBandit);
  const int chasingWolves = wolves ? wolves->amount : 0;
  const int chasingBandits = bandits ? bandits->amount : 0;

  // Saved with the game and loaded back with it.
  ASSERT_EQ(game->SaveGame(), 1) << AllText();
  EXPECT_TRUE(std::filesystem::exists("save/Default1/egsave1.dat"));
  ASSERT_EQ(game->ReloadCurrentGame(), 1) << AllText();
  ASSERT_EQ(MapId(), 1);
  ASSERT_NE(Stored(roamerId), nullptr) << AllText();

  // The next blow of that creature brings exactly the group that chased.
  CGCreature* again = game->world.creatures->At(roamerId);
  ASSERT_NE(again, nullptr);
  if (again->x != game->world.partyX - 1 || again->y != game->world.partyY) BesideTheParty(again);
  // The first turn of a loaded map leaves the creatures still.
  for (int turns = 0; MapId() == 1 && turns < 3; ++turns) Play("=");
  ASSERT_EQ(MapId(), kField) << AllText();
  EXPECT_EQ(CountOnMap(kWolf), chasingWolves);
  EXPECT_EQ(CountOnMap(kBandit), chasingBandits);
  EXPECT_EQ(game->turn.zmGroupSize, chasers);
  EXPECT_EQ(Stored(roamerId), nullptr);
}

// In the cellar's second level, seen in first person: the rat's blow opens no predefined map but
// a room built around the party from the cellar's tiles, seen in first person too, the party
// facing its group across it; the facing it had comes back when the fight is over.
TEST_F(DemoZoomFightTest, ARatsAttackInTheCellarIsFoughtInARoomBuiltAroundTheParty) {
  SeedRandomWith(2026);
  ASSERT_NE(StartWalker(), nullptr) << AllText();
  Wren()->creature->def->hp = 500;
  Wren()->creature->hp = 500;
  ASSERT_EQ(game->GotoMap(4), 1) << AllText();
  ASSERT_EQ(game->displays.displayType, kDisplayFirstPerson);
  CGCreature* rat = game->GetCreatureAt(3, 3, 0);
  ASSERT_NE(rat, nullptr);
  // The party on the stairs (3, 6) faces east; the rat comes to its north.
  game->world.facing = 1;
  ASSERT_EQ(game->RemoveQMapObjectAt(rat->x, rat->y, kQMapCreature, rat->id), 1);
  rat->y = 5;
  ASSERT_EQ(game->PushCreatureToMap(rat), 1);
  // The first turn of a map leaves the creatures still.
  for (int turns = 0; !game->turn.inZoomMap && turns < 3; ++turns) Play("=");
  ASSERT_EQ(game->turn.inZoomMap, 1) << AllText();
  ASSERT_NE(game->world.map, nullptr);
  EXPECT_EQ(game->world.map->displayMode, kMapDisplayFirstPerson);
  EXPECT_EQ(game->displays.displayType, kDisplayFirstPerson);
  EXPECT_EQ(game->world.Width() * 100 + game->world.Height(), 506) << "the table's room of 5 x 6";
  EXPECT_EQ(game->world.facing, 0) << "facing the group across the room";
  int x = 0, y = 0, facing = 0;
  ui->fpEngine->GetPos(&x, &y, &facing);
  EXPECT_EQ(x * 100 + y * 10 + facing, game->world.partyX * 100 + game->world.partyY * 10);
  // The rat came at the party's left (north of a party facing east): the group stands along
  // the room's left side.
  int rats = 0;
  for (int pos = 1; pos <= game->world.creatures->capacity; ++pos)
    if (const CGCreature* c = game->world.creatures->At(pos); c && c->defId == 1) {
      ++rats;
      EXPECT_EQ(c->x, 1);
    }
  EXPECT_GE(rats, 2) << "the cellar's rats come two or three together";
  EXPECT_FALSE(ShowsText("ERROR")) << AllText();
  // Won at once: back on the cellar's second level, facing east again.
  game->turn.defeatedHostiles = game->turn.zmGroupSize;
  ASSERT_EQ(game->ZoomAttackResult(0), 1) << AllText();
  ASSERT_EQ(game->world.map->mapId, 4);
  EXPECT_EQ(game->world.facing, 1);
  EXPECT_EQ(game->displays.displayType, kDisplayFirstPerson);
}

// Where a creature of the zoom map stands in the view: its lane (0 .. 2, the viewer's left to
// right) and row ahead, or false outside the view's lanes.
bool InViewAt(int x, int y, int px, int py, int facing, int* lane, int* row) {
  static constexpr int kLaneStep[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  static constexpr int kRowStep[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  const int dx = x - px, dy = y - py;
  *lane = 1 + dx * kLaneStep[facing][0] + dy * kLaneStep[facing][1];
  *row = dx * kRowStep[facing][0] + dy * kRowStep[facing][1];
  return *lane >= 0 && *lane <= 2;
}

// The first turn of that fight as the player sees it (KELVO_UPDATE_GOLDEN=1 renews the image).
TEST_F(DemoZoomFightTest, TheFirstTurnOfTheCellarFightMatchesItsGoldenImage) {
  EnterTheCellarFight();
  if (HasFatalFailure()) return;
  CVMDisplay* fp = ui->fpEngine.get();
  ASSERT_EQ(fp->FullRedraw(), 1) << AllText();
  const TestImage drawn = ImageOfArray(*fp->GetImage());
  const std::string golden = FixturePath("golden/cellar_fight_first_turn.png");
  if (const char* update = std::getenv("KELVO_UPDATE_GOLDEN"); update && *update == '1') {
    ASSERT_TRUE(SavePngImage(drawn, golden));
  }
  const TestImage expected = LoadPngImage(golden);
  ASSERT_FALSE(expected.pixels.empty()) << golden;
  EXPECT_TRUE(ImagesMatch(expected, drawn, "view"));
}

// The cellar's rats fought in first person: at every turn of the fight, whichever way the party
// faces, each rat that stands ahead in the view's lanes and rows, short of the wall that ends
// the view, is drawn: the view differs when it is taken away.
TEST_F(DemoZoomFightTest, EveryRatOfTheCellarFightInTheViewIsDrawn) {
  EnterTheCellarFight();
  if (HasFatalFailure()) return;
  CVMDisplay* fp = ui->fpEngine.get();
  int w = 0, h = 0;
  fp->GetSize(&w, &h);
  const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
  int seen = 0;
  for (int turn = 0; turn < 12 && game->turn.inZoomMap; ++turn) {
    if (turn > 0) Play(turn % 4 == 3 ? "{RIGHT}" : "=");
    if (!game->turn.inZoomMap) break;
    ASSERT_EQ(fp->CreateSTMap(), 1);
    ASSERT_EQ(fp->Render(), 1);
    const std::vector<std::uint8_t> view(fp->GetImage()->Data(), fp->GetImage()->Data() + bytes);
    int px = 0, py = 0, facing = 0;
    fp->GetPos(&px, &py, &facing);
    // The first wall ahead ends the view: what stands at its row beside it is hidden.
    int limit = fp->GetRows() - 1;
    bool blocked = false;
    for (int row = 1; row < fp->GetRows() && !blocked; ++row) {
      const CVTile* tile = game->displays.fpTileSet->GetByID(fp->GetGridTile(1, row));
      if (tile && tile->view > 1) {
        limit = row;
        blocked = true;
      }
    }
    for (int pos = 1; pos <= game->world.creatures->capacity; ++pos) {
      const CGCreature* c = game->world.creatures->At(pos);
      int lane = 0, row = 0;
      if (!c || c->state == 1 || !InViewAt(c->x, c->y, px, py, facing, &lane, &row)) continue;
      if (row < 1 || row > limit || (lane != 1 && row == limit && blocked)) continue;
      SCOPED_TRACE("turn " + std::to_string(turn) + ": the rat in lane " + std::to_string(lane) + ", row " +
                   std::to_string(row));
      const std::uint16_t tile = fp->GetGridOLTile(lane, row);
      ASSERT_NE(tile, 0) << "the rat's cell shows no tile";
      ASSERT_EQ(fp->SetOLTile(c->x, c->y, 0), 1);
      ASSERT_EQ(fp->CreateSTMap(), 1);
      ASSERT_EQ(fp->Render(), 1);
      EXPECT_FALSE(std::equal(view.begin(), view.end(), fp->GetImage()->Data())) << "not drawn";
      ASSERT_EQ(fp->SetOLTile(c->x, c->y, tile), 1);
      ++seen;
    }
  }
  EXPECT_GE(seen, 4) << "rats seen ahead in the fight";
  EXPECT_FALSE(ShowsText("ERROR")) << AllText();
}

}  // namespace
