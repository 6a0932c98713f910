// CMapBorder: what happens when the party crosses one map edge; CMapUDBorder: the up and down
// links of a map.
#pragma once
#include <cstdint>

// What is shown beyond an edge.
constexpr std::uint8_t kEdgeFill = 1;
constexpr std::uint8_t kEdgeWrap = 2;
constexpr std::uint8_t kEdgeEcho = 3;

// What crossing an edge does.
constexpr std::uint8_t kBorderActionWrap = 1;
constexpr std::uint8_t kBorderActionExit = 2;
constexpr std::uint8_t kBorderActionLink = 3;
constexpr std::uint8_t kBorderActionLinkWrap = 4;

// Border flags.
constexpr std::uint8_t kBorderDoTriggers = 1;
constexpr std::uint8_t kBorderCreaturesFirstTurn = 2;

class CMapBorder {
 public:
  CMapBorder() = default;
  ~CMapBorder();
  CMapBorder(const CMapBorder&) = delete;
  CMapBorder& operator=(const CMapBorder&) = delete;

  // Replaces the message with a copy; nullptr clears it. 1/0.
  int SetMessage(const char* text);

  std::uint8_t edgeType = 0;
  std::uint16_t fillTile = 0;
  std::uint8_t action = 0;
  char* message = nullptr;  // owned, new[]
  std::uint16_t targetMap = 0;
  std::int16_t targetX = 0;  // dx for LINKWRAP
  std::int16_t targetY = 0;  // dy for LINKWRAP
  std::uint8_t targetFacing = 255;
  std::uint8_t cellShift = 0;
  std::int16_t startX = 0;
  std::int16_t startY = 0;
  std::uint8_t flags = 0;
};

class CMapUDBorder {
 public:
  std::int16_t targetMap = 0;
  std::uint8_t exitFlag = 0;
  std::uint8_t cellBuffering = 0;
  std::int16_t startX = -1;
  std::int16_t startY = -1;
};
