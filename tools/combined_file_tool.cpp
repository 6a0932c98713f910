// The combined-file tool: packs and unpacks directories as combined files, one or every
// subdirectory, verifies archives against their directories and compares files and
// directories. Every target is checked before the first byte is written: nothing the tool did
// not make is replaced.
#include <string>
#include <vector>

#include "framework/auto_pause_scope.h"
#include "framework/combined_file.h"
#include "framework/console.h"
#include "framework/dir_scan.h"
#include "framework/file_ops.h"
#include "framework/file_utils.h"
#include "framework/text_utils.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/paths.h"
#include "tools/dev_tools.h"

namespace {

// Runs a key-driven menu over a source and a destination that stay set until the tool is left.
// Each packing, unpacking or verifying action fills in defaults, turns the typed names into paths
// inside the game directory, checks that its targets are vacant and only then asks to proceed.
// Typed names are used in the prompts, while the joined paths go to the CF routines. Those checks
// must stay ahead of Proceed, because the CF calls follow the answer at once. The two comparisons
// ask for their own names and leave the stored pair alone.
struct CCombineValues {
  std::string source, destination;
};

// Each key listed here needs its case in UICombinedFileTool; ESC is handled there before the
// switch.
void PrintCombineMenu() {
  PrintMessage("*** Combined File Tool ***");
  PrintMessage("ESC: Exit");
  PrintMessage("S: Set source");
  PrintMessage("D: Set destination");
  PrintMessage("C: Combine for single directory");
  PrintMessage("U: Uncombine for single directory");
  PrintMessage("A: Combine for all subdirs");
  PrintMessage("V: Verify combined files for all subdirs");
  PrintMessage("X: Uncombine combined files for all subdirs");
  PrintMessage("Z: Show current values");
  PrintMessage("1: Compare files");
  PrintMessage("2: Compare directories");
}

std::string AskLine(const char* question) {
  PrintMessage("%s", question);
  char* typed = nullptr;
  // A cancelled edit gives an empty string, so answering S or D with nothing clears that value and
  // brings its default back.
  return EditString(&typed, nullptr) ? typed : "";
}

// A typed name inside the game directory; a refused one prints refusal (its one %s the name).
bool Contained(const std::string& typed, const char* refusal, std::string* path) {
  // The message is used as a format string, so a caller may pass only text with exactly one %s.
  if (plat::JoinContainedPath("", typed.c_str(), path)) return true;
  PrintMessage(refusal, typed.c_str());
  return false;
}

// Nothing stands at path yet (no file, directory or link); else refusal names it.
bool Vacant(const std::string& path, const char* refusal) {
  if (plat::GetFileAttributes(path.c_str(), nullptr) != 1) return true;
  PrintMessage(refusal, path.c_str());
  return false;
}

// The archive reads whole, each member's name and size, and no member of it is in dstDir yet;
// else what is wrong is said.
bool MembersVacant(const std::string& cfPath, const std::string& dstDir) {
  std::vector<CCombinedMember> members;
  // An archive that cannot be read ends the action here, before the user is asked to proceed.
  if (!CFReadMembers(cfPath.c_str(), dstDir.c_str(), &members)) return false;
  for (const CCombinedMember& member : members) {
    // One clash is enough to refuse the whole archive: if it holds a.dat and b.dat and b.dat
    // already exists, a.dat is not unpacked either.
    const std::string target = DirFilePath(dstDir.c_str(), member.name.c_str());
    if (!Vacant(target, "ERROR (CFUncombineDirFiles): Could not open file: %s")) return false;
  }
  return true;
}

// What a failed pack wrote is no whole archive; each target was vacant, so the tool made it.
void RemoveMade(const std::vector<std::string>& targets) {
  // A pack that stopped midway may not have reached the later targets, so a file that is not there
  // is no error and results are ignored. Pass only paths that Vacant accepted, or older files
  // would be deleted.
  for (const std::string& target : targets) ARemoveFile(target.c_str());
}

bool Proceed(const char* heading, const std::string& source, const std::string& destination) {
  PrintMessage("%s", heading);
  PrintMessage("Source: %s", source.c_str());
  PrintMessage("Destination: %s", destination.c_str());
  PrintPrompt("Proceed? ");
  // Anything but a clear yes counts as no.
  return AskYesNo() == 1;
}

void Combine(const CCombineValues& v) {
  if (v.source.empty()) {
    PrintMessage("Please set a source");
    return;
  }
  // Without a destination the archive is named after the source: "Save" gives "Save.cf".
  const std::string destination = v.destination.empty() ? v.source + ".cf" : v.destination;
  // This compares the names as typed, to give a clearer message than the vacancy check would.
  if (v.source == destination) {
    PrintMessage("ERROR: Source and destination must differ");
    return;
  }
  std::string src, cf;
  // The order matters: Vacant tests cf, which the second Contained has to fill first. The first
  // refusal prints its message and ends the chain.
  if (!Contained(v.source, "ERROR (CFCombineDirFiles): Directory does not exist: %s", &src) ||
      !Contained(destination, "ERROR (CFCombineDirFiles): Could not open file: %s", &cf) ||
      !Vacant(cf, "ERROR (CFCombineDirFiles): Could not open file: %s"))
    return;
  if (!Proceed("Create combined file", v.source, destination)) return;
  if (CFCombineDirFiles(src.c_str(), cf.c_str())) PrintMessage("Done");
}

void Uncombine(const CCombineValues& v) {
  if (v.source.empty()) {
    PrintMessage("Please set a source");
    return;
  }
  const char* extension = GetFileExtension(v.source.c_str());
  // The extension is added below, so "Save.cf" would end up as "Save.cf.cf".
  if (extension && std::string(extension) == "cf") {
    PrintMessage("Please set a source without the extension");
    return;
  }
  const std::string archive = v.source + ".cf";
  // The default is a directory with the archive's base name, the reverse of the default in
  // Combine.
  const std::string destination = v.destination.empty() ? v.source : v.destination;
  std::string cf, dst;
  // MembersVacant comes last because it needs both joined paths. The destination directory may
  // already exist, as only its members must be absent.
  if (!Contained(archive, "ERROR (CFUncombineDirFiles): Could not open file: %s", &cf) ||
      !Contained(destination, "ERROR (CFUncombineDirFiles): Could not create destination directory: %s", &dst) ||
      !MembersVacant(cf, dst))
    return;
  if (Proceed("Uncombine file", archive, destination) && CFUncombineDirFiles(cf.c_str(), dst.c_str()))
    PrintMessage("Done");
}

// The subdirectories of root (none when it cannot be read: the routine then says so).
std::vector<std::string> SubDirs(const std::string& root) {
  std::vector<std::string> dirs;
  // The names are copied into strings, so the list stays usable after the scan closes.
  CDirScan scan;
  if (scan.Open(root.c_str()))
    while (const char* name = scan.NextDir()) dirs.push_back(name);
  return dirs;
}

// Source and destination of the all-subdirectory keys: the save root unless set.
bool AllSubDirPaths(const CCombineValues& v, const char* refusal, std::string* source, std::string* destination,
                    std::string* src, std::string* dst) {
  *source = v.source.empty() ? "Save" : v.source;
  *destination = v.destination.empty() ? *source : v.destination;
  // By now both names have a value. With only a source set the destination follows it, so a source
  // of "Data" gives "Data" twice and not "Save".
  return Contained(*source, refusal, src) && Contained(*destination, refusal, dst);
}

void CombineAll(const CCombineValues& v) {
  std::string source, destination, src, dst;
  if (!AllSubDirPaths(v, "ERROR (CFCombineAllSubDirs): Directory does not exist: %s", &source, &destination, &src,
                      &dst))
    return;
  // Collects every archive path for two uses: the vacancy check before the question and the
  // cleanup after a failed pack.
  std::vector<std::string> targets;
  for (const std::string& dir : SubDirs(src)) {
    // Subdirectories A and B give A.cf and B.cf in the destination. These names must match the
    // ones CFCombineAllSubDirs writes, or the check and the cleanup would look at the wrong files.
    targets.push_back(DirFilePath(dst.c_str(), (dir + ".cf").c_str()));
    if (!Vacant(targets.back(), "ERROR (CFCombineDirFiles): Could not open file: %s")) return;
  }
  if (!Proceed("Create combined file for each subdirectory", source, destination)) return;
  if (CFCombineAllSubDirs(src.c_str(), dst.c_str()))
    PrintMessage("Done");
  else
    RemoveMade(targets);
}

void VerifyAll(const CCombineValues& v) {
  std::string source, destination, src, dst;
  if (!AllSubDirPaths(v, "ERROR (CFVerifyAllSubDirs): Directory does not exist: %s", &source, &destination, &src, &dst))
    return;
  // The unpack for the comparison goes to a directory of its own: one already there is no
  // scratch of this run.
  for (const std::string& dir : SubDirs(src))
    if (!Vacant(DirFilePath(dst.c_str(), ("_TMP_" + dir).c_str()),
                "ERROR (CFUncombineDirFiles): Could not create destination directory: %s"))
      return;
  if (!Proceed("Verify combined file for each subdirectory", source, destination)) return;
  // A result of 0 matches neither line below, so no verdict is printed for a run that failed.
  const int same = CFVerifyAllSubDirs(src.c_str(), dst.c_str());
  if (same == 1) PrintMessage("Files are the same");
  if (same == 2) PrintMessage("Files differ");
}

void UncombineAll(const CCombineValues& v) {
  std::string source, destination, src, dst;
  if (!AllSubDirPaths(v, "ERROR (CFUncombineAllSubDirs): Directory does not exist: %s", &source, &destination, &src,
                      &dst))
    return;
  CDirScan scan;
  // If the directory cannot be opened no archive is checked here, and the unpack routine meets the
  // same directory after the question.
  if (scan.Open(src.c_str())) {
    while (const char* name = scan.NextFile()) {
      const char* extension = GetFileExtension(name);
      // Only plain files ending in exactly "cf" are archives to unpack; the comparison is
      // case-sensitive.
      if (!scan.IsPlainFile() || !extension || std::string(extension) != "cf") continue;
      // The extension pointer stands just after the dot, so one less is the length of the base: in
      // "Map.cf" it is at index 4, which gives 3 characters, "Map".
      const std::string base(name, extension - 1 - name);
      // Each archive is checked against a directory of its own base name under the destination. A
      // base that is no valid member name is passed over by this check.
      if (IsCombinedMemberName(base.c_str()) &&
          !MembersVacant(DirFilePath(src.c_str(), name), DirFilePath(dst.c_str(), base.c_str())))
        return;
    }
  }
  if (Proceed("Uncombined all files", source, destination) && CFUncombineAllSubDirs(src.c_str(), dst.c_str()))
    PrintMessage("Done");
}

void ShowValues(const CCombineValues& v) {
  PrintMessage("Values:");
  // Shows what is stored, not the defaults: [NONE] still becomes "Save", or a name taken from the
  // source, when an action runs.
  if (v.source.empty())
    PrintMessage("Source: [NONE]");
  else
    PrintMessage("Source: %s", v.source.c_str());
  if (v.destination.empty())
    PrintMessage("Dest: [NONE]");
  else
    PrintMessage("Dest: %s", v.destination.c_str());
}

// Holds all that differs between the file and the directory comparison, so that Compare can serve
// both.
struct CComparison {
  const char* first;
  const char* second;
  // Goes to Contained as a format and so needs its single %s.
  const char* refusal;
  int (*compare)(const char* a, const char* b);  // 1 the same, 2 different, 0 an error it printed
  const char* same;
  const char* differ;
};

constexpr CComparison kCompareFiles = {"File 1?", "File 2?", "ERROR (CcmpareFiles): Could not open file: %s",
                                       CcmpareFiles, "Files are the same", "Files differ"};
constexpr CComparison kCompareDirs = {"Dir 1?", "Dir 2?", "ERROR (CompareDirs): Directory does not exist: %s",
                                      CompareDirs, "Dirs are the same", "Dirs differ"};

void Compare(const CComparison& c) {
  // Both names are asked before either is checked, so a bad first name is reported only after the
  // second answer.
  const std::string a = AskLine(c.first);
  const std::string b = AskLine(c.second);
  std::string pa, pb;
  if (!Contained(a, c.refusal, &pa) || !Contained(b, c.refusal, &pb)) return;
  const int result = c.compare(pa.c_str(), pb.c_str());
  // A result of 0 prints nothing more, since the compare function has already given its error.
  if (result == 1) PrintMessage("%s", c.same);
  if (result == 2) PrintMessage("%s", c.differ);
}

}  // namespace

int UICombinedFileTool() {
  // Lives until the function returns, so its effect covers the whole menu and ends on leaving it.
  CAutoPauseScope pauseOff;
  // Kept outside the loop so that the values survive from one key to the next; each new start of
  // the tool begins with both empty.
  CCombineValues values;
  for (;;) {
    PrintCombineMenu();
    const int key = InputKey();
    // No key at all is treated like ESC, so the loop cannot go on without input.
    if (key == 0 || key == plat::kVkEscape) return 1;
    PrintNewLine();
    switch (key) {
      case 'S':
        values.source = AskLine("Source dir?");
        // The setting keys go straight back to the menu with continue. The actions use break to
        // reach PressAnyKey, which leaves their output readable before the menu is printed again.
        continue;
      case 'D':
        values.destination = AskLine("Destination file?");
        continue;
      case 'C':
        Combine(values);
        break;
      case 'U':
        Uncombine(values);
        break;
      case 'A':
        CombineAll(values);
        break;
      case 'V':
        VerifyAll(values);
        break;
      case 'X':
        UncombineAll(values);
        break;
      case 'Z':
        ShowValues(values);
        break;
      case '1':
        Compare(kCompareFiles);
        break;
      case '2':
        Compare(kCompareDirs);
        break;
      default:
        continue;
    }
    PressAnyKey();
  }
}
