/*
 * Brings an older save up to the current save version by rewriting its trigger files under a list
 * of commands. CheckConvertSave compares the versions, asks for consent and builds the result in a
 * directory beside the current save. ConvertSave takes the TYPE blocks in order, each for one
 * trigger file, then adds the version file and the files the destination still lacks. Within a
 * file the lines go through the same block, with the number of triggers inserted so far carried
 * from line to line. The current save is replaced only after the source was verified and the
 * result has a manifest.
 */
#include "data/save_conversion.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/map_file_paths.h"
#include "data/save_conv_list.h"
#include "data/save_dirs.h"
#include "data/save_file_writer.h"
#include "data/save_manifest.h"
#include "data/save_swap.h"
#include "data/save_version.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_ops.h"
#include "framework/file_utils.h"
#include "framework/line_cursor.h"
#include "platform/files.h"
#include "platform/text_stream.h"

namespace {

// The numbers of one command or line; false when fewer than need stand there.
bool Numbers(const char* text, int* out, int need, int have) {
  CLineCursor values(text);
  for (int i = 0; i < have; ++i) {
    FileNumber n;
    if (!values.Number(&n)) {
      // Numbers past need are optional and read as 0: with need 1 and have 2, "7" gives 7 and 0.
      if (i < need) return false;
      out[i] = 0;
      continue;
    }
    out[i] = n.S32();
  }
  return true;
}

// One line of the source, without its line break; false at the end.
bool ReadSourceLine(std::FILE* in, std::string* line) {
  line->clear();
  int c;
  while ((c = plat::ReadChar(in)) != EOF && c != '\n') line->push_back(static_cast<char>(c));
  // A last line without a line break still counts; only an end with nothing before it stops the
  // reading. A read error looks the same here, so ConvertTrigSave asks ferror afterwards.
  return c != EOF || !line->empty();
}

struct BlockRange {
  const CSaveConvList* list;
  int begin;  // after the TYPE command
  int end;    // the next TYPE command or the end
};

int TrigSaveFailed() {
  PrintMessage("ERROR (ConvertTrigSave): Failed");
  return 0;
}

// The converted form of one line into out; 0 when a line or a command lacks its values.
// mismatch is set by a TRIGGERS: line whose count the block does not expect.
int ConvertLine(const std::string& line, const BlockRange& block, int* inserted, bool* mismatch, std::string* out) {
  CLineCursor cursor(line);
  const std::string word = cursor.Word();
  const std::string rest = cursor.Rest();
  char text[96];
  if (word == "TRIGGERS:") {
    int n = 0;
    if (!Numbers(rest.c_str(), &n, 1, 1)) return 0;
    // count follows the commands in order, so a VERLSIZE is compared with the total as the INSERT
    // commands before it left it. "TRIGGERS: 10" under VERLSIZE 10, INSERT 4 and INSERT 7 becomes
    // "TRIGGERS: 12".
    int count = n;
    for (int i = block.begin; i < block.end; ++i) {
      const CSaveConvCommand& command = block.list->commands[static_cast<std::size_t>(i)];
      int value[2] = {0, 0};
      if (command.code == kSaveConvVerLSize) {
        if (!Numbers(command.text.c_str(), value, 1, 1)) return 0;
        if (count != value[0]) {
          // Not the file the block was written for: it stays as it is.
          *mismatch = true;
          count = n;
          break;
        }
      } else if (command.code == kSaveConvInsert) {
        if (!Numbers(command.text.c_str(), value, 1, 2)) return 0;
        ++count;
      }
    }
    std::snprintf(text, sizeof text, "TRIGGERS: %d", count);
    *out = text;
    return 1;
  }
  if (word == "T:") {
    int values[3];
    if (!Numbers(rest.c_str(), values, 3, 3)) return 0;
    // Slots shift by the lines inserted so far in the file, IDs by the INSERT commands at or below
    // them. With INSERT 3 1, "T: 0 3 0" becomes "T: 0 3 1" and "T: 1 4 0", and a following "T: 1 4
    // 0" becomes "T: 2 5 0".
    int slot = values[0] + *inserted, id = values[1];
    out->clear();
    for (int i = block.begin; i < block.end; ++i) {
      const CSaveConvCommand& command = block.list->commands[static_cast<std::size_t>(i)];
      if (command.code != kSaveConvInsert) continue;
      int insert[2];
      if (!Numbers(command.text.c_str(), insert, 1, 2)) return 0;
      // Each INSERT is compared with the ID as already shifted, so the order of the commands
      // matters: under INSERT 3 and then INSERT 4, ID 3 yields new entries 3 and 4 and moves to 5
      // itself.
      if (insert[0] == id) {
        std::snprintf(text, sizeof text, "T: %d %d %d\n", slot, insert[0], insert[1]);
        *out += text;
        ++slot;
        ++id;
        ++*inserted;
      } else if (insert[0] < id) {
        ++id;
      }
    }
    std::snprintf(text, sizeof text, "T: %d %d %d", slot, id, values[2]);
    *out += text;
    return 1;
  }
  if (word == "P:") {
    int values[3];
    if (!Numbers(rest.c_str(), values, 3, 3)) return 0;
    // The third number is moved as the IDs of the T: lines are: under INSERT 3, a 3 becomes 4 and
    // a 2 stays. Nothing is inserted here, so a match needs no line of its own.
    int id = values[2];
    for (int i = block.begin; i < block.end; ++i) {
      const CSaveConvCommand& command = block.list->commands[static_cast<std::size_t>(i)];
      if (command.code != kSaveConvInsert) continue;
      int insert[2];
      if (!Numbers(command.text.c_str(), insert, 1, 2)) return 0;
      if (insert[0] <= id) ++id;
    }
    std::snprintf(text, sizeof text, "P: %d %d %d", values[0], values[1], id);
    *out = text;
    return 1;
  }
  *out = line;
  return 1;
}

// The TYPE command's file number: "TRIG" t.
int TypeTarget(const CSaveConvCommand& command, int* t) {
  CLineCursor values(command.text);
  const std::string word = values.Word();
  FileNumber n;
  if (word != "TRIG") {
    PrintMessage("ERROR (ConvertSave): Unknown conversion type %s", word.c_str());
    return 0;
  }
  if (!values.Number(&n)) {
    PrintMessage("ERROR (ConvertSave): Missing param(s)");
    return 0;
  }
  *t = n.S32();
  return 1;
}

}  // namespace

int ConvertTrigSave(const CSaveConvList* commands, const char* source, const char* destination, int t,
                    int typePosition) {
  if (!source || !destination) {
    PrintMessage("ERROR (ConvertTrigSave): Missing param(s)");
    return 0;
  }
  char name[40];
  std::snprintf(name, sizeof name, "trigsave%d.dat", t);
  const std::string from = DirFilePath(source, name);
  // A save need not have every trigger file, so a missing one counts as done, before the commands
  // are looked at.
  if (!FileExists(from.c_str())) return 1;
  if (!commands || commands->commands.empty()) {
    PrintMessage("ERROR (ConvertTrigSave): No commands defined");
    return 0;
  }
  BlockRange block{commands, typePosition + 1, typePosition + 1};
  const int count = static_cast<int>(commands->commands.size());
  if (block.begin < 0) block.begin = block.end = 0;
  while (block.end < count && commands->commands[static_cast<std::size_t>(block.end)].code != kSaveConvType)
    ++block.end;
  PrintMessage("Converting %s", ShownPath(from.c_str()).c_str());
  const std::string to = DirFilePath(destination, name);
  FileHandle in(OpenFileChecked(from.c_str(), "r"));
  // Any return before Commit lets the writer's destructor remove the temporary, so no half-written
  // file is left in destination.
  CSaveFileWriter writer;
  if (!in || !writer.Open(to.c_str())) {
    PrintMessage("ERROR (ConvertTrigSave): Could not open %s", ShownPath((in ? to : from).c_str()).c_str());
    return TrigSaveFailed();
  }
  bool mismatch = false;
  int inserted = 0;
  std::string line, converted;
  while (ReadSourceLine(in.get(), &line)) {
    if (mismatch) {
      converted = line;
    } else if (!ConvertLine(line, block, &inserted, &mismatch, &converted)) {
      return TrigSaveFailed();
    }
    std::fprintf(writer.File(), "%s\n", converted.c_str());
  }
  // The read error is tested first, so a source cut short is never committed.
  if (std::ferror(in.get()) || !writer.Commit()) {
    PrintMessage("ERROR (ConvertTrigSave): Could not open %s", ShownPath(to.c_str()).c_str());
    return TrigSaveFailed();
  }
  return mismatch ? 2 : 1;
}

int ConvertSave(const CSaveConvList* commands, const char* source, const char* destination, const char* version) {
  if (!commands || commands->commands.empty()) {
    PrintMessage("ERROR (ConvertSave): No commands defined");
    return 0;
  }
  if (!source || !destination || !version) {
    PrintMessage("ERROR (ConvertSave): Missing param(s)");
    return 0;
  }
  if (!plat::IsDirectory(destination) && !AMakeDir(destination)) {
    PrintMessage("ERROR (ConvertSave): Could not create destination directory %s", ShownPath(destination).c_str());
    return 0;
  }
  const int count = static_cast<int>(commands->commands.size());
  for (int i = 0; i < count; ++i) {
    const CSaveConvCommand& command = commands->commands[static_cast<std::size_t>(i)];
    if (command.code != kSaveConvType) continue;
    int t = 0;
    if (!TypeTarget(command, &t)) return 0;
    const int converted = ConvertTrigSave(commands, source, destination, t, i);
    if (converted == 0) return 0;
    // A mismatch is no failure: the remaining TYPE blocks are skipped, and CopyMissingFiles brings
    // their files over as they are.
    if (converted == 2) break;
  }
  // Written before the copying, which only fills gaps, so the source's own version file cannot
  // take its place.
  if (!SaveVersionFileDir(destination, version)) return 0;
  if (!CopyMissingFiles(source, destination)) {
    PrintMessage("ERROR (ConvertSave): Could not copy the files of %s", ShownPath(source).c_str());
    return 0;
  }
  return 1;
}

int CheckConvertSave(const char* directory, const char* version, int dataSet) {
  if (!directory) {
    PrintMessage("No save name specified so no conversion possible");
    return 2;
  }
  if (!version) {
    PrintMessage("No current save version specified for scenario %d so no conversion necessary", dataSet);
    return 3;
  }
  std::string saveVersion;
  ReadSaveVersion(directory, &saveVersion);
  if (saveVersion == version) {
    PrintMessage("Versions match so no conversion necessary");
    return 3;
  }
  CSaveConvListPtr commands(LoadSaveConvList(saveVersion.c_str(), dataSet));
  if (!commands) {
    PrintMessage("Unable to load conversion command list; conversion not possible");
    return 3;
  }
  PrintMessage("Version of save (source): %s", saveVersion.empty() ? "[undefined]" : saveVersion.c_str());
  PrintMessage("Current save version (target): %s", version);
  PrintMessage("Save: %s", directory);
  PrintPrompt("Do you wish to continue? ");
  if (!AskYesNo()) return 2;
  const std::string current = MakeSaveSlotPath(dataSet);
  // Built beside the current save whatever directory the source is, since the swap puts it in that
  // place.
  const std::string converted = SaveSidePath(current.c_str(), kSaveConvSuffix);
  // A result left by an earlier run would merge into this one.
  if (!DeleteSave(converted.c_str())) {
    PrintMessage("ERROR (CheckConvertSave): Could not delete %s", ShownPath(converted.c_str()).c_str());
    return 0;
  }
  // The result is whole with a manifest of its own before it replaces the current save.
  if (!VerifySave(directory, ShownPath(directory).c_str()) ||
      !ConvertSave(commands.get(), directory, converted.c_str(), version) ||
      !WriteSaveManifest(converted.c_str(), "CheckConvertSave")) {
    // The steps above stop at the first failure, so what is removed may be partial or not there at
    // all; the current save has not been touched yet.
    DeleteSave(converted.c_str());
    return 0;
  }
  if (!SwapInSave(converted.c_str(), current.c_str(), 1, "CheckConvertSave")) return 0;
  PrintMessage("Done");
  return 1;
}
