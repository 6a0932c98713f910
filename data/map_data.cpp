/*
 * Frees the border-start text, the one pointer the map data holds.
 */
#include "data/map_data.h"

CGMapData::~CGMapData() { delete[] borderStart; }
