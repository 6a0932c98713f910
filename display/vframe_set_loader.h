// LoadCreateVFrameSet: the reader of vector-frame files (VFSET.dat, and the files scripts load
// into the running game's set).
#pragma once

class CVFrameSet;
class VFrame;

// Where a file's lines go when it is read into what a caller already has: its set (needed),
// and the frame that entity lines before the file's first "F:" line go into (may be nullptr).
struct VFLoadTarget {
  CVFrameSet* set = nullptr;
  VFrame* frame = nullptr;
};

// Reads "dir\fileName" (a name that climbs out of dir is refused). Without existing, the
// file's "FS:" line makes the set it returns (nullptr without one). With existing, reading
// continues into it and gives existing->set; the file must then have no "FS:" line and no
// "F:" line of an ID the set holds. A file that is missing gives nullptr silently; any fault
// prints its lines and gives nullptr, having freed what this load made (frames already added
// to a caller's set stay in it).
CVFrameSet* LoadCreateVFrameSet(const char* dir, const char* fileName, VFLoadTarget* existing);
