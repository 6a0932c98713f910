// The flag and stored-value commands on the harness's map: flags that saturate and wrap,
// conditions and ranges, bits and bit fields, ScriptVal's registers with the handles it writes
// into Def lines, and the values stored over four flags, at the flag list's end too.
#include <gtest/gtest.h>

#include <climits>

#include "data/byte_list.h"
#include "data/pc.h"
#include "game/game.h"
#include "support/script_command_fixture.h"

namespace {

#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"

// Jumps to 30 when its condition holds: "yes", else "no" first.
#define JUMP_OR_NOT "20 Message no\n30 Message yes\n"

// Each row gives a script, the state it starts from and the state it must leave. Refusal rows seed
// a flag where a truncated write could land: 99999 cut to 16 bits is 34463, and 34463 % 64 is 31,
// so flag 31 must keep its 9. Bit rows start with neighbouring bits set to catch spills: bits 1 to
// 2 of 0xF0 set to 7 keep only 7 & 3 = 3, giving 0xF3, printed as 243. Successive edits are traced
// in one value: 0x81 with bit 2 set is 0x83, with bit 8 cleared 0x03, with bit 1 toggled 0x02. A
// stored value needs four flags, so 61 reaches 64 and fits, while 62 would need 65.
const ScriptCase kCases[] = {
    // SetFlag: +k at most 255, -k at least 0, a plain value of 8 bits, 1 without one.
    {.name = "SetFlagAddsAtMost255", .script = "10 SetFlag 5 +200\n", .in = {.flags = {{5, 100}}},
     .out = {.printed = "", .flags = {{5, 255}}}},
    {.name = "SetFlagSubtractsAtLeast0", .script = "10 SetFlag 5 -30\n", .in = {.flags = {{5, 10}}},
     .out = {.flags = {{5, 0}}}},
    {.name = "SetFlagValueIsAByteAndOneWithoutIt", .script = "10 SetFlag 6\n20 SetFlag 7 255\n",
     .out = {.flags = {{6, 1}, {7, 255}}}},
    // A number past its field is refused with the number as typed, and no flag changes.
    {.name = "SetFlagOfAFlagPastTheIDs", .script = "10 SetFlag 99999 1\n", .in = {.flags = {{34463 % 64, 9}}},
     .out = {.printed = FAILED("SCRIPT ERROR (SetFlag): 99999 refused: outside 0 to 65535", 0), .ran = 0,
             .flags = {{34463 % 64, 9}}}},
    {.name = "SetFlagOfANegativeFlag", .script = "10 SetFlag -1 300\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetFlag): -1 refused: outside 0 to 65535", 0), .ran = 0}},
    {.name = "SetFlagValuePastAByte", .script = "10 SetFlag 7 300\n", .in = {.flags = {{7, 3}}},
     .out = {.printed = FAILED("SCRIPT ERROR (SetFlag): 300 refused: outside 0 to 255", 0), .ran = 0,
             .flags = {{7, 3}}}},
    {.name = "SetFlagStepPast32Bits", .script = "10 SetFlag 7 +4294967297\n", .in = {.flags = {{7, 3}}},
     .out = {.printed = FAILED("SCRIPT ERROR (SetFlag): 4294967297 refused: outside -2147483648 to 2147483647", 0),
             .ran = 0, .flags = {{7, 3}}}},
    {.name = "SetFlagPastTheList", .script = "10 SetFlag 65 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetFlag): Could not set new value for flag 65", 0), .ran = 0}},
    {.name = "SetFlagChangeOfAFlagPastTheList", .script = "10 SetFlag 65 +1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetFlag): Could not get value of flag 65", 0), .ran = 0}},
    {.name = "SetFlagUnderrun", .script = "10 SetFlag\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetFlag): Argument underrun", 0), .ran = 0}},
    {.name = "SetSFlagIsAByte", .script = "10 SetSFlag 300\n", .in = {.sflag = 5},
     .out = {.printed = FAILED("SCRIPT ERROR (SetSFlag): 300 refused: outside 0 to 255", 0), .ran = 0, .sflag = 5}},

    // CheckFlag, CCheckFlag, CheckFlagSwitch.
    {.name = "CheckFlagJumpsOnEqual", .script = "10 CheckFlag 5 3 30\n" JUMP_OR_NOT, .in = {.flags = {{5, 3}}},
     .out = {.printed = "yes"}},
    {.name = "CheckFlagGoesOnOtherwise", .script = "10 CheckFlag 5 3 30\n" JUMP_OR_NOT, .in = {.flags = {{5, 4}}},
     .out = {.printed = "no\nyes"}},
    {.name = "CheckFlagInvalidTag", .script = "10 CheckFlag 5 0 77\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckFlag): Invalid tag 77", 0), .ran = 0}},
    {.name = "CCheckFlagAtLeast", .script = "10 CCheckFlag 7 >= 3 30\n" JUMP_OR_NOT, .in = {.flags = {{7, 3}}},
     .out = {.printed = "yes"}},
    {.name = "CCheckFlagBelowAtLeast", .script = "10 CCheckFlag 7 >= 3 30\n" JUMP_OR_NOT, .in = {.flags = {{7, 2}}},
     .out = {.printed = "no\nyes"}},
    {.name = "CCheckFlagInsideARange", .script = "10 CCheckFlag 7 3-5 30\n" JUMP_OR_NOT, .in = {.flags = {{7, 5}}},
     .out = {.printed = "yes"}},
    {.name = "CCheckFlagPastARange", .script = "10 CCheckFlag 7 3-5 30\n" JUMP_OR_NOT, .in = {.flags = {{7, 6}}},
     .out = {.printed = "no\nyes"}},
    {.name = "CCheckFlagSFlagOutsideARange", .script = "10 CCheckFlag SFLAG != 2-4 30\n" JUMP_OR_NOT,
     .in = {.sflag = 5}, .out = {.printed = "yes"}},
    // A high below the low is raised to it; a negative number is a 16-bit one, as written.
    {.name = "CCheckFlagRangeHighBelowLow", .script = "10 CCheckFlag 7 5-3 30\n" JUMP_OR_NOT,
     .in = {.flags = {{7, 5}}}, .out = {.printed = "yes"}},
    {.name = "CCheckFlagUnknownCondition", .script = "10 CCheckFlag 7 => 3 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CCheckFlag): Unknown condition: =>", 0), .ran = 0}},
    {.name = "CheckFlagSwitchTakesTheFirstEqualValue",
     .script = "10 CheckFlagSwitch 5 1 100 2 200 2 300\n20 BREAK\n100 Message one\n200 Message two\n",
     .in = {.flags = {{5, 2}}}, .out = {.printed = "two"}},
    {.name = "CheckFlagSwitchValueWithoutATag", .script = "10 CheckFlagSwitch SFLAG 1 100 2\n", .in = {.sflag = 2},
     .out = {.printed = FAILED("SCRIPT ERROR (CheckFlagSwitch): Argument underrun", 0), .ran = 0}},

    // Bits: the mask of bit b is 1 << (b - 1).
    {.name = "SetBFlagSetsClearsAndToggles", .script = "10 SetBFlag 3 2\n20 SetBFlag 3 8 0\n30 SetBFlag 3 1 !\n",
     .in = {.flags = {{3, 0x81}}}, .out = {.flags = {{3, 0x02}}}},
    {.name = "SetBFlagBitOutOfRange", .script = "10 SetBFlag 3 9\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetBFlag): Bit 9 out of range", 0), .ran = 0}},
    {.name = "CheckBFlagJumpsOnASetBit", .script = "10 CheckBFlag 3 2 1 30\n" JUMP_OR_NOT, .in = {.flags = {{3, 2}}},
     .out = {.printed = "yes"}},
    {.name = "CheckBFlagValueTwoNeverJumps", .script = "10 CheckBFlag 3 2 2 30\n" JUMP_OR_NOT,
     .in = {.flags = {{3, 2}}}, .out = {.printed = "no\nyes"}},

    // Flag: checks joined by "or", -NOT, -TAG; fields, sets that wrap, bits.
    {.name = "FlagBitFieldSet", .script = "10 Flag SFLAG -BRANGE 5 8 -SET 3\n", .in = {.sflag = 0x0F},
     .out = {.sflag = 0x3F}},
    {.name = "FlagBitFieldDoesNotSpill", .script = "10 Flag 4 -BRANGE 1 2 -SET 7 -DISPLAY\n",
     .in = {.flags = {{4, 0xF0}}}, .out = {.printed = "243", .flags = {{4, 0xF3}}}},
    {.name = "FlagChecksJoinedByOr", .script = "10 Flag 12 -CHECK == 1 -CHECK == 4 -TAG 30\n" JUMP_OR_NOT,
     .in = {.flags = {{12, 4}}}, .out = {.printed = "yes"}},
    {.name = "FlagChecksThatFail", .script = "10 Flag 12 -CHECK == 1 -CHECK == 4 -TAG 30\n" JUMP_OR_NOT,
     .in = {.flags = {{12, 2}}}, .out = {.printed = "no\nyes"}},
    {.name = "FlagSetWrapsAndDisplays", .script = "10 Flag 30 -SET +1 -DISPLAY\n20 Flag 31 -SET -2 -DISPLAY\n",
     .in = {.flags = {{30, 255}, {31, 1}}}, .out = {.printed = "0255", .flags = {{30, 0}, {31, 255}}}},
    // Its value is cut to the 8-bit working value as well.
    {.name = "FlagSetCutsItsValue", .script = "10 Flag 30 -SET 300\n", .out = {.flags = {{30, 44}}}},
    // The operations' numbers are refused before the first operation writes.
    {.name = "FlagBitPastItsField", .script = "10 Flag 30 -SET 7 -CHECKBIT 4294967297 1\n", .in = {.flags = {{30, 2}}},
     .out = {.printed = FAILED("SCRIPT ERROR (Flag -CHECKBIT): 4294967297 refused: outside -2147483648 to 2147483647", 0),
             .ran = 0, .flags = {{30, 2}}}},
    {.name = "FlagBitsNotAndSetBit", .script = "10 Flag 3 -CHECKBIT 1 1 -NOT -TAG 30 -SETBIT 8 1\n20 BREAK\n30 Message jumped\n",
     .in = {.flags = {{3, 1}}}, .out = {.printed = "", .flags = {{3, 0x81}}}},
    {.name = "FlagLowerBitAboveUpper", .script = "10 Flag 3 -BRANGE 6 5\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Flag -BRANGE): Invalid lower bit 6 (may not be greater than upper bit 5)",
                               0),
             .ran = 0}},
    {.name = "FlagCheckBitValue", .script = "10 Flag 3 -CHECKBIT 2 3\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Flag -CHECKBIT): Invalid value 3 (must be 0-1)", 0), .ran = 0}},
    {.name = "FlagSetUnderrun", .script = "10 Flag 3 -SET\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Flag -SET): Argument underrun", 0), .ran = 0}},
    {.name = "FlagInvalidOption", .script = "10 Flag 3 -FOO\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Flag): Invalid option: -FOO", 0), .ran = 0}},
    {.name = "FlagPastTheList", .script = "10 Flag 65 -DISPLAY\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Flag): Could not get value", 0), .ran = 0}},

    // ScriptVal: N and O, the context, Def lines, flags and keywords.
    {.name = "ScriptValIncrementsTheNumber", .script = "10 ScriptVal -GETNUMBERVAL -SETN +1 -SETNUMBERVAL\n",
     .in = {.number = 41}, .out = {.number = 42}},
    {.name = "ScriptValSumsWrap", .script = "10 ScriptVal -GETNUMBERVAL -SETN +1 -SETNUMBERVAL -SETN -5 -SETAMOUNTVAL\n",
     .in = {.number = INT32_MAX}, .out = {.number = INT32_MIN, .amount = INT32_MAX - 4}},
    {.name = "ScriptValCheckJumpsAndGoesOn",
     .script = "10 ScriptVal -SETN 7 -CHECKN > 5 30 -SETNUMBERVAL\n" JUMP_OR_NOT, .out = {.printed = "yes", .number = 7}},
    {.name = "ScriptValCheckSignedRange", .script = "10 ScriptVal -SETN -3 -CHECKN == -5--2 30\n" JUMP_OR_NOT,
     .out = {.printed = "yes"}},
    {.name = "ScriptValUnknownCondition", .script = "10 ScriptVal -CHECKN =< 5 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (ScriptVal -CHECKN): Unknown condition: =<", 0), .ran = 0}},
    {.name = "ScriptValNumbersThroughADefLine",
     .script = "10 Def 0\n20 ScriptVal -SETN 12 -SETDEFN 10 0\n30 ScriptVal -GETDEFN 10 0 -SETN +1 -DISPLAYN\n",
     .out = {.printed = "13"}},
    {.name = "ScriptValDefNumberMustBeANumber", .script = "10 Def many\n20 ScriptVal -GETDEFN 10 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (ScriptVal -GETDEFN): Failed to get value from def command line 10 arg 0",
                               1),
             .ran = 0}},
    {.name = "ScriptValFlagsAreBytes", .script = "10 ScriptVal -GETFLAG 5 -SETN +1 -SETFLAG 6\n",
     .in = {.flags = {{5, 255}, {6, 9}}}, .out = {.flags = {{6, 0}}}},
    {.name = "ScriptValFlagPastTheIDs", .script = "10 ScriptVal -SETN 4 -SETNUMBERVAL -SETFLAG 70000\n",
     .in = {.number = 9},
     .out = {.printed = FAILED("SCRIPT ERROR (ScriptVal -SETFLAG): 70000 refused: outside 0 to 65535", 0), .ran = 0,
             .number = 9}},
    {.name = "ScriptValKeywords", .script = "10 ScriptVal -SETN 40 -SETKEYWORD HELLO -SETN 0 -GETKEYWORD hello -DISPLAYN\n",
     .out = {.printed = "40"}},
    {.name = "ScriptValUnderrunNamesTheOperation", .script = "10 ScriptVal -SETN\n",
     .out = {.printed = FAILED("SCRIPT ERROR (ScriptVal -SETN): Argument underrun", 0), .ran = 0}},
    // O: -SETDEFO writes a handle of the game's, which -GETDEFO takes back while it lives.
    {.name = "ScriptValObjectHandleRoundTrip",
     .script = "10 Def x\n20 ScriptVal -GETACHAR -SETDEFO 10 0\n30 CMessage -DEF 10\n"
               "40 ScriptVal -GETDEFO 10 0 -SETTARGETVAL\n",
     .out = {.printed = "@1", .slot = ScriptObjectKind::kPC}},
    {.name = "ScriptValForgedHandle", .script = "10 Def @99\n20 ScriptVal -GETDEFO 10 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (ScriptVal -GETDEFO): Failed to get value from def command line 10 arg 0",
                               1),
             .ran = 0}},
    {.name = "ScriptValAnAddressIsNoHandle", .script = "10 Def 0x7ffc1234\n20 ScriptVal -GETDEFO 10 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (ScriptVal -GETDEFO): Failed to get value from def command line 10 arg 0",
                               1),
             .ran = 0}},
    {.name = "ScriptValStaleHandle",
     .script = "10 Def x\n20 StartCircleIterator PC 1\n30 ScriptVal -GETTARGETVAL -SETDEFO 10 0\n"
               "40 EndCircleIterator\n50 ScriptVal -GETDEFO 10 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (ScriptVal -GETDEFO): Failed to get value from def command line 10 arg 0",
                               4),
             .ran = 0}},
    {.name = "ScriptValNoDefLine", .script = "10 ScriptVal -SETDEFO 77 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (ScriptVal -SETDEFO): Failed to set def command line 77 arg 0 to @0", 0),
             .ran = 0}},
    // Each register takes only its kind.
    {.name = "ScriptValCreatureTakesOnlyACreature", .script = "10 ScriptVal -GETACHAR -SETCREATUREVAL\n",
     .out = {.printed = FAILED("SCRIPT ERROR (ScriptVal -SETCREATUREVAL): Invalid object", 0), .ran = 0}},
    {.name = "ScriptValActiveCharTakesOnlyACharacter", .script = "10 ScriptVal -GETCREATUREVAL -SETACHAR\n",
     .out = {.printed = FAILED("SCRIPT ERROR (ScriptVal -SETACHAR): Invalid object", 0), .ran = 0}},
    {.name = "ScriptValNoArrays", .script = "10 ScriptVal -GETACHAR -GETARRAYVAL 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (ScriptVal -GETARRAYVAL): Invalid object", 0), .ran = 0}},
    {.name = "ScriptValCreatureToPos",
     .script = "10 ScriptVal -CREATURETOPOS\n",
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().context.creature = t.Game().world.creatures->At(1); }},
     .out = {.target = std::make_pair(8, 5)}},

    // Stored values: flags p to p + 3, little-endian, sums wrapping.
    {.name = "StoredValueAdjustAndCheck",
     .script = "10 AdjustStoredValue 10 -5\n20 CheckStoredValue 10 < -4 40\n30 Message no\n40 Message yes\n",
     .out = {.printed = "yes", .flags = {{10, 0xFB}, {11, 0xFF}, {12, 0xFF}, {13, 0xFF}}}},
    {.name = "StoredValueSumWraps", .script = "10 AdjustStoredValue 20 1\n", .in = {.flags = {{20, 0xFF}, {21, 0xFF}, {22, 0xFF}, {23, 0x7F}}},
     .out = {.flags = {{20, 0}, {21, 0}, {22, 0}, {23, 0x80}}}},
    {.name = "StoredValueAtTheListsEnd", .script = "10 AdjustStoredValue 61 2\n20 CheckStoredValue 61 == 2 40\n30 BREAK\n40 Message end\n",
     .out = {.printed = "end", .flags = {{61, 2}, {64, 0}}}},
    {.name = "StoredValuePastTheListsEnd", .script = "10 AdjustStoredValue 62 2\n",
     .out = {.printed = FAILED("SCRIPT ERROR (AdjustStoredValue): Could not get flag", 0), .ran = 0}},
    {.name = "StoredValueCheckPastTheListsEnd", .script = "10 CheckStoredValue 64 == 0 10\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckStoredValue): Could not get flag", 0), .ran = 0}},
    {.name = "StoredValueUnknownCondition", .script = "10 CheckStoredValue 10 <> 0 10\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckStoredValue): Unknown condition: <>", 0), .ran = 0}},
};

// Hands the table to the fixture header's macro under this suite's name, so a new case needs only
// a new row above and no test body of its own. It has to follow the table, whose name it takes as
// an argument. The frame command tests also call their table kCases and do the same with it; the
// unnamed namespace keeps the two apart when both are linked into one program, while the suite
// names differ so that results can be told apart and filtered separately. A row that needs more
// than plain starting values supplies a setUp lambda taking the fixture, as the creature position
// case does.
SCRIPT_COMMAND_CASES(FlagCommandsTest, kCases);

}  // namespace
