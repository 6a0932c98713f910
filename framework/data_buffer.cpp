/*
 * Allocates a zeroed block and swaps it in for the old one, which is freed only after the
 * allocation has succeeded, so earlier pointers become stale.
 */
#include "framework/data_buffer.h"

#include <cstddef>
#include <cstdint>
#include <new>

CDataBuffer::~CDataBuffer() { delete[] static_cast<unsigned char*>(data); }

void* CDataBuffer::Init(int newCount, int elementSize) {
  if (newCount < 0 || elementSize < 0) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(newCount) * static_cast<std::size_t>(elementSize);
  unsigned char* fresh = new (std::nothrow) unsigned char[bytes]();
  if (!fresh) return nullptr;
  delete[] static_cast<unsigned char*>(data);
  data = fresh;
  count = newCount;
  return data;
}
