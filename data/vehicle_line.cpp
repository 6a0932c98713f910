/*
 * Turns the text of a vehicle line into a CGVehicle and back, with the five values in the same
 * order both ways. ParseVehicleLine allocates the vehicle and leaves the values to
 * ReadVehicleValues, which sets the definition's ID but not its pointer.
 */
#include "data/vehicle_line.h"

#include <memory>
#include <new>

#include "data/vehicle.h"
#include "framework/line_cursor.h"

bool ReadVehicleValues(CLineCursor& values, CGVehicle* vehicle, const FileSpot& at) {
  FileNumber id, defId, n;
  // Both IDs are read before either is stored, so a false return leaves the vehicle unchanged.
  if (!vehicle || !values.Number(&id) || !values.Number(&defId)) return false;
  TakeFileNumber(at, id, &vehicle->id);
  TakeFileNumber(at, defId, &vehicle->defId);
  if (values.Number(&n)) TakeFileNumber(at, n, &vehicle->x);
  if (values.Number(&n)) TakeFileNumber(at, n, &vehicle->y);
  if (values.Number(&n)) TakeFileNumber(at, n, &vehicle->hp);
  return true;
}

CGVehicle* ParseVehicleLine(CLineCursor& values, const FileSpot& at) {
  std::unique_ptr<CGVehicle> vehicle(new (std::nothrow) CGVehicle);
  if (!vehicle || !ReadVehicleValues(values, vehicle.get(), at)) return nullptr;
  // Until here a failure frees the new vehicle; from here the caller owns it.
  return vehicle.release();
}

void WriteVehicleLine(std::FILE* file, const CGVehicle* v) {
  if (file && v) std::fprintf(file, "V: %d %d %d %d %d\n", v->id, v->defId, v->x, v->y, v->hp);
}
