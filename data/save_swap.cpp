#include "data/save_swap.h"

#include <string>

#include "data/map_file_paths.h"
#include "data/save_dirs.h"
#include "framework/combined_file.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_ops.h"
#include "platform/files.h"

namespace {

int Renamed(const std::string& from, const std::string& to, const char* routine) {
  if (ARenameFile(from.c_str(), to.c_str())) return 1;
  PrintMessage("ERROR (%s): Could not rename %s to %s", routine, ShownPath(from.c_str()).c_str(),
               ShownPath(to.c_str()).c_str());
  return 0;
}

int Deleted(const std::string& path, const char* routine) {
  if (DeleteSave(path.c_str())) return 1;
  PrintMessage("ERROR (%s): Could not delete %s", routine, ShownPath(path.c_str()).c_str());
  return 0;
}

}  // namespace

int SaveExists(const char* save) {
  std::uint32_t attributes = 0;
  return save && plat::GetFileAttributes(save, &attributes) ? 1 : 0;
}

int DeleteSave(const char* save) {
  if (!SaveExists(save)) return 1;
  if (plat::IsDirectory(save)) return ADeleteDir(save);
  return ARemoveFile(save);
}

int RestoreSave(const char* save, const char* routine) {
  const std::string kept = SaveSidePath(save, kSaveKeptSuffix);
  if (SaveExists(kept.c_str())) {
    // What stands in the save's place never became the save: the kept version is the save.
    if (!Deleted(save, routine) || !Renamed(kept, save, routine)) return 0;
  }
  int clean = 1;
  for (const char* suffix : {kSaveStagedSuffix, kSaveConvSuffix, kSaveDoomedSuffix})
    clean = Deleted(SaveSidePath(save, suffix), routine) && clean;
  return clean;
}

int SwapInSave(const char* staged, const char* save, const char* routine) {
  const std::string kept = SaveSidePath(save, kSaveKeptSuffix);
  const bool moved = SaveExists(kept.c_str())
                         ? Deleted(save, routine) != 0
                         : !SaveExists(save) || Renamed(save, kept, routine);
  if (moved && Renamed(staged, save, routine)) return 1;
  RestoreSave(save, routine);
  DeleteSave(staged);
  return 0;
}

int CommitSave(const char* save, const char* routine) {
  const std::string kept = SaveSidePath(save, kSaveKeptSuffix);
  if (!SaveExists(kept.c_str())) return 1;
  // Out of the way in one step first, so that a delete cut short never leaves half an old
  // save under the name that would be put back.
  const std::string doomed = SaveSidePath(save, kSaveDoomedSuffix);
  if (Deleted(doomed, routine) && ARenameFile(kept.c_str(), doomed.c_str())) {
    Deleted(doomed, routine);  // else a leftover, gone at the next restore
    return 1;
  }
  // Kept, the old version would be put back over the new one at the next restore.
  return Deleted(kept, routine);
}

int RestoreCurrentSave(int dataSet, const char* routine) {
  return RestoreSave(MakeSaveSlotPath(dataSet).c_str(), routine);
}

int CommitCurrentSave(int dataSet, const char* routine) {
  return CommitSave(MakeSaveSlotPath(dataSet).c_str(), routine);
}

int StageSaveDir(const char* directory, int dataSet, const char* routine) {
  const std::string current = MakeSaveSlotPath(dataSet);
  const std::string staged = SaveSidePath(current.c_str(), kSaveStagedSuffix);
  // A copy merges into what it finds: the staged directory starts empty.
  if (!Deleted(staged, routine)) return 0;
  if (!ACopyDir(directory, staged.c_str())) {
    PrintMessage("ERROR (%s): Could not copy directory %s to %s", routine, ShownPath(directory).c_str(),
                 ShownPath(staged.c_str()).c_str());
    DeleteSave(staged.c_str());
    return 0;
  }
  return SwapInSave(staged.c_str(), current.c_str(), routine);
}

int StageSaveFile(const char* cfPath, int dataSet, const char* routine) {
  const std::string current = MakeSaveSlotPath(dataSet);
  const std::string staged = SaveSidePath(current.c_str(), kSaveStagedSuffix);
  if (!Deleted(staged, routine)) return 0;
  // An archive without members unpacks to nothing: the save it stands for is an empty one.
  if (!CFUncombineDirFiles(cfPath, staged.c_str()) || (!plat::IsDirectory(staged.c_str()) && !AMakeDir(staged.c_str()))) {
    PrintMessage("ERROR (%s): Failed to uncombine %s to %s", routine, ShownPath(cfPath).c_str(),
                 ShownPath(current.c_str()).c_str());
    DeleteSave(staged.c_str());
    return 0;
  }
  return SwapInSave(staged.c_str(), current.c_str(), routine);
}

int MakeNamedSave(const char* current, const char* target, int combined) {
  const char* routine = "SaveNamedGame";
  const std::string staged = SaveSidePath(target, kSaveStagedSuffix);
  if (!Deleted(staged, routine)) return 0;
  // An empty current save would combine to no file at all.
  const int made = combined ? CFCombineDirFiles(current, staged.c_str()) && SaveExists(staged.c_str())
                            : ACopyDir(current, staged.c_str());
  if (!made) {
    if (combined)
      PrintMessage("ERROR (SaveNamedGame): Failed to combine %s to %s", ShownPath(current).c_str(),
                   ShownPath(target).c_str());
    else
      PrintMessage("ERROR (SaveNamedGame): Could not copy directory %s to %s", ShownPath(current).c_str(),
                   ShownPath(target).c_str());
    DeleteSave(staged.c_str());
    return 0;
  }
  return SwapInSave(staged.c_str(), target, routine) && CommitSave(target, routine);
}
