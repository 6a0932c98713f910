// CDynMapBuilder: makes a small zoom map from the world tiles around an encounter, turned so
// that the party's facing points to side 0 (the top row).
#pragma once
#include <cstdint>
#include <memory>

#include "data/map.h"

class CDynMapDefs;
class CGMapData;

// Built maps stay within this size a side.
constexpr int kMaxBuiltMapSide = 1024;

// Blocked-side flags: bit u for side u.
constexpr std::uint8_t kDynBlockedSide0 = 0x01;
constexpr std::uint8_t kDynBlockedSide1 = 0x02;
constexpr std::uint8_t kDynBlockedSide2 = 0x04;
constexpr std::uint8_t kDynBlockedSide3 = 0x08;

class CDynMapBuilder {
 public:
  // The table and the world map are borrowed and must outlive the builder. The main map's
  // zoom-map floor and wall (mapData, may be nullptr), when not 0, replace the table's. 1; 0
  // without table or world cells, or for a table size outside 3 .. kMaxBuiltMapSide.
  int Init(const CGMapData* mapData, const CDynMapDefs* table, int dataSet, const CMap* worldMap);
  // A new map around world position (x, y), facing 0 north .. 3 west (a map not taken is
  // replaced). 1/0.
  int Build(int x, int y, int facing);
  // The start position at the side and one EXIT border on all eight edges. 1/0.
  int PlaceParty(int side);
  // The built map, now the caller's; nullptr when there is none.
  CMap* TakeMap();
  const CMap* GetMap() const { return map_.get(); }
  // The world tile at (x, y), beyond the edges as the edge's border shows it; 0 where none does.
  std::uint16_t GetWorldTile(int x, int y) const;

  int dataSet = 0;
  std::uint8_t blockedSides = 0;
  std::uint16_t floor = 0;
  std::uint16_t wall = 0;

 private:
  // The world's cells as one Build reads them.
  struct WorldCells {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
  };
  WorldCells ReadWorld() const;
  std::uint16_t WorldTile(const WorldCells& world, int x, int y) const;
  void FillStrip(int side, std::uint16_t tile);
  void Put(int x, int y, std::uint16_t tile);

  const CDynMapDefs* table_ = nullptr;
  const CMap* world_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<CMap> map_;
  std::uint16_t* cells_ = nullptr;  // the built map's
};

// The blocked flag of side 0-3; another side prints an ERROR line and gives 0.
int CheckBlocked(const CDynMapBuilder* builder, int side);
