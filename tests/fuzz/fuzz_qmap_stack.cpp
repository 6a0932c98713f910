// Reads arbitrary bytes as the stack-order file of a small fixed map: a 4 x 4 map with a
// stack of three objects on (1, 1) and two on (2, 3). Whatever the file says, every cell
// must hold the same objects afterwards, each once, and the chains must stay whole.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/map.h"
#include "data/object_list_loader.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "fuzz/fuzz_console.h"
#include "game/game.h"
#include "game/qmap.h"

namespace {

using Stack = std::vector<std::pair<int, int>>;

// Lists a cell's chain from the head as (kind, index) pairs. The map holds five objects in all, so
// a whole chain stays far below 64; the limit ends the walk if a chain loops back on itself, and
// the repeated pairs then fail the comparison.
Stack StackAt(CQMap& qmap, int x, int y) {
  Stack stack;
  for (const CQMapEntry* e = qmap.GetHead(x, y, 0); e && stack.size() < 64; e = qmap.GetEntry(e->next, 0, 0))
    stack.emplace_back(e->kind, e->index);
  return stack;
}

// Uses pos both to initialise the object and as its list slot, so the index later given to AddAt
// must be the same number.
template <typename T, typename D>
T* Place(CVPList* list, int pos, D* def, int x, int y) {
  auto* object = new T;
  object->Init(static_cast<std::uint16_t>(pos), def);
  object->x = static_cast<std::int16_t>(x);
  object->y = static_cast<std::int16_t>(y);
  list->SetAt(pos, object);
  return object;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  std::error_code error;
  std::filesystem::create_directories("save/Default1", error);
  if (!WriteFuzzInput("save/Default1/qmstack1.dat", data, size)) return 0;
  // Static, so the definitions outlive each input's game and the objects made from them.
  static CGCreatureDef creatureDef;
  static CGVehicleDef vehicleDef;
  static CGItemDef itemDef;
  CGame game;
  game.world.map = std::make_unique<CMap>();
  // The map number has to match the 1 in qmstack1.dat.
  game.world.map->mapId = 1;
  game.world.map->CreateArray()->Create(4, 4, 2);
  game.world.qmap = std::make_unique<CQMap>();
  game.world.qmap->Init(4, 4, 16);
  game.world.creatures.reset(static_cast<CCreatureList*>(NewObjectList('C', 4)));
  game.world.vehicles.reset(static_cast<CVehicleList*>(NewObjectList('V', 4)));
  game.world.items.reset(static_cast<CItemList*>(NewObjectList('I', 4)));
  // Each kind has its own list, so an index alone doesn't name an object: item 1 lies on (1, 1)
  // and creature 1 on (2, 3).
  Place<CGItem>(game.world.items.get(), 1, &itemDef, 1, 1);
  Place<CGVehicle>(game.world.vehicles.get(), 2, &vehicleDef, 1, 1);
  Place<CGCreature>(game.world.creatures.get(), 3, &creatureDef, 1, 1);
  Place<CGItem>(game.world.items.get(), 2, &itemDef, 2, 3);
  Place<CGCreature>(game.world.creatures.get(), 1, &creatureDef, 2, 3);
  CQMap& qmap = *game.world.qmap;
  // The cell entries repeat the kinds, slots and positions placed above.
  qmap.AddAt(1, 1, kQMapItem, 1);
  qmap.AddAt(1, 1, kQMapVehicle, 2);
  qmap.AddAt(1, 1, kQMapCreature, 3);
  qmap.AddAt(2, 3, kQMapItem, 2);
  qmap.AddAt(2, 3, kQMapCreature, 1);
  std::vector<Stack> before;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      Stack stack = StackAt(qmap, x, y);
      // The file may reorder a stack, so order is sorted away; a lost, doubled or foreign entry
      // still shows.
      std::sort(stack.begin(), stack.end());
      before.push_back(stack);
    }
  game.LoadQMapStackOrder();
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      Stack stack = StackAt(qmap, x, y);
      std::sort(stack.begin(), stack.end());
      // Cells were stored row by row, so (2, 3) is at 3 * 4 + 2 = 14. Empty cells are compared
      // too, which catches an object moved to another cell.
      if (stack != before[y * 4 + x]) __builtin_trap();
    }
  return 0;
}
