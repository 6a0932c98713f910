// Regions of a window that their owners keep drawn, and what others drew over them.
#include <algorithm>
#include <cstdint>

#include "platform/detail/platform_state.h"
#include "platform/drawing.h"

namespace plat {

namespace {

// Keeps for each window one rectangle per owner, plus the bounding box of what was drawn over it.
// NoteDrawn grows that box, and TakeDirtyRect hands it to the owner and starts afresh. Right and
// bottom edges lie outside the rectangles. A deferred paint carries its own copy of the owner's
// region, so watching and unwatching must update those copies too.
WatchedRegion* FindRegion(Window* window, void* owner) {
  if (window == nullptr) return nullptr;
  for (WatchedRegion& region : window->watched)
    if (region.owner == owner) return &region;
  return nullptr;
}

}  // namespace

// Watching again with the same owner replaces its rectangle and forgets what was noted over the
// old one.
void WatchRegion(WindowHandle handle, void* owner, int x, int y, int width, int height) {
  Window* window = LiveWindow(handle);
  if (window == nullptr || owner == nullptr) return;
  WatchedRegion* region = FindRegion(window, owner);
  if (region == nullptr) region = &window->watched.emplace_back();
  region->owner = owner;
  region->x0 = x;
  region->y0 = y;
  // Summed in 64 bits because x + width can pass the int range: 2147483000 + 1000 is held at
  // 2147483647. A negative width counts as 0, which leaves an empty region that NoteDrawn never
  // marks.
  region->x1 = static_cast<int>(std::clamp<long long>(static_cast<long long>(x) + std::max(width, 0), INT32_MIN, INT32_MAX));
  region->y1 = static_cast<int>(std::clamp<long long>(static_cast<long long>(y) + std::max(height, 0), INT32_MIN, INT32_MAX));
  region->dirty = false;
  // A paint the owner put off draws in the new region from now on.
  for (PendingPaint& p : window->deferredPaints) {
    if (p.owner != owner) continue;
    p.x0 = region->x0, p.y0 = region->y0, p.x1 = region->x1, p.y1 = region->y1;
  }
}

void UnwatchRegion(WindowHandle handle, void* owner) {
  // Known, not live: an owner lets go of a destroyed window's region too.
  Window* window = KnownWindow(handle);
  if (window == nullptr) return;
  std::erase_if(window->watched, [owner](const WatchedRegion& r) { return r.owner == owner; });
  for (PendingPaint& p : window->deferredPaints) {
    if (p.owner != owner) continue;
    // With no region to bound it, the paint may draw anywhere, so it now spans the whole range.
    p.x0 = p.y0 = INT64_MIN;
    p.x1 = p.y1 = INT64_MAX;
  }
}

int TakeDirtyRect(WindowHandle handle, void* owner, int* x, int* y, int* width, int* height) {
  WatchedRegion* region = FindRegion(KnownWindow(handle), owner);
  if (region == nullptr || !region->dirty) return 0;
  region->dirty = false;
  if (x != nullptr) *x = region->dx0;
  if (y != nullptr) *y = region->dy0;
  if (width != nullptr) *width = region->dx1 - region->dx0;
  if (height != nullptr) *height = region->dy1 - region->dy0;
  return 1;
}

void NoteDrawn(Window& window, long long x0, long long y0, long long x1, long long y1) {
  for (WatchedRegion& r : window.watched) {
    const int ix0 = static_cast<int>(std::max<long long>(x0, r.x0)), iy0 = static_cast<int>(std::max<long long>(y0, r.y0));
    const int ix1 = static_cast<int>(std::min<long long>(x1, r.x1)), iy1 = static_cast<int>(std::min<long long>(y1, r.y1));
    // Rectangles that only touch don't count: a region from 10 to 20 and a drawing from 20 to 30
    // give 20 and 20.
    if (ix0 >= ix1 || iy0 >= iy1) continue;
    if (!r.dirty) {
      r.dirty = true;
      r.dx0 = ix0, r.dy0 = iy0, r.dx1 = ix1, r.dy1 = iy1;
      continue;
    }
    // One box covers all drawings, gaps included: 10 to 12 and then 18 to 20 become 10 to 20.
    r.dx0 = std::min(r.dx0, ix0), r.dy0 = std::min(r.dy0, iy0);
    r.dx1 = std::max(r.dx1, ix1), r.dy1 = std::max(r.dy1, iy1);
  }
}

}  // namespace plat
