// A creature's condition words on the current text display: a player character's own words
// against another creature's, several at once on one line, and GOOD alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "framework/console.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/console_fixture.h"

namespace {

// Each creature here is built from its own definition, whose aiMode picks the wording, and is then
// altered by its row's lambda before CGame::ShowConditionLine describes it. The row clears the
// display and prints the CONDITION: prompt itself, so the text compared is the prompt, the words,
// the spacing between them and the closing newline.
class ConditionLineTest : public ConsoleTest {};

TEST_F(ConditionLineTest, WordsOfEachCondition) {
  struct Case {
    const char* name;
    std::uint8_t aiMode;
    std::function<void(CGCreature&)> condition;
    const char* line;
  };
  const Case cases[] = {
      {"a PC's arms and legs", kAIModePC,
       [](CGCreature& c) {
         c.armsParalyzed = 2;
         c.legsParalyzed = 1;
       },
       "CONDITION: ARMS PARALYZED  LEGS PARALYZED"},
      {"another creature's attacks and movement", 3,
       [](CGCreature& c) {
         // The counters are those of the row above and only aiMode differs, so the change from
         // PARALYZED to IMMOBILIZED comes from the mode alone.
         c.armsParalyzed = 2;
         c.legsParalyzed = 1;
       },
       "CONDITION: ATTACKS IMMOBILIZED  MOVEMENT IMMOBILIZED"},
      {"a PC's legs alone", kAIModePC, [](CGCreature& c) { c.legsParalyzed = 3; }, "CONDITION: LEGS PARALYZED"},
      {"a poisoned sleeping PC", kAIModePC,
       [](CGCreature& c) {
         c.sleepEffect = 4;
         c.poisonEffect = 5;
       },
       "CONDITION: ASLEEP  POISONED"},
      {"nothing wrong", 3, [](CGCreature&) {}, "CONDITION: GOOD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGCreatureDef def;
    def.aiMode = c.aiMode;
    CGCreature creature;
    ASSERT_EQ(creature.Init(1, &def), 1);
    // The effects go in after Init, so that nothing Init sets up can overwrite them. The
    // definition is declared before the creature and so outlives it.
    c.condition(creature);
    CGame game;
    display->Clear();
    PrintPrompt("CONDITION:");
    EXPECT_EQ(game.ShowConditionLine(&creature), 1);
    // The words end their line.
    EXPECT_EQ(AllText(), std::string(c.line) + "\n");
  }
}

}  // namespace
