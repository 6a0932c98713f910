// The PC resistance list kept in step with the items held: entries added when an item that
// carries a resistance record comes in, dropped when its last unit goes; and the point
// budget of the resistances a script gives.
#pragma once
#include <cstdint>

class CGItem;
class CPCResList;
class CVPList;

// Makes the list a holder points to when it has none. 1 when it exists or was made.
int CheckCreatePCResList(CPCResList** holder);
// For an item not held before whose definition owns a resistance record: one ITEM entry, or
// one per pair of the record's resistance group. 1/0.
int CheckAddItemPCRes(CPCResList** holder, const CGItem* item, const CVPList* resistanceGroups);
// For an item no longer held: its entries go. 1/0.
int RemoveItemPCRes(CPCResList* list, const CGItem* item);
// The points that still fit a budget of which spent is used (5 per point), at most
// maxPoints; 0 once spent reaches the budget. In 16 bits, as the scripts rely on.
std::int16_t GetResPointsFromBudget(std::int16_t spent, std::int16_t maxPoints, std::int16_t budget);
