// The demo scenario's scripts on a game of the demo with its default character, Tamsin: the
// sage's conversation under her portrait with typed lines and the quest log she leaves, the
// overworld's greeting and day count, the gulls of the dock and the Spark spell's ring.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/party_list.h"
#include "data/byte_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "platform/headless.h"
#include "platform/wave_out.h"
#include "script/script_command_table.h"
#include "support/demo_game_fixture.h"

namespace {

constexpr std::uint16_t kSageConversation = 1;
constexpr std::uint16_t kOverworldStart = 2;
constexpr std::uint16_t kOverworldTurn = 3;
constexpr std::uint16_t kGulls = 4;
constexpr std::uint16_t kQuestLog = 7;
constexpr std::uint16_t kScroll = 5;
constexpr std::uint16_t kIlsaConversation = 9;
constexpr int kSilverRing = 9;

class DemoScriptsTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    HearTheFirstHowl();  // no wolf of the first howl at the party's side
    ASSERT_NE(StartWithDefaultCharacter(), nullptr) << AllText();
    display->Clear();
  }
  std::string Printed() const {
    std::string text = AllText();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }
  int Flag(int n) const {
    std::uint8_t value = 0;
    game->turn.currentPC->flags->Get(n, &value);
    return value;
  }
};

TEST_F(DemoScriptsTest, TheSageGreetsByNameUnderHerPortraitAndAnswers) {
  ScriptKeys("maren{RETURN}ring{RETURN}yweather{RETURN}cellar{RETURN}2bye{RETURN}");
  EXPECT_EQ(game->RunScriptByID(kSageConversation, kScriptTypeConv), 1);
  EXPECT_EQ(Flat(Printed()),
            Flat("The sage marks her page and looks up. 'Yes, Tamsin?'\n"
                 "> maren\n"
                 "'I am Maren. I keep the old books of Harrowmere.'\n"
                 "> ring\n"
                 "'My silver ring! I lost it in the Deep Cellar, long ago.'\n"
                 "'Will you look for it?' (Y/N)\n"
                 "YES\n"
                 "'Bless you. Bring it back and I will not forget it.'\n"
                 "> weather\n"
                 "The sage frowns. 'I know nothing of that.'\n"
                 "> cellar\n"
                 "'They say the spider of the cellar house is dead. Bless whoever did it.'\n"  // none here
                 "'The cellar lies north of the road. Which way in? 1) the stair 2) the old well'\n"
                 "2: 'The well? Bring a long rope, and a torch.'\n"
                 "> bye\n"
                 "'Farewell, traveller.'\n"
                 "QUEST LOG\n"
                 "  - Find Maren's silver ring, lost in the Deep Cellar.\n"
                 "  - The Deep Cellar lies north of the road: D on its worn steps goes down, or by the old "
                 "well."));
  EXPECT_EQ(Flag(11), 1);
  // Farewell puts the portrait away: the map again.
  EXPECT_EQ(game->displays.control->mode, kUIModeOverhead);
  EXPECT_EQ(game->services.picture, nullptr);
  EXPECT_EQ(game->context.scriptType, kScriptTypeNone);
}

TEST_F(DemoScriptsTest, HerPortraitIsUpWhileSheTalks) {
  // Seen at her first question; then an empty line ends the talk.
  int mode = 0;
  plat::ScriptCheck([&] { mode = game->displays.control->mode; });
  ScriptKeys("{RETURN}");
  EXPECT_EQ(game->RunScriptByID(kSageConversation, kScriptTypeConv), 1);
  EXPECT_EQ(mode, kUIModeImage);
  EXPECT_TRUE(Printed().ends_with("'Farewell, traveller.'\nQUEST LOG\n  - Find Maren's silver ring, lost in the Deep Cellar."))
      << Printed();
  EXPECT_EQ(game->displays.control->mode, kUIModeOverhead);
}

TEST_F(DemoScriptsTest, TheQuestLogListsTheCellarOnlyOnceToldOfIt) {
  EXPECT_EQ(game->RunScriptByID(kQuestLog, kScriptTypeNone), 1);
  EXPECT_EQ(Printed(), "QUEST LOG\n  - Find Maren's silver ring, lost in the Deep Cellar.");
  game->turn.currentPC->flags->Set(11, 1);
  display->Clear();
  EXPECT_EQ(game->RunScriptByID(kQuestLog, kScriptTypeNone), 1);
  EXPECT_TRUE(ShowsText("  - The Deep Cellar lies north of the road")) << Printed();
}

TEST_F(DemoScriptsTest, TheOverworldGreetsThePartyAndCountsTheDays) {
  // A new game, a loaded one, and a return from Harrowmere (a map change).
  const std::pair<std::uint8_t, const char*> arrivals[] = {
      {kArrivalNewGame, "Welcome to Harrow! The town of Harrowmere lies just to the north."},
      {kArrivalLoad, "Welcome back to Harrow. The road is as you left it."},
      {kArrivalMapChange, ""}};
  for (const auto& [arrival, greeting] : arrivals) {
    game->world.arrivalCode = arrival;
    display->Clear();
    EXPECT_EQ(game->RunScriptByID(kOverworldStart, kScriptTypeStart), 1);
    EXPECT_EQ(Printed(), greeting) << int{arrival};
  }
  ASSERT_EQ(game->SetTurnScript(kOverworldTurn), 1);
  display->Clear();
  for (int turn = 0; turn < 100; ++turn) ASSERT_EQ(game->CheckRunTurnScript(), 1);
  EXPECT_EQ(Printed(), "");
  ASSERT_EQ(game->CheckRunTurnScript(), 1);
  EXPECT_EQ(Printed(), "The sun sets on day 1 of your journey in Harrow.");
  for (int turn = 0; turn < 100; ++turn) ASSERT_EQ(game->CheckRunTurnScript(), 1);
  EXPECT_TRUE(Printed().ends_with("The sun sets on day 2 of your journey in Harrow.")) << Printed();
  EXPECT_EQ(Flag(30), 2);
}

TEST_F(DemoScriptsTest, TheGullsCryLongOnTheFirstVisitAndShortAfter) {
  plat::ClearSoundLog();
  EXPECT_EQ(game->RunScriptByID(kGulls, kScriptTypeTrigger), 1);
  EXPECT_EQ(game->RunScriptByID(kGulls, kScriptTypeTrigger), 1);
  EXPECT_EQ(Flat(Printed()), Flat("Gulls rise crying from the dock, wheel over the water and settle again.\n"
                                  "The gulls cry from the posts."));
  EXPECT_EQ(Flag(31), 1);
  std::vector<int> played;
  for (const plat::PlayedSound& s : plat::GetSoundLog()) played.push_back(s.soundId);
  EXPECT_EQ(played, (std::vector<int>{12, 12}));

  // A step west from the road scatters them.
  game->world.stepDirection = 4;
  display->Clear();
  EXPECT_EQ(game->RunScriptByID(kGulls, kScriptTypeTrigger), 1);
  EXPECT_EQ(Printed(), "The gulls scatter off the planks as you step onto the dock.");
}

TEST_F(DemoScriptsTest, TheScrollOfLightGivesThirtyMovesOfLight) {
  ScriptKeys("y");
  EXPECT_EQ(game->RunScriptByID(kScroll, kScriptTypeUse), 1);
  EXPECT_EQ(game->turn.lightPoints, 30);
}

// The yell answers by place: over the water from the dock, the keywords in Harrowmere, and
// nobody on the open road.
TEST_F(DemoScriptsTest, TheYellIsAnsweredByPlace) {
  ASSERT_EQ(game->MoveToMapPos(0, 13, 30, 0), 1);
  display->Clear();
  EXPECT_EQ(game->RunScriptByName("script-yell.dat", 0), 1);
  EXPECT_EQ(Printed(), "Your shout rolls out over the water; only the gulls answer.");
  ASSERT_EQ(game->MoveToMapPos(0, 20, 30, 0), 1);
  display->Clear();
  EXPECT_EQ(game->RunScriptByName("script-yell.dat", 0), 1);
  EXPECT_EQ(Printed(), "You shout, and the wind takes your voice away.");
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 0), 1);
  ScriptKeys("tobin{RETURN}");
  display->Clear();
  EXPECT_EQ(game->RunScriptByName("script-yell.dat", 0), 1);
  EXPECT_TRUE(ShowsText("'In the shop, by the east gate of the square!' calls a voice.")) << Printed();
}

// The howl of the overworld's encounters: the first of a game brings a hostile young wolf onto
// the free land six squares east of the party, where it is seen coming; a later one only howls.
// Neither speaks of the dark: a game starts at noon.
TEST_F(DemoScriptsTest, TheFirstHowlBringsAYoungWolfSixEastAndTheNextNone) {
  constexpr std::uint16_t kHowl = 6;
  const auto creatures = [this] {
    int n = 0;
    for (int id = 1; id <= game->world.creatures->GetCount(); ++id) n += game->world.creatures->At(id) != nullptr;
    return n;
  };
  ASSERT_EQ(game->turn.currentPC->flags->Set(kFirstHowlFlag, 0), 1);  // not heard yet
  const int x = game->world.partyX + 6, y = game->world.partyY;
  ASSERT_EQ(game->GetCreatureAt(x, y, 0), nullptr);
  const int before = creatures();
  EXPECT_EQ(game->RunScriptByID(kHowl, kScriptTypeRenc), 1);
  EXPECT_EQ(Flat(Printed()), Flat("Somewhere beyond the road a wolf howls."));
  EXPECT_EQ(Flag(kFirstHowlFlag), 1);
  const CGCreature* wolf = game->GetCreatureAt(x, y, 0);
  ASSERT_NE(wolf, nullptr) << Printed();
  EXPECT_STREQ(wolf->GetName(), "Young Wolf");
  EXPECT_NE(wolf->attackTargets & kAttackTargetPCs, 0) << "hostile";
  EXPECT_EQ(creatures(), before + 1);

  display->Clear();
  EXPECT_EQ(game->RunScriptByID(kHowl, kScriptTypeRenc), 1);
  EXPECT_EQ(Flat(Printed()), Flat("Somewhere beyond the road a wolf howls."));
  EXPECT_EQ(creatures(), before + 1) << "the second howl brings none";
}

// Underground the wind the sky above rolls is stilled every turn: the cellar and the rooms of
// its fights show none.
TEST_F(DemoScriptsTest, NoWindBlowsInTheCellar) {
  for (const std::uint16_t level : {3, 4}) {
    SCOPED_TRACE(level);
    ASSERT_EQ(game->GotoMap(level), 1) << AllText();
    // Until the second level's rat opens its fight.
    for (int turn = 0; turn < 12 && !game->turn.inZoomMap; ++turn) {
      game->turn.currentWind = 2;  // whatever the last roll said
      ASSERT_EQ(game->EndPlayerTurn(), 1) << AllText();
      if (!game->turn.inZoomMap) {
        EXPECT_EQ(game->turn.currentWind, 0) << turn;
      }
    }
  }
  // Nor in the room built for the rat's fight, turn after turn.
  ASSERT_EQ(game->turn.inZoomMap, 1) << AllText();
  game->turn.currentPC->creature->hp = 500;
  for (int turn = 0; turn < 20 && game->turn.inZoomMap; ++turn) {
    EXPECT_EQ(game->turn.currentWind, 0) << turn;
    ASSERT_EQ(game->EndPlayerTurn(), 1) << AllText();
  }
}

// The rest passes three turns of the world; the hurt get back a hit point, and a mage a spell
// point while she has room for it.
TEST_F(DemoScriptsTest, TheRestPassesThreeWorldTurnsAndGivesBackAPoint) {
  const std::int16_t food = game->turn.foodCounter;
  EXPECT_EQ(game->RunScriptByName("script-rest.dat", 0), 1);
  EXPECT_EQ(Flat(Printed()), Flat("You rest a while, weapons at hand.\nYou catch your breath."));
  EXPECT_NE(game->turn.foodCounter, food) << "the world's turns ran";

  ASSERT_EQ(game->MoveToMapPos(2, 7, 7, 1), 1) << AllText();
  ScriptKeys("Y");
  ASSERT_EQ(game->RunScriptByID(kIlsaConversation, kScriptTypeConv), 1) << AllText();
  CGPC* tamsin = GetPartyMember(game->turn.party.get(), 1);
  CGPC* ilsa = GetPartyMember(game->turn.party.get(), 2);
  ASSERT_NE(ilsa, nullptr) << AllText();
  tamsin->creature->hp = static_cast<std::int16_t>(tamsin->creature->def->hp - 3);
  ilsa->sp = static_cast<std::int16_t>(ilsa->maxSp - 1);
  const std::int16_t hp = tamsin->creature->hp;
  display->Clear();
  EXPECT_EQ(game->RunScriptByName("script-rest.dat", 0), 1);
  EXPECT_EQ(tamsin->creature->hp, hp + 1);
  EXPECT_EQ(ilsa->sp, ilsa->maxSp);
  EXPECT_EQ(Flat(Printed()), Flat("You rest a while, weapons at hand.\nTamsin: Gained 1 HP (10/12)\n"
                                  "Gained 1 SP (6/6)\nYou catch your breath."));
  // Her spell points full: nothing to gain, and nothing said of it.
  display->Clear();
  EXPECT_EQ(game->RunScriptByName("script-rest.dat", 0), 1);
  EXPECT_EQ(ilsa->sp, ilsa->maxSp);
  EXPECT_EQ(Flat(Printed()),
            Flat("You rest a while, weapons at hand.\nTamsin: Gained 1 HP (11/12)\nYou catch your breath."));
}

// The rat of the overworld stands at (24, 34).
TEST_F(DemoScriptsTest, SparkStrikesTheSpotChosen) {
  game->world.partyX = 24;
  game->world.partyY = 32;
  ScriptKeys("{DOWN}{DOWN}{RETURN}");
  EXPECT_EQ(game->RunScriptByName("script-spell-21.dat", 0), 1) << AllText();
  EXPECT_TRUE(ShowsLine("Blue sparks crackle from your fingertips.")) << AllText();
  EXPECT_TRUE(ShowsText("--HIT!!! (")) << AllText();
  EXPECT_TRUE(ShowsText("% Giant Rat)")) << AllText();
  EXPECT_EQ(game->targeting.lastTargetY, 34);
  EXPECT_TRUE(game->context.object.IsEmpty());
}

TEST_F(DemoScriptsTest, SparksRingBurnsTheRatAroundAnEmptySpot) {
  game->world.partyX = 24;
  game->world.partyY = 31;
  ScriptKeys("{DOWN}{RETURN}");
  EXPECT_EQ(game->RunScriptByName("script-spell-21.dat", 0), 1) << AllText();
  EXPECT_TRUE(ShowsText("--MISS")) << "nothing at the spot (24, 32)";
  EXPECT_TRUE(ShowsText("% Giant Rat)")) << "the rat two cells off, on the ring";
}

TEST_F(DemoScriptsTest, SparkCancelledAborts) {
  ScriptKeys("{ESC}");
  EXPECT_EQ(game->RunScriptByName("script-spell-21.dat", 0), 1) << AllText();
  EXPECT_EQ(game->context.lastState, 2);
  EXPECT_FALSE(ShowsText("HIT"));
}

// Ilsa in Harrowmere's inn joins on a yes from her own file, and the roll is called: each
// member answers to its name.
TEST_F(DemoScriptsTest, IlsaJoinsAndTheRollIsCalled) {
  ASSERT_EQ(game->MoveToMapPos(2, 7, 7, 1), 1) << AllText();
  display->Clear();
  ScriptKeys("Y");
  const int ran = game->RunScriptByID(kIlsaConversation, kScriptTypeConv);
  EXPECT_TRUE(Printed().ends_with("'Then let us go.'\nTamsin: 'Ready.'\nIlsa: 'Ready.'")) << AllText();
  CPartyList* party = game->turn.party.get();
  ASSERT_NE(party, nullptr);
  const CGPC* ilsa = GetPartyMember(party, 2);
  ASSERT_NE(ilsa, nullptr);
  EXPECT_STREQ(ilsa->creature->GetName(), "Ilsa");
  EXPECT_EQ(ilsa->pcId, 5);
  EXPECT_EQ(ilsa->maxSp, 6);
  EXPECT_STREQ(game->turn.currentPC->creature->GetName(), "Tamsin");
  // Her creature leaves the inn.
  EXPECT_EQ(ran, 1) << AllText();
  EXPECT_EQ(game->GetCreatureAt(7, 6, 0), nullptr);
}

// The ring returned with Ilsa in the party: each of the two gains half of the sage's 100 XP,
// and the line says so; the quest log then tells the ring is back.
TEST_F(DemoScriptsTest, TheRingsRewardIsSharedAndTheLogMarksItReturned) {
  ASSERT_EQ(game->MoveToMapPos(2, 7, 7, 1), 1) << AllText();
  ScriptKeys("Y");
  ASSERT_EQ(game->RunScriptByID(kIlsaConversation, kScriptTypeConv), 1) << AllText();
  ASSERT_EQ(game->GiveInvItem(kSilverRing, 1), 1);
  display->Clear();
  ScriptKeys("ring{RETURN}bye{RETURN}");
  EXPECT_EQ(game->RunScriptByID(kSageConversation, kScriptTypeConv), 1) << AllText();
  EXPECT_TRUE(ShowsLine("You gain 50 XP")) << Printed();
  EXPECT_FALSE(ShowsText("You gain 100 XP"));
  CPartyList* party = game->turn.party.get();
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(GetPartyMember(party, 1)->xp, 50);
  EXPECT_EQ(GetPartyMember(party, 2)->xp, 50);
  EXPECT_TRUE(Printed().ends_with("QUEST LOG\n  - Maren's silver ring is back on her finger.")) << Printed();
}

TEST_F(DemoScriptsTest, IlsaStaysOnANo) {
  ASSERT_EQ(game->MoveToMapPos(2, 7, 7, 1), 1) << AllText();
  ScriptKeys("N");
  EXPECT_EQ(game->RunScriptByID(kIlsaConversation, kScriptTypeConv), 1) << AllText();
  EXPECT_TRUE(ShowsLine("'Another time, then.'"));
  EXPECT_EQ(game->turn.party.get(), nullptr);
}

}  // namespace
