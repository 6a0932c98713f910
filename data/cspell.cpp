/*
 * Frees complex spells and offers a caster the affordable ones by number. Listing and choosing go
 * through the same test, Affordable, so the number printed by ListCSpells selects the same spell
 * in GetNthCSpell as long as ids, count and sp are unchanged.
 */
#include "data/cspell.h"

#include "data/script_file.h"
#include "framework/console.h"

CGCSpell::~CGCSpell() { delete[] name; }

CGCSpellList::~CGCSpellList() {
  for (int pos = 1; pos <= spells.GetCount(); ++pos) delete spells.At(pos);
  if (script) DeleteScript(script);
}

CGCSpell* CGCSpellList::Find(int id) const {
  return spells.At(id);
}

namespace {

// An ID without a spell counts as not affordable and so uses up no number.
const CGCSpell* Affordable(const CGCSpellList* spells, std::uint16_t id, int sp) {
  const CGCSpell* spell = spells->Find(id);
  return spell && spell->spCost <= sp ? spell : nullptr;
}

}  // namespace

int ListCSpells(const CGCSpellList* spells, const std::uint16_t* ids, int count, int sp) {
  if (!spells || !ids) return 0;
  int printed = 0;
  for (int i = 0; i < count; ++i) {
    const CGCSpell* spell = Affordable(spells, ids[i], sp);
    if (!spell) continue;
    ++printed;
    PrintMessage("%d: %s (%d SP)", printed, spell->name ? spell->name : "", spell->spCost);
  }
  return printed;
}

// With costs 3, 8 and 5 and sp 5, the second entry is passed over: n = 2 gives index 2.
int GetNthCSpellIndex(const CGCSpellList* spells, const std::uint16_t* ids, int count, int sp, int n) {
  if (!spells || !ids || n < 1) return -1;
  int seen = 0;
  for (int i = 0; i < count; ++i)
    if (Affordable(spells, ids[i], sp) && ++seen == n) return i;
  return -1;
}

CGCSpell* GetNthCSpell(const CGCSpellList* spells, const std::uint16_t* ids, int count, int sp, int n) {
  const int index = GetNthCSpellIndex(spells, ids, count, sp, n);
  return index < 0 ? nullptr : spells->Find(ids[index]);
}
