// CTile: what a map cell's tile ID stands for: its animation frames, name, view (sight),
// terrain (movement) and group.
#pragma once
#include <cstdint>

constexpr std::uint8_t kViewUnblocked = 1;
constexpr std::uint8_t kViewBlocked = 2;
constexpr std::uint8_t kViewClear = 3;
constexpr std::uint8_t kViewCursorWork = 4;  // the overlay cursor's work tile

class CTile {
 public:
  CTile() = default;
  ~CTile();
  CTile(const CTile&) = delete;
  CTile& operator=(const CTile&) = delete;

  // n >= 1 frames, all 0, when the tile has no frame list yet. 1/0.
  int InitFrames(int n);
  int SetFrame(int index, std::uint16_t frameId);  // 0 outside the list
  int GetFrameCount() const { return frameCount; }
  // The frame for animation counter c: frames[c mod frameCount]. 0 without frames, for a
  // negative counter or without out.
  int GetFrame(int counter, std::uint16_t* frameId) const;
  // Replaces the name with a copy; nullptr clears it. 1/0.
  int SetName(const char* text);
  // Frames, name, view, terrain and group of other; 0 when this tile already has frames.
  int Copy(const CTile* other);

  std::uint16_t* frames = nullptr;  // owned, new[]
  std::int16_t frameCount = 0;
  char* name = nullptr;  // owned, new[]
  std::uint8_t view = kViewUnblocked;
  std::int16_t terrain = 0;
  std::uint16_t group = 0;
};
