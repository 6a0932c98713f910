// The party commands on the harness's map. The party of four: Wren (slot 1, main, active),
// Ash (slot 2, main, standing at (9, 9)), Bram (slot 3, dead) and Cora (slot 4, PC ID 4).
// Character files: hero.dat in the data set, pcid7.dat ("Sev") in the current save. After
// every row the scenario's flag list is the active character's.
#include <gtest/gtest.h>

#include <string>

#include "commands/party_iterator.h"
#include "commands/party_list.h"
#include "data/byte_list.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "game/game.h"
#include "support/script_command_fixture.h"

namespace {

#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"
#define ROLL_CALL "10 PartyIterator -INIT\n20 PartyIterator -ETAG 90 -PNAME\n30 GOTO 20\n90 Message done\n"

// Writes a character file for -ADDPC to load. The record is a local and is gone on return, so a
// row that finds the character afterwards has read it from the file.
void SaveCharacter(const char* name, const std::string& path) {
  CGPC pc;
  // ASSERT_EQ leaves only this helper, not the test that called it, and it needs a function
  // returning void. It stands before the first use of the record's creature, so a failed Init is
  // not followed by a dereference.
  ASSERT_EQ(pc.Init(), 1);
  pc.creature->def->SetName(name);
  // Hit points are kept twice, in the definition and in the creature itself. Both get 8 so that
  // the saved character agrees with itself.
  pc.creature->def->hp = 8;
  pc.creature->hp = 8;
  ASSERT_EQ(SavePC(&pc, path.c_str()), 1) << path;
}

// The order of the joins fixes the slots: Ash 2, Bram 3 and Cora 4, behind Wren in 1. The rows
// name members by these slots, so a join put in between would shift their expectations.
void FourMembers(ScriptCommandTest& t) {
  CGame& game = t.Game();
  // Four is also the party's maximum, the number AddIntoAFullParty finds in its message, so this
  // party has no room left.
  game.settings.party = 4;
  // An ID of 0 is shared by Wren and Ash and so does not single anyone out. -ADDPC refuses 0 for a
  // new member and also an ID already taken, such as Cora's 4.
  t.Walker().pcId = 0;
  auto join = [&t](const char* name, int hp, int pcId) {
    CGPC* member = t.Join(name, hp);
    member->pcId = static_cast<std::uint16_t>(pcId);
    return member;
  };
  CGPC* ash = join("Ash", 10, 0);
  // Ash alone is moved to (9, 9). The -GETTARGETPOSPC rows find Ash there, and the split walk can
  // show that the party's position follows the active member.
  ash->creature->x = 9;
  ash->creature->y = 9;
  // With 0 hit points Bram is passed over by the walk but still fills a slot: -SETAMOUNT counts 4,
  // and the party is full with a dead member in it.
  join("Bram", 0, 3);
  join("Cora", 5, 4);
}

// Slots count from 1, so Wren is Member(t, 1). The list is looked up at each call, which lets a
// check see members that joined during the script.
CGPC* Member(ScriptCommandTest& t, int slot) { return GetPartyMember(t.Game().turn.party.get(), slot); }
// A missing member becomes "(none)", so an empty slot shows up as a failed name comparison instead
// of a crash.
const char* NameOf(const CGPC* pc) { return pc ? pc->creature->GetName() : "(none)"; }
void ExpectActive(ScriptCommandTest& t, const char* name) { EXPECT_STREQ(NameOf(t.Game().turn.currentPC), name); }

// Same members, but playing apart. The flag alone does not shorten a roll call: ROLL_CALL still
// names all the living, and only a step with -CHECKSPLIT stops after "Wren: done".
void Split(ScriptCommandTest& t) {
  FourMembers(t);
  t.Game().turn.splitTurn = 1;
}
// Frees slots 3 and 4 for the -ADDPC rows. A newcomer is then expected in slot 3, and Cora's ID 4
// is no longer in use.
void TwoMembers(ScriptCommandTest& t) {
  FourMembers(t);
  CPartyList* party = t.Game().turn.party.get();
  for (int slot : {3, 4}) {
    // The list holds plain pointers, so the member is deleted first and its slot emptied straight
    // after. Left in place, the pointer would lead later walks to freed memory.
    delete party->At(slot);
    party->SetAt(slot, nullptr);
  }
}
void RatIsCurrent(ScriptCommandTest& t) { t.Game().context.creature = t.Game().GetCreatureAt(8, 5, 0); }

// The current rat waits as a member left behind: its definition holds the record of PC ID 7.
void RatCarriesAWaitingMember(ScriptCommandTest& t) {
  // Must come first, as the next line reads the definition through the current creature.
  RatIsCurrent(t);
  CGCreatureDef* def = t.Game().context.creature->def;
  // Allocated with new because the definition takes it over. It then passes to the party if the
  // script lets the member join, or is deleted by ExpectTheRatKeptItsRecord if it does not.
  auto* waiting = new CGPC;
  waiting->Init();
  waiting->pcId = 7;
  def->pc = waiting;
  // The flag goes with the pointer: both are set here, and both are cleared again when the record
  // is deleted. The |= leaves the definition's other flags as they were.
  def->defFlags |= kDefCarriesPC;
}
// Used after a refused -ADDPC SAVED. The ID 7 shows that the record is the one put there by the
// setup, not a new one.
void ExpectTheRatKeptItsRecord(ScriptCommandTest& t) {
  CGCreatureDef* def = t.Game().context.creature->def;
  ASSERT_NE(def->pc, nullptr);
  EXPECT_EQ(def->pc->pcId, 7);
  EXPECT_TRUE(t.ShowsPart("PARTY SYSTEM: Failed to add new character."));
  // The rat's definition is the scenario's: it lets go of the record before the game ends.
  delete def->pc;
  def->pc = nullptr;
  // The ~ works on an int, so the mask is cut back to the flags' eight bits before it is applied.
  def->defFlags &= static_cast<std::uint8_t>(~kDefCarriesPC);
}

// Options run from left to right, and a jump that a test picks waits until the rest of the line is
// done: -CHECKID 4 40 -PNAME prints "Wren:" before "jumped". A ! turns the test round, so -CHECKPC
// !50 jumps when no member was found, and the -SETACHAR behind it then leaves Wren active.
const ScriptCase kCases[] = {
    // The walk: every living member once, then the first one again.
    {.name = "RollCall", .script = ROLL_CALL, .in = {.setUp = FourMembers},
     .out = {.printed = "Wren: Ash: Cora: Wren: done", .check = [](ScriptCommandTest& t) { ExpectActive(t, "Wren"); }}},
    {.name = "RollCallSplitChecked", .script = "10 PartyIterator -INIT\n20 PartyIterator -ETAG 90 -PNAME -CHECKSPLIT\n30 GOTO 20\n90 Message done\n",
     .in = {.setUp = Split}, .out = {.printed = "Wren: done"}},
    {.name = "RollCallSplitUnchecked", .script = ROLL_CALL, .in = {.setUp = Split},
     .out = {.printed = "Wren: Ash: Cora: Wren: done"}},
    {.name = "RollCallWithoutAParty", .script = ROLL_CALL, .out = {.printed = "Wren: done"}},
    // A split walk takes each member's position and gives the first one's back.
    {.name = "SplitWalkPositions",
     .script = "10 PartyIterator -INIT\n20 PartyIterator -ETAG 0\n30 PartyIterator -ETAG 0\n",
     .in = {.setUp = Split},
     .out = {.check = [](ScriptCommandTest& t) {
       // The first step stands on Wren, the second on Ash, and the script ends there without
       // finishing the walk.
       ExpectActive(t, "Ash");
       // The party's position has followed Ash to column 9, while Wren's own record below still
       // says 5, where she stood before the walk moved on.
       EXPECT_EQ(t.Game().world.partyX, 9);
       EXPECT_EQ(Member(t, 1)->creature->x, 5);
     }}},
    {.name = "StepWithoutInit", .script = "10 PartyIterator -ETAG 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (PartyIterator): Could not get iterator object", 0), .ran = 0}},
    {.name = "EndWithoutETagGoesOn", .script = "10 PartyIterator -INIT\n20 PartyIterator -CHECKSPLIT\n30 PartyIterator -CHECKSPLIT\n40 Message next\n",
     .out = {.printed = "next"}},
    {.name = "ETagUnderrun", .script = "10 PartyIterator -ETAG\n",
     .out = {.printed = FAILED("SCRIPT ERROR (PartyIterator -ETAG): Argument underrun", 0), .ran = 0}},
    {.name = "IteratorInvalidOption", .script = "10 PartyIterator -ALL\n",
     .out = {.printed = FAILED("SCRIPT ERROR (PartyIterator): Invalid option: -ALL", 0), .ran = 0}},
    // Left mid-loop: the walk goes with the run, the member made active stays active.
    {.name = "LeftMidLoop", .script = "10 PartyIterator -INIT\n20 PartyIterator -ETAG 0\n30 PartyIterator -ETAG 0\n40 BREAK\n",
     .in = {.setUp = FourMembers}, .out = {.check = [](ScriptCommandTest& t) { ExpectActive(t, "Ash"); }}},
    // Overwritten: the walk is freed, a later step finds none.
    {.name = "OverwrittenByACharToTarget",
     .script = "10 PartyIterator -INIT\n20 Party -ACHARTOTARGET\n30 PartyIterator -ETAG 0\n", .in = {.setUp = FourMembers},
     .out = {.printed = FAILED("SCRIPT ERROR (PartyIterator): Could not get iterator object", 2), .ran = 0,
             .slot = ScriptObjectKind::kPC}},

    // Tests of the party.
    {.name = "CheckSplitStopWhenTogether", .script = "10 Party -CHECKSPLIT !STOP -CHECK 40\n20 Message stay\n30 BREAK\n40 Message jumped\n",
     .in = {.setUp = FourMembers}, .out = {.printed = "stay"}},
    {.name = "CheckSplitGoesOnWhenSplit", .script = "10 Party -CHECKSPLIT !STOP -CHECK 40\n20 Message stay\n30 BREAK\n40 Message jumped\n",
     .in = {.setUp = Split}, .out = {.printed = "jumped"}},
    {.name = "CheckWithoutAParty", .script = "10 Party -CHECK 40\n20 Message stay\n30 BREAK\n40 Message jumped\n",
     .out = {.printed = "stay"}},
    {.name = "CheckInvalidTag", .script = "10 Party -CHECK 44\n", .in = {.setUp = FourMembers},
     .out = {.printed = FAILED("SCRIPT ERROR (Party -CHECK): Invalid tag 44", 0), .ran = 0}},
    {.name = "CheckIDThenMore", .script = "10 Party -CHECKID 4 40 -PNAME\n20 Message stay\n30 BREAK\n40 Message jumped\n",
     .in = {.setUp = FourMembers}, .out = {.printed = "Wren:\njumped"}},
    {.name = "PrimaryIsActive", .script = "10 Party -GETPPC -CHECKISACHAR 30\n20 Message no\n30 Message yes\n",
     .in = {.setUp = FourMembers}, .out = {.printed = "yes"}},
    {.name = "TargetPosMemberActivated", .script = "10 Party -GETTARGETPOSPC -CHECKPC !50 -SETACHAR\n20 Message set\n30 BREAK\n50 Message none\n",
     .in = {.targetX = 9, .targetY = 9, .setUp = FourMembers},
     .out = {.printed = "set", .check = [](ScriptCommandTest& t) { ExpectActive(t, "Ash"); }}},
    {.name = "TargetPosNoMember", .script = "10 Party -GETTARGETPOSPC -CHECKPC !50 -SETACHAR\n20 Message set\n30 BREAK\n50 Message none\n",
     .in = {.targetX = 1, .targetY = 1, .setUp = FourMembers},
     .out = {.printed = "none", .check = [](ScriptCommandTest& t) { ExpectActive(t, "Wren"); }}},
    {.name = "SetAmountCountsMembersInPlay", .script = "10 Party -SETAMOUNT\n", .in = {.setUp = FourMembers},
     .out = {.amount = 4}},
    {.name = "NoPartyEndsThePartyOptions", .script = "10 Party -PNAME -CHECK 30\n20 Message on\n30 Message jumped\n",
     .out = {.printed = "on jumped"}},
    {.name = "CToPCNeedsAParty", .script = "10 Party -CTOPC 1 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Party -CTOPC): No party", 0), .ran = 0}},
    {.name = "CToPCTakesTheCreaturesDefinition", .script = "10 Party -CTOPC 1 2\n", .in = {.setUp = FourMembers},
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_EQ(Member(t, 2)->creature->defId, 1); }}},
    {.name = "CheckSavesPCMissingCreature", .script = "10 Party -CHECKSAVESPC 0 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Party -CHECKSAVESPC): Could not get creature: 0", 0), .ran = 0}},
    {.name = "InvalidOption", .script = "10 Party -ALL\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Party): Invalid option: -ALL", 0), .ran = 0}},
    {.name = "TargetToAChar", .script = "10 Party -TARGETTOACHAR\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
       FourMembers(t);
       // Needs the party from the line above, since slot 2 is Ash only after the joins.
       t.Game().context.object.Set(Member(t, 2));
     }},
     .out = {.slot = ScriptObjectKind::kPC, .check = [](ScriptCommandTest& t) { ExpectActive(t, "Ash"); }}},
    {.name = "TargetToACharOnlyAMember", .script = "10 Party -TARGETTOACHAR -PNAME\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
       FourMembers(t);
       // Static because the context keeps the pointer after this setup returns, and a plain local
       // would be gone when the script reads it. It is in no slot, so the option changes nothing
       // and the -PNAME behind it prints nothing.
       static CGPC outsider;
       t.Game().context.object.Set(&outsider);
     }},
     .out = {.printed = "", .slot = ScriptObjectKind::kPC, .check = [](ScriptCommandTest& t) { ExpectActive(t, "Wren"); }}},

    // New members.
    {.name = "AddSavedLoadsPcid7", .script = "10 Party -ADDPC SAVED 7 -CHECKPC 30\n20 Message no\n30 Message yes\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
       TwoMembers(t);
       // SAVED looks for the character through the current creature. Without this line the command
       // stops with "No current creature", as the next row shows.
       RatIsCurrent(t);
       char path[512];
       // The game builds the path for ID 7 itself, so the file lands where the command will look
       // for it.
       t.Game().GetCreaturePCPath(path, sizeof path, 7);
       SaveCharacter("Sev", path);
     }},
     .out = {.printed = "yes", .check = [](ScriptCommandTest& t) {
       EXPECT_STREQ(NameOf(Member(t, 3)), "Sev");
       EXPECT_EQ(Member(t, 3)->pcId, 7);
       ExpectActive(t, "Wren");
     }}},
    {.name = "AddSavedWithoutACreature", .script = "10 Party -ADDPC SAVED 7\n", .in = {.setUp = TwoMembers},
     .out = {.printed = FAILED("SCRIPT ERROR (Party -ADDPC): No current creature", 0), .ran = 0}},
    // The record a waiting creature holds joins; its ID is its own, not in use.
    {.name = "AddSavedFromTheWaitingCreature", .script = "10 Party -ADDPC SAVED 7\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
       TwoMembers(t);
       RatIsCurrent(t);
       CGCreatureDef* def = t.Game().context.creature->def;
       auto* waiting = new CGPC;
       waiting->Init();
       // No file is written in this row, so a member called Sev can only have come from this
       // record.
       waiting->creature->def->SetName("Sev");
       waiting->pcId = 7;
       // The scenario's rat must start without a record, or the next line would overwrite a
       // pointer that nobody else holds.
       ASSERT_EQ(def->pc, nullptr);
       def->pc = waiting;
       def->defFlags |= kDefCarriesPC;
     }},
     .out = {.check = [](ScriptCommandTest& t) {
       EXPECT_STREQ(NameOf(Member(t, 3)), "Sev");
       // The record has moved and not been shared: the party now owns it, and a pointer left here
       // would give it two owners.
       EXPECT_EQ(t.Game().context.creature->def->pc, nullptr);
     }}},
    // A full party leaves a waiting member's record where it was: refused, it would be lost.
    {.name = "AddSavedIntoAFullPartyKeepsTheRecord", .script = "10 Party -ADDPC SAVED 7\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
       FourMembers(t);
       RatCarriesAWaitingMember(t);
     }},
     .out = {.state = 3, .check = ExpectTheRatKeptItsRecord}},
    // A scenario without a party takes no one in: the waiting record stays with its creature.
    {.name = "AddSavedWithoutAPartyKeepsTheRecord", .script = "10 Party -ADDPC SAVED 7\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
       t.Game().settings.party = 0;
       RatCarriesAWaitingMember(t);
     }},
     .out = {.state = 3, .check = [](ScriptCommandTest& t) {
       // Confirms that the refusal did not create a party on the way.
       EXPECT_EQ(t.Game().turn.party, nullptr);
       ExpectTheRatKeptItsRecord(t);
     }}},
    {.name = "CheckSavesPCJumps", .script = "10 Party -CHECKSAVESPC 1 30 -PNAME\n20 Message no\n30 Message yes\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
       FourMembers(t);
       // The creature is only flagged and not made current, because -CHECKSAVESPC names it by its
       // number, 1.
       t.Game().GetCreatureAt(8, 5, 0)->stateFlags |= kCreatureSavesPC;
     }},
     .out = {.printed = "Wren:\nyes"}},
    {.name = "AddIntoAFullParty", .script = "10 Party -ADDPC hero.dat 8 -PNAME\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
       FourMembers(t);
       // The script says just hero.dat, and the command looks for it under DATA1. The file is
       // there and loads, so the failure in this row comes from the full party.
       SaveCharacter("Hero", "DATA1/hero.dat");
     }},
     .out = {.printed = "PARTY SYSTEM: Failed to add new character.  If you have reached this scenario's party maximum (4), "
                        "you may be able to remove a character and try again.",
             .state = 3}},
    {.name = "AddHero", .script = "10 Party -ADDPC hero.dat 9 -SETCREATURE\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
       TwoMembers(t);
       SaveCharacter("Hero", "DATA1/hero.dat");
     }},
     .out = {.check = [](ScriptCommandTest& t) {
       EXPECT_STREQ(NameOf(Member(t, 3)), "Hero");
       // -SETCREATURE hands over the newcomer's own creature, so this compares pointers and not
       // names.
       EXPECT_EQ(t.Game().context.creature, Member(t, 3)->creature);
       EXPECT_EQ(t.Game().turn.partyTile, 22) << "the party tile stays";
     }}},
    {.name = "AddIDInUse", .script = "10 Party -ADDPC hero.dat 4\n", .in = {.setUp = FourMembers},
     .out = {.printed = FAILED("SCRIPT ERROR (Party -ADDPC): ID 4 in use", 0), .ran = 0}},
    {.name = "AddNeedsAnID", .script = "10 Party -ADDPC hero.dat 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Party -ADDPC): An ID is required", 0), .ran = 0}},
    {.name = "AddOutsideTheDataSet", .script = "10 Party -ADDPC ../hero.dat 5\n", .in = {.setUp = TwoMembers},
     .out = {.printed = FAILED("SCRIPT ERROR (Party -ADDPC): Failed to load DATA1/../hero.dat", 0), .ran = 0}},
    {.name = "AddMissingFile", .script = "10 Party -ADDPC nobody.dat 5\n", .in = {.setUp = TwoMembers},
     .out = {.ran = 0, .check = [](ScriptCommandTest& t) { EXPECT_TRUE(t.ShowsPart("Failed to load DATA1/nobody.dat")); }}},
    {.name = "AddUnderrun", .script = "10 Party -ADDPC hero.dat\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Party -ADDPC): Argument underrun", 0), .ran = 0}},

    // -SELECT by key.
    {.name = "SelectOne", .script = "10 Party -SELECT -SETCREATURE\n", .in = {.keys = "1", .setUp = FourMembers},
     .out = {.printed = "1", .check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().context.creature, Member(t, 1)->creature); }}},
    {.name = "SelectB", .script = "10 Party -SELECT -CHECKPC !30\n20 Message some\n30 Message none\n",
     .in = {.keys = "B", .setUp = FourMembers}, .out = {.printed = "11\nnone"}},
    {.name = "SelectFromTheList", .script = "10 Party -SELECT -SETACHAR\n", .in = {.keys = "02{RETURN}", .setUp = FourMembers},
     .out = {.check = [](ScriptCommandTest& t) {
       // Key 0 opens the list, 2 with RETURN picks slot 2. A single 1 picks Wren without a list,
       // and B stands for 11, a slot with no member.
       EXPECT_TRUE(t.Shows("4: Cora"));
       ExpectActive(t, "Ash");
     }}},
    {.name = "SelectKeyword", .script = "5 AddKeyWords Q 30\n10 Party -SELECT -PNAME\n20 Message no\n30 Message quit\n",
     .in = {.keys = "Q", .setUp = FourMembers}, .out = {.printed = "quit"}},
    {.name = "SelectOtherKeyGoesOn", .script = "10 Party -SELECT -PNAME\n", .in = {.keys = "Z", .setUp = FourMembers},
     .out = {.printed = "Wren:"}},

    // Positions from a Def line, all checked first.
    {.name = "MoveByDef", .script = "5 Def 3 4 6 6\n10 Party -STARTCHAR 2 -MOVEBYDEF 5\n", .in = {.setUp = FourMembers},
     .out = {.check = [](ScriptCommandTest& t) {
       // -STARTCHAR 2 gives the first pair, (3, 4), to Ash. The second pair, (6, 6), goes to Cora
       // in slot 4, as dead Bram is skipped.
       EXPECT_EQ(Member(t, 2)->creature->x, 3);
       EXPECT_EQ(Member(t, 4)->creature->y, 6);
     }}},
    {.name = "MoveByDefOffTheMap", .script = "5 Def 3 4 6 40\n10 Party -MOVEBYDEF 5\n", .in = {.setUp = FourMembers},
     .out = {.printed = FAILED("SCRIPT ERROR (Party -MOVEBYDEF): Height out of range (40, height 30)", 1), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(Member(t, 1)->creature->x != 3, true); }}},
    {.name = "MoveByDefUneven", .script = "5 Def 3 4 6\n10 Party -MOVEBYDEF 5\n", .in = {.setUp = FourMembers},
     .out = {.printed = FAILED("SCRIPT ERROR (Party -MOVEBYDEF): Low or uneven number of args: 3", 1), .ran = 0}},
    {.name = "MoveByDefNoLine", .script = "10 Party -MOVEBYDEF 5\n", .in = {.setUp = FourMembers},
     .out = {.printed = FAILED("SCRIPT ERROR (Party -MOVEBYDEF): Invalid DEF tag 5", 0), .ran = 0}},
};

// Written out by hand, not through the shared macro, because every row gets an extra check once
// its case has run.
class PartyCommandsTest : public ScriptCommandTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(PartyCommandsTest, Runs) {
  ASSERT_NE(StartCommandMap(), nullptr);
  // Kept as an address to compare, not as a copy of the flags. It must be read before the case
  // runs, while Wren is still the active character.
  const CBList* wrenFlags = Walker().flags;
  RunCase(GetParam());
  // Whoever is active holds the one flag list, Wren's from the start.
  ASSERT_NE(Game().turn.currentPC, nullptr);
  // Compares pointers: whenever the script changes the active member, the list itself has to move
  // along. A copy with equal contents would fail here.
  EXPECT_EQ(Game().turn.currentPC->flags, wrenFlags);
}

// ScriptCaseName supplies each test's name. GoogleTest accepts only unique names of letters,
// digits and underscores, so a new row must not reuse one.
INSTANTIATE_TEST_SUITE_P(Table, PartyCommandsTest, ::testing::ValuesIn(kCases), ScriptCaseName);

}  // namespace
