// The developer tools that this build does not have yet.
#include "tools/dev_tools.h"

#include "framework/not_built_yet.h"

// Each function here does no work of its own: it passes its name to NotBuiltYet and returns that
// call's result, ignoring the data set or display it is given.
int UIVectorFrameDisplay(int) { return NotBuiltYet("UIVectorFrameDisplay"); }
int UISoundTest() { return NotBuiltYet("UISoundTest"); }
int UIBitmapConversion() { return NotBuiltYet("UIBitmapConversion"); }
int UIImageViewer() { return NotBuiltYet("UIImageViewer"); }
int UIDataFileStripTool() { return NotBuiltYet("UIDataFileStripTool"); }
int UICombinedFileTool() { return NotBuiltYet("UICombinedFileTool"); }
int UIBenchmark(CMDisplay*) { return NotBuiltYet("UIBenchmark"); }
