// The part of the game object that makes a character on the traditional full-screen form:
// each field in turn, a wrong attribute restarting the whole form.
#include <cstdint>

#include "commands/char_creation_form.h"
#include "commands/char_creation_values.h"
#include "framework/console.h"
#include "framework/sound_set.h"
#include "game/game.h"
#include "platform/keys.h"

namespace {

constexpr std::uint16_t kCorrectedSound = 9;
constexpr int kAttributeChars = 5;
constexpr int kIdChars = 3;

enum Step { kCancelled = 2, kRestart = 3, kDone = 4 };

class TraditionalForm {
 public:
  explicit TraditionalForm(CGame* game) : game(game), s(game->settings) {}

  // 1 complete (values in the record), 2 cancelled, 0 error.
  int Run(CGPC* pc) {
    for (;;) {
      if (!DrawCCForm(game, &layout)) return 0;
      int step = AskAttributes();
      if (step == kDone) step = AskChoices();
      if (step == kCancelled) return 2;
      if (step == kDone)
        return ApplyCCChoices(pc, choices) ? 1 : 0;
    }
  }

 private:
  int AskAttributes() {
    std::int32_t points = s.ccPoints;
    ShowCCPoints(layout.points, points, 0);
    for (int i = 0; i < kCCAttributeCount; ++i) {
      MoveToCCField(layout.attributes[i]);
      const char* line = InputLine(kAttributeChars);
      if (line[0] == '\0') return kCancelled;
      const int n = ReadTypedNumber(line);
      if (n < s.ccMinAttrib || n > CCAttributeLimit(s.ccMaxAttrib) || n > points) {
        game->PlaySound(kCorrectedSound, kSoundPlayOnce);
        return kRestart;
      }
      choices.attributes[i] = n;
      points -= n;
      ShowCCPoints(layout.points, points, 0);
    }
    return kDone;
  }

  // Gender, race, class and name, then the verification.
  int AskChoices() {
    for (;;) {
      if (!AskGender()) return kCancelled;
      if (!AskId(layout.race, game->scenario.races.get(), &choices.raceId, nullptr)) return kCancelled;
      if (!AskId(layout.type, game->scenario.classes.get(), &choices.classId, &choices.classDef)) return kCancelled;
      MoveToCCField(layout.name);
      if (MakeCCName(choices.name, InputLine(kCCNameMax))) break;
      // An empty name goes back to the gender, and race and class are asked again.
      for (CCFieldPos pos : {layout.gender, layout.race, layout.type}) WriteCCField(pos, "   ");
    }
    MoveToCCField(layout.verify);
    for (;;) {
      const int key = InputKey();
      if (key == 'Y' || key == 'N') {
        PrintChar(static_cast<char>(key));
        return key == 'Y' ? kDone : kRestart;
      }
      if (key == plat::kVkReturn || key == 0) return kCancelled;
    }
  }

  int AskGender() {
    MoveToCCField(layout.gender);
    for (;;) {
      const int key = InputKey();
      if (key == plat::kVkReturn || key == 0) return 0;
      if (const int id = FindGenderByKey(game->scenario.genders.get(), key)) {
        choices.genderId = id;
        PrintChar(static_cast<char>(key));
        return 1;
      }
    }
  }

  // A race or class ID typed at its field until it is one of the list's.
  int AskId(CCFieldPos pos, CVPIListOf<CGClassDef>* list, int* id, CGClassDef** record) {
    for (;;) {
      MoveToCCField(pos);
      const char* line = InputLine(kIdChars);
      if (line[0] == '\0') return 0;
      const int n = ReadTypedNumber(line);
      if (CGClassDef* found = FindClassRecord(list, n, kCCClassIdMax)) {
        *id = n;
        if (record) *record = found;
        return 1;
      }
      WriteCCField(pos, "   ");
    }
  }

  CGame* game;
  const CGameSettings& s;
  CCFormLayout layout;
  CCChoices choices;
};

}  // namespace

int CGame::CreateCharInputFS(CGPC* pc) {
  if (!pc) return 0;
  TraditionalForm form(this);
  return form.Run(pc);
}
