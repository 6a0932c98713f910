// The scenario authors' tools of the special options menu, and the overhead display's
// benchmarks of the cheat menu. Each is a dialogue on the main text display; 1 when it ended
// as asked, 0 when it had to stop on a failure it has printed.
#pragma once

class CMDisplay;

int UIVectorFrameDisplay(int dataSet);
int UISoundTest();
int UIBitmapConversion();
int UIImageViewer();
int UIDataFileStripTool();
int UICombinedFileTool();
int UIBenchmark(CMDisplay* display);
