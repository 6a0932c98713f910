// What the trigger fuzz targets compare before and after a step: each slot's flags (-1 for
// an empty slot) and every cell's position-trigger ID.
#pragma once
#include <vector>

#include "data/trigger.h"
#include "game/qmap.h"

inline std::vector<int> TriggerFlags(const CGTriggerList* triggers) {
  std::vector<int> flags;
  flags.reserve(static_cast<std::size_t>(triggers->GetCount()));
  for (int slot = 0; slot < triggers->GetCount(); ++slot) {
    const CGTrigger* t = triggers->GetAt(slot);
    flags.push_back(t ? t->flags | t->flags2 << 8 : -1);
  }
  return flags;
}

inline std::vector<int> TriggerCellIds(const CQMap& qmap) {
  int width = 0, height = 0;
  qmap.GetSize(&width, &height);
  std::vector<int> ids;
  ids.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) ids.push_back(qmap.GetTrigger(x, y));
  return ids;
}
