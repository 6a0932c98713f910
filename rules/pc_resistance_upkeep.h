// The PC resistance list kept in step with the items held: entries added when an item that
// carries a resistance record comes in, dropped when its last unit goes.
#pragma once

class CGItem;
class CPCResList;
class CVPList;

// For an item not held before whose definition owns a resistance record. 1/0.
int CheckAddItemPCRes(CPCResList** holder, const CGItem* item, const CVPList* resistanceGroups);
// For an item no longer held. 1/0.
int RemoveItemPCRes(CPCResList* list, const CGItem* item);
