// CVMDisplay, the first-person engine. This build has its shell only: the routines the
// application object calls, each answering that it is not available yet.
#pragma once

class CVFrameSet;
class CVTileSet;

class CVMDisplay {
 public:
  CVMDisplay() = default;
  CVMDisplay(const CVMDisplay&) = delete;
  CVMDisplay& operator=(const CVMDisplay&) = delete;

  int Init(int screenX, int screenY, int scale);
  int SetSets(CVTileSet* tileSet, CVFrameSet* frameSet);
  int GetSize(int* width, int* height);
  int SetAnimFreq(int frequency);
  int AnimateTick(int counter);
  int Display();  // the view image blitted again
};

// "DATA%d\VConfig.dat", read before Init.
int LoadCVMDisplayConfig(CVMDisplay* display, int dataSet);
