// Binding the items of a linked item list (a container's contents, a cargo hold) to their
// definitions after a file was read: each item to its item definition, each vehicle that a
// VEHICLE item carries to its vehicle definition.
#pragma once

class CVPLinkedList;
class CVPList;

// Reports each item it cannot bind and goes on; 1 once both lists exist. vehicleDefs may be
// nullptr while no item carries a vehicle.
int InitLLInv(CVPLinkedList* list, CVPList* itemDefs, CVPList* vehicleDefs);
