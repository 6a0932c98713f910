/*
 * Runs the enhanced character form, in which the player moves freely between eleven entries and
 * values may stay empty until the end. Run is a loop over the current entry: each entry's method
 * reads keys, stores its value in the shared choices and answers with the next entry, a cancel or
 * completion. Attributes also draw on a shared pool of points, which is adjusted as they change.
 * The record is untouched until the verification accepts the form, when the choices are applied to
 * it in one go.
 */
#include "commands/char_creation_fs_v2.h"

#include <cstdint>
#include <cstdio>

#include "commands/char_creation_form.h"
#include "commands/char_creation_values.h"
#include "commands/get_cc_string.h"
#include "framework/console.h"
#include "framework/sound_set.h"
#include "game/game.h"
#include "platform/keys.h"

namespace {

constexpr std::uint16_t kCorrectedSound = 9;
constexpr int kNumberChars = 5;
// As wide as kNumberChars, so that it wipes the longest number that can be typed.
constexpr const char* kBlankNumber = "     ";

// Entries 1 to 6 are the attributes in screen order.
constexpr int kFirstEntry = 1;
// Follows the six attributes directly: NumberEntry takes any entry below this one as an attribute.
constexpr int kEntryGender = 7;
constexpr int kEntryRace = 8;
constexpr int kEntryClass = 9;
constexpr int kEntryName = 10;
constexpr int kEntryVerify = 11;

// This and kComplete lie outside the entries' range of 1 to 11, so one int can carry either an
// entry or an outcome.
constexpr int kCancel = -1;  // an entry's answer instead of the next entry
constexpr int kComplete = 0;

class EnhancedForm {
 public:
  EnhancedForm(CGame* game, CTextInput* input) : game(game), s(game->settings), input(input) {}

  int Run(CGPC* pc) {
    game->ShowCCInstructionsFSv2();
    if (!Reset()) return 0;
    int entry = kFirstEntry;
    for (;;) {
      if (entry == kEntryGender)
        entry = GenderEntry();
      else if (entry == kEntryName)
        entry = NameEntry();
      else if (entry == kEntryVerify)
        entry = VerifyEntry();
      else
        entry = NumberEntry(entry);  // the attributes, the race and the class
      if (entry == kCancel) return 2;
      if (entry == kComplete) return ApplyCCChoices(pc, choices) ? 1 : 0;
    }
  }

 private:
  // Every value empty and the form drawn anew.
  int Reset() {
    choices = CCChoices();
    points = s.ccPoints;
    if (!DrawCCForm(game, &layout)) return 0;
    ShowCCPoints(layout.points, points, 1);
    return 1;
  }

  // Where a key that leaves an entry goes.
  static int Next(int entry, int key) {
    // Up on the first entry stays there instead of wrapping round.
    if (key == plat::kVkUp) return entry > kFirstEntry ? entry - 1 : entry;
    return entry + 1;  // Down and Return
  }

  // Valid for attributes, race and class only; another entry would index past the six attributes.
  // The same holds for ValueOf.
  CCFieldPos FieldOf(int entry) const {
    if (entry == kEntryRace) return layout.race;
    if (entry == kEntryClass) return layout.type;
    return layout.attributes[entry - 1];
  }

  int* ValueOf(int entry) {
    if (entry == kEntryRace) return &choices.raceId;
    if (entry == kEntryClass) return &choices.classId;
    return &choices.attributes[entry - 1];
  }

  // An attribute, the race or the class.
  int NumberEntry(int entry) {
    // Points into choices, so after SetAttribute or SetId it reads the accepted value, not the
    // typed one.
    int* value = ValueOf(entry);
    char text[kNumberChars + 1] = "";
    // 0 stands for an empty value and is offered as a blank line to edit.
    if (*value) std::snprintf(text, sizeof text, "%d", *value);
    MoveToCCField(FieldOf(entry));
    int key = 0;
    GetCCString(text, &key, input, kNumberChars, 1);
    if (key != plat::kVkReturn && key != plat::kVkUp && key != plat::kVkDown) return kCancel;

    const int typed = ReadTypedNumber(text);
    bool corrected = false;
    // An unchanged value skips the setters, so leaving an entry untouched neither redraws the
    // points nor plays the sound.
    if (typed != *value) corrected = entry < kEntryGender ? SetAttribute(entry, typed) : SetId(entry, typed);
    char field[16];
    std::snprintf(field, sizeof field, "%-5d", *value);
    WriteCCField(FieldOf(entry), *value ? field : kBlankNumber);
    if (corrected) {
      game->PlaySound(kCorrectedSound, kSoundPlayOnce);
      // A corrected entry keeps the cursor whichever key was pressed, so the player sees the
      // replacement before moving on.
      return entry;
    }
    return Next(entry, key);
  }

  // The typed value, or the one it is corrected to; true when corrected.
  bool SetAttribute(int entry, int typed) {
    int& value = choices.attributes[entry - 1];
    // The old value goes back to the pool first, so the typed one is measured against all that is
    // available. With 12 set and 10 left, typing 20 is checked against 22 and, if within the
    // limits, leaves 2.
    points += value;
    const int limit = CCAttributeLimit(s.ccMaxAttrib);
    int accepted = typed;
    // A typed 0 passes, to clear the entry. With a minimum of 5, typing 3 gives 5 if the pool
    // holds 5, otherwise 0. A value within the limit but beyond the pool becomes 0, not whatever
    // is left.
    if (typed != 0 && typed < s.ccMinAttrib)
      accepted = points >= s.ccMinAttrib ? s.ccMinAttrib : 0;
    else if (typed > limit)
      accepted = points >= limit ? limit : 0;
    else if (typed > points)
      accepted = 0;
    value = accepted;
    points -= accepted;
    ShowCCPoints(layout.points, points, 1);
    return accepted != typed;
  }

  bool SetId(int entry, int typed) {
    CVPIListOf<CGClassDef>* list = entry == kEntryRace ? game->scenario.races.get() : game->scenario.classes.get();
    CGClassDef* record = FindClassRecord(list, typed, kCCClassIdMax);
    // An ID not in the list becomes 0 and counts as corrected; a typed 0 stays 0 and does not.
    const int id = record ? typed : 0;
    if (entry == kEntryRace) {
      choices.raceId = id;
    } else {
      choices.classId = id;
      // Set together with the ID, so an unknown class also clears the record of an earlier choice.
      choices.classDef = record;
    }
    return id != typed;
  }

  // A single key decides, with no Return needed. Keys that match nothing are ignored, and the
  // arrows or Return leave the earlier choice as it was.
  int GenderEntry() {
    for (;;) {
      MoveToCCField(layout.gender);
      const int key = InputKey();
      if (key == 0 || key == plat::kVkEscape) return kCancel;
      if (key == plat::kVkUp || key == plat::kVkDown || key == plat::kVkReturn) return Next(kEntryGender, key);
      if (key == plat::kVkSpace || key == '0') {
        choices.genderId = 0;
        WriteCCField(layout.gender, " ");
        return kEntryRace;
      }
      if (const int id = FindGenderByKey(game->scenario.genders.get(), key)) {
        choices.genderId = id;
        const char letter[2] = {static_cast<char>(key), '\0'};
        WriteCCField(layout.gender, letter);
        return kEntryRace;
      }
    }
  }

  int NameEntry() {
    MoveToCCField(layout.name);
    int key = 0;
    // Edits the stored name in place and accepts an empty one; whether it is usable is tested only
    // at verification.
    GetCCString(choices.name, &key, input, kCCNameMax, 1);
    if (key != plat::kVkReturn && key != plat::kVkUp && key != plat::kVkDown) return kCancel;
    return Next(kEntryName, key);
  }

  bool IsComplete() const {
    for (int value : choices.attributes)
      if (value == 0) return false;
    // A scratch copy, so that testing the name does not alter what the player typed.
    char trimmed[kCCNameMax + 1];
    return choices.genderId && choices.raceId && choices.classId && MakeCCName(trimmed, choices.name);
  }

  int VerifyEntry() {
    for (;;) {
      MoveToCCField(layout.verify);
      const int key = InputKey();
      if (key == 0 || key == plat::kVkEscape || key == plat::kVkReturn) return kCancel;
      if (key == plat::kVkUp) return kEntryName;
      // While a value is missing, Y does nothing and the loop waits for another key.
      if (key == 'Y' && IsComplete()) {
        PrintChar('Y');
        return kComplete;
      }
      if (key == 'N') {
        // N discards all the values and returns to the first attribute with the full pool of
        // points.
        if (!Reset()) return kCancel;
        return kFirstEntry;
      }
    }
  }

  CGame* game;
  const CGameSettings& s;
  CTextInput* input;
  CCFormLayout layout;
  CCChoices choices;
  // What is left to distribute: together with the six attributes it adds up to s.ccPoints, and the
  // corrections keep it from going below 0.
  std::int32_t points = 0;
};

}  // namespace

int CreateCharInputFSv2(CGame* game, CGPC* pc) {
  CTextInput* input = GetTextInput();
  if (!game || !pc || !input) {
    PrintMessage("ERROR (CreateCharInputFSv2): Failed");
    return 0;
  }
  EnhancedForm form(game, input);
  return form.Run(pc);
}
