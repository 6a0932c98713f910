// CStandardFX: a standard effect drawn straight over cells of the overhead display (a disc, a
// colour, diagonals, a dot grid, another frame laid over or under the tile), with the tile's
// silhouette or shape as a post step. What it draws stays until the display is redrawn.
#pragma once
#include <cstdint>
#include <memory>

class CBArray;
class CBArraySet;
class CMDisplay;

// Post modes: how the cell's own frame is laid over the effect.
constexpr std::uint8_t kFXPostDefault = 0;  // the type's own
constexpr std::uint8_t kFXPostNone = 1;
constexpr std::uint8_t kFXPostSilhouette = 2;  // black where the tile is, white elsewhere
constexpr std::uint8_t kFXPostShape = 3;       // black where the tile is
constexpr std::uint8_t kFXPostTile = 4;        // the tile's pixels over the effect

class CStandardFX {
 public:
  CStandardFX();
  // The display gets its animation flag back when the caller has not restored it.
  ~CStandardFX();
  CStandardFX(const CStandardFX&) = delete;
  CStandardFX& operator=(const CStandardFX&) = delete;

  // The frame size of the display's frame set, the work frame; the display's animation flag
  // kept and animation switched off. 1/0.
  int Init(CMDisplay* display);
  int SetType(int t);  // 1 .. 8; any other draws nothing
  int SetColor(int r, int g, int b);
  int SetPostMode(int m);
  int SetFrameId(std::uint16_t id);
  // The effect over view cell (col, row), which must show a frame. 1/0 (a missing frameId
  // frame fails types 6 to 8).
  int Apply(int col, int row);
  int RestoreAnimate();  // the flag Init kept, once
  int Free();            // the work frame

 private:
  CMDisplay* display_ = nullptr;  // borrowed
  CBArraySet* frameSet_ = nullptr;  // the display's
  std::int16_t frameW_ = 0, frameH_ = 0, bytesPerPixel_ = 0;
  std::int32_t frameBytes_ = 0;
  std::unique_ptr<CBArray> work_;
  std::uint8_t* workPixels_ = nullptr;
  std::uint8_t B_ = 255, G_ = 255, R_ = 255;
  std::uint8_t type_ = 0;
  std::uint8_t postMode_ = kFXPostDefault;
  std::uint16_t frameId_ = 0;
  std::uint8_t savedAnimate_ = 1;
  bool animateHeld_ = false;  // Init switched animation off and nothing gave it back yet
};
