// Reads arbitrary bytes as a map's BSTART text (the first byte picks the arrival side) on a
// small fixed map: a 4 x 4 map with three creatures, one under an item and two stacked on one
// cell. Whatever the text says, every creature left in the list must still have its one entry
// on its cell, no entry may name a creature that is gone, and the item must stay.
#include <cstdint>
#include <string>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/map.h"
#include "data/object_list_loader.h"
#include "fuzz/fuzz_console.h"
#include "game/game.h"
#include "game/qmap.h"

namespace {

template <typename T, typename D>
void Place(CVPList* list, int pos, D* def, int x, int y) {
  auto* object = new T;
  object->Init(static_cast<std::uint16_t>(pos), def);
  object->x = static_cast<std::int16_t>(x);
  object->y = static_cast<std::int16_t>(y);
  list->SetAt(pos, object);
}

// How many entries of that kind and index the cell holds.
int EntriesAt(CQMap& qmap, int x, int y, int kind, int index) {
  int found = 0, seen = 0;
  for (const CQMapEntry* e = qmap.GetHead(x, y, 0); e && seen < 64; e = qmap.GetEntry(e->next, 0, 0), ++seen)
    if (e->kind == kind && e->index == index) ++found;
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  static const int kSides[8] = {0, 1, 2, 3, 4, 5, 255, 7};
  const int side = size ? kSides[data[0] % 8] : 0;
  const std::string text = size ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
  static CGCreatureDef creatureDef;
  static CGItemDef itemDef;
  CGame game;
  game.world.map = std::make_unique<CMap>();
  game.world.map->mapId = 1;
  game.world.map->CreateArray()->Create(4, 4, 2);
  game.world.qmap = std::make_unique<CQMap>();
  game.world.qmap->Init(4, 4, 16);
  game.world.creatures.reset(static_cast<CCreatureList*>(NewObjectList('C', 4)));
  game.world.items.reset(static_cast<CItemList*>(NewObjectList('I', 4)));
  CQMap& qmap = *game.world.qmap;
  Place<CGCreature>(game.world.creatures.get(), 1, &creatureDef, 1, 1);
  Place<CGItem>(game.world.items.get(), 1, &itemDef, 1, 1);
  Place<CGCreature>(game.world.creatures.get(), 2, &creatureDef, 2, 3);
  Place<CGCreature>(game.world.creatures.get(), 3, &creatureDef, 2, 3);
  qmap.AddAt(1, 1, kQMapCreature, 1);
  qmap.AddAt(1, 1, kQMapItem, 1);
  qmap.AddAt(2, 3, kQMapCreature, 2);
  qmap.AddAt(2, 3, kQMapCreature, 3);
  game.ProcessMapStartString(text.c_str(), side);
  const struct {
    int x, y, index;
  } placed[] = {{1, 1, 1}, {2, 3, 2}, {2, 3, 3}};
  for (const auto& p : placed) {
    const bool listed = game.world.creatures->At(p.index) != nullptr;
    if (EntriesAt(qmap, p.x, p.y, kQMapCreature, p.index) != (listed ? 1 : 0)) __builtin_trap();
  }
  if (EntriesAt(qmap, 1, 1, kQMapItem, 1) != 1) __builtin_trap();
  return 0;
}
