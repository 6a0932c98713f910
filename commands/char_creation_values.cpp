/*
 * Turns typed text, key codes and numbers into values that fit the character record, then stores
 * them. The lookups answer null or 0 for input that doesn't fit, so callers can ask again.
 * ApplyCCChoices takes the gathered choices last and needs a character whose creature and
 * definition exist.
 */
#include "commands/char_creation_values.h"

#include <cstring>

#include "data/class_def.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/number_reader.h"

int ReadTypedNumber(const char* text) { return LeadingNumber(text).Clamped(); }

CGClassDef* FindClassRecord(CVPIListOf<CGClassDef>* list, int id, int maxId) {
  if (!list || id < 1 || id > maxId) return nullptr;
  return list->Get(static_cast<std::int16_t>(id));
}

int FindGenderByKey(CVPIListOf<CGClassDef>* genders, int key) {
  // Keys come as virtual-key codes: only letters and digits are the characters they look like.
  if (!((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) return 0;
  const char letter[2] = {static_cast<char>(key), '\0'};
  const int id = FindClassByName(genders, letter, 1);
  // Only the first match is tried: if its ID is above 255, the answer is 0.
  return id <= kCCGenderIdMax ? id : 0;
}

int MakeCCName(char* out, const char* text) {
  if (!out) return 0;
  out[0] = '\0';
  if (!text) return 0;
  // The cut comes before the trimming, so leading blanks use up room: three blanks and 32 letters
  // keep 29 letters.
  std::size_t length = strnlen(text, kCCNameMax);
  std::size_t start = 0;
  while (start < length && text[start] == ' ') ++start;
  while (length > start && text[length - 1] == ' ') --length;
  std::memcpy(out, text + start, length - start);
  out[length - start] = '\0';
  return out[0] != '\0';
}

int CCAttributeLimit(std::int16_t maxAttrib) { return maxAttrib != 0 ? maxAttrib : INT16_MAX; }

int ApplyCCChoices(CGPC* pc, const CCChoices& choices) {
  if (!pc || !pc->creature || !pc->creature->def) return 0;
  // Screen position 3 (CHA), for example, goes to record position 5.
  for (int i = 0; i < kCCAttributeCount; ++i)
    pc->attributes[kCCScreenToRecord[i]] = static_cast<std::int16_t>(choices.attributes[i]);
  pc->classId = static_cast<std::uint16_t>(choices.classId);
  pc->classDef = choices.classDef;
  pc->raceId = static_cast<std::uint16_t>(choices.raceId);
  pc->genderId = static_cast<std::uint8_t>(choices.genderId);
  char name[kCCNameMax + 1];
  MakeCCName(name, choices.name);
  // The other fields are already written here, so a 0 from SetName doesn't undo them.
  return pc->creature->def->SetName(name[0] ? name : nullptr);
}
