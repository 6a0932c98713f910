#include "data/save_swap.h"

#include <cstdint>
#include <string>
#include <vector>

#include "data/save_dirs.h"
#include "data/save_manifest.h"
#include "framework/combined_file.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_ops.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system.h"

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

std::string Beside(const char* save, const char* suffix) { return SaveSidePath(save, suffix); }

// Every directory of the tree at dir (resolved), dir itself first, and with files its files
// whose bytes are not known to be on the disk. A file this process synced and that is unchanged
// since (the same inode, size and write time: a save's files are replaced whole, never written
// in place) keeps its bytes on the disk under any new name: what the new name needs is its
// directory, which is synced. Its link count, metadata of its own, is not waited for: a file
// system with a journal commits it with the entry, and one without checks every count after a
// crash.
void CollectSyncPaths(const std::string& dir, bool files, std::vector<std::string>* paths) {
  paths->push_back(dir);
  const int scan = plat::OpenDirScan(dir.c_str());
  if (scan < 0) return;  // the sync of dir itself fails the same way
  std::vector<std::string> subdirectories;
  plat::FindData entry;
  while (plat::NextDirEntry(scan, &entry)) {
    const std::string path = dir + "/" + entry.name;
    if (entry.attributes & plat::kFileAttrDirectory)
      subdirectories.push_back(path);
    else if (files && (entry.attributes & plat::kFileAttrNormal) && !plat::IsSyncedFile(entry.stamp))
      paths->push_back(path);
  }
  plat::CloseDirScan(scan);
  for (const std::string& subdirectory : subdirectories) CollectSyncPaths(subdirectory, files, paths);
}

// paths and the directory that holds staged (resolved, whose new entry that is) on the disk
// before the step that makes staged the save; 0 after the ERROR line, staged gone.
int Synced(const char* staged, const std::string& resolved, std::vector<std::string> paths, const char* routine) {
  const std::size_t slash = resolved.find_last_of('/');
  paths.push_back(slash == std::string::npos ? std::string(".") : resolved.substr(0, slash ? slash : 1));
  if (plat::SyncPaths(paths)) return 1;
  PrintMessage("ERROR (%s): Could not sync %s", routine, ShownPath(staged).c_str());
  DeleteSave(staged);
  return 0;
}

// Synced for the whole of staged, a directory tree or a file.
int SyncedWhole(const char* staged, const char* routine) {
  const std::string resolved = plat::ResolvePath(staged);
  std::vector<std::string> paths;
  if (plat::IsDirectory(resolved.c_str()))
    CollectSyncPaths(resolved, true, &paths);
  else
    paths.push_back(resolved);
  return Synced(staged, resolved, std::move(paths), routine);
}

// The save at save replaced by what stands at from, in renames: the old one waits as ".tmp"
// while the new one moves in, so that a kill between the renames puts it back (where a ".tmp"
// is there already, that one is the version to go back to, and the old one goes as "-old").
// Unless keep, the ".tmp" goes once the new one is in place.
int ReplaceInSteps(const std::string& from, const char* save, bool keep, const char* routine) {
  const std::string kept = Beside(save, kSaveKeptSuffix);
  const std::string doomed = Beside(save, kSaveDoomedSuffix);
  const bool keptFree = !SaveExists(kept.c_str());
  const std::string away = keptFree ? kept : doomed;
  if (!Deleted(doomed, routine) || !Renamed(save, away, routine)) return 0;
  if (!Renamed(from, save, routine)) {
    Renamed(away, save, routine);
    return 0;
  }
  if (!keptFree)
    Deleted(doomed, routine);  // else a leftover, gone at the next restore
  else if (!keep)
    CommitSave(save, routine);
  return 1;
}

// Only a directory or a combined file of its own is a version to put back: a link planted
// under the name would make its target the save, and a fifo or device is none. Such an entry
// is removed with a line naming it. 1 for a version to put back.
int KeptVersion(const std::string& kept, const char* routine, int* clean) {
  std::uint32_t attributes = 0;
  if (!plat::GetFileAttributes(kept.c_str(), &attributes)) return 0;
  if (attributes & (plat::kFileAttrDirectory | plat::kFileAttrNormal)) return 1;
  *clean = Deleted(kept, routine);
  if (*clean) PrintMessage("ERROR (%s): Removed %s: not a save", routine, ShownPath(kept.c_str()).c_str());
  return 0;
}

}  // namespace

int SaveExists(const char* save) {
  std::uint32_t attributes = 0;
  return save && plat::GetFileAttributes(save, &attributes) ? 1 : 0;
}

int DeleteSave(const char* save) { return save ? plat::RemoveTree(save) : 0; }

int RetireSave(const char* save) {
  if (!SaveExists(save)) return 1;
  const std::string doomed = Beside(save, kSaveDoomedSuffix);
  if (!DeleteSave(doomed.c_str()) || !ARenameFile(save, doomed.c_str())) return 0;
  DeleteSave(doomed.c_str());  // else a leftover, gone at the next restore
  return 1;
}

int RestoreSave(const char* save, const char* routine) {
  const std::string kept = Beside(save, kSaveKeptSuffix);
  int clean = 1;
  if (KeptVersion(kept, routine, &clean)) {
    // What stands in the save's place never became the save: the kept version is the save.
    if (!SaveExists(save) ? !Renamed(kept, save, routine) : !ReplaceInSteps(kept, save, false, routine)) return 0;
  }
  for (const char* suffix : {kSaveStagedSuffix, kSaveConvSuffix, kSaveDoomedSuffix})
    clean = Deleted(Beside(save, suffix), routine) && clean;
  return clean;
}

int CommitSave(const char* save, const char* routine) {
  const std::string kept = Beside(save, kSaveKeptSuffix);
  if (!SaveExists(kept.c_str())) return 1;
  // Out of the way in one step first, so that a delete cut short never leaves half an old
  // save under the name that would be put back.
  const std::string doomed = Beside(save, kSaveDoomedSuffix);
  if (Deleted(doomed, routine) && ARenameFile(kept.c_str(), doomed.c_str())) {
    Deleted(doomed, routine);  // else a leftover, gone at the next restore
    return 1;
  }
  // Kept, the old version would be put back over the new one at the next restore.
  return Deleted(kept, routine);
}

int RecoverSaves(const char* routine) {
  const int scan = plat::OpenDirScan(GetSaveDir());
  if (scan < 0) return 1;
  std::vector<std::string> saves;
  plat::FindData entry;
  while (plat::NextDirEntry(scan, &entry)) {
    for (const char* suffix : {kSaveKeptSuffix, kSaveStagedSuffix, kSaveConvSuffix, kSaveDoomedSuffix}) {
      const std::string s = suffix;
      const std::string& name = entry.name;
      if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0)
        saves.push_back(std::string(GetSaveDir()) + "\\" + name.substr(0, name.size() - s.size()));
    }
  }
  plat::CloseDirScan(scan);
  int clean = 1;
  for (const std::string& save : saves) clean = RestoreSave(save.c_str(), routine) && clean;
  return clean;
}

namespace {

// SwapInSave once staged is on the disk.
int ExchangeIn(const char* staged, const char* save, int keepOld, const char* routine) {
  const std::string from = staged;
  const std::string kept = Beside(save, kSaveKeptSuffix);
  if (!SaveExists(save)) {
    if (Renamed(from, save, routine)) return 1;
    DeleteSave(staged);
    return 0;
  }
  // A ".tmp" already there holds the version to go back to; what is replaced now is not.
  const bool keep = keepOld && !SaveExists(kept.c_str());
  if (plat::ExchangePaths(staged, save)) {
    // The old version now stands at staged.
    if (keep && Renamed(from, kept, routine)) return 1;
    if (keep) {
      // Not kept, it could not be put back later: the swap is undone.
      plat::ExchangePaths(staged, save);
      DeleteSave(staged);
      return 0;
    }
    DeleteSave(staged);  // else a leftover, gone at the next restore
    return 1;
  }
  if (plat::GetLastError() == plat::kErrorNoExchange && ReplaceInSteps(from, save, keep, routine))
    return 1;
  PrintMessage("ERROR (%s): Could not rename %s to %s", routine, ShownPath(staged).c_str(), ShownPath(save).c_str());
  DeleteSave(staged);
  return 0;
}

}  // namespace

int SwapInSave(const char* staged, const char* save, int keepOld, const char* routine) {
  return SyncedWhole(staged, routine) && ExchangeIn(staged, save, keepOld, routine);
}

CSaveBuild::~CSaveBuild() { Abandon(); }

int CSaveBuild::Begin(const char* save, int carry, const char* routine) {
  Abandon();
  if (!save) return 0;
  routine_ = routine;
  const std::string staged = Beside(save, kSaveStagedSuffix);
  // A copy merges into what it finds: the new version starts empty.
  if (!Deleted(staged, routine)) return 0;
  if (!AMakeDir(staged.c_str())) {
    PrintMessage("ERROR (%s): Could not create %s", routine, ShownPath(staged.c_str()).c_str());
    return 0;
  }
  save_ = save;
  staged_ = staged;
  unsynced_.clear();
  subdirectories_.clear();
  if (!carry || !plat::IsDirectory(save)) return 1;
  return Carry(save, 0);
}

int CSaveBuild::Carry(const char* from, int withManifest) {
  if (staged_.empty() || !from) return 0;
  const int scan = plat::OpenDirScan(from);
  if (scan < 0) {
    PrintMessage("ERROR (%s): Could not read %s", routine_, ShownPath(from).c_str());
    Abandon();
    return 0;
  }
  const std::string source = plat::ResolvePath(from);
  const std::string to = plat::ResolvePath(staged_.c_str());
  std::vector<std::string> subdirectories;
  plat::FindData entry;
  int ok = 1;
  while (ok && plat::NextDirEntry(scan, &entry)) {
    if (entry.attributes & plat::kFileAttrDirectory) {
      subdirectories.push_back(entry.name);
      continue;
    }
    if (!(entry.attributes & plat::kFileAttrNormal) || (!withManifest && entry.name == kSaveManifestName)) continue;
    const std::string a = source + "/" + entry.name, b = to + "/" + entry.name;
    // A link costs no copy, and removing the version it replaces frees no blocks. Only the
    // game's own files, which are always replaced whole: a plug-in may rewrite its files in
    // place, and a file shared with another save would change that save too.
    const bool replacedWhole = IsSaveGameFile(entry.name.c_str()) || entry.name == kSaveManifestName;
    if (!replacedWhole || !plat::LinkResolvedFile(a.c_str(), b.c_str())) {
      ok = plat::CopyResolvedFile(a.c_str(), b.c_str());
      unsynced_.push_back(entry.name);
    } else if (!plat::IsSyncedFile(entry.stamp)) {
      unsynced_.push_back(entry.name);  // a link is the file itself, with its bytes as they are
    }
    if (!ok)
      PrintMessage("ERROR (%s): Could not copy %s to %s", routine_, ShownPath(a.c_str()).c_str(),
                   ShownPath(to.c_str()).c_str());
  }
  plat::CloseDirScan(scan);
  for (std::size_t i = 0; ok && i < subdirectories.size(); ++i) {
    const std::string a = source + "/" + subdirectories[i], b = to + "/" + subdirectories[i];
    ok = ACopyDir(a.c_str(), b.c_str());
    if (ok)
      subdirectories_.push_back(subdirectories[i]);
    else
      PrintMessage("ERROR (%s): Could not copy directory %s to %s", routine_, ShownPath(a.c_str()).c_str(),
                   ShownPath(b.c_str()).c_str());
  }
  if (!ok) Abandon();
  return ok;
}

int CSaveBuild::Install(int keepOld, SaveSync sync) {
  if (staged_.empty()) return 0;
  const std::string staged = staged_, save = save_;
  staged_.clear();
  int synced = 0;
  if (sync == SaveSync::kAll) {
    synced = SyncedWhole(staged.c_str(), routine_);
  } else {
    // What Carry put there is known: the files of the new version need no look of their own.
    const std::string dir = plat::ResolvePath(staged.c_str());
    std::vector<std::string> paths{dir};
    if (sync == SaveSync::kCarried)
      for (const std::string& name : unsynced_) paths.push_back(dir + "/" + name);
    for (const std::string& name : subdirectories_)
      CollectSyncPaths(dir + "/" + name, sync == SaveSync::kCarried, &paths);
    synced = Synced(staged.c_str(), dir, std::move(paths), routine_);
  }
  return synced && ExchangeIn(staged.c_str(), save.c_str(), keepOld, routine_);
}

void CSaveBuild::Abandon() {
  if (!staged_.empty()) DeleteSave(staged_.c_str());
  staged_.clear();
}

int RestoreCurrentSave(int dataSet, const char* routine) {
  return RestoreSave(MakeSaveSlotPath(dataSet).c_str(), routine);
}

int CommitCurrentSave(int dataSet, const char* routine) {
  return CommitSave(MakeSaveSlotPath(dataSet).c_str(), routine);
}

int StageSaveDir(const char* directory, int dataSet, const char* routine) {
  if (!VerifySave(directory, ShownPath(directory).c_str())) return 0;
  const std::string current = MakeSaveSlotPath(dataSet);
  CSaveBuild build;
  if (!build.Begin(current.c_str(), 0, routine) || !build.Carry(directory, 1)) return 0;
  return build.Install(1, SaveSync::kEntries);
}

int StageSaveFile(const char* cfPath, int dataSet, const char* routine) {
  const std::string current = MakeSaveSlotPath(dataSet);
  CSaveBuild build;
  if (!build.Begin(current.c_str(), 0, routine)) return 0;
  // The checksums come with the unpack: the check reads no file again but the manifest. The
  // build is a temporary itself: its members need none of their own.
  std::vector<CCombinedMember> unpacked;
  if (!CFUncombineDirFiles(cfPath, build.Dir().c_str(), &unpacked, 1)) {
    PrintMessage("ERROR (%s): Failed to uncombine %s to %s", routine, ShownPath(cfPath).c_str(),
                 ShownPath(current.c_str()).c_str());
    return 0;
  }
  if (!VerifySave(build.Dir().c_str(), ShownPath(cfPath).c_str(), &unpacked)) return 0;
  return build.Install(1, SaveSync::kEntries);
}

int MakeNamedSave(const char* current, const char* target, int combined) {
  const char* routine = "SaveNamedGame";
  if (!combined) {
    CSaveBuild build;
    if (!build.Begin(target, 0, routine) || !build.Carry(current, 1)) return 0;
    return build.Install(0, SaveSync::kCarried);
  }
  const std::string staged = Beside(target, kSaveStagedSuffix);
  if (!Deleted(staged, routine)) return 0;
  // An empty current save would combine to no file at all.
  if (!CFCombineDirFiles(current, staged.c_str()) || !SaveExists(staged.c_str())) {
    PrintMessage("ERROR (SaveNamedGame): Failed to combine %s to %s", ShownPath(current).c_str(),
                 ShownPath(target).c_str());
    DeleteSave(staged.c_str());
    return 0;
  }
  if (!SyncedWhole(staged.c_str(), routine)) return 0;
  // A file takes the place of a file, or of nothing, in one rename.
  if (!SaveExists(target) ? ARenameFile(staged.c_str(), target) : plat::ReplaceFile(staged.c_str(), target)) return 1;
  PrintMessage("ERROR (SaveNamedGame): Could not rename %s to %s", ShownPath(staged.c_str()).c_str(),
               ShownPath(target).c_str());
  DeleteSave(staged.c_str());
  return 0;
}
