// The draw rule of a random free position on a map: a few random tries, then a scan from the
// last one. The game answers whether a cell is blocked for the placement.
#pragma once
#include <functional>

// 1 when (x, y) cannot take the placement.
using PlacementCheck = std::function<int(int x, int y)>;

// Up to min(10, n) random positions (x drawn before y), n = width x height - 1, then at most
// n positions scanned row by row from the one after the last tried, wrapping to row 0. 1 with
// the first free position, 0 when none is free (always on a map of one cell).
int FindRandomLocationOn(int* outX, int* outY, int width, int height, const PlacementCheck& blocked);
