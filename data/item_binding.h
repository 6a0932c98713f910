// Binding the items of a linked item list (a container's contents, a cargo hold) to their
// definitions after a file was read: each item to its item definition, each vehicle that a
// VEHICLE item carries to its vehicle definition.
#pragma once

class CGItem;
class CVPLinkedList;
class CVPList;

// Binds one item read from a file to its item definition, and a vehicle it carries to its
// vehicle definition; what cannot be bound is reported in the words of routine
// ("ERROR (routine, item %d): ...") and left as it is.
void BindItem(CGItem* item, CVPList* itemDefs, CVPList* vehicleDefs, const char* routine);
// The vehicle an item carries bound to its vehicle definition, with the same reports; 1 bound.
int BindCarriedVehicle(CGItem* item, CVPList* vehicleDefs, const char* routine);

// Reports each item it cannot bind and goes on; 1 once both lists exist. vehicleDefs may be
// nullptr while no item carries a vehicle.
int InitLLInv(CVPLinkedList* list, CVPList* itemDefs, CVPList* vehicleDefs);
