// The script command rows. A command is one row, {command, needs, args, handler}: the command
// named by its constant of data/command_words.h, what it needs in play, its arguments by kind,
// and the routine that holds its meaning. The dispatcher
// (script/script_dispatch.h) checks a line against its row before the handler runs and prints
// the underrun and error lines, so the handler reads its arguments through the typed view
// (script/script_arg_view.h) and never counts them itself.
//
// Rows, one for each way of declaring (handlers in the same file, unnamed namespace):
//
//   // InitKWList capacity: a 16-bit number, refused below 1 with the reason's line.
//   {kCmdInitKWList, kScriptNeedsNothing, Args(InRange(kArgS16, 1, INT16_MAX, "Keyword list size %d out of range")),
//    InitKWList},
//   // WaitTime ms [-SYNC|-ASYNC]: the last argument may be missing; a word of a table.
//   {kCmdWaitTime, kScriptNeedsNothing, Args(kArgS32, OneOf(&kWaitTypes)).Optional(1), WaitTime},
//   // Verify tag [-NOT] [-ND]: a tag text, then options of a table, walked by the handler.
//   {kCmdVerify, kScriptNeedsNothing, Args(kArgTagText).Options(&kVerifyOptions), Verify},
//   // CRandom weight tag weight tag ...: two pairs at least, more for the handler to walk.
//   {kCmdCRandom, kScriptNeedsNothing, Args(kArgS16, kArgTagText, kArgS16, kArgTagText).More(), CRandom},
//   // RunCommands tag tag ...: a tail of tags, each refused as a declared one is.
//   {kCmdRunCommands, kScriptNeedsGame, Args(kArgTag).MoreOf(kArgTag), RunCommands},
//   // CreatureDamage id amount [options]: a creature of the map (0: the current one), refused
//   // with the reason when there is none; an amount of the forms it takes, read for the handler
//   // (a refused one arrives as kNone).
//   {kCmdCreatureDamage, kScriptNeedsMap, Args(SlotOf(ScriptObjectKind::kCreature, "Could not get creature %d"),
//                              AmountOf(kAmountDeath | kAmountPercent | kAmountNumber | kAmountDice))
//        .Options(&kDamageOptions), CreatureDamage},
//   // DamageSelectedTarget dice [options]: dice only, a text that is none refused with the reason.
//   {kCmdDamageSelectedTarget, kScriptNeedsMap, Args(AmountOf(kAmountDice, "Invalid amount argument \"%s\""))
//        .Options(&kDsOptions), ...},
//
// and a handler (a game command gets the game; an engine command, ids 1 to 22, only the engine):
//
//   int CreatureDamage(CGame& game, CScriptEngine& engine, const ScriptArgView& args) {
//     CGCreature* creature = args.Slot<CGCreature>(0);  // never nullptr: the row said so
//     ScriptOptionWalk walk = args.Options();            // "Invalid option: %s" is the walk's
//     while (walk.Next()) ...
//     if (walk.Failed()) return 0;
//     const std::int32_t damage = ResolveScriptAmount(args.Amount(1), maxHP);
//     return 1;                                           // Fail is the error exit: 0
//   }
//
// A command whose IDs follow rules of their own (a byte, no error for a missing object) reads
// the number and looks the object up with GetScriptSlotObject (script/script_dispatch.h).
//
// The tables of words:
//
//   constexpr ScriptWordEntry kWaitWords[] = {{"-SYNC", kSync}, {"-ASYNC", kAsync}};
//   constexpr ScriptWordTable kWaitTypes = WordTable(kWaitWords, nullptr);  // another word: kScriptNoWord
//   constexpr ScriptWordEntry kStringWords[] = {{"-PROMPT", 1}, {"-ITAG", 2, 1}};  // -ITAG takes one value
//   constexpr ScriptWordTable kStringOptions = WordTable(kStringWords, "Invalid option: %s");
//   constexpr ScriptWordTable kDirections = WordTable(kDirWords, "Invalid direction %s").ByInitial();
//   constexpr ScriptWordTable kConditions = WordTable(kCondWords, "Invalid condition: %s").Negatable();
//
// A reason that does not take exactly its one value ("%d" for numbers and IDs, "%s" for words)
// does not compile. What a row cannot declare (a condition whose place depends on the count,
// a value behind an option, an "a-b" range, a value list up to the next option) the handler
// reads through the view's Lookup, Range and option walk, whose lines are the rows' own.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/script_object.h"
#include "script/script_amount.h"

class CGame;
class CScriptEngine;
class ScriptArgView;

// What a command needs in play: the dispatcher refuses the line without it. Every game
// command needs the game; the engine's own commands need nothing.
enum ScriptNeeds : std::uint8_t {
  kScriptNeedsNothing = 0,
  kScriptNeedsGame = 1,
  kScriptNeedsMap = 1 | 2,  // the current map and its object lists
  kScriptNeedsPC = 1 | 4,   // the active character
  kScriptNeedsMapPC = 1 | 2 | 4,
};

enum class ScriptArgKind : std::uint8_t {
  kNone,  // no argument: ends a list
  // Numbers, read as atoi reads them; one that does not fit the width is refused.
  kU8,
  kU16,
  kS16,
  kS32,
  kWord,     // one bare word (a state word, a kind word, "PC" ...)
  kText,     // any text; a quoted one arrives without its quotes
  kTag,      // a line ID, 16-bit
  kTagText,  // a tag text: a number, or N or P and a number
  kOneOf,    // a word of the argument's table, compared exactly and with case
  kSlot,     // an object ID of the current map's list of a kind; 0: the script's current one
  kRange,    // "a-b" instance IDs (a single number is a range of one), parsed by the command
  kAmount,   // DEATH, MAX, n, n% or dice, of the forms the row names (script/script_amount.h)
};

constexpr bool IsScriptNumberKind(ScriptArgKind kind) {
  return kind == ScriptArgKind::kU8 || kind == ScriptArgKind::kU16 || kind == ScriptArgKind::kS16 ||
         kind == ScriptArgKind::kS32 || kind == ScriptArgKind::kTag;
}

// Whether a text can hold a number that does not fit the kind: one with more digits than every
// number of the kind has for sure (2 for bytes, 4 for 16 bits, 9 for 32), or a negative one
// for an unsigned kind. Most numbers in scripts are small, and need no more look than this.
inline bool ScriptNumberMayNotFit(const char* text, ScriptArgKind kind) {
  if (!text) return false;
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  int digits = 0;
  while (text[digits] >= '0' && text[digits] <= '9') ++digits;
  if (digits == 0) return false;
  const bool isUnsigned = kind == ScriptArgKind::kU8 || kind == ScriptArgKind::kU16 || kind == ScriptArgKind::kTag;
  if (negative && isUnsigned) return true;
  const int sure = kind == ScriptArgKind::kU8 ? 2 : kind == ScriptArgKind::kS32 ? 9 : 4;
  return digits > sure;
}

// The numbers a field of a number kind holds; a kind that is no number: the 32-bit range.
struct ScriptNumberRange {
  std::int32_t low;
  std::int32_t high;
};
constexpr ScriptNumberRange ScriptWidthRange(ScriptArgKind kind) {
  switch (kind) {
    case ScriptArgKind::kU8:
      return {0, UINT8_MAX};
    case ScriptArgKind::kU16:
    case ScriptArgKind::kTag:
      return {0, UINT16_MAX};
    case ScriptArgKind::kS16:
      return {INT16_MIN, INT16_MAX};
    default:
      return {INT32_MIN, INT32_MAX};
  }
}

// The number kind of a field of type T: the width its numbers must fit.
template <class T>
constexpr ScriptArgKind ScriptKindOf() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return ScriptArgKind::kU8;
  else if constexpr (std::is_same_v<T, std::uint16_t>) return ScriptArgKind::kU16;
  else if constexpr (std::is_same_v<T, std::int16_t>) return ScriptArgKind::kS16;
  else {
    static_assert(std::is_same_v<T, std::int32_t>, "a field of 8, 16 or 32 bits");
    return ScriptArgKind::kS32;
  }
}

// The values an option takes behind its word: how many, and the kind of each that is a number,
// whose field refuses a number that does not fit before the walk's first option does anything.
// Written as a bare count where every value is a text the handler reads itself, or as
//   Values(kArgU16, kArgS32)
// Values a list adds behind the declared ones are of the last one's kind.
struct ScriptValues {
  static constexpr int kMax = 12;  // 5 bits a value
  std::uint8_t count = 0;
  std::uint64_t kinds = 0;  // a value's ScriptArgKind in bits 0-3, bit 4 set when it is cut on purpose

  constexpr ScriptValues() = default;
  constexpr ScriptValues(int n) : count(static_cast<std::uint8_t>(n)) {}
  constexpr ScriptArgKind Kind(int i) const { return static_cast<ScriptArgKind>(Bits(i) & 15); }
  constexpr bool Cut(int i) const { return Bits(i) & 16; }

 private:
  constexpr unsigned Bits(int i) const {
    if (count == 0 || i < 0) return 0;
    return static_cast<unsigned>(kinds >> (5 * (i < count ? i : count - 1)) & 31);
  }
};

// A word of a table and what it stands for; follows: the values the word takes, for options
// in a walk; list: more values may follow, up to the next argument that begins with "-"; as:
// the name its lines give it where that is not the word ("-DEFARGS" fails as "-DEF"). A word
// with more than its word and value is written with designators:
//   {.word = "-POS", .value = kPos, .list = 1}
// The first eight letters of a word in one number: a table compares words by it first.
constexpr std::uint64_t ScriptWordKey(const char* word) {
  std::uint64_t key = 0;
  for (int i = 0; word && i < 8 && word[i]; ++i) key |= std::uint64_t{static_cast<unsigned char>(word[i])} << (8 * i);
  return key;
}

struct ScriptWordEntry {
  const char* word;
  std::int32_t value;
  ScriptValues follows = {};
  std::uint8_t list = 0;
  const char* as = nullptr;
  std::uint64_t key = ScriptWordKey(word);  // never written: it follows the word
};

// What a word that is not in a table, and not a number where the table takes numbers, gives
// where no reason refuses it.
constexpr std::int32_t kScriptNoWord = INT32_MIN;

struct ScriptWordTable {
  const ScriptWordEntry* words;
  std::uint8_t count;
  // A word not in the table: the reason's line ("Invalid option: %s", with the word) and the
  // error exit; nullptr: the word is read as a number when numbers is set, else kScriptNoWord
  // (an option walk hands every such argument back as kScriptNoWord, for the handler to read).
  const char* invalid;
  std::uint8_t numbers;
  std::uint8_t initial = 0;    // only the first letter counts: "NORTH" is "N"
  std::uint8_t negatable = 0;  // a "!" before the word inverts its test; the word is looked up without it
  std::uint8_t valued = 0;     // some word takes a value of a number kind, which a walk checks first

  // The entry of the word, nullptr when it is none of them ("!" is not dropped here).
  const ScriptWordEntry* Find(const char* word) const;
  // The value a text stands for by the rules above, a leading "!" dropped where the table is
  // negatable; 0 when the table refuses the text (the caller prints the invalid line).
  int ValueOf(const char* text, std::int32_t* value) const;

  constexpr ScriptWordTable ByInitial() const {
    ScriptWordTable table = *this;
    table.initial = 1;
    return table;
  }
  constexpr ScriptWordTable Negatable() const {
    ScriptWordTable table = *this;
    table.negatable = 1;
    return table;
  }
};

namespace script_rows {
// Called only while a row or table is built at compile time with a reason that does not take
// exactly the one value its line hands it: such a row does not compile.
void ReasonMustTakeOneValue();
void OneOfNeedsItsTable();
}  // namespace script_rows

// Exactly one conversion of the given kind ("%%" aside): the reasons' texts are formats, and
// a mismatch would read a value that is not there.
constexpr bool ScriptFormatTakesOne(const char* format, char conversion) {
  if (!format) return false;
  int conversions = 0;
  for (const char* at = format; *at; ++at) {
    if (*at != '%') continue;
    ++at;
    if (*at == '%') continue;
    if (*at != conversion) return false;
    ++conversions;
  }
  return conversions == 1;
}

template <std::size_t N>
consteval ScriptWordTable WordTable(const ScriptWordEntry (&words)[N], const char* invalid, bool numbers = false) {
  static_assert(N > 0 && N < 256, "a table of 1 to 255 words");
  if (invalid && !ScriptFormatTakesOne(invalid, 's')) script_rows::ReasonMustTakeOneValue();
  ScriptWordTable table{words, static_cast<std::uint8_t>(N), invalid, static_cast<std::uint8_t>(numbers)};
  for (std::size_t i = 0; i < N; ++i)
    for (int v = 0; v < words[i].follows.count; ++v)
      if (IsScriptNumberKind(words[i].follows.Kind(v)) && !words[i].follows.Cut(v)) table.valued = 1;
  return table;
}

// One declared argument. Build it from the kinds below.
struct ScriptArg {
  ScriptArgKind kind = ScriptArgKind::kNone;
  ScriptObjectKind slot = ScriptObjectKind::kNone;  // kSlot: kCreature, kVehicle, kLocation or kItem
  std::uint8_t ranged = 0;
  std::uint8_t cut = 0;  // a number its field takes cut to the width on purpose: never refused
  std::int32_t min = 0;
  std::int32_t max = 0;
  const ScriptWordTable* words = nullptr;
  std::uint8_t forms = 0;  // kAmount: the ScriptAmountForm bits it takes
  // The reason of the error line: a number out of range ("%d": the number as typed), a slot
  // without its object ("%d": the ID), an amount of no form it takes ("%s": the text).
  // nullptr for a slot: an ID without an object is passed on as nullptr; for an amount: a
  // refused one is passed on as kNone.
  const char* reason = nullptr;
};

inline constexpr ScriptArg kArgU8{ScriptArgKind::kU8};
inline constexpr ScriptArg kArgU16{ScriptArgKind::kU16};
inline constexpr ScriptArg kArgS16{ScriptArgKind::kS16};
inline constexpr ScriptArg kArgS32{ScriptArgKind::kS32};
inline constexpr ScriptArg kArgWord{ScriptArgKind::kWord};
inline constexpr ScriptArg kArgText{ScriptArgKind::kText};
inline constexpr ScriptArg kArgTag{ScriptArgKind::kTag};
inline constexpr ScriptArg kArgTagText{ScriptArgKind::kTagText};
inline constexpr ScriptArg kArgRange{ScriptArgKind::kRange};

// A number that must lie in min .. max; else the reason with the number as typed.
consteval ScriptArg InRange(ScriptArg number, std::int32_t min, std::int32_t max, const char* reason) {
  if (reason && !ScriptFormatTakesOne(reason, 'd')) script_rows::ReasonMustTakeOneValue();
  number.ranged = 1;
  number.min = min;
  number.max = max;
  number.reason = reason;
  return number;
}
// A number whose field keeps only the low bits of what is typed, where that is the command's
// rule: 300 in a byte field is 44.
consteval ScriptArg Cut(ScriptArg number) {
  number.cut = 1;
  return number;
}

template <class... A>
consteval ScriptValues Values(A... values) {
  static_assert(sizeof...(A) > 0 && sizeof...(A) <= ScriptValues::kMax, "1 to 12 values");
  ScriptValues list(static_cast<int>(sizeof...(A)));
  const ScriptArg each[] = {values...};
  for (std::size_t i = 0; i < sizeof...(A); ++i)
    list.kinds |= (static_cast<std::uint64_t>(each[i].kind) | (each[i].cut ? 16u : 0u)) << (5 * i);
  return list;
}

consteval ScriptArg OneOf(const ScriptWordTable* words) {
  if (!words) script_rows::OneOfNeedsItsTable();
  ScriptArg arg{ScriptArgKind::kOneOf};
  arg.words = words;
  return arg;
}
// An amount of the given forms (ScriptAmountForm bits); refused with the reason when given.
consteval ScriptArg AmountOf(unsigned forms, const char* refused = nullptr) {
  if (refused && !ScriptFormatTakesOne(refused, 's')) script_rows::ReasonMustTakeOneValue();
  ScriptArg arg{ScriptArgKind::kAmount};
  arg.forms = static_cast<std::uint8_t>(forms);
  arg.reason = refused;
  return arg;
}
consteval ScriptArg SlotOf(ScriptObjectKind kind, const char* missing = nullptr) {
  if (missing && !ScriptFormatTakesOne(missing, 'd')) script_rows::ReasonMustTakeOneValue();
  ScriptArg arg{ScriptArgKind::kSlot, kind};
  arg.reason = missing;
  return arg;
}

constexpr int kScriptArgMax = 8;  // declared arguments of a row; a longer tail is More()

// The arguments of a row: the declared ones in order, how many of the last ones may be
// missing, and what may follow them.
struct ScriptArgList {
  ScriptArg fixed[kScriptArgMax] = {};
  std::uint8_t count = 0;
  std::uint8_t optional = 0;
  std::uint8_t declared = 0;
  std::uint8_t more = 0;     // a free tail the handler walks
  std::uint8_t checked = 0;  // some declared argument is checked beyond being there
  std::uint8_t beyondNumbers = 0;  // one of them is checked for more than the width of a number
  const ScriptWordTable* options = nullptr;  // the tail is options of this table
  ScriptArg tail = {};                       // MoreOf: the kind of every argument of the tail
  // The word the underrun line names in place of the command's own (DBG says Message).
  const char* underrunAs = nullptr;
  // The word every line of the command names in place of its own (RunCommands says Command).
  const char* namedAs = nullptr;

  constexpr int Required() const { return count - optional; }
  constexpr ScriptArgList Optional(int n) const {
    ScriptArgList list = *this;
    list.optional = static_cast<std::uint8_t>(n < 0 ? 0 : n > count ? count : n);
    return list;
  }
  constexpr ScriptArgList More() const {
    ScriptArgList list = *this;
    list.more = 1;
    return list;
  }
  // A tail of numbers of one kind, each refused as a declared one is when it does not fit.
  constexpr ScriptArgList MoreOf(ScriptArg number) const {
    ScriptArgList list = More();
    list.tail = number;
    list.checked = 1;
    return list;
  }
  constexpr ScriptArgList Options(const ScriptWordTable* table) const {
    ScriptArgList list = More();
    list.options = table;
    return list;
  }
  constexpr ScriptArgList UnderrunAs(const char* word) const {
    ScriptArgList list = *this;
    list.underrunAs = word;
    return list;
  }
  constexpr ScriptArgList NamedAs(const char* word) const {
    ScriptArgList list = *this;
    list.namedAs = word;
    return list;
  }
};

template <class... A>
constexpr ScriptArgList Args(A... args) {
  static_assert(sizeof...(A) <= kScriptArgMax, "more declared arguments than a row holds: use More()");
  ScriptArgList list;
  const ScriptArg each[] = {ScriptArg{}, args...};
  for (std::size_t i = 1; i < sizeof...(A) + 1; ++i) {
    list.fixed[i - 1] = each[i];
    const ScriptArgKind kind = each[i].kind;
    if (each[i].ranged || IsScriptNumberKind(kind) || kind == ScriptArgKind::kRange ||
        kind == ScriptArgKind::kOneOf || kind == ScriptArgKind::kSlot || kind == ScriptArgKind::kAmount)
      list.checked = 1;
    if (each[i].ranged || each[i].cut || (kind != ScriptArgKind::kNone && !IsScriptNumberKind(kind) &&
                                           kind != ScriptArgKind::kWord && kind != ScriptArgKind::kText &&
                                           kind != ScriptArgKind::kTagText))
      list.beyondNumbers = 1;
  }
  list.count = static_cast<std::uint8_t>(sizeof...(A));
  list.declared = 1;
  return list;
}

// 1 done (the script goes on), 0 failed: the handler has printed its line, set ERROR and
// reported the position (ScriptArgView::Fail does all three), and a game command's run ends.
using GameCommandHandler = int (*)(CGame& game, CScriptEngine& engine, const ScriptArgView& args);
using EngineCommandHandler = int (*)(CScriptEngine& engine, const ScriptArgView& args);

// The handler of a row, of either kind; a row is written with the routine's name alone.
struct ScriptCommandHandler {
  constexpr ScriptCommandHandler(GameCommandHandler handler) : game(handler) {}
  constexpr ScriptCommandHandler(EngineCommandHandler handler) : engine(handler) {}
  GameCommandHandler game = nullptr;
  EngineCommandHandler engine = nullptr;
};

struct ScriptCommandEntry {
  std::uint16_t id;
  std::uint8_t needs;
  ScriptArgList args;
  ScriptCommandHandler handler;
};

struct ScriptCommandGroup {
  const char* name;
  const ScriptCommandEntry* entries;
  std::size_t count;
};

// Ids 0 .. 187: the words' ids; 99, 186 (Test) and 187 have no command.
constexpr std::uint16_t kScriptCommandIdLimit = 188;

// The rows as the groups declare them; nullptr for an id without a command.
const ScriptCommandEntry* GetScriptCommandRow(std::uint16_t id);
// The command's word as error lines name it (Message, not its alias M).
const char* GetScriptCommandWord(std::uint16_t id);
// The groups the rows come from, the engine's own first.
const ScriptCommandGroup* const* GetScriptCommandGroups(std::size_t* count);

// The rows one game dispatches through: the declared rows, in which a test or a tool may put
// rows of its own for this game alone. The engine's own commands run without a game, so their
// rows are here to be read, not replaced.
class ScriptCommandTable {
 public:
  ScriptCommandTable();
  ScriptCommandTable(const ScriptCommandTable&) = delete;
  ScriptCommandTable& operator=(const ScriptCommandTable&) = delete;

  const ScriptCommandEntry* Get(std::uint16_t id) const { return id < kScriptCommandIdLimit ? rows_[id] : nullptr; }
  // A copy of the row takes the place of its id's. 0 for an id without a game command.
  int Install(const ScriptCommandEntry& row);
  // Only the handler is replaced: the line is checked against the declared row first.
  int SetHandler(std::uint16_t id, GameCommandHandler handler);
  void Reset();  // the declared rows again

 private:
  std::array<const ScriptCommandEntry*, kScriptCommandIdLimit> rows_{};
  std::vector<std::unique_ptr<ScriptCommandEntry>> installed_;
};
