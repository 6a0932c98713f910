// The save prompts: the name, and what a name stands for when a save is loaded.
#include "game/save_setup.h"

#include <cstdio>
#include <filesystem>

#include "data/map_file_paths.h"
#include "data/save_dirs.h"
#include "data/save_manifest.h"
#include "data/save_name.h"
#include "data/save_swap.h"
#include "framework/console.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

void CopyPath(char* out, int size, const std::string& path) {
  if (out && size > 0) std::snprintf(out, static_cast<std::size_t>(size), "%s", path.c_str());
}

// A name whose text after its last "." is exactly "cf" is a combined save file.
bool HasCombinedExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot != std::string::npos && name.compare(dot + 1, std::string::npos, "cf") == 0;
}

// When a save was last written: a directory's manifest (written last), else the entry itself.
std::filesystem::file_time_type SavedTime(const std::string& save) {
  std::error_code ec;
  const std::string resolved = plat::ResolvePath(save.c_str());
  auto time = std::filesystem::last_write_time(resolved + "/" + kSaveManifestName, ec);
  if (ec) time = std::filesystem::last_write_time(resolved, ec);
  return ec ? std::filesystem::file_time_type::min() : time;
}

int InvalidSave() {
  PrintMessage("Invalid save, cancelled");
  return 0;
}

// The name comes first, so that a mistyped one is seen for what it is.
int MissingSave(const std::string& name) {
  PrintMessage("No save named %s", name.c_str());
  return InvalidSave();
}

}  // namespace

int PromptSaveName(char* outPath, int outSize, int mustExist, std::string* name) {
  if (!outPath || outSize < 1 || !name) return 0;
  outPath[0] = '\0';
  PrintPrompt("Please enter save name: ");
  char* typed = nullptr;
  // The name offered is replaced by typing: a name typed after it is not appended to it.
  if (!EditStringOffered(&typed, name->c_str())) {
    PrintMessage("Cancelled");
    return 0;
  }
  const std::string entered = typed;
  // A save name is joined into a path under "save": only plain names that name no save of
  // the game's own are taken.
  if (const char* why = SaveNameRefusal(entered.c_str())) {
    PrintMessage("Save name refused (%s), cancelled", why);
    return 0;
  }
  *name = entered;
  const std::string path = std::string(GetSaveDir()) + "\\" + entered;
  if (static_cast<int>(path.size()) >= outSize) return InvalidSave();
  CopyPath(outPath, outSize, path);
  if (mustExist && !SaveExists(outPath)) return MissingSave(entered);
  return 1;
}

int PromptSetupLoad(char* outPath, int outSize, std::string* name, int dataSet) {
  char path[kSavePathSize];
  if (!outPath || outSize < 1 || !name || !PromptSaveName(path, sizeof path, 0, name)) return 0;
  // A swap of this save that never finished is put right before the save is looked at.
  RestoreSave(path, "PromptSetupLoad");
  std::string file = path;
  const std::string combined = file + ".cf";
  if (!HasCombinedExtension(*name)) RestoreSave(combined.c_str(), "PromptSetupLoad");
  // One name, one save: where a directory and a combined file of the name both stand (one
  // left by a save that stopped before it removed the other), the newer one is the save.
  const bool directory = SaveExists(path) && !HasCombinedExtension(*name);
  if (directory && (!SaveExists(combined.c_str()) || SavedTime(path) >= SavedTime(combined))) {
    if (!plat::IsDirectory(path)) return InvalidSave();
    CopyPath(outPath, outSize, path);
    return 1;
  }
  if (directory || !SaveExists(path)) {
    file = combined;
    if (!SaveExists(file.c_str())) return MissingSave(*name);
  }
  if (!StageSaveFile(file.c_str(), dataSet, "PromptSetupLoad")) return 0;
  CopyPath(outPath, outSize, MakeSaveSlotPath(dataSet));
  return 2;
}
