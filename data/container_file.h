// The container block of the map and character files: the contents of an ICONTAINER item
// or of a vehicle's cargo hold. "INV:" with the weight (thousandths, taken as written) and
// "; "-separated entries "ID defID quantity"; after an item, lines "CHARGES:", a vehicle
// line "V:" with "VNAME:", "SECCHECK" apply to it; "INVEX:" lines carry more entries; "END".
#pragma once
#include <cstdio>

#include "framework/file_errors.h"

class CGItem;
class CIContainer;
class CLineCursor;
class CTextReader;
class CVPLinkedList;

// The container whose "INV:" keyword has just been read: values holds the rest of that line,
// the following lines come from reader up to "END". nullptr with the reason printed. A
// number past its field is refused with the routine of at and the line it stands on: an
// entry is left out, a value of a line after an item keeps the item's.
CIContainer* LoadContainerEntries(CTextReader* reader, CLineCursor& values, const char* routine = "");
// The entries of one line ("ID defID quantity", separated by ";") appended to list after
// *last, which moves to the last item read. 1, or 0 with the reason printed.
int LoadLLInventoryEntry(CLineCursor& values, CVPLinkedList* list, CGItem** last, const FileSpot& at = {});
// A line after an item that applies to it (CHARGES:, V:, VNAME:, SECCHECK): 1 applied or
// not such a line, 0 failed (no item, or VNAME: for an item without a vehicle).
int LoadInventorySecEntries(const char* keyword, CLineCursor& values, CGItem* last, const FileSpot& at = {});
// Ends the entry line and writes the lines that apply to the item just written (CHARGES:,
// its vehicle and VNAME:, SECCHECK) when it has any: 1 then, 0 (nothing written) otherwise.
int SaveInventorySecEntries(std::FILE* file, const CGItem* item);
int SaveContainerEntries(std::FILE* file, const CIContainer* container);
