// CZMDef: one entry of the zoom-map selection table of zoommapdef%d.dat, which picks the
// predefined zoom map of a fight by terrain, tiles, creature and vehicle.
#pragma once
#include <cstdint>
#include <string>

#include "framework/typed_lists.h"

// Entry flags.
constexpr std::uint8_t kZMDefEbmCol = 0x01;  // only when the enemy stands out of its element

// A zero field matches any value.
class CZMDef {
 public:
  std::uint16_t partyTerrain = 0;
  std::uint16_t enemyTerrain = 0;
  std::uint16_t partyTile = 0;
  std::uint16_t enemyTile = 0;
  std::uint16_t targetTile = 0;
  std::uint16_t enemyDef = 0;
  std::uint8_t vehicleClass = 0;
  std::uint8_t zoomClass = 0;
  std::uint8_t flags = 0;
  std::uint8_t chance = 0;  // percent; 0 always
  std::uint16_t map = 0;    // the zoom map
  std::uint16_t overrideDef = 0;  // the definition whose group is placed instead
};

using CZMDefList = CVPListOf<CZMDef>;

// The table of "DATA%d\zoommapdef%d.dat"; nullptr when the file is missing or has no table.
CZMDefList* LoadZoomMapDefs(int dataSet, int number);
// That file's path, as the messages show it.
std::string ZoomMapDefsPath(int dataSet, int number);
// The same from a path.
CZMDefList* LoadZoomMapDefsFile(const char* path);
// The first entry in table order that matches; the random chance of an entry is rolled only
// once its other fields matched.
CZMDef* FindZMDef(const CZMDefList* table, std::uint16_t partyTerrain, std::uint16_t enemyTerrain,
                  std::uint16_t partyTile, std::uint16_t enemyTile, std::uint16_t targetTile, std::uint16_t enemyDef,
                  std::uint8_t vehicleClass, std::uint8_t zoomClass, int outOfElement);
void FreeZMDefs(CZMDefList* table);
