// The scaled blit of any image array of 4-byte pixels into the main window.
#pragma once

class CBArray;

// 0 when the image has no pixels (or cells that are not 4-byte pixels) or the blit fails.
int CBADisplayScaled(const CBArray* image, int x, int y, int scale);
