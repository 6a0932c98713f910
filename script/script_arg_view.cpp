// The typed view of a script line's arguments and the option walk.
#include "script/script_arg_view.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "framework/console.h"
#include "script/script_engine.h"

namespace {

// A tag is read like any unsigned 16-bit number; every kind without a case of its own is read at
// 32 bits.
std::int32_t AtWidth(const FileNumber& number, ScriptArgKind width) {
  switch (width) {
    case ScriptArgKind::kU8:
      return number.U8();
    case ScriptArgKind::kS16:
      return number.S16();
    case ScriptArgKind::kU16:
    case ScriptArgKind::kTag:
      return number.U16();
    default:
      return number.S32();
  }
}

// The set is the one scanf skips: space and tab to carriage return. The ending null is outside it,
// so the loop stops at the end of the text.
const char* SkipBlanks(const char* text) {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  return text;
}

// Empty texts stand for a part a line does not have.
const char* Part(const char* text) { return text ? text : ""; }
// Gives the separator only for a part that is there, so Report's one fixed format never leaves a
// stray blank before the bracket.
const char* Space(const char* text) { return text && text[0] ? " " : ""; }

}  // namespace

// Reads without a range check or an error line, unlike NumberIn.
std::int32_t ScriptNumberAtWidth(const char* text, ScriptArgKind width) {
  return AtWidth(ReadScriptNumber(text), width);
}

int ScriptArgView::RefuseNumber(const FileNumber& number, ScriptArgKind width, const char* label) const {
  char typed[32];
  FormatFileNumber(number, typed, sizeof typed);
  const ScriptNumberRange range = ScriptWidthRange(width);
  return FailIn(label, "%s refused: outside %d to %d", typed, range.low, range.high);
}

// Only the first failure of a line is reported. The number still comes back at its width, so
// callers must look at failed_ and not at the value.
std::int32_t ScriptArgView::Refused(const FileNumber& number, ScriptArgKind width) const {
  if (!failed_) RefuseNumber(number, width);
  return AtWidth(number, width);
}

// kU8 is the narrowest width: when no argument can exceed it, none can exceed a wider one, and
// CheckNumbers may skip its pass.
bool ScriptArgView::ScanForWideNumbers() const {
  for (int i = 0; i < line_.argCount; ++i)
    if (ScriptNumberMayNotFit(line_.args[i], ScriptArgKind::kU8)) return true;
  return false;
}

std::int32_t ScriptArgView::NumberIn(const char* text, ScriptArgKind width) const {
  const FileNumber number = ReadScriptNumber(text);
  const ScriptNumberRange range = ScriptWidthRange(width);
  if (number.InRange(range.low, range.high)) return static_cast<std::int32_t>(number.value);
  return Refused(number, width);
}

bool ScriptArgView::IsOption(int i, const char* option) const {
  const char* text = Arg(i);
  return text && option && std::strcmp(text, option) == 0;
}

// "5-9" gives 5 to 9, and "9-5" gives 9 to 9. A text without a number at its start leaves the
// default range and is no error.
ScriptRange ScriptArgView::Range(int i, ScriptArgKind width) const {
  // As "%hu-%hu" reads it: the last is read only behind the first and a "-".
  ScriptRange range;
  const char* text = Arg(i);
  if (!text) return range;
  text = SkipBlanks(text);
  std::size_t used = 0;
  // This parse only measures how many characters the number takes; NumberIn reads the value again
  // and checks its width.
  ParseFileNumber(text, &used);
  if (!used) return range;
  range.low = NumberIn(text, width);
  // The "-" must stand right behind the first number: "5 -9" reads only the 5, while blanks after
  // the "-" are skipped.
  if (text[used] == '-') {
    const char* last = SkipBlanks(text + used + 1);
    std::size_t lastUsed = 0;
    ParseFileNumber(last, &lastUsed);
    if (lastUsed) range.high = NumberIn(last, width);
  }
  if (range.high < range.low) range.high = range.low;
  return range;
}

// *value is written only on success, and value may be null when only the check matters. The
// table's invalid text is the format of the error line and gets the argument as its one value.
int ScriptArgView::Lookup(int i, const ScriptWordTable& table, std::int32_t* value, const char* label) const {
  std::int32_t found = 0;
  if (table.ValueOf(Arg(i), &found)) {
    // A number where the table takes numbers is one of 32 bits.
    const char* word = table.negatable && Negated(i) ? Text(i) + 1 : Text(i);
    // A text the table accepts without listing it as a word is a number, so it is read again with
    // the range check.
    if (table.numbers && !table.Find(word)) {
      found = NumberIn(word, ScriptArgKind::kS32);
      // failed_ also remembers earlier failures of the line, so a number that fits gives 0 here
      // after one of those.
      if (failed_) return 0;
    }
    if (value) *value = found;
    return 1;
  }
  return FailIn(label, table.invalid, Text(i));
}

// Starts behind the row's own arguments: with a count of 2 the first option is looked for at index
// 2.
ScriptOptionWalk ScriptArgView::Options() const { return ScriptOptionWalk(*this, row_.args.options, row_.args.count); }

ScriptOptionWalk ScriptArgView::Options(int from) const { return ScriptOptionWalk(*this, row_.args.options, from); }

ScriptOptionWalk ScriptArgView::Options(int from, const ScriptWordTable* table) const {
  return ScriptOptionWalk(*this, table, from);
}

// A warning prints, returns 1 and leaves failed_ alone; an error sets failed_ and returns what
// CommandError gives. The reason is formatted first and passed on as a value, so a "%" in script
// text is not read as a format. It is cut at 515 characters.
int ScriptArgView::Report(const char* label, const char* part, const char* format, va_list values, bool exit) const {
  char reason[516];
  std::vsnprintf(reason, sizeof reason, format, values);
  constexpr const char* kLine = "SCRIPT ERROR (%s%s%s%s%s): %s";
  if (!exit) {
    PrintMessage(kLine, Command(), Space(label), Part(label), Space(part), Part(part), reason);
    return 1;
  }
  failed_ = 1;
  return engine_.CommandError(kLine, Command(), Space(label), Part(label), Space(part), Part(part), reason);
}

void ScriptArgView::Warn(const char* format, ...) const {
  va_list values;
  va_start(values, format);
  Report(nullptr, nullptr, format, values, false);
  va_end(values);
}

void ScriptArgView::WarnIn(const char* label, const char* format, ...) const {
  va_list values;
  va_start(values, format);
  Report(label, nullptr, format, values, false);
  va_end(values);
}

int ScriptArgView::Fail(const char* format, ...) const {
  va_list values;
  va_start(values, format);
  const int result = Report(nullptr, nullptr, format, values);
  va_end(values);
  return result;
}

int ScriptArgView::FailIn(const char* label, const char* format, ...) const {
  va_list values;
  va_start(values, format);
  const int result = Report(label, nullptr, format, values);
  va_end(values);
  return result;
}

int ScriptArgView::Underrun(const char* option) const {
  if (!option && row_.args.underrunAs) {
    // This path does not go through Report, so it must set failed_ itself.
    failed_ = 1;
    return engine_.CommandError("SCRIPT ERROR (%s): Argument underrun", row_.args.underrunAs);
  }
  return FailIn(option, "Argument underrun");
}

// After a failure no jump is made: a refused number still yields a cut value, which could
// otherwise send the script to a wrong tag.
int ScriptArgView::Jump(std::uint16_t tag) const {
  if (failed_) return 0;
  if (engine_.GotoTag(tag)) return 1;
  return Fail("Invalid tag %d", tag);
}

int ScriptArgView::JumpText(const char* tag) const {
  if (failed_) return 0;
  if (engine_.GotoTagStr(tag)) return 1;
  return Fail("Invalid tag %s", Part(tag));
}

const char* ScriptArgView::Command() const {
  return row_.args.namedAs ? row_.args.namedAs : GetScriptCommandWord(row_.id);
}

ScriptOptionWalk::ScriptOptionWalk(const ScriptArgView& args, const ScriptWordTable* table, int from)
    : args_(args), table_(table), next_(from < 0 ? 0 : from), end_(args.Count()) {}

// Returns a changed copy that also carries the current position. Only the pointer is kept, so the
// text must outlive the walk.
ScriptOptionWalk ScriptOptionWalk::Label(const char* label) const {
  ScriptOptionWalk walk = *this;
  walk.label_ = label;
  return walk;
}

// end is exclusive and held to the argument count, so a walk never reads past the line.
ScriptOptionWalk ScriptOptionWalk::Until(int end) const {
  ScriptOptionWalk walk = *this;
  walk.end_ = end < args_.Count() ? end : args_.Count();
  return walk;
}

// Changes nothing in the walk, so CheckNumbers can look ahead with it. *values is the number of
// arguments the option takes, or -1 when its fixed ones do not fit: at index 2 with one value and
// end_ 3, 2 + 1 + 1 is past the end.
const ScriptWordEntry* ScriptOptionWalk::EntryAt(int i, bool* negated, int* values) const {
  const char* text = args_.Text(i);
  *negated = table_->negatable && text[0] == '!';
  const ScriptWordEntry* entry = table_->Find(*negated ? text + 1 : text);
  *values = 0;
  if (!entry) return nullptr;
  *values = entry->follows.count;
  if (i + 1 + *values > end_) {
    *values = -1;
    return entry;
  }
  // A list goes on until an argument starting with "-", so a negative number ends it too. The
  // fixed values before it may start with "-".
  if (entry->list)
    while (i + 1 + *values < end_ && args_.Text(i + 1 + *values)[0] != '-') ++*values;
  return entry;
}

// Checks the numbers of all coming options before the first is handed out, so a command does not
// act on early options and then fail on a later number.
int ScriptOptionWalk::CheckNumbers() {
  if (!table_->valued || !args_.MayHoldWideNumbers()) return 1;
  // Up to the first word that the walk itself refuses: that line comes first, as it always has.
  for (int i = next_; i < end_;) {
    bool negated = false;
    int values = 0;
    const ScriptWordEntry* entry = EntryAt(i, &negated, &values);
    if (!entry) {
      if (table_->invalid) return 1;
      ++i;
      continue;
    }
    if (values < 0) return 1;
    for (int v = 0; v < values; ++v) {
      const ScriptArgKind kind = entry->follows.Kind(v);
      if (!IsScriptNumberKind(kind) || entry->follows.Cut(v)) continue;
      const FileNumber number = ReadScriptNumber(args_.Arg(i + 1 + v));
      const ScriptNumberRange range = ScriptWidthRange(kind);
      if (number.InRange(range.low, range.high)) continue;
      // RefuseNumber builds its label from the current option, so the walk must point at the
      // refused one first.
      entry_ = entry;
      option_ = i;
      failed_ = 1;
      return RefuseNumber(number, kind);
    }
    // Steps exactly as Next does, so both passes see the same options.
    i += 1 + values;
  }
  return 1;
}

// 0 means the end as well as a failure, so the caller must tell them apart after its loop.
int ScriptOptionWalk::Next() {
  if (failed_ || !table_ || next_ >= end_) return 0;
  if (!numbersChecked_) {
    numbersChecked_ = true;
    if (!CheckNumbers()) return 0;
  }
  option_ = next_;
  const char* text = args_.Text(option_);
  entry_ = EntryAt(option_, &negated_, &values_);
  at_ = option_ + 1;
  if (!entry_) {
    next_ = at_;
    // A table without an invalid text leaves unknown words to the caller, one argument at a time.
    if (!table_->invalid) {
      value_ = kScriptNoWord;
      return 1;
    }
    failed_ = 1;
    args_.FailIn(label_, table_->invalid, text);
    return 0;
  }
  if (values_ < 0) {
    values_ = 0;
    failed_ = 1;
    Underrun();
    return 0;
  }
  value_ = entry_->value;
  // Already moves past the option's values, whether or not the caller reads them.
  next_ = at_ + values_;
  return 1;
}

const char* ScriptOptionWalk::Option() const { return option_ < 0 ? "" : args_.Text(option_); }

const char* ScriptOptionWalk::Name() const { return entry_ && entry_->as ? entry_->as : Option(); }

void ScriptOptionWalk::LabelText(char* out, std::size_t size) const {
  std::snprintf(out, size, "%s%s%s", Part(label_), Space(label_), Name());
}

// Sets the view's failed_ but not the walk's, so Next would go on: a caller that gets a failure
// here must leave its loop.
int ScriptOptionWalk::Report(const char* format, ...) const {
  va_list values;
  va_start(values, format);
  char label[256];
  LabelText(label, sizeof label);
  const int result = args_.Report(label, nullptr, format, values);
  va_end(values);
  return result;
}

int ScriptOptionWalk::RefuseNumber(const FileNumber& number, ScriptArgKind width) const {
  char label[256];
  LabelText(label, sizeof label);
  return args_.RefuseNumber(number, width, label);
}

// Report takes no va_list, so the reason is formatted here and handed over through "%s", which
// keeps its percent signs from being read again.
int ScriptOptionWalk::Fail(const char* format, ...) const {
  char reason[516];
  va_list values;
  va_start(values, format);
  std::vsnprintf(reason, sizeof reason, format, values);
  va_end(values);
  return Report("%s", reason);
}

int ScriptOptionWalk::Underrun() const { return Report("Argument underrun"); }

int ScriptOptionWalk::Jump(std::uint16_t tag) const {
  // Asks the view, so a failure met outside this walk blocks the jump too.
  if (args_.Failed()) return 0;
  if (args_.Engine().GotoTag(tag)) return 1;
  return Report("Invalid tag %d", tag);
}

int ScriptOptionWalk::JumpText(const char* tag) const {
  if (args_.Failed()) return 0;
  if (args_.Engine().GotoTagStr(tag)) return 1;
  return Report("Invalid tag %s", Part(tag));
}

// i is an index into the whole line, not into the option's values.
int ScriptOptionWalk::Lookup(int i, const ScriptWordTable& table, std::int32_t* value) const {
  std::int32_t found = 0;
  if (table.ValueOf(args_.Arg(i), &found)) {
    if (value) *value = found;
    return 1;
  }
  return Report(table.invalid, args_.Text(i));
}
