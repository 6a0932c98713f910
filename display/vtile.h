// CVTile: what a map cell's tile ID stands for in the first-person view: a grid of vector
// frame IDs (a row per view situation, a column per animation step), the view conditions that
// choose the row, and the view, terrain and group values of the tile.
#pragma once
#include <cstdint>
#include <memory>

// Distance tests of a condition.
constexpr std::uint8_t kVTDistanceAny = 0;
constexpr std::uint8_t kVTDistanceExact = 1;  // distance = min
constexpr std::uint8_t kVTDistanceRange = 2;  // min <= distance <= max

// What a tile shows when no condition matches.
constexpr std::uint8_t kVTDefaultEmpty = 0;     // nothing
constexpr std::uint8_t kVTDefaultPosition = 1;  // the row of the position key

// Results of MatchCondition.
constexpr int kVTMatchNoConditions = 1;  // the position key is the row
constexpr int kVTMatchRow = 2;           // row was set
constexpr int kVTMatchNothing = 3;       // nothing to draw

struct CVTCondition {
  std::uint8_t row = 0;  // the grid row chosen
  std::uint8_t posKey = 0;
  std::uint8_t disMode = kVTDistanceAny;
  std::uint8_t min = 0;
  std::uint8_t max = 0;
  std::uint8_t dirBits = 0;  // 1 N, 2 E, 4 S, 8 W; 0 any facing
};

class CVTile {
 public:
  CVTile() = default;
  CVTile(const CVTile&) = delete;
  CVTile& operator=(const CVTile&) = delete;

  // A zeroed grid of rows x framesPerRow in place of the old one. 1/0.
  int InitGrid(int rows, int framesPerRow);
  int SetFrame(int row, int col, std::uint16_t id);  // 0 outside the grid
  // grid[row][counter mod framesPerRow]; 0 for a row outside or a tile without columns.
  std::uint16_t GetFrame(int row, int counter) const;
  // Replaces the name with a copy; nullptr clears it. 1/0.
  int SetName(const char* text);
  const char* GetName() const { return name.get(); }
  // n zeroed conditions in place of the old ones. 1/0.
  int InitConditions(int n);
  int SetConditionCount(int n) { return InitConditions(n); }
  CVTCondition* GetCondition(int i) const;  // nullptr outside

  // Which row shows the tile seen under posKey at distance, the viewer facing facing (0 N,
  // 1 E, 2 S, 3 W): kVTMatchNoConditions, kVTMatchRow (row set), kVTMatchNothing, or 0 for a
  // condition default this tile does not know.
  int MatchCondition(int* row, int posKey, int distance, int facing) const;
  // The frame to draw for animation counter counter (0 for nothing); 1/0.
  int GetViewFrame(std::uint16_t* frameId, int counter, int posKey, int distance, int facing) const;
  // Grid of at least minRows x minColumns holding other's frames at the same places, and
  // other's conditions, name, view, terrain, group and condition default. 1/0 (this tile
  // unchanged on 0).
  int CopyFrom(const CVTile* other, int minRows, int minColumns);

  std::unique_ptr<std::uint16_t[]> grid;  // rows x framesPerRow, row after row
  std::int32_t framesPerRow = 0;
  std::int32_t rows = 0;
  std::unique_ptr<char[]> name;
  std::unique_ptr<CVTCondition[]> conditions;
  std::int32_t conditionCount = 0;
  std::uint8_t view = 1;  // greater than 1: opaque, hides what lies behind
  std::int16_t terrain = 0;
  std::uint16_t group = 0;
  std::uint8_t cdefMode = kVTDefaultEmpty;
};
