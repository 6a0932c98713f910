// Fights on zoom maps played on the demo's tables with the walker: the field chosen for a fight
// on grass, the group placed, victory with its treasure and the items left lying, retreat with
// its escape roll, a chasing group kept (also through its save file) and placed again, a group
// that withdraws, an entry that fails before anything changed, and many fights in a row.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "framework/random.h"
#include "framework/text_display.h"
#include "framework/typed_lists.h"
#include "framework/vpi_linked_list.h"
#include "game/game.h"
#include "game/qmap.h"
#include "rules/enc_table.h"
#include "rules/zm_enc_info.h"
#include "rules/zm_enc_list.h"
#include "support/walker_game_fixture.h"

namespace {

constexpr std::uint16_t kRat = 1;
constexpr std::uint16_t kWolf = 6;
constexpr std::uint16_t kBandit = 7;
constexpr std::uint16_t kGold = 1;

// The walker's map 1 with the demo's zoom maps beside it.
constexpr const char* kMapSet =
    "M: 1 walk ; 5 5 2\nB: ALL ; FILL 1\n"
    "M: 10 clearing ; 10 10 0\nB: ALL ; FILL 6 ; EXIT\n"
    "M: 11 field ; 10 10 0\nB: ALL ; FILL 1 ; EXIT\n";

class ZoomMapTest : public WalkerGameTest {
 protected:
  void SetUp() override {
    WalkerGameTest::SetUp();
    ResetRandom();
    WriteTextFile("DATA1/MAPSET.dat", kMapSet);
  }
  void TearDown() override {
    ResetRandom();
    WalkerGameTest::TearDown();
  }
  // The walker at (5, 5) of the grass map, a creature of def at (8, 5) standing for its group.
  // The map is kept in memory while the party fights: the zoom maps are in its group.
  CGCreature* StartBeside(std::uint16_t def) {
    const std::string map1 = DemoMapFile("EGTABLE: 1\nGROUP: 1\nMBUFFER: 1\nCLIST: 8\nC: 1 " + std::to_string(def) +
                                         " 8 5; 0 0 HOSTILE\nEND\n");
    if (!StartWalker(map1)) return nullptr;
    return game->GetCreatureAt(8, 5, 0);
  }
  // Keeps the group of the next fight to what the test names: as if it had chased the party.
  void StoreGroup(std::uint16_t encounter, std::initializer_list<std::pair<std::uint16_t, int>> specs, int initial) {
    auto* info = new ZMEncInfo;
    info->specs = CreateEncSpecList(static_cast<int>(specs.size()));
    int pos = 1;
    for (const auto& [def, amount] : specs) {
      auto* spec = new CEncSpec;
      spec->defId = def;
      spec->amount = static_cast<std::int16_t>(amount);
      info->specs->SetAt(pos++, spec);
    }
    info->initialTotal = static_cast<std::int16_t>(initial);
    game->zoom.encounterCreature = encounter;
    ASSERT_EQ(game->StoreZMEncInfo(info), 1);
  }
  int MapId() const { return game->world.map ? game->world.map->mapId : 0; }
  // The rat fights alone: without its group ZOOMENEMIES 1 brings it by itself.
  void Alone(CGCreature* rat) {
    rat->def->egroup = 0;
    game->settings.zoomEnemies[0] = 1;
    game->settings.zoomEnemies[1] = 0;
  }
  // Creatures of the map by definition, of those on the map.
  int CountOnMap(std::uint16_t def) const {
    int n = 0;
    const CCreatureList* list = game->world.creatures.get();
    for (int pos = 1; list && pos <= list->capacity; ++pos) {
      const CGCreature* c = list->At(pos);
      if (c && c->defId == def && c->state != 1) ++n;
    }
    return n;
  }
  CGCreature* FirstOf(std::uint16_t def) const {
    CCreatureList* list = game->world.creatures.get();
    for (int pos = 1; list && pos <= list->capacity; ++pos) {
      CGCreature* c = list->At(pos);
      if (c && c->defId == def && c->state != 1) return c;
    }
    return nullptr;
  }
  // A member of the group falls as combat would have it.
  void Defeat(CGCreature* creature) {
    ASSERT_NE(creature, nullptr);
    ASSERT_EQ(game->RemoveCreature(creature), 1);
    ++game->turn.defeatedHostiles;
  }
  // A creature of the zoom map steps beside the party.
  void StepBesideParty(CGCreature* creature) {
    ASSERT_NE(creature, nullptr);
    ASSERT_EQ(game->RemoveQMapObjectAt(creature->x, creature->y, kQMapCreature, creature->id), 1);
    creature->x = static_cast<std::int16_t>(game->world.partyX + 1);
    creature->y = static_cast<std::int16_t>(game->world.partyY);
    ASSERT_EQ(game->PushCreatureToMap(creature), 1);
  }
  const ZMEncInfo* Stored(std::uint16_t encounter) const {
    const CVPILinkedList* list = game->turn.zmEncInfo.get();
    for (const CVPILinkedList::Node* n = list ? list->head : nullptr; n; n = n->next)
      if (n->key == static_cast<std::int16_t>(encounter)) return static_cast<const ZMEncInfo*>(n->item);
    return nullptr;
  }
};

TEST_F(ZoomMapTest, AnAttackOnGrassOpensTheFieldWithTheRolledGroup) {
  CGCreature* wolf = StartBeside(kWolf);
  ASSERT_NE(wolf, nullptr) << AllText();
  const std::uint16_t wolfId = wolf->id;
  // The wolf pack of egroup1.dat: 1d2 wolves (2 drawn), and one time in ten a bandit (1 drawn:
  // yes).
  SetRandomScript({2, 1});
  ASSERT_EQ(game->StartZoomMap(8, 5, wolf, kZMEntryPartyAttack), 1) << AllText();
  EXPECT_EQ(MapId(), 11) << "grass is no forest: the field";
  EXPECT_EQ(game->turn.inZoomMap, 1);
  EXPECT_EQ(game->zoom.encounterCreature, wolfId);
  EXPECT_EQ(game->world.partyX, 10);
  EXPECT_EQ(game->world.partyY, 10);
  EXPECT_EQ(game->world.exitMaps[0].map, 1);
  EXPECT_EQ(CountOnMap(kWolf), 2);
  EXPECT_EQ(CountOnMap(kBandit), 1);
  EXPECT_EQ(game->turn.zmGroupSize, 3);
  EXPECT_EQ(game->zoom.initialTotal, 3);
  EXPECT_EQ(game->zoom.kinds, 2);
  // The group stands along the top, the party at the bottom; the screen is locked.
  for (const CGCreature* c : {FirstOf(kWolf), FirstOf(kBandit)}) EXPECT_LT(c->y, 3);
  EXPECT_EQ(game->displays.screenLock, 1);
  EXPECT_EQ(game->world.mapData->hostile, kMapModeZoom);
  // GROUPRETREAT 30 of three: trunc(0.7 x 3 + 0.99) = 3, so none is left to flee.
  EXPECT_EQ(game->turn.groupRetreatThreshold, 3);
  EXPECT_EQ(game->ZoomAttackResult(0), 2) << "nobody has fallen yet";
}

TEST_F(ZoomMapTest, VictoryRemovesTheGroupGivesItsTreasureAndBringsTheItemsBack) {
  CGCreature* wolf = StartBeside(kWolf);
  ASSERT_NE(wolf, nullptr) << AllText();
  const std::uint16_t wolfId = wolf->id;
  StoreGroup(wolfId, {{kWolf, 2}}, 2);
  ASSERT_EQ(game->StartZoomMap(8, 5, wolf, kZMEntryPartyAttack), 1) << AllText();
  ASSERT_EQ(game->turn.zmGroupSize, 2);
  CGInventory* inventory = Wren()->inventory;
  inventory->items.Init(game->scenario.itemDefs->GetCount());
  inventory->InitList(game->scenario.itemDefs.get(), game->scenario.vehicleDefs.get());
  // A wolf falls and leaves 7 coins lying on the field.
  CGItem* coins = game->CreateApplyItem(kGold, 3, 3);
  ASSERT_NE(coins, nullptr);
  coins->quantity = 7;
  Defeat(FirstOf(kWolf));
  EXPECT_EQ(game->ZoomAttackResult(0), 2);
  Defeat(FirstOf(kWolf));
  // The pack's treasure table 4: 1d6 coins (4 drawn).
  SetRandomScript({4});
  ASSERT_EQ(game->ZoomAttackResult(0), 1) << AllText();
  EXPECT_TRUE(ShowsText("Victory!")) << AllText();
  EXPECT_EQ(MapId(), 1);
  EXPECT_EQ(game->turn.inZoomMap, 0);
  EXPECT_EQ(game->turn.zmGroupSize, 0);
  EXPECT_EQ(game->world.partyX, 5);
  EXPECT_EQ(game->world.partyY, 5);
  EXPECT_EQ(game->world.exitMaps[0].map, 0);
  EXPECT_EQ(game->GetCreatureAt(8, 5, 0), nullptr) << "the wolf that stood for the pack is gone";
  EXPECT_EQ(Stored(wolfId), nullptr);
  EXPECT_EQ(inventory->GetInvQuantity(kGold), 4) << AllText();
  // The coins of the field lie at the party's feet.
  CGItem* lying = game->GetItemAt(5, 5, 0);
  ASSERT_NE(lying, nullptr) << AllText();
  EXPECT_EQ(lying->defId, kGold);
  EXPECT_EQ(lying->quantity, 7);
}

TEST_F(ZoomMapTest, AStandInWithoutItsDefinitionIsFoughtAndRewardedLikeAnyOther) {
  ASSERT_NE(StartBeside(kRat), nullptr) << AllText();
  CGInventory* inventory = Wren()->inventory;
  inventory->items.Init(game->scenario.itemDefs->GetCount());
  inventory->InitList(game->scenario.itemDefs.get(), game->scenario.vehicleDefs.get());
  // A TEMPDEF encounter: a wolf pack that meets the party only on a zoom map.
  CGEncEntry entry;
  entry.kind = kEncCreature;
  entry.id = kWolf;
  entry.flags = kEncTempDef;
  SetRandomScript({12, 3});
  ASSERT_EQ(game->GenerateRandomEnc(&entry), 1) << AllText();
  CGCreature* pack = FirstOf(kWolf);
  ASSERT_EQ(pack, nullptr) << "switched off";
  pack = game->world.creatures->At(2);
  ASSERT_NE(pack, nullptr);
  ASSERT_EQ(pack->def, nullptr);
  // A world turn passes it by.
  ASSERT_EQ(game->EndPlayerTurn(), 1) << AllText();

  const std::uint16_t packId = pack->id;
  StoreGroup(packId, {{kWolf, 1}}, 1);
  ASSERT_EQ(game->StartZoomMap(pack->x, pack->y, pack, kZMEntryPartyAttack), 1) << AllText();
  Defeat(FirstOf(kWolf));
  SetRandomScript({5});
  ASSERT_EQ(game->ZoomAttackResult(0), 1) << AllText();
  EXPECT_EQ(MapId(), 1);
  EXPECT_EQ(game->world.creatures->At(packId), nullptr) << "the stand-in is gone";
  EXPECT_EQ(inventory->GetInvQuantity(kGold), 5) << "the pack's treasure" << AllText();
}

TEST_F(ZoomMapTest, RetreatRollsAgainstThePursuerAndTheGroupChases) {
  CGCreature* rat = StartBeside(kRat);
  ASSERT_NE(rat, nullptr) << AllText();
  const std::uint16_t ratId = rat->id;
  Alone(rat);
  game->settings.messageLevel = 3;
  ASSERT_EQ(game->StartZoomMap(8, 5, rat, kZMEntryPartyAttack), 1) << AllText();
  ASSERT_EQ(game->turn.zmGroupSize, 1);
  StepBesideParty(FirstOf(kRat));
  // 20 x 12: D = 10; at distance 1 the rat's share is 5 + (9 x 150 x 5 / 100) / 9 = 12.
  ScriptKeys("Y");
  SetRandomScript({40});
  ASSERT_EQ(game->RetreatZoomMap(0), 1) << AllText();
  ASSERT_EQ(GetRandomLog().size(), 1u) << "one escape roll";
  const int modified = 40 + 2 * Wren()->level;
  EXPECT_TRUE(ShowsLine("Retreat roll: 40  Modified: " + std::to_string(modified) + "  Target: 22")) << AllText();
  EXPECT_TRUE(ShowsLine("You find an escape route")) << AllText();
  EXPECT_TRUE(ShowsText("The giant rat group chases you!")) << AllText();
  EXPECT_EQ(MapId(), 1);
  EXPECT_EQ(game->GetCreatureAt(8, 5, 0), rat) << "the rat that stands for the group stays";
  const ZMEncInfo* chasing = Stored(ratId);
  ASSERT_NE(chasing, nullptr);
  EXPECT_EQ(CountSpecs(chasing->specs), 1);
  EXPECT_EQ(chasing->initialTotal, 1);
}

TEST_F(ZoomMapTest, AFailedEscapeCostsTurnsAndKeepsTheFightGoing) {
  CGCreature* rat = StartBeside(kRat);
  ASSERT_NE(rat, nullptr) << AllText();
  Alone(rat);
  ASSERT_EQ(game->StartZoomMap(8, 5, rat, kZMEntryPartyAttack), 1) << AllText();
  StepBesideParty(FirstOf(kRat));
  ScriptKeys("Y");
  SetRandomScript({1});
  ASSERT_EQ(game->RetreatZoomMap(0), 1) << AllText();
  EXPECT_TRUE(ShowsLine("You have a very difficult time finding an escape route (critical failure)")) << AllText();
  EXPECT_EQ(MapId(), 11);
  EXPECT_EQ(game->turn.inZoomMap, 1);
  EXPECT_EQ(game->turn.zmGroupSize, 1);
}

TEST_F(ZoomMapTest, NothingThatCanFollowLetsThePartyGoWithoutARoll) {
  CGCreature* rat = StartBeside(kRat);
  ASSERT_NE(rat, nullptr) << AllText();
  Alone(rat);
  game->settings.messageLevel = 3;
  ASSERT_EQ(game->StartZoomMap(8, 5, rat, kZMEntryPartyAttack), 1) << AllText();
  // Rats made water creatures for the test: the one of the zoom map cannot set foot on the
  // party's grass, so nothing pursues.
  FirstOf(kRat)->def->terrain = 6;  // WATER
  ScriptKeys("Y");
  SetRandomScript({});
  ASSERT_EQ(game->RetreatZoomMap(0), 1) << AllText();
  EXPECT_TRUE(GetRandomLog().empty());
  EXPECT_FALSE(ShowsText("Retreat roll")) << AllText();
  EXPECT_FALSE(ShowsText("escape route")) << AllText();
  EXPECT_EQ(MapId(), 1);
}

TEST_F(ZoomMapTest, ASplitPartyLeavesOneMemberAtATime) {
  CGCreature* rat = StartBeside(kRat);
  ASSERT_NE(rat, nullptr) << AllText();
  CGPC* tam = JoinParty("Tam", 10, 10);
  tam->creature->def->terrain = 1000;
  Alone(rat);
  ASSERT_EQ(game->StartZoomMap(8, 5, rat, kZMEntryPartyAttack), 1) << AllText();
  ASSERT_NE(game->turn.splitTurn, 0) << "the party spreads out on the zoom map";
  FirstOf(kRat)->def->terrain = 6;  // nothing pursues: no roll
  CGPC* first = game->turn.currentPC;
  ScriptKeys("Y");
  ASSERT_EQ(game->RetreatZoomMap(0), 1) << AllText();
  EXPECT_EQ(MapId(), 11) << "the other member fights on";
  EXPECT_EQ(first->creature->state, 1) << "the first is off the map";
  ASSERT_NE(game->turn.currentPC, first) << AllText();
  ScriptKeys("Y");
  ASSERT_EQ(game->RetreatZoomMap(0), 1) << AllText();
  EXPECT_EQ(MapId(), 1) << "the last one takes the party home";
  EXPECT_NE(first->creature->state, 1) << "back in play";
  EXPECT_EQ(game->turn.splitTurn, 0);
}

TEST_F(ZoomMapTest, AChasingGroupKeepsItsMakeUpThroughItsSaveFile) {
  CGCreature* wolf = StartBeside(kWolf);
  ASSERT_NE(wolf, nullptr) << AllText();
  const std::uint16_t wolfId = wolf->id;
  // Three wolves and a bandit; one wolf falls, the rest chase the party out.
  StoreGroup(wolfId, {{kWolf, 3}, {kBandit, 1}}, 4);
  ASSERT_EQ(game->StartZoomMap(8, 5, wolf, kZMEntryPartyAttack), 1) << AllText();
  ASSERT_EQ(game->turn.zmGroupSize, 4);
  Defeat(FirstOf(kWolf));
  ASSERT_EQ(game->RetreatZoomMap(1), 1) << AllText();
  EXPECT_TRUE(ShowsText("The grey wolf group chases you!")) << AllText();
  const ZMEncInfo* chasing = Stored(wolfId);
  ASSERT_NE(chasing, nullptr);
  ASSERT_NE(FindSpec(chasing->specs, kWolf), nullptr);
  EXPECT_EQ(FindSpec(chasing->specs, kWolf)->amount, 2);
  ASSERT_NE(FindSpec(chasing->specs, kBandit), nullptr);
  EXPECT_EQ(FindSpec(chasing->specs, kBandit)->amount, 1);
  EXPECT_EQ(chasing->initialTotal, 4);

  // Saved and read back as a map start reads it.
  std::filesystem::create_directories("save/Default1");
  ASSERT_EQ(SaveZMEncList(1, 1, game->turn.zmEncInfo.get()), 1);
  ASSERT_TRUE(std::filesystem::exists("save/Default1/egsave1.dat"));
  game->turn.zmEncInfo.reset();
  ASSERT_EQ(game->ReloadZMEncInfoList(), 1);
  ASSERT_NE(Stored(wolfId), nullptr);

  // The next fight with that wolf places exactly those, and the threshold counts the four
  // the group began with.
  ASSERT_EQ(game->StartZoomMap(8, 5, game->GetCreatureAt(8, 5, 0), kZMEntryPartyAttack), 1) << AllText();
  EXPECT_EQ(CountOnMap(kWolf), 2);
  EXPECT_EQ(CountOnMap(kBandit), 1);
  EXPECT_EQ(game->turn.zmGroupSize, 3);
  EXPECT_EQ(game->zoom.initialTotal, 4);
  EXPECT_EQ(game->turn.groupRetreatThreshold, 3);
  EXPECT_EQ(Stored(wolfId), nullptr) << "taken out for the fight";
}

TEST_F(ZoomMapTest, AGroupPastItsThresholdWithdraws) {
  CGCreature* wolf = StartBeside(kWolf);
  ASSERT_NE(wolf, nullptr) << AllText();
  const std::uint16_t wolfId = wolf->id;
  game->settings.groupRetreat = 25;
  StoreGroup(wolfId, {{kWolf, 4}}, 4);
  ASSERT_EQ(game->StartZoomMap(8, 5, wolf, kZMEntryPartyAttack), 1) << AllText();
  ASSERT_EQ(game->turn.groupRetreatThreshold, 3);
  for (int i = 0; i < 3; ++i) Defeat(FirstOf(kWolf));
  ASSERT_EQ(game->RetreatZoomMap(1), 1) << AllText();
  EXPECT_TRUE(ShowsText("The grey wolf group also withdraws")) << AllText();
  EXPECT_EQ(game->GetCreatureAt(8, 5, 0), nullptr);
  EXPECT_EQ(Stored(wolfId), nullptr);
}

TEST_F(ZoomMapTest, ABuiltZoomMapPutsTheGroupOppositeTheParty) {
  // A world of the cellar's floor: the demo's built rooms (dynmapdef0.dat, 5 x 6) are open on
  // every side.
  WriteMapCells("walk", 20, 30, [](int, int) { return std::uint16_t{22}; });
  CGCreature* wolf = StartBeside(kWolf);
  ASSERT_NE(wolf, nullptr) << AllText();
  StoreGroup(wolf->id, {{kWolf, 3}}, 3);
  ASSERT_EQ(game->DoDynamicZoomMap(8, 5, kWolf, 2, 0, nullptr), 1) << AllText();
  EXPECT_EQ(game->turn.inZoomMap, 1);
  EXPECT_EQ(game->world.Width(), 5);
  EXPECT_EQ(game->world.Height(), 6);
  EXPECT_EQ(game->world.partyX, 2) << "the near side";
  EXPECT_EQ(game->world.partyY, 4);
  EXPECT_EQ(CountOnMap(kWolf), 3);
  for (int pos = 1; pos <= game->world.creatures->capacity; ++pos) {
    const CGCreature* c = game->world.creatures->At(pos);
    if (c) {
      EXPECT_LE(c->y, 2) << "the far side";
    }
  }
  EXPECT_EQ(game->zoom.entryInfo.partyTerrain, 0);
  EXPECT_EQ(game->zoom.entryInfo.targetTile, 0);
  ASSERT_EQ(game->RetreatZoomMap(1), 1) << AllText();
  EXPECT_EQ(MapId(), 1);
  EXPECT_EQ(game->world.partyX, 5);
  EXPECT_EQ(game->world.partyY, 5);
}

// The author learns which table let the fight down.
TEST_F(ZoomMapTest, AFightWithoutItsTableNamesTheFile) {
  const struct {
    const char* text;  // nullptr: no file
    const char* line;
  } cases[] = {
      {nullptr, "ERROR (DoStaticZoomMap): Failed to create map: DATA1/zoommapdef0.dat is missing or holds no table"},
      {"E:\nMAP: 10\n",
       "ERROR (DoStaticZoomMap): Failed to create map: DATA1/zoommapdef0.dat is missing or holds no table"},
      {"DEFS: 1\nE:\nETYPE: 99\nMAP: 10\n",
       "ERROR (DoStaticZoomMap): Failed to create map: DATA1/zoommapdef0.dat has no entry for this fight"},
  };
  CGCreature* wolf = StartBeside(kWolf);
  ASSERT_NE(wolf, nullptr) << AllText();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::filesystem::remove("DATA1/zoommapdef0.dat");
    if (c.text) WriteTextFile("DATA1/zoommapdef0.dat", c.text);
    display->Clear();
    EXPECT_EQ(game->StartZoomMap(8, 5, wolf, kZMEntryPartyAttack), 0);
    EXPECT_NE(Flat(AllText()).find(c.line), std::string::npos) << AllText();
    EXPECT_EQ(MapId(), 1);
  }
}

TEST_F(ZoomMapTest, AnEntryWithoutItsZoomMapLeavesEverythingAsItWas) {
  WriteTextFile("DATA1/zoommapdef0.dat", "DEFS: 1\nE:\nMAP: 99\n");
  CGCreature* wolf = StartBeside(kWolf);
  ASSERT_NE(wolf, nullptr) << AllText();
  StoreGroup(wolf->id, {{kWolf, 2}}, 3);
  ASSERT_EQ(game->StartZoomMap(8, 5, wolf, kZMEntryPartyAttack), 0);
  EXPECT_TRUE(ShowsLine("ERROR (DoStaticZoomMap): Failed to create map")) << AllText();
  EXPECT_EQ(MapId(), 1);
  EXPECT_EQ(game->turn.inZoomMap, 0);
  EXPECT_EQ(game->world.partyX, 5);
  EXPECT_EQ(game->world.partyY, 5);
  EXPECT_EQ(game->world.exitMaps[0].map, 0);
  EXPECT_EQ(game->GetCreatureAt(8, 5, 0), wolf);
  ASSERT_NE(Stored(wolf->id), nullptr) << "the chasing group is kept";
  EXPECT_EQ(CountSpecs(Stored(wolf->id)->specs), 2);
}

TEST_F(ZoomMapTest, ThreeHundredFightsComeAndGo) {
  CGCreature* wolf = StartBeside(kWolf);
  ASSERT_NE(wolf, nullptr) << AllText();
  const std::uint16_t wolfId = wolf->id;
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(game->StartZoomMap(8, 5, game->GetCreatureAt(8, 5, 0), kZMEntryPartyAttack), 1) << AllText();
    ASSERT_EQ(MapId(), 11);
    ASSERT_EQ(game->RetreatZoomMap(1), 1) << AllText();
    ASSERT_EQ(MapId(), 1);
  }
  ASSERT_NE(Stored(wolfId), nullptr);
}

}  // namespace
