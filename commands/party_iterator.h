// CPartyIterator: the state of a script's walk over the living party members, kept in the
// script-object slot from the walk's start to its end; the script command that makes it owns
// and frees it.
#pragma once
#include <cstdint>

class CGPC;

class CPartyIterator {
 public:
  std::uint8_t position = 0;  // the next 1-based slot to visit
  CGPC* first = nullptr;      // active when the walk began; borrowed
};
