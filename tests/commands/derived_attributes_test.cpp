// The values derived from the attributes on the demo's classes and races: a new character's,
// the clamp, the level increments, one attribute changed in play (and refused), and the
// recomputation of them all.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "commands/derived_attributes.h"
#include "data/class_def.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "data/word_list.h"
#include "support/creation_fixture.h"

namespace {

// A template character is given a class, race, gender and attributes, and the game derives armour,
// attack, damage, saves, points, tile and carrying capacity from them. The tests build a character
// with Made, or install Wren as the current PC, then call one derivation step and compare both
// places that hold the results: the PC's baseStats and its creature's definition. Expected numbers
// rest on the demo's class and race data, so a change there moves them too. Tests that use the
// current PC rely on SetSoloPC to hold it and to let go of it again.
class DerivedAttributesTest : public CreationTest {
 protected:
  // The demo's template as class, race and gender with record-order attributes, derived.
  std::unique_ptr<CGPC> Made(int classId, int raceId, int genderId, std::array<std::int16_t, 6> attributes) {
    std::unique_ptr<CGPC> pc(LoadPCTemplate(1, game.scenario.itemDefs->GetCount()));
    pc->classId = static_cast<std::uint16_t>(classId);
    // The id and the definition pointer are separate fields and must name the same class:
    // ResetAttribVals reports a missing class when this pointer is null.
    pc->classDef = game.scenario.classes->Get(static_cast<std::int16_t>(classId));
    pc->raceId = static_cast<std::uint16_t>(raceId);
    pc->genderId = static_cast<std::uint8_t>(genderId);
    // The order is STR, AGI, STA, INT, WIS, CHA, the same index that AdjustAttrib takes as its
    // type.
    for (int i = 0; i < 6; ++i) pc->attributes[i] = attributes[i];
    // This is an EXPECT because the fatal ASSERT macros return without a value and cannot be used
    // in a function that returns one.
    EXPECT_EQ(game.CreateCharSetSecStats(pc.get()), 1) << AllText();
    return pc;
  }
  // The walk-through's Wren as the current PC.
  CGPC* Wren() {
    // The turn state takes the pointer over from release(). The typed 12 10 10 10 10 8 end up as
    // 15 12 13 11 11 9, the starting point for the changes tested below.
    game.turn.SetSoloPC(Made(1, 1, 1, {12, 10, 10, 10, 10, 8}).release());
    return game.turn.currentPC;
  }
  void TearDown() override {
    // The current PC goes before the base fixture takes down the rest, so a test that has pulled
    // the character apart must reassemble it before it ends.
    game.turn.SetSoloPC(nullptr);
    CreationTest::TearDown();
  }
};

// The expected outcome of one derivation. The base array keeps the index order of baseStats, so
// ExpectDerived can compare the two in one loop.
struct Derived {
  std::int16_t attributes[6];
  std::int16_t base[5];  // AC, AB, dice count, sides, DDB
  std::int16_t saves[3];  // REF, FORT, WILL
  int hp;
  int sp;
  int tile;
  int capacity;
};

void ExpectDerived(const CGPC* pc, const Derived& d, const std::string& what) {
  const CGCreatureDef* def = pc->creature->def;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pc->attributes[i], d.attributes[i]) << what << " attribute " << i;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pc->baseStats[i], d.base[i]) << what << " base " << i;
  // The creature's definition has to repeat the base values exactly here, since no bonus has been
  // added on top of them. ResetAttribVals is tested with a definition that differs from the base.
  EXPECT_EQ(def->ac, d.base[0]) << what;
  EXPECT_EQ(def->ab, d.base[1]) << what;
  EXPECT_EQ(def->dice[0], d.base[2]) << what;
  EXPECT_EQ(def->dice[1], d.base[3]) << what;
  // The bonus is compared in its unsigned 16-bit form, so an expected -2 would have to be stored
  // as 65534.
  EXPECT_EQ(def->dice[2], static_cast<std::uint16_t>(d.base[4])) << what;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(def->saves[i], d.saves[i]) << what << " save " << i;
  EXPECT_EQ(def->hp, d.hp) << what;
  EXPECT_EQ(pc->creature->hp, d.hp) << what;
  EXPECT_EQ(pc->sp, d.sp) << what;
  EXPECT_EQ(pc->maxSp, d.sp) << what;
  EXPECT_EQ(pc->baseTile, d.tile) << what;
  EXPECT_EQ(def->tile, d.tile) << what;
  EXPECT_EQ(pc->weightCapacity, d.capacity) << what;
}

TEST_F(DerivedAttributesTest, ANewCharacterPerClassAndRace) {
  struct Case {
    int classId, raceId, genderId;
    std::array<std::int16_t, 6> typed;
    Derived want;
  };
  // The Wanted column starts with the attributes after their adjustment, and the rest follows from
  // those. For the Warrior, AC is 10 + 13 = 23, AB is 12 + 2 = 14, DDB is 15 x 0.5 cut to 7 plus 1
  // = 8, and the saves are 12 + 1, 13 + 2 and 11 + 0. Capacity matches 1000 for each point of STR
  // and STA together: 15 + 13 gives 28000, and the Mage's 8 + 10 gives 18000.
  const Case cases[] = {
      // Warrior, Human: AC 10 + STA; AB AGI + 2; DDB STR x 0.5 + 1; saves 1 2 0; HP 12.
      {1, 1, 1, {12, 10, 10, 10, 10, 8}, {{15, 12, 13, 11, 11, 9}, {23, 14, 1, 4, 8}, {13, 15, 11}, 12, 0, 100, 28000}},
      // Mage, Elf: spell points from INT at 100 %, the Mage's tile.
      {2, 2, 2, {8, 12, 10, 14, 10, 6}, {{8, 14, 10, 18, 12, 6}, {20, 14, 1, 4, 4}, {14, 10, 14}, 6, 18, 101, 18000}},
      // Warrior, Elf: STR 3 x 0.5 truncates to 1.
      {1, 2, 1, {1, 3, 3, 3, 3, 3}, {{3, 6, 5, 5, 4, 3}, {15, 8, 1, 4, 2}, {7, 7, 4}, 12, 0, 100, 8000}},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CGPC> pc = Made(c.classId, c.raceId, c.genderId, c.typed);
    ExpectDerived(pc.get(), c.want, std::to_string(c.classId) + "/" + std::to_string(c.raceId));
    EXPECT_EQ(pc->weight, 18750);  // the template's inventory, bound
    if (c.classId == 2) {
      // A class without a start spell leaves the list pointer null instead of making an empty
      // list, so the pointer is checked before it is followed.
      ASSERT_NE(pc->spells, nullptr);
      ASSERT_EQ(pc->spells->GetCount(), 1);  // the Mage's start spell
      EXPECT_EQ(pc->spells->GetItems()[0], 1);
    } else {
      EXPECT_EQ(pc->spells, nullptr);
    }
  }
  EXPECT_EQ(AllText(), "");
}

TEST_F(DerivedAttributesTest, RaceAndGenderAreRequiredAndTheTileFallsBack) {
  std::unique_ptr<CGPC> pc(LoadPCTemplate(1, 16));
  // Only one of the two ids is bad in each call, so each refusal adds exactly one error line. The
  // display is not cleared between them, which is why both lines are compared together.
  pc->raceId = 9;
  pc->genderId = 1;
  EXPECT_EQ(game.CreateCharSetSecStats(pc.get()), 0);
  pc->raceId = 1;
  pc->genderId = 0;
  EXPECT_EQ(game.CreateCharSetSecStats(pc.get()), 0);
  EXPECT_EQ(AllText(),
            "ERROR (CreateCharSetSecStats): Races definition undefined (required)\n"
            "ERROR (CreateCharSetSecStats): Gender definition undefined (required)\n");
  // No class and tile-less race and gender keep the base tile; a race's tile comes before the gender's.
  pc->genderId = 2;
  pc->classDef = nullptr;
  pc->baseTile = 7;
  ASSERT_EQ(game.CreateCharSetSecStats(pc.get()), 1);
  EXPECT_EQ(pc->creature->def->tile, 7);
  // The gender's tile is put in place first and alone, so that the later 43 has to win over a
  // gender tile that is already in effect.
  game.scenario.genders->Get(2)->tile = 44;
  ASSERT_EQ(game.CreateCharSetSecStats(pc.get()), 1);
  EXPECT_EQ(pc->baseTile, 44);
  game.scenario.races->Get(1)->tile = 43;
  ASSERT_EQ(game.CreateCharSetSecStats(pc.get()), 1);
  EXPECT_EQ(pc->baseTile, 43);
}

TEST_F(DerivedAttributesTest, ClampLeavesNoNegativeArmourOrAttackAndAZeroFloorForDamage) {
  struct Case {
    std::int16_t in[5];  // AC, AB, dice count, sides, DDB
    std::int16_t out[5];
  };
  // The lowest roll of the dice equals their count, so a negative DDB may go down to minus that
  // count: 2d4 - 5 becomes 2d4 - 2, while 2d4 - 1 is within the limit and stays. Without dice or
  // without sides nothing is rolled, and a negative bonus rises to 0. A positive bonus is left
  // alone.
  const Case cases[] = {
      {{-3, -1, 2, 4, -5}, {0, 0, 2, 4, -2}},  // 2d4 - 2 still rolls at least 0
      {{5, 5, 2, 0, -5}, {5, 5, 2, 0, 0}},     // no sides: no negative bonus
      {{1, 1, 2, 4, -1}, {1, 1, 2, 4, -1}},
      {{1, 1, 0, 6, -3}, {1, 1, 0, 6, 0}},
      {{1, 1, 2, 4, 3}, {1, 1, 2, 4, 3}},
  };
  CGPC pc;
  for (const Case& c : cases) {
    for (int i = 0; i < 5; ++i) pc.baseStats[i] = c.in[i];
    EXPECT_EQ(game.ClampPCSecStats(&pc), 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pc.baseStats[i], c.out[i]) << c.in[4] << " " << i;
  }
  EXPECT_EQ(game.ClampPCSecStats(nullptr), 0);
}

TEST_F(DerivedAttributesTest, LevelIncrement) {
  struct Case {
    std::int16_t value;
    int level, cadence, gain;
    std::int16_t want;
  };
  // The number of gains is the level divided by the cadence, rounded down: level 7 at cadence 3
  // gives 2 gains of 2, so 10 becomes 14. Cadence 0 does not divide but counts each level, 10 + 7
  // x 2 = 24. Zero and negative levels add nothing.
  const Case cases[] = {
      {10, 7, 3, 2, 14},  // levels 3 and 6
      {10, 7, 0, 2, 24},  // every level
      {10, 0, 0, 2, 10},
      {10, -4, 1, 2, 10},
      {10, 2, 3, 2, 10},
      {32767, 1, 0, 1, -32768},  // wraps as the field does
  };
  for (const Case& c : cases) {
    std::int16_t value = c.value;
    LevelIncrement(&value, c.level, static_cast<std::uint8_t>(c.cadence), static_cast<std::int16_t>(c.gain));
    EXPECT_EQ(value, c.want) << c.level << " " << c.cadence;
  }
  // A null value has no result to compare; the call passes by returning without touching memory.
  LevelIncrement(nullptr, 3, 0, 1);
}

TEST_F(DerivedAttributesTest, AdjustAttribPerType) {
  struct Case {
    int type;
    int delta;
    int attribute;  // after
    int ac, ab, ddb;
    std::int16_t saves[3];
    int capacity;
    int vehicleAc;
  };
  // Wren: STR 15 AGI 12 STA 13 INT 11 WIS 11 CHA 9; AC 23 AB 14 DDB 8; saves 13 15 11. In a
  // vehicle of AC 4 with PCATTRIBMOD -10.
  const Case cases[] = {
      {0, 3, 18, 23, 14, 10, {13, 15, 11}, 31000, 5},   // 9 - 7
      {0, -1, 14, 23, 14, 8, {13, 15, 11}, 27000, 5},   // 7 - 7
      {1, 2, 14, 23, 16, 8, {15, 15, 11}, 28000, 6},
      {2, -3, 10, 20, 14, 8, {13, 12, 11}, 25000, 5},
      {3, 4, 15, 23, 14, 8, {13, 15, 11}, 28000, 7},
      {4, -20, 1, 23, 14, 8, {13, 15, 1}, 28000, 5},    // not below 1
      {5, 30000, 30009, 23, 14, 8, {13, 15, 11}, 28000, 5},
      {5, 32767, 32767, 23, 14, 8, {13, 15, 11}, 28000, 5},  // not past the field
  };
  for (const Case& c : cases) {
    CGPC* pc = Wren();
    auto vehicleDef = std::make_unique<CGVehicleDef>();
    vehicleDef->ac = 4;
    pc->vehicle = new CGVehicle;
    pc->vehicle->def = vehicleDef.get();
    // The vehicle's AC is worked out from INT and AGI by whole-number halving. AGI 14 gives (11 +
    // 14) / 2 = 12, then + 4 - 10 = 6; INT 15 gives 13 + 4 - 10 = 7. The other attributes leave it
    // at 5.
    pc->vehicleAc = 5;  // (11 + 12) / 2 + 4 - 10
    const std::string what = std::to_string(c.type) + " " + std::to_string(c.delta);
    EXPECT_EQ(game.AdjustAttrib(static_cast<std::uint8_t>(c.type), static_cast<std::int16_t>(c.delta)), 1) << what;
    const CGCreatureDef* def = pc->creature->def;
    EXPECT_EQ(pc->attributes[c.type], c.attribute) << what;
    EXPECT_EQ(pc->baseStats[0], c.ac) << what;
    EXPECT_EQ(def->ac, c.ac) << what;
    EXPECT_EQ(pc->baseStats[1], c.ab) << what;
    EXPECT_EQ(def->ab, c.ab) << what;
    EXPECT_EQ(pc->baseStats[4], c.ddb) << what;
    EXPECT_EQ(def->dice[2], c.ddb) << what;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(def->saves[i], c.saves[i]) << what << " save " << i;
    EXPECT_EQ(pc->weightCapacity, c.capacity) << what;
    EXPECT_EQ(pc->vehicleAc, c.vehicleAc) << what;
    // Wren is dropped while vehicleDef still exists, because her vehicle points to it and it is
    // freed at the end of this pass. The next row then starts from unadjusted values.
    game.turn.SetSoloPC(nullptr);
  }
  EXPECT_EQ(AllText(), "");
  Wren();
  EXPECT_EQ(game.AdjustAttrib(6, 1), 0);
  EXPECT_EQ(AllText(), "ERROR (AdjustAttrib): Invalid type 6\n");
}

TEST_F(DerivedAttributesTest, ARefusedAdjustmentChangesNothing) {
  struct Case {
    int type;
    int delta;
    int attribute;  // set before
    const char* message;
  };
  // Each row makes a derived value move against the direction of the change, which is refused.
  // With a multiplier of -0.5, STR 15 to 17 takes the damage part from -7 to -8, a decrease on a
  // raise. In the rows starting at 0 or -3 the floor of 1 turns a reduction into a rise: WIS -3 -
  // 5 is lifted to 1, which is 4 more than before.
  const Case cases[] = {
      {0, 2, 15, "ERROR (AdjustAttrib STR): Invalid DDB decrease -1"},   // CCDDBMULT -0.5 below
      {1, -2, 12, "ERROR (AdjustAttrib DEX): Invalid AB increase 2"},    // CCABMULT -1 below
      {1, -1, 0, "ERROR (AdjustAttrib DEX): Invalid REF save increase 1"},  // raised to 1
      {2, -1, 0, "ERROR (AdjustAttrib CON): Invalid AC increase 1"},
      {4, -5, -3, "ERROR (AdjustAttrib WIS): Invalid WILL save increase 4"},
  };
  for (const Case& c : cases) {
    CGPC* pc = Wren();
    game.settings.ccDdbMult = -0.5f;
    // The rows that start at 0 use a multiplier of 0 so that AB does not change and cannot be the
    // value that is refused; the REF or AC check is then the one reached.
    game.settings.ccAbMult = c.attribute == 0 ? 0.0f : -1.0f;
    pc->attributes[c.type] = static_cast<std::int16_t>(c.attribute);
    // These are read from each Wren and not written as constants, because the altered multipliers
    // stay set while the next row's character is derived.
    const std::int16_t base[5] = {pc->baseStats[0], pc->baseStats[1], pc->baseStats[2], pc->baseStats[3],
                                  pc->baseStats[4]};
    // Comparing the saved records before and after catches a partial change in whatever fields the
    // save holds, beyond the few compared directly.
    ASSERT_EQ(SavePC(pc, "before.dat"), 1);
    EXPECT_EQ(game.AdjustAttrib(static_cast<std::uint8_t>(c.type), static_cast<std::int16_t>(c.delta)), 0);
    EXPECT_TRUE(ShowsLine(c.message)) << c.message << "\n" << AllText();
    EXPECT_EQ(pc->attributes[c.type], c.attribute) << c.message;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pc->baseStats[i], base[i]) << c.message;
    ASSERT_EQ(SavePC(pc, "after.dat"), 1);
    EXPECT_EQ(ReadTextFile("after.dat"), ReadTextFile("before.dat")) << c.message;
    game.turn.SetSoloPC(nullptr);
  }
  EXPECT_EQ(game.AdjustAttrib(0, 1), 0);
  EXPECT_TRUE(ShowsLine("ERROR (AdjustAttrib): Could not get PC object"));
}

TEST_F(DerivedAttributesTest, ResetAttribValsAddsTheLevelsGains) {
  CGPC* pc = Wren();
  pc->level = 7;
  // The base AC is 23, so the definition carries 2 more than the base. The reset has to keep that
  // difference: the base rises by 3 gains to 26 and the definition to 28.
  pc->creature->def->ac = 25;  // 2 from worn armour stays
  // A wrong save shows that saves are rebuilt from the attributes and not adjusted from their old
  // value: 12 + 1 + 3 = 16.
  pc->creature->def->saves[0] = 0;
  ASSERT_EQ(game.ResetAttribVals(), 1);
  // Warrior: AC +1 every 2nd level, AB +1 every level, DDB +1 every 3rd; REF +1 every 2nd,
  // FORT +1 every level, WILL none.
  EXPECT_EQ(pc->baseStats[0], 26);
  EXPECT_EQ(pc->creature->def->ac, 28);
  EXPECT_EQ(pc->baseStats[1], 21);
  EXPECT_EQ(pc->creature->def->ab, 21);
  EXPECT_EQ(pc->baseStats[4], 10);
  EXPECT_EQ(pc->creature->def->dice[2], 10);
  EXPECT_EQ(pc->creature->def->saves[0], 16);
  EXPECT_EQ(pc->creature->def->saves[1], 22);
  EXPECT_EQ(pc->creature->def->saves[2], 11);
  EXPECT_EQ(pc->weightCapacity, 28000);
  EXPECT_EQ(AllText(), "");

  struct Case {
    std::function<void()> spoil;
    const char* message;
  };
  CGClassDef* warrior = pc->classDef;
  CGCreature* creature = pc->creature;
  CGCreatureDef* def = creature->def;
  // The damage adds up from row to row, and the rows run against the order of the checks. Each new
  // fault is found before the earlier ones, so its message appears although they are still there.
  // Moving a row up would hide the messages of those after it.
  const Case cases[] = {
      {[&] { creature->def = nullptr; }, "ERROR (ResetAttribVals): Could not get PC creature definition object"},
      {[&] { pc->creature = nullptr; }, "ERROR (ResetAttribVals): Could not get PC creature object"},
      {[&] { pc->raceId = 9; }, "ERROR (ResetAttribVals): Could not get race object 9"},
      {[&] { pc->classDef = nullptr; }, "ERROR (ResetAttribVals): Could not get PC class object"},
      {[&] { game.turn.currentPC = nullptr; }, "ERROR (ResetAttribVals): Could not get PC object"},
  };
  for (const Case& c : cases) {
    c.spoil();
    EXPECT_EQ(game.ResetAttribVals(), 0) << c.message;
    EXPECT_TRUE(ShowsLine(c.message)) << c.message << "\n" << AllText();
  }
  // Back together, so that it is freed whole.
  pc->raceId = 1;
  pc->classDef = warrior;
  pc->creature = creature;
  creature->def = def;
  game.turn.currentPC = pc;
}

}  // namespace
