// The message, picture, sound and effect commands on the harness's map: composed messages and
// prices (worked in double, held to 32 bits), texts printed as they are, pictures inside the
// data set, sound modes, what the effect commands hand the effect routines, tiles placed on
// the screen tile map, the view map and the display focus.
#include <gtest/gtest.h>

#include "data/cspell.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "framework/debug_output.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "support/script_command_fixture.h"

namespace {

#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"

// Wren's price factor becomes 0.5: INT and CHA of 100, no scenario's bonus.
void HalfPrices(ScriptCommandTest& t) {
  // With the bonus off, the factor comes from the attributes alone and the price rows can be
  // worked by hand. Buying multiplies: 101 * 0.5 = 50.5, printed as 51. Selling divides: 101 / 0.5
  // = 202. A sell price of 2000000000 would be 4000000000 and is held at 2147483647. With -PMP 50
  // a price of 100 prints 75, half as much again as the 50 the factor alone gives.
  t.Game().settings.pcAttribMod = 0;
  // These writes go to the walker's own record before the script starts. Rows without this setup
  // use the harness's own factor, so the PMessage rows that expect an unscaled product, such as 5
  // * 3 = 15, ask for -EXACT.
  t.Walker().attributes[3] = 100;
  t.Walker().attributes[5] = 100;
}

// Points the script context at the creature the world's list already holds, so nothing is copied
// or owned here. The rows that use it need a current creature: with it -CREATURE prints "Giant
// Rat" and Look prints its text. In rows without it, -CREATURE and Look print nothing and -CREDIT
// prints 0, and none of them counts as an error.
void RatIsCurrent(ScriptCommandTest& t) { t.Game().context.creature = t.Game().world.creatures->At(1); }

// One row is one script run with its starting values and expected results. C++ wants designated
// initialisers in the order the fields are declared, so a new row must keep the order seen here:
// name, script, in, out. A row that expects a script error pairs the FAILED text with ran = 0. A
// position index in FAILED has to be changed when lines are put in front of the failing one. An
// empty sounds or fx list is an expectation of its own: the command must have played nothing,
// which differs from leaving the field out.
const ScriptCase kCases[] = {
    // CMessage: texts and values one after the other, no line break unless asked.
    {.name = "CMessageSentenceWithGold", .script = "10 CMessage \"You have \" -CURRENCY \" gold.\" -NL\n20 CMessage next\n",
     .out = {.printed = "You have 100 gold.\nnext", .check = [](ScriptCommandTest& t) {
               // The printed text already covers both lines. This asks for the first sentence by
               // itself, which holds only if -NL really closed it. CMessage adds no break of its
               // own, so without -NL the second command would carry on in the same row as
               // "gold.next".
               EXPECT_TRUE(t.Shows("You have 100 gold.")) << "ended by -NL";
             }}},
    {.name = "CMessageUnknownOptionAndPercentArePrinted", .script = "10 CMessage -HELLO \" %s%d%n\"\n",
     .out = {.printed = "-HELLO %s%d%n"}},
    {.name = "CMessageValuesOfTheGame",
     .script = "10 CMessage -PCNAME \"|\" -DIR \"|\" -TARGETX \",\" -TARGETY \"|\" -TARGETNUMBER \"|\" -SFLAG \"|\" "
               "-CREATURE -CREDIT \"|\" -ICOUNT 1 \"|\" -ICOUNT TARGET\n",
     .in = {.sflag = 9, .targetX = 3, .targetY = -4, .number = -7},
     .out = {.printed = "Wren|EAST|3,-4|-7|9|0|100|0"}},
    {.name = "CMessageTheCurrentCreature", .script = "10 CMessage -CREATURE \" owes \" -CREDIT\n",
     .in = {.setUp = RatIsCurrent}, .out = {.printed = "Giant Rat owes 0"}},
    {.name = "CMessageSpellNameAndCost", .script = "10 CMessage -SPELLNAME 2 \" \" -SPCOST 2 \" \" -SPCOST 9\n",
     .out = {.printed = "Spark 2 0"}},
    // The product is cut to a byte: 200 * 2 = 400 gives 144.
    {.name = "CMessageSpellCostTimesIsAByte", .script = "10 CMessage -SPCOST 1*2\n",
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().scenario.cspells->Find(1)->spCost = 200; }},
     .out = {.printed = "144"}},
    {.name = "CMessagePrices", .script = "10 CMessage -PRICE 101 \" \" -SELLPRICE 101\n", .in = {.setUp = HalfPrices},
     .out = {.printed = "51 202"}},
    {.name = "CMessagePriceHeldTo32Bits", .script = "10 CMessage -SELLPRICE 2000000000\n", .in = {.setUp = HalfPrices},
     .out = {.printed = "2147483647"}},
    {.name = "CMessageInvalidCost", .script = "10 CMessage -PRICE 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CMessage -PRICE): Invalid cost 0", 0), .ran = 0}},
    {.name = "CMessagePriceUnderrun", .script = "10 CMessage a -SELLPRICE\n",
     .out = {.printed = "a" FAILED("SCRIPT ERROR (CMessage -SELLPRICE): Argument underrun", 0), .ran = 0}},
    {.name = "CMessageDefArgsUnderrunSaysDef", .script = "10 CMessage -DEFARGS\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CMessage -DEF): Argument underrun", 0), .ran = 0}},
    // A Def text is printed as it stands, never as a format.
    {.name = "CMessageDefTexts", .script = "10 Def \"50%s off\" x\n20 CMessage -DEF 10 \"|\" -DEFARGS 10 \"|\" -DEFARGS 30\n30 NOOP a b\n",
     .out = {.printed = "50%s off|50%s off x|a b"}},
    {.name = "CMessageNoSuchDefLine", .script = "10 CMessage -DEF 30\n30 NOOP a\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CMessage -DEF): Invalid DEF tag 30", 0), .ran = 0}},
    // -SHM with another word than NEUSE ends the message there, with nothing wrong.
    {.name = "CMessageEffectText", .script = "10 CMessage [ -SHM NEUSE ] -SHM OTHER never\n20 Message after\n",
     .out = {.printed = "[No effect]after", .state = 0}},
    {.name = "CMessagePartyOnlyWithoutAParty", .script = "10 CMessage a -PARTYONLY b\n", .out = {.printed = "a"}},
    {.name = "CMessageUnderrun", .script = "10 CMessage\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CMessage): Argument underrun", 0), .ran = 0}},
    {.name = "CMAlias", .script = "10 CM ok\n", .out = {.printed = "ok"}},

    // PMessage: modes in force to the line's end.
    {.name = "PMessageExactTimesAmount", .script = "10 PMessage -EXACT -QMULT -PRICE 5\n", .in = {.amount = 3},
     .out = {.printed = "15"}},
    {.name = "PMessageSellAndFactor", .script = "10 PMessage \"buy \" -PRICE 101 \" sell \" -SELL -PRICE 101\n",
     .in = {.setUp = HalfPrices}, .out = {.printed = "buy 51 sell 202"}},
    {.name = "PMessagePercentage", .script = "10 PMessage -PMP 50 -PRICE 100\n", .in = {.setUp = HalfPrices},
     .out = {.printed = "75"}},
    {.name = "PMessageTimesAmountHeldTo32Bits", .script = "10 PMessage -EXACT -QMULT -PRICE 2000000000\n",
     .in = {.amount = -2}, .out = {.printed = "-2147483648"}},
    {.name = "PMessageInvalidOption", .script = "10 PMessage -NOPE\n",
     .out = {.printed = FAILED("SCRIPT ERROR (PMessage): Invalid option: -NOPE", 0), .ran = 0}},
    {.name = "PMessageInvalidCost", .script = "10 PMessage -PRICE -5\n",
     .out = {.printed = FAILED("SCRIPT ERROR (PMessage -PRICE): Invalid cost -5", 0), .ran = 0}},
    {.name = "PMessagePercentageUnderrun", .script = "10 PMessage -PMP\n",
     .out = {.printed = FAILED("SCRIPT ERROR (PMessage -PMP): Argument underrun", 0), .ran = 0}},

    // Look: the creature's look text, nothing without one.
    {.name = "LookAtTheCurrentCreature", .script = "10 Look\n", .in = {.setUp = RatIsCurrent},
     .out = {.printed = "[A rat the size of a dog, its whiskers twitching.]"}},
    {.name = "LookWithoutACreature", .script = "10 Look\n", .out = {.printed = ""}},

    // Image: inside the data set only; DONE returns to the map.
    {.name = "ImageShownAndDone", .script = "10 Image 1.til\n20 Image DONE\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               // Both the picture and the display mode have to be put back by DONE, and they are
               // kept in different places, so each gets its own check. The empty printed text adds
               // that neither Image line writes a message.
               EXPECT_EQ(t.Game().services.picture, nullptr);
               // Mode 2 is what the control holds once the map is back. The row below, which
               // leaves out DONE, ends in mode 5, so the two rows together show that it is DONE
               // that changes it.
               EXPECT_EQ(t.Game().displays.control->mode, 2);
             }}},
    {.name = "ImageStaysShown", .script = "10 Image 1.til\n",
     .out = {.check = [](ScriptCommandTest& t) {
               // The check runs after the script has ended, so this shows that a picture outlives
               // the run that opened it. It also proves that 1.til can be loaded. That matters for
               // the ImageOutsideTheDataSet row: ../DATA1/1.til leads back to the same file, so
               // its refusal comes from the form of the path and not from a missing file.
               EXPECT_NE(t.Game().services.picture, nullptr);
               // Mode 5 goes with a picture on display. A script that ends without DONE leaves the
               // game in this mode.
               EXPECT_EQ(t.Game().displays.control->mode, 5);
             }}},
    {.name = "ImageMissing", .script = "10 Image nothing.til\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Image): Could not display DATA1\\nothing.til", 0), .ran = 0}},
    {.name = "ImageOutsideTheDataSet", .script = "10 Image ../DATA1/1.til\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Image): Could not display DATA1\\../DATA1/1.til", 0), .ran = 0}},

    // Sound: numbers or names, modes by option.
    {.name = "SoundByNameWaits", .script = "10 Sound PCHIT\n20 Sound 3 -SYNC\n30 Sound BOGUS\n",
     .out = {.printed = "", .sounds = std::vector<int>{5, 3}}},
    {.name = "SoundModes", .script = "10 Sound 4 -ASYNC\n20 Sound 6 -USYNC\n30 Sound 6 -WAIT\n40 Sound 2 -CONTINUAL\n50 Sound 2 -STOP\n",
     .out = {.printed = "", .sounds = std::vector<int>{4, 6, 2}}},
    {.name = "SoundWaitWithNothingPending", .script = "10 Sound 6 -WAIT\n20 Message after\n",
     .out = {.printed = "after", .sounds = std::vector<int>{}}},
    {.name = "SoundRemindsWhileDebugging", .script = "10 Sound 4 -ASYNC\n",
     .in = {.setUp = [](ScriptCommandTest&) { ToggleDebugOutput(); }},
     .out = {.printed = "WARNING (Script, Sound -ASYNC): Do NOT use any subsequent control calls for ASYNC mode (-WAIT, etc.)"}},
    {.name = "SoundInvalidOption", .script = "10 Sound 4 -LOUD\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Sound): Invalid option: -LOUD", 0), .ran = 0}},

    // FX: at the party without a position, else at it or at the target.
    {.name = "FXTypeAloneAtTheParty", .script = "10 FX 4\n", .out = {.fx = std::vector<std::string>{"ShowPartyFX 4 0"}}},
    {.name = "FXAtAPositionAndTheTarget", .script = "10 FX 4 PCHIT 3 7\n20 FX 44 0 -TARGET\n30 FX 2 1 -1 9\n",
     .in = {.targetX = 2, .targetY = 3},
     .out = {.fx = std::vector<std::string>{"ShowFX 4 5 3 7", "ShowFX 44 0 2 3", "ShowPartyFX 2 1"}}},
    // A type past its byte, or a place past 16 bits, plays nothing.
    {.name = "FXTypePastAByte", .script = "10 FX 300 0 -TARGET\n",
     .out = {.printed = FAILED("SCRIPT ERROR (FX): 300 refused: outside 0 to 255", 0), .ran = 0,
             .fx = std::vector<std::string>{}}},
    {.name = "FXPlacePast16Bits", .script = "10 FX 4 0 40000 2\n",
     .out = {.printed = FAILED("SCRIPT ERROR (FX): 40000 refused: outside -32768 to 32767", 0), .ran = 0,
             .fx = std::vector<std::string>{}}},
    // TileFX: -POS takes bytes (300 is 44); the parameter record goes only with its options.
    {.name = "TileFXPosIsBytes", .script = "10 TileFX 7 2 -POS 300 10 -SOUND 5\n",
     .out = {.fx = std::vector<std::string>{"TileOLFX 44 10 7 2 5 -"}}},
    {.name = "TileFXParams", .script = "10 TileFX 7 1 -TARGET -DELAY 50 -COLOR 1 2 3\n20 TileFX 8 3 -FS -NOEMPTY\n",
     .in = {.targetX = 6, .targetY = 4},
     .out = {.fx = std::vector<std::string>{"TileOLFX 6 4 7 1 0 delay=50 rgb=1,2,3 skip=0",
                                            "TileOLFXMulti 8 3 0 delay=-1 rgb=0,0,0 skip=1"}}},
    {.name = "TileFXAtTheParty", .script = "10 TileFX 7 1\n", .out = {.fx = std::vector<std::string>{"TileOLFX 5 5 7 1 0 -"}}},
    {.name = "TileFXColourUnderrun", .script = "10 TileFX 7 1 -COLOR 1 2\n",
     .out = {.printed = FAILED("SCRIPT ERROR (TileFX -COLOR): Argument underrun", 0), .ran = 0,
             .fx = std::vector<std::string>{}}},
    {.name = "TileFXInvalidOption", .script = "10 TileFX 7 1 -BIG\n",
     .out = {.printed = FAILED("SCRIPT ERROR (TileFX): Invalid option: -BIG", 0), .ran = 0}},
    {.name = "RangeFXAlwaysGoesOn", .script = "10 RangeFX RED\n20 RangeFX 77\n30 Message on\n", .in = {.targetX = 9, .targetY = 5},
     .out = {.printed = "on"}},

    // DrawTiles: tiles onto the screen tile map (view 11 x 11, the party at its centre (5, 5)),
    // never outside it.
    {.name = "DrawTilesOntoTheScreen",
     .script = "10 DrawTiles 9 -SPOS 1 0 -PC 13 -MPOS 7 3 -TARGET 200 -SPOS 50 50 -MPOS 90 90 -NOREDRAW\n",
     .in = {.targetX = 4, .targetY = 4},
     .out = {.printed = "", .screenTiles = {{{6, 5}, 9}, {{5, 5}, 9}, {{7, 3}, 13}, {{4, 4}, 13}}}},
    {.name = "DrawTilesAtTheLockedParty", .script = "10 SetView 9 9\n20 DrawTiles 13 -PC\n",
     .out = {.printed = "", .screenTiles = {{{1, 1}, 13}}}},
    {.name = "DrawTilesMPosUnderrun", .script = "10 DrawTiles 9 -MPOS 3\n",
     .out = {.printed = FAILED("SCRIPT ERROR (DrawTiles -MPOS): Argument underrun", 0), .ran = 0}},

    // View: -ITAG must come before -VERIFY; a tag given after it is never jumped to.
    {.name = "ViewVerifyBeforeTheTagNeverJumps", .script = "10 View -VERIFY -ITAG 30\n20 Message stays\n30 BREAK\n",
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().world.mapData->noViewMap = 3; }},
     .out = {.printed = "NOT HERE!\nstays"}},
    {.name = "ViewVerifyJumpsBelowTheLimit", .script = "10 View -ITAG !30 -POWER 2 -VERIFY\n20 Message stays\n30 Message jumped\n",
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().world.mapData->noViewMap = 3; }},
     .out = {.printed = "NOT HERE!\njumped"}},
    {.name = "ViewVerifyAtTheLimit", .script = "10 View -ITAG 30 -POWER 3 -VERIFY\n20 Message stays\n30 BREAK\n",
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().world.mapData->noViewMap = 3; }},
     .out = {.printed = "stays"}},
    {.name = "ViewInvalidOption", .script = "10 View -LOOK\n",
     .out = {.printed = FAILED("SCRIPT ERROR (View): Invalid option: -LOOK", 0), .ran = 0}},

    // SetView: the screen lock holds the view where the script put it.
    {.name = "SetViewLocksAndPCUnlocks", .script = "10 SetView 9 9\n",
     .out = {.check = [](ScriptCommandTest& t) {
               // The lock flag is what SetView PC clears again in the next row. The two numbers
               // below are read together with it: they give the place the view is held at while
               // the flag is 1.
               EXPECT_EQ(t.Game().displays.screenLock, 1);
               // The lock holds the party's place inside the view, not the map position given to
               // SetView. The view is 11 wide with its centre at 5, and the party stands at map
               // column 5. Centred on column 9, the view starts at map column 9 - 5 = 4, which
               // puts the party at view column 5 - 4 = 1.
               EXPECT_EQ(t.Game().displays.lockCol, 1);
               // The row is worked in the same way as the column: 5 - (9 - 5) = 1.
               // DrawTilesAtTheLockedParty relies on this result, since its -PC tile lands on (1,
               // 1) after the same SetView. Without a lock the party is at (5, 5), so -SPOS 1 0
               // draws at (6, 5).
               EXPECT_EQ(t.Game().displays.lockRow, 1);
             }}},
    {.name = "SetViewBackToTheParty", .script = "10 SetView 9 9\n20 SetView PC\n",
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().displays.screenLock, 0); }}},
    {.name = "SetViewUnderrun", .script = "10 SetView 9\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetView): Argument underrun", 0), .ran = 0}},

    // The redraw flags.
    {.name = "SetRedrawSetNeed", .script = "10 NeedRedraw\n20 SetRedraw 0 -SETNEED\n",
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().displays.redrawNeeded, 0); }}},
    {.name = "NeedRedrawWithoutAutoRedraw", .script = "10 SetRedraw 0\n20 NeedRedraw\n",
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().displays.redrawNeeded, 1); }}},
    {.name = "SetRedrawInvalidOption", .script = "10 SetRedraw 1 -NEED\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetRedraw): Invalid option: -NEED", 0), .ran = 0}},
};

// Turns the table into the suite MessageCommandsTest, so a new case needs only a new row and no
// test body. The party commands' tests write their suite out by hand because they check one more
// thing after each row.
SCRIPT_COMMAND_CASES(MessageCommandsTest, kCases);

}  // namespace
