// The treasure tables of treasure.dat and the treasure (Ex) tables of treasureex.dat.
#pragma once

class CVPList;

// "DATA%d\treasure.dat" into a new list (position = table ID); 0 with no list.
int LoadTreasureDefsFile(CVPList** out, int dataSet);
void FreeTreasureDefs(CVPList* list);
// "DATA%d\treasureex.dat"; nullptr when there are none.
CVPList* LoadTreasureExDefsFile(int dataSet);
void FreeTreasureExDefs(CVPList* list);
