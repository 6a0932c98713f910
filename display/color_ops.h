// Colour operations on image arrays (per-channel multiply or add, greyscale) and the
// rounded fills the screen effects use as masks.
#pragma once
#include <cstdint>

class CBArray;

// Colour vectors: four floats in pixel order, blue, green, red and the fourth byte.
float* InitColorVector(float* out, float r, float g, float b);

// A disc of radius min(halfW, halfH) centred in the image, stretched into a stadium along
// the longer axis when halfW and halfH differ. Lines outside the image are left out.
int CBAFillRounded(CBArray* image, const void* value, int halfW, int halfH);
int CBAFillRoundMask(CBArray* image);  // white, over the whole image

// mode 1 multiplies each byte by values[i], any other mode adds values[i]; results are cut
// to whole numbers and clamped to 0 .. 255. Cells equal to key are left alone (key may be
// nullptr). Prints its ERROR line and returns 0 without an image, values or pixels.
int CBAAdjustAllColors(CBArray* image, int mode, const float* values, const void* key);
// The same with a lower bound per channel (0 when lower is nullptr).
int CBAAdjustAllColorsEx(CBArray* image, int mode, const float* values, const void* key, const float* lower);

// Channels with a weight >= 0 become their weighted mean; a grey equal to key is raised by
// one, so no pixel turns into the key colour. Cells whose channels all equal key stay.
int CBASetGreyscale(CBArray* image, const float* weights, std::uint8_t key);
