// AllocGridBlock and FreeGridBlock, and the spare block of the fuzz tree.
#include "platform/grid_blocks.h"

#include <cstdint>
#include <cstdlib>

#ifdef KELVO_KEEP_SPARE_BLOCK
#include <mutex>

#include <sanitizer/asan_interface.h>
#endif

namespace plat {

namespace {

#ifdef KELVO_KEEP_SPARE_BLOCK
// Fuzz tree: the sanitizer maps every block of 128 KB and more afresh and unmaps it when it is
// freed, so an image made per input cost more in page faults than the rest of the input. The
// last such block freed is kept, poisoned, for the next block of the same size.
constexpr std::size_t kSpareMin = std::size_t{1} << 17;

struct SpareBlock {
  std::mutex lock;
  void* block = nullptr;
  std::size_t bytes = 0;
};
constinit SpareBlock gSpare;

void* TakeSpare(std::size_t bytes) {
  std::lock_guard<std::mutex> hold(gSpare.lock);
  if (!gSpare.block || gSpare.bytes != bytes) return nullptr;
  void* block = gSpare.block;
  gSpare.block = nullptr;
  ASAN_UNPOISON_MEMORY_REGION(block, bytes);
  return block;
}

bool KeepSpare(void* block, std::size_t bytes) {
  if (bytes < kSpareMin) return false;
  ASAN_POISON_MEMORY_REGION(block, bytes);
  void* old = nullptr;
  std::size_t oldBytes = 0;
  {
    std::lock_guard<std::mutex> hold(gSpare.lock);
    old = gSpare.block;
    oldBytes = gSpare.bytes;
    gSpare.block = block;
    gSpare.bytes = bytes;
  }
  if (old) {
    ASAN_UNPOISON_MEMORY_REGION(old, oldBytes);
    std::free(old);
  }
  return true;
}
#else
void* TakeSpare(std::size_t) { return nullptr; }
bool KeepSpare(void*, std::size_t) { return false; }
#endif

}  // namespace

void* AllocGridBlock(std::size_t bytes) {
  constexpr std::size_t kLine = 64;
  if (bytes > SIZE_MAX - kLine) return nullptr;
  if (void* spare = TakeSpare(bytes)) return spare;
  return std::aligned_alloc(kLine, (bytes + kLine - 1) / kLine * kLine);
}

void FreeGridBlock(void* block, std::size_t bytes) {
  if (block && !KeepSpare(block, bytes)) std::free(block);
}

}  // namespace plat
