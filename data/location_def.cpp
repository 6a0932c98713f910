/*
 * Frees the two message texts of a location definition with delete[].
 */
#include "data/location_def.h"

CGLocationDef::~CGLocationDef() {
  delete[] beforeMessage;
  delete[] afterMessage;
}
