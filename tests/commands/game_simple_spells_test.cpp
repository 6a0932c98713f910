// Wren casting her ready simple spell, a SPELL item she carries: the refusals, each of the
// nine kinds, and what every cast that reaches its effect spends (one unit, one turn) or, when
// cancelled at the target prompt, does not.
#include <string>
#include <vector>

#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/map.h"
#include "data/map_data.h"
#include "game/game_displays.h"
#include "rules/combat_fixture.h"
#include "script/script_arg_view.h"

namespace {

// Casts Wren's readied spell item through CastSSpell and checks the text, the result, the units
// spent and the turns taken. SetUp turns one item into a spell wand and gives Wren nine of them;
// Spell fills in the wand's record for the kind under test, and Cast feeds the dice and keys and
// reports the differences in an Ending. A spell that reaches its effect is paid for even when it
// does nothing, while refusals, broken data and a cancelled aim cost nothing. The last test covers
// Magic, which chooses the spell to have ready.
constexpr std::uint16_t kWand = 10;  // the demo's scroll, made a wand of the kind under test

// These numbers are written straight into the spell record's kind, so the order must stay as it
// is.
enum : std::uint16_t {
  kLight = 1,
  kTeleportUp,
  kTeleportDown,
  kTeleportRandom,
  kExit,
  kRemoveMapObj,
  kDamage,
  kKill,
  kScript,
};

class SimpleSpellsTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    ASSERT_NE(Start(), nullptr) << AllText();
    wand = game->scenario.itemDefs->At(kWand);
    ASSERT_NE(wand, nullptr);
    wand->SetName("Wand");
    wand->kind = kItemSpell;
    // The wand's old record is deleted before the pointer is replaced, or it would leak.
    delete wand->spell;
    wand->spell = new CGItemSpell;
    ASSERT_EQ(game->GiveInvItem(kWand, 9), 1);
    // The slot holds the item ID of the readied spell; 0 means none.
    Wren()->fifthSlot = kWand;
    // These two values go into the damage bonus worked out in the damage test.
    Wren()->attributes[3] = 10;  // INT
    Wren()->attributes[4] = 13;  // WIS
    game->settings.pcAttribMod = 1;
  }
  // The whole record is reset first, so dice or a tile from an earlier case cannot carry over. The
  // reference points to the wand's own record, so fields changed through it afterwards count in
  // the next Cast.
  CGItemSpell& Spell(std::uint16_t kind, std::uint16_t value = 0) {
    *wand->spell = CGItemSpell{};
    wand->spell->kind = kind;
    wand->spell->value = value;
    return *wand->spell;
  }
  struct Ending {
    int result;
    int used;  // units of the wand spent
    unsigned turns;
    std::string said;
  };
  // The draws are the random numbers handed out in order, one for each die. Units and turns are
  // read before and after the cast, so a test sees just what this cast cost.
  Ending Cast(const std::string& keys, std::vector<int> draws = {}) {
    Fresh(std::move(draws));
    ScriptKeys(keys);
    CGame* g = game;
    const int held = g->turn.currentPC->inventory->GetInvQuantity(kWand);
    const unsigned before = g->turn.creaturePass;
    const int result = g->CastSSpell();
    return {result, held - g->turn.currentPC->inventory->GetInvQuantity(kWand), g->turn.creaturePass - before, Said()};
  }
  CGItemDef* wand = nullptr;
};

TEST_F(SimpleSpellsTest, RefusalsAndBrokenDataSpendNothing) {
  Spell(kLight, 1);
  struct Case {
    const char* what;
    std::string said;
    int result;
  };
  // A plain refusal returns 1; data that is missing or unknown returns 0 with the error line.
  const Case cases[] = {
      {"nothing ready", "CAST-None\nCMD:", 1},
      {"not held", "CAST-Wand\nNO SPELL!\nCMD:", 1},
      {"no definition", "CAST-\nError (CastSSpell): Could not complete spell\nCMD:", 0},
      {"no spell record", "CAST-Wand\nError (CastSSpell): Could not complete spell\nCMD:", 0},
      {"unknown kind", "CAST-Wand\nError (CastSSpell): Could not complete spell\nCMD:", 0},
  };
  for (const Case& c : cases) {
    const std::string what = c.what;
    // 900 stands for an item ID the scenario does not define.
    Wren()->fifthSlot = what == "nothing ready" ? 0 : what == "no definition" ? 900 : kWand;
    CGItem* item = Wren()->inventory->GetItem(kWand);
    const int units = item->quantity;
    if (what == "not held") item->quantity = 0;
    // The record is kept here while the wand's pointer is null, and put back after the cast.
    CGItemSpell* spell = wand->spell;
    if (what == "no spell record") wand->spell = nullptr;
    if (what == "unknown kind") spell->kind = 42;
    const Ending e = Cast("");
    EXPECT_EQ(e.result, c.result) << what;
    EXPECT_EQ(e.said, c.said) << what;
    EXPECT_EQ(e.turns, 0u) << what;
    item->quantity = units;
    wand->spell = spell;
    spell->kind = kLight;
  }
  EXPECT_EQ(Wren()->inventory->GetInvQuantity(kWand), 9);
}

TEST_F(SimpleSpellsTest, LightNeedsStrengthForTheDarkAndItsRollStaysInRange) {
  // The map's darkness is 3, so a light of strength 2 has no effect and one of 3 lifts the dark.
  game->world.mapData->darkness = 3;
  game->SetDark(1);
  Spell(kLight, 2);
  Ending e = Cast("");
  EXPECT_EQ(e.said, "CAST-Wand\nNO EFFECT!\nIT'S DARK!\nCMD:");
  EXPECT_EQ(e.used, 1) << "spent all the same";
  EXPECT_EQ(e.turns, 1u);
  EXPECT_EQ(game->displays.dark, 1);

  CGItemSpell& strong = Spell(kLight, 3);
  strong.diceCount = 2;
  strong.diceSides = 6;
  strong.diceAdd = 10;
  // Two dice showing 4 and 5 plus the fixed 10 give the 19 light points.
  e = Cast("", {4, 5});
  EXPECT_EQ(e.said, "CAST-Wand\nCMD:");
  EXPECT_EQ(game->displays.dark, 0);
  EXPECT_EQ(game->turn.lightStrength, 3);
  EXPECT_EQ(game->turn.lightPoints, 19) << "the demo burns no light on this map";
  EXPECT_EQ(e.used, 1);

  // Fifty dice of the most sides: far above what the light points hold.
  CGItemSpell& huge = Spell(kLight, 3);
  huge.diceCount = 50;
  huge.diceSides = 32767;
  // 50 times 32767 is 1638350, which must be held at 32767 and not wrap.
  e = Cast("", std::vector<int>(50, 32767));
  EXPECT_EQ(game->turn.lightPoints, 32767);
}

TEST_F(SimpleSpellsTest, TeleportsAndExitMoveThePartyOrHaveNoEffect) {
  // The map has no way up and there is no exit entry yet, so both spells end in NO EFFECT, yet the
  // cast is still paid for.
  Spell(kTeleportUp);
  Ending e = Cast("");
  EXPECT_EQ(e.said.rfind("CAST-Wand\nNO EFFECT!\n", 0), 0u) << e.said;
  EXPECT_EQ(e.used, 1);
  EXPECT_EQ(e.turns, 1u);

  Spell(kExit);
  e = Cast("");
  EXPECT_EQ(e.said.rfind("CAST-Wand\nNO EFFECT!\n", 0), 0u) << e.said;

  game->world.mapData->downMap = 3;
  Spell(kTeleportDown);
  e = Cast("");
  EXPECT_EQ(e.result, 1);
  ASSERT_EQ(game->world.map->mapId, 3) << e.said;
  // x * 100 + y puts both coordinates in one number: 505 is (5, 5), and 708 below is (7, 8).
  EXPECT_EQ(game->world.partyX * 100 + game->world.partyY, 505) << "the same square below";
  EXPECT_EQ(e.used, 1);

  // Entries are map, x and y. The second names map 3, where the party now is, and still the first
  // is the one used and emptied.
  game->world.exitMaps[0] = {1, 7, 8};
  game->world.exitMaps[1] = {3, 2, 2};
  Spell(kExit);
  e = Cast("");
  ASSERT_EQ(game->world.map->mapId, 1) << e.said;
  EXPECT_EQ(game->world.partyX * 100 + game->world.partyY, 708);
  EXPECT_EQ(game->world.exitMaps[0].map, 0);
  EXPECT_EQ(game->world.exitMaps[1].map, 3) << "only the bottom entry is used";
}

TEST_F(SimpleSpellsTest, ARandomTeleportWithNowhereToGoFailsAndSpendsNothing) {
  // Every cell of the map blocks the walker.
  for (int i = 0; i < game->world.Width() * game->world.Height(); ++i) game->world.Cells()[i] = kDeepWater;
  Spell(kTeleportRandom);
  const Ending e = Cast("");
  // Unlike a teleport with no effect, this one counts as a failure: it returns 0 and costs neither
  // a unit nor a turn.
  EXPECT_EQ(e.result, 0);
  EXPECT_NE(e.said.find("Error (CastSSpell): Could not complete spell\nCMD:"), std::string::npos) << e.said;
  EXPECT_EQ(e.used, 0);
  EXPECT_EQ(e.turns, 0u);
}

TEST_F(SimpleSpellsTest, RemoveMapObjReplacesATileOfItsTerrainAndACancelledAimCostsNothing) {
  const int grass = game->GetTileTerrain(kGrass);
  // The value is the terrain the spell works on. One more than grass does not match the grass at
  // (6, 5), so the tile stays.
  CGItemSpell& spell = Spell(kRemoveMapObj, static_cast<std::uint16_t>(grass + 1));
  spell.tile = kBridge;
  Ending e = Cast("{RIGHT}");
  EXPECT_EQ(e.said, "CAST-Wand-EAST\nNO EFFECT!\nCMD:");
  EXPECT_EQ(e.used, 1);
  EXPECT_EQ(game->GetTileId(6, 5), kGrass);

  // Only the terrain changes; the bridge tile set above is still in the same record.
  spell.value = static_cast<std::uint16_t>(grass);
  e = Cast("{RIGHT}");
  EXPECT_EQ(game->GetTileId(6, 5), kBridge);
  EXPECT_EQ(game->world.mapModified, 1);
  EXPECT_EQ(e.used, 1);
  EXPECT_EQ(e.turns, 1u);

  // Escape at the aim is no error, so the result is 1 although nothing is spent.
  e = Cast("{ESCAPE}");
  EXPECT_EQ(e.result, 1);
  EXPECT_EQ(e.said, "CAST-Wand-NOTHING!\nCMD:");
  EXPECT_EQ(e.used, 0);
  EXPECT_EQ(e.turns, 0u);
}

TEST_F(SimpleSpellsTest, DamageAddsTheAttributeBonusUnlessPureAndSaysItByLevel) {
  CGCreature* guard = Make(kGuard, 6, 5);
  ASSERT_NE(guard, nullptr);
  // Out of reach of the guard's cudgel when he strikes back.
  Wren()->creature->def->ac = 1000;
  struct Case {
    int level;
    bool pure;
    int roll;
    int hp;  // left of 20
    const char* said;
  };
  // With a pure roll of 3 the guard drops from 20 to 17, which is 85%. The last case adds 13 to a
  // roll of 1: 20 - 14 leaves 6, or 30%. Level 1 shows no hit points, level 2 the percentage and
  // level 3 the damage too.
  const Case cases[] = {
      {2, true, 3, 17, "CAST-Wand-EAST--HIT!!! (HP:85%)"},
      {1, true, 3, 17, "CAST-Wand-EAST--HIT!!!\n"},
      {3, true, 3, 17, "CAST-Wand-EAST--HIT!!!\nDamage: 3  HP:85%"},
      // (10 + 13) / 2 + 1 + level 1 = 13 more.
      {2, false, 1, 6, "CAST-Wand-EAST--HIT!!! (HP:30%)"},
  };
  for (const Case& c : cases) {
    game->SetMessageLevel(c.level);
    // The guard is healed each time, so the cases do not add up.
    guard->hp = 20;
    CGItemSpell& spell = Spell(kDamage);
    spell.diceCount = 1;
    spell.diceSides = 4;
    spell.pure = c.pure;
    const Ending e = Cast("{RIGHT}", {c.roll});
    EXPECT_EQ(e.said.rfind(c.said, 0), 0u) << c.level << ": " << e.said;
    EXPECT_EQ(guard->hp, c.hp) << c.level;
    EXPECT_EQ(e.used, 1);
    EXPECT_EQ(e.turns, 1u);
  }
}

TEST_F(SimpleSpellsTest, DamageAtAnEmptySquareIsSpentAndKillKills) {
  game->SetMessageLevel(2);
  Spell(kDamage).diceSides = 4;
  Ending e = Cast("{LEFT}");
  EXPECT_EQ(e.said.rfind("CAST-Wand-WEST--MISS\n", 0), 0u) << e.said;
  EXPECT_EQ(e.used, 1);
  EXPECT_EQ(e.turns, 1u);

  CGCreature* rat = Make(kRat, 6, 5);
  ASSERT_NE(rat, nullptr);
  // The slot number is read while the rat is alive; after the kill its pointer is compared but not
  // followed.
  const int slot = rat->id;
  Spell(kKill);
  e = Cast("{RIGHT}");
  EXPECT_EQ(e.said.rfind("CAST-Wand-EAST--HIT!!!\nGiant Rat KILLED!\n", 0), 0u) << e.said;
  EXPECT_NE(game->world.creatures->At(slot), rat);
  EXPECT_EQ(Wren()->xp, 10);
  EXPECT_EQ(e.used, 1);
  EXPECT_EQ(e.turns, 1u);
}

// Counts the handler's calls, to prove that the script line ran once.
int g_scriptCalls = 0;

// A script line that ends the player's turn itself.
int TakeTheTurn(CGame& game, CScriptEngine&, const ScriptArgView&) {
  ++g_scriptCalls;
  // Tells CastSSpell that the turn is already taken care of.
  game.context.deferredTurn = 1;
  return 1;
}

TEST_F(SimpleSpellsTest, AScriptSpellRunsItsScriptAndAScriptThatTookTheTurnEndsTheCast) {
  // The spell's value is the number in the script's file name, here 40.
  WriteTextFile("DATA1/script40.dat", "SCRIPT: 1\n10 Message \"The wand hums.\"\nEND\n");
  Spell(kScript, 40);
  Ending e = Cast("");
  EXPECT_EQ(e.said.rfind("CAST-WandThe wand hums.\n", 0), 0u) << e.said;
  EXPECT_EQ(e.used, 1);
  EXPECT_EQ(e.turns, 1u);

  // Heal (87), standing in for a command that ends the turn itself.
  game->scriptCommands.SetHandler(87, TakeTheTurn);
  WriteTextFile("DATA1/script41.dat", "SCRIPT: 1\n10 Heal 1\nEND\n");
  Spell(kScript, 41);
  g_scriptCalls = 0;
  e = Cast("");
  EXPECT_EQ(g_scriptCalls, 1);
  EXPECT_EQ(e.result, 1);
  EXPECT_EQ(e.said, "CAST-Wand") << "no prompt: the script's command has one coming";
  EXPECT_EQ(e.used, 1);
  // The unit is spent, but CastSSpell adds no turn of its own to the one the script took. It also
  // clears the flag, which would otherwise still be set for the next cast.
  EXPECT_EQ(e.turns, 0u);
  EXPECT_EQ(game->context.deferredTurn, 0);

  // No file was written for script 42, so the cast fails before anything is spent.
  Spell(kScript, 42);
  e = Cast("");
  EXPECT_EQ(e.result, 0);
  EXPECT_NE(e.said.find("Error (CastSSpell): Could not complete spell\nCMD:"), std::string::npos) << e.said;
  EXPECT_EQ(e.used, 0);
}

TEST_F(SimpleSpellsTest, MagicReadiesTheNthSpellItemAndAlwaysTakesATurn) {
  // The wand is the scenario's only SPELL item.
  struct Case {
    const char* line;
    std::uint16_t ready;
    const char* said;
  };
  // The number counts SPELL items and is not an item ID, so 1 readies item 10. Text after the
  // number is ignored, while an empty line, a number past the last spell, one too large to hold
  // and a negative one all leave nothing ready.
  const Case cases[] = {
      {"1", kWand, "MAGIC SPELL READY #: 1\nSPELL READY => Wand"},
      {"", 0, "MAGIC SPELL READY #:\nSPELL READY => None"},
      {"1 and more", kWand, "MAGIC SPELL READY #: 1 and more\nSPELL READY => Wand"},
      {"2", 0, "MAGIC SPELL READY #: 2\nSPELL READY => None"},
      {"99999999999999999999", 0, "MAGIC SPELL READY #: 99999999999999999999\nSPELL READY => None"},
      {"-1", 0, "MAGIC SPELL READY #: -1\nSPELL READY => None"},
  };
  for (const Case& c : cases) {
    // A value that is neither 0 nor the wand, so the check below proves that Magic wrote the slot.
    Wren()->fifthSlot = 5;
    Fresh({});
    ScriptKeys(std::string(c.line) + "{RETURN}");
    CGame* g = game;
    const unsigned before = g->turn.creaturePass;
    EXPECT_EQ(g->Magic(), 1);
    EXPECT_EQ(Said().rfind(c.said, 0), 0u) << c.line << ": " << Said();
    EXPECT_EQ(Wren()->fifthSlot, c.ready) << c.line;
    // The turn passes even when the choice ends in None.
    EXPECT_EQ(g->turn.creaturePass - before, 1u) << c.line;
  }
}

}  // namespace
