// The inventory lines of the character files: "INV:" with the slot count and "; "-separated
// entries "ID defID quantity" (the ID is the slot), "INVEX:" lines with more entries, and
// after an item its "CHARGES:", vehicle, "VNAME:" and "SECCHECK" lines.
#pragma once
#include <cstdio>

#include "framework/file_errors.h"

class CGInventory;
class CGItem;
class CLineCursor;

// The entries of one line into their slots (replacing what a slot held); *last moves to the
// last item read. 0 for an entry without a definition ID. A slot outside the inventory
// drops its entry with an ERROR line, and so does a number past its field, refused with the
// line of at.
int LoadInventoryEntry(CLineCursor& values, CGInventory* inventory, CGItem** last, const FileSpot& at = {});
// Every held item, in slot order, from the "INV:" line on. 1/0.
int SavePCInventory(std::FILE* file, const CGInventory* inventory);
