// The application object's remembered save: game.dat in the save directory, and whether the
// current save of the data set exists.
#include <cstdio>
#include <cstring>
#include <string>

#include "data/save_dirs.h"
#include "data/save_file_writer.h"
#include "data/save_name.h"
#include "framework/console.h"
#include "framework/file_utils.h"
#include "framework/text_reader.h"
#include "framework/text_utils.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "game/save_setup.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
constexpr const char* kGameStatePath = "save\\game.dat";
}  // namespace

int CGameUI::SaveGameState() {
  CSaveFileWriter writer;
  if (!writer.Open(kGameStatePath)) {
    PrintMessage("ERROR (SaveGameState): Could not open %s", kGameStatePath);
    return 0;
  }
  std::fprintf(writer.File(), "BRAXOLINDE1997 DATA V1\n\n");
  if (loadName) std::fprintf(writer.File(), "LOADNAME: %s\n", loadName.get());
  if (!writer.Commit()) {
    PrintMessage("ERROR (SaveGameState): Could not write %s", kGameStatePath);
    return 0;
  }
  return 1;
}

// A missing file is no error: nothing has been saved yet.
int CGameUI::LoadGameState() {
  CTextReader reader;
  if (!reader.Open(kGameStatePath)) return 1;
  while (char* token = reader.NextToken()) {
    if (std::strcmp(token, "LOADNAME:") != 0) {
      reader.SkipLine();
      continue;
    }
    const char* rest = reader.ReadLine();
    while (rest && (*rest == ' ' || *rest == '\t')) ++rest;
    if (!rest || !*rest) continue;
    // The name is offered as a save name: one that is not a plain save name is not kept.
    if (SaveNameRefusal(rest)) {
      PrintMessage("ERROR (LoadGameState LOADNAME): Not a save name, ignored");
      continue;
    }
    if (!KeepLoadName(rest)) PrintMessage("ERROR (LoadGameState LOADNAME): Failed");
  }
  return 1;
}

int CGameUI::CurrentSaveExists() {
  const std::string dir = MakeSaveSlotPath(dataSet);
  const std::string pc = dir + "\\" + GetPCFileName();
  return plat::IsDirectory(plat::ResolvePath(dir.c_str()).c_str()) && FileExists(pc.c_str()) ? 1 : 0;
}

int CGameUI::PromptSetupLoadName(char* path, int size) {
  std::string name = loadName ? loadName.get() : "";
  const int chosen = PromptSetupLoad(path, size, &name, dataSet);
  if (!name.empty()) {
    KeepLoadName(name.c_str());
    // A game in play offers it as well.
    if (game) game->SetLoadName(name.c_str());
  }
  return chosen;
}

int CGameUI::KeepLoadName(const char* name) {
  // Through the design's copy routine, which keeps the old text when the new one fits.
  char* text = loadName.release();
  const int kept = UpdateAllocString(&text, name);
  loadName.reset(text);
  return kept;
}
