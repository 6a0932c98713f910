// CMap: one map's grid of 16-bit tile IDs with its start positions, its eight edge borders,
// its up and down links and the name of its game-data file.
#pragma once
#include <cstdint>

#include "data/map_border.h"
#include "framework/cell_array.h"

// Edge slots of CMap::borders.
enum MapEdge : int { kEdgeN, kEdgeNE, kEdgeE, kEdgeSE, kEdgeS, kEdgeSW, kEdgeW, kEdgeNW, kEdgeCount };

constexpr std::uint8_t kMapDisplayFirstPerson = 2;

// Map flags set by DR.
constexpr std::uint8_t kMapFlagsDR = 1 | 2;

class CMap {
 public:
  CMap();
  // Frees the cells, the game-data name, each distinct border once.
  ~CMap();
  CMap(const CMap&) = delete;
  CMap& operator=(const CMap&) = delete;

  // The new empty cell array (no size yet), or nullptr when the map already has one.
  CBArray* CreateArray();
  // Puts a border into one edge slot or all eight (the map owns it). A border that no slot
  // holds any more is freed. 0 for a slot outside.
  int SetBorder(int slot, CMapBorder* border);
  int SetAllBorders(CMapBorder* border);
  // Sets the game-data name (a copy; nullptr clears it). 1/0.
  int SetGameDataName(const char* name);
  // The cells' size and their 16-bit tile IDs, row by row; 0 and nullptr without cells.
  std::int32_t Width() const { return cells ? cells->Width() : 0; }
  std::int32_t Height() const { return cells ? cells->Height() : 0; }
  std::uint16_t* Tiles() const { return cells ? reinterpret_cast<std::uint16_t*>(cells->Data()) : nullptr; }

  CBArray* cells = nullptr;  // 2-byte cells, owned
  std::uint16_t mapId = 0;
  std::uint8_t displayMode = 0;
  std::int16_t startX = -1;
  std::int16_t startY = -1;
  std::uint8_t startFacing = 255;
  std::int16_t altStartX = -1;
  std::int16_t altStartY = -1;
  std::uint8_t altFacing = 255;
  std::uint8_t allBordersShift = 0;
  CMapBorder* borders[kEdgeCount] = {};  // one record may fill several slots; owned
  CMapUDBorder* upBorder = nullptr;      // may be the same record as downBorder; owned
  CMapUDBorder* downBorder = nullptr;
  char* gameDataName = nullptr;  // owned, new[]; without ".dat"
  std::uint8_t mapFlags = 0;
};
