// Local stand-ins for what the map-object files provide (data/map_object_file_forms.h):
// dropped when those files join this build.
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/map_object_file_forms.h"
#include "framework/not_built_yet.h"

const bool kMapObjectFormsPending = true;

// The stubs that return a pointer report the call and then give nullptr, which the header defines
// as failure.
CIContainer* LoadContainerEntries(CTextReader*, CLineCursor&) {
  NotBuiltYet("LoadContainerEntries");
  return nullptr;
}

int LoadInventorySecEntries(const char*, CLineCursor&, CGItem*) { return NotBuiltYet("LoadInventorySecEntries"); }

int SaveContainerEntries(std::FILE*, const CIContainer*) { return NotBuiltYet("SaveContainerEntries"); }

CGVehicle* ParseVehicleLine(CLineCursor&) {
  NotBuiltYet("ParseVehicleLine");
  return nullptr;
}

void WriteVehicleLine(std::FILE*, const CGVehicle*) { NotBuiltYet("WriteVehicleLine"); }

int ReadOwnedTextValue(CLineCursor&, char**) { return NotBuiltYet("ReadOwnedTextValue"); }

void WriteQuotedTextLine(std::FILE*, const char*, const char*) { NotBuiltYet("WriteQuotedTextLine"); }

int InitLLInv(CVPLinkedList*, CVPList*, CVPList*) { return NotBuiltYet("InitLLInv"); }

// The item owns the new contents from here on. The type argument is not used, because the kind is
// taken from the item's definition.
void SetItemContents(CGItem* item, int, void* owned) {
  if (!item) return;
  void* old = TakeItemContents(item);
  if (old) {
    // Frees the old contents the way the item's destructor does.
    CGItem holder;
    // With the definition borrowed, the holder's destructor sees the same kind of contents; it
    // runs at the closing brace, before the new contents are stored.
    holder.def = item->def;
    holder.contents = old;
  }
  item->contents = owned;
}

void* TakeItemContents(CGItem* item) {
  if (!item) return nullptr;
  void* contents = item->contents;
  // Clearing the field leaves the caller as the only owner.
  item->contents = nullptr;
  return contents;
}

// Gives 0 without an item, contents or definition. The definition must stay the same while
// contents are held.
int ItemContentsType(const CGItem* item) { return item && item->contents && item->def ? item->def->kind : 0; }

CGVehicle* ItemVehicle(const CGItem* item) {
  // contents is an untyped pointer, so the kind check is what makes the cast valid; a vehicle item
  // without contents gives nullptr.
  return item && item->def && item->def->kind == kItemVehicle ? static_cast<CGVehicle*>(item->contents) : nullptr;
}
