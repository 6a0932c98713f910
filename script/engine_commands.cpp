// The engine's own commands, one routine each, and their rows.
#include "script/engine_commands.h"

#include <cstdio>
#include <iterator>

#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/random.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/text_utils.h"
#include "platform/keys.h"
#include "data/script_line.h"
#include "script/script_arg_view.h"
#include "script/script_engine.h"
#include "script/script_state.h"
#include "script/script_option_rules.h"

namespace {

int Noop(CScriptEngine&, const ScriptArgView&) { return 1; }

// Without an argument the engine's resultState keeps whatever value it already had, and the script
// is still ended.
int Break(CScriptEngine& engine, const ScriptArgView& args) {
  // BREAK INC ends a trigger script that leaves its trigger active.
  if (args.Has(0)) engine.resultState = static_cast<std::uint8_t>(ScriptStateFromText(args.Arg(0)));
  engine.End();
  return 1;
}

int Goto(CScriptEngine&, const ScriptArgView& args) { return args.JumpText(args.Arg(0)); }

// Only records the count on the engine and returns at once; nothing waits in here.
int WaitTurns(CScriptEngine& engine, const ScriptArgView& args) {
  engine.waitTurns = args.S16(0);
  return 1;
}

enum WaitType : std::int32_t { kWaitSync = 1, kWaitAsync };
constexpr ScriptWordEntry kWaitWords[] = {{"-SYNC", kWaitSync}, {"-ASYNC", kWaitAsync}};
// Another word is no error: the wait blocks.
constexpr ScriptWordTable kWaitTypes = WordTable(kWaitWords, nullptr);

int WaitTime(CScriptEngine&, const ScriptArgView& args) {
  const std::int32_t ms = args.S32(0);
  // The type word is optional. Left out, it means -SYNC, so OneOf is asked only when a word stands
  // there.
  const std::int32_t type = args.Has(1) ? args.OneOf(1) : kWaitSync;
  if (type == kScriptNoWord) args.Warn("Ignoring invalid type: %s", args.Text(1));
  // A negative time does not wait (it would be a wait of nearly fifty days).
  if (ms < 0) return 1;
  // Only -ASYNC takes the first branch; -SYNC and an unrecognised word both land in the blocking
  // one. The casts keep the value because negative times have returned above: -1 as unsigned would
  // be 4294967295 ms.
  if (type == kWaitAsync)
    ASleep(static_cast<unsigned>(ms));
  else
    ASleepBlocking(static_cast<unsigned>(ms));
  return 1;
}

int Message(CScriptEngine&, const ScriptArgView& args) {
  PrintText(args.Text(0));
  return 1;
}

// With debug output off the text is dropped and the command still succeeds, so a script runs the
// same way in both modes.
int Dbg(CScriptEngine&, const ScriptArgView& args) {
  if (IsDebugOutputOn()) PrintText(args.Text(0));
  return 1;
}

// Words stand at even indexes and each one's tag right after it. For A 10 B 20 the first loop
// reads the tags at 1 and 3, then the second adds A with 10 and B with 20. A line with no
// arguments adds nothing and succeeds.
int AddKeyWords(CScriptEngine& engine, const ScriptArgView& args) {
  // Pairs already added stay when a later one fails.
  // Every tag is read before the first keyword is added.
  for (int i = 1; i < args.Count(); i += 2) static_cast<void>(args.Tag(i));
  // The loop above drops what Tag returns; a refused tag shows up only here, while the keyword
  // list is still unchanged.
  if (args.Failed()) return 0;
  for (int i = 0; i < args.Count(); i += 2) {
    const char* word = args.Arg(i);
    // The message counts arguments from 1, the index from 0.
    if (!word) return args.Fail("Empty argument (argument %d)", i + 1);
    // A last word without its tag is not added.
    if (!args.Has(i + 1)) return args.Underrun();
    if (!engine.AddKeyWord(word, args.Tag(i + 1))) return args.Fail("Could not add keyword \"%s\"", word);
  }
  return 1;
}

// Tag 0 is the look-up's "not found", so it is never tried as a jump target.
int DoKeyWord(CScriptEngine& engine, const ScriptArgView& args) {
  const char* word = args.Text(0);
  const std::uint16_t tag = engine.FindKeyWord(word);
  // Both failures end the script.
  if (!tag) {
    args.Fail("Invalid tag for \"%s\"", word);
    engine.End();
  } else if (!engine.GotoTag(tag)) {
    args.Fail("Invalid tag %d", tag);
    engine.End();
  }
  // The result is 1 after a failure too: what Fail returns is dropped, and ending the engine is
  // what stops the script.
  return 1;
}

int DoConvInput(CScriptEngine& engine, const ScriptArgView& args) {
  // The reply stays for the later conversation inputs of this engine.
  if (args.Arg(0)) UpdateAllocString(&engine.noMatch, args.Arg(0));
  engine.ConvInput();
  return 1;
}

// The text of a key for the keyword look-up: arrows by name, printable keys as themselves.
bool KeyText(int key, char* text, std::size_t size) {
  static const struct {
    int key;
    const char* name;
  } kArrows[] = {{plat::kVkLeft, "LEFT"}, {plat::kVkUp, "UP"}, {plat::kVkRight, "RIGHT"}, {plat::kVkDown, "DOWN"}};
  // Arrows are tested before the character path, so an arrow key yields its name even where its
  // code could also pass for a character.
  for (const auto& arrow : kArrows) {
    if (key == arrow.key) {
      std::snprintf(text, size, "%s", arrow.name);
      return true;
    }
  }
  // The cast below would fold a larger code onto an unrelated character: 321 would become 65,
  // which is "A".
  if (key < 0 || key > 255) return false;
  const char c = FilterPrintableChar(static_cast<char>(key));
  if (!c) return false;
  // This path writes two bytes without looking at size, so a caller must supply at least that
  // much. The longest arrow name, RIGHT, needs six; DoKeyInput passes eight.
  text[0] = c;
  text[1] = 0;
  return true;
}

struct KeyInput {
  bool show = false;
};
constexpr ScriptOptionRule<KeyInput> kKeyInputOptions[] = {OptionFlag<&KeyInput::show>("-SHOW")};

// Reads one key and jumps if it is a keyword. A key with no text, or one that is not in the list,
// is no error: the command returns 1 without a jump.
int DoKeyInput(CScriptEngine& engine, const ScriptArgView& args) {
  KeyInput in;
  if (WalkScriptOptions<kKeyInputOptions>(in, args, 0) == kOptionFailed) return 0;
  char text[8];
  if (!KeyText(InputKey(), text, sizeof text)) return 1;
  const std::uint16_t tag = engine.FindKeyWord(text);
  if (!tag) return 1;
  // The key is echoed only once it has matched, and before the jump.
  if (in.show) PrintPrompt("%s", text);
  return args.Jump(tag);
}

// Collects the options of one line. -PROMPT leaves nothing here because it prints during the walk;
// the other fields are read only after the player has typed something that matches no keyword.
struct StringInput {
  CScriptEngine& engine;
  // 0 means that no tag was given, and then an unknown string causes no jump.
  std::uint16_t invalidTag = 0;
  const char* invalidMessage = nullptr;
  bool newline = true;
  bool pause = false;
};

// At once, in option order.
int InputPrompt(StringInput& in, const ScriptArgView&, const ScriptOptionWalk&) {
  // The engine may have no prompt, and a null pointer must not reach %s.
  PrintPrompt("%s", in.engine.prompt ? in.engine.prompt : "");
  return kOptionGoOn;
}
// An empty argument is no message.
int InputInvalidMessage(StringInput& in, const ScriptArgView& args, const ScriptOptionWalk& option) {
  in.invalidMessage = args.Arg(option.At());
  return kOptionGoOn;
}
constexpr ScriptOptionRule<StringInput> kStringInputOptions[] = {
    {"-PROMPT", 0, InputPrompt},
    OptionValue<&StringInput::invalidTag>("-ITAG"),
    {"-IMESSAGE", 1, InputInvalidMessage},
    OptionFlag<&StringInput::newline, false>("-NNL"),
    OptionFlag<&StringInput::pause>("-IPAUSE"),
};

// There are three ways out: an empty line goes on, a keyword jumps to its tag, and anything else
// gets the -IMESSAGE, -IPAUSE and -ITAG treatment, in that order whatever the order of the
// options.
int DoStringInput(CScriptEngine& engine, const ScriptArgView& args) {
  StringInput in{engine};
  if (WalkScriptOptions<kStringInputOptions>(in, args, 0) == kOptionFailed) return 0;
  engine.ResetSteps();
  const char* input = InputLineMode(0, 0);
  // Empty input does not count as an unknown string, so it brings no message, no pause and no
  // -ITAG jump.
  if (!input[0]) return 1;
  if (const std::uint16_t tag = engine.FindKeyWord(input)) return args.Jump(tag);
  if (in.invalidMessage) {
    if (in.newline)
      PrintText(in.invalidMessage);
    else
      PrintPrompt("%s", in.invalidMessage);
  }
  // The pause has to come before the jump, so that the message can be read before the script at
  // the tag prints more.
  if (in.pause) InputKey();
  if (in.invalidTag && !engine.GotoTag(in.invalidTag))
    return args.Fail("Invalid tag %d for \"invalid\" (unknown) string", in.invalidTag);
  return 1;
}

struct Verifying {
  bool invert = false;
  bool strict = false;
};
constexpr ScriptOptionRule<Verifying> kVerifyOptions[] = {OptionFlag<&Verifying::invert>("-NOT"),
                                                          OptionFlag<&Verifying::strict>("-ND")};

// Yes jumps to the tag and no goes on; -NOT swaps the two. The option walk starts at index 1
// because argument 0 is the tag text.
int Verify(CScriptEngine& engine, const ScriptArgView& args) {
  Verifying v;
  if (WalkScriptOptions<kVerifyOptions>(v, args, 1) == kOptionFailed) return 0;
  engine.ResetSteps();
  bool yes = (v.strict ? WaitYesNo() : AskYesNo()) != 0;
  if (v.invert) yes = !yes;
  return yes ? args.JumpText(args.Arg(0)) : 1;
}

struct Pausing {
  bool wait = true;
};
// One more counted line makes the wait below pause even where auto-pause would not.
int PauseCountLine(Pausing&, const ScriptArgView& args, const ScriptOptionWalk&) {
  if (CTextDisplay* display = GetTextDisplay())
    display->CountPauseLine();
  else
    args.Warn("No text display for -APINC");
  return kOptionGoOn;
}
constexpr ScriptOptionRule<Pausing> kPauseOptions[] = {{"-APINC", 0, PauseCountLine},
                                                       OptionFlag<&Pausing::wait, false>("-DONE")};

// -DONE drops the wait but not the counting: "-APINC -DONE" adds a line to the display's count and
// returns without asking for a key.
int Pause(CScriptEngine&, const ScriptArgView& args) {
  Pausing p;
  if (WalkScriptOptions<kPauseOptions>(p, args, 0) == kOptionFailed) return 0;
  if (p.wait) PressAnyKey();
  return 1;
}

int Random(CScriptEngine&, const ScriptArgView& args) {
  const std::int32_t chance = args.S32(0);
  const int roll = RandomInt(1, 100);
  if (IsDebugOutputOn()) PrintMessage("DBG (Random): Rolled %d (chance %d)", roll, chance);
  // The jump is taken when the roll is not above the chance: with chance 30, a roll of 30 jumps
  // and 31 goes on. A chance of 0 never jumps and 100 always does.
  return roll > chance ? 1 : args.Jump(args.Tag(1));
}

// Picks one of several weighted tags by walking running totals. With weights 20, 30 and 50 the sum
// is 100; a roll of 45 passes the first total, 20, and stops at the second, 50, so the second tag
// is taken.
int CRandom(CScriptEngine&, const ScriptArgView& args) {
  const int count = args.Count();
  if (count % 2) return args.Fail("Missing argument");
  // Each weight is 16-bit; the sum is 32-bit, so weights above 32767 in total still work.
  std::int32_t sum = 0;
  for (int i = 0; i < count; i += 2) sum += args.S16(i);
  // A weight refused past the declared ones ends the command before its roll.
  if (args.Failed()) return 0;
  // A sum of zero or less leaves no range to roll in.
  if (sum < 1) return args.Fail("Could not find tag");
  const int roll = RandomInt(1, sum);
  if (IsDebugOutputOn()) PrintMessage("DBG (CRandom): Rolled %d (chance %d)", roll, sum);
  std::int32_t total = 0;
  for (int i = 0; i < count; i += 2) {
    total += args.S16(i);
    // A pair of weight 0 can never be chosen: it leaves the total where it was, still below the
    // roll.
    if (total < roll) continue;
    // "-" in place of a tag gives that share of the rolls to simply going on with the script.
    if (args.IsOption(i + 1, "-")) return 1;
    return args.Jump(args.Tag(i + 1));
  }
  return args.Fail("Could not find tag");
}

int CheckState(CScriptEngine& engine, const ScriptArgView& args) {
  const char* text = args.Text(0);
  const bool differs = text[0] == '!';
  const int state = ScriptStateFromText(differs ? text + 1 : text);
  // Returns without a jump when the comparison goes against the line: without "!" when the states
  // differ (false == false), with "!" when they are equal (true == true).
  if ((engine.prevState == state) == differs) return 1;
  return args.Jump(args.Tag(1));
}

int SetSafety(CScriptEngine& engine, const ScriptArgView& args) {
  engine.SetSafety(args.S16(0));
  return 1;
}

int InitKWList(CScriptEngine& engine, const ScriptArgView& args) {
  if (!engine.InitKWList(args.S16(0))) return args.Fail("Init failed");
  return 1;
}

int Time(CScriptEngine&, const ScriptArgView&) {
  char text[64];
  AFormatTime(text, sizeof text);
  PrintMessage("Time: %s", text);
  return 1;
}

int Ping(CScriptEngine&, const ScriptArgView&) {
  PrintMessage("Script running");
  return 1;
}

}  // namespace

// The array's size is fixed by the last id, so a surplus row does not compile, and a forgotten one
// leaves an empty entry at the end that InIdOrder rejects. A new command needs its id, its routine
// and its row at the matching place.
constexpr ScriptCommandEntry kEngineCommandRows[kLastEngineCommand] = {
    {kCmdNoop, kScriptNeedsNothing, Args(), Noop},
    {kCmdBreak, kScriptNeedsNothing, Args(kArgWord).Optional(1), Break},  // a state word or number
    {kCmdGoto, kScriptNeedsNothing, Args(kArgTagText), Goto},
    {kCmdWaitTurns, kScriptNeedsNothing, Args(kArgS16), WaitTurns},
    {kCmdWaitTime, kScriptNeedsNothing, Args(kArgS32, OneOf(&kWaitTypes)).Optional(1), WaitTime},
    {kCmdMessage, kScriptNeedsNothing, Args(kArgText), Message},  // and its alias M
    {kCmdDbg, kScriptNeedsNothing, Args(kArgText).UnderrunAs("Message"), Dbg},  // its underrun names Message
    {kCmdAddKeyWords, kScriptNeedsNothing, Args(kArgWord, kArgTag).Optional(1).More(), AddKeyWords},  // word, tag, ...
    {kCmdDoKeyWord, kScriptNeedsNothing, Args(kArgWord), DoKeyWord},
    {kCmdDoConvInput, kScriptNeedsNothing, Args(kArgText).Optional(1), DoConvInput},  // the no-match reply
    {kCmdDoKeyInput, kScriptNeedsNothing, Args().Options(ScriptOptionWords<kKeyInputOptions>), DoKeyInput},
    {kCmdDoStringInput, kScriptNeedsNothing, Args().Options(ScriptOptionWords<kStringInputOptions>), DoStringInput},
    {kCmdVerify, kScriptNeedsNothing, Args(kArgTagText).Options(ScriptOptionWords<kVerifyOptions>), Verify},
    {kCmdPause, kScriptNeedsNothing, Args().Options(ScriptOptionWords<kPauseOptions>), Pause},
    {kCmdRandom, kScriptNeedsNothing, Args(kArgS32, kArgTag), Random},  // chance in percent, tag
    {kCmdCRandom, kScriptNeedsNothing, Args(kArgS16, kArgTagText, kArgS16, kArgTagText).More(), CRandom},
    {kCmdCheckState, kScriptNeedsNothing, Args(kArgWord, kArgTag), CheckState},  // state, "!" before it negates
    {kCmdSetSafety, kScriptNeedsNothing, Args(kArgS16), SetSafety},
    {kCmdInitKWList, kScriptNeedsNothing, Args(InRange(kArgS16, 1, INT16_MAX, "Keyword list size %d out of range")), InitKWList},
    {kCmdDef, kScriptNeedsNothing, Args().More(), Noop},  // Def: a line that only holds values
    {kCmdTime, kScriptNeedsNothing, Args(), Time},
    {kCmdPing, kScriptNeedsNothing, Args(), Ping},
};

namespace {

// Looked up by position: the row of id n stands at n - 1.
constexpr bool InIdOrder() {
  for (std::size_t i = 0; i < std::size(kEngineCommandRows); ++i)
    if (kEngineCommandRows[i].id != i + 1) return false;
  return true;
}
// A row out of place would run another command's routine under this id, so the order is checked
// when the program is built.
static_assert(InIdOrder(), "one row per engine command, in id order");

}  // namespace

// A const object at namespace scope is private to its file by default; the extern declaration in
// the header is what lets other files link to this one and to the rows.
const ScriptCommandGroup kEngineCommands = {"engine", kEngineCommandRows, std::size(kEngineCommandRows)};
