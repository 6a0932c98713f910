// The vehicle line "V: ID defID x y hull" of the map and character files: a map's vehicle,
// the vehicle a VEHICLE item carries, a PC's current vehicle.
#pragma once
#include <cstdio>

#include "framework/file_errors.h"

class CGVehicle;
class CLineCursor;

// A new vehicle from the values after "V:"; nullptr when the line has no ID and definition
// ID, or memory is short. Values missing after those keep their defaults, and so do values
// that do not fit their fields, refused with the line of at.
CGVehicle* ParseVehicleLine(CLineCursor& values, const FileSpot& at = {});
// The values of a vehicle line into an existing vehicle; false without ID and definition ID.
bool ReadVehicleValues(CLineCursor& values, CGVehicle* vehicle, const FileSpot& at = {});
void WriteVehicleLine(std::FILE* file, const CGVehicle* vehicle);
