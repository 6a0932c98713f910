// CMap: the map owns its cells and its borders; a border record may stand in several slots.
#include "data/map.h"

#include <new>

#include "framework/cell_array.h"
#include "framework/text_utils.h"

CMap::CMap() = default;

CMap::~CMap() {
  delete cells;
  delete[] gameDataName;
  for (int i = 0; i < kEdgeCount; ++i) {
    CMapBorder* border = borders[i];
    if (!border) continue;
    // Clears the later slots that hold the same record before it is freed, so a border set in all
    // eight slots is deleted once, at i = 0.
    for (int j = i; j < kEdgeCount; ++j) {
      if (borders[j] == border) borders[j] = nullptr;
    }
    delete border;
  }
  // A record shared by both links is left to the next line, which frees it once.
  if (downBorder != upBorder) delete downBorder;
  delete upBorder;
}

CBArray* CMap::CreateArray() {
  if (cells) return nullptr;
  cells = new (std::nothrow) CBArray();
  return cells;
}

int CMap::SetBorder(int slot, CMapBorder* border) {
  if (slot < 0 || slot >= kEdgeCount) return 0;
  CMapBorder* old = borders[slot];
  borders[slot] = border;
  if (!old || old == border) return 1;
  // The old record goes only when no slot holds it any more; during SetAllBorders that is when its
  // last slot is replaced.
  for (CMapBorder* held : borders) {
    if (held == old) return 1;
  }
  delete old;
  return 1;
}

int CMap::SetAllBorders(CMapBorder* border) {
  for (int slot = 0; slot < kEdgeCount; ++slot) SetBorder(slot, border);
  return 1;
}

int CMap::SetGameDataName(const char* name) {
  if (!name) {
    delete[] gameDataName;
    gameDataName = nullptr;
    return 1;
  }
  // Copied before the old name is freed, so a failed allocation keeps the old name.
  char* copy = AllocString(name);
  if (!copy) return 0;
  delete[] gameDataName;
  gameDataName = copy;
  return 1;
}
