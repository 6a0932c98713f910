// The game object's two repairs of the bug fix options, for saves that older versions left
// wrong: an exit point left on the exit-map stack, and values derived from the attributes.
#include <cstdint>

#include "framework/console.h"
#include "game/game.h"

namespace {

// Paragraphs of the repairs, each shown before a key wait (the display wraps them).
constexpr const char* kExitPointParagraphs[] = {
    "Use this option only when leaving a map takes you to the wrong place, or to a map you have already left, "
    "because an older version kept an exit point it should have removed.",
    "This changes the state of your game: the exit point removed is gone for good. It only helps saves made by "
    "older versions; a game begun with this version does not need it.",
    "Do it while you are still on the map whose exit is wrong, before you leave it. Back up the current save first "
    "(save it under another name) so that you can return to it.",
};

constexpr const char* kAttributeParagraph =
    "Older versions could lower AC, AB, DDB or the saving throws when an attribute was increased. This "
    "recalculates every value that follows from the attributes, from the character's class, race and attributes "
    "as they are now.";

// The text goes in as an argument of "%s", so a percent sign in a paragraph is printed as it
// stands and not read as a format.
void ShowParagraph(const char* text) {
  PrintMessage("%s", text);
  PressAnyKey();
  PrintNewLine();
}

void ShowExitEntry(CGame& game) {
  std::uint16_t map = 0;
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  game.GetExitMap(&map, &x, &y);
  PrintMessage("Map %d at position %d %d", map, x, y);
}

// A map id of 0 means that the stack is empty. The position is not wanted here, so null is passed
// for both coordinates.
int TopExitMapId(CGame& game) {
  std::uint16_t map = 0;
  game.GetExitMap(&map, nullptr, nullptr);
  return map;
}

// Needs at least two entries to start. It removes one after a yes, then offers one more if the
// stack still has a top; a no at either question leaves what remains untouched.
void RemoveInvalidExitPoint(CGame& game) {
  PrintMessage("!!! BUG FIX OPTION: REMOVE INVALID EXIT POINT !!!");
  PrintNewLine();
  if (!TopExitMapId(game)) {
    PrintMessage("You have no exit maps defined; this fix does not apply to this save");
    return;
  }
  // Entry 0 is the bottom of the stack, so an empty entry 1 means that a single exit is left and
  // nothing is removed.
  if (!game.world.exitMaps[1].map) {
    PrintMessage("You have only 1 exit map defined; this fix does not apply to this save");
    return;
  }
  PrintMessage("Please use this option very carefully and only when needed!");
  PrintNewLine();
  for (const char* paragraph : kExitPointParagraphs) ShowParagraph(paragraph);
  PrintMessage("The following exit value will be removed:");
  ShowExitEntry(game);
  PressAnyKey();
  PrintNewLine();
  PrintPrompt("Are you sure you wish to proceed? ");
  // Nothing has changed up to here, so a no leaves the game as it was.
  if (!AskYesNo()) return;
  game.PopExitMap();
  PrintMessage("DONE");
  // One more at most: the bottom of a stack of three stays.
  if (!TopExitMapId(game)) return;
  PrintNewLine();
  PrintMessage("There is still an additional exit value:");
  ShowExitEntry(game);
  PrintNewLine();
  PrintPrompt("Would you like to also remove it? ");
  if (!AskYesNo()) return;
  game.PopExitMap();
  PrintMessage("DONE");
}

// Asks first, then leaves all the work to ResetAttribVals; a nonzero result from it is reported as
// DONE.
void RecalculateAttributeValues(CGame& game) {
  PrintMessage("!!! BUG FIX OPTION: RECALCULATE ATTRIBUTE-RELATED VALUES !!!");
  PrintNewLine();
  ShowParagraph(kAttributeParagraph);
  PrintPrompt("Do you wish to proceed? ");
  if (!AskYesNo()) return;
  PrintMessage(game.ResetAttribVals() ? "DONE" : "FAILED");
}

}  // namespace

// An unknown option gives 0 with no output. Options 1 and 2 give the result of the command prompt
// even when the player declined or the repair did not apply, because the helpers return nothing.
int CGame::DoBugFixOption(int option) {
  if (option == 1)
    RemoveInvalidExitPoint(*this);
  else if (option == 2)
    RecalculateAttributeValues(*this);
  else
    return 0;
  return ShowCommandPrompt();
}
