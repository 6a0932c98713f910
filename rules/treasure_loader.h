// The treasure tables of treasure.dat and the treasure (Ex) tables of treasureex.dat, each
// kept in a list whose position is the table ID. Any error discards every table of the file.
#pragma once

#include "framework/typed_lists.h"

class CGTreasureTable;
class CGTreasureTableEx;

using CTreasureList = CVPListOf<CGTreasureTable>;
using CTreasureExList = CVPListOf<CGTreasureTableEx>;

// 1 with a new list in *out; 0 with none (a missing file says so only in debug output).
int LoadTreasureDefs(CTreasureList** out, const char* path);
int LoadTreasureDefsFile(CTreasureList** out, int dataSet);  // "DATA%d\treasure.dat"
void FreeTreasureDefs(CTreasureList* list);
// The tables, or nullptr when the file is missing, fails or holds none.
CTreasureExList* LoadTreasureExDefs(const char* path);
CTreasureExList* LoadTreasureExDefsFile(int dataSet);  // "DATA%d\treasureex.dat"
void FreeTreasureExDefs(CTreasureExList* list);
