// The scenario authors' tools of the special options menu. This build has their shells only.
#pragma once

class CMDisplay;

int UIVectorFrameDisplay(int dataSet);
int UISoundTest();
int UIBitmapConversion();
int UIImageViewer();
int UIDataFileStripTool();
int UICombinedFileTool();
int UIBenchmark(CMDisplay* display);  // the cheat menu's overhead display benchmarks
