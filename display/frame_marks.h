// Marks and blends on copies of tile frames, for the overlay cursor and the map-display
// effects: border lines, diagonals, a dot grid, and the pixel blends of frames of one size
// (count pixels of 4 bytes, black being B = G = R = 0 whatever the fourth byte).
#pragma once
#include <cstdint>

class CBArray;

// The four border lines of the frame in px.
void MarkFrameBorder(CBArray& frame, const std::uint8_t* px);
// Both diagonals.
void MarkFrameDiagonals(CBArray& frame, const std::uint8_t* px);
// px on every odd column of every odd row.
void MarkFrameDots(CBArray& frame, const std::uint8_t* px);

// Every non-black pixel of src over dst.
void BlendNonBlackOver(std::uint8_t* dst, const std::uint8_t* src, int count);
// The same on the odd columns of the odd rows only (frames of w x h).
void BlendNonBlackDots(std::uint8_t* dst, const std::uint8_t* src, int w, int h);
// dst black wherever shape is not black.
void BlackWhereShape(std::uint8_t* dst, const std::uint8_t* shape, int count);
// dst the inverse of src (its silhouette): black where src is not black, white where it is.
// dst may be src.
void InvertPixels(std::uint8_t* dst, const std::uint8_t* src, int count);
