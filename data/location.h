// Location instance: a link from one map to another (or a sign) placed on a map.
#pragma once
#include <cstdint>

#include "data/map_obj.h"

class CGLocationDef;

// Link types: an instance's, else its definition's entry type (0 takes the next one).
constexpr std::uint8_t kLinkNormal = 1;
constexpr std::uint8_t kLinkEnterMap = 2;  // pushes the exit map
constexpr std::uint8_t kLinkExitMap = 3;   // back to the exit map, which is popped
constexpr std::uint8_t kLinkBorder = 4;
constexpr std::uint8_t kLinkEnterBorder = 5;
constexpr std::uint8_t kLinkObject = 6;

// Position and direction types.
constexpr std::uint8_t kPosGiven = 1;
constexpr std::uint8_t kPosOffset = 2;
constexpr std::uint8_t kPosCurrent = 3;
constexpr std::uint8_t kPosMap = 4;

// Link flags.
constexpr std::uint8_t kLinkEnter = 0x01;
constexpr std::uint8_t kLinkExit = 0x02;
constexpr std::uint8_t kLinkCheckTriggers = 0x04;

class CGLocation : public CGMapObj {
 public:
  CGLocation() = default;
  ~CGLocation();  // frees the message and the own name
  CGLocation(const CGLocation&) = delete;
  CGLocation& operator=(const CGLocation&) = delete;

  int Init(std::uint16_t instanceId, CGLocationDef* definition);  // 1, 0 without one
  const char* GetName() const;  // the own name, else the definition's

  char* ownName = nullptr;  // owned
  std::uint16_t defId = 0;
  CGLocationDef* def = nullptr;
  std::uint8_t linkType = 0;  // entry type; 6 an object link
  std::uint16_t targetMap = 0;
  std::int16_t targetX = -1;
  std::int16_t targetY = -1;
  std::uint8_t targetFacing = 255;
  std::uint8_t cellShift = 0;
  std::uint8_t posType = 0;  // GIVEN 1, OFFSET 2, CURRENT 3, MAP 4, NONE 0
  std::uint8_t dirType = 0;
  std::uint8_t linkFlags = 0;
  char* message = nullptr;  // owned
  std::uint16_t next = 0;   // the location that takes over
  std::uint8_t defaultsTaken = 0;
  std::uint8_t doTriggers = 0;
  std::uint8_t doAutosave = 0;
  std::uint16_t script = 0;
  std::uint16_t objLink = 0;
};
