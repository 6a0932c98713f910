/*
 * Prints a PC's resistance list in two ways: every entry with its fields for debugging, or only
 * the charge-based entries in short form. Both walk the nodes from the head, change nothing and
 * print nothing for a null list. An entry's kind decides how its fields are read, above all
 * whether points means charges, a store or a cost per use.
 */
#include "rules/pc_resistance_listing.h"

#include "data/pc_resistances.h"
#include "framework/console.h"

namespace {

// The end of a point entry's line: its TRID when it has one.
void EndWithTRID(const CPCResNode* node) {
  if (node->trid)
    PrintMessage("  TRID: %d", node->trid);
  else
    PrintNewLine();
}

}  // namespace

void DebugPCResList(const CPCResList* list) {
  if (!list) return;
  for (const CPCResNode* node = list->head; node; node = node->next) {
    switch (node->kind) {
      case kResItem:
        PrintPrompt("ITEM: ResID: %d  Chance: %d  ID: %d", node->rid, node->chance, node->itemId);
        // For an item entry trid is printed as RepItem, so EndWithTRID is not used here.
        if (node->points || node->trid)
          PrintMessage("  Charges: %d  RepItem: %d", node->points, node->trid);
        else
          PrintNewLine();
        break;
      case kResPointDef:
        // With a pool, the entry's own points are the cost of a use and the pool holds the store;
        // without one, a use costs 1 and the entry's points are the store.
        if (node->pool)
          PrintPrompt("POINTDEF: ResID: %d  Chance: %d  UsePoints: %d  Points: %d (pool)", node->rid, node->chance,
                      node->points, node->pool->points);
        else
          PrintPrompt("POINTDEF: ResID: %d  Chance: %d  UsePoints: 1  Points: %d", node->rid, node->chance,
                      node->points);
        EndWithTRID(node);
        break;
      case kResPointPool:
        PrintPrompt("POINTPOOL: Points: %d", node->points);
        EndWithTRID(node);
        break;
      default:
        PrintMessage("UNKNOWN");
        break;
    }
  }
}

void DisplayChargeResistances(const CPCResList* list) {
  if (!list) return;
  bool first = true;
  for (const CPCResNode* node = list->head; node; node = node->next) {
    if (node->kind != kResPointDef) continue;
    // The heading waits for the first matching entry, so a list without any prints nothing.
    if (first) PrintMessage("Charge-based resistances:");
    first = false;
    if (node->pool)
      PrintMessage(" Type: %d  Chance: %d  Points: %d %d (pool)", node->rid, node->chance, node->points,
                   node->pool->points);
    else
      PrintMessage(" Type: %d  Chance: %d  Points: 1 %d", node->rid, node->chance, node->points);
  }
}
