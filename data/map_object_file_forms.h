// ---- provided by the map-object files ----------------------------------------------------
// The forms the character files share with the map files: the container block (a vehicle's
// cargo), the lines that apply to the item just read, the vehicle line, quoted text values,
// binding a linked item list, and an item's owned contents by the kind they were given as.
// The map-object files define all of these; until they join, the local stubs in
// map_object_file_forms_pending.cpp answer through the marker (the contents routines work).
#pragma once
#include <cstdio>

class CGItem;
class CGVehicle;
class CIContainer;
class CLineCursor;
class CTextReader;
class CVPLinkedList;
class CVPList;

// True while the stubs stand in (tests of the shared forms wait for the join).
extern const bool kMapObjectFormsPending;

// The container whose "INV:" keyword has just been read: values holds the rest of that line,
// the following lines come from reader up to "END". nullptr with the reason printed.
CIContainer* LoadContainerEntries(CTextReader* reader, CLineCursor& values);
// A line after an item that applies to it (CHARGES:, V:, VNAME:, SECCHECK): 1 applied or
// not such a line, 0 failed (no item, or VNAME: for an item without a vehicle).
int LoadInventorySecEntries(const char* keyword, CLineCursor& values, CGItem* last);
int SaveContainerEntries(std::FILE* file, const CIContainer* container);
// A new vehicle from the values after "V:"; nullptr when the line has no ID and definition ID.
CGVehicle* ParseVehicleLine(CLineCursor& values);
void WriteVehicleLine(std::FILE* file, const CGVehicle* vehicle);
// Replaces the owned text with the line's text (quoted, or the rest of the line), or none.
int ReadOwnedTextValue(CLineCursor& values, char** field);
// "keyword "text"" on a line of its own, for a text that is set.
void WriteQuotedTextLine(std::FILE* file, const char* keyword, const char* text);
// Binds a linked item list (a cargo hold) to the item and vehicle definitions; 1 once both exist.
int InitLLInv(CVPLinkedList* list, CVPList* itemDefs, CVPList* vehicleDefs);

// An item's owned contents (CGItem::SetContents, CGItem::TakeContents and its contents type
// in the map-object files): set (what it held is deleted), taken (the caller owns them), and
// the vehicle a VEHICLE item carries.
void SetItemContents(CGItem* item, int type, void* owned);
void* TakeItemContents(CGItem* item);
int ItemContentsType(const CGItem* item);  // the item type the contents were given as
CGVehicle* ItemVehicle(const CGItem* item);
// ---- end of what the map-object files provide ---------------------------------------------
