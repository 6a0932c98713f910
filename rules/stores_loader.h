// The stores of stores.dat.
#pragma once

class CVPList;

// "DATA%d\stores.dat" into a new list (position = store ID); 0 with no list.
int LoadStoreListFile(CVPList** out, int dataSet);
void FreeStoreList(CVPList* list);
