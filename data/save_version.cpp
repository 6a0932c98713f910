/*
 * Writes and reads back the small text file that records which scenario version a save was written
 * for, and asks the player whether to go on when it differs. The slot and directory writers only
 * build a path and end in SaveVersionFile. WarnSaveVersion fetches the stored word through
 * ReadSaveVersion and compares it with the scenario's version.
 */
#include "data/save_version.h"

#include <cstdio>
#include <cstring>

#include "data/map_file_paths.h"
#include "data/save_file_writer.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_ops.h"
#include "framework/text_reader.h"

int SaveVersionFile(const char* path, const char* version) {
  CSaveFileWriter writer;
  if (path && writer.Open(path)) {
    std::fprintf(writer.File(), "BRAXOLINDE1997 DATA V1\n\n");
    if (version && *version) std::fprintf(writer.File(), "MAIN: %s\n", version);
    if (writer.Commit()) return 1;
  }
  PrintMessage("ERROR (SaveVersionFile): Could not open %s", ShownPath(path).c_str());
  return 0;
}

int SaveVersionFileSlot(int dataSet, const char* version) {
  return SaveVersionFileDir(MakeSaveSlotPath(dataSet).c_str(), version);
}

int SaveVersionFileDir(const char* directory, const char* version) {
  return SaveVersionFile(DirFilePath(directory, "version.dat").c_str(), version);
}

int ReadSaveVersion(const char* directory, std::string* version) {
  if (!version) return 1;
  // Cleared before the open, so a failed open leaves an empty string and not the caller's old
  // text.
  version->clear();
  CTextReader reader;
  if (!directory || !reader.Open(DirFilePath(directory, "version.dat").c_str())) return 1;
  while (const char* token = reader.NextToken()) {
    if (std::strcmp(token, "MAIN:") == 0) {
      const char* word = reader.ReadWord();
      *version = word ? word : "";
      // Every CR before the line break is line end, not version: one left in would be
      // written back and read shorter.
      while (!version->empty() && version->back() == '\r') version->pop_back();
    }
    // The loop goes on after a match, so a later MAIN: line replaces an earlier one.
    reader.SkipLine();
  }
  return 1;
}

int WarnSaveVersion(const char* directory, const char* scenarioVersion) {
  if (!directory || !scenarioVersion) return 1;
  std::string version;
  ReadSaveVersion(directory, &version);
  // Compared as text, not as numbers: "1.0" and "1.00" count as different versions.
  if (version == scenarioVersion) return 1;
  PrintMessage(
      "WARNING: This save is version %s but the current save version is %s.  This save may or may not function "
      "correctly in this version.  However, there is an option available to attempt to convert old saves to the "
      "current version (an advanced option in the main menu).",
      version.empty() ? "[undefined]" : version.c_str(), scenarioVersion);
  PrintPrompt("Do you wish to cancel? ");
  return AskYesNo() ? 2 : 1;
}
