// The cheat actions' edge cases and the faults they mend: jumps on a narrow map, the party's
// size, the balance of a fight (also between two harmless creatures), flag bits and values
// that do not fit, typed script names that would leave the data set, the suffix key of IP,
// the random spread past 65535 draws, the trigger list and the reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/byte_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "data/trigger.h"
#include "display/map_display.h"
#include "display/vm_display.h"
#include "framework/random.h"
#include "game/qmap.h"
#include "tools/cheat_actions.h"
#include "tools/cheat_fixture.h"

namespace {

using CheatActionsTest = CheatGameTest;

// The jump has to take its target from the width of the loaded map. Columns run from 0, so a map
// 40 wide ends at 39, and a jump to a fixed column such as 63 would put the party off the map. The
// row must stay as it was.
TEST_F(CheatActionsTest, JumpRightOnAMapFortyWideGoesToColumn39) {
  WriteTestMapSet("B: ALL ; FILL 1");
  WriteMapCells("walk", 40, 30, [](int, int) { return kGrass; });
  ASSERT_NE(StartCheats(DemoMapFile("")), nullptr) << AllText();
  const int y = game->world.partyY;
  EXPECT_NE(Cheat("J{RIGHT}").find("> JUMP-EAST\nDBG: Position: 39 5,"), std::string::npos) << AllText();
  EXPECT_EQ(game->world.partyX, 39);
  EXPECT_EQ(game->world.partyY, y);
}

// Slots count from 1 with Wren in the first, so Ash stands in 2 and Bryn in 3. A maximum of 2
// would cut Bryn off and is refused, while 3 still holds everyone and is accepted.
TEST_F(CheatActionsTest, ASmallerPartyIsAskedForAndRefusedWhileAMemberStandsBeyondIt) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  JoinParty("Ash", 10, 10);
  JoinParty("Bryn", 10, 10);  // slot 3
  EXPECT_NE(Cheat("PAM2{RETURN}N").find("Are you sure that you wish to proceed? NO\nCMD:"), std::string::npos);
  EXPECT_EQ(game->settings.party, 4);
  // The size is checked against the members after the question is answered: YES is echoed first,
  // then the command fails and both the setting and Bryn stay.
  const std::string refused = Cheat("PAM2{RETURN}Y");
  EXPECT_NE(refused.find("proceed? YES\nERROR: Command failed\nCMD:"), std::string::npos) << refused;
  EXPECT_EQ(game->settings.party, 4);
  EXPECT_NE(game->turn.party->At(3), nullptr);
  EXPECT_NE(Cheat("PAM3{RETURN}Y").find("YES\nDone\nCMD:"), std::string::npos);
  EXPECT_EQ(game->settings.party, 3);
  EXPECT_EQ(game->turn.party->GetCount(), 3);
  // No Y is scripted here because 256 is turned down before the question. Cut to a byte it would
  // become a maximum of 0.
  EXPECT_NE(Cheat("PAM256{RETURN}").find("Invalid value 256\nERROR: Command failed"), std::string::npos);
}

// The record loaded is the party's alone: neither the game's solo slot nor a freed one
// keeps it, and Wren stays the active character.
TEST_F(CheatActionsTest, AMemberAddedFromAFileJoinsThePartyOnly) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  JoinParty("Ash", 10, 10);
  // The file holds Wren's own record under another name, so the new member can be told from her by
  // the ID typed at the prompt, 5, and by the slot, 3, the first one free after Ash.
  ASSERT_EQ(SavePC(Wren(), "bryn.pc"), 1);
  const std::string added = Cheat("PAAbryn.pc{RETURN}5{RETURN}");
  EXPECT_NE(added.find("File? bryn.pc\nID (0 for none)? 5\nDone\nCMD:"), std::string::npos) << added;
  CGPC* member = game->turn.party->At(3);
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(member->pcId, 5);
  EXPECT_EQ(game->turn.soloPC, nullptr);
  EXPECT_EQ(game->turn.currentPC, Wren());
  JoinParty("Cole", 10, 10);  // the party is full
  const std::string full = Cheat("PAAbryn.pc{RETURN}");
  EXPECT_NE(full.find("Failed to add new char (reached party maximum of 4?)\nERROR: Command failed"),
            std::string::npos)
      << full;
  EXPECT_EQ(game->turn.soloPC, nullptr);
  EXPECT_EQ(game->turn.currentPC, Wren());
  // The party is still full here, yet the message is about loading: the file is tried before the
  // room in the party is looked at, and a name that climbs out of the game directory does not
  // load.
  EXPECT_NE(Cheat("PAA../bryn.pc{RETURN}").find("Failed to load\nERROR: Command failed"), std::string::npos);
}

TEST_F(CheatActionsTest, BalanceGivesTheChancesAndAFightThatEnds) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  // The rat goes one column to the right of the party so that the {RIGHT} typed after B picks it
  // as the opponent.
  CGCreature* rat = game->CreateApplyCreature(1, game->world.partyX + 1, game->world.partyY, 0);
  ASSERT_NE(rat, nullptr);
  CGCreatureDef* self = Wren()->creature->def;
  // An ab of 0 against an ac of 150 leaves a chance of 1%, not zero. The damage expected per
  // round, 0.030000, is 1% of 3: the 3.5 that one six-sided die averages counts as a whole number.
  self->ab = 0;
  self->dice[0] = 1, self->dice[1] = 6, self->dice[2] = 0;
  rat->def->ac = 150;
  const std::string shown = Cheat("B{RIGHT}");
  EXPECT_NE(shown.find("Chance for Wren to hit per round: 1%\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Average damage for Wren per round: 0.030000\n"), std::string::npos) << shown;
  // Neither side can harm the other: no round is fought.
  self->dice[0] = self->dice[1] = self->dice[2] = 0;
  rat->def->dice[0] = rat->def->dice[1] = rat->def->dice[2] = 0;
  // A fight simulated until one side drops would not end with these dice, so the command returning
  // at all is part of the check. Wren's 12 hit points must come out as they went in.
  const std::string harmless = Cheat("B{RIGHT}");
  EXPECT_NE(harmless.find("Rounds: 0\nHP for Wren: 12 -> 12\n"), std::string::npos) << harmless;
}

// Bits are numbered 1 to 8 from the lowest. Starting at 0x81, setting bit 3 adds 0x04 and gives
// 0x85, and clearing bit 8 takes 0x80 away and gives 0x05. Without a bit number the value replaces
// the whole byte.
TEST_F(CheatActionsTest, SetFlagSetsOneBitAndRefusesValuesThatDoNotFit) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  CBList* flags = Wren()->flags;
  flags->Set(12, 0x81);
  // The rows share flag 12 and run in order, so flag12 is the value after this row and all rows
  // before it. The refused rows repeat 0x05 to show that they wrote nothing; moving a row changes
  // what the next ones must expect.
  const struct {
    const char* keys;
    std::uint8_t flag12;
    bool failed;
  } cases[] = {
      {"SF12 3{RETURN}1{RETURN}", 0x85, false},  // bit 3 set, the others kept
      {"SF12 8{RETURN}0{RETURN}", 0x05, false},
      {"SF12{RETURN}256{RETURN}", 0x05, true},   // a byte, never wrapped
      {"SF12 9{RETURN}1{RETURN}", 0x05, true},
      {"SF12 1{RETURN}2{RETURN}", 0x05, true},
      {"SF9999{RETURN}1{RETURN}", 0x05, true},
      {"SF12{RETURN}200{RETURN}", 200, false},
  };
  for (const auto& c : cases) {
    const std::string shown = Cheat(c.keys);
    std::uint8_t value = 0;
    // The flag is read back through the list itself, so a command that prints the right text but
    // stores the wrong byte still fails here.
    flags->Get(12, &value);
    EXPECT_EQ(value, c.flag12) << c.keys;
    EXPECT_EQ(shown.find("ERROR: Command failed") != std::string::npos, c.failed) << shown;
  }
  EXPECT_NE(Cheat("SF12{RETURN}256{RETURN}").find("Invalid value 256\n"), std::string::npos);
}

// Each value typed here is too large or too small for the field it is meant for. Stored without a
// check, it would be cut to the low bits and look like a valid number, so the tests ask for both
// the message and an unchanged field.
TEST_F(CheatActionsTest, TypedValuesOutsideTheirFieldFail) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  CGCreature* rat = game->CreateApplyCreature(1, game->world.partyX + 1, game->world.partyY, 0);
  ASSERT_NE(rat, nullptr);
  // Hit points are a signed 16-bit field: 40000 would be stored as 40000 - 65536 = -25536. The old
  // value is kept to compare with after the refusal.
  const std::int16_t hp = rat->hp;
  EXPECT_NE(Cheat("SC{RIGHT}40000{RETURN}").find("Invalid value 40000\nERROR: Command failed"), std::string::npos);
  EXPECT_EQ(rat->hp, hp);
  EXPECT_NE(Cheat("SSH40000{RETURN}").find("Invalid value 40000\nERROR: Command failed"), std::string::npos);
  EXPECT_EQ(Wren()->creature->hp, 12);
  EXPECT_NE(Cheat("SI2{RETURN}-1{RETURN}").find("Invalid value -1\nERROR: Command failed"), std::string::npos);
  EXPECT_NE(Cheat("SL40000{RETURN}").find("Invalid value 40000\nERROR: Command failed"), std::string::npos);
  EXPECT_EQ(game->turn.lightPoints, 0);
  // In 16 bits 65537 turns into 1, which would quietly stand for another number than the one
  // typed. The next command checks the same value as the last of its three answers.
  EXPECT_NE(Cheat("13{RETURN}65537{RETURN}").find("Sound? 65537\nInvalid value 65537\nERROR: Command failed"),
            std::string::npos);
  EXPECT_NE(Cheat("14{RETURN}2{RETURN}1{RETURN}65537{RETURN}").find("Invalid value 65537\nERROR: Command failed"),
            std::string::npos);
  // The same command with a value that fits has to work, which shows that the refusals above came
  // from the range and not from the keys or the command.
  EXPECT_NE(Cheat("SSH30{RETURN}").find("CMD:"), std::string::npos);
  EXPECT_EQ(Wren()->creature->hp, 30);
}

TEST_F(CheatActionsTest, AlterTileSetsThePartysCellOrABorderAndRefusesWhatDoesNotFit) {
  // The map gets a north border filled with tile 1, which is why the first row below still expects
  // 1 there after the party's own cell has changed.
  WriteTestMapSet("B: N ; FILL 1");
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  const CGameMapState& world = game->world;
  // Cells are stored row by row, so the index is y times the width plus x. Taken as a reference,
  // it shows each later change without being looked up again; it holds as long as the map is not
  // reloaded, and none of the rows does that.
  std::uint16_t& cell = world.Cells()[world.partyY * world.Width() + world.partyX];
  const CMapBorder* north = world.map->borders[kEdgeN];
  ASSERT_NE(north, nullptr);
  // A number alone changes the cell under the party, and a letter after it, in either case, names
  // a border instead. Both expected tiles carry over from row to row: 4 and 8 are set by the first
  // two, and the refused rows must leave them alone.
  const struct {
    const char* keys;
    const char* shown;  // what follows "Tile ID? "
    std::uint16_t cell, north;
  } cases[] = {
      {"AT4{RETURN}", "4\nCMD:", 4, 1},
      {"AT8 n{RETURN}", "8 n\nCMD:", 4, 8},
      {"AT2 Q{RETURN}", "2 Q\nERROR (CheatAlterTile): Unknown position: Q\nERROR: Command failed", 4, 8},
      {"AT65537{RETURN}", "65537\nInvalid value 65537\nERROR: Command failed", 4, 8},  // never tile 1
      {"AT-1 N{RETURN}", "-1 N\nInvalid value -1\nERROR: Command failed", 4, 8},
  };
  for (const auto& c : cases) {
    const std::string shown = Cheat(c.keys);
    EXPECT_NE(shown.find(std::string("Tile ID? ") + c.shown), std::string::npos) << c.keys << "\n" << shown;
    EXPECT_EQ(cell, c.cell) << c.keys;
    EXPECT_EQ(north->fillTile, c.north) << c.keys;
  }
}

// N puts the typed text into the name DATA1/script-<name>.dat, so a slash or backslash in it is
// refused. F takes a path from the game directory, where outside.dat lies, but not one that starts
// at the root or climbs with "..".
TEST_F(CheatActionsTest, RunScriptKeepsTypedNamesInsideTheGameDirectory) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  WriteTextFile("outside.dat", "SCRIPT: 1\n10 Message \"Outside\"\nEND\n");
  WriteTextFile("DATA1/script-x.dat", "SCRIPT: 1\n10 Message \"Named x\"\nEND\n");
  const struct {
    const char* keys;
    const char* shown;  // what follows the menu of RS
  } cases[] = {
      {"RST", "T\nThe test script runs.\nCMD:"},
      {"RSNx{RETURN}", "N\nName? x\nNamed x\nCMD:"},
      {"RSN..\\x{RETURN}", "ERROR (RunScript): Could not load script\nERROR: Command failed\nCMD:"},
      {"RSNa/x{RETURN}", "ERROR (RunScript): Could not load script\nERROR: Command failed\nCMD:"},
      {"RSFoutside.dat{RETURN}", "Filename? outside.dat\nOutside\nCMD:"},
      {"RSF../outside.dat{RETURN}", "ERROR (RunScript): Could not load script\nERROR: Command failed\nCMD:"},
      {"RSF/etc/passwd{RETURN}", "ERROR (RunScript): Could not load script\nERROR: Command failed\nCMD:"},
      {"RSS7{RETURN}{RETURN}", "\nCMD:"},
      {"RSS255{RETURN}", "ERROR (RunScript): Invalid SFLAG value 255\nERROR: Command failed\nCMD:"},
      {"RSS{RETURN}", "S\nID?\nCMD:"},  // an empty answer ends the menu
  };
  for (const auto& c : cases) {
    const std::string shown = Cheat(c.keys);
    EXPECT_NE(shown.find(c.shown), std::string::npos) << c.keys << "\n" << shown;
  }
  // The 7 comes from the row that typed it. The refused 255 and the empty answer that follow must
  // not have overwritten it.
  EXPECT_EQ(game->context.sflag, 7);
}

// The suffix becomes part of a script's file name. F1 has no character and echoes nothing, the
// period is echoed but cancelled, and B is a valid suffix that fails later, when its script is not
// found.
TEST_F(CheatActionsTest, ImprovePCTakesALetterOrDigitOnly) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  EXPECT_NE(Cheat("IPA").find("Suffix? A\nImproved by A.\nCMD:"), std::string::npos);
  EXPECT_NE(Cheat("IP{F1}").find("Suffix?\nCancelled\nCMD:"), std::string::npos) << AllText();
  EXPECT_NE(Cheat("IP{PERIOD}").find("Suffix? .\nCancelled\nCMD:"), std::string::npos) << AllText();
  EXPECT_NE(Cheat("IPB").find("ERROR: Command failed"), std::string::npos) << "no script-chtipcB.dat";
}

TEST_F(CheatActionsTest, InvincibleRunsTheScenariosScriptOrGivesEveryItem) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  EXPECT_NE(Cheat("IN").find("Invinsible mode set\nThe cheat kit is yours.\nCMD:"), std::string::npos);
  EXPECT_EQ(Wren()->creature->hp, 10000);
  EXPECT_EQ(Wren()->creature->def->ac, 10000);
  // The hit points and ac above had to be read while the script was there. With it gone the same
  // command takes its other path, of which item 2 is checked as a sample.
  std::remove("DATA1/script-chtinv.dat");
  EXPECT_NE(Cheat("IN").find("Invinsible: No script\nCMD:"), std::string::npos);
  EXPECT_EQ(Wren()->inventory->GetInvQuantity(2), 10000);
}

// 70,000 draws of one value, counted in 64 bits; more than 32768 values are refused.
TEST_F(CheatActionsTest, TheRandomSpreadCountsPast65535) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  const std::string shown = Cheat("41{RETURN}70000{RETURN}5{RETURN}6{RETURN}N");
  EXPECT_NE(shown.find("Lowest: "), std::string::npos) << shown;
  // With each draw returning 5 in a range of 5 to 6, one counter takes all 70000 and the other
  // stays at 0. A 16-bit counter would wrap and show 70000 - 65536 = 4464.
  std::vector<int> fives(70000, 5);
  SetRandomScript(fives);
  const std::string one = Cheat("41{RETURN}70000{RETURN}5{RETURN}6{RETURN}N");
  EXPECT_NE(one.find("Results:\n5: 70000  6: 0\nLowest: 0, Highest: 70000\nAgain? NO\n"), std::string::npos) << one;
  // The scripted draws have to be dropped before anything else uses the random numbers. The range
  // after it, 0 to 40000, spans 40001 values and is refused.
  ResetRandom();
  EXPECT_NE(Cheat("41{RETURN}10{RETURN}0{RETURN}40000{RETURN}").find("Out of range\nCMD:"), std::string::npos);
  EXPECT_NE(Cheat("41{RETURN}10{RETURN}5{RETURN}5{RETURN}").find("Max must be greater than min\n"),
            std::string::npos);
}

TEST_F(CheatActionsTest, TheTriggerListShowsOnceDoneAndMissingIDs) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  CGameMapState& world = game->world;
  ASSERT_NE(world.triggers, nullptr);
  // The map's own triggers are cleared first, so the list and its total of 4 consist of just the
  // two cells and two zones set up below.
  world.qmap->ClearTriggers();
  auto* once = new CGTrigger;
  once->flags = kTriggerOnce | kTriggerDone;
  int slot = 0;
  // Asking for ID 0 finds an unused slot, which then takes the trigger as number 40. Number 41
  // gets a place on the map but no such entry, which is what the list must report.
  ASSERT_TRUE(world.triggers->FindPos(0, &slot));
  world.triggers->SetAt(slot, 40, once);
  world.qmap->SetTriggerRect(40, 3, 2, -1, -1);
  world.qmap->SetTriggerRect(41, 1, 5, -1, -1);
  auto* zones = new CGTriggerZoneList;
  zones->Init(2);
  auto* zone = new CGTriggerZone{1, 2, 3, 4, 0};
  auto* missing = new CGTriggerZone{5, 6, 7, 8, 42};
  zones->SetAt(1, zone);
  zones->SetAt(2, missing);
  // The world takes ownership of the zone list here. Its entries are numbered from 1; the zone
  // with ID 0 is reported as having no ID and the one with 42 as not in the list, and both still
  // count in the total.
  world.triggerZones.reset(zones);
  const std::string shown = Cheat("LT");
  EXPECT_NE(shown.find("> LIST TRIGGERS\nList:\n40 at 3 2 (ONCE) (DONE)\n41 at 1 5  !ERROR: Missing from list\n"
                       "0 at zone 1 2 3 4  !ERROR: Missing ID\n42 at zone 5 6 7 8  !ERROR: Missing from list\n"
                       "Total: 4\nCMD:"),
            std::string::npos)
      << shown;
}

// The overworld goes to the memory buffer as the party leaves it: a map the data set lacks is
// refused before that, and the party walks on where it stood.
TEST_F(CheatActionsTest, ATeleportToAMapThatDoesNotLoadLeavesThePartyWhereItWas) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  const int x = game->world.partyX, y = game->world.partyY;
  const std::string shown = Cheat("TE999{RETURN}{RETURN}");
  EXPECT_NE(shown.find("ERROR (LoadCreateMapMS): Could not load"), std::string::npos) << shown;
  EXPECT_NE(shown.find("ERROR: Command failed\nCMD:"), std::string::npos) << shown;
  ASSERT_NE(game->world.map, nullptr);
  EXPECT_EQ(game->world.map->mapId, 1);
  EXPECT_NE(game->world.creatures, nullptr);
  EXPECT_EQ(game->world.partyX, x);
  EXPECT_EQ(game->world.partyY, y);
  PlayThroughTheGame();
  // The failed teleport left its error on the display, so it is cleared before the step; otherwise
  // the search for ERROR below would find the old text.
  display->Clear();
  Play("{LEFT}");
  EXPECT_EQ(AllText().find("ERROR"), std::string::npos) << AllText();
  EXPECT_EQ(game->world.partyX, x - 1);
  EXPECT_NE(Cheat("TE2{RETURN}{RETURN}").find("Map? 2\nX?\nCMD:"), std::string::npos) << AllText();
  EXPECT_EQ(game->world.map->mapId, 2);
}

TEST_F(CheatActionsTest, ResetSavesReloadsAndLeavesWithoutThePrompt) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  EXPECT_NE(Cheat("REN").find("reset the game? NO\nCMD:"), std::string::npos);
  game->turn.cheatMode = 1;  // not saved: the game read back from its save plays without it
  const std::string shown = Cheat("REY");
  EXPECT_EQ(game->turn.cheatMode, 0);
  // The loaded game's greeting and its own turn prompt, and not the menu's after it.
  EXPECT_NE(shown.find("reset the game? YES\nWelcome back to Harrow. The road is as you left it.\nCMD:"),
            std::string::npos)
      << shown;
  // The first and last prompt are the same one, so exactly one was printed. A menu that added its
  // own after the loaded game's would show two.
  EXPECT_EQ(shown.find("CMD:"), shown.rfind("CMD:")) << shown;
  EXPECT_EQ(shown.find("ERROR"), std::string::npos) << shown;
  ASSERT_NE(game->world.map, nullptr);
  EXPECT_EQ(game->world.map->mapId, 1);
}

// The map's saved files go from the current save, which still loads (the map as the data set
// has it) instead of being refused as damaged.
TEST_F(CheatActionsTest, ReloadMapLeavesACurrentSaveThatLoads) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  ASSERT_EQ(game->SaveGame(), 1) << AllText();
  ASSERT_TRUE(std::filesystem::exists("save/Default1/map1.dat"));
  Cheat("RL");
  EXPECT_FALSE(std::filesystem::exists("save/Default1/map1.dat"));
  // Clearing here limits the search for "damaged" to what loading the save prints.
  display->Clear();
  EXPECT_EQ(game->ReloadCurrentGame(), 1) << AllText();
  EXPECT_EQ(AllText().find("damaged"), std::string::npos) << AllText();
}

// A map file made smaller while the party stood beyond its new edge: the reload puts the party
// at the map's start instead of outside the map, where every step was an invalid move.
TEST_F(CheatActionsTest, ReloadingAShrunkMapKeepsThePartyOnIt) {
  WriteTestMapSet("B: ALL ; FILL 1");
  WriteMapCells("walk", 40, 30, [](int, int) { return kGrass; });
  ASSERT_NE(StartCheats(DemoMapFile("")), nullptr) << AllText();
  Cheat("J{RIGHT}");
  ASSERT_EQ(game->world.partyX, 39);
  // The file is rewritten under the running game, where the party stands in column 39. The new map
  // ends at column 19, and the reload is what first meets the difference.
  WriteMapCells("walk", 20, 30, [](int, int) { return kGrass; });
  const int y = game->world.partyY;
  const std::string shown = Cheat("RL");
  EXPECT_EQ(shown.find("ERROR"), std::string::npos) << shown;
  EXPECT_EQ(game->world.partyX, 5);
  EXPECT_EQ(game->world.partyY, y);
  // The position is held twice, by the world and by the active character's creature. Both must
  // move to the start column 5, or the two would disagree at the next step.
  EXPECT_EQ(game->turn.currentPC->creature->x, 5);
  PlayThroughTheGame();
  display->Clear();
  Play("{LEFT}");
  EXPECT_EQ(AllText().find("INVALID MOVE"), std::string::npos) << AllText();
  EXPECT_EQ(game->world.partyX, 4);
}

// The animation step in cheat mode on the overhead view.
TEST_F(CheatActionsTest, TheAnimationFrameStepsInCheatModeOnly) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  CMDisplay* oh = ui->ohDisplay.get();
  // The counter starts at 0 and the first step is tried with cheat mode off. It returns 1 but
  // prints nothing, and the next one showing frame 1 proves that it did not count.
  oh->SetAnimCounter(0);
  EXPECT_EQ(game->AdjustAnimationFrame(1), 1);
  EXPECT_EQ(AllText(), "");
  game->turn.cheatMode = 1;
  EXPECT_EQ(game->AdjustAnimationFrame(1), 1);
  EXPECT_EQ(AllText(), "ADJUST ANIMATION FRAME: 1\nCMD:");
  display->Clear();
  // Two steps back from frame 1 give 0 and then 23: the frames form a ring of 24.
  EXPECT_EQ(game->AdjustAnimationFrame(-1), 1);
  EXPECT_EQ(game->AdjustAnimationFrame(-1), 1);
  EXPECT_EQ(AllText(), "ADJUST ANIMATION FRAME: 0\nCMD: ADJUST ANIMATION FRAME: 23\nCMD:");
}

// On the cellar's first-person level the step moves the view's own frame and leaves the
// overhead counter alone.
TEST_F(CheatActionsTest, TheAnimationFrameStepsTheFirstPersonViewOnItsMaps) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  ASSERT_EQ(game->GotoMap(3), 1) << AllText();
  ASSERT_EQ(game->displays.displayType, kDisplayFirstPerson);
  CVMDisplay* fp = ui->fpEngine.get();
  ASSERT_NE(fp, nullptr);
  fp->SetAnimFrame(0);
  // The overhead counter is noted before the steps to show afterwards that they did not touch it.
  // From frame 0, one step back wraps to 23, and two forward make 25, which is frame 1 in a ring
  // of 24.
  const int overhead = ui->ohDisplay->GetAnimCounter();
  game->turn.cheatMode = 1;
  display->Clear();
  EXPECT_EQ(game->AdjustAnimationFrame(-1), 1);
  EXPECT_EQ(game->AdjustAnimationFrame(2), 1);
  EXPECT_EQ(AllText(), "ADJUST ANIMATION FRAME: 23\nCMD: ADJUST ANIMATION FRAME: 1\nCMD:");
  EXPECT_EQ(fp->GetAnimFrame(), 1);
  EXPECT_EQ(ui->ohDisplay->GetAnimCounter(), overhead);
}

}  // namespace
