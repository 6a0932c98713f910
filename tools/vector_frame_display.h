// The vector-frame display tool: a data set's vector frames drawn as a corridor of walls at
// growing depths, with a test frame and an animation, as VFDisplay.cfg lays them out.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class CBArray;
class CVFRenderer;
class CVFrameSet;

// Limits of VFDisplay.cfg's values; a value outside fails the read as an unreadable one.
constexpr int kVFDisplayMaxDepth = 32;
constexpr int kVFDisplayMaxSide = 4096;
constexpr int kVFDisplayMaxAnimFrames = 256;

// What VFDisplay.cfg sets; a frame ID of 0 is not drawn.
struct CVFDisplayConfig {
  int dist = 0;  // wall segments
  std::uint8_t showLeft = 1, showRight = 1, showCentre = 1;
  std::uint16_t testFrame = 0;
  int testFrom = 0, testTo = 0;  // depths of the test and animation frames
  std::uint16_t centreWall = 0;
  std::uint16_t leftWall = 0, leftEnd = 0, rightWall = 0, rightEnd = 0;
  std::vector<std::uint16_t> animFrames;
  int delayMs = 1000;  // between animation steps
  int offsetX = 1, offsetY = 1;
  int width = 258, height = 128;
  int screenX = 10, screenY = 30;
  std::uint16_t border = 0;
};

// "DATA%d\VFDisplay.cfg" into config (left at its defaults when there is no such file). 0 when a
// value cannot be read or lies outside its limits: the read's error lines say where.
int ReadVFDisplayConfig(int dataSet, CVFDisplayConfig* config);

class CVFTestDisplay {
 public:
  CVFTestDisplay();
  ~CVFTestDisplay();
  CVFTestDisplay(const CVFTestDisplay&) = delete;
  CVFTestDisplay& operator=(const CVFTestDisplay&) = delete;

  // The data set's frames drawn and shown, the walls delta segments further (or nearer). 1/0.
  int Show(int dataSet, int depthDelta);
  // A frame at a depth of the corridor: each step deeper halves the scale and moves the origin
  // by the depth step, which halves too. 0 when it could not be drawn whole.
  int DrawFrameAtDepth(std::uint16_t frameId, int depth);
  // The tool's picture covered by a black one of the same size.
  int Clear();

 private:
  int DrawStep(const CVFDisplayConfig& config, int walls, std::uint16_t animFrame);
  int DrawBorder(std::uint16_t borderFrame);
  // frameId at every depth of from .. to; nothing for frame 0; 0 for a frame not in the set.
  int DrawAtDepths(std::uint16_t frameId, int from, int to);

  std::int32_t width_ = 0, height_ = 0, scale_ = 0;
  std::int32_t screenX_ = 0, screenY_ = 0;
  std::int32_t offsetX_ = 0, offsetY_ = 0;
  std::int32_t stepX_ = 64, stepY_ = 32;
  std::unique_ptr<CBArray> image_;
  std::unique_ptr<CVFRenderer> renderer_;  // while drawing
  CVFrameSet* frames_ = nullptr;           // while drawing; Show owns it
};
