// The game object's BSTART options: what a map's border-start text does to the map when the
// party arrives through a border link of a location.
#include <cstring>
#include <string>

#include "data/creature.h"
#include "framework/console.h"
#include "framework/line_cursor.h"
#include "data/trigger.h"
#include "game/game.h"
#include "game/qmap.h"

namespace {

constexpr int kMaxStartWords = 64;

// The side a one-letter option names, or -1 for a letter that names none.
int SideOfLetter(char letter) {
  switch (letter) {
    case 'N':
      return 0;
    case 'E':
      return 1;
    case 'S':
      return 2;
    case 'W':
      return 3;
    case 'U':
      return 4;
    case 'D':
      return 5;
    case 'O':
      return 255;
    default:
      return -1;
  }
}

}  // namespace

int CGame::ProcessMapStartString(const char* text, int side) {
  if (!text) return 1;
  CLineCursor words(text);
  bool armed = false;  // once armed, the rest of the text stays armed
  for (int count = 0; count < kMaxStartWords; ++count) {
    const std::string word = words.Word();
    if (word.empty()) break;
    if (word.size() == 1) {
      const int named = SideOfLetter(word[0]);
      if (named < 0) {
        PrintMessage("ERROR (ProcessMapStartString): Invalid option: %s", word.c_str());
        return 0;
      }
      if (named == side) armed = true;
    } else if (word == "CRA") {
      CCreatureList* list = world.creatures.get();
      for (int pos = 1; armed && list && pos <= list->capacity; ++pos) {
        CGCreature* creature = list->At(pos);
        if (!creature) break;
        // Its own entry, wherever it lies in the stack; a creature off the map has none.
        if (creature->state != 1 && !RemoveQMapObjectAt(creature->x, creature->y, kQMapCreature, pos))
          PrintMessage("ERROR (ProcessMapStartString CRA): Could not remove creature %d from map", pos);
        if (!list->SetAt(pos, nullptr))
          PrintMessage("ERROR (ProcessMapStartString CRA): Could not remove creature %d from list", pos);
        if (context.creature == creature) context.creature = nullptr;
        context.object.Forget(creature);
        delete creature;
      }
    } else if (word == "TD") {
      FileNumber n;
      ++count;
      if (!words.Number(&n)) {
        PrintMessage("ERROR (ProcessMapStartString TD): Missing param");
        return 0;
      }
      if (!armed || !world.triggers) continue;
      CGTrigger* trigger = world.triggers->Get(static_cast<std::int16_t>(n.U16()));
      if (trigger)
        trigger->flags = static_cast<std::uint8_t>(trigger->flags | kTriggerDone);
      else
        PrintMessage("ERROR (ProcessMapStartString TD): Invalid trigger %d", n.U16());
    } else {
      PrintMessage("ERROR (ProcessMapStartString): Invalid option: %s", word.c_str());
      return 1;
    }
  }
  return 1;
}
