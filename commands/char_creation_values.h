// What the three character-creation interfaces share: the order the attributes are asked in,
// and the typed numbers and names made into the record's fields.
#pragma once
#include <cstdint>

#include "framework/typed_lists.h"

class CGClassDef;
class CGPC;

constexpr int kCCNameMax = 32;  // characters of a name on the forms
constexpr int kCCAttributeCount = 6;
// Positions in the record (STR, AGI, STA, INT, WIS, CHA) of the attributes in the order the
// screens and prompts ask them: STR, AGI, STA, CHA, WIS, INT.
constexpr int kCCScreenToRecord[kCCAttributeCount] = {0, 1, 2, 5, 4, 3};
// The largest ID each field holds: class and race 16 bits, gender 8.
constexpr int kCCClassIdMax = 65535;
constexpr int kCCGenderIdMax = 255;

// The typed text's leading decimal number as atoi reads it, at full width (saturated to 32
// bits), so that no number reaches a field cut.
int ReadTypedNumber(const char* text);
// The record of the list with that ID; nullptr for none, and for a number outside 1 .. maxId.
CGClassDef* FindClassRecord(CVPIListOf<CGClassDef>* list, int id, int maxId);
// The ID of the first gender whose name begins with the letter (or digit) of a key code; 0
// for none and for other keys.
int FindGenderByKey(CVPIListOf<CGClassDef>* genders, int key);
// The name as the record keeps it: cut to kCCNameMax characters and trimmed of blanks, in out
// (kCCNameMax + 1 bytes). 1 when it is not empty.
int MakeCCName(char* out, const char* text);
// The largest value a typed attribute may take: CCMAXATTRIB, or the field's own limit when
// the scenario sets none.
int CCAttributeLimit(std::int16_t maxAttrib);
// What the player chose, as the forms and prompts gather it; 0 (an empty name) for a value not
// chosen yet.
struct CCChoices {
  int attributes[kCCAttributeCount] = {};  // screen order
  int genderId = 0;
  int raceId = 0;
  int classId = 0;
  CGClassDef* classDef = nullptr;
  char name[kCCNameMax + 1] = {};
};

// The choices into the record: attributes in record order, class (ID and record), race,
// gender, and the name as MakeCCName makes it. 1, or 0 when the name cannot be stored.
int ApplyCCChoices(CGPC* pc, const CCChoices& choices);
