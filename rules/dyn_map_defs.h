// CDynMapDefs: the table of dynmapdef%d.dat that says how the world tiles around an encounter
// are drawn on a built zoom map, with the built map's size, floor and wall.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

// Draw types of an entry; any value not named here draws as a door.
constexpr std::uint8_t kDynCentreTile = 1;
constexpr std::uint8_t kDynDoor = 2;
constexpr std::uint8_t kDynPassage = 3;
constexpr std::uint8_t kDynCentreBlock = 4;
constexpr std::uint8_t kDynOpen = 5;  // open, with its own floor

class CDynMapEntry {
 public:
  std::uint16_t worldTile = 0;
  std::uint16_t drawnTile = 0;
  std::uint8_t drawType = 0;
  std::uint16_t param = 0;  // the block half-size of a centre block
  std::uint16_t floor = 0;  // 0: the table's floor
};

class CDynMapDefs {
 public:
  std::vector<CDynMapEntry> entries;
  int room = 0;  // the most entries the table takes
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  std::uint16_t floor = 0;
  std::uint16_t wall = 0;
};

// The table of "DATA%d\dynmapdef%d.dat"; nullptr when the file is missing or has no table.
std::unique_ptr<CDynMapDefs> LoadDynamicMapDefs(int dataSet, int number);
std::unique_ptr<CDynMapDefs> LoadDynamicMapDefsFile(const char* path);
// The first entry of the world tile, or nullptr. Inline: a build looks up five tiles.
inline const CDynMapEntry* FindDynMapEntry(const CDynMapDefs* table, std::uint16_t worldTile) {
  if (!table) return nullptr;
  for (const CDynMapEntry& entry : table->entries)
    if (entry.worldTile == worldTile) return &entry;
  return nullptr;
}
