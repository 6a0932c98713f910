// The version file of a save directory: the scenario save version the save was written
// for, and the warning when it is not the scenario's.
#pragma once
#include <string>

// Writes "version.dat" at path: the header, an empty line and "MAIN: <version>" (no MAIN
// line without a version). "ERROR (SaveVersionFile): Could not open %s" and 0 on failure.
int SaveVersionFile(const char* path, const char* version);
int SaveVersionFileSlot(int dataSet, const char* version);         // in the current save
int SaveVersionFileDir(const char* directory, const char* version);  // in the given directory
// The MAIN word of the directory's version file into *version, empty when the save has
// none (or no readable version file); 1.
int ReadSaveVersion(const char* directory, std::string* version);
// 1 go on, 2 the player cancels. Without a directory or a scenario version, or when the
// versions match, 1 without a question.
int WarnSaveVersion(const char* directory, const char* scenarioVersion);
