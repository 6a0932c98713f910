// The scenario authors' tools of the special options menu. This build has their shells only.
#pragma once

int UIVectorFrameDisplay(int dataSet);
int UISoundTest();
int UIBitmapConversion();
int UIImageViewer();
int UIDataFileStripTool();
int UICombinedFileTool();
