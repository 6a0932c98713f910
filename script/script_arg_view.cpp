// The typed view of a script line's arguments and the option walk.
#include "script/script_arg_view.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "script/script_engine.h"

bool ScriptArgView::IsOption(int i, const char* option) const {
  const char* text = Arg(i);
  return text && option && std::strcmp(text, option) == 0;
}

ScriptOptionWalk ScriptArgView::Options() const { return ScriptOptionWalk(*this, row_.args.options, row_.args.count); }

ScriptOptionWalk ScriptArgView::Options(int from) const { return ScriptOptionWalk(*this, row_.args.options, from); }

int ScriptArgView::FailV(const char* option, const char* format, va_list values) const {
  char reason[516];
  std::vsnprintf(reason, sizeof reason, format, values);
  if (option) return engine_.CommandError("SCRIPT ERROR (%s %s): %s", Command(), option, reason);
  return engine_.CommandError("SCRIPT ERROR (%s): %s", Command(), reason);
}

int ScriptArgView::Fail(const char* format, ...) const {
  va_list values;
  va_start(values, format);
  const int result = FailV(nullptr, format, values);
  va_end(values);
  return result;
}

int ScriptArgView::FailAs(const char* option, const char* format, ...) const {
  va_list values;
  va_start(values, format);
  const int result = FailV(option ? option : "", format, values);
  va_end(values);
  return result;
}

int ScriptArgView::Underrun(const char* option) const {
  if (option) return engine_.CommandError("SCRIPT ERROR (%s %s): Argument underrun", Command(), option);
  const char* word = row_.args.underrunAs ? row_.args.underrunAs : Command();
  return engine_.CommandError("SCRIPT ERROR (%s): Argument underrun", word);
}

int ScriptArgView::Jump(std::uint16_t tag) const {
  if (engine_.GotoTag(tag)) return 1;
  return Fail("Invalid tag %d", tag);
}

int ScriptArgView::JumpText(const char* tag) const {
  if (engine_.GotoTagStr(tag)) return 1;
  return Fail("Invalid tag %s", tag ? tag : "");
}

const char* ScriptArgView::Command() const { return GetScriptCommandWord(row_.id); }

ScriptOptionWalk::ScriptOptionWalk(const ScriptArgView& args, const ScriptWordTable* table, int from)
    : args_(args), table_(table), next_(from < 0 ? 0 : from) {}

int ScriptOptionWalk::Next() {
  if (failed_ || !table_ || next_ >= args_.Count()) return 0;
  option_ = next_;
  const ScriptWordEntry* word = table_->Find(args_.Text(option_));
  if (!word) {
    at_ = next_ = option_ + 1;
    if (!table_->invalid) {
      value_ = kScriptNoWord;
      return 1;
    }
    failed_ = 1;
    args_.Fail(table_->invalid, args_.Text(option_));
    return 0;
  }
  if (option_ + word->follows >= args_.Count()) {
    failed_ = 1;
    args_.Underrun(word->word);
    return 0;
  }
  value_ = word->value;
  at_ = option_ + 1;
  next_ = at_ + word->follows;
  return 1;
}

const char* ScriptOptionWalk::Option() const { return option_ < 0 ? "" : args_.Text(option_); }
