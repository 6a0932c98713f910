/*
 * Applies a class's growth to a character, answers what the class permits, and looks up or frees
 * class lists. A level-up writes the character record, its creature and the creature's definition
 * together, so that their combat values move by the same amounts. The lookups change nothing.
 */
#include "data/class_def.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/vpi_list.h"

namespace {

// A gain with cadence k comes only on levels that are multiples of k.
bool GainsAt(int level, int cadence) { return cadence == 0 || level % cadence == 0; }

}  // namespace

// The name must come from new[] and the three arrays from malloc or calloc, to match how each is
// released.
CGClassDef::~CGClassDef() {
  delete[] name;
  std::free(itemTypes);
  std::free(spells);
  std::free(startSpells);
}

// Gains at most one level per call. From level 1 with xpBase 100, levelType 1 needs 100 * 2 * 3 =
// 600 experience, other types 100 * 2 = 200. The result is 0 only for xpBase 0; 1 does not tell
// whether a level was gained.
int CGClassDef::CheckLevelUp(CGPC* pc) const {
  if (xpBase == 0) return 0;
  if (!pc) return 1;
  const std::int64_t level = pc->level;
  // 64-bit: a large base times the level would overflow 32 bits.
  const std::int64_t needed =
      levelType == 1 ? xpBase * (level + 1) * (level + 2) : xpBase * (level + 1);
  if (pc->xp < needed) return 1;

  const int newLevel = static_cast<int>(level + 1);
  pc->level = newLevel;
  CGCreature* creature = pc->creature;
  CGCreatureDef* def = creature ? creature->def : nullptr;
  if (def) def->hp = static_cast<std::uint16_t>(def->hp + perLevel.hp);
  if (creature) creature->hp = static_cast<std::int16_t>(creature->hp + perLevel.hp);
  // Cadences are tested against the level just reached: 3 pays at level 6 but not 7, and 0 pays at
  // each level.
  if (GainsAt(newLevel, acCadence)) {
    pc->baseStats[0] = static_cast<std::int16_t>(pc->baseStats[0] + perLevel.ac);
    if (def) def->ac = static_cast<std::uint16_t>(def->ac + perLevel.ac);
  }
  if (GainsAt(newLevel, abCadence)) {
    pc->baseStats[1] = static_cast<std::int16_t>(pc->baseStats[1] + perLevel.ab);
    if (def) def->ab = static_cast<std::uint16_t>(def->ab + perLevel.ab);
  }
  pc->baseStats[2] = static_cast<std::int16_t>(pc->baseStats[2] + perLevel.diceCount);
  pc->baseStats[3] = static_cast<std::int16_t>(pc->baseStats[3] + perLevel.diceSides);
  if (def) {
    def->dice[0] = static_cast<std::uint16_t>(def->dice[0] + perLevel.diceCount);
    def->dice[1] = static_cast<std::uint16_t>(def->dice[1] + perLevel.diceSides);
  }
  if (GainsAt(newLevel, ddbCadence)) {
    pc->baseStats[4] = static_cast<std::int16_t>(pc->baseStats[4] + perLevel.ddb);
    if (def) def->dice[2] = static_cast<std::uint16_t>(def->dice[2] + perLevel.ddb);
  }
  if (def)
    for (int i = 0; i < 3; ++i)
      if (GainsAt(newLevel, saveCadences[i]))
        def->saves[i] = static_cast<std::int16_t>(def->saves[i] + levelSaves[i]);

  if (spellAttribute == 1 || spellAttribute == 2) {
    // A percentage of the attribute, with 0 read as 100: modifier 150 and attribute 13 give 1950 /
    // 100 = 19. Current and maximum SP both rise by it.
    const int modifier = spellModifiers[1] ? spellModifiers[1] : 100;
    const int attribute = pc->attributes[spellAttribute == 1 ? 3 : 4];
    const int gain = modifier * attribute / 100;
    pc->sp = static_cast<std::int16_t>(pc->sp + gain);
    pc->maxSp = static_cast<std::int16_t>(pc->maxSp + gain);
  }
  PrintMessage("You have reached level %d!", newLevel);
  PressAnyKey();
  return 1;
}

// A missing or empty list means no restriction, unlike HasSpell, where it means no spells.
int CGClassDef::AllowsItemType(int type) const {
  if (!itemTypes || itemTypeCount <= 0) return 1;
  for (int i = 0; i < itemTypeCount; ++i)
    if (itemTypes[i] == type) return 1;
  return 0;
}

int CGClassDef::HasSpell(int id) const {
  for (int i = 0; spells && i < spellCount; ++i)
    if (spells[i] == id) return 1;
  return 0;
}

const char* GetClassName(CClassList* list, int id) {
  const CGClassDef* def = list ? list->Get(static_cast<std::int16_t>(id)) : nullptr;
  return def && def->name ? def->name : "None";
}

// The first match in slot order wins, and 0 means none. With n 2, "Mage" matches any name starting
// "Ma"; case counts.
int FindClassByName(const CClassList* list, const char* text, int n) {
  if (!list || !text) return 0;
  // A text shorter than n is compared whole, as a prefix.
  const std::size_t length = std::strlen(text);
  const std::size_t count = n < 0 ? 0 : std::min(static_cast<std::size_t>(n), length);
  for (int slot = 0; slot < list->GetCount(); ++slot) {
    const CGClassDef* def = list->GetAt(slot);
    if (def && def->name && std::strncmp(def->name, text, count) == 0)
      return static_cast<std::uint16_t>(list->GetIDAt(slot));
  }
  return 0;
}

void FreeClassList(CClassList* list) {
  if (!list) return;
  // The definitions go first, while the list can still reach them.
  for (int slot = 0; slot < list->GetCount(); ++slot) delete list->GetAt(slot);
  delete list;
}
