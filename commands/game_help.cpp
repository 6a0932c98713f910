// The game object's quick help: the key list on the current text display or in a text file,
// and the export of it to a file the player names.
#include <cstdint>
#include <cstring>
#include <string>

#include "data/save_file_writer.h"
#include "framework/console.h"
#include "framework/dual_output.h"
#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "game/game.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

// The first line of every export: how an earlier export is told from any other file.
constexpr const char* kHelpBanner = "Kelvo Engine";

// Marks in the list: an empty line on both outputs, an empty line in the file only.
constexpr const char* kBoth = "|";
constexpr const char* kFileOnly = "/";

constexpr const char* kHelpLines[] = {
    kHelpBanner,
    kBoth,
    "*** Quick Help ***",
    kBoth,
    "The following commands are used to play the game",
    kBoth,
    "Up arrow: Move north (overhead) or move forwards (first person)",
    "Down arrow: Move south (overhead) or move backwards (first person)",
    "Left arrow: Move west (overhead) or turn left (first person)",
    "Right arrow: Move east (overhead) or turn right (first person)",
    kFileOnly,
    "A: Attack",
    "B: Board vehicle (ship, horse, etc.)",
    "C: Cast spell (may require spell item)",
    "D: Descend rope, ladder, stairs, etc.",
    "E: Enter location (town, dungeon, etc.)",
    "F: Fire vehicle's weapons (note that some don't have weapons)",
    "G: Get item (treasure chest, weapon, etc.)",
    "H: Hyperspace (while in space ship after launching)",
    "I: Ignite a light source such as a torch (requires said item)",
    "J: Jump",
    "K: \"Klimb\" (climb) a rope, ladder, stairs, etc.",
    "L: Launch/land a vehicle (aircraft, etc.)",
    "M: Magic, set current spell",
    "N: Negate time (requires magic item)",
    "O: Offer gold",
    "P: Pass turn (when no party allowed)",
    "P: Party (when allowed)",
    "   1-9: Set character 1-9",
    "   A-F: Set character 10-15",
    "   0: Set character by prompt",
    "   P: Ping active character",
    "   L: Display summary list",
    "   S: Split/unsplit",
    "   T: Trade inventory",
    "   O: Options",
    "   Z: Display given PC stats",
    "   Control-Z: Display given detailed PC stats list",
    "Q: Quit and/or save game",
    "R: Ready weapon, shield, or ammo",
    "S: Steal",
    "T: Talk",
    "U: Unlock (requires key)",
    "V: View (requires magic item)",
    "W: Wear armor",
    "X: Exit vehicle",
    "Y: Yell",
    "Z: Display PC stats",
    kFileOnly,
    "Spacebar: Pass turn",
    kFileOnly,
    "Control-D: Drop item",
    "Control-I: Display PC inventory list",
    "Control-L: Look",
    "Control-M: Move NPC",
    "Control-Q: Quit (no save)",
    "Control-R: Rest",
    "Control-U: Use",
    "   Arrow: Use given item",
    "   I: Use inventory",
    "   V: Use vehicle",
    "Control-Z: Display detailed PC stats list",
    kFileOnly,
    "Enter: Show object state (current selection)",
    "Control-Enter: Show object state (select)",
    kFileOnly,
    "F1: Quick help (full text screen)",
    "F2: Options menu (save named game, quit to main menu, and more)",
    "F3: Save named game",
    "F4: Load named game",
    "F8: Toggle screen locking",
    "F9: Toggle full text screen",
    kFileOnly,
    "Control-F1: Quick help (no full text screen)",
    "Control-F8: Screen locking options",
    kFileOnly,
    "Control-Up/Down arrow: Move text display up or down by 1 line",
    "Page Up/Down: Move text display up or down by 1 page",
    kBoth,
    "Refer to the manual.txt document for more information",
};

void WriteHelpLines(CDualOutput& out) {
  for (const char* line : kHelpLines) {
    if (line == kBoth)
      out.NewLine();
    else if (line == kFileOnly)
      out.FileNewLine();
    else
      out.Print("%s", line);
  }
}

// What stands at a name the player typed: nothing, an earlier export, or anything else (a
// file of the game's, a directory, a link to nowhere), which the export leaves alone.
enum class HelpTarget { kNone, kEarlierExport, kOther };

HelpTarget ExamineHelpTarget(const std::string& path) {
  std::uint32_t attributes = 0;
  if (!plat::GetFileAttributes(path.c_str(), &attributes)) return HelpTarget::kNone;
  FileHandle file(OpenFileChecked(path.c_str(), "r"));
  char line[64] = {};
  if (!file || !std::fgets(line, sizeof line, file.get())) return HelpTarget::kOther;
  line[std::strcspn(line, "\n")] = '\0';
  return std::strcmp(line, kHelpBanner) == 0 ? HelpTarget::kEarlierExport : HelpTarget::kOther;
}

// The export is written to "<name>.tmp" beside the file, and the writer clears that name
// first: only a leftover of an export (empty, or opening with the banner) may stand there.
bool TemporaryNameFree(const std::string& path) {
  const std::string temporary = CSaveFileWriter::TemporaryOf(path.c_str());
  if (ExamineHelpTarget(temporary) != HelpTarget::kOther) return true;
  long size = -1;
  return GetFileSize(&size, temporary.c_str()) && size == 0;
}

}  // namespace

int CGame::Help(const char* path) {
  CDualOutput out;
  if (!path) {
    CTextDisplay* display = GetTextDisplay();
    if (!display) {
      PrintMessage("ERROR (Help): Could not get text display object");
      return 0;
    }
    out.SetDisplay(display);
    PrintMessage("HELP");
    PrintNewLine();
    WriteHelpLines(out);
    out.DisplayNewLine();
    return 1;
  }
  CSaveFileWriter writer;
  if (!writer.Begin(path) || !out.OpenFile(writer.TemporaryPath())) {
    PrintMessage("ERROR (Help): Could not open %s", ShownPath(path).c_str());
    return 0;
  }
  WriteHelpLines(out);
  if (!out.CloseFile() || !writer.Commit()) {
    PrintMessage("ERROR (Help): Could not write %s", ShownPath(path).c_str());
    return 0;
  }
  return 1;
}

int CGame::SaveHelpToFile() {
  PrintMessage("- Empty to exit");
  PrintMessage("- File without path means root game directory");
  PrintMessage("Please enter the filename:");
  PrintPrompt("? ");
  char* typed = nullptr;
  if (!EditString(&typed, nullptr)) {
    PrintMessage("Cancelled");
    return ShowCommandPrompt();
  }
  const std::string name = typed;
  // The game directory is the working directory: the name must stay inside it.
  std::string path;
  const HelpTarget target =
      plat::JoinContainedPath("", name.c_str(), &path) ? ExamineHelpTarget(path) : HelpTarget::kOther;
  if (target == HelpTarget::kOther || !TemporaryNameFree(path)) {
    PrintMessage("ERROR (Help): Could not open %s", name.c_str());
    return ShowCommandPrompt();
  }
  if (target == HelpTarget::kEarlierExport) {
    PrintPrompt("File exists, overwrite? ");
    if (!AskYesNo()) return ShowCommandPrompt();
  }
  if (Help(path.c_str())) PrintMessage("Done");
  return ShowCommandPrompt();
}
