#include "data/treasure_ex.h"

CGTreasureTableEx::~CGTreasureTableEx() { delete[] entries; }
