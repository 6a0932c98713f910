// The call-backs the engine exports for plug-ins, and the one game they act on. Texts from a
// plug-in are printed as they are, never used as formats.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/byte_list.h"
#include "data/command_words.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/save_dirs.h"
#include "data/script_line.h"
#include "framework/console.h"
#include "framework/file_utils.h"
#include "framework/random.h"
#include "framework/shared_buffers.h"
#include "framework/shell.h"
#include "game/game.h"
#include "script/plugin_api.h"
#include "script/plugin_manager.h"
#include "script/script_number.h"
#include "script/script_state.h"

static_assert(sizeof(int) == 4, "the plug-in interface passes 32-bit integers as int");

namespace {

CGame* registeredGame = nullptr;

constexpr int kMaxScriptArgs = 256;
constexpr std::size_t kMaxScriptArgChars = 511;

// Number answers live in the shared token buffer until its next use.
const char* NumberAnswer(int n) {
  char* buffer = GetTokenBuffer();
  std::snprintf(buffer, kTokenBufferSize, "%d", n);
  return buffer;
}

using QueryAnswer = const char* (*)(CGame& game, const char* const* argv);

struct Query {
  const char* name;
  int args;  // how many arguments it needs
  QueryAnswer answer;
};

const char* AnswerMessage(CGame&, const char* const* argv) {
  PrintMessage("%s", argv[0]);
  return nullptr;
}

const char* AnswerInput(CGame&, const char* const*) { return InputLine(0); }

const char* AnswerInputKey(CGame&, const char* const*) { return NumberAnswer(InputKey()); }

const char* AnswerRandomInt(CGame&, const char* const* argv) {
  return NumberAnswer(RandomInt(ScriptInt(argv[0]), ScriptInt(argv[1])));
}

const char* AnswerScriptTag(CGame& game, const char* const*) { return NumberAnswer(game.engine.pendingTag); }

const char* AnswerScriptState(CGame& game, const char* const*) {
  // "ENC" for INC is the word plug-ins have always compared with; TRM has no word.
  static const char* const kNames[] = {"NORM", "ERROR", "ABORT", "ENC"};
  const std::uint8_t state = game.engine.resultState;
  return state < kScriptTrm ? kNames[state] : nullptr;
}

// Text answers live in the shared token buffer too.
const char* TextAnswer(const std::string& text) {
  char* buffer = GetTokenBuffer();
  std::snprintf(buffer, kTokenBufferSize, "%s", text.c_str());
  return buffer;
}

// With "/": a plug-in joins its own names to it and opens the result on this system.
const char* AnswerWorkDir(CGame& game, const char* const*) {
  std::string dir = MakeSaveSlotPath(game.dataSet);
  std::replace(dir.begin(), dir.end(), '\\', '/');
  return TextAnswer(dir);
}

const char* AnswerDataDir(CGame& game, const char* const*) { return TextAnswer(DataSetDir(game.dataSet)); }

// Plug-ins are called before there is a party (their main, PLUGINCMD) and a map, and in a
// reset while the scenario's tables are read again: CGame::MapInPlay and PCInPlay.
const char* AnswerFlag(CGame& game, const char* const* argv) {
  const CGPC* pc = game.PCInPlay();
  std::uint8_t value = 0;
  if (!pc || !pc->flags || !pc->flags->Get(ScriptInt(argv[0]), &value)) return nullptr;
  return NumberAnswer(value);
}

const char* AnswerDarkness(CGame& game, const char* const*) {
  if (!game.MapInPlay() || !game.world.mapData) return nullptr;
  return NumberAnswer(game.world.mapData->darkness);
}

const char* AnswerItemCount(CGame& game, const char* const* argv) {
  CGPC* pc = game.PCInPlay();
  const CGItem* item = pc && pc->inventory ? pc->inventory->GetCreateItem(ScriptWord(argv[0])) : nullptr;
  return item ? NumberAnswer(item->quantity) : nullptr;
}

const Query kQueries[] = {
    {"Message", 1, AnswerMessage},        {"Input", 0, AnswerInput},
    {"InputKey", 0, AnswerInputKey},      {"RandomInt", 2, AnswerRandomInt},
    {"GetScriptTag", 0, AnswerScriptTag}, {"GetScriptState", 0, AnswerScriptState},
    {"GetWorkDir", 0, AnswerWorkDir},     {"GetDataDir", 0, AnswerDataDir},
    {"GetFlag", 1, AnswerFlag},           {"GetDarkness", 0, AnswerDarkness},
    {"GetItemCount", 1, AnswerItemCount},
};

bool ArgsGiven(int needed, int argc, const char* const* argv) {
  if (argc < needed || (needed > 0 && !argv)) return false;
  for (int i = 0; i < needed; ++i)
    if (!argv[i]) return false;
  return true;
}

}  // namespace

int SetAPIGame(CGame* game) {
  registeredGame = game;
  return 1;
}

void DropAPIGame(const CGame* game) {
  if (registeredGame == game) registeredGame = nullptr;
}

CGame* GetAPIGame() { return registeredGame; }

KELVO_EXPORT int APIAppTest() { return PrintMessage("APIAppTest"); }

KELVO_EXPORT int APIMessage(const char* text, int flags) {
  if (!text) return 0;
  return (flags & 0xff) ? PrintMessage("%s", text) : PrintPrompt("%s", text);
}

KELVO_EXPORT const char* APICommand(const char* command, int argc, const char* const* argv) {
  CGame* game = registeredGame;
  if (!game) return nullptr;
  const char* word = command ? command : "";
  for (const Query& query : kQueries) {
    if (std::strcmp(query.name, word) != 0) continue;
    if (!ArgsGiven(query.args, argc, argv)) {
      PrintMessage("ERROR (APICommand): Argument underrun");
      return nullptr;
    }
    return query.answer(*game, argv);
  }
  PrintMessage("ERROR (APICommand): Invalid command (%s)", word);
  return nullptr;
}

KELVO_EXPORT int APIScriptCommand(const char* command, int argc, const char* const* argv) {
  if (!command || argc < 0 || argc > kMaxScriptArgs || !ArgsGiven(argc, argc, argv)) {
    PrintMessage("ERROR (APIScriptCommand): Invalid arguments");
    return 0;
  }
  CGame* game = registeredGame;
  if (!game) return 0;
  CScriptLine line;
  line.SetCommandID(GetScriptCommandID(command));
  if (!line.InitArgs(argc)) return 0;
  for (int i = 0; i < argc; ++i) {
    const std::string arg(argv[i], strnlen(argv[i], kMaxScriptArgChars));
    if (!line.SetArgCopy(i, arg.c_str())) return 0;
  }
  // Always the embedded engine: inside a PICMD it runs the calling script, so a GOTO from the
  // plug-in moves that script; with none attached the jump only becomes the pending tag.
  // Mains and PLUGINCMD run while the scenario loads, before there is a map to redraw.
  return game->RunEmbeddedCommand(&line, game->MapInPlay());
}
