// Talking to the demo's creatures: who answers, conversations run with the creature in the
// script-call context, and the gate guard's gift that comes once.
#include <gtest/gtest.h>

#include <string>

#include "data/byte_list.h"
#include "data/map_data.h"
#include "data/npc_def.h"
#include "game/game_script_context.h"
#include "script/script_arg_view.h"
#include "trade_fixture.h"

namespace {

class GameTalkTest : public TradeTest {
 protected:
  int Talk(int id, const std::string& keys = "") {
    display->Clear();
    ScriptKeys(keys);
    return game->TalkToCreature(Creature(id));
  }
  CGNPCDef* NPC(int id) const { return game->scenario.npcDefs->At(id); }
  int Met(int id) const { return Creature(id) && (Creature(id)->stateFlags & kCreatureMet) ? 1 : 0; }
};

TEST_F(GameTalkTest, WhoAnswersByNPCHostilityAndReputation) {
  const std::string guardText = "Mind the cellar, traveller. Things crawl up at night.";
  struct Case {
    const char* name;
    int creature;
    std::uint8_t aiMode;  // 0 as placed
    std::uint8_t npcFlags;
    std::int16_t reputation;
    const char* firstLine;
  } cases[] = {
      {"no NPC", kRat, 0, 0, 0, "No response"},
      {"hostile", kGuard, 3, 0, 0, "No response"},
      {"cornered", kGuard, 11, 0, 0, "No response"},
      {"COMBATTALK while ENRAGED", kGuard, 7, kNPCCombatTalk, 0, guardText.c_str()},
      {"following", kGuard, 4, 0, 0, guardText.c_str()},
      {"bad reputation", kGuard, 0, 0, -1, "You are ignored!"},
      {"NOCHECKREP", kGuard, 0, kNPCNoCheckRep, -5, guardText.c_str()},
  };
  for (const Case& c : cases) {
    CGCreature* creature = Creature(c.creature);
    const std::uint8_t aiMode = creature->aiMode;
    if (c.aiMode) creature->aiMode = c.aiMode;
    if (creature->npcDef) NPC(creature->npcDefId)->npcFlags = c.npcFlags;
    game->world.mapData->reputation = c.reputation;
    creature->stateFlags &= static_cast<std::uint8_t>(~kCreatureMet);
    EXPECT_EQ(Talk(c.creature), 1) << c.name;
    const std::string text = AllText();
    EXPECT_EQ(text.substr(0, text.find('\n')), c.firstLine) << c.name << "\n" << text;
    EXPECT_EQ(Met(c.creature), c.firstLine == guardText.c_str() ? 1 : 0) << c.name;
    creature->aiMode = aiMode;
  }
  EXPECT_EQ(game->TalkToCreature(nullptr), 0);
}

TEST_F(GameTalkTest, TheGuardGivesHisKeyOnceAndOnlyWithTheRequiredFlag) {
  // Before the fee (flag 22) is paid the guard only names it.
  const std::string terms = "Mind the cellar, traveller. Things crawl up at night.\n"
                            "'The watch lends its cellar key for a fee of 20 gold.'\n";
  ASSERT_EQ(Talk(kGuard), 1);
  EXPECT_EQ(AllText(), terms);
  EXPECT_EQ(pc->inventory->GetInvQuantity(kKeyItem), 0);

  pc->flags->Set(22, 1);
  ASSERT_EQ(Talk(kGuard), 1);
  EXPECT_EQ(AllText(),
            "Mind the cellar, traveller. Things crawl up at night.\n"
            "'Here, the cellar key. Lock it behind you.'\n");
  EXPECT_EQ(pc->inventory->GetInvQuantity(kKeyItem), 1);
  std::uint8_t done = 0;
  ASSERT_EQ(pc->flags->Get(20, &done), 1);
  EXPECT_EQ(done, 1);

  // Once given, the key is not given again.
  ASSERT_EQ(Talk(kGuard), 1);
  EXPECT_EQ(AllText(), terms);
  EXPECT_EQ(pc->inventory->GetInvQuantity(kKeyItem), 1);

  // A gift without texts, and a talk result without a gift.
  CGNPCGive silent;
  silent.kind = kTradeFlag;
  silent.id = 30;
  display->Clear();
  EXPECT_EQ(game->GiveTalkResult(&silent), 1);
  EXPECT_EQ(game->GiveTalkResult(nullptr), 1);
  EXPECT_EQ(AllText(), "");
  ASSERT_EQ(pc->flags->Get(30, &done), 1);
  EXPECT_EQ(done, 1);
  // A done flag the PC's list cannot hold fails the talk.
  silent.kind = 0;
  silent.doneFlag = 999;
  EXPECT_EQ(game->GiveTalkResult(&silent), 0);
  EXPECT_TRUE(ShowsLine("ERROR (GiveResult): Could not set flag 999")) << AllText();
}

// What the conversation's "Pay" line saw, and what it does to the world.
struct Seen {
  CGCreature* creature = nullptr;
  std::uint8_t type = 0;
  int action = 0;  // 1 a map starts, 2 the creature is removed
};
Seen seen;

int WatchTalk(CGame& game, CScriptEngine&, const ScriptArgView&) {
  seen.creature = game.context.creature;
  seen.type = game.context.scriptType;
  if (seen.action == 1) game.world.firstTurn = 1;
  if (seen.action == 2) game.RemoveCreature(game.context.creature);
  return 1;
}

TEST_F(GameTalkTest, AConversationRunsWithItsCreatureAndMayEndTheTalk) {
  WriteTextFile("DATA1/script1.dat", "SCRIPT: 3\n10 Message \"'Yes?'\"\n20 Pay 1\n30 BREAK\nEND\n");
  game->scriptCommands.SetHandler(114, WatchTalk);  // Pay
  NPC(2)->store = 1;  // neither store nor gift is reached while there is a conversation
  seen = Seen();
  ASSERT_EQ(Talk(kSage), 1);
  EXPECT_EQ(AllText(), "'Yes?'\n");
  EXPECT_EQ(seen.creature, Creature(kSage));
  EXPECT_EQ(seen.type, kScriptTypeConv);
  EXPECT_EQ(game->context.creature, nullptr);
  EXPECT_EQ(Met(kSage), 1);
  EXPECT_STREQ(Creature(kSage)->GetName(), "Maren the Sage");

  Creature(kSage)->stateFlags = 0;
  seen.action = 1;
  ASSERT_EQ(Talk(kSage), 1);
  EXPECT_EQ(Met(kSage), 0) << "a map started: the talk ends there";
  EXPECT_EQ(game->context.creature, nullptr);

  game->world.firstTurn = 0;
  seen.action = 2;
  ASSERT_EQ(Talk(kSage), 1);  // the creature is gone and never touched again
  EXPECT_EQ(Creature(kSage), nullptr);
  EXPECT_EQ(game->context.creature, nullptr);

  // A conversation that cannot run fails the talk.
  NPC(3)->conversationValue = 77;
  EXPECT_EQ(Talk(kGuard), 0);
  EXPECT_TRUE(ShowsLine("ERROR (RunScript): Could not load script 77")) << AllText();
  EXPECT_EQ(game->context.creature, nullptr);
  EXPECT_EQ(Met(kGuard), 0);
}

TEST_F(GameTalkTest, ACreatureNoLongerOnTheMapIsNotMarked) {
  CGCreature stray;
  stray.npcDef = NPC(3);
  stray.npcDefId = 3;
  display->Clear();
  EXPECT_EQ(game->TalkToCreature(&stray), 1);
  EXPECT_TRUE(ShowsText("Mind the cellar")) << AllText();
  EXPECT_EQ(stray.stateFlags & kCreatureMet, 0);
}

}  // namespace
