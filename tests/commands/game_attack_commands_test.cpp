// Wren's fighting commands: the overhead attack (cancelled, slowed by a heavy weapon, opening
// a zoom map), the attack on the square ahead, and firing a boat's bow from its hold of
// arrows, with her own fighting values the same after every shot.
#include <string>
#include <vector>

#include "data/container.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "game/game_displays.h"
#include "rules/combat_fixture.h"

namespace {

// Wren's attack and fire commands run against a giant rat standing to her east, with the keys and
// the random draws scripted so that hits, damage and turns are exact. SetUp fixes her fighting
// values, and Run calls one command and gathers its result, turns, prompts and text. The fire
// tests put her aboard an armed boat, whose weapon counts in her own values only during the shot,
// so they compare a snapshot taken before with one taken after.
constexpr std::uint16_t kSword = 3;
constexpr std::uint16_t kArrows = 12;
constexpr std::uint16_t kBow = 14;
constexpr std::uint16_t kBoat = 1;

class AttackCommandsTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    ASSERT_NE(Start(), nullptr) << AllText();
    self = Wren()->creature;
    // These give AB 2 and damage 1d6 + 2, the base of the sums in the tests below.
    self->def->ab = 2;
    self->def->dice[0] = 1;
    self->def->dice[1] = 6;
    self->def->dice[2] = 2;
    rat = Make(kRat, 6, 5);
    ASSERT_NE(rat, nullptr);
  }
  // The command's result, with the world turns it took and the prompts it showed.
  struct Ending {
    int result;
    unsigned turns;
    std::size_t prompts;
    std::string said;
  };
  // The command is passed as a member pointer, so that one helper serves Attack, AttackAhead and
  // Fire. In an ordinary attack the first draw is the hit roll out of 100 and the next ones are
  // damage dice.
  Ending Run(int (CGame::*command)(), const std::string& keys, std::vector<int> draws) {
    Fresh(std::move(draws));
    ScriptKeys(keys);
    CGame* g = game;
    const unsigned before = g->turn.creaturePass;
    const int result = (g->*command)();
    // The counter is read before and after the command, so the difference is the number of turns
    // passed, skipped ones included.
    Ending e{result, g->turn.creaturePass - before, 0, Said()};
    // Each CMD: in the text is one prompt. Counting them shows that skipped turns do not each
    // bring up a prompt of their own.
    for (std::size_t at = e.said.find("CMD:"); at != std::string::npos; at = e.said.find("CMD:", at + 1)) ++e.prompts;
    return e;
  }
  CGCreature* self = nullptr;
  CGCreature* rat = nullptr;
};

TEST_F(AttackCommandsTest, ACancelledAttackTakesNoTime) {
  const Ending e = Run(&CGame::Attack, "{ESCAPE}", {});
  EXPECT_EQ(e.result, 1);
  EXPECT_EQ(e.turns, 0u);
  EXPECT_EQ(e.prompts, 1u) << e.said;
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with the words.
  EXPECT_EQ(e.said.rfind("ATTACK--NOTHING!", 0), 0u) << e.said;
  EXPECT_EQ(rat->hp, 6);
}

TEST_F(AttackCommandsTest, AHitTakesATurnAndAHeavyWeaponSkipsMore) {
  const Ending hit = Run(&CGame::Attack, "{RIGHT}", {50, 1});
  EXPECT_EQ(hit.result, 1);
  // The percentage is the health left: 1 + 2 damage takes the rat from 6 to 3, which is 50%.
  EXPECT_EQ(hit.said.rfind("ATTACK--EAST--HIT!!! (50% Giant Rat)", 0), 0u) << hit.said;
  EXPECT_EQ(rat->hp, 3) << "1 + 2";
  EXPECT_EQ(hit.turns, 1u);
  EXPECT_EQ(hit.prompts, 1u) << hit.said;
  EXPECT_EQ(game->sound.missSound, 4);
  EXPECT_EQ(game->sound.hitSound, 5);

  self->def->attackDelay = 2;
  const Ending slow = Run(&CGame::Attack, "{RIGHT}", {5});
  EXPECT_EQ(slow.said.rfind("ATTACK--EAST--MISS", 0), 0u) << slow.said;
  EXPECT_EQ(slow.turns, 3u) << "the turn and two skipped";
  EXPECT_EQ(game->turn.skipTurns, 0);
  EXPECT_EQ(slow.prompts, 1u) << slow.said;
}

TEST_F(AttackCommandsTest, InZoomModeTheAttackOpensTheZoomMapWithoutATurn) {
  game->turn.zoomAttackMode = 1;
  // The id is copied first because the command leaves the map on which the rat stands.
  const std::uint16_t ratId = rat->id;
  // No attack roll: only the group's size (ZOOMENEMIES 1d4, 3 drawn: the rat without a group
  // of its own).
  rat->def->egroup = 0;
  const Ending e = Run(&CGame::Attack, "{RIGHT}", {3});
  EXPECT_EQ(e.result, 1);
  EXPECT_EQ(e.said.rfind("ATTACK--EAST--Giant Rat", 0), 0u) << e.said;
  EXPECT_EQ(e.turns, 0u);
  EXPECT_EQ(DrawRanges(), "1-4");
  EXPECT_EQ(game->world.map->mapId, 11) << "the field";
  EXPECT_EQ(game->zoom.encounterCreature, ratId);
  EXPECT_EQ(game->turn.zmGroupSize, 3);
}

TEST_F(AttackCommandsTest, OnARangedMapALongWeaponChoosesItsTarget) {
  game->world.mapData->rangedAttack = 1;
  self->def->range = 4;
  // With a ranged map and a range above 1, the command asks for a target square: RIGHT moves the
  // cursor onto the rat and RETURN confirms. No direction word appears in the text.
  const Ending e = Run(&CGame::Attack, "{RIGHT}{RETURN}", {50, 1});
  EXPECT_NE(e.said.find("ATTACK--HIT!!! (50% Giant Rat)"), std::string::npos) << e.said;
  EXPECT_EQ(e.turns, 1u);
  EXPECT_EQ(game->sound.hitSound, 11) << "the ranged sounds";
}

TEST_F(AttackCommandsTest, TheAttackAheadStrikesAlongTheFacingWithoutSkipping) {
  game->displays.displayType = kDisplayFirstPerson;
  game->world.facing = 1;  // east, towards the rat
  self->def->attackDelay = 2;
  const Ending e = Run(&CGame::AttackAhead, "", {50, 1});
  EXPECT_EQ(e.result, 1);
  EXPECT_EQ(e.said.rfind("ATTACK--HIT!!! (50% Giant Rat)", 0), 0u) << e.said;
  EXPECT_EQ(e.turns, 1u) << "the delay is not turned into skipped turns";
  // Facing west there is nothing to strike. The blow still counts as a miss and takes its turn.
  game->world.facing = 3;
  const Ending air = Run(&CGame::AttackAhead, "", {});
  EXPECT_EQ(air.said.rfind("ATTACK--MISS", 0), 0u) << air.said;
  EXPECT_EQ(air.turns, 1u);
}

// Wren aboard a boat that mounts the short bow and carries arrows in its hold.
class FireCommandTest : public AttackCommandsTest {
 protected:
  void SetUp() override {
    AttackCommandsTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so this stops before the
    // code below uses a missing game or creature.
    if (HasFatalFailure()) return;
    boatDef = game->scenario.vehicleDefs->At(kBoat);
    ASSERT_NE(boatDef, nullptr);
    boatDef->weapon = kBow;
    bow = game->scenario.itemDefs->At(kBow);
    CGItemDef* arrows = game->scenario.itemDefs->At(kArrows);
    ASSERT_TRUE(bow && arrows);
    bow->weaponAb = 3;
    bow->weaponDice[0] = 1;
    bow->weaponDice[1] = 4;
    bow->weaponDice[2] = 1;
    bow->damageMult = 50;
    bow->weaponRange = 5;
    bow->weaponDelay = 1;
    bow->sounds[0] = 10;
    bow->sounds[1] = 0;
    arrows->weaponAb = 1;
    arrows->weaponDice[2] = 2;
    auto* boat = new CGVehicle;
    ASSERT_EQ(boat->Init(1, boatDef), 1);
    Wren()->vehicle = boat;  // Wren owns it
    hold = game->GetVehicleContainer(boat);
    ASSERT_NE(hold, nullptr);
    // Wren's own bow wants arrows she does not have: the boat's shot must not ask for them.
    Wren()->ammoRequired = 1;
    Wren()->ammoReadied = 0;
    // The snapshot comes last, after the ammunition fields above were changed, so it holds the
    // state that a shot must bring back.
    kept = Snapshot();
  }
  // It gathers the values a vehicle's shot may borrow or switch: her attack, dice, range and
  // delay, her need for ammunition, and the two turn flags.
  std::vector<int> Snapshot() const {
    const CGCreatureDef* d = self->def;
    return {d->ab, d->dice[0], d->dice[1], d->dice[2], d->range, d->rangeColor, d->attackDelay, d->arEffect,
            Wren()->ammoRequired, game->turn.zoomAttackMode, game->turn.vehicleWeapon};
  }
  void LoadArrows(int units) { ASSERT_NE(game->CreateContainerItem(hold, boatDef->cargoCapacity, kArrows, units), nullptr); }
  int ArrowsInHold() const { return static_cast<int>(hold->CountByID(kArrows)); }
  CGVehicleDef* boatDef = nullptr;
  CGItemDef* bow = nullptr;
  CIContainer* hold = nullptr;
  std::vector<int> kept;
};

TEST_F(FireCommandTest, RefusalsTakeNoTimeAndTouchNothing) {
  struct Case {
    const char* setup;
    std::string said;
  };
  const Case cases[] = {
      {"no vehicle", "FIRE WHAT?\nCMD:"},
      {"no weapon", "FIRE WHAT?\nCMD:"},
      {"no ammunition readied", "FIRE\nAmmo not readied!\nCMD:"},
      {"ammunition of another class", "FIRE\nAmmo not readied!\nCMD:"},
      {"empty hold", "FIRE\nOut of ammo!\nCMD:"},
  };
  CGVehicle* boat = Wren()->vehicle;
  for (const Case& c : cases) {
    const std::string setup = c.setup;
    Wren()->vehicle = setup == "no vehicle" ? nullptr : boat;
    boatDef->weapon = setup == "no weapon" ? 0 : kBow;
    // A sword stands for ammunition the bow cannot use, and it is reported just like none at all.
    // The last row readies proper arrows but loads none, so it gets past that check and fails at
    // the hold.
    boat->ammo = setup == "no ammunition readied" ? 0 : setup == "ammunition of another class" ? kSword : kArrows;
    const Ending e = Run(&CGame::Fire, "", {});
    EXPECT_EQ(e.result, 1) << setup;
    EXPECT_EQ(e.said, c.said) << setup;
    EXPECT_EQ(e.turns, 0u) << setup;
    EXPECT_EQ(Snapshot(), kept) << setup;
  }
  // The first row detached the boat, and she must own it again for it to be freed with her.
  Wren()->vehicle = boat;
}

TEST_F(FireCommandTest, AShotSpendsOneArrowAndItsValuesAreWrensAgainAfterwards) {
  Wren()->vehicle->ammo = kArrows;
  LoadArrows(2);
  // A bow of range 5: the target cursor. AB 2 + 3 + 1; dice 1+1 d 6+4; bonus 2 x 50% + 1 + 2.
  const Ending e = Run(&CGame::Fire, "{RIGHT}{RETURN}", {50, 3, 4});
  EXPECT_EQ(e.result, 1);
  EXPECT_EQ(e.said.rfind("FIRE TARGET-\nDIST: 0", 0), 0u) << e.said;
  EXPECT_NE(e.said.find("FIRE--HIT!!!"), std::string::npos) << e.said;
  // Entry 0 is the hit roll and entries 1 and 2 are the damage dice. Later draws may follow, hence
  // a minimum and not an exact count.
  const auto& log = GetRandomLog();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[1].max, 10) << "two dice of ten sides";
  EXPECT_EQ(log[2].max, 10);
  EXPECT_NE(e.said.find("Giant Rat KILLED!"), std::string::npos) << "3 + 4 + 4: " << e.said;
  EXPECT_EQ(ArrowsInHold(), 1);
  EXPECT_EQ(e.turns, 2u) << "the turn and the bow's delay";
  EXPECT_EQ(Snapshot(), kept);

  // The last arrow leaves the hold with its entry; a cancelled aim spends none.
  const Ending cancelled = Run(&CGame::Fire, "{ESCAPE}", {});
  EXPECT_EQ(cancelled.result, 1);
  EXPECT_EQ(cancelled.turns, 0u);
  EXPECT_EQ(ArrowsInHold(), 1);
  const Ending last = Run(&CGame::Fire, "{RETURN}", {});
  EXPECT_EQ(last.result, 1);
  EXPECT_EQ(hold->contents.head, nullptr);
  EXPECT_EQ(Snapshot(), kept);
}

TEST_F(FireCommandTest, InZoomModeTheShotIsFoughtInPlaceAsTheVehiclesAndGivesNoReward) {
  // With ammoClass 0 the bow needs no arrows, so none are readied on the boat and the hold must
  // stay at 3. Range 1 asks for a direction instead of a target cursor.
  bow->ammoClass = 0;
  bow->weaponRange = 1;
  bow->weaponDelay = 0;
  LoadArrows(3);
  game->turn.zoomAttackMode = 1;
  // The snapshot is taken again because it includes zoomAttackMode, which has just been set to 1.
  kept = Snapshot();
  rat->hp = 1;
  const std::int32_t xp = Wren()->xp;
  const Ending e = Run(&CGame::Fire, "{RIGHT}", {50, 1});
  EXPECT_EQ(e.said.rfind("FIRE DIRECT-EAST--HIT!!!", 0), 0u) << e.said;
  EXPECT_NE(e.said.find("Giant Rat KILLED!"), std::string::npos) << e.said;
  EXPECT_EQ(Wren()->xp, xp) << "a vehicle's kill gives no experience";
  EXPECT_EQ(ArrowsInHold(), 3) << "a weapon without ammunition leaves the hold alone";
  EXPECT_EQ(e.turns, 1u);
  EXPECT_EQ(Snapshot(), kept);
  EXPECT_EQ(game->turn.zoomAttackMode, 1);
  EXPECT_EQ(game->turn.vehicleWeapon, 0);
}

}  // namespace
