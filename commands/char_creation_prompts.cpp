// The part of the game object that makes a character through plain prompts on the main
// text display: name, class, race, gender, then the six attributes.
#include <cstdint>

#include "commands/char_creation_values.h"
#include "data/class_def.h"
#include "data/pc.h"
#include "framework/console.h"
#include "game/game.h"

namespace {

constexpr const char* kAttributeQuestions[kCCAttributeCount] = {"STR? ", "AGI? ", "STA? ", "CHA? ", "WIS? ", "INT? "};

// One choice from a class list: 1 with *id and *record, 2 cancelled (0 or no number), 0
// without the list.
int AskListChoice(CGame* game, const char* title, const char* question, CVPIListOf<CGClassDef>* list, int maxId,
                  int* id, CGClassDef** record) {
  for (;;) {
    PrintText(title);
    if (!game->ListClassDefs(list)) return 0;
    PrintPrompt("%s", question);
    std::int32_t n = 0;
    InputInt(&n);
    if (n == 0) return 2;
    if (CGClassDef* found = FindClassRecord(list, n, maxId)) {
      *id = n;
      *record = found;
      return 1;
    }
  }
}

// The six attributes in screen order: 1, or 2 when cancelled.
int AskAttributes(const CGameSettings& settings, int* values) {
  const int limit = CCAttributeLimit(settings.ccMaxAttrib);
  PrintMessage("Attributes:");
  int i = 0;
  std::int32_t points = settings.ccPoints;
  while (i < kCCAttributeCount) {
    PrintMessage("Points remaining: %d", points);
    PrintPrompt("%s", kAttributeQuestions[i]);
    std::int32_t n = 0;
    InputInt(&n);
    if (n == 0) return 2;
    if (n < settings.ccMinAttrib) {
      PrintMessage("Minimum of %d; please try again.", settings.ccMinAttrib);
    } else if (n > limit) {
      PrintMessage("Maximum of %d; please try again.", limit);
    } else if (n > points) {
      PrintMessage("Points spent exceeds maximum; please try again.");
      i = 0;
      points = settings.ccPoints;
    } else {
      values[i++] = n;
      points -= n;
    }
  }
  return 1;
}

}  // namespace

int CGame::CreateCharInputP(CGPC* pc) {
  if (!pc) return 0;
  PrintMessage("*** Character Creation ***");
  PrintMessage("(Use return or 0 to exit)");
  PrintNewLine();
  PrintPrompt("Name? ");
  CCChoices choices;
  if (!MakeCCName(choices.name, InputLine(0))) return 2;

  CGClassDef* unused = nullptr;
  int result = AskListChoice(this, "Classes:", "Class? ", scenario.classes.get(), kCCClassIdMax, &choices.classId,
                             &choices.classDef);
  if (result == 1)
    result = AskListChoice(this, "Races:", "Race? ", scenario.races.get(), kCCClassIdMax, &choices.raceId, &unused);
  if (result == 1)
    result =
        AskListChoice(this, "Genders:", "Gender? ", scenario.genders.get(), kCCGenderIdMax, &choices.genderId, &unused);
  if (result == 1) result = AskAttributes(settings, choices.attributes);
  if (result != 1) return result;
  return ApplyCCChoices(pc, choices) ? 1 : 0;
}
