// The typed view a command handler reads its line through: the arguments as the row declares
// them (numbers of their width, words, tags, table words, map objects, amounts), the command's
// own error exits, and a walk over options. The dispatcher has checked the line against the
// row before the handler sees the view, so every declared argument that must be there is, and
// every declared number fits its field.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "data/script_line.h"
#include "script/script_command_table.h"
#include "script/script_number.h"

class CScriptEngine;
class ScriptOptionWalk;

// A range "a-b" as the commands read it: a single number is a range of one, and a last below
// the first is raised to it. An unreadable text is 0-0.
struct ScriptRange {
  std::int32_t low = 0;
  std::int32_t high = 0;
};

// A number as atoi reads it, cut to the width of a number kind (kU8, kU16, kTag, kS16; any
// other kind is 32-bit).
std::int32_t ScriptNumberAtWidth(const char* text, ScriptArgKind width);

// Its reads are inline: a script runs millions of lines, and the view must cost no more than
// the line reads it replaces.
class ScriptArgView {
 public:
  ScriptArgView(CScriptEngine& engine, CScriptLine& line, const ScriptCommandEntry& row)
      : engine_(engine), line_(line), row_(row) {}

  int Count() const { return line_.argCount; }
  bool Has(int i) const { return i >= 0 && i < line_.argCount; }
  const char* Arg(int i) const { return Has(i) ? line_.args[i] : nullptr; }  // nullptr past the last or when empty
  const char* Text(int i) const {  // "" there
    const char* text = Arg(i);
    return text ? text : "";
  }
  const char* Word(int i) const { return Text(i); }
  // Numbers as atoi reads them; 0 past the last argument. One that does not fit the width is
  // refused with the command's line, the error exit, and read cut to the width. A declared
  // number was refused by the dispatcher before the handler ran, so only one read beyond the
  // row's declarations is refused this late.
  std::uint8_t U8(int i) const { return static_cast<std::uint8_t>(Number(i, ScriptArgKind::kU8)); }
  std::uint16_t U16(int i) const { return static_cast<std::uint16_t>(Number(i, ScriptArgKind::kU16)); }
  std::int16_t S16(int i) const { return static_cast<std::int16_t>(Number(i, ScriptArgKind::kS16)); }
  std::int32_t S32(int i) const { return Number(i, ScriptArgKind::kS32); }
  std::uint16_t Tag(int i) const { return static_cast<std::uint16_t>(Number(i, ScriptArgKind::kTag)); }
  // The same at the width of a field of type T.
  template <class T>
  T NumberAs(int i) const {
    return static_cast<T>(Number(i, ScriptKindOf<T>()));
  }
  // A number its field takes cut to the width on purpose, for an option's value declared Cut
  // (a declared argument that is Cut is read so by the readers above).
  std::uint8_t U8Cut(int i) const { return ScriptByte(Arg(i)); }
  // Any number of the line, or one inside an argument (behind a sign or a letter), at a width:
  // what does not fit is refused as above.
  std::int32_t NumberIn(const char* text, ScriptArgKind width) const;
  const char* TagText(int i) const { return Text(i); }
  // The value of a OneOf argument's word (or its number, or kScriptNoWord, as its table says);
  // 0 when it is missing or not declared OneOf.
  std::int32_t OneOf(int i) const { return Declared(i, ScriptArgKind::kOneOf) ? values_[i] : 0; }
  // The object of a slot argument of T's kind; nullptr when there is none or the argument
  // is not such a slot.
  template <class T>
  T* Slot(int i) const {
    return Declared(i, ScriptArgKind::kSlot) && row_.args.fixed[i].slot == ScriptObjectKindOf<T>::kKind
               ? static_cast<T*>(objects_[i])
               : nullptr;
  }
  // The amount an amount argument was read as; kNone when the reader refused it, when it is
  // missing or when the argument is not declared an amount.
  const ScriptAmount& Amount(int i) const {
    return Declared(i, ScriptArgKind::kAmount) && i == amountAt_ ? amount_ : kScriptAmountRefused;
  }
  // Options are compared exactly, with case.
  bool IsOption(int i, const char* option) const;
  // The argument begins with "!" (which a negatable table drops when it looks the word up).
  bool Negated(int i) const { return Text(i)[0] == '!'; }
  // An "a-b" argument at the width of a number kind: kU16 for instance IDs and flag ranges
  // ("%hu-%hu"), kS16 for coordinates, kS32 for values.
  ScriptRange Range(int i, ScriptArgKind width = ScriptArgKind::kU16) const;
  // A word of a table at any place (a condition, a value behind an option): 1 with its value,
  // or 0 after the table's invalid line, named "(<command> <label>)" when a label is given.
  int Lookup(int i, const ScriptWordTable& table, std::int32_t* value, const char* label = nullptr) const;
  // The options of the row's table from the first argument behind the declared ones, or from
  // the given one; or of another table (a sub-command's, a second pass).
  ScriptOptionWalk Options() const;
  ScriptOptionWalk Options(int from) const;
  ScriptOptionWalk Options(int from, const ScriptWordTable* table) const;

  // The error exits: the line "SCRIPT ERROR (<command>): <reason>", ERROR, the line report; 0.
  // A game command that took one gives 0 whatever its handler returns.
  int Fail(const char* format, ...) const __attribute__((format(printf, 2, 3)));
  // The same for a part of the command: "SCRIPT ERROR (<command> <label>): <reason>"
  // ("Set PCSP", "MakeMapObj Item TRTAB", "SetItem INV").
  int FailIn(const char* label, const char* format, ...) const __attribute__((format(printf, 3, 4)));
  // The same line where the command goes on: the line only, no error exit.
  void Warn(const char* format, ...) const __attribute__((format(printf, 2, 3)));
  void WarnIn(const char* label, const char* format, ...) const __attribute__((format(printf, 3, 4)));
  // "SCRIPT ERROR (<command>): Argument underrun", or with an option "(<command> <option>)".
  int Underrun(const char* option = nullptr) const;
  // Jumps, with the "Invalid tag" lines: a line ID ("%d"), a tag text ("%s"). None once an
  // error exit was taken: a refused number has given its line.
  int Jump(std::uint16_t tag) const;
  int JumpText(const char* tag) const;
  // 1 once an error exit has been taken on this line.
  int Failed() const { return failed_; }

  const char* Command() const;  // the command's word, or the word its row names it by
  CScriptEngine& Engine() const { return engine_; }
  CScriptLine& Line() const { return line_; }
  const ScriptCommandEntry& Row() const { return row_; }

  // Whether some argument of the line holds a number that may not fit a byte field (three
  // digits or more, or a minus): without one no number of the line needs its width checked.
  // The line keeps the answer until its arguments change.
  bool MayHoldWideNumbers() const {
    if (line_.wideNumbers < 0) line_.wideNumbers = ScanForWideNumbers() ? 1 : 0;
    return line_.wideNumbers != 0;
  }

  // The refusal of a number that does not fit its field: "SCRIPT ERROR (<command>[ <label>]):
  // <number> refused: outside <low> to <high>", the error exit.
  int RefuseNumber(const FileNumber& number, ScriptArgKind width, const char* label = nullptr) const;

  // For the dispatcher, which sets every present argument of these kinds as it checks them.
  void SetOneOf(int i, std::int32_t value) { values_[i] = value; }
  // A number that fits its declared field, read once.
  void SetNumber(int i, std::int32_t value) {
    values_[i] = value;
    numbers_ = static_cast<std::uint8_t>(numbers_ | 1u << i);
  }
  void SetSlot(int i, void* object) { objects_[i] = object; }
  // A row declares one amount at most.
  void SetAmount(int i, const ScriptAmount& amount) {
    amount_ = amount;
    amountAt_ = static_cast<std::int8_t>(i);
  }

 private:
  friend class ScriptOptionWalk;
  // The one form of every error line: "SCRIPT ERROR (<command>[ <label>][ <part>]): <reason>",
  // printed with the error exit or alone.
  int Report(const char* label, const char* part, const char* format, va_list values, bool exit = true) const;

  // Present and declared of that kind: only then has the dispatcher set its value.
  bool Declared(int i, ScriptArgKind kind) const {
    return Has(i) && i < row_.args.count && row_.args.fixed[i].kind == kind;
  }
  std::int32_t Number(int i, ScriptArgKind width) const {
    const ScriptNumberRange range = ScriptWidthRange(width);
    if (i >= 0 && i < kScriptArgMax && (numbers_ >> i & 1u)) {
      const std::int32_t value = values_[i];
      if (value >= range.low && value <= range.high) return value;
      FileNumber exact;
      exact.value = value;
      exact.bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
      exact.negative = value < 0;
      return Refused(exact, width);
    }
    const FileNumber number = ReadScriptNumber(Arg(i));
    if (number.InRange(range.low, range.high)) return static_cast<std::int32_t>(number.value);
    if (i >= 0 && i < row_.args.count && row_.args.fixed[i].cut) return ScriptNumberAtWidth(Arg(i), width);
    return Refused(number, width);
  }
  // The line once, and the number cut to the width.
  std::int32_t Refused(const FileNumber& number, ScriptArgKind width) const;
  bool ScanForWideNumbers() const;

  CScriptEngine& engine_;
  CScriptLine& line_;
  const ScriptCommandEntry& row_;
  std::int32_t values_[kScriptArgMax];  // OneOf and number arguments
  void* objects_[kScriptArgMax];        // slot arguments
  std::uint8_t numbers_ = 0;            // the bits of the arguments whose values_ hold their number
  ScriptAmount amount_;
  std::int8_t amountAt_ = -1;
  mutable std::uint8_t failed_ = 0;
};

// A walk over options left to right: each step gives the next option of the table with the
// position of its values. An option not in the table, or one whose values are missing, ends
// the walk with the command's line and the error exit (Failed); a table without a reason gives
// such an argument back as kScriptNoWord instead, for commands that mix texts and options.
// The walk's own lines name the option: "SCRIPT ERROR (<command> <option>): ...".
//
//   ScriptOptionWalk walk = args.Options();
//   while (walk.Next()) {
//     if (walk.Value() == kItag) tag = args.Tag(walk.At());
//     if (walk.Value() == kRotate && args.U8(walk.At()) > 3) return walk.Fail("Value out of range (%d)", ...);
//   }
//   if (walk.Failed()) return 0;
//
// A part of a command walks under its label, test words between the first and the last (the
// tag) with Until, each with its own "!" where the table is negatable:
//
//   ScriptOptionWalk walk = args.Options(1, &kVehicleTests).Until(args.Count() - 1);
//   ScriptOptionWalk walk = args.Options(2, &kPcspOptions).Label("PCSP");  // "(Set PCSP -MULT)"
class ScriptOptionWalk {
 public:
  ScriptOptionWalk(const ScriptArgView& args, const ScriptWordTable* table, int from);
  ScriptOptionWalk Label(const char* label) const;  // named "(<command> <label> ...)"
  ScriptOptionWalk Until(int end) const;            // the arguments before end only
  // 1: an option; 0: the end, or a failure. The first call refuses a number among the values
  // of the options still to come that does not fit its kind, before any option is given.
  int Next();
  // The same refusal for a handler that must act before its walk: 1, or 0 after the line.
  int NumbersFit() {
    numbersChecked_ = true;
    return failed_ ? 0 : CheckNumbers();
  }
  std::int32_t Value() const { return value_; }
  int At() const { return at_; }          // its first value
  int Values() const { return values_; }  // how many it took (a list: as many as follow)
  int Index() const { return option_; }   // the option's own argument
  bool Negated() const { return negated_; }
  const char* Option() const;  // as written
  int Failed() const { return failed_; }
  // Go on from argument i (behind values the handler read itself).
  void SkipTo(int i) { next_ = i; }

  // The error exits of the option just given, its lines named after it (and the label).
  int Fail(const char* format, ...) const __attribute__((format(printf, 2, 3)));
  int Underrun() const;
  // A number of the option's that does not fit its field (ScriptArgView::RefuseNumber).
  int RefuseNumber(const FileNumber& number, ScriptArgKind width) const;
  int Jump(std::uint16_t tag) const;
  int JumpText(const char* tag) const;
  // A word of a table behind the option, its invalid line named after the option.
  int Lookup(int i, const ScriptWordTable& table, std::int32_t* value) const;

 private:
  const char* Name() const;  // the option as its lines name it
  // "<label> <option>" as the option's lines name their part.
  void LabelText(char* out, std::size_t size) const;
  int Report(const char* format, ...) const __attribute__((format(printf, 2, 3)));
  // The values of each option from here to the end against their kinds: 0 after the line.
  int CheckNumbers();
  // The option at i: its entry (nullptr for a word of no option) and how many values it takes,
  // -1 when they are not all there.
  const ScriptWordEntry* EntryAt(int i, bool* negated, int* values) const;

  const ScriptArgView& args_;
  const ScriptWordTable* table_;
  const ScriptWordEntry* entry_ = nullptr;
  const char* label_ = nullptr;
  int next_;
  int end_;
  int at_ = 0;
  int option_ = -1;
  int values_ = 0;
  std::int32_t value_ = 0;
  bool negated_ = false;
  bool numbersChecked_ = false;
  int failed_ = 0;
};
