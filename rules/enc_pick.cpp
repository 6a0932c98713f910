/*
 * Finds a creature ID that a terrain allows. One weighted roll proposes an entry, and if that
 * cannot be used, a walk in table order takes the first creature entry that can. The caller's
 * check decides what stands where.
 */
#include "rules/enc_pick.h"

#include "framework/console.h"
#include "rules/enc_table.h"

CGEncEntry* MatchEncEntry(const CGEncTable* table, int kind, int id, std::uint16_t terrain,
                          const EncTerrainCheck& check) {
  if (!table) return nullptr;
  for (int i = 0; i < table->GetEntryCount() && i < kMaxTableEntries; ++i) {
    CGEncEntry* entry = table->GetEntry(i);
    if (!entry) continue;
    const bool kindMatches = kind == 0 || entry->kind == kind || (kind == kEncCreature && entry->kind == 0);
    if (!kindMatches || (id != 0 && entry->id != id)) continue;
    // Without a terrain the check is not called, so the entry's ID need not have a definition.
    if (terrain == 0) return entry;
    const int answer = check(entry->id, terrain);
    if (answer == kEncNoDefinition) {
      PrintMessage("ERROR (GetRandomEncMatch): Could get def for creature %d", entry->id);
      return nullptr;
    }
    if (answer == kEncStands) return entry;
  }
  return nullptr;
}

std::uint16_t PickEncCreature(CGEncTable* table, std::uint16_t terrain, const EncTerrainCheck& check) {
  if (!table) {
    PrintMessage("ERROR (GetRandomEncCreature): Missing param");
    return 0;
  }
  // A pick ignores step, chance and maximum, but a hit raises the active count even if its
  // creature is turned down below.
  const CGEncEntry* picked = table->Roll(kEncRollPick);
  if (!picked) {
    PrintMessage("ERROR (GetRandomEncCreature): Check failed");
    return 0;
  }
  if (picked->kind != kEncTrigger && picked->kind != kEncScript) {
    const int answer = check(picked->id, terrain);
    if (answer == kEncNoDefinition) {
      PrintMessage("ERROR (GetRandomEncCreature): Could get def for creature %d", picked->id);
      return 0;
    }
    // ID 0 falls through to the walk, since 0 is the failure result.
    if (answer == kEncStands && picked->id != 0) return picked->id;
  }
  const CGEncEntry* match = MatchEncEntry(table, kEncCreature, 0, terrain, check);
  return match ? match->id : 0;
}
