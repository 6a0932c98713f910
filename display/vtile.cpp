// CVTile: its frame grid, name and conditions, and the choice of the frame to draw.
#include "display/vtile.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Far beyond any scenario's tile (a few rows of a few frames), well inside memory.
constexpr std::int64_t kMaxGridFrames = std::int64_t{1} << 24;
constexpr int kMaxConditions = 65535;

// The bit of facing among the direction bits; 0 for a facing that is no direction.
std::uint8_t FacingBit(int facing) { return facing >= 0 && facing <= 3 ? static_cast<std::uint8_t>(1 << facing) : 0; }

// Both ends of a range count: min 2 and max 4 accept 2, 3 and 4. A mode outside the three
// constants matches no distance, so its condition can't be chosen.
bool DistanceMatches(const CVTCondition& c, int distance) {
  switch (c.disMode) {
    case kVTDistanceAny:
      return true;
    case kVTDistanceExact:
      return distance == c.min;
    case kVTDistanceRange:
      return distance >= c.min && distance <= c.max;
    default:
      return false;
  }
}

std::unique_ptr<std::uint16_t[]> NewGrid(int rows, int columns) {
  // The product is taken in 64 bits, so 65536 x 65536 is refused as 4294967296 instead of
  // overflowing an int.
  if (rows < 0 || columns < 0 || std::int64_t{rows} * columns > kMaxGridFrames) return nullptr;
  // The extra element gives even a grid of 0 rows a real block, which leaves nullptr to mean
  // refusal or lack of memory. The trailing () zeroes the cells.
  return std::unique_ptr<std::uint16_t[]>(new (std::nothrow)
                                              std::uint16_t[static_cast<std::size_t>(rows) * columns + 1]());
}

std::unique_ptr<CVTCondition[]> NewConditions(int n) {
  if (n < 0 || n > kMaxConditions) return nullptr;
  return std::unique_ptr<CVTCondition[]>(new (std::nothrow) CVTCondition[static_cast<std::size_t>(n) + 1]());
}

std::unique_ptr<char[]> CopyText(const char* text) {
  const std::size_t n = std::strlen(text);
  std::unique_ptr<char[]> copy(new (std::nothrow) char[n + 1]);
  if (copy) std::memcpy(copy.get(), text, n + 1);
  return copy;
}

}  // namespace

int CVTile::InitGrid(int newRows, int newFramesPerRow) {
  std::unique_ptr<std::uint16_t[]> fresh = NewGrid(newRows, newFramesPerRow);
  if (!fresh) return 0;
  // The old grid goes only once the new one exists, so a failed call keeps frames and dimensions
  // in step.
  grid = std::move(fresh);
  rows = newRows;
  framesPerRow = newFramesPerRow;
  return 1;
}

int CVTile::SetFrame(int row, int col, std::uint16_t id) {
  // The column needs its own test: in a grid 4 wide, column 4 of row 0 would land on the first
  // cell of row 1.
  if (!grid || row < 0 || row >= rows || col < 0 || col >= framesPerRow) return 0;
  grid[static_cast<std::size_t>(row) * framesPerRow + col] = id;
  return 1;
}

std::uint16_t CVTile::GetFrame(int row, int counter) const {
  // Refusing fewer than one column also keeps the modulo below from dividing by zero. That modulo
  // wraps negative counters too: with 4 columns, -1 gives -1 + 4 = 3, and 6 gives 2.
  if (!grid || row < 0 || row >= rows || framesPerRow < 1) return 0;
  // Most tiles have one frame per row: no division for them on every cell of every redraw.
  const int col = framesPerRow == 1 ? 0 : (counter % framesPerRow + framesPerRow) % framesPerRow;
  return grid[static_cast<std::size_t>(row) * framesPerRow + col];
}

int CVTile::SetName(const char* text) {
  if (!text) {
    name.reset();
    return 1;
  }
  // Copied before the old name is released, so text may point into the current name, and a failed
  // copy keeps it.
  std::unique_ptr<char[]> copy = CopyText(text);
  if (!copy) return 0;
  name = std::move(copy);
  return 1;
}

// A count of 0 succeeds and puts the tile back to using the position key as its row. cdefMode is
// left alone.
int CVTile::InitConditions(int n) {
  std::unique_ptr<CVTCondition[]> fresh = NewConditions(n);
  if (!fresh) return 0;
  conditions = std::move(fresh);
  conditionCount = n;
  return 1;
}

CVTCondition* CVTile::GetCondition(int i) const {
  // The pointer goes into the tile's own array and dangles once InitConditions or CopyFrom
  // replaces it.
  return conditions && i >= 0 && i < conditionCount ? &conditions[i] : nullptr;
}

int CVTile::MatchCondition(int* row, int posKey, int distance, int facing) const {
  if (!row) return 0;
  // Decided before cdefMode is looked at, so a tile without conditions is drawn even when its
  // default is empty. row stays unwritten here.
  if (conditionCount <= 0) return kVTMatchNoConditions;
  // The first match wins, so a narrow condition has to stand before a broader one for the same
  // position key.
  for (int i = 0; i < conditionCount; ++i) {
    const CVTCondition& c = conditions[i];
    if (c.posKey != posKey || !DistanceMatches(c, distance)) continue;
    // Facing 1 becomes bit 2, which dirBits 3 (N and E) accepts and dirBits 4 (S) refuses. A
    // facing outside 0 to 3 has no bit and passes only conditions open to any facing.
    if (c.dirBits != 0 && (c.dirBits & FacingBit(facing)) == 0) continue;
    *row = c.row;
    return kVTMatchRow;
  }
  if (cdefMode == kVTDefaultEmpty) return kVTMatchNothing;
  if (cdefMode == kVTDefaultPosition) {
    *row = posKey;
    return kVTMatchRow;
  }
  return 0;
}

int CVTile::GetViewFrame(std::uint16_t* frameId, int counter, int posKey, int distance, int facing) const {
  if (!frameId) return 0;
  int row = posKey;
  switch (MatchCondition(&row, posKey, distance, facing)) {
    case kVTMatchNoConditions:
      row = posKey;
      break;
    case kVTMatchRow:
      break;
    case kVTMatchNothing:
      *frameId = 0;
      return 1;
    default:
      return 0;
  }
  *frameId = GetFrame(row, counter);
  // A row outside the grid still counts as success, with frame 0.
  return 1;
}

int CVTile::CopyFrom(const CVTile* other, int minRows, int minColumns) {
  if (!other) return 0;
  const int newRows = std::max(other->rows, minRows);
  const int newColumns = std::max(other->framesPerRow, minColumns);
  std::unique_ptr<std::uint16_t[]> freshGrid = NewGrid(newRows, newColumns);
  std::unique_ptr<CVTCondition[]> freshConditions = NewConditions(other->conditionCount);
  std::unique_ptr<char[]> freshName = other->name ? CopyText(other->name.get()) : nullptr;
  // All three copies must exist before any member changes; a missing name is a failure only if
  // other has one.
  if (!freshGrid || !freshConditions || (other->name && !freshName)) return 0;
  // Cells are copied one by one because the row widths may differ: from 3 columns to 4, row 1
  // column 2 moves from index 5 to 6. Added cells stay 0.
  for (int r = 0; r < other->rows; ++r)
    for (int c = 0; c < other->framesPerRow; ++c)
      freshGrid[static_cast<std::size_t>(r) * newColumns + c] =
          other->grid[static_cast<std::size_t>(r) * other->framesPerRow + c];
  std::copy(other->conditions.get(), other->conditions.get() + other->conditionCount, freshConditions.get());
  // Built aside first: a tile may be copied from itself.
  const std::uint8_t otherView = other->view;
  const std::int16_t otherTerrain = other->terrain;
  const std::uint16_t otherGroup = other->group;
  const std::uint8_t otherMode = other->cdefMode;
  const int otherConditions = other->conditionCount;
  grid = std::move(freshGrid);
  rows = newRows;
  framesPerRow = newColumns;
  conditions = std::move(freshConditions);
  conditionCount = otherConditions;
  name = std::move(freshName);
  view = otherView;
  terrain = otherTerrain;
  group = otherGroup;
  cdefMode = otherMode;
  return 1;
}
