// The road of a line to its handler: the check against the declared row (each kind missing,
// of the wrong kind, out of range and extra; optional arguments; what play must hold), the
// view the handler reads, the option walk, and the same rows under a script, a single line
// (the plug-in call-back's and the script console's road) and the game's own rows.
#include "script/script_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/creature.h"
#include "data/item.h"
#include "data/script_line.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "script/script_state.h"
#include "support/demo_game_fixture.h"
#include "support/script_fixture.h"

namespace {

constexpr std::uint16_t kScript = 179;  // the row the cases install, so lines say "Script"

constexpr ScriptWordEntry kPlaceWords[] = {{"PC", 1}, {"TARGET", 2}};
constexpr ScriptWordTable kPlaces = WordTable(kPlaceWords, "Invalid position %s");
constexpr ScriptWordEntry kColourWords[] = {{"RED", 4}, {"BLUE", 6}};
constexpr ScriptWordTable kColours = WordTable(kColourWords, nullptr, true);
constexpr ScriptWordEntry kModeWords[] = {{"-SYNC", 1}};
constexpr ScriptWordTable kModes = WordTable(kModeWords, nullptr);
constexpr ScriptWordEntry kOptionWords[] = {{"-NOT", 1}, {"-POS", 2, Values(kArgS16, kArgS16)}, {"-TAG", 3, 1}};
constexpr ScriptWordTable kOptions = WordTable(kOptionWords, "Invalid option: %s");
constexpr ScriptWordTable kMixed = WordTable(kOptionWords, nullptr);

std::string seen;
int handled = 0;

std::string SlotName(const void* object, CGame& game) {
  if (!object) return "none";
  if (object == game.context.creature) return "current";
  if (object == game.context.object.Get<CGItem>()) return "object";
  return "listed";
}

// What the handler read, argument by argument as the row declares them ("-" missing), then
// the free tail ("+" and the text), or the walk of its options.
int Record(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  ++handled;
  seen.clear();
  const ScriptArgList& list = args.Row().args;
  for (int i = 0; i < list.count; ++i) {
    if (i) seen += ' ';
    if (!args.Has(i)) {
      seen += '-';
      continue;
    }
    switch (list.fixed[i].kind) {
      case ScriptArgKind::kU8: seen += std::to_string(args.U8(i)); break;
      case ScriptArgKind::kU16: seen += std::to_string(args.U16(i)); break;
      case ScriptArgKind::kS16: seen += std::to_string(args.S16(i)); break;
      case ScriptArgKind::kS32: seen += std::to_string(args.S32(i)); break;
      case ScriptArgKind::kTag: seen += std::to_string(args.Tag(i)); break;
      case ScriptArgKind::kOneOf:
        seen += args.OneOf(i) == kScriptNoWord ? "noword" : std::to_string(args.OneOf(i));
        break;
      case ScriptArgKind::kSlot:
        seen += SlotName(args.Slot<CGCreature>(i) ? static_cast<void*>(args.Slot<CGCreature>(i))
                                                  : static_cast<void*>(args.Slot<CGItem>(i)),
                         game);
        break;
      case ScriptArgKind::kAmount: {
        const ScriptAmount& amount = args.Amount(i);
        seen += amount.kind == ScriptAmountKind::kNone ? "refused" : "amount";
        seen += ":" + std::to_string(amount.number);
        if (amount.kind == ScriptAmountKind::kDice)
          seen += "d" + std::to_string(amount.sides) + "+" + std::to_string(amount.add);
        break;
      }
      default: seen += args.Text(i); break;
    }
  }
  if (list.options) {
    ScriptOptionWalk walk = args.Options();
    while (walk.Next()) {
      seen += std::string(seen.empty() ? "" : " ") + walk.Option() + "=" +
              (walk.Value() == kScriptNoWord ? "text" : std::to_string(walk.Value()));
      if (walk.Value() == 2) seen += "@" + std::string(args.Text(walk.At())) + "," + args.Text(walk.At() + 1);
    }
    if (walk.Failed()) return 0;
  } else {
    for (int i = list.count; i < args.Count(); ++i) seen += " +" + std::string(args.Text(i));
  }
  return 1;
}

struct RowCase {
  const char* name;
  ScriptArgList args;
  std::vector<const char*> line;
  const char* printed;  // "" nothing
  const char* seen;     // nullptr: the handler must not run
  std::uint8_t needs = kScriptNeedsGame;
  bool walkFails = false;  // the fault is found by the handler's walk of its options
};

void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

#define UNDERRUN "SCRIPT ERROR (Script): Argument underrun\nSCRIPT ERROR: Line 0"
#define REFUSED(part, number, range) "SCRIPT ERROR (Script" part "): " number " refused: outside " range "\nSCRIPT ERROR: Line 0"

const RowCase kRowCases[] = {
    // Numbers: atoi's rules, and each must fit its width; no range unless the row gives one.
    {"NumbersOfTheirWidth", Args(kArgU8, kArgU16, kArgS16, kArgS32, kArgU16, kArgS32),
     {"255", "65535", "-32768", "12abc", "0", "abc"}, "", "255 65535 -32768 12 0 0"},
    {"ATagIsALineId", Args(kArgTag, kArgTagText), {"65535", "N20"}, "", "65535 N20"},
    // One that does not fit is refused as it was typed, and the handler never runs.
    {"AByteOf300", Args(kArgU8), {"300"}, REFUSED("", "300", "0 to 255"), nullptr},
    {"ANegativeID", Args(kArgU16), {"-1"}, REFUSED("", "-1", "0 to 65535"), nullptr},
    {"AShortPastItsTop", Args(kArgS16), {"40000"}, REFUSED("", "40000", "-32768 to 32767"), nullptr},
    {"AnIntPastItsTop", Args(kArgS32), {"2147483648"}, REFUSED("", "2147483648", "-2147483648 to 2147483647"), nullptr},
    {"ANumberPast64Bits", Args(kArgS32), {"99999999999999999999"},
     REFUSED("", "(past 2^63)", "-2147483648 to 2147483647"), nullptr},
    {"ATagPastTheLineIDs", Args(kArgTag), {"70000"}, REFUSED("", "70000", "0 to 65535"), nullptr},
    {"TheDigitsBeforeALetter", Args(kArgWord, kArgU16), {"PC", "70000abc"}, REFUSED("", "70000", "0 to 65535"), nullptr},
    {"ATailOfTags", Args(kArgTag).MoreOf(kArgTag), {"1", "2", "70000"}, REFUSED("", "70000", "0 to 65535"), nullptr},
    {"ARangeOfIDs", Args(kArgRange), {"3-70000"}, REFUSED("", "70000", "0 to 65535"), nullptr},
    {"AnOptionsValue", Args(kArgTag).Options(&kOptions), {"20", "-NOT", "-POS", "3", "40000"},
     REFUSED(" -POS", "40000", "-32768 to 32767"), nullptr, kScriptNeedsGame, true},
    // A field that takes the low bits on purpose takes them.
    {"ANumberCutOnPurpose", Args(Cut(kArgU8)), {"300"}, "", "44"},
    {"TextsAndWordsArriveAsTheyAre", Args(kArgWord, kArgText, kArgRange), {"PC", "50% off", "3-7"}, "",
     "PC 50% off 3-7"},
    // Amounts: read as the forms the row names; a refused one is passed on unless a reason
    // refuses it, and an optional one may be missing.
    {"AnAmountOfItsForms", Args(kArgWord, AmountOf(kAmountDice)), {"PC", "2d6+1"}, "", "PC amount:2d6+1"},
    {"ARefusedAmountPassedOn", Args(AmountOf(kAmountNumber | kAmountDice)), {"3d"}, "", "refused:3"},
    {"ARefusedAmountWithAReason", Args(AmountOf(kAmountDice, "Invalid amount argument \"%s\"")), {"6"},
     "SCRIPT ERROR (Script): Invalid amount argument \"6\"\nSCRIPT ERROR: Line 0", nullptr},
    {"AnOptionalAmountMissing", Args(kArgU16, AmountOf(kAmountDice, "Invalid amount %s")).Optional(1), {"2"},
     "", "2 -"},
    // Missing: the underrun line, and the handler never runs.
    {"AMissingArgumentIsAnUnderrun", Args(kArgU16, kArgTag), {"5"}, UNDERRUN, nullptr},
    {"NoArgumentsAtAll", Args(kArgWord), {}, UNDERRUN, nullptr},
    // Extra arguments are the handler's to read or to leave.
    {"ExtraArgumentsAreLeftToTheHandler", Args(kArgU16), {"5", "6", "seven"}, "", "5 +6 +seven"},
    {"NoDeclaredArgumentsTakesExtras", Args(), {"x"}, "", " +x"},
    // Optional: looked at only when the count reaches them.
    {"AnOptionalArgumentMayBeMissing", Args(kArgU16, kArgWord, kArgTag).Optional(2), {"5"}, "", "5 - -"},
    {"AnOptionalArgumentThatIsThere", Args(kArgU16, kArgWord, kArgTag).Optional(2), {"5", "X"}, "", "5 X -"},
    {"TheRequiredOnesStillCount", Args(kArgU16, kArgWord, kArgTag).Optional(2), {}, UNDERRUN, nullptr},
    // Out of range: the reason with the number as typed.
    {"ANumberInItsRange", Args(InRange(kArgS16, 1, 5, "Radius %d out of range")), {"5"}, "", "5"},
    {"ANumberBelowItsRange", Args(InRange(kArgS16, 1, 5, "Radius %d out of range")), {"0"},
     "SCRIPT ERROR (Script): Radius 0 out of range\nSCRIPT ERROR: Line 0", nullptr},
    {"TheRangeIsTestedAsTyped", Args(InRange(kArgS16, 1, 5, "Radius %d out of range")), {"65537"},
     "SCRIPT ERROR (Script): Radius 65537 out of range\nSCRIPT ERROR: Line 0", nullptr},
    {"AnOptionalRangedNumberMissing", Args(kArgU16, InRange(kArgU8, 1, 8, "Range %d")).Optional(1), {"2"}, "",
     "2 -"},
    {"ARangeWithoutReasonSaysValue", Args(InRange(kArgU8, 1, 8, nullptr)), {"9"},
     "SCRIPT ERROR (Script): Value out of range (9)\nSCRIPT ERROR: Line 0", nullptr},
    // Words of a table: exact and with case; another word is refused, read as a number, or
    // handed on as no word, as the table says.
    {"AWordOfTheTable", Args(OneOf(&kPlaces)), {"TARGET"}, "", "2"},
    {"AWordOfTheWrongCase", Args(OneOf(&kPlaces)), {"pc"},
     "SCRIPT ERROR (Script): Invalid position pc\nSCRIPT ERROR: Line 0", nullptr},
    {"ANumberWhereTheTableTakesNumbers", Args(OneOf(&kColours), OneOf(&kColours), OneOf(&kColours)),
     {"RED", "7", "PINK"}, "", "4 7 0"},
    {"AnotherWordIsNoWord", Args(OneOf(&kModes), OneOf(&kModes)), {"-SYNC", "-FAST"}, "", "1 noword"},
    {"TheFirstFaultIsTheOneReported", Args(InRange(kArgS16, 1, 5, "Radius %d out of range"), OneOf(&kPlaces)),
     {"9", "pc"}, "SCRIPT ERROR (Script): Radius 9 out of range\nSCRIPT ERROR: Line 0", nullptr},
    // Slots: without a map's lists there is no object; a reason refuses that.
    {"ASlotWithoutItsObject", Args(SlotOf(ScriptObjectKind::kCreature)), {"3"}, "", "none"},
    {"ASlotThatMustHaveItsObject", Args(SlotOf(ScriptObjectKind::kCreature, "Could not get creature %d")), {"3"},
     "SCRIPT ERROR (Script): Could not get creature 3\nSCRIPT ERROR: Line 0", nullptr},
    // What play must hold; the count comes first.
    {"AMapNeededAndNone", Args(kArgU16), {"1"}, "SCRIPT ERROR (Script): No game in play\nSCRIPT ERROR: Line 0",
     nullptr, kScriptNeedsMap},
    {"ACharacterNeededAndNone", Args(), {}, "SCRIPT ERROR (Script): No game in play\nSCRIPT ERROR: Line 0", nullptr,
     kScriptNeedsPC},
    {"TheUnderrunBeforeTheNeed", Args(kArgU16), {}, UNDERRUN, nullptr, kScriptNeedsMap},
    // Options walked left to right with their values.
    {"OptionsWithTheirValues", Args(kArgTag).Options(&kOptions), {"20", "-POS", "3", "4", "-NOT", "-TAG", "9"},
     "", "20 -POS=2@3,4 -NOT=1 -TAG=3"},
    {"AnOptionWithoutItsValues", Args(kArgTag).Options(&kOptions), {"20", "-NOT", "-POS", "3"},
     "SCRIPT ERROR (Script -POS): Argument underrun\nSCRIPT ERROR: Line 0", nullptr, kScriptNeedsGame, true},
    {"AnOptionNotInTheTable", Args(kArgTag).Options(&kOptions), {"20", "-NOT", "-FAST"},
     "SCRIPT ERROR (Script): Invalid option: -FAST\nSCRIPT ERROR: Line 0", nullptr, kScriptNeedsGame, true},
    {"TextsBetweenOptions", Args().Options(&kMixed), {"You have", "-NOT", "gold"}, "",
     "You have=text -NOT=1 gold=text"},
};

class ScriptArgRowsTest : public ScriptTest, public ::testing::WithParamInterface<RowCase> {};

// Each case runs as the plug-in call-back and the script console run a line.
TEST_P(ScriptArgRowsTest, ChecksTheLineAgainstItsRow) {
  const RowCase& c = GetParam();
  ASSERT_EQ(game->scriptCommands.Install({kScript, c.needs, c.args, Record}), 1);
  CScriptLine line;
  line.SetCommandID(kScript);
  ASSERT_EQ(line.InitArgs(static_cast<int>(c.line.size())), 1);
  for (std::size_t i = 0; i < c.line.size(); ++i) line.SetArgCopy(static_cast<int>(i), c.line[i]);
  handled = 0;
  seen = "(not run)";

  const int result = game->RunScriptCommand(&game->engine, &line, 0);
  EXPECT_EQ(Printed(), c.printed);
  EXPECT_EQ(result, c.seen ? 1 : 0);
  EXPECT_EQ(game->engine.resultState, c.seen ? 0 : 1);
  if (c.seen) {
    EXPECT_EQ(seen, c.seen);
  } else {
    EXPECT_EQ(handled, c.walkFails ? 1 : 0) << "what the handler saw: " << seen;
  }
}

std::string CaseName(const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Kinds, ScriptArgRowsTest, ::testing::ValuesIn(kRowCases), CaseName);

class ScriptDispatchTest : public ScriptTest {};

// The engine's own commands and a game command through one row each: in a script, where a
// game command's fault ends the run and an engine command's does not; as a single line; and
// read back through the game's rows.
TEST_F(ScriptDispatchTest, AScriptASingleLineAndTheGamesRowsMeetTheSameRows) {
  ASSERT_EQ(game->scriptCommands.Install({kScript, kScriptNeedsGame, Args(kArgU16, kArgTag), Record}), 1);
  WriteScript(90, "10 Message\n20 Message hello\n30 Script 7\n40 Message never\n");
  EXPECT_EQ(game->RunScriptByID(90, kScriptTypeNone), 0);
  EXPECT_EQ(Printed(),
            "SCRIPT ERROR (Message): Argument underrun\nSCRIPT ERROR: Line 0\nhello\n"
            "SCRIPT ERROR (Script): Argument underrun\nSCRIPT ERROR: Line 2\nERROR (RunScript): Could not run script");

  display->Clear();
  WriteScript(91, "10 M \"from a script\"\n20 Script 7 40\n");
  EXPECT_EQ(game->RunScriptByID(91, kScriptTypeNone), 1);
  EXPECT_EQ(Printed(), "from a script");
  EXPECT_EQ(seen, "7 40");

  struct Single {
    std::uint16_t id;
    std::vector<const char*> args;
    int result;
    int state;
    const char* printed;
  };
  const Single singles[] = {
      {6, {"single"}, 1, 0, "single"},
      // An engine command's fault leaves the line done: the state says ERROR.
      {6, {}, 1, 1, "SCRIPT ERROR (Message): Argument underrun\nSCRIPT ERROR: Line 0"},
      {kScript, {"8", "50"}, 1, 0, ""},
      {kScript, {"8"}, 0, 1, "SCRIPT ERROR (Script): Argument underrun\nSCRIPT ERROR: Line 0"},
  };
  game->engine.Reset();  // no script attached: positions at 0, as for the console's lines
  for (const Single& s : singles) {
    SCOPED_TRACE(s.id);
    display->Clear();
    CScriptLine line;
    line.SetCommandID(s.id);
    ASSERT_EQ(line.InitArgs(static_cast<int>(s.args.size())), 1);
    for (std::size_t i = 0; i < s.args.size(); ++i) line.SetArgCopy(static_cast<int>(i), s.args[i]);
    EXPECT_EQ(game->RunScriptCommand(&game->engine, &line, 1), s.result);
    EXPECT_EQ(Printed(), s.printed);
    EXPECT_EQ(game->engine.resultState, s.state);
  }
  EXPECT_EQ(seen, "8 50");

  const ScriptCommandEntry* message = game->scriptCommands.Get(6);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message, GetScriptCommandRow(6));
  EXPECT_EQ(message->args.count, 1);
  EXPECT_EQ(message->args.fixed[0].kind, ScriptArgKind::kText);
  EXPECT_NE(message->handler.engine, nullptr);
}

int FailAndGoOn(CGame&, CScriptEngine&, const ScriptArgView& args) {
  args.Fail("Called command failed");
  return 1;
}

// A row may name its lines by another word; an error exit ends the run even where the
// handler goes on to return 1.
TEST_F(ScriptDispatchTest, TheRowsWordAndTheErrorExitHold) {
  ASSERT_EQ(game->scriptCommands.Install({kScript, kScriptNeedsGame, Args(kArgU16).NamedAs("Command"), FailAndGoOn}), 1);
  CScriptLine line;
  line.SetCommandID(kScript);
  EXPECT_EQ(game->RunScriptCommand(&game->engine, &line, 0), 0);
  EXPECT_EQ(Printed(), "SCRIPT ERROR (Command): Argument underrun\nSCRIPT ERROR: Line 0");
  display->Clear();
  ASSERT_EQ(line.InitArgs(1), 1);
  line.SetArgCopy(0, "10");
  EXPECT_EQ(game->RunScriptCommand(&game->engine, &line, 0), 0);
  EXPECT_EQ(Printed(), "SCRIPT ERROR (Command): Called command failed\nSCRIPT ERROR: Line 0");
  EXPECT_EQ(game->engine.resultState, kScriptError);
}

// Slots and needs where play holds them: the demo's overworld with its creatures.
class ScriptArgRowsInPlayTest : public DemoGameTest {
 protected:
  int Run(std::uint8_t needs, const ScriptArgList& args, std::vector<const char*> texts) {
    EXPECT_EQ(game->scriptCommands.Install({kScript, needs, args, Record}), 1);
    CScriptLine line;
    line.SetCommandID(kScript);
    line.InitArgs(static_cast<int>(texts.size()));
    for (std::size_t i = 0; i < texts.size(); ++i) line.SetArgCopy(static_cast<int>(i), texts[i]);
    display->Clear();
    seen = "(not run)";
    // The map's start script ran on the game's engine: a single line reports its own place.
    game->engine.currentPos = 0;
    return game->RunScriptCommand(&game->engine, &line, 0);
  }
};

TEST_F(ScriptArgRowsInPlayTest, SlotsNameTheMapsObjectsAndZeroTheCurrentOne) {
  ASSERT_NE(StartWithDefaultCharacter(), nullptr) << AllText();
  ASSERT_NE(game->world.creatures, nullptr);
  int listed = 0;
  for (int id = 1; id <= game->world.creatures->GetCount() && !listed; ++id)
    if (game->world.creatures->At(id)) listed = id;
  ASSERT_NE(listed, 0) << "the overworld has creatures";
  const int missing = game->world.creatures->GetCount() + 1;
  const std::string listedId = std::to_string(listed);
  const std::string missingId = std::to_string(missing);
  const ScriptArgList creature = Args(SlotOf(ScriptObjectKind::kCreature, "Could not get creature %d"));

  EXPECT_EQ(Run(kScriptNeedsMap | kScriptNeedsPC, creature, {listedId.c_str()}), 1) << AllText();
  EXPECT_EQ(seen, "listed");
  EXPECT_EQ(Run(kScriptNeedsMap, creature, {missingId.c_str()}), 0);
  EXPECT_EQ(AllText(), "ERROR (CVPList::Get): Position out of range: " + std::to_string(missing - 1) +
                           "\nSCRIPT ERROR (Script): Could not get creature " + missingId + "\nSCRIPT ERROR: Line 0\n");
  EXPECT_EQ(Run(kScriptNeedsMap, creature, {"0"}), 0) << "no current creature";
  game->context.creature = game->world.creatures->At(listed);
  EXPECT_EQ(Run(kScriptNeedsMap, creature, {"0"}), 1);
  EXPECT_EQ(seen, "current");
  game->context.creature = nullptr;

  // Item 0 is the item in the script-object slot, and only an item counts.
  CGItem item;
  game->context.object.Set(&item);
  EXPECT_EQ(Run(kScriptNeedsMap, Args(SlotOf(ScriptObjectKind::kItem), SlotOf(ScriptObjectKind::kVehicle)), {"0", "0"}),
            1);
  EXPECT_EQ(seen, "object none");
  game->context.object.Set(game->world.creatures->At(listed));
  EXPECT_EQ(Run(kScriptNeedsMap, Args(SlotOf(ScriptObjectKind::kItem)), {"0"}), 1);
  EXPECT_EQ(seen, "none");
  game->context.object.Clear();
}

}  // namespace
