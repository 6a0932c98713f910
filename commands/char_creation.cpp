// The part of the game object that makes a new character: the choice of interface, the two
// instruction screens and the class lists the interfaces show.
#include <cstdint>
#include <memory>

#include "commands/char_creation_fs_v2.h"
#include "data/class_def.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "data/save_dirs.h"
#include "framework/console.h"
#include "framework/text_display.h"
#include "framework/vpi_list.h"
#include "game/game.h"
#include "game/game_ui_control.h"

namespace {

constexpr const char* kTraditionalCommands[] = {
    "BACKSPACE: Delete previous character",
    "ESCAPE: Erase line",
    "RETURN: Complete entry or if no entry then cancel",
    "CTRL UP/DOWN: Scroll screen by line",
    "PAGE UP/DOWN: Scroll screen by page",
    "",
    "NOTES:",
    "- Any attribute mistakes will restart all",
    "- Any mistakes elsewhere will restart the line",
};

constexpr const char* kEnhancedCommands[] = {
    "BACKSPACE: Delete previous character",
    "ESCAPE: Cancel",
    "RETURN: Go to next entry",
    "UP/DOWN: Navigate between entries",
    "CTRL UP/DOWN: Scroll screen by line",
    "PAGE UP/DOWN: Scroll screen by page",
    "",
    "NOTES:",
    "- All values must be complete to verify",
    "- Empty values are valid for navigation purposes",
    "- No text, space, and 0 are some empty values",
    "- The line will reset for an invalid value",
    "- Some text is automatically corrected",
    "- Points update only when changing entries",
};

constexpr const char* kMenuLines[] = {
    "E: Enhanced interface",
    "T: Traditional interface",
    "P: Prompt interface",
    "1: Quick instructions, enhanced",
    "2: Quick instructions, traditional",
    "(Any other key to cancel)",
};
// The widest of kMenuLines, from which AskInterface takes one margin so that the lines start in
// the same column and the block looks centred. If a longer line joins the menu, this text must
// change with it.
constexpr const char* kMenuWidest = "2: Quick instructions, traditional";

// N is deduced from the array, so the two command lists can differ in length with no count kept
// beside them.
template <std::size_t N>
int ShowInstructions(const CGameSettings& settings, const char* const (&commands)[N]) {
  if (CTextDisplay* d = GetTextDisplay()) d->Clear();
  PrintMessage("PLAYER GENERATION QUICK INSTRUCTIONS");
  PrintMessage("(Use the manual to reference during & for details)");
  PrintNewLine();
  PrintPrompt("ATTRIBUTE POINTS: %d", settings.ccPoints);
  // A minimum or maximum of 0 gets no line.
  if (settings.ccMinAttrib) PrintPrompt("  MIN: %d", settings.ccMinAttrib);
  if (settings.ccMaxAttrib) PrintPrompt("  MAX: %d", settings.ccMaxAttrib);
  PrintNewLine();
  PrintNewLine();
  PrintMessage("COMMANDS:");
  PrintNewLine();
  for (const char* line : commands) PrintText(line);
  PrintNewLine();
  // During creation the next step clears the display, for the menu or for the enhanced form, so
  // without this wait the text would vanish unread.
  PressAnyKey();
  return 1;
}

// The menu of interfaces on the current display; the key chosen.
int AskInterface() {
  CTextDisplay* d = GetTextDisplay();
  // 0 matches no menu key, so CreateCharacter takes a missing display as a cancel.
  if (!d) return 0;
  d->Clear();
  d->SetRowFraction(0.25f, 11);
  d->PrintAtFraction(0.5f, "Character Creation", 1);
  d->NewLine();
  d->SetMarginForText(0.5f, kMenuWidest);
  for (const char* line : kMenuLines) d->Print(line, 1);
  d->NewLine();
  d->Print("CHOICE: ", 0);
  return InputKey();
}

}  // namespace

int CGame::ShowCCInstructionsFS() { return ShowInstructions(settings, kTraditionalCommands); }

int CGame::ShowCCInstructionsFSv2() { return ShowInstructions(settings, kEnhancedCommands); }

int CGame::ListClassDefs(CVPIListOf<CGClassDef>* list) {
  if (!list) return 0;
  for (int slot = 0; slot < list->GetCount(); ++slot) {
    const CGClassDef* def = list->GetAt(slot);
    // Empty slots are skipped. The number printed is the list's ID for the slot, not its index,
    // because the ID is what the player types into the form.
    if (def)
      PrintMessage("%d-%s", static_cast<std::uint16_t>(list->GetIDAt(slot)), def->name ? def->name : "");
  }
  return 1;
}

// Returns 1 with the new character in *out, 2 when the player cancels and 0 on an error. *out is
// written only on success, and the caller then owns the record.
int CGame::CreateCharacter(CGPC** out) {
  if (!out) {
    PrintMessage("ERROR (CreateCharacter): Missing param(s)");
    return 0;
  }
  // The enhanced form does not accept an attribute of 0, so its six attributes need at least 6
  // points; with 5 it could never be completed.
  if (settings.ccPoints <= 5) {
    PrintMessage("ERROR (CreateCharacter): Invalid point total defined: %d", settings.ccPoints);
    return 0;
  }
  const int slots = scenario.itemDefs ? scenario.itemDefs->GetCount() : 0;
  // Held here until the release at the end, so a cancel or a failure on the way frees the record.
  std::unique_ptr<CGPC> pc(LoadPCTemplate(dataSet, slots));
  if (!pc) return 0;

  CTextDisplay* mainDisplay = displays.mainText ? displays.mainText : GetTextDisplay();
  CTextDisplay* fullScreen = displays.fullScreenText ? displays.fullScreenText : mainDisplay;
  // No mode takes the keys while the forms wait for them.
  CGameUIControl* control = displays.control;
  // The mode is put back after the menu loop, which is left only by break. A return added inside
  // the loop would leave the control without its mode.
  const std::uint8_t mode = control ? control->mode : std::uint8_t{kUIModeNone};
  if (control) control->mode = kUIModeNone;
  SwitchTextDisplay(fullScreen);
  // The main display keeps its own paging when it stands in for the full-screen one.
  if (fullScreen && fullScreen != mainDisplay) fullScreen->SetAutoPause(1);

  // A key that matches no menu line leaves this at 2, the same answer a form gives for a cancel.
  int result = 2;
  // Only the two instruction screens come round to the menu again; an interface runs once,
  // whatever its result.
  for (;;) {
    const int key = AskInterface();
    if (key == '1') {
      ShowCCInstructionsFSv2();
      continue;
    }
    if (key == '2') {
      ShowCCInstructionsFS();
      continue;
    }
    if (key == 'P') {
      SwitchTextDisplay(mainDisplay);
      result = CreateCharInputP(pc.get());
    } else if (key == 'T') {
      result = CreateCharInputFS(pc.get());
    } else if (key == 'E') {
      result = CreateCharInputFSv2(this, pc.get());
    } else {
      SwitchTextDisplay(mainDisplay);
    }
    break;
  }
  if (control) control->mode = mode;

  if (result != 1) return result == 2 ? 2 : 0;
  // The secondary stats are set before the save so that the file is written from the finished
  // record. If either step fails the character is dropped.
  if (!CreateCharSetSecStats(pc.get()) || !SavePC(pc.get(), SaveFilePath(GetPCFileName()).c_str())) return 0;
  *out = pc.release();
  return 1;
}
