// The data-file strip tool: a scenario's text files copied without comment lines, comment
// blocks and blank lines, each line ending in a single line feed.
#include "tools/data_file_strip_tool.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/save_file_writer.h"
#include "framework/auto_pause_scope.h"
#include "framework/console.h"
#include "framework/dir_scan.h"
#include "framework/file_handle.h"
#include "framework/file_errors.h"
#include "framework/file_ops.h"
#include "framework/file_utils.h"
#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"
#include "framework/text_utils.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/paths.h"
#include "tools/dev_tools.h"

namespace {

constexpr std::size_t kMaxConfigValue = 512;

enum class LineRead { kEnd, kLine, kNoData, kNoLineFeed };

// The next line with its line feed (the last line may lack one). A NUL as the first byte is a
// line without data; a NUL further on cuts the line short of its line feed.
LineRead ReadStripLine(std::FILE* in, std::string* line) {
  line->clear();
  int c = 0;
  while ((c = std::fgetc(in)) != EOF) {
    if (c == 0) return line->empty() ? LineRead::kNoData : LineRead::kNoLineFeed;
    line->push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return line->empty() ? LineRead::kEnd : LineRead::kLine;
}

// What a stripped file keeps of a line, its end made a single line feed.
class CStripFilter {
 public:
  bool Keep(std::string* line) {
    if (!line->empty() && line->back() == '\n') line->pop_back();
    if (!line->empty() && line->back() == '\r') line->pop_back();
    line->push_back('\n');
    if (inBlock_) {
      if (line->rfind("*/", 0) == 0) inBlock_ = false;
      return false;
    }
    if (line->rfind("/*", 0) == 0) {
      inBlock_ = true;
      return false;
    }
    return *line != "\n" && (*line)[0] != '#' && line->rfind("*/", 0) != 0;
  }

 private:
  bool inBlock_ = false;
};

int Strip(std::FILE* in, std::FILE* out) {
  CStripFilter filter;
  std::string line;
  for (;;) {
    switch (ReadStripLine(in, &line)) {
      case LineRead::kEnd:
        return 1;
      case LineRead::kNoData:
        PrintMessage("ERROR (StripTextFile): No data read from line");
        return 0;
      case LineRead::kNoLineFeed:
        PrintMessage("ERROR (StripTextFile): Missing line feed");
        return 0;
      case LineRead::kLine:
        if (filter.Keep(&line) && std::fwrite(line.data(), 1, line.size(), out) != line.size()) return 0;
        break;
    }
  }
}

// Something stands at path, a link that leads nowhere included.
bool Occupied(const char* path) { return plat::GetFileAttributes(path, nullptr) == 1; }

void PrintCannotOpen(const std::string& path) {
  PrintMessage("ERROR (StripTextFile): Could not open file: %s", path.c_str());
}

void PrintCannotWrite(const char* path) { PrintMessage("ERROR (StripTextFile): Could not write file: %s", path); }

}  // namespace

int StripTextFile(const char* source, const char* destination) {
  if (!source || !destination) return 0;
  FileHandle in(OpenFileChecked(source, "rb"));
  if (!in) {
    PrintCannotOpen(source);
    return 0;
  }
  // Written only where nothing stands yet (a file there, or a link in its place, is never
  // replaced), and whole: the lines go to a temporary name, renamed to the destination once
  // complete, so a run cut short leaves no part of a file that would pass for the whole.
  CSaveFileWriter out;
  if (Occupied(destination) || !out.Open(destination)) {
    PrintCannotOpen(destination);
    return 0;
  }
  if (!Strip(in.get(), out.File())) {
    if (!out.Good()) PrintCannotWrite(destination);
    return 0;
  }
  // A read that failed ends the lines as the file's end would: the copy is not whole.
  if (std::ferror(in.get())) {
    PrintMessage("ERROR (StripTextFile): Could not read file: %s", source);
    return 0;
  }
  if (!out.CommitNew()) {
    PrintCannotWrite(destination);
    return 0;
  }
  return 1;
}

int StripTextFileDir(const char* source, const char* destination, int* count) {
  if (count) *count = 0;
  CDirScan scan;
  if (!source || !destination || !scan.Open(source)) {
    PrintMessage("ERROR (StripTextFileDir): Directory does not exist: %s", source ? source : "");
    return 0;
  }
  std::vector<std::string> names;
  while (const char* name = scan.NextFile()) {
    const char* extension = GetFileExtension(name);
    if (scan.IsPlainFile() && extension && std::string(extension) == "dat") names.push_back(name);
  }
  for (const std::string& name : names) {
    const std::string target = DirFilePath(destination, name.c_str());
    if (Occupied(target.c_str())) {
      PrintCannotOpen(target);
      return 0;
    }
  }
  std::vector<std::string> written;
  for (const std::string& name : names) {
    const std::string target = DirFilePath(destination, name.c_str());
    if (!StripTextFile(DirFilePath(source, name.c_str()).c_str(), target.c_str())) {
      for (const std::string& done : written) ARemoveFile(done.c_str());
      return 0;
    }
    written.push_back(target);
  }
  if (count) *count = static_cast<int>(written.size());
  return 1;
}

namespace {

struct CStripValues {
  std::string prefix, source, destination, file;
};

struct CStripConfigRead {
  CStripValues* values = nullptr;
};

std::string ConfigValue(CLineCursor& line) {
  std::string value = line.Rest();
  if (value.size() > kMaxConfigValue) value.resize(kMaxConfigValue);
  return value;
}

int SourceLine(CStripConfigRead& r, CLineCursor& line) {
  r.values->source = ConfigValue(line);
  return 1;
}

int DestinationLine(CStripConfigRead& r, CLineCursor& line) {
  r.values->destination = ConfigValue(line);
  return 1;
}

constexpr KeywordRule<CStripConfigRead> kConfigRules[] = {{"SDIR:", SourceLine}, {"DDIR:", DestinationLine}};

// DFStrip.cfg of the working directory, when there is one.
void ReadStripConfig(CStripValues* values) {
  CTextReader file;
  if (!FileExists("DFStrip.cfg") || !file.Open("DFStrip.cfg")) return;
  CStripConfigRead r{values};
  while (const char* token = file.NextToken()) {
    const std::string word = token;
    CLineCursor line(file.ReadLine());
    DispatchKeyword(kConfigRules, word.c_str(), r, line);
    file.SkipLine();
  }
}

void PrintStripMenu() {
  PrintMessage("*** Data File Strip Tool ***");
  PrintMessage("ESCAPE: Exit");
  PrintMessage("RETURN: Strip");
  PrintMessage("P: Set path prefix (optional)");
  PrintMessage("D: Set destination dir");
  PrintMessage("S: Set source dir");
  PrintMessage("F: Set file (optional)");
  PrintMessage("V: Display current values");
}

void PrintValues(const CStripValues& v) {
  PrintNewLine();
  PrintMessage("Values:");
  if (!v.prefix.empty()) PrintMessage("Pref: %s", v.prefix.c_str());
  PrintMessage("SDir: %s", v.source.c_str());
  PrintMessage("DDir: %s", v.destination.c_str());
  if (!v.file.empty()) PrintMessage("File: %s", v.file.c_str());
  PrintNewLine();
  PrintMessage("(Press command, 'M' for menu, or ESCAPE to exit)");
}

void AskValue(const char* question, std::string* value) {
  PrintNewLine();
  PrintMessage("%s", question);
  char* typed = nullptr;
  *value = EditString(&typed, nullptr) ? typed : "";
}

// prefix + dir, and "\" file after it when a file is given, kept inside the game directory.
bool StripPath(const CStripValues& v, const std::string& dir, const std::string& file, std::string* out) {
  std::string joined;
  if (!plat::JoinContainedPath("", (v.prefix + dir).c_str(), &joined)) return false;
  if (file.empty()) {
    *out = joined;
    return true;
  }
  return plat::JoinContainedPath(joined.c_str(), file.c_str(), out) == 1;
}

// A directory, or a link to one.
bool IsDirectoryFollowed(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(plat::ResolvePath(path.c_str()), error);
}

// Whether source and destination are one directory, however either is spelled.
bool SameDirectory(const std::string& a, const std::string& b) {
  std::string realA, realB;
  return plat::RealPath(a.c_str(), &realA) && plat::RealPath(b.c_str(), &realB) && realA == realB;
}

// How the messages name prefix + dir, and the file after it when one is given: with "/" between
// names, as every message does, and [NONE] for a directory left empty.
std::string ShownStripPath(const CStripValues& v, const std::string& dir, const std::string& file) {
  const std::string joined = v.prefix + dir;
  const std::string tail = file.empty() ? "" : "/" + file;
  return joined.empty() ? "[NONE]" + tail : ShownPath((joined + tail).c_str());
}

void RunStrip(const CStripValues& v) {
  PrintNewLine();
  const std::string shownSource = ShownStripPath(v, v.source, v.file);
  const std::string shownDestination = ShownStripPath(v, v.destination, "");
  std::string source, destination, sourceDir;
  if (!StripPath(v, v.source, v.file, &source) || !FileExists(source.c_str())) {
    PrintMessage("ERROR (UIDataFileStripTool): Source does not exist: %s", shownSource.c_str());
    return;
  }
  if (!StripPath(v, v.destination, "", &destination) || !IsDirectoryFollowed(destination)) {
    PrintMessage("ERROR (UIDataFileStripTool): Destination does not exist: %s", shownDestination.c_str());
    return;
  }
  PrintMessage("Source: %s", shownSource.c_str());
  PrintMessage("Destination: %s", shownDestination.c_str());
  StripPath(v, v.source, "", &sourceDir);
  if (SameDirectory(sourceDir, destination)) {
    PrintMessage("ERROR (UIDataFileStripTool): Source and destination may not be the same");
    return;
  }
  PrintPrompt("Proceed? ");
  if (!AskYesNo()) return;
  if (!v.file.empty()) {
    std::string target;
    const bool done = plat::JoinContainedPath(destination.c_str(), v.file.c_str(), &target) &&
                      StripTextFile(source.c_str(), target.c_str());
    PrintMessage(done ? "Done" : "Failed");
    return;
  }
  int count = 0;
  if (StripTextFileDir(source.c_str(), destination.c_str(), &count))
    PrintMessage("Done (%d processed)", count);
  else
    PrintMessage("Failed");
}

struct CStripQuestion {
  int key;
  const char* question;
  std::string CStripValues::*value;
};

constexpr CStripQuestion kQuestions[] = {
    {'P', "Path prefix? (include trailing slash)", &CStripValues::prefix},
    {'D', "Destination dir?", &CStripValues::destination},
    {'S', "Source dir?", &CStripValues::source},
    {'F', "File?", &CStripValues::file},
};

}  // namespace

int UIDataFileStripTool() {
  CAutoPauseScope pauseOff;
  CStripValues values;
  ReadStripConfig(&values);
  PrintStripMenu();
  for (;;) {
    const int key = InputKey();
    if (key == 0 || key == plat::kVkEscape) return 1;
    if (key == plat::kVkReturn) {
      RunStrip(values);
      PressAnyKey();
      PrintValues(values);
    } else if (key == 'V') {
      PrintValues(values);
    } else if (key == 'M') {
      PrintStripMenu();
    }
    for (const CStripQuestion& q : kQuestions) {
      if (q.key != key) continue;
      AskValue(q.question, &(values.*q.value));
      PrintValues(values);
    }
  }
}
