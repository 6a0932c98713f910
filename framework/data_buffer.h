// A counted block of zeroed elements (terrain groups, resistance groups, morale values).
// It owns its data.
#pragma once
#include <cstdint>

class CDataBuffer {
 public:
  CDataBuffer() = default;
  ~CDataBuffer();
  CDataBuffer(const CDataBuffer&) = delete;
  CDataBuffer& operator=(const CDataBuffer&) = delete;

  // count elements of elementSize zero bytes, replacing earlier data; the data, or
  // nullptr (the buffer as it was) when it cannot be allocated.
  void* Init(int count, int elementSize);

  std::int32_t count = 0;
  void* data = nullptr;
};
