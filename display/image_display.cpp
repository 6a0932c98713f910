// The picture display's routines that this build does not have yet.
#include "display/image_display.h"

#include "framework/not_built_yet.h"

int CImageDisplay::Init(int, int, int) { return NotBuiltYet("CImageDisplay::Init"); }
