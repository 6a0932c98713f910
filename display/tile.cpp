// CTile: a tile owns its frame list and its name.
#include "display/tile.h"

#include <algorithm>
#include <new>

#include "framework/text_utils.h"

CTile::~CTile() {
  delete[] frames;
  delete[] name;
}

// The upper limit is the largest value the 16-bit frameCount holds. An existing list is refused,
// not replaced.
int CTile::InitFrames(int n) {
  if (n < 1 || n > 32767 || frames) return 0;
  frames = new (std::nothrow) std::uint16_t[static_cast<std::size_t>(n)]();
  if (!frames) return 0;
  frameCount = static_cast<std::int16_t>(n);
  return 1;
}

int CTile::SetFrame(int index, std::uint16_t frameId) {
  if (!frames || index < 0 || index >= frameCount) return 0;
  frames[index] = frameId;
  return 1;
}

// With three frames, counter 7 gives 7 % 3 = 1, so frames[1]. A negative counter is refused
// because its remainder could be a negative index.
int CTile::GetFrame(int counter, std::uint16_t* frameId) const {
  if (!frames || frameCount < 1 || counter < 0 || !frameId) return 0;
  // Most tiles have one frame: no division for them on every cell of every redraw.
  *frameId = frames[frameCount == 1 ? 0 : counter % frameCount];
  return 1;
}

int CTile::SetName(const char* text) {
  if (!text) {
    delete[] name;
    name = nullptr;
    return 1;
  }
  // Copied before the old name is freed, so a failed allocation keeps the old name.
  char* copy = AllocString(text);
  if (!copy) return 0;
  delete[] name;
  name = copy;
  return 1;
}

// A source without frames is accepted and leaves this tile without a list.
int CTile::Copy(const CTile* other) {
  if (!other || frames) return 0;
  if (other->frames && other->frameCount > 0) {
    if (!InitFrames(other->frameCount)) return 0;
    std::copy(other->frames, other->frames + other->frameCount, frames);
  }
  if (!SetName(other->name)) return 0;
  view = other->view;
  terrain = other->terrain;
  group = other->group;
  return 1;
}
