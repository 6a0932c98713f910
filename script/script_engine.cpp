// CScriptEngine: the record, stepping under the safety limit and the wait counter, jumps,
// error reports and Def lines. Keywords and conversations are in script_keywords.cpp, the
// engine's commands in engine_commands.cpp.
#include "script/script_engine.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "framework/console.h"
#include "framework/text_utils.h"
#include "framework/vpi_list.h"
#include "script/engine_commands.h"
#include "script/script_dispatch.h"
#include "data/script_line.h"
#include "script/script_number.h"
#include "script/script_state.h"

ScriptKeyWord::~ScriptKeyWord() { delete[] word; }

int ScriptKeyWord::Set(const char* text, std::uint16_t newTag) {
  // The copy is made before the old word is freed, so a failed allocation leaves the entry as it
  // was and text may even point into the old word.
  char* copy = AllocString(text);
  // A null copy counts as failure only when there was text to copy.
  if (!copy && text) return 0;
  delete[] word;
  word = copy;
  tag = newTag;
  return 1;
}

CScriptEngine::CScriptEngine() {
  prompt = AllocString(kScriptDefaultPrompt);
  noMatch = AllocString(kScriptDefaultNoMatch);
}

CScriptEngine::~CScriptEngine() { FreeTexts(); }

void CScriptEngine::FreeTexts() {
  delete[] prompt;
  delete[] noMatch;
  // Nulling both pointers keeps a later FreeTexts, from Reset or the destructor, from freeing them
  // twice.
  prompt = nullptr;
  noMatch = nullptr;
}

void CScriptEngine::Reset() {
  keyWords.reset();
  keyWordCapacity = 0;
  FreeTexts();
  prompt = AllocString(kScriptDefaultPrompt);
  noMatch = AllocString(kScriptDefaultNoMatch);
  script = nullptr;
  lineCount = 0;
  nextPos = 0;
  currentPos = 0;
  done = 0;
  steps = 0;
  safetyLimit = kScriptDefaultSafety;
  waitTurns = 0;
  resultState = 0;
  prevState = 0;
  pendingTag = 0;
}

void CScriptEngine::Attach(CScript* attached) {
  script = attached;
  if (!attached) return;
  lineCount = attached->GetCount();
  // The loader keeps scripts within the 16-bit limit; a larger list still gets a limit that
  // stays positive rather than one that wraps and stops the script at once.
  const std::int32_t wanted = lineCount > INT16_MAX ? INT16_MAX : lineCount;
  // The limit is only ever raised here: 250 lines lift the default 100 to 250, while 40 lines
  // leave it at 100.
  if (safetyLimit < wanted) safetyLimit = static_cast<std::int16_t>(wanted);
}

void CScriptEngine::SetSafety(std::int16_t limit) {
  steps = 0;
  safetyLimit = limit;
}

CScriptLine* CScriptEngine::NextLine() {
  if (done) return nullptr;
  // lineCount was taken at Attach, so the script's present count is tested as well in case the two
  // differ.
  if (!script || nextPos < 0 || nextPos >= lineCount || nextPos >= script->GetCount()) {
    done = 1;
    return nullptr;
  }
  auto* line = script->GetAt(nextPos);
  if (!line) {
    done = 1;
    return nullptr;
  }
  // nextPos moves on before the line runs, so a jump made by that line overwrites it and is not
  // stepped past.
  currentPos = nextPos++;
  return line;
}

CScriptLine* CScriptEngine::GetLine(std::uint16_t lineId) const {
  if (lineId == 0 || !script) return nullptr;
  int slot = 0;
  if (!script->FindPos(static_cast<std::int16_t>(lineId), &slot)) return nullptr;
  return script->GetAt(slot);
}

CScriptLine* CScriptEngine::Step() {
  if (done) return nullptr;
  // The step that takes the counter from 1 to 0 runs its line at once.
  if (waitTurns != 0 && --waitTurns != 0) return nullptr;
  // Tested before counting, so a limit of 100 lets 100 steps run and the next call ends the
  // script.
  if (steps >= safetyLimit) {
    // The result state stays: a run stopped here is not a failed run.
    PrintMessage("SCRIPT ERROR (Safety Mechanism): Reached safety value of %d", safetyLimit);
    done = 1;
    return nullptr;
  }
  ++steps;
  return Execute(NextLine());
}

CScriptLine* CScriptEngine::Execute(CScriptLine* line) {
  if (!line) return nullptr;
  // The outcome of the line before is saved first, so a handler can still read it in prevState
  // while resultState starts afresh.
  prevState = resultState;
  resultState = kScriptNorm;
  const std::uint16_t id = line->GetCommandID();
  if (id < kFirstEngineCommand || id > kLastEngineCommand) return line;
  // The row for ID n sits at index n - 1. The handler's return value is dropped here; CommandError
  // leaves its failure in resultState.
  RunScriptCommandRow(nullptr, *this, *line, kEngineCommandRows[id - 1]);
  return nullptr;
}

void CScriptEngine::ReportLine() const { PrintMessage("SCRIPT ERROR: Line %d", currentPos); }

int CScriptEngine::CommandError(const char* format, ...) {
  char text[516];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // The finished text goes through "%s" so that a percent sign in it is not read as a format
  // again.
  PrintMessage("%s", text);
  resultState = kScriptError;
  ReportLine();
  return 0;
}

int CScriptEngine::GotoTag(std::uint16_t lineId) {
  if (lineId == 0) {
    done = 1;
    return 1;
  }
  if (!script) {
    pendingTag = lineId;
    return 1;
  }
  int slot = 0;
  if (!script->FindPos(static_cast<std::int16_t>(lineId), &slot)) return 0;
  // currentPos moves too, so an "N" or "P" search that follows before another line is fetched
  // starts from the target. A failed lookup has returned earlier with both positions untouched.
  nextPos = currentPos = slot;
  return 1;
}

int CScriptEngine::GotoTagStr(const char* text) {
  if (!text) return 0;
  // Only capital letters count as a prefix: "N12" gives direction 'N' and ID 12, while "12" gives
  // no direction.
  const char direction = text[0] == 'N' || text[0] == 'P' ? text[0] : 0;
  // A number past the line IDs names no line, rather than the one its low bits would.
  const FileNumber number = ReadScriptNumber(direction ? text + 1 : text);
  if (!FitsField<std::uint16_t>(number)) return 0;
  const std::uint16_t lineId = number.U16();
  // A zero ID ends the script whatever its prefix, and without a script only the ID is kept as
  // pending, its direction lost.
  if (!direction || lineId == 0 || !script) return GotoTag(lineId);
  const auto id = static_cast<std::int16_t>(lineId);
  int slot = 0;
  int start = currentPos;
  // The start is pulled back to the last slot; an empty script makes it -1, which the next line
  // refuses.
  if (start >= script->GetCount()) start = script->GetCount() - 1;
  if (start < 0) return 0;
  const int found = direction == 'N' ? script->GetPosLSForward(id, &slot, start)
                                     : script->GetPosLSBackward(id, &slot, start);
  if (!found) return 0;
  nextPos = currentPos = slot;
  return 1;
}

const char* CScriptEngine::GetDefArg(std::uint16_t lineId, int i) const {
  const CScriptLine* line = GetLine(lineId);
  // Only the first line with the ID is looked at, so a Def line behind another command with the
  // same ID is not found.
  if (!line || line->GetCommandID() != kCmdDef) return nullptr;
  return line->GetArg(i);
}

int CScriptEngine::SetDefArg(std::uint16_t lineId, int i, char* text, int copy) {
  CScriptLine* line = GetLine(lineId);
  if (!line || line->GetCommandID() != kCmdDef || i < 0 || i >= line->GetArgCount()) return 0;
  return copy ? line->SetArgCopy(i, text) : line->SetArg(i, text);
}

const char* CScriptEngine::ResolveArg(const CScriptLine* line, int i) const {
  const char* arg = line ? line->GetArg(i) : nullptr;
  if (!arg || arg[0] != '$') return arg;
  const FileNumber number = ReadScriptNumber(arg + 1);
  // A number that does not fit 16 bits becomes 0, which means no line: "$65537" must not resolve
  // as "$1".
  const std::uint16_t lineId = FitsField<std::uint16_t>(number) ? number.U16() : 0;
  const char* value = lineId ? GetDefArg(lineId, 0) : nullptr;
  // An unresolved reference comes back as its own text, "$12" for instance. The lookup goes one
  // level only, so a Def value that itself begins with '$' is returned as it stands.
  return value ? value : arg;
}
