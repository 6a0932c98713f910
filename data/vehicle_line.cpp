#include "data/vehicle_line.h"

#include <memory>
#include <new>

#include "data/vehicle.h"
#include "framework/line_cursor.h"

bool ReadVehicleValues(CLineCursor& values, CGVehicle* vehicle) {
  FileNumber id, defId, n;
  if (!vehicle || !values.Number(&id) || !values.Number(&defId)) return false;
  vehicle->id = id.U16();
  vehicle->defId = defId.U16();
  if (values.Number(&n)) vehicle->x = n.S16();
  if (values.Number(&n)) vehicle->y = n.S16();
  if (values.Number(&n)) vehicle->hp = n.S16();
  return true;
}

CGVehicle* ParseVehicleLine(CLineCursor& values) {
  std::unique_ptr<CGVehicle> vehicle(new (std::nothrow) CGVehicle);
  if (!vehicle || !ReadVehicleValues(values, vehicle.get())) return nullptr;
  return vehicle.release();
}

void WriteVehicleLine(std::FILE* file, const CGVehicle* v) {
  if (file && v) std::fprintf(file, "V: %d %d %d %d %d\n", v->id, v->defId, v->x, v->y, v->hp);
}
