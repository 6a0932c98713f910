// The step before a container opens: lock scripts, keys, the bypass question, finding and
// disarming the trap by skill or by the scenario's chance for the unskilled, and the trap that
// goes off, with the draws each makes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/class_def.h"
#include "data/map.h"
#include "data/script_file.h"
#include "data/creature.h"
#include "data/effect.h"
#include "data/effects_loader.h"
#include "data/power.h"
#include "game_items_fixture.h"

namespace {

constexpr int kNeedle = 1;  // a POWER trap of difficulty 60
constexpr int kGasses = 2;  // a MULTI effect: no power to find

class GameContainerLocksTest : public GameItemsTest {
 protected:
  void SetUp() override {
    GameItemsTest::SetUp();
    effects = new CEffectList;
    ASSERT_EQ(effects->Init(4), 1);
    auto* needle = new CGEffect;
    auto* power = new CGPower;
    power->name = new char[14]{"Poison Needle"};
    power->save = 60;
    needle->SetPower(power);
    effects->SetAt(kNeedle, needle);
    auto* gasses = new CGEffect;
    gasses->kind = kEffectMulti;
    effects->SetAt(kGasses, gasses);
    game.scenario.effects.reset(effects);
    trained.traps = 2;
    pc->classDef = &trained;
    pc->attributes[1] = 10;  // AGI: + 2
    pc->attributes[3] = 20;  // INT: + 2
    pc->level = 1;           // the skill counts (1 + 1) times: + 4
  }
  void TearDown() override {
    game.scenario.effects.reset();
    pc->classDef = nullptr;
    GameItemsTest::TearDown();
  }
  CEffectList* effects = nullptr;
  CGClassDef trained;
};

TEST_F(GameContainerLocksTest, LocksKeysAndTraps) {
  const struct {
    const char* name;
    int lock, param, defEffect;
    bool keyHeld;
    int skill, unskilled, level;
    std::vector<int> draws;
    const char* keys;
    int result;
    const char* text;
  } cases[] = {
      {"key held", 2, kKey, kNeedle, true, 2, 0, 2, {}, " ", 2, "Locked! Unlocked with Cellar Key"},
      {"no key, no trap", 2, kKey, 0, false, 2, 0, 2, {}, "", 1, "Locked! No key will fit."},
      {"no key, no bypass", 2, kKey, kNeedle, false, 2, 0, 2, {}, "N", 1, "No key will fit. Bypass lock? NO"},
      {"bypass, critical find", 2, kKey, kNeedle, false, 2, 0, 2, {100}, "Y ", 2,
       "Bypass lock? YES Poison Needle found and disarmed! (critical success)"},
      {"found by skill", 0, 0, kNeedle, false, 2, 0, 2, {52}, " ", 2, "Poison Needle found and disarmed!"},
      {"missed by skill", 0, 0, kNeedle, false, 2, 0, 2, {51}, "", 0, "ERROR (PreprocessGetContainer): Effect 1 failed"},
      {"critical failure", 0, 0, kNeedle, false, 2, 0, 2, {1}, "", 0, "ERROR (PreprocessGetContainer): Effect 1 failed"},
      {"unskilled, never", 0, 0, kNeedle, false, 0, 0, 2, {}, "", 0, "ERROR (PreprocessGetContainer): Effect 1 failed"},
      {"unskilled, not this time", 0, 0, kNeedle, false, 0, 40, 2, {41}, "", 0,
       "ERROR (PreprocessGetContainer): Effect 1 failed"},
      {"unskilled, lucky", 0, 0, kNeedle, false, 0, 40, 2, {40, 100}, " ", 2,
       "Poison Needle found and disarmed! (critical success)"},
      {"the lock's own trap", 1, kGasses, kNeedle, false, 2, 0, 2, {}, "", 0,
       "ERROR (PreprocessGetContainer): Power for trap 2 undefined"},
      {"trap undefined", 0, 0, 9, false, 2, 0, 2, {}, "", 0, "ERROR (PreprocessGetContainer): Trap 9 undefined"},
      {"rolls shown", 0, 0, kNeedle, false, 2, 0, 3, {60}, " ", 2, "Find/disarm trap roll: 60 Modified: 68"},
      {"no trap at all", 0, 0, 0, false, 2, 0, 2, {}, "", 2, nullptr},
  };
  for (const auto& c : cases) {
    display->Clear();
    ResetRandom();
    SetRandomScript(c.draws);
    CGItem chest;
    chest.Init(1, defs.Get(kChest));
    chest.refType = static_cast<std::uint8_t>(c.lock);
    chest.refId2 = static_cast<std::uint16_t>(c.param);
    defs.Get(kChest)->effect = static_cast<std::uint16_t>(c.defEffect);
    pc->inventory->GetCreateItem(kKey)->quantity = c.keyHeld ? 1 : 0;
    trained.traps = static_cast<std::uint8_t>(c.skill);
    game.settings.trapUnskilled = static_cast<std::uint8_t>(c.unskilled);
    game.SetMessageLevel(c.level);
    ScriptKeys(c.keys);
    EXPECT_EQ(game.PreprocessGetContainer(&chest), c.result) << c.name << "\n" << AllText();
    // Flat: each run of blanks is one blank.
    if (c.text)
      EXPECT_NE(Flat(AllText()).find(c.text), std::string::npos) << c.name << "\n" << AllText();
    else
      EXPECT_EQ(AllText(), "") << c.name;
    // Each draw scripted was made, and no other: a critical find draws nothing for the power.
    EXPECT_EQ(GetRandomLog().size(), c.draws.size()) << c.name;
  }
}

TEST_F(GameContainerLocksTest, LockScriptsDecideByTheirFinalState) {
  const struct {
    const char* end;
    int result;
  } cases[] = {{"BREAK ERROR", 1}, {"BREAK ABORT", 1}, {"BREAK INC", 2}, {"BREAK TRM", 2}, {"NOOP", 2}};
  for (const auto& c : cases) {
    display->Clear();
    WriteTextFile("DATA1/script41.dat", std::string("SCRIPT: 41\n10 ") + c.end + "\nEND\n");
    CGItem chest;
    chest.Init(1, defs.Get(kChest));
    chest.refType = 3;
    chest.refId2 = 41;
    chest.param = 7;
    // A script that neither closes nor opens goes on as for an unlocked chest: no trap, open.
    EXPECT_EQ(game.PreprocessGetContainer(&chest), c.result) << c.end << "\n" << AllText();
    EXPECT_EQ(game.context.sflag, 0) << c.end;
  }
  CGItem missing;
  missing.Init(1, defs.Get(kChest));
  missing.refType = 3;
  missing.refId2 = 42;
  EXPECT_EQ(game.PreprocessGetContainer(&missing), 0);
  EXPECT_TRUE(ShowsLine("ERROR (PreprocessGetContainer): Item script failed (42)")) << AllText();
  EXPECT_EQ(game.PreprocessGetContainer(nullptr), 0);
}

// A trap that goes off: its power applies to the character who opens.
class GameTrapFiresTest : public GameContainerLocksTest {
 protected:
  void SetUp() override {
    GameContainerLocksTest::SetUp();
    trained.traps = 0;
    pc->creature->hp = 12;
    CGPower* power = effects->At(kNeedle)->GetPower();
    power->kind = 5;  // DAMAGE, without a save
    power->save = 0;
    power->dice[0] = 1;
    power->dice[1] = 1;
  }
};

TEST_F(GameTrapFiresTest, ATrapThatKillsKeepsTheChestClosed) {
  CGItem chest;
  chest.Init(1, defs.Get(kChest));
  defs.Get(kChest)->effect = kNeedle;
  effects->At(kNeedle)->GetPower()->dice[2] = 3;
  EXPECT_EQ(game.PreprocessGetContainer(&chest), 2) << AllText();
  EXPECT_EQ(pc->creature->hp, 8);
  effects->At(kNeedle)->GetPower()->dice[2] = 20;
  EXPECT_EQ(game.PreprocessGetContainer(&chest), 1) << AllText();
  EXPECT_LE(pc->creature->hp, 0);
}

TEST_F(GameTrapFiresTest, ATrapMultiThatHitsKeepsItClosed) {
  CGItem chest;
  chest.Init(1, defs.Get(kChest));
  defs.Get(kChest)->effect = kNeedle;
  CGPower* power = effects->At(kNeedle)->GetPower();
  power->save = 200;  // no roll evades it
  power->dice[2] = 1;
  effects->At(kNeedle)->flags = kEffectTrapMulti;
  EXPECT_EQ(game.PreprocessGetContainer(&chest), 1) << AllText();
  effects->At(kNeedle)->flags = 0;
  EXPECT_EQ(game.PreprocessGetContainer(&chest), 2) << AllText();
}

// A trap whose script opens a zoom-map fight keeps the chest shut; one that ends with the group
// already in the field (a fight in progress) does not.
TEST_F(GameTrapFiresTest, ATrapThatStartsAFightKeepsTheChestClosed) {
  WriteTextFile("DATA1/script43.dat", "SCRIPT: 43\n10 InitZMEnemies 3\nEND\n");
  CGPower* power = effects->At(kNeedle)->GetPower();
  power->kind = kPowerScript;
  power->script = LoadScriptByID(1, 43);
  ASSERT_NE(power->script, nullptr);
  game.world.map = std::make_unique<CMap>();
  CGItem chest;
  chest.Init(1, defs.Get(kChest));
  defs.Get(kChest)->effect = kNeedle;
  EXPECT_EQ(game.PreprocessGetContainer(&chest), 1) << AllText();
  EXPECT_EQ(game.turn.zmGroupSize, 3);
  EXPECT_EQ(game.PreprocessGetContainer(&chest), 2) << AllText();
  game.world.map.reset();
  game.turn.zmGroupSize = 0;
}

}  // namespace
