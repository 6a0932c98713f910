// CImageDisplay, the picture display. This build has its shell only.
#pragma once

class CImageDisplay {
 public:
  CImageDisplay() = default;
  CImageDisplay(const CImageDisplay&) = delete;
  CImageDisplay& operator=(const CImageDisplay&) = delete;

  int Init(int x, int y, int scale);
};
