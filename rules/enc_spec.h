// CEncSpec: one kind of creature in an enemy group and how many of it.
#pragma once
#include <cstdint>

#include "framework/typed_lists.h"

class CEncSpec {
 public:
  std::uint16_t defId = 0;
  std::int16_t amount = 0;
};

using CEncSpecList = CVPListOf<CEncSpec>;

// A new list of n empty slots; nullptr when it cannot be made.
CEncSpecList* CreateEncSpecList(int n);
// Frees the specs and the list.
void FreeEncSpecList(CEncSpecList* list);
