// The scenario's key map: its definitions and the two lists the application object holds.
// This build has the record and the shells of the list routines.
#pragma once
#include <cstdint>

class CVPList;

// One key-map definition, three bytes, owned by the list that holds it.
struct CKMDef {
  std::uint8_t key = 0;        // the virtual-key code once the lists are made
  std::uint8_t modifiers = 0;  // 2 Shift, 4 Ctrl
  std::uint8_t command = 0;    // 1-47; 0 for an unknown command word
};

// "DATA%d\keymap.dat" into the two lists (either may stay absent); 1/0.
int LoadCreateKMLists(int dataSet, CVPList** unusedKeys, CVPList** overrideKeys);
// Frees the definitions and the list.
void FreeKMList(CVPList* list);
