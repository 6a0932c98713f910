/*
 * Links a location to its definition, and frees its own strings.
 */
#include "data/location.h"

#include "data/location_def.h"

CGLocation::~CGLocation() {
  delete[] ownName;
  delete[] message;
}

int CGLocation::Init(std::uint16_t instanceId, CGLocationDef* definition) {
  if (!definition) return 0;
  id = instanceId;
  def = definition;
  defId = definition->id;
  return 1;
}

const char* CGLocation::GetName() const {
  // An empty own name still counts; only nullptr falls back to the definition's.
  if (ownName) return ownName;
  return def && def->name ? def->name : "";
}
