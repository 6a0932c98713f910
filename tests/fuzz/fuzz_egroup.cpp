// Loads group 1 of the input as enemy-group file 1 of data set 1 (other files refer back to
// it), rolls it, and places the group in rows on one side and by a pattern, checking that
// every creature stands on the map and the counts add up.
#include <cstdint>
#include <vector>

#include "data/creature.h"
#include "data/def_list_routines.h"
#include "framework/vp_list.h"
#include "fuzz/fuzz_console.h"
#include "rules/egroup.h"
#include "rules/egroup_loader.h"
#include "rules/enemy_placement.h"

namespace {

constexpr int kWidth = 20, kHeight = 12;

// Each creature inside the grid, each cell taken once; the number of creatures.
int CheckCreatures(const CVPList* creatures) {
  std::vector<std::uint8_t> grid(kWidth * kHeight);
  int n = 0;
  for (int pos = 1; pos <= creatures->GetCount(); ++pos) {
    const auto* c = static_cast<const CGCreature*>(creatures->items[pos - 1]);
    if (!c) continue;
    if (c->id != pos || c->x < 0 || c->y < 0 || c->x >= kWidth || c->y >= kHeight) __builtin_trap();
    if (grid[c->y * kWidth + c->x]++) __builtin_trap();
    ++n;
  }
  return n;
}

void Place(const CEncSpecList* specs, int total, int side, std::uint8_t widen, std::uint8_t back) {
  const CZMOffset pattern[] = {{0, 0}, {1, 1}, {-1, 2}, {30, 0}, {3, -1}, {2, 5}};
  const CZMPlaceOptions options{widen, back};
  for (int kind = 0; kind < 2; ++kind) {
    auto* creatures = new CCreatureList;
    creatures->Init(kWidth * kHeight);
    int placed = -1;
    const int result = kind == 0
                           ? PlaceEnemyRows(creatures, kWidth, kHeight, total, 6, specs, side, &options, &placed)
                           : PlaceEnemyPattern(creatures, kWidth, kHeight, pattern, 6, total, 6, specs, side, &placed);
    // Rows of one kind at a time fill each cell once; a full list refuses the rest.
    if (CheckCreatures(creatures) != placed || placed > total) __builtin_trap();
    if (result && placed > kWidth * kHeight) __builtin_trap();
    FreeCreatureList(creatures);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/egroup1.dat", data, size)) return 0;
  if (!WriteFuzzInput("DATA1/egroup2.dat", reinterpret_cast<const std::uint8_t*>("FILEIDREF: 1 1\n"), 15)) return 0;
  auto group = LoadEGroup(1, 1, 1, 0);
  if (!group) return 0;
  if (static_cast<int>(group->entries.size()) > group->slots) __builtin_trap();
  CEncSpecList* specs = nullptr;
  int total = 0;
  if (!ProcessEGroup(&specs, &total, group.get(), 6)) {
    if (specs || total) __builtin_trap();
    return 0;
  }
  if (total < 1 || total > kMaxEGroupTotal) __builtin_trap();
  for (int pos = 1; pos <= specs->GetCount(); ++pos)
    if (const CEncSpec* spec = specs->At(pos); spec && spec->amount < 1) __builtin_trap();
  const std::uint8_t widen = size > 0 ? data[0] % 8 : 0;
  // One side per input, picked by its hash: each placement makes up to a few hundred creatures.
  const int side = static_cast<int>(FuzzInputHash(data, size) % 4);
  Place(specs, total, side, widen, size > 1 ? data[1] & 1 : 0);
  Place(nullptr, total, side, widen, 0);
  FreeEncSpecList(specs);
  return 0;
}
