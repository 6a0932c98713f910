// Character files: one player character in keyword text, in three sections (!GENERAL,
// !CHARACTER, !INVENTORY). The same form serves the scenario's template "DATA%d\pc.dat",
// the current save's "pc.dat", the party members' "pc%d.dat" and "pcid%d.dat".
#pragma once

class CGPC;

// Writes the file under a temporary name and renames it over the old one once every write
// and the close succeeded. 1/0.
int SavePC(const CGPC* pc, const char* path);
// SavePC to "save\Default%d\pc.dat".
int SavePCSaveSlot(const CGPC* pc, int dataSet);
// Reads a character file into an initialised PC (CGPC::Init); the inventory gets at least
// inventorySize slots. 1/0; on 0 the PC holds what was read up to the failure.
int LoadPC(CGPC* pc, const char* path, int inventorySize);
int LoadPCSaveSlot(CGPC* pc, int dataSet, int inventorySize);
// A new PC from the scenario's template "DATA%d\pc.dat"; a template that does not load
// leaves the internal defaults (movement class 5) with a WARNING. nullptr out of memory.
CGPC* LoadPCTemplate(int dataSet, int inventorySize);

// The path of a file of the current save, "save\Default%d\" and the name.
void MakeSaveSlotFilePath(char* out, int size, int dataSet, const char* name);
