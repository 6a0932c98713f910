// Complex spells (cspells.dat): the records, the spell list with the casting code's value and
// script, and the routines that offer a caster's affordable spells by number.
#pragma once
#include <cstdint>

#include "data/script_file.h"
#include "framework/typed_lists.h"

class CGCSpell {
 public:
  CGCSpell() = default;
  ~CGCSpell();
  CGCSpell(const CGCSpell&) = delete;
  CGCSpell& operator=(const CGCSpell&) = delete;

  char* name = nullptr;  // owned
  std::uint8_t spCost = 0;
  std::uint16_t refId = 0;  // script reference
  std::uint8_t value = 0;
};

class CGCSpellList {
 public:
  CGCSpellList() = default;
  ~CGCSpellList();  // deletes the spells and the script
  CGCSpellList(const CGCSpellList&) = delete;
  CGCSpellList& operator=(const CGCSpellList&) = delete;

  // The spell at position id, nullptr for an empty or outside position (no message).
  CGCSpell* Find(int id) const;

  CVPListOf<CGCSpell> spells;  // position = spell ID
  std::uint16_t value = 0;
  CScript* script = nullptr;  // owned, freed with DeleteScript
};

// Prints "n: name (cost SP)" for every listed spell that costs at most sp, numbered from 1;
// the number printed.
int ListCSpells(const CGCSpellList* spells, const std::uint16_t* ids, int count, int sp);
// The n-th (1-based) affordable spell of the list, or its index in ids; nullptr or -1.
CGCSpell* GetNthCSpell(const CGCSpellList* spells, const std::uint16_t* ids, int count, int sp, int n);
int GetNthCSpellIndex(const CGCSpellList* spells, const std::uint16_t* ids, int count, int sp, int n);
