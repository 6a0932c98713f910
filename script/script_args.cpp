// The argument cursor of the definition commands.
#include "script/script_args.h"

#include "framework/console.h"
#include "data/script_line.h"
#include "script/script_number.h"

namespace {

int Underrun(const char* command, const char* option) {
  PrintMessage("SCRIPT ERROR (%s %s): Argument underrun", command ? command : "", option);
  return 0;
}

}  // namespace

int CScriptArgs::Init(const char* name, std::int32_t argCount, const CScriptLine* scriptLine, std::int32_t* at) {
  command = name;
  count = argCount;
  line = scriptLine;
  // Kept by address: each read moves the caller's own index, which must outlive the cursor.
  index = at;
  return 1;
}

int CScriptArgs::NextText(const char* option, const char** text) {
  if (!option || !text || !index || !line) return 0;
  // The index moves before the test and stays moved on underrun: with count 3 and index 2 it is
  // left at 3.
  if (++*index >= count) return Underrun(command, option);
  *text = line->GetArg(*index);
  return 1;
}

int CScriptArgs::NextInt(const char* option, std::int32_t* value) {
  if (!value) return 0;
  const char* text = nullptr;
  if (!NextText(option, &text)) return 0;
  *value = ScriptInt(text);
  return 1;
}

int CScriptArgs::Check(const char* option, int n) {
  if (n < 1 || !option || !index) return 0;
  // The sum is 64-bit so that a large n cannot overflow; with count 5 and index 2, n = 2 passes (4
  // < 5) and n = 3 fails.
  if (static_cast<std::int64_t>(*index) + n < count) return 1;
  return Underrun(command, option);
}

std::int32_t CScriptArgs::NextIntUnchecked() {
  if (!index || !line) return 0;
  return ScriptInt(line->GetArg(++*index));
}
