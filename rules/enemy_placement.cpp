#include "rules/enemy_placement.h"

#include <algorithm>
#include <memory>
#include <new>

#include "data/creature.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/vp_list.h"
#include "rules/zm_side_pos.h"

namespace {

// The definition of each next creature: the specs in order, each for its amount, or one
// definition for all.
class SpecCursor {
 public:
  SpecCursor(const CEncSpecList* specs, std::uint16_t def) : specs_(specs), def_(def) {}
  // false when the specs have run out.
  bool Next(std::uint16_t* def) {
    if (!specs_) {
      *def = def_;
      return true;
    }
    while (left_ < 1) {
      if (++pos_ > specs_->GetCount()) return false;
      const CEncSpec* spec = specs_->At(pos_);
      if (!spec || spec->amount < 1) continue;
      left_ = spec->amount;
      def_ = spec->defId;
      DebugMessage("Creating %d of type %d", spec->amount, spec->defId);
    }
    --left_;
    *def = def_;
    return true;
  }

 private:
  const CEncSpecList* specs_;
  std::uint16_t def_;
  int pos_ = 0;
  int left_ = 0;
};

// Makes the creatures that stand on the map and counts them; the count is handed out when
// the placing ends, on every way out.
class Placer {
 public:
  Placer(CVPList* creatures, int width, int height, int* placed)
      : creatures_(creatures), width_(width), height_(height), placed_(placed) {}
  ~Placer() {
    if (placed_) *placed_ = made_;
  }
  // false when a creature on the map could not be made.
  bool Place(std::uint16_t def, int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return true;
    if (!CreateZMCreature(creatures_, def, x, y)) return false;
    ++made_;
    return true;
  }

 private:
  CVPList* creatures_;
  int width_;
  int height_;
  int* placed_;
  int made_ = 0;
};

// Along the side and into the map, per side.
constexpr int kAlongX[4] = {1, 0, -1, 0};
constexpr int kAlongY[4] = {0, 1, 0, -1};
constexpr int kInwardX[4] = {0, -1, 0, 1};
constexpr int kInwardY[4] = {1, 0, -1, 0};

// Corners the patterns start from, as factors of (width - 1, height - 1).
constexpr int kCornerX[4] = {0, 1, 1, 0};
constexpr int kCornerY[4] = {0, 0, 1, 1};

}  // namespace

int CreateZMCreature(CVPList* creatures, std::uint16_t def, int x, int y) {
  if (!creatures) return 0;
  std::unique_ptr<CGCreature> creature(new (std::nothrow) CGCreature);
  int pos = 0;
  if (!creature || !creatures->AddFree(&pos, creature.get())) {
    PrintMessage("ERROR (CreateZMCreature): Could not add creature to list");
    return 0;
  }
  creature->id = static_cast<std::uint16_t>(pos);
  creature->defId = def;
  creature->x = static_cast<std::int16_t>(x);
  creature->y = static_cast<std::int16_t>(y);
  creature.release();
  return 1;
}

int PlaceEnemyRows(CVPList* creatures, int width, int height, int total, std::uint16_t def,
                   const CEncSpecList* specs, int side, const CZMPlaceOptions* options, int* placed) {
  if (placed) *placed = 0;
  int sx = 0, sy = 0;
  if (width <= 3 || height <= 3 || total <= 0 || !ZMSidePos(&sx, &sy, width, height, side)) return 0;
  const int rowLength = (side % 2 == 0 ? width : height) - 2 + (options ? 2 * options->rowWidening : 0);
  int f = (total - 1) / rowLength;
  // Back: the rows grow towards the side's edge rather than into the map; the inner
  // position is one cell in, so the start moves out by at most one.
  if (options && options->back && f > 0) {
    sx -= kInwardX[side];
    sy -= kInwardY[side];
  }
  SpecCursor types(specs, def);
  Placer placer(creatures, width, height, placed);
  int g = 0, k = 1;
  for (int i = 1; i <= total; ++i) {
    std::uint16_t type = 0;
    if (!types.Next(&type)) break;
    if (!placer.Place(type, sx + g * kAlongX[side] + f * kInwardX[side], sy + g * kAlongY[side] + f * kInwardY[side]))
      return 0;
    if (k < rowLength) {
      g += i % 2 ? -k : k;
      ++k;
    } else {
      g = 0;
      k = 1;
      --f;
    }
  }
  return 1;
}

int PlaceEnemyPattern(CVPList* creatures, int width, int height, const CZMOffset* pattern, int patternSize,
                      int total, std::uint16_t def, const CEncSpecList* specs, int side, int* placed) {
  if (placed) *placed = 0;
  if (side < 0 || side >= kZMSideCount || (!pattern && patternSize > 0)) return 0;
  const int x0 = kCornerX[side] * (width - 1), y0 = kCornerY[side] * (height - 1);
  SpecCursor types(specs, def);
  Placer placer(creatures, width, height, placed);
  for (int i = 0; i < std::min(total, patternSize); ++i) {
    std::uint16_t type = 0;
    if (!types.Next(&type)) break;
    // The offset turned with the side: x along the side, y into the map.
    const int dx = pattern[i].dx, dy = pattern[i].dy;
    if (!placer.Place(type, x0 + dx * kAlongX[side] + dy * kInwardX[side], y0 + dx * kAlongY[side] + dy * kInwardY[side]))
      return 0;
  }
  return 1;
}
