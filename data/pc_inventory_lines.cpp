// LoadInventoryEntry and the writer of the character file's inventory section.
#include "data/pc_inventory_lines.h"

#include <new>
#include <string>

#include "data/container_file.h"
#include "data/inventory.h"
#include "data/item.h"
#include "framework/console.h"
#include "framework/line_cursor.h"

// Entries are "slot type quantity" parted by semicolons: "3 45 2" puts two of type 45 into slot 3.
// A refused number or a slot out of range drops that entry only, while type 0 or a failed
// allocation ends the load.
int LoadInventoryEntry(CLineCursor& values, CGInventory* inventory, CGItem** last, const FileSpot& at) {
  if (!inventory || !last) return 0;
  while (!values.AtEnd()) {
    CLineCursor entry(values.Segment(';'));
    // After INV: and its count the text starts with a semicolon, so the first segment is empty.
    if (entry.AtEnd()) continue;
    FileNumber id, defId, quantity;
    if (entry.Number(&id) && entry.Number(&defId)) entry.Number(&quantity);
    std::uint16_t slotId = 0, type = 0;
    std::int32_t count = 0;
    // An entry dropped leaves no item for the lines that follow it (see LoadLLInventoryEntry).
    if (!TakeFileNumber(at, id, &slotId) || !TakeFileNumber(at, defId, &type) || !TakeFileNumber(at, quantity, &count)) {
      *last = nullptr;
      continue;
    }
    if (type == 0) {
      PrintMessage("ERROR: Must define type ID");
      return 0;
    }
    const int slot = slotId;
    if (slot < 1 || slot > inventory->items.GetCount()) {
      PrintMessage("ERROR (LoadInventoryEntry): Could not load item %d", slot);
      *last = nullptr;
      continue;
    }
    auto* item = new (std::nothrow) CGItem;
    if (!item) {
      PrintMessage("ERROR (LoadInventoryEntry): Could not load item %d", slot);
      return 0;
    }
    item->id = slotId;
    item->defId = type;
    item->quantity = count;
    // A slot named twice keeps the later entry.
    delete inventory->GetItem(slot);
    // Follows the delete at once, so the slot does not keep a pointer to the freed item.
    inventory->items.SetAt(slot, item);
    *last = item;
  }
  return 1;
}

int SavePCInventory(std::FILE* file, const CGInventory* inventory) {
  if (!file) return 0;
  const int slots = inventory ? inventory->items.GetCount() : 0;
  std::fprintf(file, "INV: %d", slots);
  bool lineOpen = true;  // the next entry continues the line with "; "
  for (int pos = 1; pos <= slots; ++pos) {
    const CGItem* item = inventory->GetItem(pos);
    // Empty slots and items of quantity 0 are skipped and come back as empty slots.
    if (!item || item->quantity == 0) continue;
    if (lineOpen)
      std::fprintf(file, "; %d %d %d", item->id, item->defId, item->quantity);
    else
      std::fprintf(file, "INVEX: %d %d %d", item->id, item->defId, item->quantity);
    // An item with lines of its own ends the shared line, so the next entry opens a new one with
    // INVEX:, and plain items after it continue that line.
    lineOpen = !SaveInventorySecEntries(file, item);
  }
  if (lineOpen) std::fprintf(file, "\n");
  return std::ferror(file) ? 0 : 1;
}
