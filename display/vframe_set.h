// CVFrameSet, the vector frames of the first-person view by 16-bit frame ID, and the set
// routines of frames.
#pragma once
#include <cstdint>

#include "display/vector_set.h"
#include "display/vframe.h"

// Made with new (ring from slot 0); owns its frames: FreeVFrameSet frees them with the set.
class CVFrameSet : public CVectorSetOf<VFrame> {};

// Every frame, then the set. nullptr does nothing.
void FreeVFrameSet(CVFrameSet* set);

// Removes the frame of id from the set and frees it; 0 for id 0, a nullptr set or an absent
// frame.
int RemoveVFrame(CVFrameSet* set, std::uint16_t id);
