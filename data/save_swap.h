// Replacing a whole save (the current save, a named save directory or a combined save file)
// so that what was saved is never lost: the new version is built beside it, swapped in by
// rename, and the old one is kept under its ".tmp" name until the step that needed the new
// one has succeeded (CommitSave) or has failed or been cancelled (RestoreSave). A ".tmp"
// found at any other time belongs to a swap that never finished, a crash perhaps: it is put
// back, and the other names beside the save are leftovers, deleted before use.
#pragma once

// Every routine prints its ERROR lines under routine's name.

// A save path (directory or file) that exists: 1.
int SaveExists(const char* save);
// Deletes a directory with its files, or a file; 1 also when nothing is there.
int DeleteSave(const char* save);
// Undoes an unfinished swap of save (its old version back in place) and deletes the
// leftovers beside it. 1, or 0 when something could not be moved or deleted.
int RestoreSave(const char* save, const char* routine);
// The version built at staged takes the place of save: save becomes save ".tmp" (an
// unfinished swap keeps the ".tmp" it has: the version it holds is the one to put back),
// staged becomes save. 1; on 0 the old version is back in place and staged is gone.
int SwapInSave(const char* staged, const char* save, const char* routine);
// The version in place stays: the old one kept beside it goes. 1/0.
int CommitSave(const char* save, const char* routine);

// A named save of the current save: a copy of the directory, or (combined) one combined file,
// built beside the old named save at target and swapped in; a failure keeps the old one.
// Its ERROR lines are SaveNamedGame's. 1/0.
int MakeNamedSave(const char* current, const char* target, int combined);

// The current save of a data set through the routines above.
int RestoreCurrentSave(int dataSet, const char* routine);
int CommitCurrentSave(int dataSet, const char* routine);
// Copies a save directory beside the current save and swaps it in (uncommitted). 1/0.
int StageSaveDir(const char* directory, int dataSet, const char* routine);
// Unpacks a combined save file beside the current save and swaps it in (uncommitted). 1/0.
int StageSaveFile(const char* cfPath, int dataSet, const char* routine);
