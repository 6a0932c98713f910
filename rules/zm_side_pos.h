// The sides of a zoom map: 0 top row, 1 right column, 2 bottom row, 3 left column.
#pragma once

constexpr int kZMSideCount = 4;

// The inner position of a side, one cell in from its middle. 0 for another side.
int ZMSidePos(int* x, int* y, int width, int height, int side);
