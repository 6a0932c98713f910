// The scale the picture tools show an image at.
#pragma once

class CBArray;

// Four times the image's size, or less where that would run past the window's right edge or
// under the console below the picture; 1 when even that does not fit.
int PictureScale(const CBArray& image);
