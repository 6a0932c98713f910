// Replacing a whole save (the current save, a named save directory or a combined save file)
// so that a failure or a kill at any moment leaves the old save or the new one, never a mix:
// the new version is built beside the save as save "-new" (every file written there, then
// it and its directories synced), and made the save in one step, an exchange of the two directories (or the rename
// of a file over the old one); the old version then goes, or is kept as save ".tmp" while the
// step that needed the new one may still fail (CommitSave keeps the new one, RestoreSave puts
// the old one back). What is found beside a save at any other time belongs to a replacement
// that never finished (RecoverSaves at start-up): a ".tmp" is put back, and "-new", "-old"
// and "-conv" are leftovers, deleted.
#pragma once
#include <string>
#include <vector>

// Every routine prints its ERROR lines under routine's name.

// A save path (directory or file) that exists: 1.
int SaveExists(const char* save);
// Deletes a directory with its files (in one walk, links never followed), or a file; 1 also
// when nothing is there.
int DeleteSave(const char* save);
// DeleteSave for a save a player may load: moved out of its name first (as "-old", gone at
// the next restore if the delete is cut short), so that no half of it is ever left under the
// name. 1, also when nothing is there.
int RetireSave(const char* save);
// Undoes an unfinished replacement of save (its old version back in place) and deletes the
// leftovers beside it. 1, or 0 when something could not be moved or deleted.
int RestoreSave(const char* save, const char* routine);
// The version in place stays: the old one kept beside it goes. 1/0.
int CommitSave(const char* save, const char* routine);
// RestoreSave for every save under "save" that has something beside it: what a kill or a
// power cut left. 1/0.
int RecoverSaves(const char* routine);

// What of a new version must be on the disk before it becomes the save. Its directories always
// are (their entries changed); of its files, those whose bytes this process has not synced
// (plat::IsSyncedFile), found by:
enum class SaveSync {
  kAll,      // a look at every file of the new version: its writes replaced what Carry linked
  kCarried,  // what Carry put there, for a build that wrote nothing of its own
  kEntries,  // none at all: they are copies of a save that stays on the disk, which a loss can be undone from
};

// A new version of a save directory, built at save "-new".
class CSaveBuild {
 public:
  CSaveBuild() = default;
  ~CSaveBuild();  // a build not installed is removed
  CSaveBuild(const CSaveBuild&) = delete;
  CSaveBuild& operator=(const CSaveBuild&) = delete;

  // Starts the new version: a leftover of an earlier one is removed first. With carry, every
  // file of the save is linked into it (copied where the file system cannot link), for the
  // writes that follow to replace: a file is always replaced by a new one, never written in
  // place, so the save itself is never touched. 1/0.
  int Begin(const char* save, int carry, const char* routine);
  // Links every game file of the save directory from into the new version (copies where the
  // file system cannot link), with its manifest when withManifest; other files (a plug-in's,
  // which may be rewritten in place) and subdirectories are copied. On 0 (printed) the build is gone.
  int Carry(const char* from, int withManifest);
  // "" while no build is under way.
  const std::string& Dir() const { return staged_; }
  // Syncs the new version as sync says and makes it the save in one step. With keepOld the old
  // version stays as save ".tmp" (CommitSave or RestoreSave decide), else it is removed. 1; on
  // 0 the old save is in place and the build is gone.
  int Install(int keepOld, SaveSync sync = SaveSync::kAll);
  void Abandon();

 private:
  std::string save_;
  std::string staged_;
  // What Carry put into the new version, by name: the files it copied or linked whose bytes are
  // not known to be on the disk, and the subdirectories.
  std::vector<std::string> unsynced_;
  std::vector<std::string> subdirectories_;
  const char* routine_ = "";
};

// Makes staged (a whole directory or a whole file, every file of it synced) the save in one
// step, as CSaveBuild::Install does. 1; on 0 the old save is in place and staged is gone.
int SwapInSave(const char* staged, const char* save, int keepOld, const char* routine);

// A named save of the current save: a copy of the directory, or (combined) one combined file,
// built beside the old named save at target and made it in one step; a failure keeps the old
// one. Of the files linked from current, only those not known to be synced are synced (after a
// save of the game, at most those it wrote). Its ERROR lines are SaveNamedGame's. 1/0.
int MakeNamedSave(const char* current, const char* target, int combined);

// The current save of a data set through the routines above.
int RestoreCurrentSave(int dataSet, const char* routine);
int CommitCurrentSave(int dataSet, const char* routine);
// Copies a save directory beside the current save and swaps it in (uncommitted, the old one
// kept). A directory that does not match its manifest is refused first. Of the copy only its
// entries are synced (SaveSync::kEntries), as for StageSaveFile. 1/0.
int StageSaveDir(const char* directory, int dataSet, const char* routine);
// Unpacks a combined save file beside the current save, checks it against its manifest and
// swaps it in (uncommitted, the old one kept). 1/0.
int StageSaveFile(const char* cfPath, int dataSet, const char* routine);
