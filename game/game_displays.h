// The displays the game object drives (all borrowed from the application object) and the
// state of what they show: display type, redraw, the party marker, the screen lock.
#pragma once
#include <cstdint>

class CBArraySet;
class CImageDisplay;
class CMDisplay;
class CTextDisplay;
class CTileSet;
class CVMDisplay;
class CVTileSet;
struct CGameUIControl;

constexpr std::uint8_t kDisplayOverhead = 1;
constexpr std::uint8_t kDisplayFirstPerson = 2;

struct CGameDisplays {
  CGameUIControl* control = nullptr;
  CTextDisplay* mainText = nullptr;
  CTextDisplay* fullScreenText = nullptr;
  CTextDisplay* sidebarText = nullptr;
  CMDisplay* overhead = nullptr;
  CVMDisplay* firstPerson = nullptr;
  CMDisplay* viewMap = nullptr;
  CImageDisplay* image = nullptr;

  std::uint8_t displayType = 0;  // of the current map: kDisplayOverhead or kDisplayFirstPerson
  std::uint8_t redrawNeeded = 0;
  std::uint8_t displayOn = 1;  // 0 while text-only mode hides the map
  std::uint8_t partyMarkerShown = 0;
  std::uint8_t screenLockDrawing = 0;  // the party tile goes at its map position, not the centre

  // What the overhead display does not hand out: its scale (set by the application object).
  std::int32_t ohScale = 1;

  // The displays' sets.
  CTileSet* ohTileSet = nullptr;
  CVTileSet* fpTileSet = nullptr;
  CTileSet* vmTileSet = nullptr;
  CBArraySet* vmFrameSet = nullptr;
  CTileSet* vmaTileSet = nullptr;  // the alternative view-map pair may be absent
  CBArraySet* vmaFrameSet = nullptr;

  // The view map's geometry for the other display type, and the type it serves.
  std::int16_t vmAltViewW = 0;
  std::int16_t vmAltViewH = 0;
  std::int16_t vmAltX = 0;
  std::int16_t vmAltY = 0;
  std::uint8_t vmAltServes = kDisplayFirstPerson;

  // Screen lock: the party's screen cell while the view stands still, and its limits.
  std::uint8_t screenLock = 0;
  std::int8_t lockCol = 0;
  std::int8_t lockRow = 0;
  std::uint8_t lockLastCol = 0;
  std::uint8_t lockLastRow = 0;

  std::uint8_t dark = 0;

  // What the creature-state overlay marks: 1 creatures, 2 not met, 3 not attacking, 4 HP of
  // the wounded, 5 delayed, 6 allies.
  std::uint8_t objectStateChoice = 2;
};

// Sounds of play.
struct CGameSound {
  std::uint8_t soundOn = 1;
  std::uint16_t stepSound = 2;  // 2 overhead, 0 first person
  std::uint16_t missSound = 0;  // of the attack in progress
  std::uint16_t hitSound = 0;
};
