// The game object's script runners: scripts by number, name or path, nested runs on their
// own engines, single lines, and the redraw between lines.
#include <memory>
#include <new>
#include <string>

#include "framework/console.h"
#include "framework/file_utils.h"
#include "framework/shell.h"
#include "game/game.h"
#include "platform/paths.h"
#include "data/script_file.h"
#include "data/script_line.h"
#include "script/script_message_service.h"
#include "script/script_state.h"

namespace {

// Loads "DATA%d\<file>" for a run by name or path. 0 after the routine's message (a name
// that would leave the data set, also by a link in it, a missing file that is not allowed); 1 with *script, or with
// none for a missing file that is allowed.
int LoadDataSetScript(int dataSet, const char* name, const std::string& file, int missingAllowed, const char* routine,
                      CScript** script) {
  *script = nullptr;
  const std::string dir = DataSetDir(dataSet);
  std::string path;
  if (!name || !plat::JoinContainedPath(dir.c_str(), file.c_str(), &path)) {
    PrintMessage("ERROR (%s): Could not load script %s", routine, name ? name : "");
    return 0;
  }
  *script = LoadScriptFile(path.c_str(), dataSet);
  if (*script || missingAllowed) return 1;
  PrintMessage("ERROR (%s): Could not load script %s", routine, DataSetFile(dataSet, file.c_str()).c_str());
  return 0;
}

}  // namespace

CScript* CGame::LoadScript(std::uint16_t script) { return LoadScriptByID(dataSet, script); }

int CGame::RedrawAfterCommand() {
  if (!context.autoRedraw || !displays.redrawNeeded) return 1;
  if (RedrawAll()) return 1;
  PrintMessage("SCRIPT ERROR (Redraw): failed");
  return 0;
}

int CGame::RunScript(CScript* script) {
  if (!script) {
    context.autoRedraw = 1;
    return 0;
  }
  const int depth = context.depth;
  std::unique_ptr<CScriptEngine> nested;
  CScriptEngine* run = &engine;
  if (depth == 0) {
    engine.Reset();
  } else if (depth < kMaxScriptDepth) {
    nested.reset(new (std::nothrow) CScriptEngine);
    if (!nested) {
      PrintMessage("ERROR (RunScript): Could not allocate additional script engine instance");
      context.autoRedraw = 1;
      return 0;
    }
    run = nested.get();
  } else {
    PrintMessage("ERROR (RunScript): Too many script engine instances nested (%d)", depth);
    context.autoRedraw = 1;
    return 0;
  }
  ++context.depth;
  run->Attach(script);
  ScriptMessageService service;
  while (!run->IsDone()) {
    if (!service.Continue()) break;
    CScriptLine* line = run->Step();
    if (!line) continue;
    if (!ExecScriptCommand(*run, line)) {
      // The last state keeps the value of the run before.
      --context.depth;
      if (depth == 0) {
        engine.Reset();
        context.object.EndRun();
      }
      context.autoRedraw = 1;
      return 0;
    }
    RedrawAfterCommand();
  }
  // A run stopped by the safety limit, BREAK, tag 0 or the end of its lines has succeeded.
  context.lastState = run->resultState;
  --context.depth;
  // The embedded engine keeps its keywords, reply, state and pending tag until its next reset.
  if (depth == 0) {
    engine.Attach(nullptr);
    context.object.EndRun();
  }
  context.autoRedraw = 1;
  return 1;
}

int CGame::RunLoadedScript(CScript* script, std::uint8_t type, int freeScript) {
  context.scriptType = type;
  const int ran = RunScript(script);
  if (ran) context.scriptType = kScriptTypeNone;
  // With the free flag the script is the runner's, whatever the run gave.
  if (freeScript) DeleteScript(script);
  if (ran) return 1;
  PrintMessage("ERROR (RunScript): Could not run script");
  return 0;
}

int CGame::RunScriptByID(std::uint16_t id, std::uint8_t type) {
  CScript* script = LoadScript(id);
  if (!script) {
    PrintMessage("ERROR (RunScript): Could not load script %d", id);
    return 0;
  }
  context.scriptType = type;
  const int ran = RunScript(script);
  DeleteScript(script);
  if (!ran) {
    PrintMessage("ERROR (RunScript): Could not run script");
    return 0;
  }
  // Also after a script run from inside another: a talk script that ran an item's script
  // goes on with type NONE.
  context.scriptType = kScriptTypeNone;
  return 1;
}

int CGame::RunScriptByName(const char* fileName, int missingAllowed) {
  CScript* script = nullptr;
  if (!LoadDataSetScript(dataSet, fileName, fileName ? fileName : "", missingAllowed, "RunScript", &script)) return 0;
  if (!script) return 1;
  const int ran = RunScript(script);
  DeleteScript(script);
  if (ran) return 1;
  PrintMessage("ERROR (RunScript): Could not run script");
  return 0;
}

int CGame::RunScriptFP(ScriptPathForm form, const char* name, std::uint8_t type, int missingAllowed) {
  const std::uint8_t keptType = context.scriptType;
  // The name comes from a script: it must stay inside the data set.
  std::string file = name ? name : "";
  if (form == ScriptPathForm::kScriptName) file = "script" + file + ".dat";
  CScript* script = nullptr;
  if (!LoadDataSetScript(dataSet, name, file, missingAllowed, "RunScriptFP", &script)) return 0;
  if (!script) return 1;
  context.scriptType = type;
  const int ran = RunScript(script);
  DeleteScript(script);
  if (!ran) {
    PrintMessage("ERROR (RunScriptFP): Could not run script");
    return 0;
  }
  context.scriptType = keptType;
  return 1;
}

int CGame::RunScriptCommand(CScriptEngine* run, CScriptLine* line, int redraw) {
  if (!run || !line) return 0;
  if (!run->Execute(line)) return 1;
  if (context.commandDepth >= kMaxScriptCommandDepth) {
    PrintMessage("SCRIPT ERROR (RunScriptCommand): Too many nested commands (%d)", context.commandDepth);
    run->resultState = kScriptError;
    return 0;
  }
  ++context.commandDepth;
  const int done = ExecScriptCommand(*run, line);
  --context.commandDepth;
  if (!done) return 0;
  if (redraw && displays.redrawNeeded && !RedrawAll()) PrintMessage("SCRIPT ERROR (Redraw): failed");
  return 1;
}

int CGame::RunEmbeddedCommand(CScriptLine* line, int redraw) {
  engine.pendingTag = 0;
  return RunScriptCommand(&engine, line, redraw);
}
