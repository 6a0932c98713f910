// The stores of stores.dat: a list whose position is the store ID, holding buy/sell stores
// (type 0) and repair stores (type 1), and its loader.
#pragma once
#include <cstdint>

#include "framework/typed_lists.h"

class CGRepairStore;
class CGStore;

constexpr std::int16_t kStoreTypeBuySell = 0;
constexpr std::int16_t kStoreTypeRepair = 1;
using CStoreList = CVPTListOf<CGStore, CGRepairStore>;

// The file at path into a new list: 1 with the list; 0 and no list when the file is missing
// (a debug line) or does not load (every store is discarded).
int LoadStoreList(CStoreList** out, const char* path);
// "DATA%d\stores.dat".
int LoadStoreListFile(CStoreList** out, int dataSet);
// Deletes every store by its type, then the list.
void FreeStoreList(CStoreList* list);

// The store at position id when it is of that kind; nullptr otherwise.
CGStore* GetBuySellStore(const CStoreList* list, int id);
CGRepairStore* GetRepairStore(const CStoreList* list, int id);
