// Choosing one of the map's vehicles from a numbered list, each shown with its offset from a
// position, and the cargo a vehicle holds.
#pragma once

#include "framework/typed_lists.h"

class CGVehicle;

// Modes of the list: vehicles with a hull, vehicles with a cargo hold, any other every vehicle.
constexpr int kVehiclesWithHull = 1;
constexpr int kVehiclesWithCargo = 2;

// The vehicles of the mode standing on the map, numbered from 1; the count listed.
int ListVehicles(const CVPListOf<CGVehicle>* vehicles, int mode, int x, int y);
// The n-th vehicle ListVehicles shows; nullptr for none.
CGVehicle* GetNthVehicle(const CVPListOf<CGVehicle>* vehicles, int mode, int n);
// The list, "Which? " and the chosen vehicle; "You have no vehicles here!" and nullptr when
// the list is empty.
CGVehicle* SelectVehicleAt(const CVPListOf<CGVehicle>* vehicles, int mode, int x, int y);
// Units of an item definition in the vehicle's cargo (0 without one).
long long GetCargoCountByID(const CGVehicle* vehicle, int id);
