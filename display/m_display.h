// CMDisplay, the overhead tile display (also the view map's). This build has its shell only:
// the routines the application object calls, each answering that it is not available yet.
#pragma once

class CBArraySet;
class CTileSet;

class CMDisplay {
 public:
  CMDisplay() = default;
  CMDisplay(const CMDisplay&) = delete;
  CMDisplay& operator=(const CMDisplay&) = delete;

  int SetScreen(int x, int y, int viewWidth, int viewHeight, int scale);
  int SetSets(CTileSet* tileSet, CBArraySet* frameSet);
  int SetFSBMode(int flag);
  int GetFSBMode();
  int SetAnimFreq(int frequency);
  int AnimateTick(int counter);
};
