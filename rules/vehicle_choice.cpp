/*
 * Numbers the vehicles of a list that suit a mode, prints them with their distance from a position
 * and lets the player pick one. Listing and lookup both count through ForEachListed with the same
 * filter, so a printed number leads back to the same vehicle. This holds only while the list and
 * the mode stay unchanged between the two.
 */
#include "rules/vehicle_choice.h"

#include <cstdint>
#include <cstdlib>

#include "data/container.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"

namespace {

bool Listed(const CGVehicle* vehicle, int mode) {
  if (!vehicle || vehicle->state == 1 || !vehicle->def) return false;
  if (mode == kVehiclesWithHull) return vehicle->def->hp > 0;
  if (mode == kVehiclesWithCargo) return vehicle->def->cargoCapacity > 0;
  return true;
}

// Numbers only the listed vehicles: if positions 2 and 5 pass, they become 1 and 2. visit returns
// false to stop early.
template <typename Visit>
void ForEachListed(const CVPListOf<CGVehicle>* vehicles, int mode, Visit visit) {
  int n = 0;
  for (int pos = 1; vehicles && pos <= vehicles->capacity; ++pos) {
    CGVehicle* vehicle = vehicles->At(pos);
    if (Listed(vehicle, mode) && !visit(vehicle, ++n)) return;
  }
}

}  // namespace

int ListVehicles(const CVPListOf<CGVehicle>* vehicles, int mode, int x, int y) {
  int count = 0;
  ForEachListed(vehicles, mode, [&](CGVehicle* v, int n) {
    const int dx = v->x - x, dy = v->y - y;
    const int ew = std::abs(dx), ns = std::abs(dy);
    // y grows to the south. A difference of 0 falls to W or N, so dx 3 and dy 0 print as "3E 0N".
    const char e = dx > 0 ? 'E' : 'W', s = dy > 0 ? 'S' : 'N';
    if (mode == kVehiclesWithHull) {
      PrintMessage("%d: %s %d/%d (%d%c %d%c)", n, v->GetName(), v->hp, v->def->hp, ew, e, ns, s);
    } else if (mode == kVehiclesWithCargo) {
      const std::int32_t weight = v->cargo ? v->cargo->weight : 0;
      PrintMessage("%d: %s %g/%g (%d%c %d%c)", n, v->GetName(), weight * 0.001, v->def->cargoCapacity * 0.001, ew, e,
                   ns, s);
    } else {
      PrintMessage("%d: %s (%d%c %d%c)", n, v->GetName(), ew, e, ns, s);
    }
    count = n;
    return true;
  });
  return count;
}

CGVehicle* GetNthVehicle(const CVPListOf<CGVehicle>* vehicles, int mode, int n) {
  CGVehicle* found = nullptr;
  ForEachListed(vehicles, mode, [&](CGVehicle* v, int k) {
    if (k != n) return true;
    found = v;
    return false;
  });
  return found;
}

CGVehicle* SelectVehicleAt(const CVPListOf<CGVehicle>* vehicles, int mode, int x, int y) {
  if (ListVehicles(vehicles, mode, x, y) == 0) {
    PrintMessage("You have no vehicles here!");
    return nullptr;
  }
  PrintPrompt("Which? ");
  // Stays 0 if no number is stored, which then selects nothing.
  std::int32_t n = 0;
  InputInt(&n);
  return n > 0 ? GetNthVehicle(vehicles, mode, n) : nullptr;
}

long long GetCargoCountByID(const CGVehicle* vehicle, int id) {
  return vehicle && vehicle->cargo ? vehicle->cargo->CountByID(id) : 0;
}
