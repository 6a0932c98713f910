// The player's creature-state overlay command on the game object: which state the overlay
// marks, asked for or given, and the overlay drawn.
#include <cstdint>

#include "framework/console.h"
#include "game/game.h"

namespace {

struct ObjectState {
  std::uint8_t code;
  int key;            // the menu key that chooses it
  const char* word;   // the menu's answer
  const char* shown;  // the line after the echo when it is given
};

// Keys 0, 1 and 2 choose states the menu does not list.
constexpr ObjectState kStates[] = {
    {1, '0', "CREATURES", " - CREATURES"}, {5, '1', "DELAYED", " - DELAYED"},
    {6, '2', "ALLIES", " - ALLIES"},       {3, 'A', "NOT ATTACKING", " - NOT ATTACKING"},
    {4, 'H', "HP", " - HP"},               {2, 'M', "NOT MET", " - NOT MET"},
};
constexpr std::uint8_t kNotMet = 2;

}  // namespace

int CGame::ShowObjectState(std::uint8_t mode, std::int32_t value) {
  if (!turn.running) return 1;
  PrintPrompt("SHOW OBJECT STATE");
  if (mode == 1) {
    PrintNewLine();
    PrintMessage("M: Not met creatures");
    PrintMessage("A: Non-attacking creatures");
    PrintMessage("H: HP of wounded creatures");
    PrintPrompt("> ");
    const int key = InputKey();
    const ObjectState* chosen = nullptr;
    for (const ObjectState& state : kStates)
      if (state.key == key) chosen = &state;
    if (!chosen) {
      PrintMessage("NONE!");
      return ShowCommandPrompt();
    }
    PrintMessage("%s", chosen->word);
    displays.objectStateChoice = chosen->code;
  } else {
    if (mode == 2) displays.objectStateChoice = static_cast<std::uint8_t>(value);
    const ObjectState* shown = nullptr;
    for (const ObjectState& state : kStates)
      if (state.code == displays.objectStateChoice) shown = &state;
    if (!shown || shown->code == kNotMet) {
      displays.objectStateChoice = kNotMet;
      PrintMessage(" - NOT MET");
    } else {
      PrintMessage("%s", shown->shown);
    }
  }
  const int drawn = ShowGObjectState(displays.objectStateChoice);
  if (!drawn) return 0;  // the key handler shows the error and the prompt
  ShowCommandPrompt();
  return drawn;
}
