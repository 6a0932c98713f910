// The script console: each typed line becomes one script line, run on the game's embedded
// engine through the command rows, with the engine's result state and tag shown after it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/command_words.h"
#include "data/script_line.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "game/game.h"
#include "script/script_state.h"
#include "tools/consoles.h"

namespace {

// Turns typed lines into script lines and runs them on the game's embedded engine. The console
// loop answers t, e and !! itself; other text is split into a command word and arguments, the word
// is looked up as an ID, and both go into one CScriptLine that is run and its result printed. That
// object outlives each round, which is what lets !! run it again.
constexpr std::size_t kMaxCommandText = 511;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The line's words into a fresh script line: the command's ID and heap copies of the arguments.
// 0 after its message when the line has no command.
int BuildConsoleLine(const std::string& text, CScriptLine* line) {
  std::string word;
  std::vector<std::string> args;
  if (!SplitConsoleLine(text.c_str(), &word, &args)) {
    PrintMessage("Invalid command");
    return 0;
  }
  const std::uint16_t id = GetScriptCommandID(word.c_str());
  if (id == 0) {
    PrintMessage("Invalid command %s", word.c_str());
    return 0;
  }
  // The line stays untouched until the word has an ID; clearing it sooner would lose the command
  // that !! repeats.
  line->Clear();
  line->SetCommandID(id);
  const int count = static_cast<int>(args.size() < kConsoleMaxArgs ? args.size() : kConsoleMaxArgs);
  if (!line->InitArgs(count)) return 0;
  // Runs over all typed arguments, not just count, so each one past kConsoleMaxArgs is reported. A
  // reported argument does not stop the command.
  for (int i = 0; i < static_cast<int>(args.size()); ++i)
    if (i >= count || !line->SetArgCopy(i, args[i].c_str()))
      PrintMessage("ERROR (console): Could not set arg %d (%s)", i, args[i].c_str());
  return 1;
}

void ShowResult(const CScriptEngine& engine) {
  switch (engine.resultState) {
    case kScriptNorm:
      break;
    case kScriptError:
      PrintMessage("Result state: ERROR");
      break;
    case kScriptAbort:
      PrintMessage("Result state: ABORT");
      break;
    case kScriptInc:
      PrintMessage("Result state: INCOMPLETE");
      break;
    default:
      PrintMessage("Result state: %d", engine.resultState);
      break;
  }
  if (engine.pendingTag) PrintMessage("Tag: %d", engine.pendingTag);
}

}  // namespace

// For example, give "a b" c yields the word give and the arguments a b and c. A pair of quotes
// with nothing between them gives an empty argument, and an unclosed quote runs to the end of the
// text. Text that starts with a space has no word and returns 0.
int SplitConsoleLine(const char* text, std::string* word, std::vector<std::string>* args) {
  word->clear();
  args->clear();
  if (!text) return 0;
  const char* p = text;
  while (*p && *p != ' ' && *p != '\n') word->push_back(*p++);
  if (word->empty()) return 0;
  for (;;) {
    while (IsBlank(*p) || *p == '\n' || *p == '\r') ++p;
    if (!*p) break;
    std::string arg;
    if (*p == '"') {
      ++p;
      while (*p && *p != '"') arg.push_back(*p++);
      if (*p == '"') ++p;
    } else {
      while (*p && !IsBlank(*p) && *p != '\n' && *p != '\r') arg.push_back(*p++);
    }
    args->push_back(std::move(arg));
  }
  return 1;
}

int RunConsoleLine(CGame& game, const std::string& text, CScriptLine* line) {
  // A refused word leaves the line built before it.
  if (!BuildConsoleLine(text, line)) return 0;
  RunConsoleCommand(game, line);
  return 1;
}

void RunConsoleCommand(CGame& game, CScriptLine* line) {
  game.RunEmbeddedCommand(line, 1);
  ShowResult(game.engine);
}

int console(CGame& game) {
  PrintMessage("*** Script Console ***");
  PrintMessage("!!: Repeat");
  PrintMessage("e: Edit previous command");
  PrintMessage("t: Display tag");
  PrintMessage("<Return>: Exit");
  PrintNewLine();
  std::string previous;
  bool built = false;
  bool editNext = false;
  CScriptLine line;  // freed on every way out
  for (;;) {
    PrintPrompt("> ");
    char* typed = nullptr;
    const int got = EditStringMode(&typed, editNext ? previous.c_str() : nullptr, 0);
    // Cleared at once, so the old text is offered for one prompt only.
    editNext = false;
    if (!got || !typed || !typed[0] || AIsQuitting()) break;
    // Input past kMaxCommandText characters is cut off here, before it is compared or split.
    const std::string text(typed, strnlen(typed, kMaxCommandText));
    if (text == "t") {
      PrintMessage("Tag: %d", game.engine.pendingTag);
      continue;
    }
    if (text == "e") {
      editNext = true;
      continue;
    }
    if (text == "!!") {
      if (!built) {
        PrintMessage("No previous command defined");
        continue;
      }
      RunConsoleCommand(game, &line);
    } else {
      // Stored before the build, so e can bring back a refused line for correction, while !! needs
      // a line that was built.
      previous = text;
      if (RunConsoleLine(game, text, &line)) built = true;
    }
  }
  return 1;
}
