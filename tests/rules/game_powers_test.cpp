// Powers against the party: a row per kind (state, message, result), the resist item and the
// resistance list before any save, the sleep that lets the world act, and the script power.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/map_data.h"
#include "data/point_counter_mods.h"
#include "data/vehicle.h"
#include "framework/debug_output.h"
#include "platform/messages.h"
#include "rules/power_fixture.h"
#include "script/script_command_table.h"

namespace {

// Casts powers through DoPower, mostly on the current character with the bat as user, and checks
// result, text, state and the number of draws. In these cases 0 is an error, 2 a power turned by
// an item, 3 an effect that took hold, and 4 a state already held that gains nothing new; 1 covers
// evasion as well as plain damage, healing and theft. A null target means the current character.
// Restore comes before Draws, since it also resets the dice.
class DoPowerTest : public PowerRulesTest {
 protected:
  // The character and the bat as the fixture made them.
  void Restore() {
    // Inventory, point modifiers, light points and vehicle are not restored. Code that runs after
    // Restore must set them itself or count on what came before.
    CGCreature* self = Self();
    self->hp = 30;
    self->legsParalyzed = self->armsParalyzed = 0;
    self->poisonEffect = 0;
    self->sleepEffect = 0;
    self->delay = 0;
    pc->pcFlags = 0;
    monster.hp = 12;
    display->Clear();
    ResetRandom();
  }
};

// One row of the table. The draws must be exactly those the power uses, since their number is
// checked too. A nullptr for setup or check makes an empty function, which the loop skips.
struct KindCase {
  const char* name;
  int effect;
  std::vector<int> draws;
  int result;
  const char* line;  // a line the power prints, or nullptr
  std::function<void()> setup;
  std::function<void()> check;
};

// Rows run in order and a few lean on the one before: the row with nothing held needs the rations
// entry created by the theft row, and the last row needs the Doom penalty left in the list.
TEST_F(DoPowerTest, EveryKindChangesItsStatePrintsAndGivesItsResult) {
  CGCreature* self = Self();
  const KindCase cases[] = {
      {"legs held, the duration saturating", 1, {5}, 3, "Legs paralyzed!", nullptr,
       [&] { EXPECT_EQ(self->legsParalyzed, 255); }},
      {"legs: a save reaching the difficulty evades", 1, {10}, 1, "Web evaded!", nullptr,
       [&] { EXPECT_EQ(self->legsParalyzed, 0); }},
      {"arms held", 2, {5}, 3, "Arms paralyzed!", nullptr, [&] { EXPECT_EQ(self->armsParalyzed, 3); }},
      {"theft by the bat", 3, {2}, 1, "Cave Bat stole Rations!", [&] { game->GiveInvItem(kRations, 5); },
       [&] { EXPECT_EQ(Held(kRations), 4); }},
      {"theft with nothing held", 3, {2}, 1, nullptr, [&] { pc->inventory->GetItem(kRations)->quantity = 0; }, [&] { EXPECT_EQ(Held(kRations), 0); }},
      {"darkness on a dark map", 4, {}, 1, "It is dark!",
       [&] {
         // The row brings its own map data, because darkness is read from there. The check removes
         // it again, so the next row runs without map data and keeps its 5 light points.
         game->world.mapData = std::make_unique<CGMapData>();
         game->world.mapData->darkness = 1;
         game->turn.lightPoints = 5;
       },
       [&] {
         EXPECT_EQ(game->turn.lightPoints, 0);
         EXPECT_EQ(game->displays.dark, 1);
         EXPECT_EQ(game->displays.redrawNeeded, 1);
         // Restore does not clear this flag, so the row does it itself.
         game->displays.redrawNeeded = 0;
         game->world.mapData.reset();
       }},
      {"darkness where the map is never dark", 4, {}, 1, nullptr, [&] { game->turn.lightPoints = 5; },
       [&] { EXPECT_EQ(game->turn.lightPoints, 5); }},
      {"damage through its message, a text of the data", 5, {10}, 3, "Fire burns for 10 (all of it, 100%, %s)!",
       nullptr, [&] { EXPECT_EQ(self->hp, 20); }},
      {"damage partly evaded: 10 at 50% gives 5", 5, {30}, 1, "Fire partially evaded! (50% damage)", nullptr,
       [&] { EXPECT_EQ(self->hp, 25); }},
      {"damage without a message", 14, {}, 1, "Blow causes 6 damage!", nullptr, [&] { EXPECT_EQ(self->hp, 24); }},
      {"damage below 0 HP stops at 0", 14, {}, 1, nullptr, [&] { self->hp = 4; }, [&] { EXPECT_EQ(self->hp, 0); }},
      {"poison", 6, {10}, 3, "Poison!", nullptr, [&] { EXPECT_EQ(self->poisonEffect, 6); }},
      {"poison evaded", 6, {30}, 1, "Venom evaded!", nullptr, [&] { EXPECT_EQ(self->poisonEffect, 0); }},
      {"poison on the poisoned: no save, nothing new", 6, {}, 4, nullptr, [&] { self->poisonEffect = 15; },
       [&] { EXPECT_EQ(self->poisonEffect, 15); }},
      {"DOSAVE poison on the poisoned, evaded", 15, {30}, 4, "Bile evaded!", [&] { self->poisonEffect = 6; },
       [&] { EXPECT_EQ(self->poisonEffect, 6); }},
      {"DOSAVE poison on the poisoned, failed", 15, {10}, 3, "Poison!", [&] { self->poisonEffect = 6; },
       [&] { EXPECT_EQ(self->poisonEffect, 6); }},
      {"difficulty 0: the sleep always rolls and is evaded", 16, {1}, 1, "Lull evaded!", nullptr,
       [&] { EXPECT_EQ(self->sleepEffect, 0); }},
      {"stun", 8, {5}, 3, "Stunned!", [&] { self->delay = 2; }, [&] { EXPECT_EQ(self->delay, 4); }},
      {"stun keeps a longer delay", 8, {5}, 3, "Stunned!", [&] { self->delay = 6; }, [&] { EXPECT_EQ(self->delay, 6); }},
      {"heal the user", 9, {}, 1, "Cave Bat heals 5 damage!", nullptr, [&] { EXPECT_EQ(monster.hp, 17); }},
      {"heal up to the maximum", 9, {}, 1, "Cave Bat heals 2 damage!", [&] { monster.hp = 18; },
       [&] { EXPECT_EQ(monster.hp, 20); }},
      {"heal a user at full HP", 9, {}, 1, nullptr, [&] { monster.hp = 20; }, [&] { EXPECT_EQ(monster.hp, 20); }},
      {"transfer HP", 10, {5}, 3, "Leech transfers 8 HP to Cave Bat!", nullptr,
       [&] {
         // 30 - 8 = 22 for the character, and 12 + 8 = 20, which is the bat's maximum.
         EXPECT_EQ(self->hp, 22);
         EXPECT_EQ(monster.hp, 20);
       }},
      {"transfer HP capped by what the user misses", 10, {5}, 3, "Leech transfers 3 HP to Cave Bat!",
       [&] { monster.hp = 17; }, [&] { EXPECT_EQ(self->hp, 27); }},
      {"sleep that runs out over later turns", 11, {5}, 3, nullptr, nullptr,
       [&] {
         // This sleep is only recorded: the single draw is the save against falling asleep, and no
         // wake-up save follows within the call. Power 7 below plays its turns inside DoPower
         // instead.
         EXPECT_EQ(self->sleepEffect, 11);
         EXPECT_EQ(self->wakeValue, 45);
         EXPECT_EQ(self->sleepCount, 0);
         EXPECT_EQ(pc->pcFlags & kPCAsleep, kPCAsleep);
       }},
      {"sleep on the sleeping", 11, {}, 1, nullptr, [&] { self->sleepEffect = 7; },
       [&] { EXPECT_EQ(self->sleepEffect, 7); }},
      {"penalty of 2 x 3", 12, {5}, 3, "Curse!", nullptr,
       [&] {
         // The asserts leave only this lambda, so later rows still run.
         ASSERT_NE(pc->pointMods, nullptr);
         const CPointCounterMod* mod = pc->pointMods->head;
         ASSERT_NE(mod, nullptr);
         EXPECT_EQ(mod->type, kModAB);
         EXPECT_EQ(mod->group, 5);
         // 2 points times 3, stored as a negative number.
         EXPECT_EQ(mod->points, -6);
         EXPECT_EQ(mod->useMax, 3);
         // Empties the list, so that the next row finds its own penalty at the head and the last
         // row counts just one.
         pc->pointMods->RemoveAll();
       }},
      {"a penalty beyond 16 bits saturates", 23, {}, 1, "Doom!", nullptr,
       [&] {
         // This entry stays on purpose for the next row, where casting the same power again adds
         // nothing and gives 4.
         EXPECT_EQ(pc->pointMods->head->points, -32768);
         EXPECT_EQ(pc->pointMods->head->type, kModAll);
       }},
      {"a stronger penalty kept: nothing new", 23, {}, 4, nullptr, nullptr,
       [&] { EXPECT_EQ(pc->pointMods->Count(), 1); }},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restore();
    // Runs after Restore, which would otherwise undo values such as a delay of 6 or a poison
    // already present.
    if (c.setup) c.setup();
    Draws(c.draws);
    EXPECT_EQ(game->DoPower(Power(c.effect), &monster, nullptr), c.result) << AllText();
    if (c.line) {
      EXPECT_TRUE(ShowsLine(c.line)) << AllText();
    }
    // Shows a skipped or an extra roll even where result and state look right, as with poison on
    // the poisoned, which must not roll.
    EXPECT_EQ(GetRandomLog().size(), c.draws.size()) << "the draws made";
    if (c.check) c.check();
  }
}

TEST_F(DoPowerTest, EachKindSavesWithItsDefaultType) {
  struct Case {
    int effect;
    char letter;
  };
  const Case cases[] = {{1, 'W'}, {2, 'W'}, {5, 'F'}, {6, 'F'}, {8, 'W'}, {10, 'W'}, {11, 'W'}, {12, 'W'}};
  // Level 3 prints the save line, whose letter names the type used.
  game->SetMessageLevel(3);
  for (const Case& c : cases) {
    Restore();
    Draws({50});
    game->DoPower(Power(c.effect), &monster, nullptr);
    // Only part of the line is matched, because the modified total after it depends on the save
    // bonus.
    EXPECT_TRUE(ShowsText(std::string("Save: ") + c.letter + "  Roll: 50")) << c.effect << ": " << AllText();
  }
}

// A natural 1 counts as 1 without the bonus: it reaches a difficulty of 1 but not 2, although the
// WILL bonus of 20 would have carried it.
TEST_F(DoPowerTest, ARollOfOneEvadesOnlyADifficultyOfOne) {
  CGPower* stun = Power(8);
  stun->save = 1;
  Draws({1});
  EXPECT_EQ(game->DoPower(stun, &monster, nullptr), 1);
  EXPECT_TRUE(ShowsLine("Daze evaded!"));
  stun->save = 2;
  Restore();
  Draws({1});
  EXPECT_EQ(game->DoPower(stun, &monster, nullptr), 3);
  // A result pushed below 1 by a penalty is a failed save, not an error.
  Restore();
  // 50 - 200 = -150. Index 2 is the WILL save, which a stun uses by default.
  pc->creature->def->saves[2] = -200;
  Draws({50});
  EXPECT_EQ(game->DoPower(stun, &monster, nullptr), 3);
  EXPECT_EQ(Self()->delay, 4);
}

// The blow does 6 and the hull has 4. The 2 points left over are lost instead of reaching the
// character; only the next blow, with the hull at 0, takes 30 down to 24.
TEST_F(DoPowerTest, DamageTakesTheVehicleHullFirst) {
  pc->vehicle = new CGVehicle;
  pc->vehicle->hp = 4;
  EXPECT_EQ(game->DoPower(Power(14), nullptr, nullptr), 1);
  EXPECT_EQ(pc->vehicle->hp, 0);
  EXPECT_EQ(Self()->hp, 30);
  EXPECT_EQ(game->DoPower(Power(14), nullptr, nullptr), 1);
  EXPECT_EQ(Self()->hp, 24);
}

TEST_F(DoPowerTest, ACreatureHealingItselfIsNoCharacter) {
  CGPower* mend = Power(9);
  // Mend now names a resist item that the character does hold, so a search in the wrong inventory
  // would use it up and stop the healing.
  mend->resItem = kAntidote;
  mend->resItemCount = 1;
  game->GiveInvItem(kAntidote, 1);
  EXPECT_EQ(game->DoPower(mend, &monster, &monster), 1);
  EXPECT_EQ(monster.hp, 17);
  EXPECT_EQ(Held(kAntidote), 1) << "the character's antidote is not the bat's";
  // Healed past what 16 bits hold, it stops at their limit.
  monsterDef.hp = 60000;
  monster.hp = 32760;
  mend->dice[2] = 100;
  EXPECT_EQ(game->DoPower(mend, &monster, &monster), 1);
  EXPECT_EQ(monster.hp, 32767);
}

TEST_F(DoPowerTest, ErrorsAndUnknownKinds) {
  EXPECT_EQ(game->DoPower(Power(9), nullptr, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (DoPower/HEALSELF): No user defined"));
  EXPECT_EQ(game->DoPower(Power(10), nullptr, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (DoPower/TRANSFERHP): No user defined"));
  CGPower* odd = Power(14);
  odd->kind = 99;
  EXPECT_EQ(game->DoPower(odd, nullptr, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (DoPower): Undefined power 99"));
  odd->kind = kPowerStun;
  odd->saveType = 7;
  // Without a difficulty this power makes no save at all, and the bad save type would go
  // unnoticed.
  odd->save = 10;
  EXPECT_EQ(game->DoPower(odd, nullptr, nullptr), 0) << "a save that cannot be made ends the power";
  EXPECT_EQ(Self()->delay, 0);
  EXPECT_EQ(game->DoPower(nullptr, nullptr, nullptr), 0);
}

// Hex asks for two antidotes. The first one survives Restore, so two more make three; resisting
// takes two, leaves one and gives two vials in return.
TEST_F(DoPowerTest, AResistItemTurnsThePowerOnlyInItsAmount) {
  game->GiveInvItem(kAntidote, 1);
  EXPECT_EQ(game->DoPower(Power(17), nullptr, nullptr), 1) << "one antidote of two does not protect";
  EXPECT_EQ(Self()->delay, 2);
  EXPECT_EQ(Held(kAntidote), 1);
  Restore();
  game->GiveInvItem(kAntidote, 2);
  EXPECT_EQ(game->DoPower(Power(17), nullptr, nullptr), 2);
  EXPECT_TRUE(ShowsLine("Hex resisted by Antidote"));
  EXPECT_EQ(Held(kAntidote), 1);
  EXPECT_EQ(Held(kVial), 2);
  EXPECT_EQ(Self()->delay, 0);
}

TEST_F(DoPowerTest, TheSilverRingWardsOffTheGasAtFiftyNotFiftyOne) {
  game->GiveInvItem(kRing, 1);
  // Receiving the ring is enough to enter its resistance in the list.
  ASSERT_NE(pc->resistances, nullptr);
  Draws({50});
  EXPECT_EQ(game->DoPower(Power(18), nullptr, nullptr), 2);
  EXPECT_TRUE(ShowsLine("Gas resisted by Silver Ring"));
  EXPECT_EQ(Self()->sleepEffect, 0);
  Restore();
  // 51 passes the ring's chance of 50, and the 5 then fails the save.
  Draws({51, 5});
  EXPECT_EQ(game->DoPower(Power(18), nullptr, nullptr), 3);
  EXPECT_EQ(Self()->sleepEffect, 18);
  // Dropped, the ring's entry goes and the gas is saved against at once.
  Restore();
  game->RemoveInvItemOne(pc->inventory->GetItem(kRing));
  EXPECT_EQ(pc->resistances->head, nullptr);
  // One draw is enough now: with the entry gone, no resistance roll comes before the save.
  Draws({5});
  EXPECT_EQ(game->DoPower(Power(18), nullptr, nullptr), 3);
}

// The second member is built by hand with an inventory of its own. The antidotes must come from
// there and the vials must go there, while the current character stays the same.
TEST_F(DoPowerTest, APowerOnAnotherMemberUsesThatMembersItems) {
  CGPC member;
  ASSERT_EQ(member.Init(), 1);
  ASSERT_EQ(member.inventory->items.Init(16), 1);
  member.inventory->itemDefs = &defs.items;
  // The link from the creature's definition back to its character, by which the power can get from
  // the target to the right inventory.
  member.creature->def->pc = &member;
  member.inventory->GetCreateItem(kAntidote)->quantity = 2;
  EXPECT_EQ(game->DoPower(Power(17), nullptr, member.creature), 2);
  EXPECT_EQ(member.inventory->GetInvQuantity(kAntidote), 0);
  EXPECT_EQ(member.inventory->GetInvQuantity(kVial), 2);
  EXPECT_EQ(Held(kVial), 0);
  EXPECT_EQ(game->turn.currentPC, pc);
}

// The sleep: world turns while the character sleeps, on the virtual clock.
TEST_F(DoPowerTest, TheSleeperWakesOnASaveAfterWorldTurns) {
  // The whole sleep runs inside the one DoPower call, so the clock difference measures it: three
  // turns of 250 ms.
  const std::uint64_t start = plat::NowMs();
  game->turn.interruptedCreature = 3;  // a creature pass in progress
  // The failed wake-up saves are 10 + 20 = 30 and 30 + 20 = 50, both below 60.
  Draws({5, 10, 30, 40});              // asleep; two failed saves, then 40 + 20 reaches 60
  EXPECT_EQ(game->DoPower(Power(7), &monster, nullptr), 3);
  EXPECT_TRUE(ShowsLine("You wake up!"));
  const std::string text = AllText();
  std::size_t asleep = 0;
  // Counts how often the line was printed, once for each turn slept, including the turn that ends
  // with waking.
  for (std::size_t at = text.find("You are asleep!"); at != std::string::npos; at = text.find("You are asleep!", at + 1))
    ++asleep;
  EXPECT_EQ(asleep, 3u);
  EXPECT_EQ(plat::NowMs() - start, 3u * 250u);
  EXPECT_EQ(Self()->sleepEffect, 0);
  EXPECT_EQ(game->turn.interruptedCreature, 3) << "the outer pass resumes where it was";
}

TEST_F(DoPowerTest, TheSleepEndsAfterSixtyFourTurnsOrWhenPlayEnds) {
  // One draw to fall asleep and 64 wake-up saves, each 5 + 20 = 25 against 60. The sleep then ends
  // without the waking message.
  std::vector<int> failing(1 + 64, 5);
  Draws(failing);
  EXPECT_EQ(game->DoPower(Power(7), nullptr, nullptr), 3);
  EXPECT_EQ(GetRandomLog().size(), 65u);
  EXPECT_FALSE(ShowsLine("You wake up!"));
  EXPECT_EQ(Self()->sleepEffect, 0);

  Restore();
  game->turn.running = 0;
  Draws({5});
  EXPECT_EQ(game->DoPower(Power(7), nullptr, nullptr), 3);
  EXPECT_EQ(GetRandomLog().size(), 1u) << "no save once play has stopped";

  Restore();
  // Play has to run again, or the stop would end the sleep before the hit points matter.
  game->turn.running = 1;
  // Set after Restore, which puts the hit points back to 30.
  Self()->hp = 0;
  Draws({5});
  EXPECT_EQ(game->DoPower(Power(7), nullptr, nullptr), 3);
  EXPECT_EQ(GetRandomLog().size(), 1u) << "the dead do not wake";
}

// With the party split, power 7 plays no turns inside the call. It leaves the sleep and its
// wake-up value of 60 on the character, much as power 11 does.
TEST_F(DoPowerTest, ASplitPartySleepsOverLaterTurns) {
  game->turn.splitTurn = 1;
  Draws({5});
  EXPECT_EQ(game->DoPower(Power(7), nullptr, nullptr), 3);
  EXPECT_EQ(Self()->sleepEffect, 7);
  EXPECT_EQ(Self()->wakeValue, 60);
  EXPECT_FALSE(ShowsLine("You are asleep!"));
}

// The handler notes here what the context held while the script ran, because DoPower has put the
// context back by the time the test can look.
int seenKind = -1;
CGCreature* seenObject = nullptr;
CGCreature* seenCreature = nullptr;
int NoteContext(CGame& game, CScriptEngine&, const ScriptArgView&) {
  seenKind = game.context.scriptType;
  seenObject = game.context.object.Get<CGCreature>();
  seenCreature = game.context.creature;
  return 1;
}

TEST_F(DoPowerTest, AScriptPowerRunsAsPowerWithItsTargetInTheObjectSlot) {
  game->scriptCommands.SetHandler(24, NoteContext);  // the script's one line
  // Puts an empty item pointer in the slot as the starter's value, so that a creature left behind
  // after the call would show.
  CGItem* item = nullptr;
  game->context.object.Set(item);
  EXPECT_EQ(game->DoPower(Power(13), &monster, nullptr), 1);
  EXPECT_EQ(seenKind, kScriptTypePower);
  // No target was given, so the slot holds the current character; the bat as user is in the
  // creature field.
  EXPECT_EQ(seenObject, Self());
  EXPECT_EQ(seenCreature, &monster);
  EXPECT_TRUE(game->context.object.IsEmpty()) << "the starter's slot again";
  EXPECT_EQ(game->context.creature, nullptr);
}

}  // namespace
