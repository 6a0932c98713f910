// CVFrameSet, the vector frames of the first-person view. This build has its shell only.
#pragma once

class CVFrameSet {
 public:
  CVFrameSet() = default;
  CVFrameSet(const CVFrameSet&) = delete;
  CVFrameSet& operator=(const CVFrameSet&) = delete;
};

void FreeVFrameSet(CVFrameSet* set);
