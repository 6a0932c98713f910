// CQMap, the quality map: per map cell a stack of the objects standing there (newest on top)
// and the cell's position trigger.
#pragma once
#include <cstdint>
#include <memory>

#include "framework/cell_array.h"
#include "framework/vp_list.h"

struct CQMapCell {
  std::uint16_t top = 0;      // entry number, 0 empty
  std::uint16_t trigger = 0;  // position-trigger ID, 0 none
};

struct CQMapEntry {
  std::uint16_t kind = 0;   // 1 creature, 2 vehicle, 3 location, 4 item
  std::uint16_t index = 0;  // position in that kind's object list
  std::uint16_t next = 0;   // the entry below, 0 bottom
  std::uint8_t trigger = 0;
};

class CQMap {
 public:
  CQMap() = default;
  ~CQMap();  // every entry, every cell, the array
  CQMap(const CQMap&) = delete;
  CQMap& operator=(const CQMap&) = delete;

  // capacity entry slots, growing by min(capacity, 256); every cell empty. 1/0.
  int Init(int width, int height, int capacity);
  int GetSize(int* width, int* height) const;

 private:
  std::unique_ptr<CBArray> cellArray_;  // one CQMapCell pointer per cell, made on demand
  CQMapCell** cells_ = nullptr;
  CVPList entries_;  // of CQMapEntry; entry number = position
  std::int16_t width_ = 0;
  std::int16_t height_ = 0;
  std::int16_t growStep_ = 0;
};
