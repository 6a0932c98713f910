// Memory for the grids' cells: blocks for std::free that start on a cache line, so image rows
// do too (at widths of 16 pixels and more) and the wide copies of the displays never split one.
#pragma once
#include <cstddef>

namespace plat {

// nullptr when memory is short.
void* AllocGridBlock(std::size_t bytes);
// Frees a block that held `bytes` (one of AllocGridBlock's or any other for std::free).
void FreeGridBlock(void* block, std::size_t bytes);

}  // namespace plat
