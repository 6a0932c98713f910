// The scenario authors' tools of the special options menu, and the display benchmarks of the
// cheat menu. Each is a dialogue on the main text display; 1 when it ended
// as asked, 0 when it had to stop on a failure it has printed.
#pragma once

class CMDisplay;
class CVMDisplay;

int UIVectorFrameDisplay(int dataSet);
int UISoundTest();
int UIBitmapConversion();
int UIImageViewer();
int UIDataFileStripTool();
int UICombinedFileTool();
int UIBenchmark(CMDisplay* display);
// The first-person display's: a frame drawn into its image at (0, 0), or the view rendered,
// n times; neither rebuilds the grids nor blits. 0 when a draw failed.
int UIVMBenchmark(CVMDisplay* display);
