// A class, race or gender of classes.dat (one CVPIList per section, keyed by ID), and the
// level-up rule of a class.
#pragma once
#include <cstdint>

#include "framework/typed_lists.h"

class CGPC;
class CGClassDef;

using CClassList = CVPIListOf<CGClassDef>;

// Values a class gives at level 0 or adds per level: maximum HP, AC, AB, damage dice count
// and sides, damage bonus.
struct CGClassStats {
  std::uint16_t hp = 0;
  std::int16_t ac = 0;
  std::int16_t ab = 0;
  std::uint16_t diceCount = 0;
  std::uint16_t diceSides = 0;
  std::int16_t ddb = 0;
};

class CGClassDef {
 public:
  CGClassDef() = default;
  ~CGClassDef();  // frees the name and the three lists
  CGClassDef(const CGClassDef&) = delete;
  CGClassDef& operator=(const CGClassDef&) = delete;

  // 0 for a class without levels; else 1, after raising the PC one level when its XP
  // reaches the next level (with a message and a key wait).
  int CheckLevelUp(CGPC* pc) const;
  // 1 when the type is listed or the class lists none.
  int AllowsItemType(int type) const;
  int HasSpell(int id) const;

  char* name = nullptr;  // owned
  std::uint16_t tile = 0;
  std::uint8_t levelType = 0;  // 1 quadratic level curve, else linear
  std::int32_t xpBase = 0;     // 0: no levels
  std::uint16_t attributes[6] = {0, 0, 0, 0, 0, 0};  // STR, AGI, STA, INT, WIS, CHA
  CGClassStats base;
  CGClassStats perLevel;
  // The AC, AB and damage-bonus gains come only every k-th level (0 every level).
  std::uint8_t acCadence = 0;
  std::uint8_t abCadence = 0;
  std::uint8_t ddbCadence = 0;
  std::uint16_t baseSaves[3] = {0, 0, 0};  // REF, FORT, WILL
  std::uint16_t levelSaves[3] = {0, 0, 0};
  std::uint8_t saveCadences[3] = {0, 0, 0};
  std::uint8_t* itemTypes = nullptr;  // std::free; none: every type allowed
  std::int16_t itemTypeCount = 0;
  std::uint8_t spellAttribute = 0;  // 1 INT, 2 WIS, other none
  std::uint8_t spellModifiers[2] = {0, 0};  // percent; the second is used per level
  std::uint16_t* spells = nullptr;  // std::free
  std::int16_t spellCount = 0;
  std::uint16_t* startSpells = nullptr;  // std::free
  std::int16_t startSpellCount = 0;
  std::uint8_t casterType = 0;
  std::uint8_t casterSaveMod = 0;
  std::uint8_t casterDurationMods[2] = {0, 0};
  std::int16_t pointCounterMax[2] = {0, 0};
  std::uint8_t traps = 0;
};

// The record's name, or "None".
const char* GetClassName(CClassList* list, int id);
// ID of the first record whose name begins with the first n characters of text (case
// counts); 0 when none does.
int FindClassByName(const CClassList* list, const char* text, int n);
// Deletes the records and the list; nullptr does nothing.
void FreeClassList(CClassList* list);
