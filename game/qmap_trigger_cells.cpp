// The call-backs of a trigger-cell view over a CQMap.
#include "game/qmap_trigger_cells.h"

#include "game/qmap.h"

namespace {

// In these call-backs owner must be the CQMap pointer that QMapTriggerCells stored, since the cast
// back from void* checks nothing.
void GetSize(const void* owner, int* width, int* height) {
  static_cast<const CQMap*>(owner)->GetSize(width, height);
}
int SetTriggerRect(void* owner, std::uint16_t id, int x1, int y1, int x2, int y2) {
  return static_cast<CQMap*>(owner)->SetTriggerRect(id, x1, y1, x2, y2);
}
std::uint16_t GetTrigger(const void* owner, int x, int y) {
  return static_cast<const CQMap*>(owner)->GetTrigger(x, y);
}
void ClearTriggers(void* owner) { static_cast<CQMap*>(owner)->ClearTriggers(); }

}  // namespace

CTriggerCells QMapTriggerCells(CQMap* qmap) {
  if (!qmap) return {};
  // The order has to follow CTriggerCells: owner first, then the four call-backs.
  return {qmap, GetSize, SetTriggerRect, GetTrigger, ClearTriggers};
}
