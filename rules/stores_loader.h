// The stores of stores.dat: a list whose position is the store ID, holding buy/sell stores
// (type 0) and repair stores (type 1), and its loader.
#pragma once
#include <cstdint>

class CGRepairStore;
class CGStore;
class CVPTList;

constexpr std::int16_t kStoreTypeBuySell = 0;
constexpr std::int16_t kStoreTypeRepair = 1;

// The file at path into a new list: 1 with the list; 0 and no list when the file is missing
// (a debug line) or does not load (every store is discarded).
int LoadStoreList(CVPTList** out, const char* path);
// "DATA%d\stores.dat".
int LoadStoreListFile(CVPTList** out, int dataSet);
// Deletes every store by its type, then the list.
void FreeStoreList(CVPTList* list);

// The store at position id when it is of that kind; nullptr otherwise.
CGStore* GetBuySellStore(const CVPTList* list, int id);
CGRepairStore* GetRepairStore(const CVPTList* list, int id);
