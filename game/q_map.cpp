// The quality map's set-up and teardown; its stack routines come with the map-object lists.
#include "game/q_map.h"

#include <new>

CQMap::~CQMap() {
  // cells_ points into cellArray_'s data, so the cells go here, before the member's own destructor
  // releases the array. Cells never made are null, which delete accepts.
  if (cells_) {
    for (int i = 0; i < width_ * height_; ++i) delete cells_[i];
  }
  for (int pos = 0; pos < entries_.GetCount(); ++pos) delete static_cast<CQMapEntry*>(entries_.Get(pos));
}

int CQMap::Init(int width, int height, int capacity) {
  // Both sizes are stored as int16_t, hence 32767; their product still fits an int.
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || capacity <= 0) return 0;
  auto array = std::make_unique<CBArray>();
  if (!array->Create(width, height, static_cast<int>(sizeof(CQMapCell*))) || !array->Fill(0)) return 0;
  if (!entries_.Init(capacity)) return 0;
  std::uint8_t* data = nullptr;
  array->GetDataOut(&data);
  cellArray_ = std::move(array);
  cells_ = reinterpret_cast<CQMapCell**>(data);
  width_ = static_cast<std::int16_t>(width);
  height_ = static_cast<std::int16_t>(height);
  // A capacity of 100 gives a step of 100, one of 1000 gives 256.
  growStep_ = static_cast<std::int16_t>(capacity < 256 ? capacity : 256);
  return 1;
}

int CQMap::GetSize(int* width, int* height) const {
  if (width) *width = width_;
  if (height) *height = height_;
  return 1;
}
