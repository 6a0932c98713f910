// The game object's stack-order file "qmstack%d.dat" in the current save: the order of every
// cell that holds more than one object, which applying the lists alone would give in list
// order. A file that does not match the objects on the map changes nothing.
#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/creature.h"
#include "data/item.h"
#include "data/location.h"
#include "data/map.h"
#include "data/map_file_paths.h"
#include "data/save_file_writer.h"
#include "data/vehicle.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_ops.h"
#include "framework/file_utils.h"
#include "framework/line_cursor.h"
#include "framework/text_reader.h"
#include "game/game.h"
#include "game/qmap.h"

namespace {

constexpr std::uint8_t kAIEscaped = 10;  // a creature that left the map stays in its list

// The entries of a cell from the top down.
std::vector<CQMapEntry*> StackEntries(CQMap& qmap, int x, int y) {
  std::vector<CQMapEntry*> stack;
  CQMapEntry* entry = qmap.GetHead(x, y, 0);
  // A chain never holds more entries than exist; the bound keeps a damaged one finite.
  while (entry && stack.size() <= 65535) {
    stack.push_back(entry);
    entry = entry->next ? qmap.GetEntry(entry->next, 0, 0) : nullptr;
  }
  return stack;
}

struct SavedEntry {
  int kind = 0;
  int index = 0;
  std::uint8_t trigger = 0;
};

struct SavedStack {
  int x = 0;
  int y = 0;
  std::vector<SavedEntry> entries;
};

// Every "STACK:" and its "E:" lines; false for a malformed line or an "E:" without a stack.
bool ReadStacks(CTextReader& reader, std::vector<SavedStack>* stacks) {
  while (const char* token = reader.NextToken()) {
    const std::string keyword = token;
    const char* rest = reader.ReadLine();
    CLineCursor values(rest ? rest : "");
    FileNumber a, b, c;
    if (keyword == "STACK:") {
      if (!values.Number(&a) || !values.Number(&b)) return false;
      stacks->push_back({a.Clamped(), b.Clamped(), {}});
    } else if (keyword == "E:") {
      if (stacks->empty() || !values.Number(&a) || !values.Number(&b) || !values.Number(&c)) return false;
      stacks->back().entries.push_back({a.Clamped(), b.Clamped(), c.U8()});
    }
  }
  return true;
}

// Whether the list of that kind holds an object at index.
bool ObjectExists(const CGameMapState& world, int kind, int index) {
  switch (kind) {
    case kQMapCreature:
      return world.creatures && world.creatures->At(index);
    case kQMapVehicle:
      return world.vehicles && world.vehicles->At(index);
    case kQMapLocation:
      return world.locations && world.locations->At(index);
    case kQMapItem:
      return world.items && world.items->At(index);
    default:
      return false;
  }
}

// The same objects, each once, in any order.
bool SameObjects(std::vector<std::pair<int, int>> a, std::vector<std::pair<int, int>> b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

}  // namespace

int CGame::LoadQMapStackOrder() {
  if (!world.qmap || !world.map) return 1;
  const std::string path = MakeSaveQMStackPath(dataSet, world.map->mapId);
  CTextReader reader;
  if (!reader.Open(path.c_str())) {
    DebugMessage("Could not open %s", path.c_str());
    return 1;
  }
  std::vector<SavedStack> stacks;
  bool valid = ReadStacks(reader, &stacks);
  // The whole file is checked before any stack changes.
  for (std::size_t i = 0; valid && i < stacks.size(); ++i) {
    const SavedStack& saved = stacks[i];
    std::vector<std::pair<int, int>> onCell, inFile;
    for (const CQMapEntry* entry : StackEntries(*world.qmap, saved.x, saved.y)) onCell.emplace_back(entry->kind, entry->index);
    for (const SavedEntry& entry : saved.entries) {
      valid = valid && ObjectExists(world, entry.kind, entry.index);
      inFile.emplace_back(entry.kind, entry.index);
    }
    valid = valid && !onCell.empty() && SameObjects(onCell, inFile);
  }
  if (!valid) {
    PrintMessage("ERROR (LoadQMapStackOrder): Load of stack order save file failed");
    return 0;
  }
  for (const SavedStack& saved : stacks) {
    std::vector<CQMapEntry*> cell = StackEntries(*world.qmap, saved.x, saved.y);
    for (std::size_t depth = 0; depth < cell.size(); ++depth) {
      cell[depth]->kind = static_cast<std::uint16_t>(saved.entries[depth].kind);
      cell[depth]->index = static_cast<std::uint16_t>(saved.entries[depth].index);
      cell[depth]->trigger = saved.entries[depth].trigger;
    }
    RefreshTile(saved.x, saved.y);
  }
  return 1;
}

namespace {

// The cells whose top entry is one of the list's objects and that hold more than one entry.
template <typename T>
bool WriteStacks(std::FILE* file, CQMap& qmap, const CVPListOf<T>* list, int kind) {
  if (!file) {
    PrintMessage("ERROR (SaveQMapStackOrder): File handle cannot be NULL");
    return false;
  }
  if (!list) {
    PrintMessage("ERROR (SaveQMapStackOrder): List cannot be NULL");
    return false;
  }
  for (int pos = 1; pos <= list->capacity; ++pos) {
    const T* object = list->At(pos);
    if (!object || object->state == 1) continue;
    if constexpr (std::is_same_v<T, CGCreature>) {
      if (object->aiMode == kAIEscaped) continue;
    }
    const CQMapEntry* top = qmap.GetHead(object->x, object->y, 0);
    if (!top || top->kind != kind || top->index != pos || top->next == 0) continue;
    std::fprintf(file, "STACK: %d %d\n", object->x, object->y);
    for (const CQMapEntry* entry : StackEntries(qmap, object->x, object->y))
      std::fprintf(file, "E: %d %d %d\n", entry->kind, entry->index, entry->trigger);
  }
  return true;
}

}  // namespace

int CGame::SaveQMapStackOrder() {
  if (!world.qmap || !world.map) return 0;
  const std::string path = SaveFilePath(("qmstack" + std::to_string(world.map->mapId) + ".dat").c_str());
  // Written beside the old file and renamed over it, so a failed save keeps the old order.
  CSaveFileWriter writer;
  if (!writer.Open(path.c_str())) {
    PrintMessage("ERROR (SaveQMapStackOrder): Could not open %s", ShownPath(path.c_str()).c_str());
    return 0;
  }
  CQMap& qmap = *world.qmap;
  std::FILE* file = writer.File();
  const bool written = WriteStacks(file, qmap, world.creatures.get(), kQMapCreature) &&
                       WriteStacks(file, qmap, world.vehicles.get(), kQMapVehicle) &&
                       WriteStacks(file, qmap, world.locations.get(), kQMapLocation) &&
                       WriteStacks(file, qmap, world.items.get(), kQMapItem);
  if (!written) return 0;
  if (std::ftell(file) == 0) {
    // No cell holds more than one object: no file.
    writer.Discard();
    if (FileExists(path.c_str()) && !ARemoveFile(path.c_str())) {
      PrintMessage("ERROR (SaveQMapStackOrder): Could not delete %s", ShownPath(path.c_str()).c_str());
      return 0;
    }
    return 1;
  }
  if (!writer.Commit()) {
    PrintMessage("ERROR (SaveQMapStackOrder): Could not open %s", ShownPath(path.c_str()).c_str());
    return 0;
  }
  return 1;
}
